/*
 * Runs a form with two views, a clickable grid of stored areas and a help view, and fills a second
 * form with areas computed from z. Activate() puts the first form back to its grid view, and
 * ClickCell() then moves the highlight, redraws the curve and stores the z that Copy() turns into
 * an area. helpView_ decides what Close() does: from help it returns to the grid, from the grid it
 * hides the window. lastRow_ and lastCol_ carry the highlighted cell from one click to the next.
 */
#include "tutors/controlchart/lib/ui/ztable_window.h"

#include <cmath>

#include "platform/forms/app.h"
#include "shell/stats/normal_curve.h"
#include "shell/frame/state.h"
#include "shell/stats/ztable_grid.h"
#include "shell/stats/ztable_window.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui {

// Wires the events; the grid's contents and the menu captions come from design(). The handlers
// capture this, so the window has to stay at one address while they can run.
ZTableWindow::ZTableWindow(ChartTutor& app) : forms::Form("frmTable"), app_(app) {
  onLoad = [this] { loaded(); };
  onResize = [this] {
    const shell::ShellState& s = shell::state();
    if (s.FontFactor != 1.6f) {
      if (ScaleWidth() > 1000) Spread2.Width(ScaleWidth() - 550 * s.XFactor);
      if (ScaleHeight() > 3500) Spread2.Height(ScaleHeight() - 3000 * s.YFactor);
    } else {
      // The limit scales along with the amount taken off, so a resized grid keeps more than 500 *
      // XFactor of width, and likewise 500 * YFactor of height. In a smaller window the grid keeps
      // the size it had.
      if (ScaleWidth() > 2500 * s.XFactor) Spread2.Width(ScaleWidth() - 2000 * s.XFactor);
      if (ScaleHeight() > 3500 * s.YFactor) Spread2.Height(ScaleHeight() - 3000 * s.YFactor);
    }
  };
  shell::CloseThroughOwnClose(*this, [this] { Close(); });
  Spread2.onClickCell = [this](int col, int row) { ClickCell(col, row); };
  mnuhelp.onClick = [this] {
    if (!helpView_) HelpView();
  };
  mnucopy.onClick = [this] { Copy(); };
  mnuclose.onClick = [this] { Close(); };
  Command1.onClick = [this] { ToggleHelpPage(); };
}

void ZTableWindow::design() {
  shell::DesignTableWindow(*this, Spread2, ZTable::kRows, ZTable::kColumns);
  // Rows and columns count from 1 because row 0 and column 0 hold the headings. The grid takes the
  // column first, while ZTable takes the row first.
  for (int r = 1; r <= ZTable::kRows; ++r)
    for (int c = 1; c <= ZTable::kColumns; ++c) Spread2.SetText(c, r, ZTable::CellText(r, c));
  Spread2.ColWidth(0, 6);
  for (int c = 1; c <= ZTable::kColumns; ++c) Spread2.ColWidth(c, 7.5);
  Command1.Caption("&Next >>");
  Command1.Move(7900, 5700, 1050, 330);
  Command1.Visible(false);
  mnuhelp.Caption("&Help");
  mnuedit.Caption("&Edit");
  mnucopy.setParentMenu(&mnuedit);
  mnucopy.Caption("&Copy");
  mnucopy.Shortcut("Ctrl+C");
  mnuclose.Caption("&Close");
}

void ZTableWindow::loaded() {
  shell::LoadTableWindow(*this, Spread2);
  if (shell::state().FontFactor == 1.05f) FontBold(false);
  Spread2.Visible(true);
}

// Both bounds are 0, so the curve appears with no area shaded.
void ZTableWindow::unshadedCurve() {
  const shell::ShellState& s = shell::state();
  shell::DrawNormalRozur(*this, std::round(2000 * s.XFactor), std::round(1500 * s.YFactor), 0.6f,
                         0.4f, {forms::vbWhite, kCyan, forms::vbWhite}, 0, 4, 0, 0, "0", "1", "0",
                         app_.Profile().Settings().areaRule);
}

