/*
 * Shows the example's word problem, precedence table and network in one window and scrolls them as
 * a block. The constructor ties the events to their handlers, design() sets the unscaled layout,
 * and loaded() fills the controls, scales the form and then corrects what depends on the final
 * size. Scrolled() derives each control's place from the scroll value afresh. Focus goes back to
 * the demonstration through the hooks, and two of those hooks may be left unset without stopping
 * the window.
 */
#include "tutors/network/threepoint/demo/demo_problem_window.h"

#include <cmath>

#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/threepoint/demo/demo_example.h"
#include "tutors/network/threepoint/engine/word_problem.h"

namespace threepoint::demo {

DemoProblemWindow::DemoProblemWindow(Hooks hooks)
    : forms::Form("frmProbDemo"), hooks_(std::move(hooks)) {
  onLoad = [this] { loaded(); };
  // The form's own click and the scroll bar ask first whether the demonstration window can take
  // the focus. Clicks on the text, drawing and grid hand it back without asking.
  onClick = [this] { handBack(true); };
  VScroll1.onChange = [this] { Scrolled(); };
  VScroll1.onScroll = [this] { handBack(true); };
  lblProblem.onClick = [this] { handBack(false); };
  Draw_Area.onClick = [this] { handBack(false); };
  // A click on the grid hands the focus back; the end of a column drag and
  // the release of the mouse divide the columns equally again.
  Grid1.onClick = [this] { handBack(false); };
  Grid1.onMouseDown = [this](int, int, float, float) { EqualColumns(); };
  Grid1.onMouseUp = [this](int, int, float, float) { EqualColumns(); };
}

void DemoProblemWindow::design() {
  Caption("Problem Description");
  MDIChild(true);
  BorderStyle(forms::vbFixedDouble);
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  lblProblem.Move(48, 0, 9012, 1236);
  lblProblem.WordWrap(true);
  lblProblem.BackStyle(0);
  Grid1.Move(0, 1350, 3480, 3435);
  Grid1.DisplayRowHeaders(false);
  Grid1.DisplayColHeaders(false);
  Draw_Area.Move(3690, 1350, 5235, 3570);
  Draw_Area.BorderStyle(0);
  Draw_Area.BackColor(forms::vbWhite);
  // The example's nodes hold their places in pixels, so the drawing area must use that scale.
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.font(forms::Font{"Courier New", 6, true});
  VScroll1.Move(9180, 0, 285, 5190);
  VScroll1.Min(0);
  VScroll1.Max(10);
  VScroll1.LargeChange(2);
}

void DemoProblemWindow::loaded() {
  // An unset hook counts as a running demonstration. When the window does unload, it returns
  // before anything is filled or drawn.
  if (hooks_.inDemonstration && !hooks_.inDemonstration()) {
    Unload();
    return;
  }
  const shell::ShellState& s = shell::state();
  BackColor(forms::vbWhite);
  Move(0, 0, 9525, 2720);
  lblProblem.Caption(DemoWordProblem());
  // The precedence table: headings, then one row an activity.
  const DemoTable table = FillDemoTable(2);
  Grid1.ClearAll();
  Grid1.MaxCols(3);
  Grid1.MaxRows(9);
  const char* headings[] = {"Activity", "Precedes", "O-M-P"};
  for (int c = 0; c < 3; ++c) Grid1.SetText(c + 1, 1, headings[c]);
  // Table row r goes to grid row r + 2: the grid counts from 1, and its row 1 holds the headings.
  // The last activity, r = 7, so lands in row 9, the MaxRows set above. The two figures columns of
  // the page 2 table are left out.
  for (int r = 0; r < 8; ++r) {
    const auto& row = table.rows[static_cast<std::size_t>(r)];
    Grid1.SetText(1, r + 2, row[0].text);
    Grid1.SetText(2, r + 2, row[1].text);
    Grid1.SetText(3, r + 2, row[2].text);
  }
  Grid1.SetCellAlign(-1, -1, forms::vbCenter);
  Grid1.Lock(-1, -1, true);
  Grid1.Protect(true);
  network::Network example;
  LoadDemoNetwork(example);
  Draw_Area.Cls();
  if (Draw_Area.canvas() != nullptr) {
    network::CanvasSurface surface(*Draw_Area.canvas());
    network::DrawNetwork(surface, example, network::kColourNode, hooks_.painter);
  }
  std::int16_t flag = 0;
  // Scaling comes after the design sizes are in place and before the lines below, which read the
  // scaled width and height.
  shell::ScaleForm(*this, flag);
  Grid1.FontSize((s.FontFactor == 1.25f ? 10 : 9) * s.FontFactor);
  VScroll1.Value(0);
  VScroll1.Left(Width() - VScroll1.Width() - 100 * s.YFactor);
  double d = 380;
  switch (hooks_.layoutClass) {
    case 1:
      d = 400;
      break;
    case 2:
    case 4:
      d = 350;
      break;
    case 3:
      d = 240;
      break;
    case 5:
      d = 270;
      break;
    default:
      break;
  }
  // `d` is the height left free below the scroll bar, before scaling; layout classes not listed
  // keep 380.
  VScroll1.Height(Height() - d * s.YFactor);
  Draw_Area.Top(Grid1.Top());
  EqualColumns();
  double rowTwips = 0;
  if (s.FontFactor == 1.6f)
    rowTwips = 400;
  else if (s.FontFactor == 1.05f)
    rowTwips = 225;
  else if (s.FontFactor == 1.25f)
    rowTwips = 320;
  else if (s.FontFactor == 1.0f)
    rowTwips = 240;
  // Twips are divided by 20 to give points, so 240 becomes 12. A font factor that equals none of
  // the four values leaves the row heights untouched.
  if (rowTwips > 0)
    for (int r = 1; r <= 9; ++r) Grid1.RowHeight(r, rowTwips / 20.0);
  // In a demonstration the window only scrolls, and only as far as half way.
  Enabled(false);
  VScroll1.Max(5);
}

void DemoProblemWindow::EqualColumns() {
  // Unscaled, a grid of 3480 twips gives 3480 / 3 - 50 = 1110 for each column; the 50 keeps the
  // three together narrower than the grid.
  const double width = std::round(Grid1.Width() / 3 - 50 * shell::state().XFactor);
  for (int c = 1; c <= 3; ++c) Grid1.ColWidth(c, Grid1.TwipsToColWidth(width));
}

void DemoProblemWindow::Scrolled() {
  const double v = VScroll1.Value();
  // `span` is the full way of ten steps. With the unscaled sizes it is 3570 + 1236 + 800 - 2720 =
  // 2886, so at value 5 the text stands at -1443 and the drawing and grid at -1443 + 1236 = -207.
  const double span = Draw_Area.Height() + lblProblem.Height() + 800 - Height();
  lblProblem.Top(-v * span / 10);
  Draw_Area.Top(-v * span / 10 + lblProblem.Height());
  Grid1.Top(Draw_Area.Top());
  handBack(true);
}

void DemoProblemWindow::handBack(bool onlyWhenUsable) {
  // Without a demoUsable hook the window counts as usable; without focusDemo the call does
  // nothing.
  if (onlyWhenUsable && hooks_.demoUsable && !hooks_.demoUsable()) return;
  if (hooks_.focusDemo) hooks_.focusDemo();
}

}  // namespace threepoint::demo
