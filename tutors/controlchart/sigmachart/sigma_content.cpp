/*
 * Supplies the text of the tutor's three help pages: using the average tool, copying the sample
 * data to a spreadsheet, and rounding the answers. DrawHelpPage hands the window, the page number
 * and the three page functions to a shared dispatcher. The first two pages print plain lines
 * through the help window alone, while the third also wraps it in a page surface to get coloured
 * words within a line.
 */
#include "tutors/controlchart/sigmachart/sigma_content.h"

#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/ui/help_lines.h"
#include "tutors/controlchart/lib/ui/tool_windows.h"

namespace controlchart::sigma {
namespace {

using ui::HelpWindow;

// Page 1: the mean tool.
void toolPage(HelpWindow& w) {
  // The factor is a float and is compared with float literals; without the f suffix the comparison
  // would be made in double and 1.6 would not match.
  const float ff = shell::state().FontFactor;
  const int column = ff == 1.6f || ff == 1.05f ? 20 : 15;
  ui::PrintHelpLines(w, column, {"This tool calculates the average of the selected cells."});
  w.Print();
  ui::PrintHelpLines(w, column,
                     {"To select the cells with the mouse, click on the first cell,",
                      "hold the left mouse button down and drag the mouse over",
                      "the cells to be averaged, then click on the tool."});
  w.Print();
  w.Print();
  ui::PrintHelpLines(w, 5, {"An alternate method of selecting cells:"});
  w.Print();
  ui::PrintHelpLines(
      w, 5,
      {"Click on the first cell, hold the Shift key down and use the arrow keys",
       "to extend the selection over the cells to be averaged, then click on", "the tool."});
}

// Page 2: copying the data into a spreadsheet package.
void copyDataPage(HelpWindow& w) {
  ui::PrintHelpLines(w, 5, {"To copy the sample data into a spreadsheet package:"});
  w.Print();
  ui::PrintHelpLines(
      w, 5,
      {"1.  Select the block of cells as for the Average Tool.",
       "2.  Copy the block by pressing Ctrl + C.",
       "3.  Switch to the spreadsheet package by pressing Alt + Tab or", "     Ctrl + ESC.",
       "4.  Paste the data by selecting Edit and Paste, or by pressing", "     Ctrl + V.",
       "5.  Switch back to this module by pressing Alt + Tab."});
}

// Page 3: rounding the answers.
void roundingPage(HelpWindow& w) {
  // The surface draws on the same window, so calls through w and page alternate within one
  // sentence. Their order is the order of the words on the line.
  PageSurface page(w, PageFactors::FromShell());
  w.Tab(5);
  PrintBlueOnForm(page, "Rounding Answers:", true);
  w.Print();
  w.Tab(5);
  w.PrintPart("1.  The ");
  PrintGreenOnForm(page, "Center Line");
  w.PrintPart(" must be rounded correctly to at least ");
  PrintGreenOnForm(page, "three", true);
  ui::PrintHelpIndented(
      w, "1.  ",
      {"decimal places.  The result of the average tool is rounded to", "three decimal places."});
  w.Print();
  w.Tab(5);
  w.PrintPart("2.  The ");
  PrintMagentaOnForm(page, "Upper and Lower Control Limits");
  w.Print(" must be rounded correctly");
  // Item 2 passes the same "1.  " prefix as item 1, so the continuation lines of both items get
  // the same indent.
  ui::PrintHelpIndented(
      w, "1.  ",
      {"to at least three decimal places.  Therefore every element of",
       "their calculation should be rounded to at least three decimal", "places."});
}

}  // namespace

// The functions are passed in page order, so a new page or a swap changes which text a page number
// shows.
void SigmaContent::DrawHelpPage(HelpWindow& window, int page) const {
  ui::DrawHelpPageOf(window, page, toolPage, copyDataPage, roundingPage);
}

}  // namespace controlchart::sigma
