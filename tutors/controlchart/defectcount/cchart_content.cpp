/*
 * Writes three help pages piece by piece into the help window, each page a free function that
 * DrawHelpPage passes on in page order. The functions keep no state and build on the window's
 * current print position, so the order of the calls is the layout. The rounding page also wraps
 * the window in a PageSurface to set coloured words between plain ones.
 */
#include "tutors/controlchart/defectcount/cchart_content.h"

#include <initializer_list>
#include <string>

#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/ui/help_lines.h"
#include "tutors/controlchart/lib/ui/tool_windows.h"

namespace controlchart::cchart {
namespace {

using ui::HelpWindow;

void ToolPage(HelpWindow& w) {
  // Column 19 applies only at a font factor of exactly 1.6, column 15 at every other value. The
  // alternate method further down stays at column 5 in both cases.
  const int c = shell::state().FontFactor == 1.6f ? 19 : 15;
  ui::PrintHelpLines(w, c, {"This tool calculates the average of the selected cells."});
  w.Print();
  ui::PrintHelpLines(
      w, c, {"To select the cells that you would like to have included in the ", "average: "});
  w.Print();
  ui::PrintHelpLines(
      w, c,
      {"Click on the first cell you would like to include in the average with ",
       "the mouse.  Then, holding down the left mouse button, drag the  ",
       "mouse over the rest of the cells you would like to include in the ", "average."});
  w.Print();
  ui::PrintHelpLines(w, 5, {"An alternate method of selecting cells:"});
  w.Print();
  ui::PrintHelpLines(w, 5,
                     {"Click on the first cell you would like to include in the average with the ",
                      "mouse.  Then, holding down the shift key, use the arrow keys to highlight ",
                      "the rest of the cells you would like to include in the average."});
}

void CopyDataPage(HelpWindow& w) {
  ui::PrintHelpLines(w, 5,
                     {"To copy the sample data into a spreadsheet package:",
                      "1.  Select the block you wish to copy as described for the Average Tool.",
                      "2.  Copy the selected block by pressing Ctrl + C on the keyboard.",
                      "3.  Use Alt + Tab or Ctrl + Esc to go to your spreadsheet package. "},
                     true);
  w.Tab(5);
  w.Print("4.  Paste the selected block into the spreadsheet package by selecting ");
  // Moves the print position up by half a text height, so the rest of item 4 stands closer under
  // its first line.
  w.CurrentY(w.CurrentY() - w.TextHeight("X") / 2);
  // The text "4.  " gives the indent, which sets the continuation under the words and not under
  // the number.
  ui::PrintHelpIndented(w, "4.  ", {"Edit and then Paste (or press Ctrl + V on the keyboard). "});
  w.Print();
  ui::PrintHelpLines(w, 5, {"5.  Use Alt + Tab or Ctrl + Esc to go back to the module."});
}

// The rule told here is the one the profile calculates by: CompleteProblem rounds the average to
// three decimals and computes the limits from that rounded value. A change to either must be made
// in both.
void RoundingPage(HelpWindow& w) {
  // page and w write to the same window, so coloured and plain pieces must be printed in reading
  // order.
  PageSurface page(w, PageFactors::FromShell());
  w.Tab(5);
  PrintBlueOnForm(page, "Rounding Answers:", true);
  w.Print();
  w.Tab(5);
  w.PrintPart("1.  The ");
  PrintInColor(page, pagecolor::green, "Center Line ");
  w.PrintPart("must be rounded correctly to at least ");
  PrintInColor(page, pagecolor::green, "three ");
  w.Print("decimal ");
  ui::PrintHelpIndented(
      w, "1.  ",
      {"places.  If you use the average tool, the result will be rounded to three ",
       "decimal places."});
  w.Print();
  w.Tab(5);
  w.PrintPart("2.  The ");
  PrintMagentaOnForm(page, "Upper Control Limit ");
  w.PrintPart("(UCL) and the ");
  PrintMagentaOnForm(page, "Lower Control Limit ");
  w.Print("(LCL) must be ");
  ui::StartHelpIndented(w, "1.  ");
  w.PrintPart("rounded correctly to at least ");
  PrintMagentaOnForm(page, "three ");
  w.Print("decimal places.  Use the value of the ");
  ui::PrintHelpIndented(w, "1.  ",
                        {"Center Line rounded to at least three decimal places when calculating ",
                         "your answer.  Also, carry at least three decimal places in any ",
                         "intermediate calculations."});
}

}  // namespace

// The order of the three functions decides which page number shows which text.
void CChartContent::DrawHelpPage(HelpWindow& window, int page) const {
  ui::DrawHelpPageOf(window, page, ToolPage, CopyDataPage, RoundingPage);
}

}  // namespace controlchart::cchart
