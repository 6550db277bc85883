/*
 * Reads, fills and sizes a grid whose cells count from 1, with the column given before the row.
 * FitGridToCells widens columns to their texts, has FitColumnsWithin shrink them when there is a
 * right limit, and only then sizes the grid from the resulting widths. KeepGridWithin moves the
 * grid first and narrows columns only if that is not enough.
 */
#include "tutors/payoff/lib/ui/answer_grid.h"

#include <algorithm>

namespace payoff::ui {

std::vector<std::vector<std::string>> GridRows(const forms::Spread& g) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    std::vector<std::string> row;
    for (int c = 1; c <= g.MaxCols(); ++c) row.push_back(g.GetText(c, r));
    rows.push_back(row);
  }
  return rows;
}

bool PutInEditableCell(const forms::Form& window, forms::Spread& g, int col, int row,
                       const std::string& text) {
  if (!window.IsLoaded() || !g.Visible() || !g.Enabled()) return false;
  // The range tests come first, so isCellEditable is asked only about cells the grid has.
  if (col < 1 || row < 1 || col > g.MaxCols() || row > g.MaxRows() || !g.isCellEditable(col, row))
    return false;
  g.SetText(col, row, text);
  g.Col(col);
  g.Row(row);
  return true;
}

double GridFrameWidth(const forms::Spread& g) { return g.Width() - g.InnerWidth(); }

namespace {

double columnsWidth(const forms::Spread& g) {
  double width = 0;
  for (int c = 1; c <= g.MaxCols(); ++c) width += g.ColWidthToTwips(g.ColWidth(c));
  return width;
}

}  // namespace

void FitColumnsWithin(forms::Spread& g, double right, double besideTwips) {
  const double room = right - g.Left() - besideTwips;
  // Columns are drawn whole pixels wide, so a few narrowings may be needed.
  for (int tries = 0; tries < 8; ++tries) {
    const double width = columnsWidth(g);
    if (width <= room || width <= 0 || room <= 0) return;
    // The first pass uses the exact ratio: 4000 twips into 3000 scales by 0.75. Later passes take
    // a further 1% off, since pixel rounding can leave the total just over the room.
    const double share = room / width * (tries == 0 ? 1.0 : 0.99);
    for (int c = 1; c <= g.MaxCols(); ++c) g.ColWidth(c, g.ColWidth(c) * share);
  }
}

void FitGridToCells(forms::Spread& g, double extraTwips, double right) {
  for (int c = 1; c <= g.MaxCols(); ++c)
    g.ColWidth(c, std::max(g.ColWidth(c), g.MaxTextColWidth(c)));
  const double frame = GridFrameWidth(g);
  if (right > 0) FitColumnsWithin(g, right, frame + extraTwips);
  double height = 0;
  for (int r = 1; r <= g.MaxRows(); ++r) height += g.RowHeight(r) * 20;
  g.Width(columnsWidth(g) + frame + extraTwips);
  // Height less inner height is the frame's share, read here before the new height is set.
  g.Height(height + g.Height() - g.InnerHeight() + extraTwips);
}

void KeepGridWithin(forms::Spread& g, double right) {
  if (right <= 0 || g.Left() + g.Width() <= right) return;
  // With a limit of 5000, a grid 4000 wide at 2000 moves to 1000 and is done; one 6000 wide stops
  // at 0 and goes on to have its columns narrowed.
  g.Left(std::max(0.0, right - g.Width()));
  if (g.Left() + g.Width() <= right) return;
  FitColumnsWithin(g, right, GridFrameWidth(g));
  g.Width(columnsWidth(g) + GridFrameWidth(g));
}

}  // namespace payoff::ui
