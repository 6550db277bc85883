/*
 * Draws the p-chart tutor's three help pages, chosen by number, straight into the help window.
 * Each page is a fixed run of print calls that move one shared print position, so the order of the
 * calls is the layout. Print ends a line and PrintPart leaves it open, which lets coloured words
 * stand within a sentence. Line breaks are set by hand in the strings.
 */
#include "tutors/controlchart/pchart/pchart_help.h"

#include "shell/state.h"
#include "tutors/controlchart/pages/page_printers.h"
#include "tutors/controlchart/ui/tool_windows.h"

namespace controlchart::pchart {
namespace {

using ui::HelpWindow;

void at(HelpWindow& w, int column, const std::string& text) {
  w.Tab(column);
  w.Print(text);
}

// A line that goes on under the text after its number ("1.  ").
void continued(HelpWindow& w, const std::string& number, const std::string& text) {
  // The number's width is measured in the current font, so the text lines up at any font size. The
  // string passed must match the number and blanks that open the item; "2.  " without its blanks
  // would start too far left.
  w.Tab(5);
  w.CurrentX(w.CurrentX() + w.TextWidth(number));
  w.Print(text);
}

// Page 1: the Sum tool (the window shows the tool's picture beside it).
void toolPage(HelpWindow& w) {
  const float ff = shell::state().FontFactor;
  // These are exact float comparisons, so column 20 is chosen only when the shell holds precisely
  // one of these two values. A factor of 1.28, for example, gives column 15.
  const int column = ff == 1.6f || ff == 1.05f ? 20 : 15;
  at(w, column, "This tool calculates the sum of the selected cells.");
  w.Print();
  at(w, column, "To select the cells that you would like to have included in the ");
  at(w, column, "sum: ");
  w.Print();
  at(w, column, "Click on the first cell you would like to include in the sum with ");
  at(w, column, "the mouse.  Then, holding down the left mouse button, drag the  ");
  at(w, column, "mouse over the rest of the cells you would like to include in the ");
  at(w, column, "sum.");
  w.Print();
  at(w, 5, "An alternate method of selecting cells:");
  w.Print();
  at(w, 5, "Click on the first cell you would like to include in the sum with the ");
  at(w, 5, "mouse.  Then, holding down the shift key, use the arrow keys to highlight ");
  at(w, 5, "the rest of the cells you would like to include in the sum.");
}

// Page 2: copying the data into a spreadsheet package.
void copyDataPage(HelpWindow& w) {
  w.Print();
  for (const char* item : {"To copy the sample data into a spreadsheet package:",
                           "1.  Select the block you wish to copy as described for the Sum Tool.",
                           "2.  Copy the selected block by pressing Ctrl + C on the keyboard.",
                           "3.  Use Alt + Tab or Ctrl + Esc to go to your spreadsheet package. "}) {
    at(w, 5, item);
    w.Print();
  }
  at(w, 5, "4.  Paste the selected block into the spreadsheet package by selecting ");
  // The previous print has already ended its line, so this adds half a line of space before the
  // rest of step 4, less than the blank line between steps.
  w.CurrentY(w.CurrentY() + w.TextHeight("4") / 2);
  continued(w, "4.  ", "Edit and then Paste (or press Ctrl + V on the keyboard). ");
  w.Print();
  at(w, 5, "5.  Use Alt + Tab or Ctrl + Esc to go back to the module.");
}

// Page 3: rounding the answers.
void roundingPage(HelpWindow& w) {
  // This surface draws on the same window, and the code below switches between page and w in the
  // middle of a line. That works because both go on from one print position.
  PageSurface page(w, PageFactors::FromShell());
  w.Print();
  w.Tab(5);
  PrintBlueOnForm(page, "Rounding Answers:", true);
  w.Print();
  w.Tab(5);
  // The pieces of a line follow one another directly, so each string carries its own blanks. Green
  // marks the centre line's rule and magenta the rule for the limits.
  w.PrintPart("1.  The ");
  PrintGreenOnForm(page, "Center Line ");
  w.PrintPart("must be rounded correctly to at least ");
  PrintGreenOnForm(page, "three ");
  w.Print("decimal ");
  continued(w, "1.  ", "places.");
  w.Print();
  w.Print();
  w.Tab(5);
  w.PrintPart("2.  The ");
  PrintMagentaOnForm(page, "Upper Control Limit ");
  w.PrintPart(" (UCL) and the ");
  PrintMagentaOnForm(page, "Lower Control Limit ");
  w.Print(" (LCL) must be ");
  w.Tab(5);
  // This is the indent that continued() makes, written out because the line has to stay open for
  // the coloured word.
  w.CurrentX(w.CurrentX() + w.TextWidth("2.  "));
  w.PrintPart("rounded correctly to at least ");
  PrintMagentaOnForm(page, "three ");
  w.Print("decimal places.  Use the value of the ");
  continued(w, "2.  ", "Center Line rounded to at least three decimal places when calculating ");
  continued(w, "2.  ", "your answer.  Also, carry at least three decimal places in any ");
  continued(w, "2.  ", "intermediate calculations.");
}

}  // namespace

// A page number other than 1 to 3 leaves the window as it is.
void PChartHelp::DrawHelpPage(HelpWindow& window, int page) const {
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

}  // namespace controlchart::pchart
