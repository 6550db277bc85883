/*
 * Supplies the wording, answer checks and number formats for a problem worked in three steps.
 * Typed text is turned into a number by AnswerValue and compared by CheckValue, which
 * CheckEmvColumn applies to a whole column. Any step other than 1 or 2 gets the texts of the
 * third.
 */
#include "tutors/perfectinfo/engine/steps.h"

#include <cmath>

#include "platform/forms/language/format.h"
#include "tutors/payoff/engine/payoff_table.h"

namespace perfectinfo {

std::string StepCaption(int step) {
  switch (step) {
    case 1:
      return "Expected Value Under Certainty";
    case 2:
      return "EMV";
    default:
      return "PERFECTINFO";
  }
}

std::vector<std::string> StepQuestion(int step) {
  switch (step) {
    case 1:
      return {"What is the Expected Value Under Certainty?"};
    case 2:
      return {"Determine the EMV for each alternative.",
              "Enter the values in the EMV column in the table given below."};
    default:
      return {"What is the Expected Value of Perfect Information?"};
  }
}

std::string NextWhat(int step) { return step < 3 ? "next step" : "next problem"; }

double AnswerValue(const std::string& text) { return forms::Val(text); }

// Val reads a lone point as 0, so the raw text has to be tested to tell it from a typed 0.
bool ImproperFormat(const std::string& text) { return forms::Trim(text) == "."; }

bool CheckValue(double expected, double given) {
  return payoff::WithinTolerance(expected, given, kTolerance);
}

bool CheckEmvColumn(const InfoProblem& p, const InfoSolution& s, const std::vector<double>& given) {
  const std::vector<int> listed = p.Listed();
  if (given.size() != listed.size()) return false;
  // Answers follow the order of the listed alternatives, while the solution is indexed by
  // alternative number: with 0 and 2 listed, given[1] is checked against AlternativeEmv[2].
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (!CheckValue(s.AlternativeEmv[static_cast<std::size_t>(listed[i])], given[i])) return false;
  return true;
}

std::string ShownValue(double value) {
  const double rounded = std::round(value);
  if (std::fabs(value - rounded) < 1e-9) return forms::Trim(payoff::PlainNumber(rounded));
  std::string text = forms::Format(value, "###0.####");
  // The format keeps its point even when no decimals survive rounding: 12.00001 comes out as "12."
  // and is shown as "12".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string ShownEmv(double emv) {
  // The format has no compulsory digit before the point, so zero would appear as ".00".
  if (std::fabs(emv) < 1e-9) return "0";
  return forms::Format(emv, "###.#0");
}

bool PassSecured(int questionsPerSession, int stepsBegun, int strikesAllowed, int strikeCount) {
  // True when the steps not yet begun cannot exceed the strikes allowed, at one strike a step.
  // With 5 questions, 13 steps begun and 1 of 3 strikes used, 2 < 3 holds; with 12 begun, 3 < 3
  // does not.
  return questionsPerSession * 3 - stepsBegun < strikesAllowed - strikeCount + 1;
}

}  // namespace perfectinfo
