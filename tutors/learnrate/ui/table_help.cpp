/*
 * Shows a four-page help text about the LcTable in its own window. Loading the window scales and
 * places it and starts at page 1; the two buttons then change TableHelpPage and have the page
 * shown again. Each showing clears the form and prints the whole page through a new PageWriter, so
 * nothing carries over from the page before. The plain text gathered on the way goes to the
 * transcript together with the window's caption.
 */
#include "tutors/learnrate/ui/table_help.h"

#include "platform/base/transcript.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/session/outside_records.h"
#include "tutors/learnrate/ui/page_writer.h"
#include "tutors/learnrate/ui/windows.h"

namespace learnrate::ui {

namespace {

// Lines are broken by hand: text is not wrapped, so each End marks a printed line and longer
// wording needs new breaks. Words with an underlined letter are split around it, as in L and
// cTable, and spaces must be part of the pieces because Text adds none.
void pageOne(PageWriter& w) {
  w.Blank();
  w.MarginAtColumn(5);
  w.Underlined("Introduction").Text(":").End(3);
  w.Text("The LcTable contains the learning coefficients for a various number of").End();
  w.Text("units and learning curve percents.").Text("  To invoke it").Comma();
  w.Text(" click on the Table").End();
  w.Text("icon on your toolbar").Comma().Text(" or select the ").Underlined("L");
  w.Text("cTable from the ").Text("\"").Underlined("O").Text("ptions").Text("\" ");
  w.Text("pull-down").End();
  w.Text("menu.  The LcTable contains 40 rows and 8 columns; each row corresponds").End();
  w.Text("to a unit number and each column corresponds to either the unit time for ").End();
  w.Text("that unit or the total time required to complete those units at a particular ").End();
  w.Text("learning curve percent.").End().Blank();
  w.Text("In this Help session").Comma();
  w.Text(" you will be presented with some examples of").End();
  w.Text("obtaining the values from the LcTable.  If you wish to view the LcTable").Comma();
  w.End();
  w.Text("click on the ").Underlined("S").Text("how Table ");
  w.Text("menu option or press Alt+S.  To hide the LcTable ").End();
  w.Text("from the view").Comma().Text(" click on the ").Underlined("C");
  w.Text("lose button of the LcTable or press Alt+C").End();
  w.Text("or press Enter.").End();
}

void pageTwo(PageWriter& w) {
  w.Blank();
  w.MarginAtColumn(5);
  w.Underlined("About Rows and Columns of the LcTable").Text(" :").End().Blank();
  w.Text("The LcTable has 8 columns.  The first two columns are labeled as 75%").End();
  w.Text("and correspond to a ").Text("75%", kBlue).Text(" learning curve.");
  w.Text("  Similarly the 3rd and 4th").End();
  w.Text("columns correspond to an ").Text("80%", kBlue).Text(" learning curve").Comma();
  w.Text(" the 5th and 6th columns ").End();
  w.Text("correspond to an ").Text("85%", kBlue);
  w.Text(" learning curve and the 7th and 8th columns ").End();
  // Blank moves down without the line gap, and Down(2) widens the space between paragraphs by 2 mm
  // while leaving the plain text unchanged.
  w.Text("correspond to a ").Text("90%", kBlue).Text(" learning curve.").End().Blank().Down(2);
  w.Text("The first column under any ").Text("learning curve percent ", kGreen);
  w.Text("represents the").End();
  w.Text("Unit time ", kGreen).Text("for any unit number and the next column represents the ");
  w.End();
  w.Text("Total unit time", kGreen);
  w.Text(" required to complete the units labeled in the corresponding").End();
  w.Text("row.").End().Blank().Down(2);
  w.Text("Each row in LcTable represents the given number of units.").End();
}

void pageThree(PageWriter& w) {
  w.Blank();
  w.MarginAt(8);
  w.Text("To see the unit time for the ").Text("K", kMagenta);
  w.Text("th unit or the total unit time for ").Text("K", kMagenta).Text(" units").End();
  w.Text("with an ").Text("L%", kGreen).Text(" learning curve").Comma();
  w.Text(" follow the given steps.").End().Blank();
  w.MarginAt(25);
  w.Text("--", kRed).Text("  Select ").Underlined("O", kRed).Text("ptions ", kRed);
  w.Text("from the main menu.").End().Blank();
  w.Text("--", kRed).Text("  Select ").Underlined("L", kRed).Text("cTable ", kRed);
  w.Text("from the ").Underlined("O").Text("ptions menu.").End().Blank();
  // Where continuation lines start, to the right of the dashes at 25 mm. With an XFactor of 1 this
  // is 29 mm and with 1.6 it is 46.4; a factor of 0.8 gives 23.2, which the writer moves up to the
  // margin of 25.
  const double indent = 29 * shell::state().XFactor;
  w.Text("--", kRed).Text("  Use the horizontal scroll bar to find the column labeled");
  w.Text(" L%", kGreen).End().At(indent).Text(" and unit time (or total time).").End().Blank();
  w.Text("--  ", kRed).Text("Use the vertical scroll bar to find the row corresponding to the");
  w.End().At(indent).Text(" kth unit.  The intersection of the kth row and the column gives");
  w.End().At(indent).Text(" the unit time (or total time).").End();
  w.MarginAt(8);
  w.Down(8).At(8).Text("Note", kRed).Text(":  For examples see the next page.").End();
}

void pageFour(PageWriter& w) {
  w.Down(1);
  w.MarginAtColumn(4);
  // The column margin is read back in millimetres so the other levels can be set from it: with a
  // margin of 10, example headings start at 25 and their steps at 32.
  const double margin = w.margin();
  w.Underlined("Examples").Text(":").End();
  w.MarginAt(margin + 15);
  w.Down(2).Text("1.  To get the unit time for the 8th unit with an 85% learning curve:").End();
  w.MarginAt(margin + 22);
  w.Text(" Select ").Underlined("L").Text("cTable from the ").Underlined("O");
  w.Text("ptions pull-down menu.").End();
  w.Text(" Select the row labeled ").Text("8", kMagenta).Text(".").End();
  w.Text(" Select the column labeled ").Text("85%", kMagenta).Text(" and ");
  w.Text("Unit time", kMagenta).Text(" in the horizontal ").End();
  w.Text(" titles of the LcTable. ").End();
  w.Text(" The intersection of the selected row and column is the unit time").End();
  w.Text(" required for the 8th unit with an 85% learning curve.  The").End();
  // The 1 mm step also puts a space into the plain text, giving "value is 0.6141." there. The
  // number is typed in, not looked up: unit 8 is three doublings from unit 1, and 0.85 cubed is
  // 0.614125. It must be kept in step with the LcTable by hand.
  w.Text(" value is").At(w.form().CurrentX() + 1).Text("0.6141", kMagenta).Text(".").End();
  w.MarginAt(margin + 15);
  w.Down(2).Text("2.  To get the total unit time for 19 units with a 90% learning curve:").End();
  w.MarginAt(margin + 22);
  w.Text(" Select ").Underlined("L").Text("cTable from the ").Underlined("O");
  w.Text("ptions pull-down menu.").End();
  w.Text(" Select the row labeled ").Text("19", kMagenta).Text(".").End();
  w.Text(" Select the column  labeled ").Text("90%", kMagenta).Text(" and ");
  w.Text("Total time", kMagenta).Text(" in the horizontal ").End();
  w.Text(" titles of the LcTable. ").End();
  w.Text(" The intersection of the selected row and column is the ").End();
  w.Text(" total unit time required for 19 units with a 90% learning curve.").End();
  w.Text(" The value is").Text(" 13.9737", kMagenta).Text(".").End();
  w.MarginAt(margin);
  w.Down(2).Text("Note", kRed).Text(":  To close the LcTable select the ").Underlined("C");
  w.Text("lose button of the LcTable ").End();
  // Under the text that follows "Note:  ".
  w.At(margin + w.form().TextWidth("Note:  ")).Text("or press Alt+C or press Enter.").End();
}

}  // namespace

std::string PrintTableHelpPage(forms::Form& form, int page) {
  PageWriter w(form);
  const float ff = shell::state().FontFactor;
  // Set before a page function runs, because MarginAtColumn depends on the current font. Factor
  // 1.6 gets a fixed 12 points where the product would be 15.6; factor 1.25 gives 12.1875.
  form.FontSize(IsFactor(ff, 1.6) ? 12.0f : 9.75f * ff);
  w.LineGap(0.2);
  switch (page) {
    case 1:
      pageOne(w);
      break;
    case 2:
      pageTwo(w);
      break;
    case 3:
      pageThree(w);
      break;
    case 4:
      pageFour(w);
      break;
    default:
      // The writer has already cleared the form by now, so an unknown page leaves it blank, with
      // its old caption and an empty result.
      return {};
  }
  form.Caption("LcTable--Help " + std::to_string(page) + " of 4");
  return w.plain();
}

TableHelp::TableHelp() : forms::Form("tablehelp") {
  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    Move(550, 1050, 8500, 6000);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // Only the position is set here, after ScaleForm has dealt with the size; the offset from the
    // main window is scaled by the same factors as the shell uses.
    if (s.mainWindow != nullptr && s.FactorSnapped != 0)
      Move(s.mainWindow->Left() + 550 * s.XFactor, s.mainWindow->Top() + 1050 * s.YFactor);
    if (IsFactor(s.FontFactor, 1.05)) FontBold(false);
    if (s.mainWindow != nullptr) setOwner(s.mainWindow);
    TableHelpPage = 1;
    ShowTableHelpPage();
  };
  // Both click handlers keep their own copy of step, as the local one ends with the constructor.
  // It does not check the range: the page stays within 1 to 4 because ShowTableHelpPage disables
  // the button that would lead past either end.
  auto step = [this](int delta) {
    MousePointer(11);
    TableHelpPage += delta;
    ShowTableHelpPage();
    MousePointer(0);
  };
  cmdnext.onClick = [step] { step(1); };
  cmdprev.onClick = [step] { step(-1); };
  mnuclose.onClick = [this] { Unload(); };
}

