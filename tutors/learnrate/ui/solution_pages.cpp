// The worked solution of the question on screen, one page per question
// type, printed on the Tutor window in millimetres: what was asked, the
// given values, the formula, the values substituted with the factors of
// the LcTable, the rounded result in red and a note on where the factor
// stands in the LcTable.
#include <string>
#include <tuple>

#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/engine/lc_table.h"
#include "tutors/learnrate/engine/questions.h"
#include "tutors/learnrate/ui/tutor_window.h"
#include "tutors/learnrate/ui/tutor_writer.h"

namespace learnrate::ui {

namespace {

using forms::Format;

// Narrowing to float first drops the noise of double arithmetic from the printed figure: 100 *
// 0.57 is 56.99999999999999 as a double and 57 as a float.
std::string num(double v) { return forms::ShortestText(static_cast<float>(v)); }

// The factor for unit u alone, while totalTime below gives the factor for the first u units
// together; the pages multiply or divide by these to get from the first unit's time to the others
// and back.
double unitTime(const LearningQuestion& q, int u) {
  return TheLcTable().UnitTime(q.learningPercent, u);
}
double totalTime(const LearningQuestion& q, int u) {
  return TheLcTable().TotalTime(q.learningPercent, u);
}

// A fraction of two values at the print position: the bar as wide as the
// denominator (an LcTable value, blue), the numerator centred over it.
void valueFraction(TutorWriter& w, const std::string& top, const std::string& bottom, double up = 3,
                   double bar = 2) {
  // With the defaults the numerator is printed 3 mm above y, the bar drawn 2 mm below y and the
  // denominator placed 2.5 mm below it. A numerator 6 mm wide over a denominator of 16 mm starts
  // at x + 5; one wider than the denominator would start left of x.
  forms::Form& f = w.form();
  const double x = f.CurrentX(), y = f.CurrentY();
  const double width = w.Width(bottom);
  f.CurrentY(y - up);
  f.CurrentX(x + (width - w.Width(top)) / 2);
  w.T(top);
  f.Line(x, y + bar, x + width, y + bar, forms::vbBlack);
  f.CurrentX(x);
  f.CurrentY(y + bar + 0.5);
  w.Plain(" / ");
  w.T(bottom, kBlue);
  // Back on the starting line and just past the bar, so that text chained after the fraction
  // continues level with what came before it.
  f.CurrentY(y);
  f.CurrentX(x + width);
}

// The closing note: "Note" in red at x, then its lines, each continuation
// starting under the text after "Note" and the colon text.
struct Note {
  // Creating a Note prints its heading at once, so it must be created where the note belongs on
  // the page and with the font already set, since indent is measured at that moment. It keeps a
  // reference to the writer and must not outlive it.
  TutorWriter& w;
  double indent;
  double extra;
  Note(TutorWriter& writer, double x, const std::string& colon, double lineExtra = 1)
      : w(writer), indent(x + writer.Width("Note") + writer.Width(colon)), extra(lineExtra) {
    w.At(x).T("Note", kRed).T(colon);
  }
  void next() {
    w.End(extra);
    w.At(indent);
  }
};

// Shows the first unit's time multiplied by the unit factor. Nothing is multiplied here: the red
// result is q.correctAnswer, so it has to agree with the time and factor printed above it. The
// format ###.0# keeps one or two decimals, so 80 appears as 80.0 and 61.414 as 61.41.
void unitTimeSolution(TutorWriter& w, const LearningQuestion& q) {
  const int k = q.askedUnits;
  const int t1 = Even(q.firstUnitTime);
  w.End().End();
  w.At(10).T("You have been asked to find the time required to complete the ");
  w.Ord(k, kBlue).T(".").End().End().End();
  w.At(22).T(" The time required for the first unit (").Sub("t", "1").T(")  =  ");
  // The position after the equals sign is kept so that EndAt can line up the curve percent label,
  // which also ends in an equals sign, with this line.
  const double e = w.X();
  w.Gap(1).T(std::to_string(t1) + " hrs").End().End();
  w.EndAt(e, "Zidovive curve percent  =  ").T("Zidovive curve percent  =  ");
  w.Gap(1).T(w.L() + "%", kGreen).End().End().End();
  w.At(13).T("Time required to complete the ").Ord(k);
  const double f = w.X();
  w.T("  =  ").Sub("t", "1").Times().Gap(1).T(" Unit time for the ").Ord(k).End().End();
  w.At(f).T("  =  " + Format(t1, "##")).Times().Gap(2);
  w.T(Format(unitTime(q, k), "#0.0000"), kBlue).Gap(2).T("(From the LcTable)").End().End();
  w.At(f).T("  =  ").T(Format(q.correctAnswer, "###.0#"), kRed).Gap(1).T("hrs").Gap(8);
  w.T("(Rounded to 2 decimals.)").End().End(4);
  Note n(w, 10, ":  ");
  w.T("The unit time, ").T(Format(unitTime(q, k), "#0.0000"), kBlue);
  w.T(", can be found by looking in the LcTable at the unit time ");
  n.next();
  w.T("for the ").Ord(k).T(", assuming ").ArticlePercent().T(" learning curve.").End();
}

// Works like unitTimeSolution, but with the factor for all n units together and the time in days.
// Here e is taken ahead of the equals sign, so the label measured for EndAt leaves that sign out.
void totalTimeSolution(TutorWriter& w, const LearningQuestion& q) {
  const int n = q.askedUnits;
  const int t1 = Even(q.firstUnitTime);
  w.End().End();
  w.At(8).T("You have been asked to find the total time required to complete");
  w.Gap(1).T(std::to_string(n), kBlue).Gap(1).T("jets.").End().End().End();
  w.At(18).T("The time required to complete the first jet (").Sub("t", "1").T(") ");
  const double e = w.X();
  w.T("  =  " + std::to_string(t1)).Gap(1).T("days").End().End();
  w.EndAt(e, "Zidovive curve percent").T("Zidovive curve percent").T("  =  ");
  w.T(w.L() + "%", kGreen).End().End().End();
  // The shared column of the equals signs in the three formula lines; for large fonts it scales
  // with xf.
  const double g = w.large() ? Even(72 * w.xf()) : 74;
  const std::string label = "Total time required to complete " + std::to_string(n);
  w.EndAt(g, label + " jets  ").T("Total time required to complete " + std::to_string(n));
  w.Gap(1).T("jets");
  w.At(g).T(" =  ").Sub("t", "1").Times().Gap(1);
  w.T("Total unit time for " + Format(n, "##")).Gap(1).T("jets").End().End();
  w.At(g).T(" =  " + std::to_string(t1)).Times("").Gap(1);
  w.T(Format(totalTime(q, n), "#0.0000"), kBlue).Gap(2).T("(From the LcTable)").End().End();
  w.At(g).T(" =  ").T(Format(q.correctAnswer, "####.0#"), kRed).Gap(1).T("days").Gap(4);
  w.T("(Rounded to 2 decimals.)").End().End().End(2);
  Note note(w, 8, ":  ");
  w.T("The total unit time, ").T(Format(totalTime(q, n), "#0.0000"), kBlue);
  w.T(", can be found by looking in the LcTable");
  note.next();
  w.T("at the total time for " + std::to_string(n) + " units, assuming ").ArticlePercent();
  w.T(" learning curve.").End();
}

// Turns the formula round: the time of unit k is known, so the first unit's time is that time
// divided by the factor. With 49 days for unit 8 on an 85% curve the factor is 0.6141 and the
// result about 79.79. The red figure is again read from q.correctAnswer.
void firstFromUnitSolution(TutorWriter& w, const LearningQuestion& q) {
  const int k = q.givenUnits;
  const double x = w.large() ? 97 : 65;
  const std::string unit = Format(unitTime(q, k), "#0.0000");
  w.End().End();
  w.At(8).T("You have been asked to estimate the completion time for the first unit. ");
  w.End().End().End();
  w.EndAt(x, "The time required for the " + OrdinalUnitText(k)).T("The time required for the ");
  w.Ord(k).At(x).T("  = ").Gap(1).T(std::to_string(q.givenTime)).Gap(1).T("days").End().End();
  w.EndAt(x, "Zidovive curve percent").T("Zidovive curve percent  = ").Gap(1);
  w.T(w.L() + "%", kGreen).End().End().End();
  w.EndAt(x, "Time required for the first unit").T("Time required for the first unit  =  ");
  w.Fraction("Time required to complete the " + OrdinalUnitText(k),
             "Unit time for the " + OrdinalUnitText(k), 3, 5, 5.5);
  w.End().End(2);
  w.At(x).T("  =  ");
  valueFraction(w, std::to_string(q.givenTime), unit);
  // valueFraction leaves the position on the fraction's own line, so it takes these line ends to
  // carry the next text below the denominator.
  w.Gap(10).T("(From the LcTable)").End().End();
  w.At(x).T("  = ").Gap(1).T(Format(q.correctAnswer, "####.0#"), kRed).Gap(1).T("days");
  w.Gap(2).T("(Rounded to 2 decimals.)").End().End().End();
  Note note(w, 10, ":  ");
  w.T("The unit time, ").T(unit, kBlue);
  w.T(", can be found by looking in the LcTable at the unit time ");
  note.next();
  w.T("for the ").Ord(k).T(", assuming ").ArticlePercent().T(" learning curve.").End();
}

// Finds the time for units k through n as the total for n units less the total for the k - 1 units
// before them. For units 5 through 8 that is T8 - T4, which leaves units 5, 6, 7 and 8;
// subtracting T5 would lose unit 5.
void unitsRangeSolution(TutorWriter& w, const LearningQuestion& q) {
  const int k = q.fromUnit, n = q.askedUnits;
  const double t1 = q.firstUnitTime;
  // Both totals are rounded to four decimals, by formatting them and reading the text back, before
  // they are subtracted. The red result is computed from these rounded totals, not taken from
  // q.correctAnswer.
  const double b = forms::Val(Format(t1 * totalTime(q, n), "####.####"));
  const double a = forms::Val(Format(t1 * totalTime(q, k - 1), "####.####"));
  const std::string t1text = num(t1);
  w.Down(2).At(12).T("You have been asked to find the time required to complete the ").End(1);
  w.At(12).Ord(k, kBlue).T(" through ").Ord(n, kBlue).T(".").End(2);
  w.At(14).T("The time required to complete the 1st unit (").Sub("t", "1").T(")  =  ");
  const double e = w.X();
  w.T(t1text + " hrs").End(1);
  w.EndAt(e, "Zidovive curve percent  =  ").T("Zidovive curve percent  =  ");
  w.T(w.L() + "%", kGreen).End(3);
  w.At(33).Sub("T", "(" + std::to_string(k) + "..." + std::to_string(n) + ")");
  w.At(50).T(" =   ").Sub("T", std::to_string(n)).T("  -  ").Sub("T", std::to_string(k - 1));
  w.End().End();
  // The same two lines are printed for n and then for k - 1, the order in which the totals are
  // subtracted further down. Both rounds use the fixed positions 50 and 62, so equals signs and
  // factors line up.
  for (const auto& [units, value, product] :
       {std::tuple{n, totalTime(q, n), b}, std::tuple{k - 1, totalTime(q, k - 1), a}}) {
    w.At(37).Sub("T", std::to_string(units)).At(50).T(" =    ").Sub("t", "1").At(62).Times();
    w.Gap(1).T(" total unit time for " + std::to_string(units) + " units").End().End();
    w.At(50).T(" =   ").Gap(1).T(t1text).At(62).Times().Gap(1);
    w.T(Format(value, " #0.0000"), kBlue).At(w.large() ? 57 * w.xf() : 81).Gap(1).T("  =   ");
    w.Gap(1).T(num(product)).Gap(1).T("hrs").End().End();
  }
  w.Down(w.large() ? -0.5 : 1);
  // At the larger factors tested here the words start further left, which gives them more room
  // before the equals sign at 50.
  w.At(IsFactor(w.ff(), 1.6) ? 4 : (IsFactor(w.ff(), 1.25) || IsFactor(w.ff(), 1.28)) ? 16 : 23);
  w.T("The required time").At(50).T(" =  ").T(" Total time for " + std::to_string(n) + " units");
  w.Gap(1).T(" -  ").T("Total time for " + std::to_string(k - 1) + " units").End(2);
  w.At(50).T(" =  ").Gap(1).T(num(b)).Gap(1).T(" - ").Gap(1).T(num(a)).End(2);
  w.At(51).T("=   ").T(Format(b - a, "####.0#"), kRed).Gap(1).T("hrs").Gap(2);
  w.T("(Rounded to 2 decimals.)").End().End();
  Note note(w, 12, ":  ", 0);
  w.T("The total unit times, ").T(Format(totalTime(q, n), "#0.0000"), kBlue).T(" and ");
  w.T(Format(totalTime(q, k - 1), "#0.0000"), kBlue).T(", can be found by looking in the");
  note.next();
  w.T("LcTable at the total unit time for ").Ord(n).T(" and ").Ord(k - 1).T(" assuming ");
  w.ArticlePercent();
  note.next();
  w.T("learning curve.").End();
}

void learningPercentSolution(TutorWriter& w, const LearningQuestion& q) {
  // t[j] holds the time of unit j + 1, so the labels below add one to the index and the pairs take
  // one off.
  const float t[6] = {q.firstUnitTime, q.unitTimes[0], q.unitTimes[1],
                      q.unitTimes[2],  q.unitTimes[3], q.unitTimes[4]};
  w.End();
  w.At(10).T(" You have been asked to estimate the learning curve percent ").T("L", kBlue);
  w.T("%.").End(2);
  w.At(10).T(" Here, ").End(1);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 3; ++i) {
      const int j = row * 3 + i;
      const int columns[3] = {15, 32, 50};
      w.form().Tab(columns[i]);
      w.Sub("t", std::to_string(j + 1)).T("  =  " + Format(t[j], "##0.0#"));
    }
    if (row == 1) w.T("   (in hrs).");
    w.End().End();
  }
  w.End().End();
  // Each pair compares a unit with the one at half its number, since on a learning curve each
  // doubling lowers the unit time by the same ratio. Times of 10 for unit 1 and 8 for unit 2 give
  // 0.8. The times of units 1, 2 and 3 are divisors and must not be zero.
  const int pairs[3][2] = {{2, 1}, {4, 2}, {6, 3}};
  double sum = 0;
  for (const auto& p : pairs) {
    const float ratio = t[p[0] - 1] / t[p[1] - 1];
    sum += ratio;
    w.At(30).Sub("t", std::to_string(p[0])).T(" / ").Sub("t", std::to_string(p[1]));
    w.T("    =    " + num(t[p[0] - 1]) + " / " + num(t[p[1] - 1]) + "  =  ");
    w.T(Format(ratio, "0.0###")).End(4);
  }
  w.End().End();
  // The sentence quotes the mean of the three ratios as their common value, while the percent
  // comes from t2 / t1 alone; the two agree when the ratios are equal to two decimals.
  const double mean = forms::Val(Format(sum / 3, "0.00"));
  const float first = t[1] / t[0];
  w.At(10).T(" Since all these ratios, when rounded to 2 decimals, are equal to " +
             Format(mean, "0.00") + ", the");
  w.End();
  w.At(10).T(" learning curve percent is " + Format(first, "0.00")).Times("").T(" 100 =");
  // The ratio is rounded before it is multiplied, so the percent is a whole number: 0.8512 becomes
  // 0.85 and then 85.
  w.Gap(1).T(num(100 * forms::Val(Format(first, "0.00"))), kRed).T("% ", kRed).T(".");
}

