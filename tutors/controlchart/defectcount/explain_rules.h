#pragma once
// What the Explain Error pages of the c-chart say about a wrong answer: the
// first case that applies to the value typed at steps 1 to 3, and the
// figures the step-5 page derives from the probability typed. Pure logic;
// the pages (explain_pages.cpp) print the texts.

#include <string>

#include "tutors/controlchart/lib/engine/problem.h"

namespace controlchart::cchart {

// Step 1, tested in this order.
enum class CenterLineMistake {
  Zero,           // 0 (also any text that is not a number)
  Total,          // the sum of the defects
  SampleCount,    // the number of samples
  AboveLargest,   // above the largest count (MaxDefects)
  WithinCounts,   // between the smallest and the largest count: a slip in the sum
  BelowSmallest,  // below the smallest count (MinDefects)
};
CenterLineMistake ClassifyCenterLine(Single value, const Problem& problem);

// Steps 2 and 3, tested in this order.
enum class LimitMistake {
  Total,
  SampleCount,
  ZValue,
  CenterLine,
  UpperLimit,    // step 3 only: the upper limit given for the lower
  Substitution,  // none of these: z or c-bar substituted wrongly
};
LimitMistake ClassifyLimit(int step, Single value, const Problem& problem);

// Step 5 for the probability a typed.
// The percentage of the counts within the limits that a implies, (1 - a) x 100:
// "95" for 0.05, "87.7" for 0.123.
std::string ImpliedPercentWithin(Single a);
// The closing working of the percentage case: "(1 - 0 = 1 = 100%).",
// "(1 - 1 = 0%).", "(1 - 0.05 = 0.95 = 95%)."; the a is written blue on the
// page, so the text is split after it: lead "(1 - ", the a, and the rest.
struct OneMinusWorking {
  std::string a;     // "0", "1" or "0.######"
  std::string rest;  // " = 1 = 100%).", " = 0%).", " = 0.95 = 95%)."
};
OneMinusWorking OneMinusText(Single a);
// The standard deviations a implies for sigma limits: "4" for 0; otherwise z
// of the half area (1 - a) / 2 from the table, rounded to four places,
// "0.####". A half area beyond the table's end (a below about 0.0028) reads
// "more than 3".
std::string ImpliedSigmas(Single a, Single zCutoff, int workingDecimals);

}  // namespace controlchart::cchart
