/*
 * Matches a wrong answer against the problem's own figures, where the first match decides, and
 * turns a typed probability into the percentage and sigma texts of step 5. The functions keep no
 * state, and the step-5 texts share one rounded 1 - a, so their figures agree.
 */
#include "tutors/controlchart/defectcount/explain_rules.h"

#include <cmath>

#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::cchart {
namespace {

// (1 - a) in hundredths of a per cent, as the page writes it: the single a
// taken as typed, so that 0.05 gives 95 rather than 94.99999.
double OneMinus(Single a) {
  const double rest = 1.0 - static_cast<double>(a);
  return std::round(rest * 1e6) / 1e6;
}

}  // namespace

CenterLineMistake ClassifyCenterLine(Single value, const Problem& p) {
  const DefectCounts& c = Counts(p);
  // The order matters: a sample count of 10 may lie between counts of 3 and 12 and would otherwise
  // pass for a slip in the sum. A value equal to the largest or smallest count is within the
  // counts.
  if (value == 0) return CenterLineMistake::Zero;
  if (value == static_cast<Single>(c.total)) return CenterLineMistake::Total;
  if (value == static_cast<Single>(p.sampleCount)) return CenterLineMistake::SampleCount;
  if (value > static_cast<Single>(c.largest)) return CenterLineMistake::AboveLargest;
  if (value >= static_cast<Single>(c.smallest)) return CenterLineMistake::WithinCounts;
  return CenterLineMistake::BelowSmallest;
}

LimitMistake ClassifyLimit(int step, Single value, const Problem& p) {
  const DefectCounts& c = Counts(p);
  if (value == static_cast<Single>(c.total)) return LimitMistake::Total;
  if (value == static_cast<Single>(p.sampleCount)) return LimitMistake::SampleCount;
  // These matches are exact, so a typed 6.3 does not match a Center Line of 6.333 and falls
  // through to Substitution.
  if (value == p.zValue) return LimitMistake::ZValue;
  if (value == p.centerLine) return LimitMistake::CenterLine;
  if (step == 3 && value == p.limits.upper) return LimitMistake::UpperLimit;
  return LimitMistake::Substitution;
}

std::string ImpliedPercentWithin(Single a) {
  const double percent = std::round(OneMinus(a) * 100 * 1e4) / 1e4;
  // A whole percentage is written without a decimal point; the second pattern would turn 95 into
  // "95.0".
  return percent == std::floor(percent) ? Format(percent, "0") : Format(percent, "0.0###");
}

OneMinusWorking OneMinusText(Single a) {
  if (a == 0) return {"0", " = 1 = 100%)."};
  // The general form would show zero twice here, as "= 0 = 0%".
  if (a == 1) return {"1", " = 0%)."};
  return {Format(a, "0.######"),
          " = " + Format(OneMinus(a), "0.######") + " = " + ImpliedPercentWithin(a) + "%)."};
}

std::string ImpliedSigmas(Single a, Single zCutoff, int workingDecimals) {
  // No finite z encloses the whole normal curve, so 0 gets a fixed answer without a lookup.
  if (a == 0) return "4";
  const Single half = static_cast<Single>(OneMinus(a) / 2);
  const Single z = RoundToPlaces(LookupZValue(half, zCutoff), 4, workingDecimals);
  // A z of 0 has two meanings: below 1 the half area lies beyond the table, while for a = 1 it
  // really is zero. In the ordinary case 0.05 gives a half area of 0.475 and "1.96".
  if (z == 0) return a < 1 ? "more than 3" : "0";
  return Format(z, "0.####");
}

}  // namespace controlchart::cchart
