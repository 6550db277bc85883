/*
 * Supplies the draw, the money texts and the tolerance check around a PayoffTable, and lays the
 * table out as text rows. TableRows takes headings and names as the table holds them and sends
 * each payoff through MoneyCell, which trims the blank that PlainNumber puts before non-negative
 * values.
 */
#include "tutors/payoff/lib/engine/payoff_table.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/language/format.h"

namespace payoff {

std::vector<std::string> StateHeadings(int stateCount) {
  if (stateCount == 2) return {"Alternatives", "High", "Low"};
  return {"Alternatives", "High", "Moderate", "Low"};
}

int RandomBetween(forms::RandomSource& random, int a, int b) {
  const int hi = std::max(a, b);
  const int lo = std::min(a, b);
  const float r = random.Rnd();
  // For 15 and 13 the span is 3, so r = 0.5 gives floor(14.5) = 14. Floor, unlike a bare cast,
  // keeps ranges below zero even: -2.55 becomes -3, not -2.
  const int value = static_cast<int>(std::floor(static_cast<double>(hi - lo + 1) * r + lo));
  // A single-precision draw just under 1 can round the product up to hi + 1.
  return std::min(value, hi);
}

std::string PlainNumber(double value) {
  const std::string text = forms::ShortestText(static_cast<forms::Single>(value));
  return value < 0 ? text : " " + text;
}

std::string MoneyCell(double value) { return "$" + forms::Trim(PlainNumber(value)); }

std::vector<std::vector<std::string>> TableRows(const PayoffTable& table, bool starFirst) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back(table.ColumnHeading);
  for (int a = 1; a <= table.AlternativeCount; ++a) {
    std::vector<std::string> row{table.name(a)};
    for (int s = 1; s <= table.StateCount; ++s) {
      std::string cell = MoneyCell(table.at(s, a));
      if (starFirst && a == 1 && s == 1) cell += "*";
      row.push_back(cell);
    }
    rows.push_back(row);
  }
  return rows;
}

bool WithinTolerance(double expected, double given, double tolerance) {
  // A hair of slack for the binary form of decimal answers (43.34 - 43.33).
  return std::fabs(expected - given) <= tolerance + 1e-9;
}

}  // namespace payoff