void TableHelp::design() {
  Caption("Lc_Table Help");
  BackColor(forms::vbWhite);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  AutoRedraw(true);
  font({"MS Sans Serif", 9.75, true});
  Move(1020, 3165, 8385, 5310);
  cmdprev.Move(5500, 4850, 1300, 365);
  cmdprev.Caption("&Prev Page");
  cmdnext.Move(6900, 4850, 1300, 365);
  cmdnext.Caption("&Next Page");
  mnushow.setParentMenu(nullptr);
  // The & makes S the Alt key of this entry, which page one quotes as Alt+S; a new caption needs
  // new help text too.
  mnushow.Caption("&Show Table");
  mnuclose.setParentMenu(nullptr);
  mnuclose.Caption("&Close");
}

void TableHelp::ShowTableHelpPage() {
  cmdprev.Enabled(true);
  cmdnext.Enabled(true);
  const std::string text = PrintTableHelpPage(*this, TableHelpPage);
  // Both buttons were enabled above, so a middle page keeps both and an end page loses one. The 4
  // here, the switch in PrintTableHelpPage and the "of 4" in the caption must change together when
  // a page is added.
  if (TableHelpPage <= 1) cmdprev.Enabled(false);
  if (TableHelpPage >= 4) cmdnext.Enabled(false);
  // Written after printing, so that Caption() already names the page now shown.
  platform::transcript::write(shell::OutsideShown({.mode = "help", .problem = TableHelpPage}, text,
                                                  {shell::WindowTable(Name(), Caption())}));
}

}  // namespace learnrate::ui