// Works in three steps: the time tm for the first m units divided by their factor gives the first
// unit's time qv, qv times the factor for n gives the time p for all units, and p less tm leaves
// the last n - m. With tm 100 and factors 8 and 13.9737, qv is 12.5, p is 174.67125 and the result
// shows as 74.67.
void remainingUnitsSolution(TutorWriter& w, const LearningQuestion& q) {
  const int m = q.givenUnits, n = q.askedUnits, tm = q.givenTime;
  const double x = 60 * w.xf();
  // Rounded to four decimals before it is used again, so that p follows from the rounded value and
  // not from a longer hidden one. The factor for m is a divisor and must not be zero.
  const double qv = forms::Val(Format(tm / totalTime(q, m), "###.0###"));
  const double p = qv * totalTime(q, n);
  w.Down(2).At(6).T(" You have been given the total time to complete the first ");
  w.T(std::to_string(m), kBlue).T(" units out of ").T(std::to_string(n), kBlue);
  w.T(" units and asked").End(1);
  w.At(6).T(" to find the time required to complete the last ").T(std::to_string(n - m), kBlue);
  w.T(" units.").End().End();
  w.EndAt(x, "Zidovive curve percent").T("Zidovive curve percent").At(x).T("  =  ").Gap(1);
  w.T(w.L() + "%", kGreen).End(1);
  const std::string first = "Completion time for the first " + std::to_string(m) + " units";
  w.EndAt(x, first).T(first + "  =  ").Gap(1).T(std::to_string(tm)).T(" hrs").End().End();
  w.EndAt(x, "Completion time for 1st unit (t   1)  ").T("Completion time for the 1st unit (");
  w.Sub("t", "1").T(")").At(x).T("  =    ");
  w.Fraction(std::to_string(tm), "Total unit time for " + std::to_string(m) + " units", 2, 4, 4.5);
  w.End(4);
  w.At(x).T("  =    ");
  valueFraction(w, std::to_string(tm), Format(totalTime(q, m), "##.0000"), 2, 2);
  w.Gap(1).T(" =  " + num(qv) + " hrs").End().End().End();
  const std::string all = "Total completion time for all " + std::to_string(n) + " units";
  w.EndAt(x, all).T("Total Completion time for all " + std::to_string(n) + " units");
  w.At(x).T("  =  ").Sub(" t", "1").Times().T("  Total unit time for " + std::to_string(n));
  w.T(" units").End(2);
  w.At(x).T("  =  ").Gap(1).T(num(qv)).Times().Gap(2);
  w.T(Format(totalTime(q, n), "#0.0000"), kBlue).Gap(2 * w.xf()).T("(From the LcTable)").End(1);
  w.At(Even(x)).T("  =  ").Gap(1).T(Format(p, "###.0#") + " hrs").Gap(2 * w.xf());
  w.T("(Rounded to 2 decimals.)").End(2);
  const std::string last = "Total completion time for last " + std::to_string(n - m) + " units";
  w.EndAt(x, last).T("Total Completion time for last " + std::to_string(n - m) + " units");
  w.At(x).T("  =  ").T(" Total time for " + std::to_string(n) + " units").T(" - ");
  w.T("Total time for " + std::to_string(m) + " units").End(1);
  w.At(x).T("  =  ").Gap(1).T(Format(p, "###.0#")).T("  -  ").T(Format(tm, "###")).End(1);
  // Subtracting a whole tm leaves the decimals of p as they are, so this agrees with the rounded p
  // on the line above.
  w.At(x).T("  =  ").Gap(1).T(Format(p - tm, "###.0#"), kRed).T(" hrs").End(2);
  Note note(w, 6, ": ", 0);
  w.T("  The total unit times, ").T(Format(totalTime(q, n), "#0.0000"), kBlue).T(" and ");
  w.T(Format(totalTime(q, m), "#0.0000"), kBlue).T(", can be found by looking in the");
  note.next();
  w.T(" LcTable at the total unit time for ").Ord(n).T(" and ").Ord(m).T(" assuming ");
  w.ArticlePercent();
  note.next();
  w.T(" learning curve.").End();
}

