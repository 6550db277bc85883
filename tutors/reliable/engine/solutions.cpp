/*
 * Builds the worked solution for the current step as a TutorPage, from the same ReliabilitySystem
 * that the problem was made from. SolutionPage picks one of three pages: the series product of
 * level A, the finished drawing of level C, or the formula for one subsystem or the whole system.
 * Pages are written in order, figure first and formula rows below it, so moving a call moves what
 * follows it. Marks set in one row let later rows line up their equals signs or put numbers
 * beneath the matching terms.
 */
#include "tutors/reliable/engine/solutions.h"

#include <string>

namespace reliable {

using shell::Ink;

namespace solution_detail {

std::string Plain(Single v) { return forms::ShortestText(v); }

// A formula row: 100 units below the last, "=" at x `eq` and the right side at x `rhs`.
TutorPage& Row(TutorPage& p, double eq, double rhs) {
  // Hands back the page at the right-hand column, so the caller chains the row's content straight
  // on.
  return p.endLine().down(100).atX(eq).text("=").atX(rhs);
}

void SeriesFigure(TutorPage& p, const ReliabilitySystem& sys) {
  const int n = sys.SubsystemCount;
  // Components are counted from 1, and each box is 400 wide at a pitch of 800. Box 1 spans 3000 to
  // 3400, and its connector runs to 3800, where box 2 starts; the last box gets none.
  for (int i = 1; i <= n; ++i) {
    const Single r = sys.Components[static_cast<std::size_t>(i)];
    p.box(800.0 * i + 2200, 1300, 800.0 * i + 2600, 1700, Ink::Blue);
    p.centred(Plain(r), 800.0 * i + 2400, 1400, forms::vbWhite);
    p.centred(" " + std::to_string(i), 800.0 * i + 2400, 1800, Ink::Blue);
    if (i < n) p.segment(800.0 * i + 2600, 1500, 800.0 * i + 3000, 1500, Ink::Black);
  }
  // Leaves the formula after its second row. LevelASolution goes on with the same columns, 1250
  // and 1450, so a change here must be made there too.
  p.atY(3000).column(2).blue("Reliability").atX(1250).text("=").atX(1450);
  p.text("P(system works correctly)");
  Row(p, 1250, 1450).text("P(all components work correctly)");
}

TutorPage LevelASolution(const ReliabilitySystem& sys) {
  TutorPage p;
  const int n = sys.SubsystemCount;
  p.endLine().column(2).red("Question").text(":").endLine();
  p.column(2).text("Find the System Reliability for the system below :").endLine();
  p.atY(2500).column(2).blue("Solution").text(":").endLine();
  SeriesFigure(p, sys);
  Row(p, 1250, 1450).text("P(");
  for (int i = 1; i <= n; ++i) {
    if (i > 1) p.text(" and ", kDarkPurple);
    p.blue(std::to_string(i) + " works");
  }
  p.text(")");
  Row(p, 1250, 1450);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) p.text(" x ", kDarkPurple);
    // Each term is bracketed by marks numbered like its component, so that the next row can centre
    // the value beneath it with under(i).
    p.markStart(i).text("P(").blue(std::to_string(i) + " works").text(")").markEnd(i);
  }
  Row(p, 1250, 1450);
  // Kept unrounded, so both result rows come from one product. Components 0.95, 0.85 and 0.9 give
  // 0.72675 in the first row and 0.727 in the red one.
  double product = 1;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) p.text(" x ", kDarkPurple);
    const Single r = sys.Components[static_cast<std::size_t>(i)];
    p.under(i, Plain(r), Ink::Blue);
    product *= r;
  }
  Row(p, 1250, 1450).text(forms::Format(product, "0.#####"));
  Row(p, 1250, 1450)
      .red(forms::Format(product, "####0.000"))
      .text("   (rounded to three decimals)");
  p.endLine();
  return p;
}

