/*
 * Turns a step number into the answer window's texts and typed text into a checked answer. A
 * single answer is read by AnswerValue and compared by CheckValue; the EMV column is read cell by
 * cell with ReadEmvCell and compared as a whole by CheckEmvColumn. A step other than 1 or 2 gets
 * the texts of step 3.
 */
#include "tutors/payoff/perfectinfo/engine/steps.h"

#include <cmath>

#include "platform/forms/language/format.h"
#include "tutors/payoff/lib/engine/payoff_table.h"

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

bool ImproperFormat(const std::string& text) { return forms::Trim(text) == "."; }

// Commas are dropped wherever they stand, so "-1,234.5" is read as -1234.5. On false the caller's
// value is left as it was.
bool ReadEmvCell(const std::string& text, double& value) {
  const std::string t = forms::Trim(text);
  int points = 0, digits = 0;
  std::string plain;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == ',') continue;
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.')
      ++points;
    else if (!(c == '-' && i == 0))
      return false;
    plain += c;
  }
  // An empty cell, a lone "-" and a lone "." pass the loop and are turned down here for want of a
  // digit.
  if (digits == 0 || points > 1) return false;
  value = forms::Val(plain);
  return true;
}

// Signs are counted, not placed, so "5-" passes. A comma is refused here, although ReadEmvCell
// skips it.
std::string AnswerChangeMessage(const std::string& text) {
  int points = 0, minus = 0;
  for (char c : text) {
    if (c == '.') {
      if (++points > 1)
        return "Sorry!  Once a decimal point is present, another decimal point cannot be entered.";
    } else if (c == '-') {
      if (++minus > 1)
        return "Sorry!  Once a minus sign is present, another minus sign cannot be entered.";
    } else if (c < '0' || c > '9') {
      return "Sorry!  Characters, other than a decimal point, minus sign and numeric characters, "
             "cannot be entered into the answer box.";
    }
  }
  return "";
}

bool CheckValue(double expected, double given) {
  return payoff::WithinTolerance(expected, given, kTolerance);
}

bool CheckEmvColumn(const InfoProblem& p, const InfoSolution& s, const std::vector<double>& given) {
  const std::vector<int> listed = p.Listed();
  // The counts must match first, because the loop indexes both lists by the same position.
  if (given.size() != listed.size()) return false;
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (!CheckValue(s.AlternativeEmv[static_cast<std::size_t>(listed[i])], given[i])) return false;
  return true;
}

std::string ShownValue(double value) {
  const double rounded = std::round(value);
  if (std::fabs(value - rounded) < 1e-9) return forms::Trim(payoff::PlainNumber(rounded));
  std::string text = forms::Format(value, "###0.####");
  // A value such as 2.00001 is not whole to within 1e-9, yet four decimals leave only "2." of it.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string ShownEmv(double emv) {
  if (std::fabs(emv) < 1e-9) return "0";
  return forms::Format(emv, "###.#0");
}

}  // namespace perfectinfo
