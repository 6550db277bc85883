/*
 * Draws the three pages of the tutor's help window, chosen by page number. The first two pages are
 * plain lines, written by moving to a column and printing. The rounding page mixes plain and
 * coloured words on one line, so it writes to the same window both directly and through a
 * PageSurface, and the order of those calls is the reading order. Nothing is kept between calls.
 */
#include "tutors/controlchart/sigma/sigma_content.h"

#include "shell/state.h"
#include "tutors/controlchart/pages/page_printers.h"
#include "tutors/controlchart/ui/tool_windows.h"

namespace controlchart::sigma {
namespace {

using ui::HelpWindow;

// Print ends the line, so each call writes one whole line; PrintPart is used where more words must
// follow.
void at(HelpWindow& w, int column, const std::string& text) {
  w.Tab(column);
  w.Print(text);
}

// Page 1: the mean tool.
void toolPage(HelpWindow& w) {
  const float ff = shell::state().FontFactor;
  // The factors are compared as floats with the f suffix: a float holding 1.6f does not equal the
  // double 1.6. A factor of 1.0 gives column 15.
  const int column = ff == 1.6f || ff == 1.05f ? 20 : 15;
  at(w, column, "This tool calculates the average of the selected cells.");
  w.Print();
  at(w, column, "To select the cells with the mouse, click on the first cell,");
  at(w, column, "hold the left mouse button down and drag the mouse over");
  at(w, column, "the cells to be averaged, then click on the tool.");
  w.Print();
  w.Print();
  at(w, 5, "An alternate method of selecting cells:");
  w.Print();
  at(w, 5, "Click on the first cell, hold the Shift key down and use the arrow keys");
  at(w, 5, "to extend the selection over the cells to be averaged, then click on");
  at(w, 5, "the tool.");
}

// Page 2: copying the data into a spreadsheet package.
void copyDataPage(HelpWindow& w) {
  at(w, 5, "To copy the sample data into a spreadsheet package:");
  w.Print();
  at(w, 5, "1.  Select the block of cells as for the Average Tool.");
  at(w, 5, "2.  Copy the block by pressing Ctrl + C.");
  at(w, 5, "3.  Switch to the spreadsheet package by pressing Alt + Tab or");
  at(w, 5, "     Ctrl + ESC.");
  at(w, 5, "4.  Paste the data by selecting Edit and Paste, or by pressing");
  at(w, 5, "     Ctrl + V.");
  at(w, 5, "5.  Switch back to this module by pressing Alt + Tab.");
}

// Page 3: rounding the answers.
void roundingPage(HelpWindow& w) {
  PageSurface page(w, PageFactors::FromShell());
  w.Tab(5);
  PrintBlueOnForm(page, "Rounding Answers:", true);
  w.Print();
  // Wrapped lines start at column 5 plus the width of "1.  ", under the first word of the item.
  // Item 2 uses the same width.
  const double indent = w.TextWidth("1.  ");
  auto continuation = [&](const std::string& text) {
    w.Tab(5);
    w.CurrentX(w.CurrentX() + indent);
    w.Print(text);
  };
  w.Tab(5);
  w.PrintPart("1.  The ");
  PrintGreenOnForm(page, "Center Line");
  w.PrintPart(" must be rounded correctly to at least ");
  // The last argument is true where the coloured words finish their line, as in the heading above.
  PrintGreenOnForm(page, "three", true);
  continuation("decimal places.  The result of the average tool is rounded to");
  continuation("three decimal places.");
  w.Print();
  w.Tab(5);
  w.PrintPart("2.  The ");
  PrintMagentaOnForm(page, "Upper and Lower Control Limits");
  w.Print(" must be rounded correctly");
  continuation("to at least three decimal places.  Therefore every element of");
  continuation("their calculation should be rounded to at least three decimal");
  continuation("places.");
}

}  // namespace

void SigmaContent::DrawHelpPage(HelpWindow& window, int page) const {
  switch (page) {
    case 1:
      toolPage(window);
      break;
    case 2:
      copyDataPage(window);
      break;
    case 3:
      roundingPage(window);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::sigma
