/*
 * Decides what may stand in an answer box, without touching the box itself. Typed keys go through
 * FilterKey(), altered text through FilterChange() and clipboard text through FilterPaste(); each
 * returns a verdict for the caller to act on. The wording comes from one of two fixed sets of
 * texts.
 */
#include "tutors/reliable/engine/answer_entry.h"

#include "platform/forms/language/format.h"
#include "tutors/reliable/engine/session.h"

namespace reliable {

namespace {

constexpr const char* kNotAllowed =
    "Sorry! Characters, other than the decimal point and numbers, cannot be entered into the "
    "answer box.";

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const EntryTexts& AnswerBoxTexts() {
  // The values are matched to the fields by position, and nearly all are strings, so a swapped
  // pair would still compile.
  static const EntryTexts t{kNotAllowed,
                            kTitle,
                            "Sorry once a decimal point is entered, another decimal point cannot "
                            "be entered.",
                            "Improper Format",
                            "Improper Format",
                            "Improper Format",
                            8};
  return t;
}

const EntryTexts& WorkAreaTexts() {
  static const EntryTexts t{kNotAllowed,
                            kTitle,
                            "Sorry!  Once a decimal point is present, another decimal point "
                            "cannot be entered.",
                            kTitle,
                            "Improper Format",
                            kTitle,
                            6};
  return t;
}

KeyVerdict FilterKey(const EntryTexts& texts, int keyAscii, const std::string& text,
                     const std::string& selected) {
  KeyVerdict v;
  if (keyAscii == 13) {
    v.accepted = false;
    v.submit = true;
    return v;
  }
  if (keyAscii == 8 || Digit(static_cast<char>(keyAscii))) return v;
  if (keyAscii == '.') {
    // A second point is accepted when the selected text holds the first one, because typing
    // replaces the selection.
    if (text.find('.') != std::string::npos && selected.find('.') == std::string::npos) {
      v.accepted = false;
      v.message = {texts.secondPoint, texts.secondPointTitle, kInformation};
    }
    return v;
  }
  v.accepted = false;
  // Once the box is full the key is refused without a message. maxLength does not limit digits
  // here.
  if (static_cast<int>(text.size()) < texts.maxLength)
    v.message = {texts.notAllowed, texts.notAllowedTitle, kInformation};
  return v;
}

EntryMessage FilterChange(const EntryTexts& texts, const std::string& text) {
  bool point = false;
  for (char c : text) {
    if (c == '.') {
      if (point) return {texts.secondPoint, texts.changedSecondPointTitle, kInformation};
      point = true;
    } else if (!Digit(c)) {
      return {texts.notAllowed, texts.changedNotAllowedTitle, kInformation};
    }
  }
  return {};
}

// Points are not counted: "1.2.3" is allowed here, and FilterChange() is what refuses it. An empty
// clipboard is allowed too.
PasteVerdict FilterPaste(const std::string& clipboard) {
  PasteVerdict v;
  v.trimmed = forms::Trim(clipboard);
  v.allowed = true;
  for (char c : v.trimmed)
    if (!Digit(c) && c != '.') v.allowed = false;
  return v;
}

}  // namespace reliable
