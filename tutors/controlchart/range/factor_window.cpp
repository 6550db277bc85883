/*
 * Runs one window that switches between two pages, the factor grid with its copying note and a
 * help text, by clearing the form, printing anew and changing which controls and menu items are
 * visible. Loading scales and places the window, fills the grid, forgets earlier clicks and ends
 * on the table page. A click on the grid records the cell whose text the Copy command later reads.
 * Closing unloads the window and, when the tutor's session is idle, passes control back to its
 * toolbar handling.
 */
#include "tutors/controlchart/range/factor_window.h"

#include <algorithm>
#include <string>

#include "platform/forms/app.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/range/formula_printers.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {
namespace {

const forms::Color kHighlight = forms::RGB(0, 0, 255);

}  // namespace

FactorsWindow::FactorsWindow(ui::ChartTutor& app) : forms::Form("factors"), app_(app) {
  onLoad = [this] { loaded(); };
  // Closing from the control menu is cancelled and sent through CloseTable, so that the toolbar
  // step there is not missed. Other modes pass untouched, which lets the Unload inside CloseTable
  // go through.
  onQueryUnload = [this](int& cancel, int mode) {
    if (mode == forms::vbFormControlMenu) {
      cancel = 1;
      CloseTable();
    }
  };
  c_Limits.onClickCell = [this](int col, int row) { ClickCell(col, row); };
  mnucopy1.onClick = [this] { forms::Clipboard().SetText(CopyText()); };
  mnuHelp.onClick = [this] { HelpPage(); };
  mnuTable.onClick = [this] { TablePage(); };
  mnuclose.onClick = [this] { CloseTable(); };
}

void FactorsWindow::design() {
  Caption("Factors for Control Charts");
  BackColor(forms::vbWhite);
  AutoRedraw(true);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  BorderStyle(forms::vbFixedDouble);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  // A position far to the right; loaded() brings the window to its real place.
  Move(30000, 1300, 9000, 5500);
  c_Limits.Move(2750, 225, 5850, 2880);
  c_Limits.DisplayRowHeaders(false);
  c_Limits.DisplayColHeaders(false);
  Label1.Move(240, 960, 2295, 1815);
  Label1.WordWrap(true);
  Label1.BackStyle(0);
  Label1.font(forms::Font{"MS Sans Serif", 9.75, true});
  Label1.Caption(
      "This table provides the factors for three-sigma control limits for mean control charts "
      "using the range and for range control charts.");
  mnucopy.Caption("&Edit");
  mnucopy1.setParentMenu(&mnucopy);
  mnucopy1.Caption("&Copy");
  mnucopy1.Shortcut("Ctrl+C");
  mnuHelp.Caption("&Help");
  mnuTable.Caption("&Table");
  mnuclose.Caption("&Close");
}

void FactorsWindow::loaded() {
  const shell::ShellState& s = shell::state();
  Cls();
  // The unscaled position and size are set again before ScaleForm, so each load scales from the
  // same base instead of from an earlier result.
  Move(150, 1300, 9000, 5500);
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  // The offsets from the main window grow with the screen factors: at an XFactor of 1.28 the left
  // one is 150 x 1.28 = 192.
  if (s.FactorSnapped != 0 && s.mainWindow != nullptr) {
    Left(s.mainWindow->Left() + 150 * s.XFactor);
    Top(s.mainWindow->Top() + 1300 * s.YFactor);
  }
  if (s.FontFactor == 1.05f) {
    FontBold(false);
    Label1.FontBold(false);
  }
  c_Limits.Lock(-1, -1, true);
  c_Limits.Protect(true);
  c_Limits.UserResizeCols(false);
  c_Limits.UserResizeRows(false);
  FillFactorTable(c_Limits);
  c_Limits.Col(0);
  c_Limits.Row(0);
  lastCol_ = lastRow_ = copyCol_ = copyRow_ = 0;
  // Comes last because the note is placed from the grid's bottom edge, which is final only after
  // scaling.
  TablePage();
}

void FactorsWindow::printNote(int firstLine) {
  PageSurface page(*this, PageFactors::FromShell());
  FontBold(true);
  // Below the grid whatever the screen's type sizes.
  CurrentY(std::max(firstLine * TextHeight("X"),
                    c_Limits.Top() + c_Limits.Height() + TextHeight("X") / 2));
  Tab(3);
  PrintRedOnForm(page, "Note");
  Print(std::string(":  To copy a value from the Factor Table to the calculator:"));
  // Measured after bold is switched on, since the width depends on the font. The first indent
  // aligns the numbered steps behind "Note:", the second aligns a continuation with the text of
  // its step.
  const double note = TextWidth("Note:  ");
  const double item = TextWidth("Note:  3.  ");
  auto line = [&](double indent, const char* text) {
    Tab(3);
    CurrentX(CurrentX() + indent);
    Print(std::string(text));
  };
  line(note, "1.  Select the block you wish to copy by clicking on it with the mouse.");
  line(note, "2.  Select Copy from the Edit menu (or press Ctrl + C on the keyboard).");
  line(note,
       "3.  Close the Factor Table by selecting Close, and then select the calculator from the "
       "toolbar ");
  line(item, "(or the Options menu).");
  line(note,
       "4.  Paste the value into the calculator by selecting Edit and then Paste (or press "
       "Ctrl + V ");
  line(item, "on the keyboard).");
}

