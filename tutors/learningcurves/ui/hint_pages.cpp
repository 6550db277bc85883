// The three hint levels of each question type, printed on the Tutor window
// in millimetres: level 1 the formulas, level 2 the question's values (or
// the second formula), level 3 the LcTable values the question needs. Each
// level is framed by a dark red box; level k is shown below levels 1..k-1.
#include <algorithm>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/form_print.h"
#include "shell/state.h"
#include "tutors/learningcurves/engine/lc_table.h"
#include "tutors/learningcurves/engine/questions.h"
#include "tutors/learningcurves/ui/page_writer.h"
#include "tutors/learningcurves/ui/tutor_window.h"
#include "tutors/learningcurves/ui/windows.h"

namespace learnrate::ui {

namespace {

// Prints the hints of a learning-curve question straight onto a form and returns the same content
// as plain text. PrintHints prepares the page and makes one writer, and printLevel picks the
// routine for the question type, once per level from 1 upward. Each routine works in the same
// order: Start fixes the margin and the top, chained calls print pieces and add them to the text,
// and Box frames what was printed. The form's print position and the writer's margin carry over
// from one level to the next, so the order of calls decides the layout.
constexpr forms::Color kBoxRed = forms::RGB(128, 0, 0);

// The printer of one hint page: pieces at the print position, subscripts,
// the multiplication sign, arrows, and the boxes around the levels.
class HintWriter {
 public:
  // Keeps references only, so the form and the question must outlive the writer. PrintHints meets
  // this by using it as a local.
  HintWriter(forms::Form& f, const LearningQuestion& q) : f_(f), q_(q) {}

  float ff() const { return shell::state().FontFactor; }
  float xf() const { return shell::state().XFactor; }
  float yf() const { return shell::state().YFactor; }
  // True at a font factor of 1.6. The level routines then leave a larger gap under some boxes and
  // put fraction bars 1 mm lower, and Sub uses its fixed subscript size.
  bool large() const { return IsFactor(ff(), 1.6); }

  // A level's start: `feeds` line feeds and `down` mm, the margin at `column`.
  void Start(int feeds, double down, int column) {
    // These line feeds are also recorded in the plain text, while the millimetres of `down` are
    // not.
    for (int i = 0; i < feeds; ++i) NewLine();
    f_.CurrentY(f_.CurrentY() + down);
    f_.CurrentX(0);
    if (column > 0) {
      f_.Tab(column);
      // The column is turned into a page position by printing a tab, so the margin is known only
      // after the tab has moved the print position.
      margin_ = f_.CurrentX();
    } else {
      // A column of 0 keeps the margin of the level printed before. This works because one writer
      // prints every level of a page.
      f_.CurrentX(margin_);
    }
    // Box takes this as the upper edge of the level, so it has to be read after the feeds and the
    // downward shift.
    top_ = f_.CurrentY();
  }
  // Frames everything printed since Start. The lower edge comes from the current print position,
  // so the last line must already have been ended. `right` is a page position scaled by XFactor,
  // not a width counted from the margin, and `gap` is the space below the text.
  void Box(double dx, double dy, double right, double gap) {
    const double bottom = f_.CurrentY();
    f_.DrawWidth(2);
    f_.Line(margin_ - dx, top_ - dy, right * xf(), bottom + gap, kBoxRed, forms::LineShape::Box);
    f_.DrawWidth(1);
    // Only x is set again here. The next level starts from the y position that is current after
    // the box is drawn.
    f_.CurrentX(margin_);
    plain_ += "\n";
  }

