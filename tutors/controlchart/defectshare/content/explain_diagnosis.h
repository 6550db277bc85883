#pragma once
// What the p-chart's Explain Error pages say about a wrong answer, without a
// window: which of the problem's own numbers a typed value equals (the first
// match decides, compared in single precision), and the texts of the step-5
// explanation for the probability the student typed.

#include <string>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/problem.h"

namespace controlchart::pchart {

// The problem's numbers a wrong answer can be.
enum class ValueMatch {
  None,
  Zero,             // step 1 only
  CenterLine,       // p-bar
  UpperLimit,       // step 3 only
  SampleSize,       // n
  SampleCount,      // k
  TotalDefectives,  // the sum of the counts
  ZValue,           // z, or either table neighbour of it
};

// The number the answer box's text reads as: the digits up to the first
// other character, in single precision.
Single TypedValue(const std::string& text);
// The probability of a step-5 answer: a text holding "%" counts as the
// number before the "%" divided by 100.
Single TypedProbability(const std::string& text);

// The total of the counts of defectives of the problem's samples.
int TotalDefectives(const Problem& problem);

// The first match of a step's value: step 1 against 0, n, k and the total;
// step 2 against p-bar, n, k, the total and z; step 3 against p-bar, the
// UCL, n, k, the total and z.
ValueMatch MatchWrongValue(int step, Single value, const Problem& problem);

// The texts of the step-5 explanation.
struct TypeOneExplanation {
  bool aboveOne = false;  // P > 1: the range note only
  // Sigma limits: the number of standard deviations the answer implies.
  std::string impliedSigma;
  // Alpha risk: the answer as a percentage ("0.00").
  std::string impliedPercent;
  // Percentage: A the share within the limits, B the answer, C the ending.
  std::string shareWithin, answer, ending;
};
TypeOneExplanation ExplainTypeOneAnswer(Single probability, const Problem& problem, Single cutoff);

}  // namespace controlchart::pchart
