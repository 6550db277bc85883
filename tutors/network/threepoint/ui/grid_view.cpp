/*
 * Rebuilds a spreadsheet control from an answer grid in one pass, with redraw and protection off
 * while it writes and both back on at the end.
 */
#include "tutors/network/threepoint/ui/grid_view.h"

#include "platform/forms/types.h"
#include "shell/frame/state.h"

namespace threepoint::ui {

void ShowAnswerGrid(forms::Spread& spread, const AnswerGrid& g) {
  const shell::ShellState& s = shell::state();
  spread.ReDraw(false);
  spread.Protect(false);
  spread.ClearAll();
  spread.MaxCols(g.cols);
  spread.MaxRows(g.rows);
  for (int c = 1; c <= g.cols; ++c) {
    spread.ColWidth(c, g.widths[static_cast<std::size_t>(c)] * s.XFactor);
    // Row 0 holds the headings and takes text only; colours and locks start at row 1.
    for (int r = 0; r <= g.rows; ++r) {
      const GridCell& cell = g.at(c, r);
      spread.SetText(c, r, cell.text);
      if (r > 0) {
        spread.SetCellColors(c, r, forms::Spread::kNoCellColor, forms::QBColor(cell.colour));
        spread.Lock(c, r, cell.locked);
      }
    }
  }
  spread.Protect(true);
  spread.ReDraw(true);
}

}  // namespace threepoint::ui