  // The basic step of the writer: prints a piece in its colour and adds the same text, without the
  // colour, to the transcript. Returning the writer is what lets the level routines chain pieces
  // on one line.
  HintWriter& T(const std::string& text, forms::Color colour = forms::vbBlack) {
    shell::PrintPieceInColour(f_, colour, 0, text);
    plain_ += text;
    return *this;
  }
  // "t" (or another text) with its subscript, lowered and smaller.
  HintWriter& Sub(const std::string& text, const std::string& sub) {
    // The main text and its subscript go into the transcript side by side, so "t" with subscript
    // "1" reads "t1" there.
    T(text);
    const float size = f_.FontSize();
    const double y = f_.CurrentY();
    // The subscript is normally 7 points times the font factor. At factors 1.25, 1.28 and 1.6 it
    // is held at 8.25; 1.25 would otherwise give 8.75.
    f_.FontSize(large() || IsFactor(ff(), 1.25) || IsFactor(ff(), 1.28) ? 8.25f : 7 * ff());
    f_.CurrentY(y + 2);
    T(sub);
    f_.FontSize(size);
    // Size and height are put back so that the text after the subscript continues on the original
    // line.
    f_.CurrentY(y);
    return *this;
  }
  // The multiplication sign of the symbol font.
  HintWriter& Times(const char* around = " ") {
    // The font name is saved because the sign exists at this code only in the Symbol font. Without
    // the later restore, the following words would come out as Greek letters.
    const std::string name = f_.FontName();
    f_.CurrentX(f_.CurrentX() + 0.3);
    f_.PrintPart(around);
    f_.FontName("Symbol");
    f_.PrintPart("\xB4");
    f_.FontName(name);
    f_.PrintPart(around);
    // The transcript has no fonts, so it gets the Latin-1 multiplication sign (D7) in place of the
    // Symbol code (B4).
    plain_ += std::string(around) + "\xD7" + around;
    return *this;
  }
  // An arrow of the symbol font on a line of its own at x ("\xDF" down, "\xDD" up).
  void Arrow(double x, bool down) {
    const std::string name = f_.FontName();
    const float size = f_.FontSize();
    f_.CurrentX(x);
    f_.FontName("Symbol");
    f_.FontSize(10 * ff());
    // Print ends the line, unlike PrintPart. The x position is not returned to the margin here, as
    // End would do.
    f_.Print(down ? "\xDF" : "\xDD");
    f_.FontName(name);
    f_.FontSize(size);
    plain_ += down ? "(down)\n" : "(up)\n";
  }
  // The raised ", " between listed values.
  HintWriter& CommaSpace() {
    const float size = f_.FontSize();
    shell::PrintRaisedComma(f_, 1.2, 13.5f * ff(), size);
    f_.PrintPart(" ");
    // The transcript gets an ordinary comma and space, whatever the size and height of the printed
    // one.
    plain_ += ", ";
    return *this;
  }
  HintWriter& End(double extra = 0) {
    NewLine();
    f_.CurrentY(f_.CurrentY() + extra);
    f_.CurrentX(margin_);
    return *this;
  }
  // `x` is a position on the page, not an offset; callers that want an offset add margin()
  // themselves.
  HintWriter& At(double x) {
    f_.CurrentX(x);
    return *this;
  }
  // The print position so that `text` ends at x.
  HintWriter& EndAt(double x, const std::string& text) {
    // Prints nothing; it only measures `text` in the current font and moves. Passing just the
    // label, as in EndAt(c, "n") followed by "n  =  12", ends the label at c, so the equals signs
    // of several lines stand in one column.
    f_.CurrentX(x - f_.TextWidth(text));
    return *this;
  }
  double X() const { return f_.CurrentX(); }
  double Width(const std::string& text) const { return f_.TextWidth(text); }
  double margin() const { return margin_; }

