#pragma once
// The diagnoses of the Explain Error pages of the mean chart using s: what
// the value a student entered most likely is, found by comparing it, in
// single precision, with the quantities of the problem. The pages print the
// sentence that goes with each diagnosis.

#include <string>
#include <string_view>

#include "tutors/controlchart/lib/engine/problem.h"

namespace controlchart::sigma {

// Step 1 (Center Line).
enum class CenterLineDiagnosis {
  Zero,           // "can never be equal to ZERO"
  AboveLargest,   // larger than the largest sample mean
  BelowSmallest,  // smaller than the smallest sample mean
  UpperLimit,     // the Upper Control Limit's value
  LowerLimit,
  SampleCount,    // the number of samples k
  Miscalculated,  // any other value
};
CenterLineDiagnosis DiagnoseCenterLine(Single value, const Problem& problem);

// Steps 2 and 3 (Upper or Lower Control Limit): the quantity the value is.
enum class LimitQuantity {
  None,
  CenterLine,
  OtherLimit,   // the lower limit at step 2, the upper at step 3
  SampleCount,  // k
  SampleSize,   // n
  SumOfStdDevs,
  SBar,  // the sum of the standard deviations over k
  SumOfMeans,
  ZValue,
  LargestMean,
  SmallestMean,
};
enum class LimitDiagnosis {
  Named,          // the value is a quantity of the problem
  Miscalculated,  // on the right side of the Center Line
  WrongSide,      // an upper limit below, or a lower limit above, the Center Line
};
struct LimitExplanation {
  LimitDiagnosis diagnosis = LimitDiagnosis::Miscalculated;
  LimitQuantity quantity = LimitQuantity::None;
};
LimitExplanation DiagnoseLimit(int step, Single value, const Problem& problem);
// The name a page prints for a quantity ("Center Line", "number of samples",
// ...); s-bar and z are drawn as symbols and have no name here.
std::string QuantityName(LimitQuantity quantity, int step);

// Step 5 (probability of a Type I error).
enum class TypeOneDiagnosis {
  AboveOne,    // greater than 1
  AlphaRisk,   // limits from an alpha risk
  Percentage,  // limits from a percentage of sample means inside them
  Sigma,       // limits at 2 or 3 standard deviations
};
struct TypeOneExplanation {
  TypeOneDiagnosis diagnosis = TypeOneDiagnosis::AlphaRisk;
  std::string givenRisk;       // 100 - ConfidencePercent (alpha risk)
  std::string impliedPercent;  // v x 100 ("0"), or (1 - v) x 100 ("0")
  std::string answerText;      // v "0.######"
  std::string complementText;  // 1 - v "0.######"
  std::string sigmaCount;      // " 3" or " 2" (sigma limits)
  // The standard deviations the answer implies ("4" for 0; empty when the
  // answer lies at or beyond the table's cut-off, where the page says "about 3 or more").
  std::string impliedSigmas;
};
TypeOneExplanation DiagnoseTypeOneError(Single value, const Problem& problem, Single zCutoff,
                                        int workingDecimals);

// A number in a pattern of optional decimals, a whole number without its
// point ("5", not "5.").
std::string NumberText(double value, std::string_view pattern);

// The sum of the sample means as the grid shows them.
Single SumOfMeans(const Problem& problem);

}  // namespace controlchart::sigma
