// The three hint levels of each question type, printed on the Tutor window
// in millimetres: level 1 the formulas, level 2 the question's values (or
// the second formula), level 3 the LcTable values the question needs. Each
// level is framed by a dark red box; level k is shown below levels 1..k-1.
#include <algorithm>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/engine/questions.h"
#include "tutors/learnrate/ui/tutor_window.h"
#include "tutors/learnrate/ui/tutor_writer.h"

namespace learnrate::ui {

namespace {

// The values of "In our problem" aligned at a value column.
void inOurProblem(TutorWriter& w, bool comma) {
  w.T(" In our problem");
  if (comma) w.CommaSpace();
}

// Types 1 and 2 share this layout. `total` picks Tn with the LcTable's total unit time, in days;
// otherwise it is tn with the unit time, in hrs. Both multiply the first unit's time by the
// table's value: at 75% the 16th unit is 120 x 0.3164 = 37.968.
void unitOrTotalTime(TutorWriter& w, const LearningQuestion& q, int level, bool total) {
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
      // The second label is started so that it ends where label1 ends, at the margin plus label1's
      // width; the symbols t1 and tn then stand under each other.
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
    // The column just before the equals sign. The rows below are placed by the width of the text
    // left of their own equals sign, so the signs line up whatever the label's length.
    const double c = w.X();
    w.T("  =  " + w.t1() + (total ? " days" : " hrs")).End(1);
    w.EndAt(c, "n").T("n  =  " + std::to_string(n)).End(1);
    w.EndAt(c, "Zidovive curve percent").T("Zidovive curve percent  =  " + w.L() + "%").End();
    w.Box(dx, total ? 2 : 3, R, (total && w.adjusted() ? 8 : 6) * w.yf());
  } else {
    // Level 3 gives the table's value in words and leaves the multiplication to the student; the
    // answer itself is not printed.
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

// The inverse of type 1: the time of the nth unit is given and the first unit's is asked, so the
// given time is divided by the table's unit time. At 75%, 37.968 for the 16th unit gives 37.968 /
// 0.3164 = 120.
void firstFromUnit(TutorWriter& w, const LearningQuestion& q, int level) {
  const int k = q.givenUnits;
  if (level == 1) {
    w.Start(2, 4, 5);
    w.T("Time required to produce the first unit  =  ");
    w.Fraction("Time to produce the nth unit ", "        Unit time for nth unit", 4,
               w.adjusted() ? 7 : 6, 7.5);
    w.End(1);
    w.Arrow(103, true);
    w.At(67).T("(This can be found from the LcTable").End();
    w.At(68).T(" with the given learning curve percent.)").End();
    w.Box(2, 6, 140, 3);
  } else if (level == 2) {
    w.Start(1, 3, 5);
    w.T(" In our problem, ").End(1);
    w.At(w.margin() + 17).T(" Time required for the ").Ord(k);
    // Taken after the ordinal and before the equals sign, so the percent's row below can end its
    // label at the same place.
    const double c = w.X();
    w.T("  =  " + std::to_string(q.givenTime) + " days").End(1);
    w.EndAt(c, "Zidovive curve percent").T("Zidovive curve percent  =  " + w.L() + "%").End();
    w.Box(2, 2, 140, 8);
  } else {
    w.Start(2, 0, 5);
    w.T("The unit time required for the ").Ord(k).T(" is ").Unit(k).T(" when the learning");
    w.End(0.5).T("curve percent is " + w.L() + "%.").End();
    w.Box(2, 3, 140, 3);
  }
}

// The time of units m through n is Tn less T(m-1). It is m-1 and not m because unit m belongs to
// the range: for units 5 through 8, the total of 8 less the total of 4 leaves units 5, 6, 7 and 8.
void unitsRange(TutorWriter& w, const LearningQuestion& q, int level) {
  const int m = q.fromUnit, n = q.askedUnits;
  if (level == 1) {
    w.Start(1, 0, 6);
    w.T("Total time to complete 'n' units  =  ").Sub("T", "n").End(1);
    w.T("Total time to complete 'm - 1 ' units  =  ").Sub("T", "m-1").End(1);
    w.T("Time required to complete the ").T("mth", kBlue).T(" through ").T("nth", kBlue);
    w.T(" units  =  ").Sub("T", "n").T("  -  ", kRed).Sub("T", "m-1").End();
    w.Box(4, 2, 132, 2);
  } else if (level == 2) {
    // Both totals come from the same first unit's time, so level 2 prints two products with the
    // LcTable remark between them, an arrow on either side pointing from it to the formula it
    // explains.
    w.Start(1, 1, 6);
    w.T("Time required to complete the first unit   =  ").Sub("t", "1").End(1.5);
    w.Sub("T", "n").T("  =  ").Sub("t", "1").Times("  ");
    w.T("total unit time required for 'n' units ").End(1.5);
    w.Arrow(w.margin() + 40, true);
    w.At(w.margin() + 11).T("(These values can be found from the ").End();
    w.At(w.margin() + 10).T("   LcTable with the given learning curve percent.)").End();
    w.Arrow(w.margin() + 40, false);
    // Under the line above, inside the level's box (not at the window's edge).
    w.At(w.margin()).Sub("T", "m - 1").T("  =  ").Sub("t", "1").Times("  ");
    w.T("total unit time required for 'm - 1' units ").End();
    w.Box(4, 2, 132, (w.adjusted() ? 9 : 6) * w.yf());
  } else {
    w.Start(1, 1, 0);
    w.T("In our problem").CommaSpace().End();
    w.At(w.margin() + 43).Sub("t", "1").T("  =  " + w.t1() + " hrs").CommaSpace();
    w.T("    n  =  " + std::to_string(n)).CommaSpace().T("    m-1  =  " + std::to_string(m - 1));
    w.End(1);
    w.At(w.margin() + 43 * w.xf()).T("Zidovive curve percent  =  " + w.L() + "%").End();
    // Two table values are needed here, one for n units and one for m-1, both at the question's
    // percent. They are named in that order, and "respectively" in the text depends on it.
    w.T("The total unit time for the units " + std::to_string(n) + " and " + std::to_string(m - 1) +
        " are ")
        .Total(n)
        .End(0.5);
    w.T("and ").Total(m - 1).CommaSpace().T("respectively").CommaSpace().T("with ");
    w.ArticlePercent().T(" learning curve.").End();
    w.Box(4, 2, 132, 3);
  }
}

// The percent itself is asked here, so no level prints w.L(); the letter L stands in its place.
// Level 3 lists the six times the student compares.
void learningPercent(TutorWriter& w, const LearningQuestion& q, int level) {
  // std::to_string would write a float with six decimals, 37.5 as 37.500000.
  auto shown = [](float t) { return forms::ShortestText(t); };
  if (level == 1) {
    w.Start(2, 2, 8);
    w.T("The time required to produce a unit decreases at a constant").End(0.5);
    w.T("rate every time the number of repetitions doubles.  This").End(0.5);
    w.T("constant rate is the ").T("Zidovive Rozur Percent", kRed).T(".").End();
    w.Box(5, 2, 130, 4);
  } else if (level == 2) {
    w.Start(1, 4, 8);
    // In each pair the first unit is twice the second, so each ratio is the same percent. At 75% a
    // first unit of 120 makes the second 90 and the fourth 67.5; four doublings give 0.75 x 0.75 x
    // 0.75 x 0.75 = 0.3164 for the 16th.
    const char* pairs[4][2] = {{"2", "1"}, {"4", "2"}, {"6", "3"}, {"8", "4"}};
    for (const auto& p : pairs) w.Sub("t", p[0]).T(" / ").Sub("t", p[1]).T("  =  ");
    w.End(1.5).T("... = ").At(w.X() + 1).T("L%", kRed).T(" (Zidovive Rozur Percent)").End();
    w.Box(5, 4, 130, 6);
  } else {
    w.Start(1, 2, 8);
    inOurProblem(w, true);
    w.End().End(1);
    const double m = w.margin();
    // t1 has its own field and unitTimes starts at the second unit, so tk is unitTimes[k - 2]: t4
    // is unitTimes[2]. The columns stand 25 mm apart, at 10, 35 and 60 from the margin, in two
    // rows.
    w.At(m + 10).Sub("t", "1").T("  =  " + shown(q.firstUnitTime)).CommaSpace();
    w.At(m + 35).Sub("t", "2").T("  =  " + shown(q.unitTimes[0])).CommaSpace();
    w.At(m + 60).Sub("t", "3").T("  =  " + shown(q.unitTimes[1])).End(1.5);
    w.At(m + 10).Sub("t", "4").T("  =  " + shown(q.unitTimes[2])).CommaSpace();
    w.At(m + 35).Sub("t", "5").T("  =  " + shown(q.unitTimes[3])).CommaSpace().T("and  ");
    w.Sub("t", "6").T("  =  " + shown(q.unitTimes[4]) + "  ").T("   (in hrs)").End();
    w.Box(5, 2, 130, 4);
  }
}

// The total time of the first k units is given and the time of the last n-k is asked. It takes two
// steps: t1 is the given total divided by the total unit time of k, and Tn is t1 times the total
// unit time of n; the answer is Tn less Tk. At 75% two units total 1 + 0.75 = 1.75, so T2 = 210
// gives t1 = 210 / 1.75 = 120.
void remainingUnits(TutorWriter& w, const LearningQuestion& q, int level) {
  const int k = q.givenUnits, n = q.askedUnits;
  if (level == 1) {
    w.Start(0, 4, 6);
    w.T("Total time required to complete the n units  =  ").Sub("T", "n").End(1.5);
    w.T("Total time required to complete the first k units  =  ").Sub("T", "k").End(1.5);
    w.T("Total time required for the last 'n - k' units  =  ").Sub("T", "n");
    w.T("  -  ", kRed).Sub("T", "k").End();
    w.Box(2, 2, 132, (w.adjusted() ? 9 : 6) * w.yf());
  } else if (level == 2) {
    w.Start(0, 4, 6);
    w.T("Time to complete the first unit  =  ");
    w.Fraction("Total time to complete 'k' units", "Total unit time for 'k' units", 2,
               w.adjusted() ? 6 : 5, 6);
    w.End(2);
    // One remark serves both formulas: the first arrow belongs to the fraction above it, the
    // second to the product below it.
    w.Arrow(w.margin() + 73, true);
    w.At(w.margin() + 45).T("(These values can be found from the ").End();
    w.At(w.margin() + 44).T("   LcTable with the given learning curve").End();
    w.At(w.margin() + 44).T("   percent.)").End(-1);
    w.Arrow(w.margin() + 73, false);
    w.At(w.margin() + 46).Sub(" T", "n").T("  =  ").Sub("  t", "1").Times();
    w.T("Total unit time for 'n' units  ").End();
    w.Box(2, 2, 132, (w.adjusted() ? 8 : 7) * w.yf());
  } else {
    w.Start(1, 0, 6);
    inOurProblem(w, true);
    w.End(-2);
    w.At(w.margin() + 40)
        .T("n  =  " + std::to_string(n) + ",     k  =  " + std::to_string(k) + ",      ");
    w.Sub("T", "k").T("  =  " + std::to_string(q.givenTime) + " hrs").End(0.5);
    w.At(w.margin() + 40).T("Zidovive curve percent  =  " + w.L() + "%").End(0.5);
    // The order n, then k must match the two Total calls, since the sentence ends in
    // "respectively".
    w.T("The total unit time for the units " + std::to_string(n) + " and " + std::to_string(k) +
        " are ")
        .Total(n)
        .End(0.5);
    w.T(" and ").Total(k).CommaSpace().T("respectively").CommaSpace().T("with ");
    w.ArticlePercent().T(" learning curve.").End();
    w.Box(2, 2, 132, 2);
  }
}

// The same difference as in remainingUnits with k = 1. The first problem's time is given outright,
// so no division comes first and one table value is enough. At 75% with t1 = 120 and n = 2, 120 x
// 1.75 - 120 = 90, the second problem's own time.
void remainingProblems(TutorWriter& w, const LearningQuestion& q, int level) {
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
    w.Box(5, 2, 130, (w.adjusted() ? 9 : 6) * w.yf());
  } else if (level == 2) {
    w.Start(1, 1, 8);
    inOurProblem(w, true);
    w.End(-1.5).End();
    w.At(w.margin() + 10).T("Zidovive curve percent  =  ");
    const double c = w.X();
    w.T(w.L() + "%").End(1);
    w.EndAt(c, "n  =  " + std::to_string(n)).T("n  =  " + std::to_string(n)).End(1);
    w.At(c - 3 * w.Width("t1")).Sub(" t", "1").T("  =  " + w.t1() + " mins").End();
    w.Box(5, 2, 130, 4);
  } else {
    w.Start(1, 2, 8);
    w.T("The total unit time required for " + std::to_string(n) + " units is ").Total(n);
    w.T(" when ").End(0.5).T(" the learning curve percent is " + w.L() + "%.").End();
    w.Box(5, 2, 130, 3);
  }
}

// The first step of remainingUnits as a question of its own: t1 is the given total time of n units
// divided by their total unit time. n is q.givenUnits here, not askedUnits as in the other types
// that print an n.
void firstFromTotal(TutorWriter& w, const LearningQuestion& q, int level) {
  const int n = q.givenUnits;
  if (level == 1) {
    w.Start(1, 2, 8);
    w.T("Time required to complete the first unit").End(5);
    w.At(30).T("  =  ");
    w.Fraction("Total time required to complete 'n' units", "total unit time for 'n' units", 4,
               w.adjusted() ? 7 : 6, 7.5, w.Width("      "));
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

// Type numbers 1 to 8 are those PrintHints clears the window for; a new type needs a case here and
// a wider range there. Another number prints nothing.
void printLevel(TutorWriter& w, const LearningQuestion& q, int level) {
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

// Prints the levels 1 to `level` on a cleared page, so a call for level 3 repeats 1 and 2 above
// it. A level above 3 counts as 3, and 0 or less prints no level. For a type outside 1 to 8 the
// window keeps its old print, though the caption and `reach` are still set. `reach` may be null.
std::string PrintHints(forms::Form& window, const LearningQuestion& q, int level, PageReach* reach,
                       bool fromMenu) {
  if (q.type >= 1 && q.type <= 8) {
    window.Cls();
    window.ScaleMode(forms::vbMillimeters);
    window.CurrentX(0);
    window.CurrentY(0);
    window.ForeColor(forms::vbBlack);
    window.FontSize(9.75f * shell::state().FontFactor);
  }
  TutorWriter w(window, q);
  // Comes before the levels, because they choose their box and fraction sizes by w.adjusted().
  w.AdjustLarge(fromMenu);
  // One writer prints the levels in turn, which is how a level finds its place under the one
  // before.
  for (int k = 1; k <= std::min(level, 3); ++k) printLevel(w, q, k);
  // The caption is read back as state: closing the second LcTable compares it with "Hints" to
  // decide which menus and buttons of the Tutor window return.
  window.Caption("Hints");
  if (reach != nullptr) *reach = {w.right(), w.bottom()};
  return w.plain();
}

}  // namespace learnrate::ui