  // u followed by its suffix ("3rd unit").
  HintWriter& Ord(int u) { return T(OrdinalUnitText(u)); }
  // "a 75%" / "an 80%" with the percent green.
  HintWriter& ArticlePercent() {
    T(PercentArticle(q_.learningPercent));
    return T(std::to_string(q_.learningPercent) + "%", kGreen);
  }
  // A cell of the LcTable in blue.
  HintWriter& Unit(int u) {
    // Shows the table factor for unit `u` at the question's percent with four decimals, so 0.75
    // appears as 0.7500.
    return T(forms::Format(TheLcTable().UnitTime(q_.learningPercent, u), "#0.0000"), kBlue);
  }
  // The cumulative counterpart of Unit: the factor for units 1 to `u` together, which multiplied
  // by the first unit's time gives their total time.
  HintWriter& Total(int u) {
    return T(forms::Format(TheLcTable().TotalTime(q_.learningPercent, u), "#0.0000"), kBlue);
  }
  // A stacked fraction of two texts at the print position: the numerator
  // `up` mm higher, the bar `bar` mm below the numerator's top, the
  // denominator `down` mm below it, starting `indent` after the bar's start.
  void Fraction(const std::string& num, const std::string& den, double up, double bar, double down,
                double indent = 0) {
    // The start is saved because printing the numerator moves it, and the bar and the denominator
    // are both placed from it. With up 4, bar 6 and down 7.5, the numerator starts 4 mm above the
    // line, the bar lies 2 mm below the line's y and the denominator starts 3.5 mm below it.
    const double x = f_.CurrentX(), y = f_.CurrentY();
    const double top = y - up;
    f_.CurrentY(top);
    T(num);
    // The bar is as long as the numerator, so the numerator should be the wider text. Callers
    // centre a shorter denominator with leading spaces or `indent`.
    f_.Line(x, top + bar, x + f_.TextWidth(num), top + bar, forms::vbBlack);
    f_.CurrentX(x + indent);
    f_.CurrentY(top + down);
    plain_ += " / ";
    T(den);
    // Returns to the height of the line but leaves x after the denominator. The caller's next End
    // therefore counts from the line itself, not from the denominator.
    f_.CurrentY(y);
  }

  std::string L() const { return std::to_string(q_.learningPercent); }
  std::string t1() const { return forms::ShortestText(q_.firstUnitTime); }
  const std::string& plain() const { return plain_; }

