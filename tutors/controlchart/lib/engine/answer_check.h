#pragma once
// The check of each step's answer with its tolerance and rounding rules.
// Numbers are compared in whole thousandths, never as texts of different
// patterns.

#include <string>
#include <string_view>

#include "tutors/controlchart/lib/engine/problem.h"

namespace controlchart {

enum class Verdict { Right, TwoPlaceRounding, Wrong };

// The texts and the tolerance of the template's step checks.
struct AnswerCheckSettings {
  std::string correct = "    Correct Answer!";         // the Center Line and the process state
  std::string correctExact = "      Correct Answer!";  // a limit as computed, the Type I error
  // A limit inside the band but not as computed: lead + the limit + " for " +
  // the limit's name + tail.
  std::string pleaseUseLead = "The value you have entered is Correct, but please use ";
  std::string pleaseUseTail = " in future calculations to avoid tolerance problems.";
  // The band of the limits (worked with the two table z values) is widened
  // by this many thousandths on each side.
  int limitBandThousandths = 1;
  // Whether the band runs between the limits worked with the inner of the
  // two table z values on each side (the upper limit from its value at the
  // higher z, up to its value at the lower z) rather than the outer ones.
  bool limitBandInner = false;
  // Whether a step-5 answer holding "%" is read as a percentage.
  bool percentAnswers = false;
};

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
CheckResult CheckCenterLine(std::string_view text, Single answer, const Problem& problem,
                            const AnswerCheckSettings& settings = {});

// Steps 2 and 3: right inside the band of the limits worked with the two table
// z values, widened by 0.001 each side; a right answer other than the limit at
// three decimals gets the "please use" message naming `limitName` ("Upper
// Control Limit" or "Lower Control Limit").
CheckResult CheckLimit(int step, std::string_view text, Single answer, const Problem& problem,
                       const std::string& limitName, const AnswerCheckSettings& settings = {});

// Step 5: right when the answer and the probability agree to three decimals.
CheckResult CheckTypeOneError(Single answer, Single probability,
                              const AnswerCheckSettings& settings = {});

// Step 4: right when the option chosen (0 "In Control", 1 "Out of Control")
// is the case of the current extra sample.
CheckResult CheckProcessState(int selectedOption, int correctOption,
                              const AnswerCheckSettings& settings = {});

}  // namespace controlchart
