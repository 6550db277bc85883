/*
 * Presents cumulative normal probabilities in a locked grid, on a form owned by the main frame.
 * ShowTable copies a caller's table into the grid, while loaded handles scaling and position. The
 * menu item and the control-menu close both end in Close, which only hides the form, so the grid
 * keeps its text.
 */
#include "tutors/threepoint/ui/ztable_window.h"

#include "platform/forms/app.h"
#include "shell/scaling.h"
#include "shell/state.h"
#include "tutors/threepoint/ui/main_window.h"
#include "tutors/threepoint/ui/threepoint_app.h"

namespace threepoint::ui {

ZTableWindow::ZTableWindow(ThreePointTutor& app) : forms::Form("frmTable"), app_(app) {
  onLoad = [this] { loaded(); };
  onQueryUnload = [this](int& cancel, int mode) {
    // Other unload modes leave cancel untouched, so unloading at exit is not blocked here.
    if (mode == forms::vbFormControlMenu) {
      cancel = 1;
      Close();
    }
  };
  mnuClose.onClick = [this] { Close(); };
}

void ZTableWindow::design() {
  Caption("Area under the normal curve:  negative infinity to z");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(0, 350, 9200, 6800);
  Spread1.Move(230, 700, 8330, 5400);
  Spread1.DisplayRowHeaders(false);
  Spread1.DisplayColHeaders(false);
  // The extra column and row hold the labels, as the grid's own headers are off.
  Spread1.MaxCols(CumulativeTable::kColumns + 1);
  Spread1.MaxRows(CumulativeTable::kRows + 1);
  mnuClose.Caption("&Close");
}

void ZTableWindow::loaded() {
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  const shell::ShellState& s = shell::state();
  if (s.FactorSnapped == -1) Top(app_.frmMDI().Top() + 350 * s.YFactor);
  // Centring reads the form's width, so it follows ScaleForm.
  Left((forms::Screen().Width() - Width()) / 2);
  setOwner(&app_.frmMDI());
}

void ZTableWindow::ShowTable(const CumulativeTable& table) {
  Spread1.ReDraw(false);
  Spread1.SetText(1, 1, "z");
  for (int c = 1; c <= CumulativeTable::kColumns; ++c)
    Spread1.SetText(c + 1, 1, CumulativeTable::ColumnHeader(c));
  for (int r = 1; r <= CumulativeTable::kRows; ++r) {
    Spread1.SetText(1, r + 1, CumulativeTable::RowHeader(r));
    // SetText takes the column first, Cell the row first: Cell(1, 2) lands in grid column 3, row
    // 2.
    for (int c = 1; c <= CumulativeTable::kColumns; ++c)
      Spread1.SetText(c + 1, r + 1, table.Cell(r, c));
  }
  Spread1.Lock(-1, -1, true);
  Spread1.Protect(true);
  Spread1.SetCellAlign(-1, -1, forms::vbCenter);
  Spread1.ReDraw(true);
}

void ZTableWindow::Close() { Hide(); }

}  // namespace threepoint::ui