void FactorsWindow::TablePage() {
  const shell::ShellState& s = shell::state();
  helpPage_ = false;
  Cls();
  mnuclose.Visible(true);
  Caption("Factors for Control Charts--Table");
  mnuTable.Visible(false);
  mnuHelp.Visible(true);
  mnucopy.Visible(true);
  Label1.Visible(true);
  FontSize(8.25 * s.FontFactor);
  printNote(s.FontFactor == 1.6f ? 15 : 17);
  c_Limits.ReDraw(true);
  c_Limits.Visible(true);
}

void FactorsWindow::HelpPage() {
  const shell::ShellState& s = shell::state();
  helpPage_ = true;
  Caption("Factors for Control Charts--Help");
  Cls();
  Label1.Visible(false);
  c_Limits.Visible(false);
  mnuTable.Visible(true);
  // This item takes the place of the real Close, which is hidden below, so closing the help leads
  // to the table and does not unload the window.
  mnuTable.Caption("&Close");
  mnuclose.Visible(false);
  mnuHelp.Visible(false);
  mnucopy.Visible(false);
  PageSurface page(*this, PageFactors::FromShell());
  page.FontSize(9.75 * s.FontFactor);
  for (int i = 0; i < 3; ++i) page.EndLine();
  auto entry = [&](const char* blue, int subscript, const char* tail, const char* second,
                   bool rCharts) {
    page.Tab(4);
    PrintBlueOnForm(page, blue);
    if (subscript != 0) {
      FontKeeper keep(page);
      page.Color(pagecolor::blue);
      page.Y(page.Y() + page.TH() / 2);
      page.X(page.X() - page.TW("X") / 5);
      page.Font("Small Fonts", 7 * s.FontFactor);
      page.Print(std::to_string(subscript));
      page.Color(pagecolor::black);
    }
    page.PrintLine(tail);
    page.Y(page.Y() + 50 * s.YFactor / 15);
    page.Tab(10);
    page.Print(second);
    if (rCharts) {
      page.PrintLine("R Charts.");
    } else {
      PrintXBarSymbol(page);
      page.PrintLine(" Charts.");
    }
    page.EndLine();
  };
  page.Tab(4);
  PrintBlueOnForm(page, "Number of Observations in the Sample (Subgroup)");
  page.PrintLine(":  Number of observations  ");
  page.Tab(10);
  page.PrintLine("taken per each sample.");
  page.EndLine();
  entry("Factors for the Mean Chart A", 0, ":  These are the factors used in calculating the ",
        "Upper Control Limits and the Lower Control Limits in ", false);
  entry("Range Chart Lower Control Limit D", 3, ":  These are the factors used in ",
        "calculating the Lower Control Limits in ", true);
  entry("Range Chart Upper Control Limit D", 4, ":  These are the factors used in  ",
        "calculating the Upper Control Limits in ", true);
}

void FactorsWindow::ClickCell(int col, int row) {
  if (row <= 0 || col <= 0) return;
  c_Limits.ReDraw(false);
  // Cell (1, 2) is reset on each click along with the last one clicked; doing so before the
  // highlight lets a click on that cell still colour it.
  c_Limits.SetCellColors(1, 2, forms::vbWhite, forms::vbBlack);
  // Row 1 is left out because the headings are grey, and this reset would turn them white.
  if (lastRow_ > 1 && lastCol_ > 0)
    c_Limits.SetCellColors(lastCol_, lastRow_, forms::vbWhite, forms::vbBlack);
  // A click on a heading removes the highlight but keeps the cell to copy: after clicks on (3, 5)
  // and (3, 1), Copy still takes (3, 5).
  if (row != 1) {
    c_Limits.SetCellColors(col, row, kHighlight, forms::vbWhite);
    copyCol_ = col;
    copyRow_ = row;
  }
  c_Limits.ReDraw(true);
  lastCol_ = col;
  lastRow_ = row;
}

std::string FactorsWindow::CopyText() const { return c_Limits.GetText(copyCol_, copyRow_); }

void FactorsWindow::ShowTable() {
  Load();
  Show(forms::vbModal, &app_.parentqty());
}

// The form object has to outlive Unload, because app_ is read afterwards. The toolbar handling is
// called only in the Idle mode, so a running session is not disturbed by closing the table.
void FactorsWindow::CloseTable() {
  Left(30000 * shell::state().XFactor);
  Unload();
  if (app_.Engine().Mode() == SessionMode::Idle) app_.ToolbarClicked();
}

}  // namespace controlchart::rchart
