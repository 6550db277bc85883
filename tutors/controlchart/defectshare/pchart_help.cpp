/*
 * Draws the three pages of the p-chart tutor's help window at the window's current print position.
 * DrawHelpPage passes the page number and one drawing function per page to the template's
 * dispatcher. The functions write from top to bottom and share that position with the helpers they
 * call, so the order of the statements is the layout and moving one moves the text after it.
 */
#include "tutors/controlchart/defectshare/pchart_help.h"

#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/ui/help_lines.h"
#include "tutors/controlchart/lib/ui/tool_windows.h"

namespace controlchart::pchart {
namespace {

using ui::HelpWindow;

// Page 1: the Sum tool (the window shows the tool's picture beside it).
void toolPage(HelpWindow& w) {
  const float ff = shell::state().FontFactor;
  // The comparisons are exact, so only a FontFactor equal to one of these two single literals
  // selects column 20; a factor of 1.25 takes 15. The column serves the paragraphs beside the
  // picture, while the alternate method further down starts at column 5.
  const int column = ff == 1.6f || ff == 1.05f ? 20 : 15;
  ui::PrintHelpLines(w, column, {"This tool calculates the sum of the selected cells."});
  w.Print();
  ui::PrintHelpLines(w, column,
                     {"To select the cells that you would like to have included in the ", "sum: "});
  w.Print();
  ui::PrintHelpLines(
      w, column,
      {"Click on the first cell you would like to include in the sum with ",
       "the mouse.  Then, holding down the left mouse button, drag the  ",
       "mouse over the rest of the cells you would like to include in the ", "sum."});
  w.Print();
  ui::PrintHelpLines(w, 5, {"An alternate method of selecting cells:"});
  w.Print();
  ui::PrintHelpLines(w, 5,
                     {"Click on the first cell you would like to include in the sum with the ",
                      "mouse.  Then, holding down the shift key, use the arrow keys to highlight ",
                      "the rest of the cells you would like to include in the sum."});
}

// Page 2: copying the data into a spreadsheet package.
void copyDataPage(HelpWindow& w) {
  w.Print();
  for (const char* item : {"To copy the sample data into a spreadsheet package:",
                           "1.  Select the block you wish to copy as described for the Sum Tool.",
                           "2.  Copy the selected block by pressing Ctrl + C on the keyboard.",
                           "3.  Use Alt + Tab or Ctrl + Esc to go to your spreadsheet package. "}) {
    // A blank line follows each of these items. Step 4 stays out of the loop because its text runs
    // on to a second line that must stand close to the first.
    ui::PrintHelpLines(w, 5, {item});
    w.Print();
  }
  ui::PrintHelpLines(w, 5,
                     {"4.  Paste the selected block into the spreadsheet package by selecting "});
  // Moves down by half the height of a text line, less than the full blank line that parts the
  // steps, so the continuation still reads as belonging to step 4.
  w.CurrentY(w.CurrentY() + w.TextHeight("4") / 2);
  ui::PrintHelpIndented(w, "4.  ", {"Edit and then Paste (or press Ctrl + V on the keyboard). "});
  w.Print();
  ui::PrintHelpLines(w, 5, {"5.  Use Alt + Tab or Ctrl + Esc to go back to the module."});
}

// Page 3: rounding the answers.
void roundingPage(HelpWindow& w) {
  // The page surface wraps the same window, so coloured pieces printed through it and plain pieces
  // printed through w join on one line in the order they are called.
  PageSurface page(w, PageFactors::FromShell());
  w.Print();
  w.Tab(5);
  PrintBlueOnForm(page, "Rounding Answers:", true);
  w.Print();
  w.Tab(5);
  w.PrintPart("1.  The ");
  PrintGreenOnForm(page, "Center Line ");
  w.PrintPart("must be rounded correctly to at least ");
  PrintGreenOnForm(page, "three ");
  w.Print("decimal ");
  ui::PrintHelpIndented(w, "1.  ", {"places."});
  w.Print();
  w.Print();
  w.Tab(5);
  w.PrintPart("2.  The ");
  PrintMagentaOnForm(page, "Upper Control Limit ");
  w.PrintPart(" (UCL) and the ");
  PrintMagentaOnForm(page, "Lower Control Limit ");
  w.Print(" (LCL) must be ");
  w.Tab(5);
  // This line is put together from coloured pieces, so its indent is made by hand: the width of
  // "2.  " is added after the tab to start it under the words that follow the number.
  w.CurrentX(w.CurrentX() + w.TextWidth("2.  "));
  w.PrintPart("rounded correctly to at least ");
  PrintMagentaOnForm(page, "three ");
  w.Print("decimal places.  Use the value of the ");
  ui::PrintHelpIndented(w, "2.  ",
                        {"Center Line rounded to at least three decimal places when calculating ",
                         "your answer.  Also, carry at least three decimal places in any ",
                         "intermediate calculations."});
}

}  // namespace

void PChartHelp::DrawHelpPage(HelpWindow& window, int page) const {
  ui::DrawHelpPageOf(window, page, toolPage, copyDataPage, roundingPage);
}

}  // namespace controlchart::pchart
