/*
 * Judges the answer of a step and picks the message for a right one. Numbers become whole
 * thousandths before they are compared, so float noise below that cannot decide a verdict. For the
 * centre line and the limits the exact or band test comes first and the two-decimal rounding is
 * tried after it fails; an answer that passes neither keeps the default verdict, Wrong.
 */
#include "tutors/controlchart/lib/engine/answer_check.h"

#include <utility>

#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {
namespace {

// Looks for a digit after the point, not just the point: "12." counts as whole, "12.0" does not.
bool HasDecimalPart(std::string_view text) {
  std::size_t point = text.find('.');
  if (point == std::string_view::npos) return false;
  for (std::size_t i = point + 1; i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') return true;
  return false;
}

}  // namespace

CheckResult CheckCenterLine(std::string_view text, Single answer, const Problem& problem,
                            const AnswerCheckSettings& settings) {
  CheckResult r;
  long long a = Thousandths(answer);
  long long centre = Thousandths(Val(Format(problem.centerLine, "#0.###")));
  if (a == centre) {
    r.verdict = Verdict::Right;
    r.message = settings.correct;
    return r;
  }
  // With a centre line of 12.346, a typed 12.35 is 12350 against 12346 and so not right, but it
  // matches the two-decimal form. The typed text is needed because the number alone cannot show
  // how many decimals were entered.
  if (FewerThanThreeDecimals(text) && a == Thousandths(Val(Format(problem.centerLine, "#0.##")))) {
    r.verdict = Verdict::TwoPlaceRounding;
    r.wholeNumber = !HasDecimalPart(text);
  }
  return r;
}

CheckResult CheckLimit(int step, std::string_view text, Single answer, const Problem& problem,
                       const std::string& limitName, const AnswerCheckSettings& settings) {
  CheckResult r;
  const ControlLimits& l = problem.limits;
  Single limit = step == 2 ? l.upper : l.lower;
  Single from = step == 2 ? l.upperLowZ : l.lowerHighZ;
  Single to = step == 2 ? l.upperHighZ : l.lowerLowZ;
  if (settings.limitBandInner) std::swap(from, to);
  long long a = Thousandths(answer);
  // Both ends belong to the band: limits of 12.340 and 12.346 with a tolerance of 1 accept 12339
  // to 12347.
  long long low = Thousandths(Val(Format(from, "#0.0##"))) - settings.limitBandThousandths;
  long long high = Thousandths(Val(Format(to, "#0.0##"))) + settings.limitBandThousandths;
  if (low <= a && a <= high) {
    r.verdict = Verdict::Right;
    if (a == Thousandths(limit))
      r.message = settings.correctExact;
    else
      r.message = settings.pleaseUseLead + ShortestText(limit) + " for " + limitName +
                  settings.pleaseUseTail;
    return r;
  }
  if (FewerThanThreeDecimals(text) && a == Thousandths(Val(Format(limit, "#0.0#")))) {
    r.verdict = Verdict::TwoPlaceRounding;
    r.wholeNumber = !HasDecimalPart(text);
  }
  return r;
}

CheckResult CheckTypeOneError(Single answer, Single probability,
                              const AnswerCheckSettings& settings) {
  CheckResult r;
  // No rounding is forgiven here: 0.05 against 0.048 is 50 against 48 and stays Wrong.
  if (Thousandths(answer) == Thousandths(probability)) {
    r.verdict = Verdict::Right;
    r.message = settings.correctExact;
  }
  return r;
}

CheckResult CheckProcessState(int selectedOption, int correctOption,
                              const AnswerCheckSettings& settings) {
  CheckResult r;
  r.verdict = selectedOption == correctOption ? Verdict::Right : Verdict::Wrong;
  r.message = settings.correct;
  return r;
}

}  // namespace controlchart
