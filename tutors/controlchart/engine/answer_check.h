#pragma once
// The check of each step's answer with its tolerance and rounding rules.
// Numbers are compared in whole thousandths, never as texts of different
// patterns.

#include <string>
#include <string_view>

#include "tutors/controlchart/engine/problem.h"

namespace controlchart {

enum class Verdict { Right, TwoPlaceRounding, Wrong };

struct CheckResult {
  Verdict verdict = Verdict::Wrong;
  // For a right answer: "    Correct Answer!", "      Correct Answer!" or the
  // "Correct, but please use ..." text.
  std::string message;
  // A two-place rounding typed as a whole number (no decimal part): the
  // limit steps never treat it as a rounding in certification.
  bool wholeNumber = false;
};

// Step 1: right within half a thousandth of the centre line at three decimals;
// the centre line to two decimals typed with fewer than three is a rounding.
CheckResult CheckCenterLine(std::string_view text, Single answer, const Problem& problem);

// Steps 2 and 3: right inside the band of the limits worked with the two table
// z values, widened by 0.001 each side; a right answer other than the limit at
// three decimals gets the "please use" message naming `limitName` ("Upper
// Control Limit" or "Lower Control Limit").
CheckResult CheckLimit(int step, std::string_view text, Single answer, const Problem& problem,
                       const std::string& limitName);

// Step 5: right when the answer and the probability agree to three decimals.
CheckResult CheckTypeOneError(Single answer, Single probability);

}  // namespace controlchart
