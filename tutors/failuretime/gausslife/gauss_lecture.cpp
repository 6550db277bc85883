// The nine lecture pages: reliability under normal failure times, the use
// of the standard normal tables, and one worked example, a jet engine whose
// life is normal with mean 4 and standard deviation 1 hundred thousand
// miles, in three parts.
#include <algorithm>
#include <tuple>
#include <utility>

#include "shell/frame/state.h"
#include "tutors/failuretime/gausslife/gauss_pages.h"
#include "tutors/failuretime/gausslife/page_curves.h"
#include "tutors/failuretime/gausslife/page_pieces.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace gausslife {

namespace {

using namespace failuretime;

constexpr forms::Color kReliabilityGrey = forms::RGB(128, 128, 128);

// (T - mu) over sigma, stacked.
Piece letters() { return Fraction({Given("T"), Black(" - "), Mu()}, {Sigma()}); }

// (t - m) over s of the example's numbers: the time teal, the mean magenta,
// the standard deviation red.
Piece numbers(const char* time, const char* mean, const char* sd,
              forms::Color timeColour = kGivenColour) {
  return Fraction({{time, timeColour}, Black(" - "), Mtbf(mean)}, {Red(sd)});
}

std::vector<Piece> zScore() { return {Blue("z"), Black(" = "), letters()}; }

// A black line that leaves the page's cursor where it was (a drawn line
// moves it to its end).
void blackLine(forms::Form& f, double x1, double y1, double x2, double y2) {
  const double x = f.CurrentX(), y = f.CurrentY();
  f.Line(x1, y1, x2, y2, forms::vbBlack);
  f.CurrentX(x);
  f.CurrentY(y);
}

// The small type of the curves' pointer labels.
void smallType(forms::Form& f) {
  const float ff = shell::state().FontFactor;
  if (ff == 1.6f || ff == 1.25f) {
    f.FontName("ms sans serif");
    f.FontSize(8.25f);
  } else {
    f.FontName("Small fonts");
    f.FontSize(failuretime::kSmallPrintPoints * ff);
  }
}

// A label in the small type with its left end at x, centred on y; the
// page's font comes back.
void smallLabel(PageWriter& w, const std::string& text, double x, double y, forms::Color colour) {
  forms::Form& f = w.surface();
  const std::string face = f.FontName();
  const float size = f.FontSize();
  const forms::Color ink = f.ForeColor();
  const double backX = f.CurrentX(), backY = f.CurrentY();
  smallType(f);
  f.ForeColor(colour);
  f.CurrentX(x);
  f.CurrentY(y - f.TextHeight(text) / 2);
  f.PrintPart(text);
  f.ForeColor(ink);
  f.FontName(face);
  f.FontSize(size);
  f.CurrentX(backX);
  f.CurrentY(backY);
  w.Note(text);
}

// A black pointer line from (x1, y1) to (x2, y2) with a small label beyond
// its end.
void pointer(PageWriter& w, double x1, double y1, double x2, double y2, const std::string& label,
             forms::Color colour) {
  forms::Form& f = w.surface();
  blackLine(f, x1, y1, x2, y2);
  const std::string face = f.FontName();
  const float size = f.FontSize();
  smallType(f);
  const double width = f.TextWidth(label), height = f.TextHeight(label);
  f.FontName(face);
  f.FontSize(size);
  smallLabel(w, label, x2 > x1 ? x2 + 30 : x2 - 30 - width, y2 - height / 2, colour);
}

// The curve's variable, right of its axis on the axis line (by default the
// cursor's line).
void besideCurve(PageWriter& w, double right, double gap, Piece letter, double axisY = -1) {
  forms::Form& f = w.surface();
  const double backX = f.CurrentX(), backY = f.CurrentY();
  f.CurrentY((axisY >= 0 ? axisY : backY) - f.TextHeight("T") / 2);
  w.LineAt(right + gap, {std::move(letter)});
  f.CurrentX(backX);
  f.CurrentY(backY);
}

// A line that holds a stacked fraction, with room above and below it.
void fractionLine(PageWriter& w, const std::vector<Piece>& pieces, int column) {
  w.Down(150);
  w.Line(pieces, column);
  w.Down(150);
}

void heading(PageWriter& w, const char* words) { w.Line({Underlined(words), Black(":")}, 5); }

void introduction(PageWriter& w) {
  w.Blank();
  w.Blank();
  heading(w, "Reliability");
  w.Line({Blue("Reliability "),
          Black("is the probability that a product will survive for a specified period")},
         5);
  w.Line({Black("of time (e.g., 5 years).")}, 5);
  w.Blank();
  heading(w, "Reliability with Normal Failure Times");
  w.Line({Black("The product life or time to failure of a product, "), Given("T"),
          Black(", can be modeled using a ")},
         5);
  w.Line({Black("Normal distribution.  The "), Blue("Normal distribution "),
          Black("is bell shaped and is completely ")},
         5);
  w.Line({Black("specified if both its mean, "), Mu(), Black(", and its standard deviation, "),
          Sigma(), Black(", are known.  The ")},
         5);
  w.Line({Black("total area under the Normal curve equals one.  The area under the Normal ")}, 5);
  w.Line({Black("curve to the right of "), Given("T "),
          Black("represents the probability that the product life will be ")},
         5);
  w.Line({{"at least T ", kReliabilityGrey},
          Black("and thus represents the "),
          {"Reliability ", kReliabilityGrey},
          Black("of the product.")},
         5);
  w.Blank();
  w.Down(900);
  PageCurve c;
  c.region = {Region::Upper, 0.75f, 0};
  c.label = "0";
  DrawPageCurve(w, 2800, c);
}

// The table buttons of page 2 stand in a row at this top, from left to
// right Table 1 (0 to z), Table 2 (z up to 0) and Table 3 (z from 0); their
// boxes take the pictures' size.
constexpr double kRowTop = 4870;
constexpr double kButtonSide = 510;
constexpr double kButtonLefts[] = {1170, 2880, 4590};

// "Table" left of the row of buttons whose top is `rowTop`, centred on it;
// "Area" under it, and under each button what its table's area runs over.
void tableButtonLabels(PageWriter& w, double rowTop) {
  forms::Form& f = w.surface();
  const double x = f.TextWidth("x");
  const double back = f.CurrentY();
  f.CurrentY(rowTop + (kButtonSide - f.TextHeight("T")) / 2);
  w.LineAt(2 * x, {Black("Table")});
  f.CurrentY(rowTop + kButtonSide + 120);
  const double centre = kButtonSide / 2;
  const double offset = f.TextWidth("z to z0");
  w.LineAt(2 * x,
           {Given("Area"), At(kButtonLefts[0] + centre - f.TextWidth("0 t"), Black("0 to z")),
            At(kButtonLefts[1] + centre - offset, Black("-")), Infinity(), Black(" to z(z "),
            SymbolSign("\xA3"), Black(" 0)"), At(kButtonLefts[2] + centre - offset, Black("-")),
            Infinity(), Black(" to z(z "), SymbolSign("\xB3"), Black(" 0)")});
  f.CurrentY(back);
}

// Returns the top of its row of table buttons.
double normalTable(PageWriter& w) {
  heading(w, "The Standard Normal Table");
  w.Line({Black("In order to calculate probabilities for a product whose life has a Normal ")}, 5);
  w.Line({Black("distribution, the Normal random variable ("), Given("T"),
          Black(") must be converted into a Standard ")},
         5);
  w.Line({Black("Normal random variable ("), Blue("z"),
          Black(").  The Standard Normal random variable has a mean ")},
         5);
  w.Line({Black("of zero and a standard deviation of one.  The conversion is accomplished ")}, 5);
  w.Line({Black("using the formula for the "), Blue("z-score "), Black("shown below:")}, 5);
  w.Down(200);
  fractionLine(w, zScore(), 30);
  w.Line({Black("where")}, 5);
  // The four meanings start from one x, past the widest of the letters.
  forms::Form& f = w.surface();
  const double x = f.TextWidth("x");
  const double meaning = 15 * x + f.TextWidth("m ");
  w.Line({Given("T"), At(meaning, Black("= the value of the Normal random variable"))}, 15);
  w.Line({Mu(), At(meaning, Black("= the mean of the Normal random variable"))}, 15);
  w.Line({Sigma(), At(meaning, Black("= the standard deviation of the Normal random variable"))},
         15);
  w.Line({Blue("z"), At(meaning, Black("= the value of the Standard Normal random variable."))},
         15);
  w.Blank();
  w.Line({Black("Once the conversion is accomplished, probabilities can be found using the ")}, 5);
  w.Line({Blue("Standard Normal Table"),
          Black(".  Three typical Normal tables are shown below.  These ")},
         5);
  w.Line({Black("tables are available on the toolbar or under the options pull-down menu.  Once ")},
         5);
  w.Line(
      {Black("a table has been selected, instructions for using the table are found under the ")},
      5);
  w.Line({Underlined("H"), Black("elp menu item.  The "), Given("shaded area "),
          Black("for each table "), Given("represents"), Black(" the"), Given(" probability")},
         5);
  w.Line({Black("associated with each z value in the table.")}, 5);
  // The row stands at its place, or below the text where a larger type
  // (the 120-DPI screens) brings the text's last line down to it.
  const double rowTop = std::max(kRowTop, f.CurrentY() + f.TextHeight("X") / 4);
  tableButtonLabels(w, rowTop);
  return rowTop;
}

void example(PageWriter& w, const char* part, const std::vector<std::vector<Piece>>& question) {
  w.Line({Black("The life of a jet engine can be modeled using a Normal distribution with a ")}, 3);
  w.Line({Mtbf("mean "), Black("of "), Mtbf("4 "), Black("hundred thousand miles and a "),
          Red("standard deviation "), Black("of "), Red("1 "), Black("hundred thousand miles.")},
         3);
  w.Blank();
  w.Line(Join({Blue(part), Black(":  ")}, question[0]), 3);
  for (std::size_t i = 1; i < question.size(); ++i) w.Line(question[i], 9);
  w.Blank();
  w.Line({Blue("Solution")}, 3);
  w.Line({Black("In the problem, we are given "), Mu(), Black(" = "), Mtbf("4"), Black(" and "),
          Sigma(), Black(" = "), Red("1"), Black(".")},
         3);
}

void part1Page1(PageWriter& w) {
  example(w, "Part 1",
          {{Black("The manufacturer has decided to offer a service warranty equal to the ")},
           {Black("mean service life.  Find the probability that a given jet engine will fail")},
           {Black("before the end of the warranty period. ")}});
  w.Line({Black("The average service life is "), Mtbf("4"),
          Black(" hundred thousand miles.  The probability that an ")},
         3);
  w.Line({Black("engine will fail before the end of the"), Given(" warranty period "), Black("or "),
          Given("average service life"), Black(" is ")},
         3);
  w.Line({Black("represented graphically as follows:")}, 3);
  w.Down(1100);
  PageCurve c;
  c.region = {Region::Lower, 4, 0};
  c.mean = 4;
  c.sd = 1;
  const double axisY = w.surface().CurrentY();
  besideCurve(w, DrawPageCurve(w, 2500, c), 100, Given("T"), axisY);
  w.Line({Black("The symbolic representation of the problem is")}, 3);
  w.Line({Black("P("), Given("T"), Black(" < "), Given("4"), Black(").")}, 25);
  fractionLine(w, Join({Black("The z-score is ")}, zScore()), 3);
  w.Line({Black("Continued...")}, 3);
}

void part1Page2(PageWriter& w) {
  w.Line({Black("The z-score is used to convert the Normal random variable to a Standard Normal ")},
         3);
  w.Line({Black("random variable as follows:")}, 3);
  fractionLine(w,
               {Black("P("), Given("T"), Black(" < "), Given("4"), Black(")  =  P( "), letters(),
                Black("  <  "), numbers("4", "4", "1"), Black(" )")},
               25);
  w.Line({Black("=  P(z < 0)")}, 30);
  w.Line({Black("Our problem can now be represented using the Standard Normal distribution.")}, 3);
  w.Down(1100);
  PageCurve c;
  c.region = {Region::Lower, 0, 0};
  c.caption = true;
  const double axisY = w.surface().CurrentY();
  besideCurve(w, DrawPageCurve(w, 2500, c), 200, Black("z"), axisY);
  w.Line(
      {Black(
          "The total probability under the curve of a Normal distribution is one.  Since zero ")},
      3);
  w.Line({Black("is the mean of the Standard Normal distribution and a Normal distribution is")},
         3);
  w.Line(
      {Black("symmetric about its mean, half of the probability is on one side of the mean and ")},
      3);
  w.Line({Black("half is on the other.  Thus,")}, 3);
  w.Line({Black("P(z < 0) = "), Red(".5")}, 30);
}

void part2Page1(PageWriter& w) {
  example(w, "Part 2",
          {{Black("Find the probability that a given jet engine will function for more than ")},
           {Given("6"), Black(" hundred thousand miles.")}});
  w.Line({Black("The probability that a jet engine will function for more than "), Given("6 "),
          Black("hundred thousand ")},
         3);
  w.Line({Black("miles is represented graphically as follows:")}, 3);
  w.Down(1100);
  forms::Form& f = w.surface();
  PageCurve c;
  c.region = {Region::Upper, 6, 0};
  c.mean = 4;
  c.sd = 1;
  const double right = DrawShadedRozur(w, 28 * f.TextWidth("x"), c);
  // From where the curve leaves the pen, an arrow pointing left at the
  // curve, its end marked with the whole area under it.
  const shell::ShellState& s = shell::state();
  const bool design = s.XFactor == 1.0f && s.FontFactor != 1.05f;
  const double tipX = f.CurrentX() + (design ? 980 : 780);
  const double tipY = f.CurrentY() - (design ? 280 : 380);
  const double shaft = design ? 100 : 180;
  blackLine(f, tipX, tipY, tipX + shaft, tipY);
  blackLine(f, tipX, tipY, tipX + 50, tipY - 50);
  blackLine(f, tipX, tipY, tipX + 50, tipY + 50);
  smallLabel(w, "1", tipX + shaft + 30, tipY, failuretime::kRed);
  besideCurve(w, right, 100, Given("T"));
  w.Down(350);
  w.Line({Black("The symbolic representation of the problem is")}, 3);
  w.Line({Black("P("), Given("T"), Black(" > "), Given("6"), Black(").")}, 32);
  fractionLine(w, Join({Black("The z-score is ")}, zScore()), 3);
  w.Line({Black("Continued...")}, 3);
}

void part2Page2(PageWriter& w) {
  w.Line({Black("The z-score is used to convert the Normal random variable to a Standard Normal ")},
         3);
  w.Line({Black("random variable as follows:")}, 3);
  fractionLine(w,
               {Black("P("), Given("T"), Black(" > "), Given("6"), Black(")  =  P( "), letters(),
                Black("  >  "), numbers("6", "4", "1"), Black(" )")},
               25);
  w.Line({Black("=  P(z > "), Blue("2"), Black(")")}, 30);
  w.Line({Black("Our problem can now be represented using the Standard Normal distribution.")}, 3);
  w.Down(1100);
  forms::Form& f = w.surface();
  PageCurve c;
  c.region = {Region::Upper, 2, 0};
  const double right = DrawShadedRozur(w, 28 * f.TextWidth("x"), c);
  besideCurve(w, right, 100, Black("z"));
  w.Down(350);
  w.Line({Black("Continued...")}, 3);
}

void part3Page1(PageWriter& w) {
  example(w, "Part 3",
          {{Black("Find the service life that will produce an average wear out percent ")},
           {Black("of "), Given("10%"), Black(". ")}});
  w.Line({Black("In this problem, we are given a probability (''an average wear out percent of "),
          Given("10%"), Black("'')")},
         3);
  w.Line({Black("and asked to find the service life.  Thus, the problem can be represented as "
                "follows:")},
         3);
  w.Blank();
  w.Line({Black("P("), Given("T"), Black(" < "), Red("?"), Black(") = "), Given(".10")}, 15);
  w.Down(1100);
  PageCurve c;
  c.region = {Region::Lower, -1.28f, 0};
  c.label = ".10";
  c.marks = true;
  const double axisY = w.surface().CurrentY();
  besideCurve(w, DrawPageCurve(w, 3000, c), 100, Given("T"), axisY);
  w.Line({Black("Continued...")}, 3);
}

// The table buttons' pictures are 32 pixels square (design twips).
constexpr double kTableButtonSide = 480;

// Returns the top left corner of the table button it leaves room for in
// its second line.
std::pair<double, double> part3Page2(PageWriter& w) {
  w.Line({Black("For the Standard Normal distribution, the "), Blue("z"),
          Black(" value for which P(Z < "), Blue("z"), Black(") = "), Given(".10 "), Black("can ")},
         3);
  // Table 1's button stands in the line, 50 after its words and 100 before
  // the rest; the line is
  // centred on the button, which clears the lines above and below.
  forms::Form& f = w.surface();
  const double words = 3 * f.TextWidth("x") + f.TextWidth("be found using the ");
  const double buttonTop = f.CurrentY() + 20;
  const double gap = std::max(0.0, (kTableButtonSide - f.TextHeight("X")) / 2);
  f.CurrentY(buttonTop + gap);
  w.Line({Black("be found using the "),
          At(words + 50 + kTableButtonSide + 100,
             Black("table by looking inside the table for the probability "))},
         3);
  w.Note("[Table 1 button]");
  f.CurrentY(buttonTop + kTableButtonSide + 20);
  w.Line({Black("closest to "), Blue(".40"), Black(" and then finding the associated z value.")},
         3);
  // The table's cell beside the curve of the tail.
  w.Down(150);
  const double excerptTop = f.CurrentY();
  f.CurrentX(3 * f.TextWidth("x"));
  DrawTableExcerpt(w, 0.08f, 1.2f, 0.3997);
  w.Down(1200);
  PageCurve c;
  c.region = {Region::Lower, -1.28f, 0};
  c.label = ".10";
  c.caption = true;
  const double axisY = f.CurrentY();
  const double right = DrawShadedRozur(w, 6000, c);
  // Pointers to the two areas of the table's story, from just either side
  // of the mean out above the curve: the half above it, and the .40 between
  // -1.28 and the mean.
  const double centre = (6000 + right) / 2;
  pointer(w, centre + 150, axisY - 550, centre + 700, axisY - 950, ".5", kBlack);
  pointer(w, centre - 150, axisY - 550, centre - 700, axisY - 1150, ".40", failuretime::kBlue);
  f.CurrentY(excerptTop + 2200 + 150);
  fractionLine(w,
               {Black("Thus, "), Blue("z"), Black(" = "), Blue("-1.28"),
                Black(".  We also know that "), Blue("z"), Black(" = "), letters(), Black("  =  "),
                numbers("?", "4", "1", kRed), Black(".")},
               3);
  fractionLine(w,
               {Black("Substituting "), Blue("z"), Black(" = "), Blue("-1.28"), Black(", we have "),
                Blue("-1.28"), Black("  =  "), numbers("?", "4", "1", kRed)},
               20);
  w.Line({Red("?"), Black("  =  "), Blue("-1.28"), Black("("), Red("1"), Black(") + "), Mtbf("4"),
          Black("  =  "), Red("2.72"), Black(".")},
         20);
  w.Line({Black("Thus, the service life that will produce an average wear out percent of only ")},
         3);
  w.Line({Black("10% is "), Red("2.72"), Black(" hundred thousand miles.")}, 3);
  return {words + 50, buttonTop};
}

}  // namespace

