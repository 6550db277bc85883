/*
 * Judges single keys and whole pastes for a numeric box and returns a verdict, without changing
 * the box itself. Both paste checks trim the clipboard text, test it with IsNumericText and then
 * add their own limits on signs, while typed keys are judged one at a time. The selected text
 * matters throughout, because the new input replaces it.
 */
#include "tutors/learnrate/engine/answer_entry.h"

#include <cctype>

#include "platform/forms/language/format.h"

namespace learnrate {

namespace {

constexpr const char* kLettersKey =
    "Sorry, letters or symbols (except decimal point) cannot be entered into the answer box.";
constexpr const char* kSecondPointKey =
    "Sorry! Once a decimal point is entered, another decimal point cannot be entered into the "
    "answer box.";
constexpr const char* kSecondPointPaste =
    "Sorry, once a decimal point is entered another decimal point can not be entered.";
constexpr const char* kBadPaste =
    "Sorry, the text you wish to copy contains characters which are not permitted.";
constexpr const char* kBadShiftInsert =
    "Sorry, letters or symbols (except a decimal point) cannot be entered into the answer box.";

bool has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// The paste brings a second point: the box keeps its point outside the selection.
bool secondPoint(std::string_view pasted, std::string_view box, std::string_view selection) {
  // With "1.5" in the box and all of it selected, pasting "2.5" passes, since the old point
  // disappears with the selection.
  return has(pasted, '.') && has(box, '.') && !has(selection, '.');
}

EntryVerdict refused(std::string message) { return {false, false, true, std::move(message)}; }

}  // namespace

bool IsNumericText(std::string_view text) {
  const std::string t = forms::Trim(text);
  std::size_t i = 0, n = t.size();
  if (n == 0) return false;
  bool sign = false;
  if (t[i] == '+' || t[i] == '-') {
    sign = true;
    ++i;
  }
  // A trailing sign is cut off by shortening n, so "5-" is scanned as "5", while "+5-" fails for
  // having two signs.
  if (n > i && (t[n - 1] == '+' || t[n - 1] == '-')) {
    if (sign) return false;
    --n;
  }
  bool digits = false, point = false;
  for (; i < n; ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else if ((c == 'e' || c == 'E') && digits) {
      // An exponent needs a digit before it and at least one after it: "1e5" and "1e+5" pass, "1e"
      // does not. Nothing but digits may follow, so a point in the exponent fails.
      ++i;
      if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
      if (i >= n) return false;
      for (; i < n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
      return true;
    } else {
      return false;
    }
  }
  return digits;
}

EntryVerdict TypedKey(int keyAscii, std::string_view box, std::string_view selection) {
  if (keyAscii == 32) return {false, true, false, {}};
  // A second point is refused with a message but no beep, unlike the other refused characters.
  if (keyAscii == '.') {
    if (has(box, '.') && !has(selection, '.')) return {false, false, false, kSecondPointKey};
    return {};
  }
  // Code 8 is Backspace, which has to pass or the student could not delete. Ctrl+V (22) would be
  // refused here.
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return {};
  return refused(kLettersKey);
}

EntryVerdict PasteByCtrlV(std::string_view clipboard, std::string_view box,
                          std::string_view selection) {
  const std::string text = forms::Trim(clipboard);
  const bool point = secondPoint(text, box, selection);
  if (!IsNumericText(text) || has(text, '+') || has(text, '-') || has(text, '%') || point)
    return refused(has(text, '.') && has(box, '.') ? kSecondPointPaste : kBadPaste);
  return {};
}

EntryVerdict PasteByShiftInsert(std::string_view clipboard, std::string_view box,
                                std::string_view selection) {
  const std::string text = forms::Trim(clipboard);
  // IsNumericText allows a trailing sign, so it is tested separately: "5-" is refused here, while
  // "-5" passes.
  const bool endsInSign = !text.empty() && (text.back() == '+' || text.back() == '-');
  if (!IsNumericText(text) || endsInSign || secondPoint(text, box, selection))
    return refused(kBadShiftInsert);
  return {};
}

}  // namespace learnrate