TutorPage DrawingSolution(const ReliabilitySystem& sys) {
  TutorPage p;
  p.legend = true;
  p.atY(1400).atX(4000).text("The System");
  const int n = sys.SubsystemCount;
  for (int j = 0; j < n; ++j) {
    // j counts from 0 for the positions while Subsystems is indexed from 1, hence j + 1 here and
    // in the label.
    const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(j + 1)];
    const double x = 1000.0 * j;
    p.box(x + 3200, sub.HasBackup() ? 2100 : 3000, x + 4000, 3600, kLightGrey);
    p.centred(std::to_string(j + 1), x + 3600, sub.HasBackup() ? 1850 : 2750, Ink::Blue);
    if (sub.HasBackup()) {
      p.box(x + 3300, 2200, x + 3700, 2600, Ink::Blue);
      p.centred(FormattedNumberText(sub.BackupReliability, ".##"), x + 3500, 2310, forms::vbWhite);
      // A reliability of exactly 1 is a perfect switch and gets a straight line; any other value
      // gets a bent line with its number beside it.
      if (sub.SwitchReliability == 1.0f) {
        p.segment(x + 3500, 2600, x + 3500, 3100, Ink::Purple);
      } else {
        p.segment(x + 3500, 2600, x + 3675, 2850, Ink::Purple);
        p.segment(x + 3675, 2850, x + 3500, 3100, Ink::Purple);
        p.centred(Plain(sub.SwitchReliability), x + 3675 + 120, 2850, Ink::Purple);
      }
    }
    p.box(x + 3300, 3100, x + 3700, 3500, Ink::Teal);
    p.centred(FormattedNumberText(sub.ComponentReliability, ".##"), x + 3500, 3210, forms::vbWhite);
    // Runs from this component's right edge to the next one's left edge: the next column is 1000
    // further on, and 1000 + 3300 is 4300.
    if (j + 1 < n) p.segment(x + 3700, 3300, x + 4300, 3300, Ink::Red);
  }
  return p;
}

// The given system with the subsystems found before subsystem s.
void GivenSystemFigure(TutorPage& p, const ReliabilitySystem& sys, int s) {
  p.legend = true;
  p.down(100).column(3).text("The given system is:").endLine();
  const int n = sys.SubsystemCount;
  for (int i = 1; i <= n; ++i) {
    const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(i)];
    const double a = 800.0 * (i - 1);
    p.box(a + 2635, sub.HasBackup() ? 635 : 1485, a + 3250, 2000, kLightGrey);
    p.centred(std::to_string(i), a + 2942, sub.HasBackup() ? 385 : 1235, Ink::Blue);
    if (sub.HasBackup()) {
      p.box(a + 2735, 735, a + 3050, 1050, Ink::Blue);
      p.centred(FormattedNumberText(sub.BackupReliability, ".##"), a + 2900, 800, forms::vbWhite);
      if (sub.SwitchReliability == 1.0f) {
        p.segment(a + 2900, 1050, a + 2900, 1600, Ink::Purple);
      } else {
        p.segment(a + 2900, 1050, a + 3050, 1325, Ink::Purple);
        p.segment(a + 3050, 1325, a + 2900, 1600, Ink::Purple);
        p.centred(FormattedNumberText(sub.SwitchReliability, ".##"), a + 3050 + 100, 1300,
                  Ink::Purple);
      }
    }
    p.box(a + 2735, 1585, a + 3050, 1900, Ink::Teal);
    p.centred(FormattedNumberText(sub.ComponentReliability, ".##"), a + 2900, 1650, forms::vbWhite);
    // Uses i rather than i - 1, unlike the offsets above. For i = 1 it runs from 3050, the
    // component's right edge, to 3550, just inside the next component at 2735 + 800 = 3535.
    if (i < n) p.segment(800.0 * i + 2250, 1750, 800.0 * i + 2750, 1750, Ink::Black);
  }
  // With s = 1 nothing has been found yet and no box is drawn. The second bound keeps the index
  // within the system's subsystems.
  for (int i = 1; i < s && i <= n; ++i) {
    const double a = 800.0 * (i - 1);
    p.box(a + 2650, 2100, a + 3150, 2400, kDarkGrey);
    p.centred(FormattedNumberText(sys.Subsystems[static_cast<std::size_t>(i)].SubsystemReliability,
                                  ".###"),
              a + 2900, 2150, forms::vbWhite);
    if (i + 1 < s && i < n) p.segment(a + 3150, 2250, a + 3450, 2250, Ink::Black);
  }
  // Here s stands for the whole system: all n results are shown, then the equals sign, then the
  // question box in the column after the last subsystem.
  if (s == n + 1) p.centred("=", 800.0 * n + 2500, 2100, Ink::Black);
  p.box(800.0 * (s - 1) + 2650, 2100, 800.0 * (s - 1) + 3150, 2400, Ink::Red, Ink::Black);
  p.centred("?", 800.0 * (s - 1) + 2900, 2150, forms::vbWhite);
}

