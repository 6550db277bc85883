/*
 * Turns text into numbers and back by the rules a NumberCell carries. One strict reader strips a
 * text to an optional minus, digits and a "."; the value, the kept text and the check on typing
 * all build on it. Currency sign and separators stay out of the kept text and come back only for
 * display. No state is held between calls.
 */
#include "platform/forms/number_cell.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/language/format.h"

namespace forms {

namespace {

// The text as a plain number ("-1234.5" with a "." point): blanks, currency
// and separators left out. Nothing when any other character stands in it, or
// when a sign, point or digit is out of place.
std::optional<std::string> plainNumber(const NumberCell& cell, const std::string& text,
                                       bool partial) {
  std::string plain;
  bool digits = false, point = false, minus = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    // Tested ahead of the digits and the point, so that a sign such as "Fr." goes as a whole and
    // its dot is not read as the decimal point. The loop's own ++i steps over the sign's last
    // character.
    if (!cell.currency.empty() && text.compare(i, cell.currency.size(), cell.currency) == 0) {
      i += cell.currency.size() - 1;
      continue;
    }
    if (c >= '0' && c <= '9') {
      digits = true;
      plain += c;
    } else if (c == cell.point) {
      if (point) return std::nullopt;
      point = true;
      plain += '.';
    } else if (c == cell.separator && cell.separator != cell.point) {
      if (point) return std::nullopt;  // no separators among the decimals
    } else if (c == '-') {
      if (minus || digits || point) return std::nullopt;
      minus = true;
      plain += '-';
    } else {
      return std::nullopt;
    }
  }
  // With partial set, "-" or "." alone passes, since digits may still follow.
  if (!digits && !partial) return std::nullopt;
  return plain;
}

}  // namespace

std::optional<double> numberCellValue(const NumberCell& cell, const std::string& text) {
  const std::optional<std::string> plain = plainNumber(cell, text, false);
  if (!plain) return std::nullopt;
  return Val(*plain);
}

std::string numberCellText(const NumberCell& cell, double value) {
  if (!std::isfinite(value)) value = 0;
  // The limits are put in order first, because std::clamp needs a lower bound that is not above
  // the upper one.
  value = std::clamp(value, std::min(cell.min, cell.max), std::max(cell.min, cell.max));
  const int decimals = std::clamp(cell.decimals, 0, 9);
  std::string text =
      Format(value, decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0')
                                 : std::string("0"));
  if (cell.point != '.') std::replace(text.begin(), text.end(), '.', cell.point);
  return text;
}

std::string numberCellKept(const NumberCell& cell, const std::string& text) {
  const std::optional<double> v = numberCellValue(cell, text);
  return v ? numberCellText(cell, *v) : std::string();
}

std::string numberCellShown(const NumberCell& cell, const std::string& kept) {
  if (kept.empty()) return kept;
  std::string sign, whole = kept, decimals;
  if (whole.front() == '-') {
    sign = "-";
    whole.erase(0, 1);
  }
  if (const std::size_t p = whole.find(cell.point); p != std::string::npos) {
    decimals = whole.substr(p);
    whole.erase(p);
  }
  // Working from the right keeps the positions still to come valid: "1234567" becomes "1234,567",
  // then "1,234,567".
  if (cell.separators)
    for (std::size_t i = whole.size(); i > 3; i -= 3) whole.insert(i - 3, 1, cell.separator);
  return sign + cell.currency + whole + decimals;
}

bool numberCellAccepts(const NumberCell& cell, const std::string& typed) {
  for (char c : typed) {
    if (c == cell.separator && !cell.separators) return false;
    if (c == '-' && cell.min >= 0) return false;
  }
  const std::optional<std::string> plain = plainNumber(cell, typed, true);
  if (!plain) return false;
  if (const std::size_t p = plain->find('.'); p != std::string::npos) {
    if (cell.decimals <= 0) return false;
    if (plain->size() - p - 1 > static_cast<std::size_t>(cell.decimals)) return false;
  }
  const double v = Val(*plain);
  // The range is widened to take in 0, so that a number can grow digit by digit: with limits 10 to
  // 50, "3" passes on the way to "30", while "60" is refused.
  return v <= std::max(cell.max, 0.0) && v >= std::min(cell.min, 0.0);
}

}  // namespace forms
