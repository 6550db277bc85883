/*
 * Fills a read-only window with the sample problem's story and, in a grid, its precedence table.
 * Loading sizes the window, scales it and then prints, in that order, because the printing derives
 * the column widths from the grid's current width. The text and the network come from the
 * examples, and the font and row sizes from the shell's factors.
 */
#include "tutors/network/pathanalysis/content/demo_problem_window.h"

#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/pathanalysis/content/examples.h"
#include "tutors/network/pathanalysis/engine/problem_text.h"

namespace pathanalysis::content {

DemoProblemWindow::DemoProblemWindow() : forms::Form("frmprob1") {
  onLoad = [this] {
    Move(0, 0, 4150, 4800);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    BackColor(forms::RGB(0, 128, 128));
    PrintProblem();
  };
}

void DemoProblemWindow::design() {
  Caption("Problem Description");
  MDIChild(true);
  Enabled(false);
  // With AutoRedraw the printed story is kept in the form's image, so it survives being covered
  // without a paint handler.
  AutoRedraw(true);
  BorderStyle(forms::vbFixedSingle);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  grid1.Move(225, 1845, 3435, 2130);
  grid1.DisplayRowHeaders(false);
  sp.Move(4185, 2475, 2580, 1230);
  sp.Visible(false);
  draw_area.Move(5400, 3060, 1185, 510);
  draw_area.Visible(false);
}

void DemoProblemWindow::PrintProblem() {
  const shell::ShellState& s = shell::state();
  ScaleMode(1);
  Cls();
  FontSize(s.FontFactor == 1.6f ? 12 : 8.25f);
  for (const std::string& line : DemoProblemLines()) {
    Tab(2);
    Print(line);
  }
  const Rows rows = precedenceGrid(DemoExample().net);
  // Repainting is held back until the cells, heights and widths are set, then switched on again at
  // the end.
  grid1.ReDraw(false);
  grid1.ClearAll();
  grid1.MaxCols(3);
  // Row 0 of the grid is its header row and is not counted, so seven rows of data give a maximum
  // of 6.
  grid1.MaxRows(static_cast<int>(rows.size()) - 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    grid1.RowHeight(static_cast<int>(r), (r == 0 ? 400 : 250) * s.XFactor / 20.0);
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      grid1.SetText(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
      grid1.SetCellAlign(static_cast<int>(c) + 1, static_cast<int>(r), forms::vbCenter);
    }
  }
  // Equal columns across the grid.
  for (int c = 1; c <= 3; ++c) grid1.ColWidth(c, grid1.TwipsToColWidth(grid1.Width() / 3 - 15));
  grid1.ReDraw(true);
}

}  // namespace pathanalysis::content
