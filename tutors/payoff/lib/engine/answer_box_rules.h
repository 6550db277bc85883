#pragma once
// The character rules of the decision tutors' answer box, without windows:
// what a typed key, a change of the text and a paste (Shift+Insert) may do,
// and the submit check of the answer's form. Each verdict names the message
// to show (empty: none) with its title (empty: the program's title).

#include <string>
#include <string_view>

namespace payoff {

struct BoxMessage {
  std::string text;   // empty: nothing to show
  std::string title;  // empty: the program's title
  bool empty() const { return text.empty(); }
};

struct AnswerBoxTexts {
  std::string notAllowedKey =
      "Sorry!  Characters, other than a decimal point, minus sign and numeric characters, cannot "
      "be entered into the answer box.";
  std::string secondPointKey =
      "Sorry!  Once a decimal point is entered, another decimal point cannot be entered.";
  std::string secondMinusKey =
      "Sorry!  Once a minus sign is entered, another minus sign cannot be entered.";
  std::string secondPointChange =
      "Sorry!  Once a decimal point is present, another decimal point cannot be entered.";
  std::string notAllowedChange =
      "Sorry!  Characters, other than a decimal point and numeric characters, cannot be entered "
      "into the answer box.";
  std::string twoPointsPasted = "Sorry!  Two decimal points cannot be entered.";
  std::string twoMinusPasted = "Sorry!  Two minus signs cannot be entered.";
  std::string pasteNotAllowed =
      "Sorry!  The text you wish to copy contains some characters that are not allowed.";
  std::string formatTitle = "Improper Format";
};

// The box's text, its selection and its length limit.
struct BoxText {
  std::string text;
  int selStart = 0;
  int selLength = 0;
  int maxLength = 10;
};

struct KeyVerdict {
  bool swallow = false;
  BoxMessage message;
};
// A typed character (its code: 8 Backspace, 13 Enter, 22 Ctrl+V).
KeyVerdict AnswerKeyPress(const BoxText& box, int key, const AnswerBoxTexts& texts = {});

struct ChangeVerdict {
  bool revert = false;      // the text goes back to the last accepted one
  bool acceptText = false;  // the text becomes the last accepted one
  BoxMessage message;
};
ChangeVerdict AnswerChange(std::string_view text, const AnswerBoxTexts& texts = {});

struct PasteVerdict {
  bool cancel = false;  // nothing is pasted
  BoxMessage message;
};
// Shift+Insert with `clipboard` (already trimmed of blanks).
PasteVerdict AnswerPaste(const BoxText& box, std::string_view clipboard,
                         const AnswerBoxTexts& texts = {});

// 1 when the answer is not a well-formed number: exactly ".", "-", ".-" or
// "-.", or a minus sign anywhere but first; else 0.
int IsImproperAnswerFormat(std::string_view text);

}  // namespace payoff
