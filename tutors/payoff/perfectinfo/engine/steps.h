#pragma once
// The three steps of an expected-value problem without windows: what each
// step asks, the check of an answer against the solution (tolerance 0.005),
// the number texts of the shown answers, and the rule that a certification's
// pass can no longer be lost.

#include <string>
#include <vector>

#include "tutors/payoff/perfectinfo/engine/info_problem.h"

namespace perfectinfo {

inline constexpr double kTolerance = 0.005;

// The answer window's caption at a step: "Expected Value Under Certainty",
// "EMV", "PERFECTINFO".
std::string StepCaption(int step);
// The question printed on the answer window, one text a line.
std::vector<std::string> StepQuestion(int step);
// "next step" at steps 1 and 2, "next problem" at step 3.
std::string NextWhat(int step);

// The number an answer box's text reads as: its leading number ("" and "-"
// read 0, "5-" reads 5).
double AnswerValue(const std::string& text);
// A lone "." is an answer of improper format.
bool ImproperFormat(const std::string& text);

// A cell of the EMV column read as a number; false when it holds anything
// but a number (blanks round it, a leading minus sign, digits, one point,
// thousands separators).
bool ReadEmvCell(const std::string& text, double& value);
// The answer box's rule on a changed text: the message of the first
// character that may not stand there (a second point, a second minus sign,
// anything but digits), or empty when the text passes.
std::string AnswerChangeMessage(const std::string& text);

// Steps 1 and 3: the value within the tolerance.
bool CheckValue(double expected, double given);
// Step 2: the EMV column as entered, one value per listed alternative in
// their order; each within the tolerance.
bool CheckEmvColumn(const InfoProblem& p, const InfoSolution& s, const std::vector<double>& given);

// The correct answer of steps 1 and 3 as the answer window shows it: a whole
// value in its plain text, else "###0.####" without a trailing point.
std::string ShownValue(double value);
// An EMV as the answer window and the previous-values window show it
// ("44.70", ".50", "0" for 0).
std::string ShownEmv(double emv);

}  // namespace perfectinfo
