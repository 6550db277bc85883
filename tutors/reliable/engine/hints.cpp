/*
 * Builds one hint page of the tutor window for the current problem. HintPage picks the builder:
 * level 1 goes straight to the series hint, otherwise StepSubsystem turns level and step into a
 * number, where 0 means the drawing step, 1 to SubsystemCount a subsystem, and anything larger the
 * whole system. The chosen builder starts from an empty TutorPage, appends to it through chained
 * calls and returns it, so nothing is kept between pages. The order of the calls matters, because
 * text lands where the earlier calls left the position. Outside the drawing step, k leads from the
 * rule in words to the formula and then to more detail.
 */
#include "tutors/reliable/engine/hints.h"

#include <string>

#include "tutors/reliable/engine/solutions.h"

namespace reliable {

using shell::Ink;

namespace hint_detail {

// A formula row 100 units below the last: "=" at x `eq`, the right side at x `rhs`.
TutorPage& Row(TutorPage& p, double eq, double rhs, const char* equals = "=", double down = 100) {
  // Ends the row in progress first, so callers leave that row open. The page comes back standing
  // at `rhs`, ready for the right side to be chained on.
  p.endLine();
  if (down != 0) p.down(down);
  return p.atX(eq).text(equals).atX(rhs);
}

std::string Quoted(const char* word) { return std::string("\"") + word + "\""; }

// Page 1 is the rule in words and returns before the figure. Pages 2 and 3 both show the figure,
// and only page 3 adds the formula below it, with one factor for each subsystem.
TutorPage LevelAHint(const ReliabilitySystem& sys, int k) {
  TutorPage p;
  if (k == 1) {
    p.down(2500).column(5).blue("System Reliability");
    p.text(":  System reliability is the product of the reliabilities of the").endLine();
    p.column(5).text("individual components in the series. ").endLine();
    return p;
  }
  LevelAFigure(p, sys);
  if (k == 3) {
    const int n = sys.SubsystemCount;
    Row(p, 1250, 1450).text("P(");
    // The separator goes before each item except the first, so a single subsystem gives just "P(1
    // works)" and three give two separators.
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.text(" and ", kDarkPurple);
      p.blue(std::to_string(i) + " works");
    }
    p.text(")");
    Row(p, 1250, 1450);
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.text(" x ", kDarkPurple);
      p.text("P(").blue(std::to_string(i) + " works").text(")");
    }
  }
  p.endLine();
  return p;
}

// The pages are cumulative: page k repeats the first k tool lines, so k = 2 shows the component
// and the line tool. The order of kLines is therefore the order in which the student is told to
// draw.
TutorPage DrawingHint(int k) {
  struct Line {
    const char* text;
    const char* tool;
  };
  static const Line kLines[] = {
      {"First, draw all of the components by selecting the component tool ", " C "},
      {"Next, link all of the components by selecting the line tool ", " \\ "},
      {"Next, draw all of the backups by selecting the backup tool ", " B "},
      {"Last, draw all of the switches by selecting the switch tool ", " Swt "},
  };
  TutorPage p;
  p.atY(500);
  // The second bound keeps a k above 4 from reading past the four entries of kLines.
  for (int i = 0; i < k && i < 4; ++i) {
    if (i > 0) p.endLine().endLine();
    p.column(5).text(kLines[i].text).boxed(kLines[i].tool).text(" .");
  }
  // The note has a fixed height, so it stays in place however many tool lines stand above it. Mark
  // 1 is set after "Note:  ", and the following lines return to it to form a hanging indent.
  p.atY(4500).column(5).red("Note").text(":  ").markStart(1);
  p.text("If you need help drawing the system, look at the example given in").endLine();
  p.atMark(1).text(
      std::string("the lecture.  For more instructions on using the drawing tool, select") +
      (k == 2 ? " " : ""));
  p.endLine().atMark(1).text("Help.").endLine();
  return p;
}