void ZTableWindow::colourCell(int col, int row, bool highlighted) {
  shell::ColourTableCell(Spread2, col, row, highlighted, kCyan, forms::vbWhite);
}

// Resets the view in a fixed order: the grid is placed, trimmed to the window and given its
// columns before any cell is coloured or scrolled to.
void ZTableWindow::Activate() {
  const shell::ShellState& s = shell::state();
  Cls();
  if (s.XFactor == 1.0f) {
    Spread2.Move(230, 2425, 8330, 3550);
  } else if (s.FontFactor == 1.6f) {
    Spread2.Move(230 * s.XFactor, 2425 * s.YFactor, 11395, 5670);
  } else {
    Spread2.Move(230 * s.XFactor, 2425 * s.YFactor, 10400, 4000);
  }
  // The grid never reaches past the window.
  if (Spread2.Left() + Spread2.Width() > ScaleWidth() - 60)
    Spread2.Width(ScaleWidth() - 60 - Spread2.Left());
  // Trims what would run off the bottom, less a margin of 60. A grid at 2425 with height 3550 ends
  // at 5975; in a window 5800 high it is cut to 5800 - 60 - 2425 = 3315.
  if (Spread2.Top() + Spread2.Height() > ScaleHeight() - 60)
    Spread2.Height(ScaleHeight() - 60 - Spread2.Top());
  shell::ShareTableColumns(Spread2, ZTable::kColumns);
  if (s.FontFactor == 1.28f) Spread2.RowHeight(0, 15);
  if (s.FontFactor == 1.28f || s.FontFactor == 1.25f || s.FontFactor == 1.6f)
    Spread2.SetCellFont(10, 31, forms::Font{"MS Sans Serif", 8.25, false});
  Command1.Visible(false);
  mnuhelp.Caption("&Help");
  mnuhelp.Visible(true);
  mnuedit.Visible(true);
  helpView_ = false;
  Spread2.Visible(true);
  Caption("z-Table");
  unshadedCurve();
  // The -1 pair addresses the whole grid, which removes any highlight left from before. It has to
  // come ahead of the first cell's highlight, or it would wipe that too.
  Spread2.SetCellColors(-1, -1, forms::vbWhite, forms::vbBlack);
  if (app_.Profile().Settings().zTable.firstCellSelectedOnShow) colourCell(1, 1, true);
  Spread2.ShowCell(1, 1, 1);
  Spread2.Top(2425 * s.YFactor);
  // Zero stands for no clicked cell, as real cells count from 1.
  lastRow_ = lastCol_ = 0;
  shell::CentreTableWindow(*this);
}

// Clears the old highlights, redraws the curve for the new z, then marks the clicked cell. A click
// on a heading is ignored, since no z belongs to it.
void ZTableWindow::ClickCell(int col, int row) {
  if (col == 0 || row == 0) return;
  const shell::ShellState& s = shell::state();
  Cls();
  Spread2.ReDraw(false);
  // Cell (1, 1) can be highlighted by Activate() without being recorded as the last cell, so it is
  // cleared separately.
  colourCell(1, 1, false);
  colourCell(lastCol_, lastRow_, false);
  selectedZ_ = ZTable::ZOf(row, col);
  // The white box below needs its own solid fill, so the form's fill colour and style are saved
  // and put back around it.
  const forms::Color fill = FillColor();
  const int style = FillStyle();
  FillStyle(0);
  FillColor(forms::vbWhite);
  Line(0, 0, 39.4 * TextWidth("X"), 10 * TextHeight("X"), forms::vbWhite,
       forms::LineShape::BoxFill);
  FillColor(fill);
  FillStyle(style);
  shell::DrawNormalRozur(*this, std::round(2000 * s.XFactor), std::round(1500 * s.YFactor), 0.6f,
                         0.4f, {forms::vbWhite, kCyan, forms::vbWhite}, 0, 4, 0, selectedZ_, "0",
                         "1", "0", app_.Profile().Settings().areaRule);
  // Comes after the clearing above because the clicked cell may be (1, 1) or the last one again,
  // and would otherwise lose its highlight.
  colourCell(col, row, true);
  Spread2.ReDraw(true);
  lastRow_ = row;
  lastCol_ = col;
}

