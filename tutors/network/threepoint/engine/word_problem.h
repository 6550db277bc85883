#pragma once
// The word problem of a question: one of sixteen openings (a firm and its
// project), the sentence that leads to the precedence table, the opening's
// closing, and the question for the time T.

#include <string>

#include "platform/forms/language/random.h"

namespace threepoint {

inline constexpr int kOpeningCount = 16;

// Opening i (0..15) and its closing.
const std::string& Opening(int i);
const std::string& Closing(int i);
// The opening drawn: Rnd x 15 rounded to the nearest whole number (so the
// first and last come half as often as the others).
int DrawOpening(forms::RandomSource& random);
// The problem text of opening i for T and its unit.
std::string ComposeWordProblem(int opening, int specifiedTime, const std::string& timeUnit);
// The demonstration's problem (opening 0, T = 46 weeks).
std::string DemoWordProblem();

}  // namespace threepoint
