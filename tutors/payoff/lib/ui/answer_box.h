#pragma once
// The answer box of a decision tutor's answer window, as a new question or
// step leaves it.

#include <string>

#include "platform/forms/textbox.h"

namespace payoff::ui {

// Empties the box and opens it to typing: its change handler passes over the
// emptying (`settingText` is up meanwhile: it checks only what the student
// types), and the text it last accepted goes with it.
void ClearAnswerBox(forms::TextBox& box, std::string& lastAccepted, bool& settingText);

}  // namespace payoff::ui