TutorPage RedundantSolution(const ReliabilitySystem& sys, int s) {
  TutorPage p;
  GivenSystemFigure(p, sys, s);
  const int n = sys.SubsystemCount;
  const bool systemStep = s == n + 1;
  // When s is n + 1 there is no subsystem of that number, so the system's own value is taken and
  // Subsystems is not indexed.
  const double answer = systemStep
                            ? sys.SystemReliability
                            : sys.Subsystems[static_cast<std::size_t>(s)].SubsystemReliability;
  // The same rectangle as the question box of the figure, since 800 * s + 1850 equals 800 * (s -
  // 1) + 2650. Drawn after it, the answer covers the "?".
  p.box(800.0 * s + 1850, 2100, 800.0 * s + 2350, 2400, Ink::Red, Ink::Black);
  p.centred(FormattedNumberText(static_cast<Single>(answer), ".###"), 800.0 * s + 2100, 2150,
            forms::vbWhite);
  p.atY(2500).gap(2).column(3).blue("Solution").text(":").gap(2);
  // The rows of the formula start where its first " = " began.
  constexpr int kEquals = 20;
  // Needs the kEquals mark to be set first; both branches below do so on their first formula line.
  // The number 20 keeps clear of marks 1 to 4, which the subsystem formula uses for its terms.
  auto row = [&p]() -> TutorPage& { return p.endLine().down(100).atMark(kEquals).text(" = "); };
  if (systemStep) {
    p.column(3).blue("System Reliability");
    p.text(" is the product of the individual subsystem reliabilities.").gap(2);
    p.column(3).blue("System Reliability").markStart(kEquals);
    p.text(" = P(system works correctly)");
    row().text("P(all subsystems work correctly)");
    row().text("P(");
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.text(" and ", kDarkPurple);
      p.text(std::to_string(i) + " works");
    }
    p.text(")");
    row();
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.text(" x ", kDarkPurple);
      p.text("P(" + std::to_string(i) + " works)");
    }
    row();
    // Worked out afresh for the unrounded row, whereas the red row prints the stored
    // SystemReliability.
    Single product = 1;
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.text(" x ", kDarkPurple);
      const Single r = sys.Subsystems[static_cast<std::size_t>(i)].SubsystemReliability;
      p.text(forms::Format(r, "0.0##"));
      product *= r;
    }
    row().text(FormattedNumberText(product, "0.#####"));
    row().red(FormattedNumberText(static_cast<Single>(sys.SystemReliability), "0.0##"));
    p.text("   (rounded to 3 decimals)").endLine();
    return p;
  }
  const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(s)];
  // Decides whether the switch appears in the wording, the marks, the numbers and the product.
  // These places must agree, or the rows would show different formulas.
  const bool imperfect = sub.SwitchReliability != 1.0f;
  p.column(3).blue("Subsystem Reliability").endLine().down(100);
  p.margin(8, "A").markStart(kEquals).text(" = P(subsystem works)");
  row().text("P(").teal("comp.").text(" works");
  if (sub.HasBackup()) {
    p.text(" or ", Ink::Red).text("the ").teal("comp. ").text("fails").text(" and ", kDarkPurple);
    if (imperfect) p.text("switch ", Ink::Purple).text("works").text(" and ", kDarkPurple);
    p.blue("backup ").text("works)");
  }
  p.text(")");
  // Without a backup the subsystem works exactly when its component does, so the answer is that
  // one value and the sum below does not apply.
  if (!sub.HasBackup()) {
    row().red(FormattedNumberText(sub.ComponentReliability, "0.0##")).endLine();
    return p;
  }
  row().markStart(1).text("P(").teal("comp. ").text("works)").markEnd(1);
  p.text(" + ", Ink::Red).text("(").markStart(2).text("P(").teal("comp. ").text("fails)");
  p.markEnd(2);
  // Mark 3 exists only for an imperfect switch, so the row of values may use under(3) only on the
  // same condition.
  if (imperfect) {
    p.text(" x ", kDarkPurple).markStart(3).text("P(").text("switch ", Ink::Purple).text("works)");
    p.markEnd(3);
  }
  p.text(" x ", kDarkPurple)
      .markStart(4)
      .text("P(")
      .blue("backup ")
      .text("works)")
      .markEnd(4)
      .text(")");
  row().under(1, FormattedNumberText(sub.ComponentReliability, ".###"), Ink::Teal);
  p.text(" + ", Ink::Red).text("(");
  p.under(2, "(1 - " + FormattedNumberText(sub.ComponentReliability, ".###") + ")", Ink::Teal);
  if (imperfect)
    p.text(" x ", kDarkPurple)
        .under(3, FormattedNumberText(sub.SwitchReliability, ".###"), Ink::Purple);
  p.text(" x ", kDarkPurple)
      .under(4, FormattedNumberText(sub.BackupReliability, ".###"), Ink::Blue);
  p.text(")");
  const Single c = sub.ComponentReliability;
  // Rounded for display only, as 1 - c in Single can carry stray digits: 1 - 0.9 comes out
  // slightly off 0.1. The product below uses the unrounded difference.
  const Single failed = forms::FormatToSingle(1 - c, ".##");
  row().text(FormattedNumberText(c, ".##")).text(" + ", Ink::Red).text("(");
  p.text(FormattedNumberText(failed, ".##"));
  if (imperfect) p.text(" x ", kDarkPurple).text(FormattedNumberText(sub.SwitchReliability, ".##"));
  p.text(" x ", kDarkPurple).text(FormattedNumberText(sub.BackupReliability, ".##")).text(")");
  // The chance that the component fails and the backup takes over; a perfect switch counts as a
  // factor of 1. With c = 0.9, switch 0.95 and backup 0.85 this is 0.1 x 0.95 x 0.85 = 0.08075,
  // and the total is 0.98075.
  const Single rest = (1 - c) * (imperfect ? sub.SwitchReliability : 1.0f) * sub.BackupReliability;
  row().text(forms::Format(c, ".###")).text(" + ").text(forms::Format(rest, "#.#####"));
  const Single total = c + rest;
  const std::string exact = FormattedNumberText(total, "0.#####");
  const std::string plain = forms::ShortestText(sub.SubsystemReliability);
  const std::size_t point = plain.find('.');
  // Counts the digits after the point in the stored value. "0.976" has 5 - 1 - 1 = 3, so one red
  // row is enough; "0.98075" has five and gets an exact row and a rounded one. A value with no
  // point counts as short.
  const bool threeDecimals = point == std::string::npos || plain.size() - point - 1 <= 3;
  if (threeDecimals) {
    row().red(exact).endLine();
    return p;
  }
  row().text(exact);
  row().red(FormattedNumberText(sub.SubsystemReliability, "0.0##"));
  p.text("    (rounded to three decimals)  ").endLine();
  return p;
}

}  // namespace solution_detail

void LevelAFigure(TutorPage& page, const ReliabilitySystem& system) {
  solution_detail::SeriesFigure(page, system);
}

// s is the subsystem being asked for, counted from 1; one more than the last stands for the whole
// system.
void DrawGivenSystem(TutorPage& page, const ReliabilitySystem& system, int s) {
  solution_detail::GivenSystemFigure(page, system, s);
}

// At level C the drawing takes step 1, so subsystem numbers lag the step by one. With three
// subsystems, step 4 gives 3 and step 5 gives 4, which RedundantSolution reads as the whole
// system.
int StepSubsystem(int level, int step) { return level == 2 ? step : level == 3 ? step - 1 : 0; }

TutorPage SolutionPage(const ReliabilitySystem& system, int level, int step) {
  // Has to be tested first: StepSubsystem gives 0 for level A as well, and 0 would lead to the
  // drawing page.
  if (level == 1) return solution_detail::LevelASolution(system);
  const int s = StepSubsystem(level, step);
  if (s == 0) return solution_detail::DrawingSolution(system);
  return solution_detail::RedundantSolution(system, s);
}

}  // namespace reliable
