#pragma once
// What the student may type into the answer box: the key filter, the paste
// rule and the check of a changed text, as pure functions the answer window
// calls from its key and change handlers.

#include <string>
#include <string_view>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {

inline constexpr const char* kSecondPointText =
    "Sorry!  Once a decimal point is entered another decimal point cannot be entered.";
inline constexpr const char* kSecondPointTitle = "Improper Format";
inline constexpr const char* kLettersText =
    "Sorry!  Letters or symbols (except for decimal) cannot be entered into the answer box.";

inline constexpr char kBackspace = 8;
inline constexpr char kEnter = 13;
inline constexpr char kCtrlV = 22;

enum class KeyAction {
  Pass,   // the key goes into the box
  Drop,   // the key is dropped (message may be set)
  Paste,  // Ctrl+V: dropped; the trimmed clipboard replaces the selection
};

enum class InputMessage { None, SecondPoint, Letters };

struct KeyVerdict {
  KeyAction action = KeyAction::Pass;
  InputMessage message = InputMessage::None;
};

// The key-press filter at steps 1, 2, 3 and 5 (step 4 has no answer box):
// digits, "." and Backspace pass, except a second "." when the text already
// holds one outside the selection; Ctrl+V pastes; Enter passes on to the
// window's default button (Submit); all else is refused.
KeyVerdict FilterKey(int step, std::string_view text, int selStart, int selLength, char key);

// The text after a paste: the clipboard trimmed, in place of the selection.
struct EditResult {
  std::string text;
  int caret = 0;
};
EditResult PasteText(std::string_view text, int selStart, int selLength,
                     std::string_view clipboard);

// The check of a changed text at steps 1, 2, 3 and 5: every character of the
// trimmed text a digit, ".", Backspace or a blank, and one "." at most. On
// refusal the box gets back the trimmed saved text (caret at its end) and the
// message is shown.
struct ChangeVerdict {
  bool accepted = true;
  InputMessage message = InputMessage::None;
  std::string restoredText;
};
// With `trailingPercent` one "%" may end the text (a pasted "5%").
ChangeVerdict CheckChangedText(std::string_view text, std::string_view savedText,
                               bool trailingPercent = false);

// The answer a text stands for: read leniently (Val) and, at steps 1 to 3,
// rounded to three decimals with the tutor's working decimals. With
// `percentAtStep5` a step-5 text holding "%" (a pasted "5%") is the value
// before the "%" divided by 100.
Single ReadAnswer(int step, std::string_view text, int workingDecimals,
                  bool percentAtStep5 = false);

// Fewer than three decimals typed: the text after the first "." (or, without
// one, the start of the text), up to three characters, is shorter than three.
bool FewerThanThreeDecimals(std::string_view text);

// The text of an input message.
const char* InputMessageText(InputMessage message);

}  // namespace controlchart
