#pragma once
// Number cells of the spreadsheet grid: a cell that takes a number only, keeps
// it rounded to its decimal places within its limits, and shows it with its
// thousands separators and currency sign. The rules here are pure text work,
// so that the grid's editor, its SetText and the tests share one reading.

#include <optional>
#include <string>

namespace forms {

struct NumberCell {
  int decimals = 2;  // decimal places kept and shown (0 to 9)
  double min = -9999999;
  double max = 9999999;
  bool separators = false;  // thousands separators shown
  std::string currency;     // shown before the number; "" for none
  char point = '.';         // the decimal point typed and shown
  char separator = ',';     // the thousands separator
  bool operator==(const NumberCell&) const = default;
};

// The number a text stands for: blanks, the currency sign and the thousands
// separators are passed over; then an optional "-", digits and at most one
// decimal point, with at least one digit. Nothing when the text is empty or
// is no such number.
std::optional<double> numberCellValue(const NumberCell& cell, const std::string& text);

// What the cell keeps of a value: kept within the limits, rounded half away
// from zero to the decimal places, written with the cell's decimal point and
// no separators nor currency sign ("21.70", "-12", "0.50").
std::string numberCellText(const NumberCell& cell, double value);

// What the cell keeps of a text given to it: the number written as above, or
// "" when the text is no number.
std::string numberCellKept(const NumberCell& cell, const std::string& text);

// What the cell shows of its kept text: with the thousands separators when
// they are shown, and the currency sign before the digits ("$1,234.50",
// "-$12.00"); "" stays "".
std::string numberCellShown(const NumberCell& cell, const std::string& kept);

// Whether a text being typed into the cell can still become one of its
// numbers: digits, a leading "-" when the lower limit is below 0, one decimal
// point when the cell has decimal places and no more decimals than it keeps,
// separators where it shows them, and a value within the limits.
bool numberCellAccepts(const NumberCell& cell, const std::string& typed);

}  // namespace forms
