#include "tutors/failuretime/lib/engine/answer_entry.h"

#include <algorithm>
#include <cstdio>

#include "platform/forms/language/format.h"

namespace failuretime {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool holdsPoint(std::string_view text) { return text.find('.') != std::string_view::npos; }

}  // namespace

KeyVerdict FilterKey(int key, std::string_view text, std::string_view selected) {
  KeyVerdict v;
  if (key == kKeyCtrlV) {
    v.keep = false;
    v.paste = true;
    return v;
  }
  if (key == kKeyEnter) {
    v.keep = false;
    v.submit = true;
    return v;
  }
  if (key == kKeyBackspace) return v;
  const char c = static_cast<char>(key);
  if (!isDigit(c) && c != '.') {
    v.keep = false;
    // A full box drops the key without a word.
    if (static_cast<int>(text.size()) < kMaxAnswerLength) v.message = kKeyBadCharacter;
    return v;
  }
  if (c == '.' && holdsPoint(text) && !holdsPoint(selected)) {
    v.keep = false;
    v.message = kKeySecondPoint;
    v.title = kImproperFormatTitle;
  }
  return v;
}

std::string PasteRefusal(std::string_view clipboard, std::string_view text,
                         std::string_view selected) {
  const std::string trimmed = forms::Trim(clipboard);
  const bool pointKept = holdsPoint(text) && !holdsPoint(selected);
  for (char c : trimmed) {
    if (c == '.' && pointKept) return kPasteSecondPoint;
    if (!isDigit(c) && c != '.') return kPasteBadCharacters;
  }
  return {};
}

std::string ChangeRefusal(std::string_view text) {
  bool point = false;
  for (char c : text) {
    if (isDigit(c)) continue;
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    return c == '.' ? kChangeSecondPoint : kChangeBadCharacter;
  }
  return {};
}

bool ReadsAsNumber(std::string_view text) {
  const std::string t = forms::Trim(text);
  if (t.empty()) return false;
  if (ChangeRefusal(t) != "") return false;
  return std::any_of(t.begin(), t.end(), isDigit);
}

const char* CheckPattern(AnswerKind kind) {
  return kind == AnswerKind::Probability ? "0.0000" : "0.00";
}

namespace {

// A correct value as the comparison sees it: the single itself, or its
// seven-digit text read back.
double asCompared(float value, const ProblemState& part) {
  if (!part.RoundThroughText) return value;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return forms::Val(buffer);
}

// The check of a tutor that rounds through the text: the comparison first,
// then on a wrong answer the two scale tests at four decimals.
Verdict checkThroughText(std::string_view entry, const ProblemState& part) {
  const double typed = forms::Val(entry);
  const char* pattern = CheckPattern(part.Kind);
  const std::string shown = forms::Format(typed, pattern);
  if (shown == forms::Format(asCompared(part.CorrectAnswer, part), pattern))
    return Verdict::Correct;
  for (float also : part.AlsoAccepted)
    if (shown == forms::Format(asCompared(also, part), pattern)) return Verdict::Correct;
  const std::string correct4 = forms::Format(asCompared(part.CorrectAnswer, part), "0.0000");
  if (part.Kind == AnswerKind::Percentage && forms::Format(typed * 100, "0.0000") == correct4)
    return Verdict::ScaleMistake;
  if (part.Kind == AnswerKind::Probability &&
      forms::Format(typed, "0.0000") ==
          forms::Format(asCompared(part.CorrectAnswer, part) * 100, "0.0000"))
    return Verdict::ScaleMistake;
  return Verdict::Wrong;
}

}  // namespace

Verdict CheckAnswer(std::string_view entry, const ProblemState& part) {
  if (part.RoundThroughText) return checkThroughText(entry, part);
  const double typed = forms::Val(entry);
  if (part.Kind == AnswerKind::Probability &&
      forms::Format(typed / 100, "0.0000") == forms::Format(part.CorrectAnswer, "0.0000"))
    return Verdict::ScaleMistake;
  if (part.Kind == AnswerKind::Percentage &&
      forms::Format(typed * 100, "0.00") == forms::Format(part.CorrectAnswer, "0.00"))
    return Verdict::ScaleMistake;
  const char* pattern = CheckPattern(part.Kind);
  const std::string shown = forms::Format(typed, pattern);
  if (shown == forms::Format(part.CorrectAnswer, pattern)) return Verdict::Correct;
  for (float also : part.AlsoAccepted)
    if (shown == forms::Format(also, pattern)) return Verdict::Correct;
  return Verdict::Wrong;
}

std::string ShownAnswerText(const ProblemState& part) {
  if (!part.ShownPattern.empty()) {
    std::string text = forms::Format(asCompared(part.CorrectAnswer, part), part.ShownPattern);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return part.Kind == AnswerKind::Percentage ? text + "%" : text;
  }
  switch (part.Kind) {
    case AnswerKind::Probability:
      return forms::Format(part.CorrectAnswer, "0.0000");
    case AnswerKind::Percentage:
      return forms::Format(part.CorrectAnswer, "0.00") + "%";
    case AnswerKind::Time:
      break;
  }
  return forms::Format(part.CorrectAnswer, "0.00") + " " + part.TimeUnit;
}

}  // namespace failuretime
