/*
 * Shows the problem's text, its table of activities and, from step 2 on, the network diagram.
 * Loading scales the form, settles its width, places the scroll bar and then calls Fill, which
 * reads the current step and problem from the tutor. Scrolling moves the text, table and diagram
 * inside a fixed window, and EqualColumns keeps the table's columns alike.
 */
#include "tutors/network/threepoint/ui/problem_window.h"

#include <cmath>

#include "platform/forms/app.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"

namespace threepoint::ui {

ProblemWindow::ProblemWindow(ThreePointTutor& app) : forms::Form("frmProblem"), app_(app) {
  onLoad = [this] { loaded(); };
  onResize = [this] { resized(); };
  VScroll1.onChange = [this] { Scrolled(); };
  VScroll1.onScroll = [this] { Scrolled(); };
  // Running EqualColumns on each of these mouse events undoes a column width the user has dragged.
  Grid1.onClick = [this] { EqualColumns(); };
  Grid1.onMouseDown = [this](int, int, float, float) { EqualColumns(); };
  Grid1.onMouseUp = [this](int, int, float, float) { EqualColumns(); };
  mClose.onClick = [this] { Close(); };
}

void ProblemWindow::design() {
  Caption("Problem Description");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(0, 0, 9480, 5205);
  lblProblem.Move(120, 96, 9060, 1236);
  lblProblem.WordWrap(true);
  lblProblem.BackStyle(0);
  Grid1.Move(45, 1440, 3480, 3435);
  Grid1.DisplayRowHeaders(false);
  Grid1.DisplayColHeaders(false);
  Draw_Area.Move(3735, 1440, 5235, 3570);
  Draw_Area.BorderStyle(0);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.font(forms::Font{"Courier New", 7.5, true});
  VScroll1.Move(9045, 0, 285, 5190);
  VScroll1.Min(0);
  VScroll1.Max(10);
  VScroll1.LargeChange(2);
  mClose.Caption("&Close");
}

void ProblemWindow::loaded() {
  const shell::ShellState& s = shell::state();
  if (s.FactorSnapped == 0) {
    Width(forms::Screen().Width());
    Left((forms::Screen().Width() - Width()) / 2);
  }
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  if (s.FactorSnapped == 0) {
    // Scaling widened the screen-wide window past the screen's edges: it
    // stays as wide as the screen, its scaled controls within it.
    Width(forms::Screen().Width());
    Left(0);
  }
  if (s.FactorSnapped == -1) {
    Width(app_.frmMDI().Width());
    Left(app_.frmMDI().Left() + (app_.frmMDI().Width() - Width()) / 2);
  }
  Grid1.font(forms::Font{"times new roman", static_cast<float>(9 * s.FontFactor), true});
  VScroll1.Value(0);
  // The bar is placed only now because its position and height derive from the form's settled
  // size.
  VScroll1.Left(Width() - VScroll1.Width() - 100 * s.YFactor);
  VScroll1.Height(Height() - 650 * s.YFactor);
  Draw_Area.Top(s.FontFactor == 1.6f ? 1650 : Grid1.Top());
  Fill();
  // During a demonstration the window is for viewing only and takes no input.
  if (app_.session.cycle.demonstration()) Enabled(false);
  setOwner(&app_.frmMDI());
}

void ProblemWindow::Fill() {
  const shell::ShellState& s = shell::state();
  const int step = app_.session.currentStep;
  // Step 2 is the threshold for both the third column and the diagram.
  const bool estimates = step >= 2;
  const TableRows rows = ProblemTable(app_.problem, step, estimates);
  const int columns = estimates ? 3 : 2;
  Grid1.ClearAll();
  Grid1.MaxCols(columns);
  Grid1.MaxRows(static_cast<int>(rows.size()));
  if (app_.layoutClass() == 3) Grid1.Width(5800);
  const double rowTwips = s.FontFactor == 1.0f ? 270 : (s.FontFactor == 1.6f ? 230 : 250);
  const double headingTwips = s.FontFactor == 1.6f ? 350 : 400;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    // Twips are rounded after scaling, then divided by 20 to give points: with both factors at 1,
    // a body row is 270 / 20 = 13.5 and the heading 400 / 20 = 20.
    Grid1.RowHeight(r + 1, std::round(s.YFactor * (r == 0 ? headingTwips : rowTwips)) / 20.0);
    // The second bound guards against rows shorter than the column count; their remaining cells
    // stay cleared.
    for (int c = 0; c < columns && c < static_cast<int>(rows[static_cast<std::size_t>(r)].size());
         ++c) {
      Grid1.SetText(c + 1, r + 1, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      // Only the third column's body cells are left-aligned; its heading is centred like the rest.
      Grid1.SetCellAlign(c + 1, r + 1, (c == 2 && r > 0) ? forms::vbLeftJustify : forms::vbCenter);
    }
  }
  // -1, -1 addresses the whole sheet. Locking only marks the cells; Protect makes the marks take
  // effect.
  Grid1.Lock(-1, -1, true);
  Grid1.Protect(true);
  EqualColumns();
  lblProblem.Caption(app_.problemText);
  Draw_Area.Cls();
  // Before step 2, or without a canvas, the area stays blank from the Cls above.
  if (step >= 2 && Draw_Area.canvas() != nullptr) {
    network::CanvasSurface surface(*Draw_Area.canvas());
    network::DrawNetwork(surface, app_.problem.network(), network::kColourNode,
                         app_.Policy().painter);
  }
}

// Reads the text back from the grid itself, turning its 1-based cells into 0-based rows. Each row
// has MaxCols entries, so short rows come back padded.
TableRows ProblemWindow::DisplayedTable() const {
  TableRows rows;
  for (int r = 1; r <= Grid1.MaxRows(); ++r) {
    std::vector<std::string> row;
    for (int c = 1; c <= Grid1.MaxCols(); ++c) row.push_back(Grid1.GetText(c, r));
    rows.push_back(row);
  }
  return rows;
}

void ProblemWindow::EqualColumns() {
  const shell::ShellState& s = shell::state();
  const int columns = Grid1.MaxCols();
  // Without columns the division below would be by zero.
  if (columns <= 0) return;
  // For example, a width of 3480 with three columns and XFactor 1 gives 3480 / 3 - 50 = 1110 twips
  // each.
  const double width = std::round(Grid1.Width() / columns - 50 * s.XFactor);
  for (int c = 1; c <= columns; ++c) Grid1.ColWidth(c, Grid1.TwipsToColWidth(width));
}

void ProblemWindow::Scrolled() {
  const double v = VScroll1.Value();
  // The hidden part of the content plus an 800-twip margin, covered in ten scroll steps. At the
  // design sizes it is 3570 + 1236 + 800 - 5205 = 401, so value 10 puts the text at -401 and the
  // diagram at 835.
  const double span = Draw_Area.Height() + lblProblem.Height() + 800 - Height();
  lblProblem.Top(-v * span / 10);
  Draw_Area.Top(-v * span / 10 + lblProblem.Height());
  Grid1.Top(Draw_Area.Top());
}

void ProblemWindow::resized() {
  const shell::ShellState& s = shell::state();
  // The bar's height stands for the visible room. At the design sizes 5190 exceeds 3570 + 1236 +
  // 100 = 4906, so the bar is hidden and the controls return to fixed tops, undoing any scroll
  // offset.
  if (VScroll1.Height() > Draw_Area.Height() + lblProblem.Height() + 100) {
    VScroll1.Visible(false);
    lblProblem.Top(200);
    if (s.FontFactor != 1.6f) {
      Draw_Area.Top(1440);
      Grid1.Top(1440);
    } else {
      Grid1.Top(2000);
      Draw_Area.Top(1650);
    }
  } else {
    VScroll1.Visible(true);
  }
}

void ProblemWindow::Close() {
  // Enabled before the unload, because Windows cannot activate a disabled owner when the window it
  // owns closes.
  app_.frmMDI().Enabled(true);
  app_.frmMDI().ZOrder(0);
  Unload();
}

}  // namespace threepoint::ui
