// The Solution pages: the worked product of level A, the picture of the
// system for the drawing step, and the formula of each subsystem and of the
// system.
#include "tutors/reliable/engine/solutions.h"

#include <gtest/gtest.h>

#include "tutors/reliable/tests/system_kit.h"

namespace reliable {
namespace {

using test_kit::Says;

// Subsystem 1 without backup, 2 with a perfect switch, 3 with a switch of .9.
ReliabilitySystem Given() {
  // Each part reads component, switch, backup. The second works out at 0.8 + 0.2 x 1 x 0.9 = 0.98
  // and the third at 0.7 + 0.3 x 0.9 x 0.8 = 0.916, the figures the formula pages must print.
  return test_kit::SystemOf({{0.9f, 0, 0}, {0.8f, 1.0f, 0.9f}, {0.7f, 0.9f, 0.8f}});
}

// Subsystem 0 marks a step that belongs to no single subsystem: level A's product and level C's
// drawing. That drawing puts level C one step behind level B, so subsystem 4 is step 4 in B and
// step 5 in C.
TEST(ReliableSolutions, StepsMapToSubsystems) {
  struct Case {
    int level, step, subsystem;
  } cases[] = {{1, 1, 0}, {2, 1, 1}, {2, 4, 4}, {3, 1, 0}, {3, 2, 1}, {3, 5, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(StepSubsystem(c.level, c.step), c.subsystem) << c.level << " " << c.step;
}

TEST(ReliableSolutions, LevelAWorksTheProduct) {
  // Only Components is filled, from index 1; level A's page needs neither the Subsystems nor a
  // reliability worked out beforehand.
  ReliabilitySystem sys;
  sys.SubsystemCount = 3;
  sys.Components[1] = 0.85f;
  sys.Components[2] = 0.87f;
  sys.Components[3] = 0.89f;
  const TutorPage p = SolutionPage(sys, 1, 1);
  for (const char* words :
       {"Find the System Reliability for the system below :", "P(all components work correctly)",
        "1 works and 2 works and 3 works", "P(1 works) x P(2 works) x P(3 works)",
        "0.85 x 0.87 x 0.89", "0.65816", "0.658   (rounded to three decimals)"})
    EXPECT_TRUE(Says(p, words)) << words << "\n" << p.plainText();
  EXPECT_FALSE(p.legend);
}

TEST(ReliableSolutions, DrawingShowsTheSystemWithItsLegend) {
  const TutorPage p = SolutionPage(Given(), 3, 1);
  EXPECT_TRUE(p.legend);
  EXPECT_TRUE(Says(p, "The System"));
  // Adds 1 for each Box step. The two switches add nothing, so the total is 8.
  int boxes = 0;
  for (const PageStep& s : p.steps()) boxes += s.kind == PageStep::Kind::Box;
  // Each subsystem's frame and component, and each backup.
  EXPECT_EQ(boxes, 3 + 3 + 2);
}

// One case for each form of the formula: no backup, a perfect switch, a switch that can fail, and
// the whole system. A perfect switch must drop out of the words and the sum alike. Level B's step
// 4 lies past the third subsystem and so asks for the system.
TEST(ReliableSolutions, SubsystemAndSystemFormulas) {
  const ReliabilitySystem sys = Given();
  struct Case {
    int level, step;
    std::vector<std::string> says, never;
  } cases[] = {
      {2, 1, {"Subsystem Reliability\n = P(subsystem works)", " = 0.9"}, {"backup", "rounded"}},
      {3,
       3,
       {"comp. works or the comp. fails and backup works", " = .8 + (.2 x .9)", " = 0.98"},
       {"switch"}},
      {2,
       3,
       {"comp. fails and switch works and backup works", "(1 - .7)", " = .7 + (.3 x .9 x .8)",
        " = 0.916"},
       {}},
      {2,
       4,
       {"is the product of the individual subsystem reliabilities",
        "1 works and 2 works and 3 works", "0.9 x 0.98 x 0.916", "(rounded to 3 decimals)"},
       {}},
  };
  for (const Case& c : cases) {
    const TutorPage p = SolutionPage(sys, c.level, c.step);
    EXPECT_TRUE(p.legend);
    EXPECT_TRUE(Says(p, "The given system is:"));
    for (const std::string& w : c.says) EXPECT_TRUE(Says(p, w)) << w << "\n" << p.plainText();
    for (const std::string& w : c.never) EXPECT_FALSE(Says(p, w)) << w << "\n" << p.plainText();
  }
}

}  // namespace
}  // namespace reliable
