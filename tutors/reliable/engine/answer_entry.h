#pragma once
// The filters of the tutor's answer boxes: only digits and one decimal point
// go in, whether typed, pasted or changed otherwise. The answer box of levels
// A and B and the work area's box word their refusals a little differently,
// so each box has its own texts.

#include <string>

namespace reliable {

struct EntryMessage {
  std::string text;  // empty: nothing to say
  std::string title;
  int icon = 0;
};

struct EntryTexts {
  std::string notAllowed;  // a character other than a digit or "."
  std::string notAllowedTitle;
  std::string secondPoint;  // a second "." typed
  std::string secondPointTitle;
  std::string changedNotAllowedTitle;  // titles of the change filter's two refusals
  std::string changedSecondPointTitle;
  int maxLength = 8;
};

// The answer box of levels A and B and the work area's box.
const EntryTexts& AnswerBoxTexts();
const EntryTexts& WorkAreaTexts();

inline constexpr const char* kPasteRefused =
    "Sorry! The text you wish to copy contains some characters that are not allowed.";

// A typed key: whether it goes in, and what is said when it does not.
struct KeyVerdict {
  bool accepted = true;
  bool submit = false;  // Enter: the click of Submit
  EntryMessage message;
};
KeyVerdict FilterKey(const EntryTexts& texts, int keyAscii, const std::string& text,
                     const std::string& selected);

// A changed text: empty message when it may stay; else the message, and the
// last valid text comes back.
EntryMessage FilterChange(const EntryTexts& texts, const std::string& text);

// The clipboard's text trimmed of blanks, and whether every character of it is a digit or ".".
struct PasteVerdict {
  std::string trimmed;
  bool allowed = false;
};
PasteVerdict FilterPaste(const std::string& clipboard);

}  // namespace reliable
