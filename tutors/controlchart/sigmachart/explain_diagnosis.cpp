#include "tutors/controlchart/sigmachart/explain_diagnosis.h"

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {

// A pattern such as "0.##" can leave a bare point behind a whole number, so "5." becomes "5".
std::string NumberText(double value, std::string_view pattern) {
  std::string text = Format(value, pattern);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

Single SumOfMeans(const Problem& p) {
  Single sum = 0;
  for (Single m : p.statistics) sum += m;
  return sum;
}

namespace {

// A stored value of 0 counts as not filled in, and the largest mean is then searched for in the
// statistics. With no statistics the result is 0. SmallestOf works the same way.
Single LargestOf(const Problem& p) {
  if (p.largestStatistic != 0 || p.statistics.empty()) return p.largestStatistic;
  Single v = p.statistics.front();
  for (Single m : p.statistics) v = m > v ? m : v;
  return v;
}

Single SmallestOf(const Problem& p) {
  if (p.smallestStatistic != 0 || p.statistics.empty()) return p.smallestStatistic;
  Single v = p.statistics.front();
  for (Single m : p.statistics) v = m < v ? m : v;
  return v;
}

}  // namespace

// The order decides. The range checks come before the limits, so an upper limit beyond the largest
// mean is reported as AboveLargest, and UpperLimit is returned only when that limit lies within
// the range of the means.
CenterLineDiagnosis DiagnoseCenterLine(Single v, const Problem& p) {
  if (v == 0) return CenterLineDiagnosis::Zero;
  if (v > LargestOf(p)) return CenterLineDiagnosis::AboveLargest;
  if (v < SmallestOf(p)) return CenterLineDiagnosis::BelowSmallest;
  if (v == p.limits.upper) return CenterLineDiagnosis::UpperLimit;
  if (v == p.limits.lower) return CenterLineDiagnosis::LowerLimit;
  if (v == static_cast<Single>(p.sampleCount)) return CenterLineDiagnosis::SampleCount;
  return CenterLineDiagnosis::Miscalculated;
}

LimitExplanation DiagnoseLimit(int step, Single v, const Problem& p) {
  const bool upper = step == 2;
  const Single k = static_cast<Single>(p.sampleCount);
  struct Candidate {
    Single value;
    LimitQuantity quantity;
  };
  // The comparison is exact, and the earlier entry wins when two quantities are equal: with 5
  // samples of 5, the answer 5 is taken for the number of samples. With no samples the average
  // spread is set to 0 instead of dividing by zero.
  const Candidate candidates[] = {
      {p.centerLine, LimitQuantity::CenterLine},
      {upper ? p.limits.lower : p.limits.upper, LimitQuantity::OtherLimit},
      {k, LimitQuantity::SampleCount},
      {static_cast<Single>(p.sampleSize), LimitQuantity::SampleSize},
      {Spreads(p).sumOfSpreads, LimitQuantity::SumOfStdDevs},
      {k != 0 ? Spreads(p).sumOfSpreads / k : 0, LimitQuantity::SBar},
      {SumOfMeans(p), LimitQuantity::SumOfMeans},
      {p.zValue, LimitQuantity::ZValue},
      {LargestOf(p), LimitQuantity::LargestMean},
      {SmallestOf(p), LimitQuantity::SmallestMean},
  };
  for (const Candidate& c : candidates)
    if (v == c.value) return {LimitDiagnosis::Named, c.quantity};
  // An answer equal to the Center Line has already been named above, so this only separates the
  // two sides of it.
  const bool rightSide = upper ? v >= p.centerLine : v <= p.centerLine;
  return {rightSide ? LimitDiagnosis::Miscalculated : LimitDiagnosis::WrongSide,
          LimitQuantity::None};
}

std::string QuantityName(LimitQuantity q, int step) {
  switch (q) {
    case LimitQuantity::CenterLine:
      return "Center Line";
    case LimitQuantity::OtherLimit:
      return step == 2 ? "Lower Control Limit" : "Upper Control Limit";
    case LimitQuantity::SampleCount:
      return "number of samples";
    case LimitQuantity::SampleSize:
      return "number of observations in a sample ";
    case LimitQuantity::SumOfStdDevs:
      return "sum of sample standard deviations";
    case LimitQuantity::SumOfMeans:
      return "sum of sample means";
    case LimitQuantity::LargestMean:
      return "largest sample mean";
    case LimitQuantity::SmallestMean:
      return "smallest sample mean";
    // These two have no wording here; the caller gets an empty string and must expect it.
    case LimitQuantity::SBar:
    case LimitQuantity::ZValue:
    case LimitQuantity::None:
      return {};
  }
  return {};
}

TypeOneExplanation DiagnoseTypeOneError(Single v, const Problem& p, Single zCutoff,
                                        int workingDecimals) {
  TypeOneExplanation e;
  e.givenRisk = NumberText(100.0 - static_cast<double>(p.confidencePercent), "0.##");
  e.answerText = Format(v, "0.######");
  e.complementText = Format(1.0f - v, "0.######");
  // Above 1 the answer is no probability, so the implied percentage and sigma texts stay empty.
  if (v > 1) {
    e.diagnosis = TypeOneDiagnosis::AboveOne;
    return e;
  }
  switch (p.limitKind) {
    case LimitKind::AlphaRisk:
      e.diagnosis = TypeOneDiagnosis::AlphaRisk;
      // The answer read as a risk: 0.05 gives "5". The percentage case below reads its complement,
      // so 0.05 gives "95".
      e.impliedPercent = Format(static_cast<double>(v) * 100.0, "0");
      break;
    case LimitKind::Percentage:
      e.diagnosis = TypeOneDiagnosis::Percentage;
      e.impliedPercent = Format((1.0 - static_cast<double>(v)) * 100.0, "0");
      break;
    case LimitKind::Sigma: {
      e.diagnosis = TypeOneDiagnosis::Sigma;
      e.sigmaCount = p.confidencePercent == 95.44f ? " 2" : " 3";
      if (v == 0) {
        e.impliedSigmas = "4";
      } else {
        // Half of what lies between the two tails: an answer of 0.05 gives 0.475. An answer of 0
        // never gets here, as it is given "4" without a lookup.
        const Single area = (1.0f - v) / 2.0f;
        Single z = RoundToPlaces(LookupZValue(area, zCutoff), 4, workingDecimals);
        // At or beyond the table's cut-off the answer lies about three or
        // more standard deviations out; the page says so instead of "0".
        if (z == 0 && area >= zCutoff)
          e.impliedSigmas.clear();
        else
          e.impliedSigmas = NumberText(z, "0.####");
      }
      break;
    }
  }
  return e;
}

}  // namespace controlchart::sigma