std::string GaussPages::DrawLecture(PageWriter& page, int number) const {
  drawn_ = number == 2   ? Drawn::Lecture2
           : number == 7 ? Drawn::Lecture7
           : number == 9 ? Drawn::Lecture9
                         : Drawn::Other;
  switch (number) {
    case 1:
      introduction(page);
      return "Introduction";
    case 2:
      tableRowTop_ = normalTable(page);
      return "Using the Standard Normal Table";
    case 3:
      part1Page1(page);
      return "Example (Part 1) Page 1 of 2";
    case 4:
      part1Page2(page);
      return "Example (Part 1) Page 2 of 2";
    case 5:
      part2Page1(page);
      return "Example (Part 2) Page 1 of 3";
    case 6:
      part2Page2(page);
      return "Example (Part 2) Page 2 of 3";
    case 7:
      PrintLookup(page, ExampleTable(), {Region::Upper, 2, 0}, false);
      // As on a solution's look-up page: one and a half lines above the
      // table buttons.
      page.surface().CurrentY(5700 - 1.5 * page.surface().TextHeight("Y"));
      page.Line({Black("If you wish to see the solution using another table, click on the top of "
                       "the table.")},
                3);
      return "Example (Part 2) Page 3 of 3";
    case 8:
      part3Page1(page);
      return "Example (Part 3) Page 1 of 2";
    case 9:
      std::tie(lectureButtonLeft_, lectureButtonTop_) = part3Page2(page);
      return "Example (Part 3) Page 2 of 2";
    default:
      return "";
  }
}

}  // namespace gausslife