 private:
  // Every line feed goes through here or is added beside a print call, so that the transcript
  // breaks where the page does.
  void NewLine() {
    f_.Print();
    plain_ += "\n";
  }
  forms::Form& f_;
  const LearningQuestion& q_;
  // `margin_` lasts over the levels of a page, while `top_` is replaced at every Start.
  double margin_ = 0, top_ = 0;
  std::string plain_;
};

// The values of "In our problem" aligned at a value column.
void inOurProblem(HintWriter& w, bool comma) {
  w.T(" In our problem");
  if (comma) w.CommaSpace();
}

// Serves question types 1 and 2, which differ in wording, layout and the table column used: the
// time of unit n alone, or of all n units. Either is the first unit's time multiplied by a factor.
// Level 3 gives that factor and leaves the multiplication to the student.
void unitOrTotalTime(HintWriter& w, const LearningQuestion& q, int level, bool total) {
  const double R = total ? 128 : 120;
  const int column = total ? 12 : 15;
  const double dx = 9;
  const int n = q.askedUnits;
  if (level == 1) {
    w.Start(1, total ? 2 : 1, column);
    const std::string label1 = total ? "Time required to produce the first unit   =  "
                                     : "Time required to produce the first unit  =  ";
    w.T(label1).Sub("t", "1").End(1);
    if (total) {
      w.T("Total time required to produce 'n' units  =  ").Sub("T", "n").End(2);
      w.Sub("T", "n").T("  =  ").Sub(" t", "1").Times().T("total unit time for 'n' units").End(1);
      w.Arrow(w.margin() + 41, true);
      w.At(w.margin() + 12).T("(This can be found from the LcTable").End();
      w.At(w.margin() + 10.5).T("   with the given learning curve percent.)").End();
    } else {
      const std::string label2 = "Time required to produce the nth unit  =  ";
      // The second label is shorter, so it is placed to end where the first one ended, which lines
      // up the two symbols.
      w.EndAt(w.margin() + w.Width(label1), label2).T(label2).Sub("t", "n").End(1);
      w.Sub("t", "n").T("  =  ").Sub(" t", "1").Times();
      w.T("unit time required for the nth unit  ").End(1);
      w.Arrow(w.margin() + 36, true);
      w.At(40).T("(This can be found from the LcTable").End();
      w.At(40).T("  with the given learning curve percent.)").End();
    }
    w.Box(dx, 2, R, 2 * w.yf());
  } else if (level == 2) {
    w.Start(1, total ? 2 : 3, column);
    inOurProblem(w, true);
    w.End(-1.5);
    w.At((total ? 64 : 63) * w.xf()).Sub("t", "1");
    // The position just after the symbol becomes the column at which the labels of the next two
    // lines end.
    const double c = w.X();
    w.T("  =  " + w.t1() + (total ? " days" : " hrs")).End(1);
    w.EndAt(c, "n").T("n  =  " + std::to_string(n)).End(1);
    w.EndAt(c, "Zidovive curve percent").T("Zidovive curve percent  =  " + w.L() + "%").End();
    w.Box(dx, total ? 2 : 3, R, (total && w.large() ? 8 : 6) * w.yf());
  } else {
    w.Start(1, total ? 2 : 3, column);
    if (total) {
      w.T("The total unit time required to produce the " + std::to_string(n) + " units").End(0.5);
      w.T("is ").Total(n).T(" when the learning curve percent is " + w.L() + "%.").End();
    } else {
      w.T("The unit time required for the ").Ord(n).T(" is ").Unit(n).End(0.5);
      w.T("when the learning curve percent is " + w.L() + "%.").End();
    }
    w.Box(dx, total ? 2 : 3, R, 3);
  }
}

// The first unit's time is the given unit's time divided by its table factor. With unit 4 taking
// 64 days and a factor of 0.6400, that is 100 days; level 2 shows the 64, level 3 the 0.6400, and
// the division is not printed.
void firstFromUnit(HintWriter& w, const LearningQuestion& q, int level) {
  const int k = q.givenUnits;
  if (level == 1) {
    w.Start(2, 4, 5);
    w.T("Time required to produce the first unit  =  ");
    w.Fraction("Time to produce the nth unit ", "        Unit time for nth unit", 4,
               w.large() ? 7 : 6, 7.5);
    w.End(1);
    w.Arrow(103, true);
    w.At(67).T("(This can be found from the LcTable").End();
    w.At(68).T(" with the given learning curve percent.)").End();
    w.Box(2, 6, 140, 3);
  } else if (level == 2) {
    w.Start(1, 3, 5);
    w.T(" In our problem, ").End(1);
    w.At(w.margin() + 17).T(" Time required for the ").Ord(k);
    const double c = w.X();
    w.T("  =  " + std::to_string(q.givenTime) + " days").End(1);
    w.EndAt(c, "Zidovive curve percent").T("Zidovive curve percent  =  " + w.L() + "%").End();
    w.Box(2, 2, 140, 8);
  } else {
    w.Start(2, 0, 5);
    w.T("The unit time required for the ").Ord(k).T(" is ").Unit(k).T(" when the learning");
    w.End(0.5).T("rozur percent is " + w.L() + "%.").End();
    w.Box(2, 3, 140, 3);
  }
}

// Units m to n take the total for n less the total for m - 1. For units 5 to 10 the second total
// is that of 4 units, so that unit 5 itself stays in the result.
void unitsRange(HintWriter& w, const LearningQuestion& q, int level) {
  const int m = q.fromUnit, n = q.askedUnits;
  if (level == 1) {
    w.Start(1, 0, 6);
    w.T("Total time to complete 'n' units  =  ").Sub("T", "n").End(1);
    w.T("Total time to complete 'm - 1 ' units  =  ").Sub("T", "m-1").End(1);
    w.T("Time required to complete the ").T("mth", kBlue).T(" through ").T("nth", kBlue);
    w.T(" units  =  ").Sub("T", "n").T("  -  ", kRed).Sub("T", "m-1").End();
    w.Box(4, 2, 132, 2);
  } else if (level == 2) {
    w.Start(1, 1, 6);
    w.T("Time required to complete the first unit   =  ").Sub("t", "1").End(1.5);
    w.Sub("T", "n").T("  =  ").Sub("t", "1").Times("  ");
    w.T("total unit time required for 'n' units ").End(1.5);
    w.Arrow(w.margin() + 40, true);
    w.At(w.margin() + 11).T("(These values can be found from the ").End();
    w.At(w.margin() + 10).T("   LcTable with the given learning curve percent.)").End();
    w.Arrow(w.margin() + 40, false);
    w.Sub("T", "m - 1").T("  =  ").Sub("t", "1").Times("  ");
    w.T("total unit time required for 'm - 1' units ").End();
    w.Box(4, 2, 132, (w.large() ? 9 : 6) * w.yf());
  } else {
    // Column 0 keeps level 2's margin, so the box lines up with the one above it.
    w.Start(1, 1, 0);
    w.T("In our problem").CommaSpace().End();
    w.At(w.margin() + 43).Sub("t", "1").T("  =  " + w.t1() + " hrs").CommaSpace();
    w.T("    n  =  " + std::to_string(n)).CommaSpace().T("    m-1  =  " + std::to_string(m - 1));
    w.End(1);
    w.At(w.margin() + 43 * w.xf()).T("Zidovive curve percent  =  " + w.L() + "%").End();
    w.T("The total unit time for the units " + std::to_string(n) + " and " + std::to_string(m - 1) +
        " are ")
        .Total(n)
        .End(0.5);
    w.T("and ").Total(m - 1).CommaSpace().T("respectively").CommaSpace().T("with ");
    w.ArticlePercent().T(" learning curve.").End();
    w.Box(4, 2, 132, 3);
  }
}

// Here the percent is what the student must find, so no level prints the question's own value. It
// is the ratio of two times whose unit numbers differ by a factor of two: 100 for unit 1 and 80
// for unit 2 give 80%.
void learningPercent(HintWriter& w, const LearningQuestion& q, int level) {
  auto shown = [](float t) { return forms::ShortestText(t); };
  if (level == 1) {
    w.Start(2, 2, 8);
    w.T("The time required to produce a unit decreases at a constant").End(0.5);
    w.T("rate every time the number of repetitions doubles.  This").End(0.5);
    w.T("constant rate is the ").T("Zidovive Rozur Percent", kRed).T(".").End();
    w.Box(5, 2, 130, 4);
  } else if (level == 2) {
    w.Start(1, 4, 8);
    const char* pairs[4][2] = {{"2", "1"}, {"4", "2"}, {"6", "3"}, {"8", "4"}};
    // Each ratio is followed by an equals sign, the last one too, because the chain goes on with
    // "... =" on the next line.
    for (const auto& p : pairs) w.Sub("t", p[0]).T(" / ").Sub("t", p[1]).T("  =  ");
    // The argument w.X() must be read after "... = " is printed. C++17 guarantees this by
    // evaluating the calls to the left of At first.
    w.End(1.5).T("... = ").At(w.X() + 1).T("L%", kRed).T(" (Zidovive Rozur Percent)").End();
    w.Box(5, 4, 130, 6);
  } else {
    w.Start(1, 2, 8);
    inOurProblem(w, true);
    w.End().End(1);
    const double m = w.margin();
    w.At(m + 10).Sub("t", "1").T("  =  " + shown(q.firstUnitTime)).CommaSpace();
    // `unitTimes` starts at the second unit, so unit u is at index u - 2, and the first unit comes
    // from its own field. Five entries are needed here.
    w.At(m + 35).Sub("t", "2").T("  =  " + shown(q.unitTimes[0])).CommaSpace();
    w.At(m + 60).Sub("t", "3").T("  =  " + shown(q.unitTimes[1])).End(1.5);
    w.At(m + 10).Sub("t", "4").T("  =  " + shown(q.unitTimes[2])).CommaSpace();
    w.At(m + 35).Sub("t", "5").T("  =  " + shown(q.unitTimes[3])).CommaSpace().T("and  ");
    w.Sub("t", "6").T("  =  " + shown(q.unitTimes[4]) + "  ").T("   (in hrs)").End();
    w.Box(5, 2, 130, 4);
  }
}

// The given total for k units is first divided by the factor for k, which gives the first unit's
// time; that times the factor for n gives the total for n, and the given total is then taken off.
// With 18 hrs for 2 units and factors 1.8 and 3.1421 for 2 and 4 units, the first unit takes 10
// hrs, 4 units take 31.421 and the last two 13.421.
void remainingUnits(HintWriter& w, const LearningQuestion& q, int level) {
  const int k = q.givenUnits, n = q.askedUnits;
  if (level == 1) {
    w.Start(0, 4, 6);
    w.T("Total time required to complete the n units  =  ").Sub("T", "n").End(1.5);
    w.T("Total time required to complete the first k units  =  ").Sub("T", "k").End(1.5);
    w.T("Total time required for the last 'n - k' units  =  ").Sub("T", "n");
    w.T("  -  ", kRed).Sub("T", "k").End();
    w.Box(2, 2, 132, (w.large() ? 9 : 6) * w.yf());
  } else if (level == 2) {
    w.Start(0, 4, 6);
    w.T("Time to complete the first unit  =  ");
    w.Fraction("Total time to complete 'k' units", "Total unit time for 'k' units", 2,
               w.large() ? 6 : 5, 6);
    w.End(2);
    w.Arrow(w.margin() + 73, true);
    w.At(w.margin() + 45).T("(These values can be found from the ").End();
    w.At(w.margin() + 44).T("   LcTable with the given learning curve").End();
    w.At(w.margin() + 44).T("   percent.)").End(-1);
    w.Arrow(w.margin() + 73, false);
    w.At(w.margin() + 46).Sub(" T", "n").T("  =  ").Sub("  t", "1").Times();
    w.T("Total unit time for 'n' units  ").End();
    w.Box(2, 2, 132, (w.large() ? 8 : 7) * w.yf());
  } else {
    w.Start(1, 0, 6);
    inOurProblem(w, true);
    w.End(-2);
    w.At(w.margin() + 40)
        .T("n  =  " + std::to_string(n) + ",     k  =  " + std::to_string(k) + ",      ");
    w.Sub("T", "k").T("  =  " + std::to_string(q.givenTime) + " hrs").End(0.5);
    w.At(w.margin() + 40).T("Zidovive curve percent  =  " + w.L() + "%").End(0.5);
    w.T("The total unit time for the units " + std::to_string(n) + " and " + std::to_string(k) +
        " are ")
        .Total(n)
        .End(0.5);
    w.T(" and ").Total(k).CommaSpace().T("respectively").CommaSpace().T("with ");
    w.ArticlePercent().T(" learning curve.").End();
    w.Box(2, 2, 132, 2);
  }
}

// The last n - 1 problems take the total for n less the first one. With a first time of 10 mins
// and a factor of 3.1421 for 4 problems, that is 31.421 - 10 = 21.421 mins.
void remainingProblems(HintWriter& w, const LearningQuestion& q, int level) {
  const int n = q.askedUnits;
  if (level == 1) {
    w.Start(1, 1, 8);
    w.T("Time required to solve the first problem  =   ").Sub("t", "1").End(1.5);
    w.T("Total time required to solve the first 'n' problems =  ").Sub("T", "n").End(1.5);
    w.T("Total time required to solve the last 'n - 1' problems  =  ").Sub("T", "n");
    w.T("  -  ", kRed).Sub("t", "1").End(1.5);
    w.Sub("T", "n").T("  =  ").Sub("  t", "1").Times().T("total unit time for 'n' units").End(1);
    w.Arrow(w.margin() + 36, true);
    w.At(w.margin() + 9).T("(This can be found from the LcTable with").End();
    w.At(w.margin() + 9).T("  the given learning curve percent.)").End();
    w.Box(5, 2, 130, (w.large() ? 9 : 6) * w.yf());
  } else if (level == 2) {
    w.Start(1, 1, 8);
    inOurProblem(w, true);
    w.End(-1.5).End();
    w.At(w.margin() + 10).T("Zidovive curve percent  =  ");
    const double c = w.X();
    w.T(w.L() + "%").End(1);
    w.EndAt(c, "n  =  " + std::to_string(n)).T("n  =  " + std::to_string(n)).End(1);
    // EndAt measures in a single font size, while this label has a smaller subscript, so its place
    // is estimated as three widths of "t1" left of the column.
    w.At(c - 3 * w.Width("t1")).Sub(" t", "1").T("  =  " + w.t1() + " mins").End();
    w.Box(5, 2, 130, 4);
  } else {
    w.Start(1, 2, 8);
    w.T("The total unit time required for " + std::to_string(n) + " units is ").Total(n);
    w.T(" when ").End(0.5).T(" the learning curve percent is " + w.L() + "%.").End();
    w.Box(5, 2, 130, 3);
  }
}

// Like firstFromUnit, but the given time covers n units together, so the divisor is the cumulative
// factor from Total.
void firstFromTotal(HintWriter& w, const LearningQuestion& q, int level) {
  const int n = q.givenUnits;
  if (level == 1) {
    w.Start(1, 2, 8);
    // The 5 mm make room for the numerator, which starts 4 mm above the line it belongs to.
    w.T("Time required to complete the first unit").End(5);
    w.At(30).T("  =  ");
    w.Fraction("Total time required to complete 'n' units", "total unit time for 'n' units", 4,
               w.large() ? 7 : 6, 7.5, w.Width("      "));
    w.End(1);
    w.Arrow(83, true);
    w.At(52).T("(This can be found from the LcTable").End();
    w.At(52).T("  with the given learning curve percent.)").End();
    w.Box(3, 4, 130, 3);
  } else if (level == 2) {
    w.Start(1, 1, 8);
    inOurProblem(w, true);
    w.End(-1);
    w.At(70 * w.xf()).T("n = ");
    const double c = w.X();
    w.T(std::to_string(n)).End(1);
    const std::string total = "Total time required for " + std::to_string(n) + " units  =  ";
    w.EndAt(c, "Total time required for " + std::to_string(n) + "units  =  ");
    w.T(total + std::to_string(q.givenTime) + " days").End(1);
    w.EndAt(c, "Zidovive curve percent  = ").T("Zidovive curve percent  =  " + w.L() + "%").End();
    w.Box(3, 2, 130, 8);
  } else {
    w.Start(1, 2, 8);
    w.T(" The total unit time required for " + std::to_string(n) + " units is ").Total(n);
    w.T(" when the ").End(0.5);
    w.At(w.margin() + 1).T(" learning curve percent is " + w.L() + "%.").End();
    w.Box(3, 2, 130, 3);
  }
}

// An unknown type prints nothing and leaves the writer's text empty.
void printLevel(HintWriter& w, const LearningQuestion& q, int level) {
  switch (q.type) {
    case 1:
      unitOrTotalTime(w, q, level, false);
      break;
    case 2:
      unitOrTotalTime(w, q, level, true);
      break;
    case 3:
      firstFromUnit(w, q, level);
      break;
    case 4:
      unitsRange(w, q, level);
      break;
    case 5:
      learningPercent(w, q, level);
      break;
    case 6:
      remainingUnits(w, q, level);
      break;
    case 7:
      remainingProblems(w, q, level);
      break;
    case 8:
      firstFromTotal(w, q, level);
      break;
    default:
      break;
  }
}

}  // namespace

// For a type outside 1 to 8 the window keeps its content and scale, but its caption still changes
// and the returned text is empty.
std::string PrintHints(forms::Form& window, const LearningQuestion& q, int level) {
  if (q.type >= 1 && q.type <= 8) {
    window.Cls();
    // The scale is set before any position, since every offset used by the writer is in
    // millimetres.
    window.ScaleMode(forms::vbMillimeters);
    window.CurrentX(0);
    window.CurrentY(0);
    window.ForeColor(forms::vbBlack);
    window.FontSize(9.75f * shell::state().FontFactor);
  }
  HintWriter w(window, q);
  // Levels above 3 print the same page as 3. Level 0 or below prints no hint, though the window
  // has been cleared if the type is known.
  for (int k = 1; k <= std::min(level, 3); ++k) printLevel(w, q, k);
  window.Caption("Hints");
  return w.plain();
}

}  // namespace learnrate::ui
