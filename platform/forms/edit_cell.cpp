/*
 * Checks text typed into a cell against its length and character rules, refusing it whole rather
 * than trimming it.
 */
#include "platform/forms/edit_cell.h"

#include <cctype>

namespace forms {

std::optional<std::string> editCellTyped(const EditCell& cell, const std::string& typed) {
  if (cell.maxLength > 0 && typed.size() > static_cast<std::size_t>(cell.maxLength))
    return std::nullopt;
  std::string out;
  for (const char c : typed) {
    // The character tests are undefined for negative values, which accented 8-bit letters can be.
    const auto u = static_cast<unsigned char>(c);
    if (cell.chars == EditCell::Chars::Letters && std::isalpha(u) == 0) return std::nullopt;
    if (cell.chars == EditCell::Chars::Digits && std::isdigit(u) == 0) return std::nullopt;
    out.push_back(cell.upper ? static_cast<char>(std::toupper(u)) : c);
  }
  return out;
}

}  // namespace forms
