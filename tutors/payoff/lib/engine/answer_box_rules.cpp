/*
 * Judges one edit of the answer box at a time and returns a verdict; nothing here keeps state or
 * touches a control, so the caller carries out the swallow, revert or cancel. Typed keys and
 * pastes are weighed against the text that would stay outside the selection, while AnswerChange
 * looks at the whole resulting text. Those three let a minus sign stand in any position, and
 * IsImproperAnswerFormat settles its place at submit.
 */
#include "tutors/payoff/lib/engine/answer_box_rules.h"

#include <algorithm>
#include <cctype>

namespace payoff {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether `c` stands in the text outside the selected part.
bool outsideSelection(const BoxText& box, char c) {
  // Both ends are clamped to the text, so a selection reaching past it still gives valid indexes.
  // In "1.2" with start 1 and length 1 the range is 1 to 2, the point is skipped and the result is
  // false.
  const int n = static_cast<int>(box.text.size());
  const int from = std::clamp(box.selStart, 0, n);
  const int to = std::clamp(box.selStart + box.selLength, from, n);
  for (int i = 0; i < n; ++i)
    if ((i < from || i >= to) && box.text[static_cast<std::size_t>(i)] == c) return true;
  return false;
}

}  // namespace

KeyVerdict AnswerKeyPress(const BoxText& box, int key, const AnswerBoxTexts& texts) {
  KeyVerdict v;
  if (key == 22) {  // Ctrl+V never pastes
    v.swallow = true;
    return v;
  }
  const char c = static_cast<char>(key);
  const bool allowed = (key >= '0' && key <= '9') || c == '.' || c == '-' || key == 8 || key == 13;
  if (!allowed) {
    v.swallow = true;
    // A box already at maxLength swallows the key without a message.
    if (static_cast<int>(box.text.size()) < box.maxLength) v.message = {texts.notAllowedKey, ""};
    return v;
  }
  if (c == '.' && outsideSelection(box, '.')) {
    v.swallow = true;
    v.message = {texts.secondPointKey, texts.formatTitle};
  } else if (c == '-' && outsideSelection(box, '-')) {
    v.swallow = true;
    v.message = {texts.secondMinusKey, texts.formatTitle};
  } else if (key == 13) {
    v.swallow = true;
  }
  return v;
}

ChangeVerdict AnswerChange(std::string_view text, const AnswerBoxTexts& texts) {
  ChangeVerdict v;
  const std::size_t point = text.find('.');
  // This covers the whole text before the scan below, which may stop early at a minus sign. A
  // point in last place is fine: the second search then starts at the end and finds nothing.
  if (point != std::string_view::npos && text.find('.', point + 1) != std::string_view::npos) {
    v.revert = true;
    v.message = {texts.secondPointChange, texts.formatTitle};
    return v;
  }
  for (char c : text) {
    if (isDigit(c) || c == '.') continue;
    // A minus sign ends the scan; the submit check judges its place.
    if (c == '-') return v;
    v.revert = true;
    v.message = {texts.notAllowedChange, texts.formatTitle};
    return v;
  }
  // Empty text also arrives here, so clearing the box counts as an accepted text.
  v.acceptText = true;
  return v;
}

PasteVerdict AnswerPaste(const BoxText& box, std::string_view clipboard,
                         const AnswerBoxTexts& texts) {
  PasteVerdict v;
  const auto count = [&](char c) { return std::count(clipboard.begin(), clipboard.end(), c); };
  // A second point or minus sign is told; the paste goes ahead and the
  // change rules then undo a second point.
  if (count('.') > 0) {
    // The clipboard is judged alone first, then together with what stays in the box: "1.2.5" is
    // told as two points pasted, while "5." into "3." gets the typed-key message.
    if (count('.') > 1)
      v.message = {texts.twoPointsPasted, texts.formatTitle};
    else if (outsideSelection(box, '.'))
      v.message = {texts.secondPointKey, texts.formatTitle};
    if (!v.message.empty()) return v;
  }
  if (count('-') > 0) {
    if (count('-') > 1)
      v.message = {texts.twoMinusPasted, texts.formatTitle};
    else if (outsideSelection(box, '-'))
      v.message = {texts.secondMinusKey, texts.formatTitle};
    if (!v.message.empty()) return v;
  }
  for (char c : clipboard)
    if (!isDigit(c) && c != '.' && c != '-') {
      v.cancel = true;
      v.message = {texts.pasteNotAllowed, ""};
      return v;
    }
  return v;
}

int IsImproperAnswerFormat(std::string_view text) {
  if (text == "." || text == "-" || text == ".-" || text == "-.") return 1;
  // Searching from index 1 passes over a leading minus: "-5" gives 0, "--5" and "5-3" give 1.
  // Empty text finds nothing and gives 0.
  const std::size_t minus = text.find('-', 1);
  return minus != std::string_view::npos ? 1 : 0;
}

}  // namespace payoff
