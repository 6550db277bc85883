// Lecture pages 1 to 8: the overview with its graph of an 80% learning
// curve, the time of the kth unit (definition and example) and the total
// time of n units (definition and three examples, the second on two pages).
#include <algorithm>
#include <string>

#include "platform/forms/form.h"
#include "tutors/learnrate/ui/lecture_pages.h"
#include "tutors/learnrate/ui/lecture_writer.h"
#include "tutors/learnrate/ui/page_writer.h"

namespace learnrate::ui {

namespace {

// "(" 1^b " + " 2^b " + " 3^b " + ...+ " last^b ")"
void sumOfPowers(LectureWriter& w, const std::string& last) {
  // Prints without ending the line, so a caller can go on behind the bracket. With last = "16" the
  // transcript reads "(1^b + 2^b + 3^b + ...+ 16^b)".
  w.T("(").Sup("1", "b").T(" + ").Sup("2", "b").T(" + ").Sup("3", "b").T(" + ...+ ");
  w.Sup(last, "b").T(")");
}

// "where" and what t1, the quantity (tk or Tn) and b stand for, at x, then
// "Note:  "; returns the note column.
double whereAndNote(LectureWriter& w, double x, const char* sub, const char* meaning,
                    double afterFirst) {
  // `g` is measured right after the first "t1" at `x`, and the two lines below start their "="
  // there, however wide their own symbols are. The caller must print its first note item straight
  // after this call, because the print position is left behind "Note:  ".
  w.T("where").End(1);
  w.At(x).Sub("t", "1");
  const double g = w.X();
  w.T("  =  the time required to complete the first unit").End(afterFirst);
  w.At(x).Sub(std::string(sub) == "k" ? "t" : "T", sub).At(g).T(meaning).End(1);
  // Worked for an 80% curve: b = ln(0.8) / ln(2) = -0.3219, so 2^b = 0.8 and the second unit takes
  // 80% of the first one's time.
  w.At(x).T("b").At(g).T("  =  ln(learning curve percent) / ln(2)").End(5);
  w.Note();
  return w.X();
}

// A text at (x, y) in the form's current font, the print position left after it.
void printAt(LectureWriter& w, double x, double y, const std::string& text, forms::Color colour) {
  w.Y(y);
  w.At(x).T(text, colour);
}

// A number of the graph's axes at (x, y): "MS Serif" at 8 pt x FontFactor.
void numberAt(LectureWriter& w, double x, double y, const std::string& text) {
  // The size is multiplied by FontFactor here because R() prints with a points scale of 1. R()
  // also measures the foot in this smaller type, which T() would not do.
  shell::TextRun number = shell::FaceRun("MS Serif", text);
  number.points = ScaledPoints(8);
  w.Y(y);
  w.At(x).R(number);
}

// The graph of an 80% learning curve beside its explanation; y0 is its top.
void overviewGraph(LectureWriter& w, double y0) {
  forms::Form& f = w.form();
  // The axes meet at (x0, h): the vertical one is 26 mm long, the horizontal one 32 mm. Everything
  // below is placed from this corner, so another `y0` moves the whole graph.
  const double x0 = 35, h = y0 + 26;
  w.Line(x0, y0, x0, h, kBlue);
  w.Line(x0, h, x0 + 32, h, kBlue);
  // A quarter circle stands in for the curve; nothing is computed from the 80%. Its centre is
  // (60.2, h - 27) and its radius 25, so it starts about 0.2 mm right of the vertical axis and
  // flattens out about 2 mm above the horizontal one.
  f.Circle(x0 + 32 - 6.8, h - 27, 25, forms::vbBlack, 3.14, 4.70372);
  // The ticks set the scales that the numbers below must follow: 8 mm for 5 repetitions across, 5
  // mm for 10 units of time upwards. A changed step here needs the same change in both numberAt
  // loops.
  for (int i = 0; i <= 4; ++i) f.Circle(x0 + 8 * i, h, 0.3, kRed);
  for (int i = 1; i <= 5; ++i) f.Circle(x0, h - 5 * i, 0.3, kRed);
  w.Plain("(graph: an 80% learning curve)\n");

  // The axis title keeps clear of the axis numbers: in a type wider than the
  // place allows it moves left, at most to the window's edge.
  const double numbersX = x0 - (w.at(1.6) ? 6 : 5);
  // With numbersX = 30 and a title 18 mm wide, min(5, 30 - 1 - 18) keeps the usual 5. A 26 mm
  // title moves to 3, and a 32 mm one would give -3 and is held at 0.
  const double titleX =
      std::max(0.0, std::min(w.at(1.6) ? 2.0 : 5.0, numbersX - 1 - f.TextWidth("Repetition")));
  printAt(w, titleX, h - 20, "Time per", kNavy);
  // The bare Print moves the form down a line without a line break in the transcript; At() then
  // puts in a space, so the title reads there as "Time per Repetition".
  f.Print();
  w.At(titleX).T("Repetition ", kNavy);
  w.Plain("\n");

  // The arrowhead at the right end of the horizontal axis on a line of its
  // own type, the numbers below it.
  const double up = w.at(1.28) ? 1.95 : w.at(1.6) ? 3.15 : 1.75;
  const double back = w.at(1.28) || w.at(1.6) ? 0.5 : 0;
  w.Y(h - up);
  w.At(x0 + 32 - back);
  shell::TextRun arrowhead = shell::EndingLine(shell::Run(">"));
  arrowhead.points = ScaledPoints(8.25);
  shell::RunWriting ownLine = MillimetreRuns(f);
  // Ending the line in the arrowhead's own type makes the step down depend on 8.25 pt and not on
  // the body size. The height of the axis numbers is read from CurrentY just after it, so the two
  // belong together.
  ownLine.endInRunFont = true;
  // Printed past the writer, so the arrowhead enters neither the transcript nor the page's reach.
  shell::PrintRun(f, arrowhead, ownLine);
  const double numbers = f.CurrentY() + (w.at(1.28) ? 0 : w.at(1.6) ? -2 : 0.5);
  // The "1" stands at the corner and 5, 10, 15 and 20 follow at 8 mm steps, so the first step
  // covers four repetitions and the others five.
  numberAt(w, x0, numbers, "1");
  for (int i = 1; i <= 4; ++i) numberAt(w, x0 + 8 * i, numbers, std::to_string(5 * i));
  w.Plain("\n");

  // The wedge at the top of the vertical axis, the numbers beside it.
  const double wedgeUp = w.at(1.25) ? 30.5 : w.at(1.28) ? 23.5 * w.yf() : w.at(1.6) ? 31 : 29;
  const double wedgeX = w.at(1.28) ? x0 - 1.1 : w.at(1.6) ? x0 - 1.3 : x0 - 0.75;
  w.Y(h - wedgeUp);
  // The empty plain text keeps this drawing character out of the transcript.
  w.At(wedgeX).Symbol("\xD9", 10, "");
  // Each number starts 1.5 mm above its tick, which brings the middle of the small type near the
  // tick's height: "30" is printed from h - 16.5 for the tick at h - 15.
  for (int i = 1; i <= 5; ++i) numberAt(w, numbersX, h - 5 * i - 1.5, std::to_string(10 * i));
  w.Plain("\n");
  printAt(w, x0, h + 6, "Number of Repetitions", kNavy);
  w.Plain("\n");

  // The explanation beside the graph, from the height of "Time per".
  const double column = w.at(1.05) ? x0 + 40 * w.xf() : w.ColumnX(40);
  w.Y(h - 20);
  for (const char* line :
       {" From the graph we see that as", " the number of repetitions",
        " increases the time required to ", " perform each repetition ", " decreases."}) {
    w.At(column).T(line);
    f.Print();
    w.Plain("\n");
  }
  w.Y(w.Y() + 14);
  w.At(w.margin());
}

void overview(LectureWriter& w) {
  w.T("If a task is performed repeatedly").Comma().T(" the amount of time required to").End();
  w.T("perform the task decreases with each repetition.  This improvement").End();
  w.T("in performance is due to the fact that we learn from our past experience.").End(2);
  w.T("The more complex the task").Comma().T(" the more we learn from each repetition");
  w.Comma().End();
  w.T("and the more our performance will improve on each repetition.  This").End();
  w.T("phenomenon is often referred to as a ").T("learning curve", kBlue).T(".  An example of ");
  w.End();
  w.T("an activity with an 80% learning curve is shown in the graph below.").End();
  overviewGraph(w, w.Y() + (w.at(1.6) ? 5 : 2));
  // The size has to change before Note(), which measures the indentation of its continuation lines
  // in the font in force. Comma() would set the body size again, so the small print has none.
  w.Size(8.25);
  w.Note().T("An 80% learning").T(" curve means that there is a 20% improvement whenever");
  w.NoteLine().T("the number of repetitions is doubled and a 100% learning curve means");
  w.NoteLine().T("that there is no improvement.").End().Blank();
}

void kthUnitDefinition(LectureWriter& w) {
  // The top of this page is 0 in the layout table; the empty line gives the space above the text,
  // and its height follows the font.
  w.Blank();
  w.T("The learning curve has been found to have a fairly predictable").End();
  w.T("pattern.  The ").T("time required to complete the kth unit", kBlue).T(" can be ").End();
  w.T("estimated if the time required to complete the first unit and the").End();
  w.T("improvement rate (the learning curve percent) are known using").End();
  w.T("the following formula:").End(2.5);
  w.At(30).Sub("t", "k");
  // Taken behind "tk", so that the "=" of the next line falls exactly under this one.
  const double d = w.X();
  w.T("  =  ").Sub("t", "1").Times().Sup("k", "b").End(1);
  w.At(d).T("  =  ").Sub("t", "1").Times();
  w.T("unit time for the kth unit with a L% Zidovive Rozur").End(1);
  const double note =
      whereAndNote(w, 19, "k", "  =  the time required to complete the kth unit", 1);
  w.T("1.  t will denote the time for an individual unit.").End(1);
  w.At(note).T("2.  L% will be used to denote the learning curve percent.").End(1);
  w.At(note).T("3.  The quantity ").Sup("k", "b");
  w.T(" is the unit time for the kth unit.  This unit time ").End();
  // A hanging indent: the lines that continue item 3 start under its words, not under its number.
  const double more = note + w.Width("3.  ");
  w.At(more).T("can be found for typical values of the learning curve percent").End();
  w.At(more).T("in the LcTable.").End();
}

void kthUnitExample(LectureWriter& w) {
  w.U("Example").End(1);
  w.T("A security company would like to bid on a government contract to").End();
  w.T("install maximum security systems in 30 bases throughout the country.").End();
  w.T("Based on past experience").Comma().T(" the security company estimates that it").End();
  w.T("will take ").T("300", kMagenta).T(" man hours to install the first system and the process");
  w.End();
  w.T("has an ").T("80%", kGreen).T(" learning curve.  Estimate the time required to install");
  w.End();
  w.T("the 10th system.").End(2).Blank();
  w.U("Solution").End(1);
  w.T("The time required to install the 10th system is given by the formula:").End(1);
  w.At(29).Sub("t", "10");
  const double d = w.X();
  w.T("  =  ").Sub("t", "1").Times().Sup("10", "b").End(1);
  w.At(d).T("  =  ").Sub("t", "1").Times().T("unit time for the 10th system").End(1);
  // The figures are fixed text, not computed here: 10^b with b = -0.3219 is 0.4765, and 300 x
  // 0.4765 = 142.95. Changing one of them means changing the others and the wording by hand.
  w.At(d).T("  =  ").T("300", kMagenta).Times().T("0.4765", kBlue).End(1);
  w.At(d).T("  =  ").T("142.95", kRed).T(" man hours").End(1);
  w.T("where  ").Sub("t", "1").T("  =  ").T("300", kMagenta).Comma().T(" and ").End(1);
  w.At(23).T(" unit time for the 10th system = ").T("0.4765", kBlue).T(".");
  // A fixed step of 6 mm takes the place of End(), whose step depends on the font. The line break
  // of the transcript and the return to the margin must therefore be made separately.
  w.Down(6).Plain("\n");
  w.form().CurrentX(w.margin());
  w.Note().T("The unit time").Comma().Gap(1).T("0.4765", kBlue).Comma();
  w.T(" can be found by looking at the unit time for");
  w.NoteLine().T(" the 10th unit and the ").T("80%", kGreen).T(" column in the LcTable.").End();
}

void nUnitsDefinition(LectureWriter& w) {
  w.Blank();
  w.T("The ").T("total time to produce n units ", kBlue).T("can be found by summing the").End();
  w.T("times required to produce the individual units as follows:").End();
  w.Blank();
  w.At(24).Sub("T", "n");
  const double d = w.X();
  w.T("  =  ").Sub("t", "1").Times();
  sumOfPowers(w, "n");
  w.End(1);
  w.At(d).T("  =  ").Sub("t", "1").Times();
  w.T("total unit time for n units with a L% Zidovive Rozur").End(1);
  const double note =
      whereAndNote(w, 18, "n", "  =  the total time required to complete n units", 1.5);
  w.T("1.  t  will denote the time for an individual unit.").End(1);
  w.At(note).T("2.  T will denote the total time.").End(1);
  w.At(note).T("3.  L% will be used to denote the learning curve percent.").End(1);
  w.At(note).T("4.  The quantity ");
  sumOfPowers(w, "n");
  w.T(" is the total unit time").End(0.5);
  // The item goes on at a print column, measured in the current font, and not at `note`. Column()
  // adds nothing to the transcript, which already stands at a new line.
  w.Column(15).T("for n units.  This total unit time can be found for typical ").End(0.5);
  w.Column(15).T("values of the learning curve percent in the LcTable.").End();
}

void nUnitsExample1(LectureWriter& w) {
  w.U("Example").End(1);
  w.T("A large construction company is bidding on a job to build 16 ").End();
  w.T("outreach medical centers throughout the state of ").T("Kansas").T(".").End();
  w.T("Based on past experience").Comma().T(" they believe that the first center will").End();
  w.T("take ").T("320", kMagenta).T(" days to complete and that the process will have a ");
  w.T("75%", kGreen).End();
  w.T("learning curve.  Estimate the total time required to complete all").End();
  w.T("16 medical centers.").End(2);
  w.U("Solution").End(1);
  w.T("The time required to install all 16 centers is given by the formula:").End(1.5);
  w.At(22).Sub("T", "16");
  const double d = w.X();
  w.T("  =  ").Sub("t", "1").Times();
  sumOfPowers(w, "16");
  w.End(1);
  w.At(d).T("  =  ").Sub("t", "1").Times();
  w.T("total unit time for 16 units with a 75% Zidovive Rozur").End(1);
  // 7.6353 is the sum 1^b + ... + 16^b for 75%, where b = -0.415 and the last term, 16^b, is 0.75
  // four times over, 0.3164. Then 320 x 7.6353 = 2443.296, shown rounded as 2443.3.
  w.At(d).T("  =  ").T("320", kMagenta).Times().T("7.6353", kBlue).End(1);
  w.At(d).T("  =  ").T("2443.296").End(1);
  w.At(d).T("  =  ").T("2443.3", kRed).T(" days").End(3);
  w.Note().T("The total unit time for 16 units").Comma().Gap(1).T("7.6353", kBlue).Comma();
  w.T(" can be found by ");
  w.NoteLine().T(" looking at the total time for the 16th unit and the ").T("75%", kGreen);
  w.T(" column ");
  w.NoteLine().T(" in the LcTable.").End();
}

void nUnitsExample2(LectureWriter& w) {
  w.U("Example").End(1);
  w.T("An auto repair man would like to estimate the time which new ").End(0.3);
  w.T("mechanics will take to replace their ").T("12", kBlue).T("th through their ");
  w.T("20", kBlue).T("th").End(0.3);
  w.T("engine.  Replacing an engine is known to have a ").T("90%", kGreen).T(" learning");
  w.End(0.3);
  w.T("curve and the time required for a new mechanic to replace their").End(0.3);
  w.T("first engine is estimated to be ").T("15", kDarkRed).T(" hours.").End();
  w.Blank();
  w.U("Solution").End(1);
  w.T("The time required to complete the ").T("mth").T(" through the ").T("nth").T(" units (");
  w.Gap(1).T("m < n").T(" )").End(0.3);
  w.T("can be found by summing the individual times required to complete").End(0.3);
  w.T("the units.  However").Comma().T(" it is much easier to calculate it as the total time");
  w.End(0.3);
  w.T("required to complete n units ").T("minus", kMagenta);
  w.T(" the total time required to complete").End(0.3);
  w.T("the first").T(" m-1 units when the learning curve percent is ").T("L%", kGreen).T(".");
  w.End(2);
  // The subtrahend ends at m-1 because unit m itself belongs to the range: for the 12th to the
  // 20th engine, T11 is taken from T20, which leaves nine units.
  w.At(49).Sub("T", "m...n").T(" = ").Sub("T", "n").Gap(1).T(" -", kMagenta);
  w.Sub(" T", "m-1").End(3);
  w.T("In this example").Comma().End();
  w.At(47).T("m    ");
  const double e = w.X();
  w.T("=    ").T("12", kBlue).Comma().Gap(15).T("n  ");
  const double f = w.X();
  w.T("=  ").T("20", kBlue).End(1);
  // The width of an "x" serves as the unit for setting the labels left of the "=" signs at `e` and
  // `f`, so the distance grows with the font.
  const double x = w.Width("x");
  w.At(e - 3.5 * x).T("L%     ").At(e).T("=    ").T("90%", kGreen).Comma();
  w.At(f - 2 * x).Sub("t", "1").At(f).T("=  ").T("15", kDarkRed).T(" hrs").End();
}

void nUnitsExample2Continued(LectureWriter& w) {
  w.Blank();
  // The page's positions are scaled by XFactor, but the 5 mm between `c` and the "=" column is
  // not: at XFactor 1 `eq` is 33, at 1.2 it is 38.6.
  const double c = 28 * w.xf(), eq = c + 5;
  w.At(21 * w.xf()).Sub("T", "12...20").At(eq).T("  =  ").Sub("T", "20").T("  -  ");
  w.Sub("T", "11").End().Blank();
  struct Term {
    const char* units;
    const char* total;
    const char* product;
    double x;
  };
  // Both totals use the first unit's 15 hours: 15 x 14.6079 = 219.1185 and 15 x 8.6891 = 130.3365.
  // Their difference, 88.782, is printed after the loop as text, so a changed term must be carried
  // there too.
  for (const Term& t :
       {Term{"20", "14.6079", "219.1185", 27}, Term{"11", "8.6891", "130.3365", 28}}) {
    w.At(t.x * w.xf()).Sub("T", t.units).At(eq).T("  =  ").Sub(" t", "1").Times().Gap(2);
    w.T(std::string(" Total unit time for ") + t.units + " units").End(1.5);
    w.At(eq).T("  =  ").Gap(1).T("15").Gap(1).Times().T(t.total, kBlue);
    w.T("    (From the LcTable)").End(1.5);
    w.At(eq).T("  =  ").Gap(1).T(t.product).T(" hrs").End(5);
  }
  w.At(22 * w.xf()).Sub("T", "12...20 ").At(eq).T("  =  ").Gap(1).T("219.1185 ").T(" - ");
  w.T("130.3365").End(1);
  w.At(eq).T("  =  ").Gap(1).T("88.782").T(" (or) ").Gap(1).T("88.78", kRed).T(" hrs").End(5);
  // Column 6 is also this page's margin in the layout table. Note() counts its indentation from
  // the margin, so the note must start there for its continuation lines to fit.
  w.Column(6).Note().T("The total unit times").Gap(1).T("8.6891", kBlue).T(" and").Gap(1);
  w.T("14.6079", kBlue).T(" can be found by looking");
  w.NoteLine().T("at the total time for 11 and 20 units and the ").T("90%", kGreen);
  w.T(" column in the ");
  w.NoteLine().T("LcTable.").End();
}

void nUnitsExample3(LectureWriter& w) {
  forms::Form& f = w.form();
  w.U("Example").End(1);
  w.Size(8.25);
  // The weight is kept and put back because the LectureWriter constructor sets size and colour but
  // not bold; left on, it could carry over to the next page drawn.
  const bool bold = f.FontBold();
  if (w.at(1.05)) f.FontBold(true);
  w.T("A professor would like to estimate the time required for his student to solve the "
      "remaining ")
      .End();
  w.T("problems from the given set of ").T("12", kBlue).T(" problems when the student took ");
  w.T("20", kDarkRed).T(" minutes to solve ").End();
  w.T("the first problem.  From past results he knows that the learning curve percent for the ");
  w.End();
  w.T("student is ").T("85%", kGreen);
  w.T(".  Estimate the time required for the student to solve the remaining problems.").End(1);
  w.Size(9.75);
  f.FontBold(bold);
  w.U("Solution").End(0.5);
  w.T("The time required to solve the last n-1 problems can be calculated as ").End();
  w.T("the total time required to solve the n problems ").T("minus", kMagenta);
  w.T(" the time required to").End();
  w.T("solve the first problem").Comma().T(" when the learning curve percent is ");
  w.T("L%", kGreen).T(".").End(1);
  w.T("In this example").Comma().End();
  w.At(40).T("n  =  ").T("12", kBlue).Comma().Gap(8).T("L%  =  ").T("85%", kGreen).Comma();
  w.Gap(8).Sub("t", "1").T("  =  ").T("20", kDarkRed).T(" mins").End(1);
  // The rule of the engine example with m = 2: the time to subtract is T1, which is just t1
  // because 1^b = 1. So 20 x 8.2444 = 164.888, less 20, gives 144.888.
  w.At(24).Sub("T", "2...12").At(34).T("  =  ").Sub("T", "12").T("  -  ").Sub("t", "1").End(2);
  w.At(28).Sub("T", "12").At(34).T("  =  ").Sub(" t", "1").Times().Gap(2);
  w.T(" total unit time for 12 units").End(0.5);
  w.At(34).T("  =  ").Gap(1).T("20").Gap(1).Times().T("8.2444", kBlue);
  w.T("    (from the LcTable)").End(0.5);
  w.At(34).T("  =  ").Gap(1).T("164.888").T(" mins").End(1);
  w.At(22).Sub("T", "2...12").At(34).T("  =  ").Gap(1).T("164.888 ").T(" - ").T("20").End(0.5);
  w.At(34).T("  =  ").Gap(1).T("144.888").T(" (or) ").Gap(1).T("144.89", kRed).T(" mins").End(2);
  w.Size(8.25);
  w.Note().T("The total unit time").Gap(1).T("8.2444", kBlue);
  w.T(" can be found by looking at the total time for 12 units");
  w.NoteLine().T("and the ").T("85%", kGreen).T(" column in the LcTable.").End();
  w.Size(9.75);
}

}  // namespace

// A page outside 1..8 returns before the LectureWriter is made, since its constructor already
// clears the window. Otherwise page 3, for example, takes layouts[2]: 1 mm from the top, margin at
// column 6, printed by kthUnitExample.
PrintedPage PrintUnitPage(forms::Form& window, int page) {
  struct Layout {
    double top;
    int column;
    void (*print)(LectureWriter&);
  };
  // The order of the rows is the page order; a row moved here also needs its caption moved in
  // LecturePageCaption.
  static const Layout layouts[8] = {{2, 6, overview},
                                    {0, 6, kthUnitDefinition},
                                    {1, 6, kthUnitExample},
                                    {0, 6, nUnitsDefinition},
                                    {1, 6, nUnitsExample1},
                                    {3, 6, nUnitsExample2},
                                    {0, 6, nUnitsExample2Continued},
                                    {0.5, 5, nUnitsExample3}};
  if (page < 1 || page > 8) return {};
  const Layout& l = layouts[page - 1];
  LectureWriter w(window, l.top, l.column);
  l.print(w);
  window.Caption(LecturePageCaption(page));
  return w.page();
}

}  // namespace learnrate::ui
