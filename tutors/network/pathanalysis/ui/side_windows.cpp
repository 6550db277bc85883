#include "tutors/network/pathanalysis/ui/side_windows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/app.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/side_window_parts.h"

namespace pathanalysis::ui {

ProblemWindow::ProblemWindow() : forms::Form("frmProblem") {
  onLoad = [this] {
    Move(30000, 0, 4150, 4800);
    BackColor(forms::vbWhite);
    shell::ScaleForm(*this);
    if (shell::state().FontFactor == 1.6f) lblProblem.FontSize(12);
  };
}

void ProblemWindow::design() {
  Caption("Problem Description");
  MDIChild(true);
  BorderStyle(forms::vbFixedSingle);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  BackColor(forms::RGB(0, 128, 128));
  lblProblem.Move(45, 45, 3900, 915);
  lblProblem.WordWrap(true);
  lblProblem.BackStyle(0);
  lblProblem.font({"MS Sans Serif", 8.25, false});
  sp.Move(45, 1935, 3700, 2310);
  sp.DisplayRowHeaders(false);
}

void ProblemWindow::ShowProblem(const std::string& text, double labelHeight,
                                const TableRows& rows) {
  const double yf = shell::state().YFactor;
  lblProblem.Caption(text);
  lblProblem.Height(labelHeight * yf);
  sp.Top(labelHeight * yf + 50 * yf);
  FillGrid(sp, rows);
  LayOutTable();
}

void ProblemWindow::LayOutTable() {
  const shell::ShellState& s = shell::state();
  const double xf = s.XFactor;
  const double tppX = forms::Screen().TwipsPerPixelX(), tppY = forms::Screen().TwipsPerPixelY();
  const auto wholePixelsX = [tppX](double twips) { return std::floor(twips / tppX) * tppX; };
  // Every row, the heading row too, a whole number of pixels near the grid's
  // usual 12.75 points in the window's scaled type, drawn that low.
  const double rowPx = std::max(1.0, std::round(12.75 * s.FontFactor * 20 / tppY));
  sp.LowRows(true);
  for (int r = 0; r <= sp.MaxRows(); ++r) sp.RowHeight(r, rowPx * tppY / 20);
  // The table is 4032 twips wide (scaled), within the window's margins.
  const double margin = sp.Left();
  sp.Width(wholePixelsX(std::min(4032 * xf, ScaleWidth() - 2 * margin)));
  // As high as its rows, down to the window's bottom margin at most; a table
  // that does not fit shows whole rows over its vertical scroll bar.
  const double frame = sp.Height() - sp.InnerHeight();
  const double rowTwips = rowPx * tppY;
  const int rowCount = sp.MaxRows() + 1;
  const double room = ScaleHeight() - sp.Top() - margin - frame;
  const int shown = std::clamp(static_cast<int>(std::floor(room / rowTwips)), 1, rowCount);
  const bool scrolls = shown < rowCount;
  sp.Height(shown * rowTwips + frame);
  // Columns in whole pixels, clear of the vertical scroll bar when it shows:
  // the precedence table's three thirds of its width less 200 twips, the
  // first two 100 narrower and the time column 200 wider; the answer table's
  // seven columns an eighth of its width each.
  const int cols = sp.MaxCols();
  const double inner = sp.InnerWidth();
  const double beside = scrolls ? sp.InnerWidth(true) : inner;
  std::vector<double> widths;
  if (cols == 3) {
    const double third = std::min(inner - 200 * xf, beside) / 3;
    widths = {third - 100 * xf, third - 100 * xf, third + 200 * xf};
  } else {
    widths.assign(static_cast<std::size_t>(std::max(cols, 0)),
                  std::min(sp.Width() / 8, beside / std::max(cols, 1)));
  }
  double columnsWidth = 0;
  for (int c = 1; c <= cols; ++c) {
    const double width = wholePixelsX(widths[static_cast<std::size_t>(c - 1)]);
    sp.ColWidth(c, sp.TwipsToColWidth(width));
    columnsWidth += width;
  }
  // The table ends at its last column (and the scroll bar beside it): its
  // frame's top line runs no further than the heading row.
  if (cols > 0) sp.Width(sp.Width() - beside + columnsWidth);
}

StatusWindow::StatusWindow() : forms::Form("status") {
  onLoad = [this] {
    Move(30000, 0, 4150, 1100);
    shell::ScaleForm(*this);
  };
}

void StatusWindow::DemonstrationLook() {
  Enabled(false);
  BackColor(forms::QBColor(3));
  level.Caption("A");
  question.Caption("1 of 3");
  step.Caption("1 of 5");
}

void StatusWindow::design() {
  Caption("Status");
  MDIChild(true);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  BackColor(forms::vbButtonFace);
  network::DesignStatusLabels({{&headLevel, &headQuestion, &headStep}, {&level, &question, &step}},
                              {270, 1395, 2520}, {"A", "1 of 3", "1 of 5"});
}

AnswerWindow::AnswerWindow() : forms::Form("frmAns") {}

void AnswerWindow::design() {
  Caption("Step1--Answer");
  MDIChild(true);
  ControlBox(false);
  Move(20, 400, 5250, 4200);
  Draw_Area.Move(0, 0, 5250, 3435);
  Draw_Area.ScaleMode(3);
  Draw_Area.AutoRedraw(true);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.font({"Courier New", 7.5, true});
  Label1.Caption("Click on &Next Step button to continue ...");
  Label1.Move(120, 3480, 5000, 300);
  Label1.ForeColor(forms::vbRed);
  Label1.BackStyle(0);
}

void AnswerWindow::FitTo(int lastX, int nodeCount) {
  double width = Width();
  if (lastX < width / 15) width = lastX + (nodeCount <= 5 ? 2000 : nodeCount <= 7 ? 4000 : 5000);
  Width(std::max(width, 3645.0));
  shell::ScaleForm(*this);
}

PreviousAnswersWindow::PreviousAnswersWindow() : forms::Form("prevans") {
  cmdclose.onClick = [this] { Unload(); };
}

void PreviousAnswersWindow::design() {
  Caption("");
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  Move(1000, 1000, 7000, 6000);
  sp.Move(495, 360, 6090, 4830);
  sp.DisplayRowHeaders(false);
  cmdclose.Caption("&Close");
  cmdclose.Move(3015, 2970, 960, 375);
  cmdclose.Default(true);
}

void PreviousAnswersWindow::ShowRows(const TableRows& rows) {
  const float yf = shell::state().YFactor;
  FillGrid(sp, rows);
  const double gridHeight = std::min(4830.0, 300.0 * static_cast<double>(rows.size() + 1)) * yf;
  sp.Height(gridHeight);
  cmdclose.Top(sp.Top() + gridHeight + 550 * yf);
  Height(gridHeight + cmdclose.Height() + 1500 * yf);
}

SelectWindow::SelectWindow() : forms::Form("frmsel") {
  opt0.onClick = [this] { picked = opt0.Caption(); };
  opt1.onClick = [this] { picked = opt1.Caption(); };
  cmdclose.onClick = [this] { Unload(); };
  onLoad = [this] {
    Move(20, 400, 3500, 2500);
    shell::ScaleForm(*this);
  };
}

void SelectWindow::design() {
  Caption("SELECT");
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  Label1.Caption("Which activity do you want to select?");
  Label1.Move(585, 225, 1860, 510);
  Label1.WordWrap(true);
  Label1.BackStyle(0);
  opt0.Move(630, 750, 850, 300);
  opt0.ForeColor(forms::vbBlue);
  opt1.Move(1575, 750, 850, 300);
  opt1.ForeColor(forms::vbBlue);
  cmdclose.Caption("&Close");
  cmdclose.Move(945, 1215, 870, 330);
  scriptAnswerable(true);
}

}  // namespace pathanalysis::ui
