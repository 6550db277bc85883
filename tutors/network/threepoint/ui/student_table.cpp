/*
 * Keeps the student's precedence table in a hidden two-column grid, one activity to a row; Fill
 * replaces the whole grid and GetStudentPrecedence looks a single activity up in it.
 */
#include "tutors/network/threepoint/ui/student_table.h"

#include "platform/forms/language/format.h"
#include "tutors/network/lib/model.h"

namespace threepoint::ui {

StudentTable::StudentTable() : forms::Form("frmSpt") {}

void StudentTable::design() {
  Caption("SPT");
  BackColor(forms::vbWhite);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  Move(1095, 1485, 2190, 2175);
  spd1.Move(0, 0, 2190, 2175);
  spd1.MaxCols(2);
}

void StudentTable::Fill(const network::StudentPrecedence& table) {
  if (!IsLoaded()) Load();
  spd1.ClearAll();
  // The row count follows the table, so rows of a longer earlier table drop out of the lookup.
  spd1.MaxRows(static_cast<int>(table.rows.size()));
  int row = 1;
  for (const auto& [name, successors] : table.rows) {
    spd1.SetText(1, row, name);
    spd1.SetText(2, row, successors);
    ++row;
  }
}

std::string StudentTable::GetStudentPrecedence(const std::string& name) const {
  // Before the first Fill every name is unknown.
  if (!IsLoaded()) return {};
  for (int row = 1; row <= spd1.MaxRows(); ++row)
    if (network::SameName(forms::Trim(spd1.GetText(1, row)), forms::Trim(name)))
      return spd1.GetText(2, row);
  return {};
}

}  // namespace threepoint::ui