// Tells three kinds apart: no backup, a backup behind an imperfect switch, and a backup behind a
// perfect one. The backup is tested first, so the switch reliability only counts when there is a
// backup to switch to.
void SubsystemRule(TutorPage& p, const ReliabilitySubsystem& sub) {
  p.down(2500);
  if (!sub.HasBackup()) {
    p.column(5).text("The present subsystem doesn't have a backup. ").endLine().endLine();
    p.column(5).blue("Probability of a Subsystem (Component without Backup) ");
    p.text("is the probability that the ").endLine();
    p.column(5).text(Quoted("Component") + " works.").endLine();
    return;
  }
  // The exact comparison works because 1 has an exact float value; a switch of .99 already takes
  // this branch.
  if (sub.SwitchReliability != 1.0f) {
    p.column(5).text("The present subsystem has a switch with less than 100% reliability.");
    p.endLine().endLine().column(5);
    p.blue("Probability of a Subsystem (Component with Backup and a < 100% Reliable Switch)");
    p.endLine().column(5).text("is the probability that the " + Quoted("Component") + " works ");
    p.text("or").text(" the probability ").text("that the " + Quoted("Component")).endLine();
    p.column(5).text("fails ").text("and").text(" the " + Quoted("Switch") + " and").text(" the ");
    p.text(Quoted("Backup") + " both work.").endLine();
    return;
  }
  p.column(5).text("The present subsystem has a switch with 100% reliability.").endLine().endLine();
  p.column(5).blue("Probability of a Subsystem (Component with Backup and a 100% Reliable Switch)");
  p.endLine().column(5).text("is the probability that ").text("the " + Quoted("Component"));
  p.text(" works ").text("or").text(" the ").text("probability that the " + Quoted("Component") +
                                                  " ");
  p.endLine().column(5).text("fails ").text("and").text(" the ").text(Quoted("Backup") + " works.");
  p.endLine();
}

// A "find or deduce" row at column 3: the probability, then (Value) "= " at x
// 2150 and the value at x 2400, a red "?" while the values are open.
TutorPage& ValueRow(TutorPage& p) { return p.column(3).text("P("); }

// Finishes a row begun by ValueRow and ends its line. The colour applies only to a shown value; an
// open one is a red "?" whatever the colour passed.
void Value(TutorPage& p, bool open, const std::string& value, PageColour colour) {
  p.atX(2150).text("= ").atX(2400);
  if (open)
    p.red("?");
  else
    p.text(value, colour);
  p.endLine();
}

// Shows the figure, the formula in words and the list of probabilities it needs. The same layout
// serves two pages: with `open` set the values are question marks, without it they are filled in.
// Subsystems is indexed by s itself, with no shift by one, so s must be a valid subsystem number.
void SubsystemFormula(TutorPage& p, const ReliabilitySystem& sys, int s, bool open) {
  const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(s)];
  DrawGivenSystem(p, sys, s);
  // Sets the height outright after the figure, so the formula starts at the same place for each
  // kind of subsystem.
  p.atY(2400).down(1000);
  const Single c = sub.ComponentReliability;
  if (!sub.HasBackup()) {
    p.column(3).blue("Subsystem Reliability").atX(2550).text(" = ").atX(2800);
    p.text("P(subsystem works)");
    Row(p, 2550, 2800, " = ").text("P(").teal("component ").text("works)");
    p.endLine().gap(3).column(3).text("Find or deduce the following probabilities").endLine();
    p.endLine().column(3).text("P(").teal("comp. ").text("works) = ");
    if (open)
      p.red("?");
    else
      p.teal(PlainText(c));
    p.endLine();
    return;
  }
  // The subtraction is done in single precision, where 1 - .8 comes out near 0.19999999; the
  // two-decimal format keeps that residue off the page.
  const std::string failed =
      FormattedNumberText(1 - c, sub.SwitchReliability != 1.0f ? "#.##" : ".##");
  if (sub.SwitchReliability != 1.0f) {
    p.column(3).blue("Subsystem Reliability").atX(2550).text(" = ").atX(2800);
    p.text("P(Subsystem works)");
    // The equals sign of these two rows stands at 1750 instead of 2550, which leaves room for the
    // extra switch factor. They also pass 0 for `down`, so no space is added between them.
    Row(p, 1750, 2000, " = ", 0).text("P(").teal("comp. ").text("works ").text("or ", Ink::Red);
    p.teal("comp. ").text("fails ").text("and ", kDarkPurple).text("switch ", Ink::Purple);
    p.text("works ").text("and ", kDarkPurple).blue("backup ").text("works)");
    Row(p, 1750, 2000, " = ", 0).text("P(").teal("comp. ").text("works) ").text(" +", Ink::Red);
    p.text(" (P(").teal("comp. ").text("fails) ").text("x ", kDarkPurple).text("P(");
    p.text("switch ", Ink::Purple)
        .text("works) ")
        .text("x ", kDarkPurple)
        .text("P(")
        .blue("backup ");
    p.text("works))").endLine().gap(3);
    p.column(3).text("Find or deduce the following probabilities").endLine().endLine();
    ValueRow(p).teal("comp. ").text("works) ");
    Value(p, open, FormattedNumberText(c, "#.##"), Ink::Teal);
    // This row does not go through Value, because its filled form shows the derivation in two
    // colours, such as "1 - .8 = .2", and not a single number.
    ValueRow(p).teal("comp. ").text("fails) ");
    p.atX(2150).text("= ").atX(2400);
    if (open) {
      p.red("?").endLine();
    } else {
      p.text("1 - ").teal(FormattedNumberText(c, "#.##")).text(" = ").teal(failed);
      p.endLine();
    }
    ValueRow(p).text("switch ", Ink::Purple).text("works) ");
    Value(p, open, PlainText(sub.SwitchReliability), Ink::Purple);
    ValueRow(p).blue("backup ").text("works) ");
    Value(p, open, PlainText(sub.BackupReliability), Ink::Blue);
    return;
  }
  p.column(3).blue("Subsystem Reliability").atX(2550).text(" = ").atX(2800);
  p.text("P(Subsystem works)");
  Row(p, 2550, 2800, " = ").text("P(").teal("component ").text("works ").text("or ", Ink::Red);
  p.text("the ").teal("component ").text("fails ").text("and ", kDarkPurple).blue("backup ");
  p.text("works)");
  Row(p, 2550, 2800, " = ").text("P(").teal("component ").text("works) ").text("+ ", Ink::Red);
  p.text("(P(").teal("component ").text("fails) ").text("x ", kDarkPurple).text("P(");
  p.blue("backup ").text("works))").endLine().endLine();
  p.column(3).text("Find or deduce the following probabilities").endLine().endLine();
  ValueRow(p).teal("comp. ").text("works) ");
  Value(p, open, FormattedNumberText(c, ".##"), Ink::Teal);
  p.down(100);
  ValueRow(p).teal("comp. ").text("fails) ");
  p.atX(2150).text("= ").atX(2400);
  if (open) {
    p.red("?").endLine();
  } else {
    p.text("1 - ").teal(FormattedNumberText(c, ".##")).text(" = ").teal(failed);
    p.endLine();
  }
  p.down(100);
  ValueRow(p).blue("backup ").text("works) ");
  Value(p, open, FormattedNumberText(sub.BackupReliability, ".##"), Ink::Blue);
}

