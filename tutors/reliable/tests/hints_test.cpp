// The hint pages of each kind of step: level A, the drawing step, a
// subsystem of each kind with its values open and then filled in, and the
// system.
#include "tutors/reliable/engine/hints.h"

#include <gtest/gtest.h>

#include "tutors/reliable/tests/system_kit.h"

namespace reliable {
namespace {

using test_kit::Says;

// Subsystem 1 without backup, 2 with a perfect switch, 3 with a switch of .9.
ReliabilitySystem HintSystem() {
  return test_kit::SystemOf({{0.9f, 0, 0}, {0.8f, 1.0f, 0.9f}, {0.87f, 0.9f, 0.8f}});
}

TEST(ReliableHints, EachStepHasItsPages) {
  ReliabilitySystem seriesOfTwo;
  seriesOfTwo.SubsystemCount = 2;
  seriesOfTwo.Components[1] = 0.85f;
  seriesOfTwo.Components[2] = 0.9f;
  const ReliabilitySystem sys = HintSystem();
  struct Case {
    const ReliabilitySystem& system;
    int level, step, k;
    std::vector<std::string> says, never;
  } cases[] = {
      {seriesOfTwo, 1, 1, 1, {"System reliability is the product of the reliabilities"}, {"P("}},
      {seriesOfTwo, 1, 1, 2, {"P(all components work correctly)"}, {"1 works and"}},
      {seriesOfTwo, 1, 1, 3, {"P(1 works and 2 works)", "P(1 works) x P(2 works)"}, {}},
      // The drawing step adds one tool a page, each page with the note.
      {sys, 3, 1, 1, {"component tool  C  .", "select\nHelp."}, {"line tool"}},
      {sys, 3, 1, 4, {"line tool  \\  .", "backup tool  B  .", "switch tool  Swt  ."}, {}},
      {sys, 2, 1, 1, {"doesn't have a backup", "Component without Backup"}, {"switch"}},
      {sys, 2, 1, 2, {"P(comp. works) = ?"}, {"0.9"}},
      {sys, 2, 1, 3, {"P(comp. works) = 0.9"}, {"= ?"}},
      {sys, 3, 3, 1, {"has a switch with 100% reliability."}, {"less than"}},
      {sys, 3, 3, 3, {"P(comp. fails) = 1 - .8 = .2", "P(backup works) = .9"}, {"switch works"}},
      {sys,
       2,
       3,
       1,
       {"switch with less than 100% reliability", "\"Switch\" and the \"Backup\""},
       {}},
      {sys, 2, 3, 2, {"P(switch works) = ?", "P(comp. fails) = ?"}, {"= .13"}},
      {sys, 2, 3, 3, {"P(comp. fails) = 1 - .87 = .13", "P(switch works) = 0.9"}, {}},
      {sys, 2, 4, 1, {"all \"subsystems\" work"}, {}},
      {sys,
       2,
       4,
       3,
       {"P(1 works and 2 works and 3 works)", "P(1 works)  x P(2 works)  x P(3 works)"},
       {}},
  };
  for (const Case& c : cases) {
    const TutorPage p = HintPage(c.system, c.level, c.step, c.k);
    for (const std::string& w : c.says)
      EXPECT_TRUE(Says(p, w)) << c.level << "/" << c.step << "/" << c.k << ": " << w << "\n"
                              << p.plainText();
    for (const std::string& w : c.never)
      EXPECT_FALSE(Says(p, w)) << c.level << "/" << c.step << "/" << c.k << ": " << w << "\n"
                               << p.plainText();
  }
}

TEST(ReliableHints, TheFigureShowsTheSubsystemsFoundSoFar) {
  // Grey boxes of the subsystems found, a red box for the one asked.
  auto boxes = [](const TutorPage& p, forms::Color colour) {
    int n = 0;
    for (const PageStep& s : p.steps()) n += s.kind == PageStep::Kind::Box && s.color == colour;
    return n;
  };
  const ReliabilitySystem sys = HintSystem();
  const TutorPage first = HintPage(sys, 2, 1, 2), system = HintPage(sys, 2, 4, 2);
  EXPECT_EQ(boxes(first, kDarkGrey), 0);
  EXPECT_EQ(boxes(first, shell::InkColour(shell::Ink::Red)), 1);
  EXPECT_EQ(boxes(system, kDarkGrey), 3);
  EXPECT_TRUE(first.legend && system.legend);
}

}  // namespace
}  // namespace reliable
