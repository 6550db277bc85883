#pragma once
// MsgBox and InputBox. Both go through the layer's message boxes, so they
// are recorded in the transcript and answered from the answer script
// (MARLOWICK_ANSWERS) or an in-process script; without an answer a real box
// is shown.

#include <string>

namespace forms {

class Form;

// MsgBox prompt, [buttons + icon + default], [title]; returns vbOK .. vbNo.
// An empty title gives App.Title. "\n" in the prompt breaks the line.
int MsgBox(const std::string& prompt, int buttons = 0, const std::string& title = {});

// InputBox prompt, [title], [default], [x, y in twips]; returns the typed
// text, or "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = {},
                     const std::string& defaultText = {}, double xTwips = -1, double yTwips = -1);

}  // namespace forms