void remainingProblemsSolution(TutorWriter& w, const LearningQuestion& q) {
  const int n = q.askedUnits;
  const double t1 = q.firstUnitTime;
  const double x = 71 * w.xf();
  // p covers all n problems, the first one included, so t1 is taken off at the end to leave the
  // other n - 1. With t1 10 and a factor of 13.9737, p is 139.737 and the page shows 139.74 - 10
  // and then 129.74.
  const double p = t1 * totalTime(q, n);
  const std::string t1text = Format(t1, "##");
  w.Down(5).At(6).T("Here the time to solve").Gap(1).T("one", kBlue).Gap(1);
  w.T("problem is given and it is required to find ").End(1);
  w.At(6).T("the time to solve the remaining").Gap(1).T(std::to_string(n - 1), kBlue).Gap(1);
  w.T("problems out of ").T(std::to_string(n), kBlue).T(" problems.").End().End().End();
  w.At(6).T("Time required to solve the first problem (").Sub("t", "1").T(")");
  const double e = w.X();
  w.T(" =").Gap(2).T(t1text + " min.").End(1);
  w.EndAt(e, "Zidovive curve percent").T("Zidovive curve percent =").Gap(2);
  w.T(w.L() + "%", kGreen).End(6);
  const std::string all = "Total time required to solve all " + std::to_string(n) + " problems ";
  w.EndAt(x, all).T("Total time required to solve all").Gap(1).T(std::to_string(n)).Gap(1);
  w.T("problems").At(x).T(" = ").Sub("  t", "1").Times("");
  w.T("  total unit time for " + std::to_string(n) + " units").End(3);
  w.At(x).T(" = ").Gap(2).T(t1text).Times("").Gap(1);
  w.T(Format(totalTime(q, n), "#0.0000"), kBlue).Gap(2).T("(From the LcTable)").End(2);
  w.At(x).T(" = ").Gap(2).T(Format(p, "####.0#") + " min").Gap(3);
  w.T("(Rounded to 2 decimals.)").End().End(1);
  w.EndAt(x, "So, the required time ").T("So, the required time").At(x).T(" = ");
  w.T("  Total time for " + std::to_string(n) + " problems").T(" - ").Sub("t", "1").End(2);
  w.At(x).T(" = ").Gap(2).T(Format(p, "####.00")).Gap(1).T("-").Gap(1).T(t1text).End(2);
  w.At(x).T(" = ").Gap(2).T(Format(p - t1, "####.00"), kRed).Gap(1).T("min").End(8);
  Note note(w, 6, ":  ");
  w.T("The total unit time, ").T(Format(totalTime(q, n), "#0.0000"), kBlue);
  w.T(", can be found by looking in the LcTable");
  note.next();
  w.T("at the total time for " + std::to_string(n) + " units, assuming ").ArticlePercent();
  w.T(" learning curve.").End();
}

