#pragma once
// The payoff problem of the decision tutors: two or three alternatives (rows)
// under two or three levels of demand (columns), whole-number profits in
// millions of dollars, with the row names, the captions of the alternatives'
// buttons and the column headings; the uniform draw every problem uses; and
// the money texts the grids and the shown answers use.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"

namespace payoff {

struct PayoffTable {
  int AlternativeCount = 3;  // 2 or 3
  std::string AlternativeCountWord = "three";
  int StateCount = 3;  // 2 (High, Low) or 3 (High, Moderate, Low)
  // Payoff[state][alternative], both from 1 (index 0 unused).
  std::array<std::array<int, 4>, 4> Payoff{};
  std::array<std::string, 4> AlternativeName;
  std::array<std::string, 4> AlternativeCaption;  // with the access-key mark
  // "Alternatives", "High", ["Moderate",] "Low".
  std::vector<std::string> ColumnHeading;

  int at(int state, int alternative) const {
    return Payoff[static_cast<std::size_t>(state)][static_cast<std::size_t>(alternative)];
  }
  int& at(int state, int alternative) {
    return Payoff[static_cast<std::size_t>(state)][static_cast<std::size_t>(alternative)];
  }
  const std::string& name(int alternative) const {
    return AlternativeName[static_cast<std::size_t>(alternative)];
  }
  const std::string& caption(int alternative) const {
    return AlternativeCaption[static_cast<std::size_t>(alternative)];
  }
};

// The headings of a table of `stateCount` levels of demand.
std::vector<std::string> StateHeadings(int stateCount);

// A whole number from the smaller to the larger of a and b, both included.
int RandomBetween(forms::RandomSource& random, int a, int b);

// The plain number text of the language: a leading blank when the value is
// not negative (" 85", "-4", " 43.33").
std::string PlainNumber(double value);
// A money cell: "$" and the value without separators ("$85", "$-8", "$43.33").
std::string MoneyCell(double value);

// The table as the student reads it: row 0 the headings, then one row an
// alternative, the payoffs as money cells; `starFirst` marks the first payoff
// with the footnote's asterisk ("$65*").
std::vector<std::vector<std::string>> TableRows(const PayoffTable& table, bool starFirst);

// Two values that agree within `tolerance` (the tutors' answer check).
bool WithinTolerance(double expected, double given, double tolerance);

}  // namespace payoff
