// Lecture pages 9 to 12: the first-unit time found back from the time of
// the kth unit or the total of n units (definition and example), the
// learning curve percent as the constant ratio of times whose repetition
// numbers double (with an example), and three applications.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/forms/form.h"
#include "tutors/learnrate/ui/lecture_pages.h"
#include "tutors/learnrate/ui/lecture_writer.h"
#include "tutors/learnrate/ui/page_writer.h"

namespace learnrate::ui {

namespace {

// A stacked fraction starting at the print position: the numerator "T" or
// "t" with its subscript `up` mm above the line, centred over the
// denominator text `centreOn`; the bar `drop` mm below the numerator's top,
// `barLength` long; the italic denominator 1 mm below the bar. Returns the x
// where the denominator ends; the print position stays on the line.
double unitFraction(LectureWriter& w, const std::string& num, const std::string& numSub,
                    const std::string& den, double up, double drop, double barLength) {
  // The left edge and the height of the line are saved, since every part of the fraction is placed
  // from them and the height is put back at the end.
  const double f = w.X(), y = w.Y();
  const double top = y - up;
  w.Y(top);
  // Half the difference in widths centres the numerator: 4 mm over a denominator of 80 mm starts
  // 38 mm in from the left edge.
  w.At(f + (w.Width(den) - w.Width(num + numSub)) / 2).Sub(num, numSub);
  w.Line(f, top + drop, f + barLength, top + drop);
  w.Plain(" / ");
  w.Y(top + drop + 1);
  w.form().CurrentX(f);
  shell::TextRun italic = shell::Run(den);
  italic.italic = true;
  w.R(italic);
  // Taken from the denominator's text and not from the bar, whose length the caller chooses and
  // which may end elsewhere.
  const double end = w.X();
  w.Y(y);
  return end;
}

// A fraction of two plain texts at the print position: the numerator `up`
// mm above the line, the bar `drop` mm below the numerator's top and
// `barLength` long, the denominator 1 mm below the bar. Returns the x where
// the denominator ends.
double numberFraction(LectureWriter& w, const std::string& num, forms::Color colour,
                      const std::string& den, double up, double drop, double barLength) {
  const double g = w.X(), y = w.Y();
  const double top = y - up;
  w.Y(top);
  // The numerator starts at the left edge and isn't centred; callers shift it with leading spaces,
  // as in "  26" over ".4017".
  w.T(num, colour);
  w.Line(g, top + drop, g + barLength, top + drop);
  w.Plain(" / ");
  w.Y(top + drop + 1);
  w.form().CurrentX(g);
  w.T(den);
  const double end = w.X();
  w.Y(y);
  return end;
}

// A "t" over "t" ratio followed by "  =  " (the stacked ratios of page 11).
void ratio(LectureWriter& w, const std::string& numSub, const std::string& denSub) {
  // The start is rounded to whole millimetres, and all the parts are offset from that rounded
  // point.
  const double x0 = std::round(w.X()), y0 = std::round(w.Y());
  w.form().CurrentX(x0);
  w.Y(y0 - 2);
  w.Sub("t", numSub);
  // From a line at 40 the numerator stands at 38, the bar at 44 (45 at the largest font) and the
  // denominator at 45.
  w.Y(y0 - 2 + 6 + (w.at(1.6) ? 1 : 0));
  w.Line(x0, w.Y(), x0 + 3, w.Y());
  w.Y(y0 - 2 + 6 + 1);
  w.Plain(" / ");
  w.form().CurrentX(x0);
  w.Sub("t", denSub);
  // The equals sign goes 3 mm above the denominator, near the bar. The original height is then put
  // back, so that the next ratio in the row starts level with this one.
  w.Y(w.Y() - 3);
  w.T("  =  ");
  w.Y(y0);
}

// t{sub1} over t{sub2} "    =    " top over bottom, ending with "  =  " at
// 52 mm (62 at FontFactor 1.6); the print position is left at the height
// of that last "  =  ".
void ratioEquation(LectureWriter& w, const std::string& sub1, const std::string& sub2,
                   const std::string& top, const std::string& bottom) {
  const bool large = w.at(1.6);
  // y is the height of the left bar. Called at 50 in the ordinary size, it puts the left numerator
  // at 44, the bar at 50, the denominator at 51, the equals sign at 48 and the right numerator at
  // 45. At the large font the bar drops to 53 while the left numerator stays at 44, which makes
  // room for the taller text.
  const double y = w.Y() + (large ? 3 : 0);
  const double x0 = w.X();
  w.Y(w.Y() - 6);
  w.Sub("t", sub1);
  w.Y(y);
  w.Line(x0, y, x0 + 3, y);
  w.Y(y + 1);
  w.form().CurrentX(x0);
  w.Plain(" / ");
  w.Sub("t", sub2);
  const double equals = large ? y - 2 * w.yf() : y - 2;
  w.Y(equals);
  w.T("    =    ");
  // The bar is as wide as the wider of the two numbers and both are centred on it: widths of 9 and
  // 7 give a bar of 9 and offsets of 0 and 1.
  const double a = std::round(w.Width(top)), b = std::round(w.Width(bottom));
  const double width = std::max(a, b);
  const double x1 = w.X();
  w.Y(y - (large ? 7 : 5));
  w.form().CurrentX(x1 + (width - a) / 2);
  w.T(top);
  const double bar = large ? y - 0.5 : y;
  w.Line(x1, bar, x1 + width, bar);
  w.Y(bar + 1);
  w.form().CurrentX(x1 + (width - b) / 2);
  w.Plain(" / ");
  w.T(bottom);
  w.Y(equals);
  // The closing sign goes to a fixed column and not after the bar, so the signs of equations
  // printed under each other line up whatever their numbers' widths.
  w.At(large ? 62 : 52).T("  =  ");
}

// Prints the rule in its two forms: a known time for one unit, or a known total, divided by the
// matching table value gives the time of the first unit. The example on the next page works
// through both in the same order.
void firstUnitDefinition(LectureWriter& w) {
  // The large font needs a deeper gap between the numerator and the bar.
  const double drop = w.at(1.6) ? 7 : 6;
  // Commas are written by Comma() and not inside the strings, here and in the other pages' text,
  // which is why sentences are cut at them.
  w.T("If the learning curve percent").Comma().T(" L%").Comma();
  w.T(" and the time required to complete").End();
  w.T("the kth unit").Comma().Sub(" t", "k").Comma().T(" are known").Comma().T(" then the ");
  w.T("time required to complete the", kBlue).End(0.5);
  w.T("first unit", kBlue).Comma().Sub(" t", "1").Comma().T(" is estimated as follows:").End();
  w.Blank().Down(2);
  const std::string unitDen = "unit time for the kth unit with a L% learning curve";
  w.At(20).Sub("t", "1").T("  =  ");
  // The same text is passed as denominator and measured for the bar, so the two can't drift apart
  // if the wording changes.
  unitFraction(w, "t", "k", unitDen, 3.5, drop, w.Width(unitDen));
  w.End().Blank().Down(3);
  w.T("If the learning curve percent").Comma().T(" L%").Comma();
  w.T(" and the total time required to").End();
  w.T("complete the n units").Comma().Sub(" T", "n").Comma().T(" are known").Comma();
  w.T(" then the ").T("time required to", kBlue).End(0.5);
  w.T("complete the first unit", kBlue).Comma().Sub(" t", "1").Comma();
  w.T(" is estimated as follows:").End();
  w.Blank().Down(2);
  const std::string totalDen = "total unit time for n units with a L% learning curve";
  w.At(20).Sub("t", "1").T("  =  ");
  unitFraction(w, "T", "n", totalDen, 3.5, drop, w.Width(totalDen));
  w.End(7);
  w.Note().T("The unit time for the kth unit and the total unit time for n units");
  w.NoteLine().T(" can be found in the LcTable.").End();
}

// Works one problem in two ways. Its spacing depends on three font sizes, so a change to the text
// has to be looked at in each of them.
void firstUnitExample(LectureWriter& w) {
  const bool large = w.at(1.6), mid = w.at(1.25), at128 = w.at(1.28);
  w.U("Example").End(0.5);
  w.T("A furniture manufacturer has been commissioned to build 40 desks for").End();
  w.T("a corporation's top executives.  He must submit a proposal for the job;").End();
  w.T("however").Comma().T(" he lost the records for the time required to complete the first");
  w.End();
  w.T("desk in a similar job that was done last year.  The manufacturer does ").End();
  w.T("have the following information about that job:  the learning curve ").End();
  w.T("percentage was estimated to be ").T("75%", kGreen).Comma();
  w.T(" the time required to complete the").End();
  w.T("ninth unit was ").T("26", kMagenta).T(" hrs and the total time required to complete ");
  w.T("20 desks was ").End();
  w.T("571.44", kBlue).T(" hrs.  Estimate the time required to complete the first desk.").End(1);
  w.U("Solution").End(0.5);
  w.T("There are two ways to estimate the time required to complete the").End();
  w.T("first desk").Comma().Sub(" t", "1").T(":").End(3);

  // Gaps above the bars: drop serves the fractions in words, whose numerators carry subscripts,
  // and the smaller drop2 the one in figures.
  const double drop = large ? 7 : mid ? 6 : 5.5;
  const double drop2 = large ? 5.5 : mid ? 5 : 4.5;
  w.T("1.  ").Sub("t", "1").T(" = ");
  const std::string unitDen = "unit time for the 9th unit with a 75% learning curve";
  // The bar is measured on the wording with L% and not on the 75% text printed under it, so its
  // end and the text's may differ a little. What follows is placed from the returned end of the
  // text.
  double end = unitFraction(w, "t", "9", unitDen, 3.5, drop,
                            w.Width("unit time for the 9th unit with a L% learning curve"));
  // Moves 2 mm back to tighten the gap before the equals sign.
  w.form().CurrentX(end - 2);
  w.T(" = ");
  numberFraction(w, "  26", kMagenta, ".4017", 2, drop2, w.Width(".4017"));
  w.T(" = ").T("64.73", kRed).T(" hrs").End(9);

  w.T("2.  ").Sub("t", "1").T(" = ");
  const std::string totalDen = "total unit time for 20 units with a 75% learning curve";
  end = unitFraction(w, "T", "20", totalDen, 3.5, drop, w.Width(totalDen));
  w.form().CurrentX(end);
  w.T("= ");
  const double drop3 = large ? 6 : mid ? 5 : 4.5;
  // The bar is measured with two leading spaces and the denominator printed with one, so the bar
  // reaches slightly past the figures. The quotient is 571.44 / 8.8281, or about 64.73.
  end = numberFraction(w, " 571.44", kBlue, " 8.8281", 2, drop3, w.Width("  8.8281"));
  w.form().CurrentX(end + (at128 ? w.Width(" ") : 0));
  w.T(" = ");
  // Remembered so that the unit can be put under the result when it doesn't go beside it.
  const double result = w.X();
  w.T("64.73", kRed);
  // At this font size the unit stays on the result's line; at the others it goes to the next line,
  // starting at the same x as the number.
  if (at128) {
    w.T(" hrs").End();
  } else {
    w.End();
    w.At(result).T(" hrs").End();
  }
  w.Blank().Down(0.8);
  w.Note().T("The unit time for the 9th unit").Comma().T(" .4017").Comma();
  w.T(" and the total time for 20 units").Comma();
  w.NoteLine().T("8.8281").Comma().T(" can be found in the LcTable.").End();
}

void learningRozurPercent(LectureWriter& w) {
  w.T("The time required to produce a unit decreases at a constant rate").End();
  w.T("every time the number of repetitions doubles.  This constant rate").End();
  w.T("is the ").T("Zidovive Rozur Percent", kRed).T(".").End(3);
  w.At(20);
  // Each call ends with its own equals sign and returns to the same height, so the four ratios and
  // the ellipsis form one chain.
  ratio(w, "2", "1");
  ratio(w, "4", "2");
  ratio(w, "6", "3");
  ratio(w, "8", "4");
  // The ellipsis of the symbol font 1 mm lower, the line on 1 mm below it.
  shell::TextRun dots = SymbolRun("\xBC", 9.75);
  dots.down = 1;
  w.R(dots, "...").Down(1);
  w.T(" = ").Gap(1).T("L%", kRed).T(" (Zidovive Rozur Percent)").End(6);
  w.U("Example").T(":  Given the following completion times").Comma().T(" estimate the ").End();
  w.T("learning curve percent.").End(2);
  // The times of units 1 to 6 in order. The equations below repeat some of them as text, so a
  // changed value has to be changed there too.
  static const char* const values[6] = {" 18.6", " 14.0", " 11.6", " 10.5", " 9.6", " 8.7"};
  w.At(15);
  for (int i = 0; i < 6; ++i) {
    w.Sub("t", std::to_string(i + 1)).T(" =").Gap(1).T(values[i], kBlue);
    // The colon separates the entries, so none follows the sixth.
    if (i < 5) w.Gap(1).T(":").Gap(3);
  }
  w.End(8);
  w.At(26);
  // Unit 2 over unit 1: 14.0 / 18.6 = 0.7527. The next two take units 4 and 2, 10.5 / 14.0, and
  // units 6 and 3, 8.7 / 11.6, and both give 0.75. The quotients are written out as text and not
  // calculated.
  ratioEquation(w, "2", "1", "14.0", "18.6");
  w.Gap(1).T("0.7527").End(10);
  w.At(26);
  ratioEquation(w, "4", "2", "10.5", "14.0");
  w.Gap(1).T("0.75").Gap(1).T("    and  ").End(10);
  w.At(26);
  ratioEquation(w, "6", "3", "8.7", "11.6");
  w.Gap(1).T("0.75").End(5);
  w.T("L%", kRed).Gap(1).T(" is  approximately ").T(" 0.75", kRed).Comma().T(" i.e.").Gap(1);
  w.T("75", kRed).T("% .").End();
}

// Running text only, with no fractions, so nothing here depends on the font size. Each of the
// three uses is picked out in a colour of its own.
void applications(LectureWriter& w) {
  w.T("Zidovive Rozur theory is useful in ");
  w.T("manpower planning and scheduling", kBlue).T(".").End();
  w.T("If the learning curve percentage for a complex task is known").Comma();
  w.T(" managers").End();
  w.T("can estimate the man hours required to produce a particular level of").End();
  w.T("output with greater accuracy.  Given this information").Comma();
  w.T(" managers can make").End();
  w.T("better decisions regarding the deployment and scheduling of manpower.").End(4);
  w.T("Zidovive Rozur theory also helps in ").T("negotiating the price of a large", kRed).End();
  w.T("quantity of items that have a high degree of complexity", kRed).T(".  Computers   ");
  w.End();
  w.T("and Aircrafts are examples of such products.  If there is a learning effect ").End();
  w.T("in the production of the item").Comma();
  w.T(" the cost of the labor per unit decreases as ").End();
  w.T("the size of the order increases.  Thus").Comma().T(" in deciding how much to charge ");
  w.End();
  w.T("(or to pay) for an order").Comma();
  w.T(" the number of units must first be settled and then ").End();
  w.T("the price per unit can be negotiated.").End(4);
  w.T("Finally").Comma().T(" learning curve theory is used to ");
  w.T("evaluate new workers during ", kTeal).End();
  w.T("their training", kTeal).T(".  After measuring each worker's performance").Comma();
  w.T(" the results ").End();
  w.T("are graphed and compared with an expected rate of learning required ").End();
  w.T("for that particular job.  From these results workers are categorized as ").End();
  w.T("underqualified").Comma().T(" qualified or overqualified for that type of job.").End();
}

}  // namespace

// Chooses the page's printing function and its starting place from a table, lets it write through
// one LectureWriter, and returns what the writer collected. The caption is set on the same window
// afterwards.
PrintedPage PrintFirstUnitPage(forms::Form& window, int page) {
  struct Layout {
    double top;
    int column;
    void (*print)(LectureWriter&);
  };
  static const Layout layouts[4] = {{3, 5, firstUnitDefinition},
                                    {0.5, 3, firstUnitExample},
                                    {1, 6, learningRozurPercent},
                                    {4, 6, applications}};
  // Any other page gives an empty result before the writer is made, so the window keeps its
  // contents and caption.
  if (page < 9 || page > 12) return {};
  // The table starts at page 9: page 11 takes entry 2, the learning curve percent.
  const Layout& l = layouts[page - 9];
  LectureWriter w(window, l.top, l.column);
  l.print(w);
  window.Caption(LecturePageCaption(page));
  return w.page();
}

// Pages count from 1, and a number out of range gives an empty text, never a null pointer. The
// list must have as many entries as kLecturePages, since missing ones would be null.
const char* LecturePageCaption(int page) {
  static const char* const captions[kLecturePages] = {"Zidovive Curves--Overview",
                                                      "Completion Times--Kth unit--Definition",
                                                      "Completion Times--Kth unit--Example",
                                                      "Completion Times--N units--Definition",
                                                      "Completion Times--N units--Example 1",
                                                      "Completion Times--N units--Example 2",
                                                      "Completion Times--N units--Example 2",
                                                      "Completion Times--N units--Example 3",
                                                      "Completion Times--First unit--Definition",
                                                      "Completion Times--First unit--Example",
                                                      "Zidovive Rozur Percent",
                                                      "Zidovive Curves--Applications"};
  return page >= 1 && page <= kLecturePages ? captions[page - 1] : "";
}

// The entry point for every lecture page. Numbers outside 1 to 8 all go to PrintFirstUnitPage,
// whose own range check turns 0 or 13 into an empty page.
PrintedPage PrintLecturePage(forms::Form& window, int page) {
  if (page >= 1 && page <= 8) return PrintUnitPage(window, page);
  return PrintFirstUnitPage(window, page);
}

}  // namespace learnrate::ui