// The counterpart of firstFromUnitSolution for a known total: the divisor is the factor for all n
// units, not for one. A total of 140 days with a factor of 13.9737 gives about 10.02. The columns
// e and f come from where the printed text ends, not from fixed numbers.
void firstFromTotalSolution(TutorWriter& w, const LearningQuestion& q) {
  const int n = q.givenUnits;
  const std::string total = Format(totalTime(q, n), "#0.0000");
  w.End().End();
  w.At(8).T("You have been asked to estimate the completion time for the first unit. ");
  w.End().End().End();
  w.At(8).T("The total time required to complete the " + std::to_string(n) + " units ");
  const double e = w.X();
  w.T(" = ").Gap(1).T(std::to_string(q.givenTime)).Gap(1).T("days").End().End();
  w.EndAt(e, "learning curve percent ").T("learning curve percent ").T(" = ").Gap(1);
  w.T(w.L() + "%", kGreen).End().End().End();
  w.At(8).T("Time required for the first unit");
  const double f = w.X();
  w.T("  =  ");
  w.Fraction("Time required to complete the " + std::to_string(n) + " units",
             "total unit time for the " + std::to_string(n) + " units", 3, 5, 7);
  w.End().End(2);
  w.At(f).T("  =  ");
  valueFraction(w, std::to_string(q.givenTime), total);
  w.Gap(8).T("(From the LcTable)").End().End();
  w.At(f).T("  = ").Gap(1).T(Format(q.correctAnswer, "####.0#"), kRed).Gap(1).T("days");
  w.Gap(2).T("(Rounded to 2 decimals.)").End().End().End();
  Note note(w, 8, ": ");
  w.T(" The total unit time, ").T(total, kBlue);
  w.T(", can be found by looking in the LcTable at the ");
  note.next();
  w.T(" total unit time for the ").Ord(n).T(", assuming ").ArticlePercent();
  w.T(" learning curve.").End();
}

}  // namespace