// Page 1 gives the rule, page 2 the formula with open values, and any other k the formula with the
// values filled in.
TutorPage SubsystemHint(const ReliabilitySystem& sys, int s, int k) {
  TutorPage p;
  if (k == 1)
    SubsystemRule(p, sys.Subsystems[static_cast<std::size_t>(s)]);
  else
    SubsystemFormula(p, sys, s, k == 2);
  return p;
}

// Page 1 is the rule alone. Page 2 shows the figure with two rows of the formula in words, and
// page 3 adds the same statement spelled out for each subsystem and then as a product.
TutorPage SystemHint(const ReliabilitySystem& sys, int k) {
  TutorPage p;
  const int n = sys.SubsystemCount;
  if (k == 1) {
    p.down(2000).column(5).blue("Probability of a System with Backups and Switches");
    p.text(":  The probability that the ").endLine();
    p.column(5).text("system works is the probability that all " + Quoted("subsystems"));
    p.text(" work.  That is, the system ").endLine();
    p.column(5).text(
        "reliability is the product of the reliabilities of the individual subsystems in the "
        "series.");
    p.endLine();
    return p;
  }
  // The number after the last subsystem stands for the whole system, the same convention by which
  // HintPage gets here.
  DrawGivenSystem(p, sys, n + 1);
  p.atY(2400).down(1000).column(5).blue("System Reliability ").atX(2486).text("= ").atX(2686);
  p.text("P(system works correctly)");
  Row(p, 2486, 2686).text("P(all subsystems work correctly)");
  if (k == 3) {
    Row(p, 2486, 2686).text("P(");
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.text(" and ", kDarkPurple);
      p.text(std::to_string(i) + " works");
    }
    p.text(")");
    Row(p, 2486, 2686);
    for (int i = 1; i <= n; ++i) {
      if (i > 1) p.text(" x ", kDarkPurple);
      p.text("P(" + std::to_string(i) + " works) ");
    }
  }
  p.endLine().down(100);
  return p;
}

}  // namespace hint_detail

// At level 1 the step is ignored. At other levels the tests for 0 and for a number above
// SubsystemCount must come before the last line, since SubsystemHint uses s as an index.
TutorPage HintPage(const ReliabilitySystem& system, int level, int step, int k) {
  if (level == 1) return hint_detail::LevelAHint(system, k);
  const int s = StepSubsystem(level, step);
  if (s == 0) return hint_detail::DrawingHint(k);
  if (s > system.SubsystemCount) return hint_detail::SystemHint(system, k);
  return hint_detail::SubsystemHint(system, s, k);
}

}  // namespace reliable
