/*
 * Prints the three pages of the help window and supplies the factor table window. The page
 * functions write from top to bottom at the window's current print position, so the order of their
 * calls is the layout of the page. DrawHelpPage hands the page functions over in page order, and
 * OwnTable makes its window when first asked and keeps it.
 */
#include "tutors/controlchart/range/rchart_content.h"

#include <string>
#include <vector>

#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/ui/help_lines.h"
#include "tutors/controlchart/lib/ui/tool_windows.h"
#include "tutors/controlchart/range/factor_window.h"

namespace controlchart::rchart {
namespace {

using ui::HelpWindow;

// Page 1: the Average tool; the first paragraphs stand clear of the
// picture button at the left.
void ToolPage(HelpWindow& w) {
  const float ff = shell::state().FontFactor;
  // The two font factors compared here move the text four columns further right, 19 instead of 15.
  // The float suffixes matter: a stored 1.6f would not equal the double 1.6.
  const int column = ff == 1.6f || ff == 1.05f ? 19 : 15;
  ui::PrintHelpLines(
      w, column,
      {"This tool calculates the average of the selected cells.", "",
       "To select the cells that you would like to have included in the ", "average: ", "",
       "Click on the first cell you would like to include in the average with ",
       "the mouse.  Then, holding down the left mouse button, drag the  ",
       "mouse over the rest of the cells you would like to include in the ", "average.", ""});
  // These lines start at column 5, not at the picture's column, so they have to follow the longer
  // block above that carries the text past the picture.
  ui::PrintHelpLines(w, 5,
                     {"An alternate method of selecting cells:", "",
                      "Click on the first cell you would like to include in the average with the ",
                      "mouse.  Then, holding down the shift key, use the arrow keys to highlight ",
                      "the rest of the cells you would like to include in the average."});
}

// Page 2: copying the sample data into a spreadsheet package.
void CopyDataPage(HelpWindow& w) {
  w.Print();
  ui::PrintHelpLines(w, 5,
                     {"To copy the sample data into a spreadsheet package:", "",
                      "1.  Select the block you wish to copy as described for the Average Tool.",
                      "", "2.  Copy the selected block by pressing Ctrl + C on the keyboard.", "",
                      "3.  Use Alt + Tab or Ctrl + Esc to go to your spreadsheet package. ", "",
                      "4.  Paste the selected block into the spreadsheet package by selecting "});
  // Step 4 runs over two lines, so its second line is started by hand with the marker of the step
  // and moved down half a line before the rest is printed.
  ui::StartHelpIndented(w, "4.  ");
  w.CurrentY(w.CurrentY() + w.TextHeight("X") / 2);
  w.Print(std::string("Edit and then Paste (or press Ctrl + V on the keyboard). "));
  ui::PrintHelpLines(w, 5, {"", "5.  Use Alt + Tab or Ctrl + Esc to go back to the module."});
}

// Page 3: rounding the answers.
void RoundingPage(HelpWindow& w) {
  // The surface wraps the same window, so coloured words printed through page and plain parts
  // printed through w join into one running line; neither can be moved on its own.
  PageSurface page(w, PageFactors::FromShell());
  const QColor green = pagecolor::green;
  const QColor magenta = pagecolor::magenta;
  w.Print();
  w.Tab(5);
  PrintBlueOnForm(page, "Rounding Answers:", true);
  w.Print();
  w.Tab(5);
  w.PrintPart("1.  The ");
  PrintInColor(page, green, "Center Line ");
  w.PrintPart("must be rounded correctly to at least ");
  PrintInColor(page, green, "three ");
  w.Print(std::string("decimal "));
  ui::PrintHelpIndented(
      w, "1.  ",
      {"places.  If you use the average tool, the result will be rounded to three ",
       "decimal places."});
  w.Print();
  w.Tab(5);
  w.PrintPart("2.  The ");
  PrintInColor(page, magenta, "Upper Control Limit ");
  w.PrintPart("(UCL) and the ");
  PrintInColor(page, magenta, "Lower Control Limit ");
  w.Print(std::string("(LCL) must be "));
  // Item 2 passes the marker of item 1 as well, which gives the continuation lines of both items
  // the same indent.
  ui::StartHelpIndented(w, "1.  ");
  w.PrintPart("rounded correctly to at least ");
  PrintInColor(page, magenta, "three ");
  w.Print(std::string("decimal places.  Thus, you should "));
  ui::PrintHelpIndented(
      w, "1.  ",
      {"round all the elements used in the calculation of the UCL and LCL (e.g.,   ",
       "the Center Line and the average of the sample ranges) to at least three ",
       "decimal places when calculating your answers."});
}

}  // namespace

ui::TableWindow* RChartContent::OwnTable(ui::ChartTutor& tutor) const {
  // The tutor passed in counts only on the first call. This object keeps ownership of the window,
  // so callers must not delete the pointer.
  if (!factors_) factors_ = std::make_unique<FactorsWindow>(tutor);
  return factors_.get();
}

void RChartContent::DrawHelpPage(HelpWindow& window, int page) const {
  ui::DrawHelpPageOf(window, page, ToolPage, CopyDataPage, RoundingPage);
}

}  // namespace controlchart::rchart