// Returns the plain text of the page it prints. A type outside 1 to 8 prints no solution, but the
// window is still cleared and its caption set. reach may be null; otherwise it receives the
// writer's right and bottom once the page is done.
std::string PrintSolution(forms::Form& window, const LearningQuestion& q, PageReach* reach) {
  window.Cls();
  window.ScaleMode(forms::vbMillimeters);
  window.CurrentX(0);
  window.CurrentY(0);
  window.ForeColor(forms::vbBlack);
  const float ff = shell::state().FontFactor;
  // Size and, at factor 1.05, bold type are set before the writer is used, because the page
  // functions place text by measured widths; a change halfway would shift columns and fractions.
  window.FontSize(8.25f * ff);
  if (IsFactor(ff, 1.05)) window.FontBold(true);
  TutorWriter w(window, q);
  w.Margin(0);
  switch (q.type) {
    case 1:
      unitTimeSolution(w, q);
      break;
    case 2:
      totalTimeSolution(w, q);
      break;
    case 3:
      firstFromUnitSolution(w, q);
      break;
    case 4:
      unitsRangeSolution(w, q);
      break;
    case 5:
      learningPercentSolution(w, q);
      break;
    case 6:
      remainingUnitsSolution(w, q);
      break;
    case 7:
      remainingProblemsSolution(w, q);
      break;
    case 8:
      firstFromTotalSolution(w, q);
      break;
    default:
      break;
  }
  if (IsFactor(ff, 1.05)) window.FontBold(false);
  window.Caption("Solution");
  if (reach != nullptr) *reach = {w.right(), w.bottom()};
  return w.plain();
}

}  // namespace learnrate::ui