void ZTableWindow::Copy() {
  // Computes the area anew from the selected z instead of reading the cell's text. The format
  // keeps at least one decimal, so z = 0 is copied as 0.0.
  forms::Clipboard().SetText(Format(
      NormalAreaBetween(0, selectedZ_, app_.Profile().Settings().areaRule), "0.0#############"));
}

void ZTableWindow::HelpView() {
  forms::Screen().MousePointer(forms::vbHourglass);
  mnuhelp.Visible(false);
  Caption("Help");
  Spread2.Visible(false);
  // The button's caption is the record of which help page is showing, so it is set before
  // ShowTableHelp() draws, here as in ToggleHelpPage().
  Command1.Caption("&Next >>");
  Command1.Visible(true);
  helpView_ = true;
  ShowTableHelp();
  mnuhelp.Caption("&Table");
  mnuedit.Visible(false);
  forms::Screen().MousePointer(forms::vbDefault);
}

void ZTableWindow::Close() {
  // Closing from help goes back to the table with cell (1, 1) selected and leaves the window open;
  // a second close then hides it.
  if (helpView_) {
    helpView_ = false;
    Caption("z-Table");
    mnuhelp.Visible(true);
    mnuhelp.Caption("&Help");
    mnuedit.Visible(true);
    Cls();
    unshadedCurve();
    colourCell(1, 1, true);
    ClickCell(1, 1);
    Spread2.Visible(true);
    Command1.Visible(false);
    return;
  }
  shell::ParkTableWindow(*this, app_.Profile().Settings().zTable.closeBelowMainWindow);
  Spread2.Visible(false);
  mnuhelp.Visible(true);
  Hide();
  // The highlight is taken off both the last clicked cell and the grid's own current cell, which
  // may differ.
  colourCell(lastCol_, lastRow_, false);
  colourCell(Spread2.Col(), Spread2.Row(), false);
}

void ZTableWindow::ToggleHelpPage() {
  forms::Screen().MousePointer(forms::vbHourglass);
  Command1.Caption(Command1.Caption() == "&Next >>" ? "&Prev <<" : "&Next >>");
  ShowTableHelp();
  forms::Screen().MousePointer(forms::vbDefault);
}

FactorsWindow::FactorsWindow() : forms::Form("factors") {
  onLoad = [this] {
    shell::FillTableHeadings(C_limits, ZTable::kRows, ZTable::kColumns);
    // z from 0 by 0.01 in single precision while it stays at or below 3.09.
    for (Single z = 0; z <= 3.09f; z += 0.01f) {
      // Rounding z * 100 absorbs the small error that repeated adding of 0.01 builds up. For z =
      // 1.96, 196 / 10 + 1 gives row 20, and the last digit of the text, 6, gives column 7.
      const int row = static_cast<int>(std::lround(z * 100)) / 10 + 1;
      const std::string text = Format(z, "0.00");
      const int col = text.back() - '0' + 1;
      C_limits.SetText(col, row, Format(NormalAreaToZ(z), "0.0000"));
    }
    HomeCell();
  };
}

void FactorsWindow::design() {
  Caption("z -- Table");
  Move(30000, 0, 9200, 6800);
  C_limits.Move(230, 2425, 8330, 3550);
}

void FactorsWindow::HomeCell() {
  // The old cell loses its colours before Col and Row move, because its position is read from
  // them.
  C_limits.SetCellColors(C_limits.Col(), C_limits.Row(), forms::Spread::kNoCellColor,
                         forms::Spread::kNoCellColor);
  C_limits.Col(1);
  C_limits.Row(1);
  C_limits.SetCellColors(1, 1, forms::QBColor(2), forms::vbWhite);
}

}  // namespace controlchart::ui
