#pragma once
// Edit cells of the spreadsheet grid: the rules by which a cell's editor takes
// what is typed (the grid's edit type settings): the characters it takes, the
// letter case it writes them in and how many it holds. Pure text work, so that
// the grid's editor and the tests share one reading.

#include <optional>
#include <string>

namespace forms {

struct EditCell {
  enum class Chars { Any, Letters, Digits };
  Chars chars = Chars::Any;  // the characters taken
  bool upper = false;        // letters written as capitals
  int maxLength = 0;         // the most characters held; 0 for no limit
  bool operator==(const EditCell&) const = default;
};

// What the editor holds of a text typed or pasted into it: the text with its
// letters in the cell's case, or nothing when it holds a character the cell
// does not take or more characters than it holds (the keystroke is refused).
std::optional<std::string> editCellTyped(const EditCell& cell, const std::string& typed);

}  // namespace forms
