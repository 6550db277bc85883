// The systems of the tutor: the generator's ranges and session rules, the
// reliabilities of the worked example, the word problem and table, and the
// judging of a typed answer.
#include "tutors/reliable/engine/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace reliable {
namespace {

// A backup of 0 means there is none, and the subsystem is then as reliable as its component.
ReliabilitySubsystem Sub(Single r, Single s = 0, Single b = 0) {
  ReliabilitySubsystem sub;
  sub.ComponentReliability = r;
  sub.SwitchReliability = s;
  sub.BackupReliability = b;
  sub.SubsystemReliability = b != 0 ? RedundantReliability(r, s, b) : r;
  return sub;
}

// Three subsystems: backups on the first (0.8, switch 0.9) and the third (0.9, switch 1.0).
ReliabilitySystem Example() {
  ReliabilitySystem sys;
  sys.SubsystemCount = 3;
  sys.Subsystems[1] = Sub(0.85f, 0.9f, 0.8f);
  sys.Subsystems[2] = Sub(0.9f);
  sys.Subsystems[3] = Sub(0.88f, 1.0f, 0.9f);
  // Has to follow the three subsystems, since it multiplies their reliabilities.
  sys.SystemReliability = SystemFromRoundedSubsystems(sys);
  return sys;
}

// The first subsystem is 0.85 + 0.15 x 0.9 x 0.8 = 0.958 and the third 0.88 + 0.12 x 1 x 0.9 =
// 0.988. With the second at 0.9 the system comes to 0.8518536, inside the 5e-6 allowed around
// 0.85185.
TEST(ReliableSystem, WorkedExampleReliabilities) {
  const ReliabilitySystem sys = Example();
  EXPECT_NEAR(sys.Subsystems[1].SubsystemReliability, 0.958, 1e-6);
  EXPECT_NEAR(sys.Subsystems[3].SubsystemReliability, 0.988, 1e-6);
  EXPECT_NEAR(sys.SystemReliability, 0.85185, 5e-6);
}

TEST(ReliableSystem, WorkedExampleWordProblem) {
  EXPECT_EQ(WordProblemText(Example()),
            "A system is composed of three components.  In order for the system to function "
            "properly, all of the individual components must function.  To improve the "
            "reliability of the system, backups have been added to the first and third "
            "components.  The components are 85%, 90% and 88% reliable, respectively.  The "
            "backups are 80% and 90% reliable, respectively and the switches for each of the "
            "backups are 90% and 100% reliable, respectively.");
  // A single backup turns its wording to the singular, "a backup has been added" and "The backup
  // is", while the components stay plural and "respectively" remains.
  ReliabilitySystem one;
  one.SubsystemCount = 2;
  one.Subsystems[1] = Sub(0.95f);
  one.Subsystems[2] = Sub(0.8f, 0.9f, 1.0f);
  const std::string text = WordProblemText(one);
  EXPECT_NE(text.find("a backup has been added to the second component.  The components are 95% "
                      "and 80% reliable, respectively.  The backup is 100% reliable, "
                      "respectively and the switch for the backup is 90% reliable"),
            std::string::npos)
      << text;
}

// A subsystem without a backup shows dashes for both switch and backup, not 0, and a reliability
// of 1 prints without decimals.
TEST(ReliableSystem, TableOfTheExample) {
  const auto rows = TableProblemRows(Example());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Sub system", "Component Reliability",
                                               "Switch Reliability", "Backup Reliability"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "0.85", "0.9", "0.8"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "0.9", "---", "---"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "0.88", "1", "0.9"}));
  // The 33 characters include the double space after the number word and the two after the full
  // stop.
  EXPECT_EQ(TableProblemText(Example()).substr(0, 33), "A system has three  components.  ");
}

TEST(ReliableSystem, AnswersWithinAboutOneThousandth) {
  const ReliabilitySystem sys = Example();
  // Step 5 of level C is the system: one drawing and three subsystems come before it. Its value to
  // three decimals is 0.852, so 0.851 and 0.8530 are 0.001 away and pass, while 0.850 and 0.854
  // are 0.002 away and fail. Text that is no number is simply wrong.
  const StepValue system = CorrectValue(sys, 3, 5);
  ASSERT_TRUE(system.system);
  struct Case {
    const char* typed;
    bool correct;
  } cases[] = {{"0.852", true},  {"0.851", true},  {".852", true}, {"0.850", false},
               {"0.8530", true}, {"0.854", false}, {"1.5", false}, {".", false},
               {"", false},      {"0.8.5", false}};
  for (const Case& c : cases) EXPECT_EQ(AnswerIsCorrect(c.typed, system), c.correct) << c.typed;
  // A subsystem step is judged against its own unrounded value.
  const StepValue first = CorrectValue(sys, 3, 2);
  EXPECT_FALSE(first.system);
  EXPECT_TRUE(AnswerIsCorrect("0.958", first));
  EXPECT_TRUE(AnswerIsCorrect(".957", first));
  // 0.0012 below 0.958, just past what is allowed.
  EXPECT_FALSE(AnswerIsCorrect("0.9568", first));
  // Level B numbers its steps from the first subsystem.
  EXPECT_FLOAT_EQ(static_cast<float>(CorrectValue(sys, 2, 3).value), 0.988f);
  EXPECT_TRUE(CorrectValue(sys, 2, 4).system);
  EXPECT_EQ(StepsOfProblem(sys, 2), 4);
  EXPECT_EQ(StepsOfProblem(sys, 3), 5);
}

// The same system goes back into the generator each time, because the rule that the size changes
// depends on the problem before. Starting previous at 0, which is no legal size, lets the first
// pass hold.
TEST(ReliableSystem, SeriesProblemsChangeSizeAndStayInRange) {
  forms::TwisterRandom random(7);
  ReliabilitySystem sys;
  int previous = 0;
  for (int i = 0; i < 300; ++i) {
    GenerateSeriesSystem(sys, random);
    ASSERT_GE(sys.SubsystemCount, 2);
    ASSERT_LE(sys.SubsystemCount, 5);
    ASSERT_NE(sys.SubsystemCount, previous);
    previous = sys.SubsystemCount;
    double product = 1;
    for (int c = 1; c <= sys.SubsystemCount; ++c) {
      const Single r = sys.Components[static_cast<std::size_t>(c)];
      ASSERT_GE(r, 0.8f);
      ASSERT_LE(r, 0.99f);
      // Each component must be a whole number of hundredths, as in 0.87.
      ASSERT_FLOAT_EQ(r * 100, std::round(r * 100));
      product *= r;
    }
    ASSERT_DOUBLE_EQ(sys.SystemReliability, product);
  }
}

// The system lives through all the sessions while the counters start afresh in each, so the change
// of size is also checked from one session to the next.
TEST(ReliableSystem, RedundantSessionsHoldTheirSizesAndBackups) {
  forms::TwisterRandom random(11);
  ReliabilitySystem sys;
  std::map<Single, int> backups, switches;
  for (int session = 0; session < 200; ++session) {
    GeneratorCounters counters;
    std::vector<int> sizes;
    int tables = 0;
    for (int q = 1; q <= 5; ++q) {
      // Read before the call, which replaces the system's size.
      const int before = sys.PreviousCount;
      GenerateRedundantSystem(sys, counters, q, 5, random);
      // Questions 4 and 5 are left out because the fixed set of sizes can force a repeat: after 3,
      // 2, 3 only 4 and 4 remain. The very first question has no earlier problem to differ from.
      if ((q == 2 || q == 3) || (q == 1 && session > 0)) {
        ASSERT_NE(sys.SubsystemCount, before);
      }
      sizes.push_back(sys.SubsystemCount);
      int with = 0;
      for (int i = 1; i <= sys.SubsystemCount; ++i) {
        const ReliabilitySubsystem& s = sys.Subsystems[static_cast<std::size_t>(i)];
        if (!s.HasBackup()) {
          ASSERT_EQ(s.SwitchReliability, 0);
          ASSERT_EQ(s.SubsystemReliability, s.ComponentReliability);
          continue;
        }
        ++with;
        ++backups[s.BackupReliability];
        ++switches[s.SwitchReliability];
      }
      // At least one subsystem has a backup, but never all of them.
      ASSERT_GE(with, 1);
      ASSERT_LT(with, sys.SubsystemCount);
      ASSERT_NEAR(sys.SystemReliability, SystemFromRoundedSubsystems(sys), 1e-12);
      const bool table = DrawTableProblem(counters, q, 5, random);
      if (table) {
        ++tables;
        ASSERT_LE(q, 3);
      }
    }
    // The order of the sizes is random, so only the sorted set can be compared.
    std::sort(sizes.begin(), sizes.end());
    ASSERT_EQ(sizes, (std::vector<int>{2, 3, 3, 4, 4}));
    ASSERT_EQ(tables, 2);
  }
  // The keys are exact floats, so a value reached by slightly different arithmetic would show up
  // as an extra entry. The size is checked before the lookup below, which would itself add a
  // missing key.
  EXPECT_EQ(backups.size(), 3u);  // 0.8, 0.9 and 1.0
  EXPECT_GT(backups[1.0f], 0);
  EXPECT_EQ(switches.size(), 2u);  // 0.9 and 1.0
}

// A source stuck at 0 repeats the same draw, so a generator that redrew until the size changed
// would never return. Questions 6 and 7 go past a session of five, and a system of legal size must
// still come out.
TEST(ReliableSystem, APoorRandomSourceCannotHoldTheGenerator) {
  struct Zero final : forms::RandomSource {
    float Rnd() override { return 0; }
  } zero;
  ReliabilitySystem sys;
  GenerateSeriesSystem(sys, zero);
  const int first = sys.SubsystemCount;
  GenerateSeriesSystem(sys, zero);
  EXPECT_NE(sys.SubsystemCount, first);
  GeneratorCounters counters;
  for (int q = 1; q <= 7; ++q) GenerateRedundantSystem(sys, counters, q, 5, zero);
  EXPECT_GE(sys.SubsystemCount, 2);
}

// A # place drops its digit when it is not needed, and the point goes with the last decimal, so 1
// prints as "1". Zero under ".###" still prints "0", not nothing.
TEST(ReliableSystem, NumbersAsTheDrawingsPrintThem) {
  struct Case {
    Single value;
    const char* format;
    const char* text;
  } cases[] = {{0.86f, ".##", ".86"},
               {0.962f, ".##", ".96"},
               {0.8415576f, ".###", ".842"},
               {0.8415576f, "0.0##", "0.842"},
               {0.8415576f, "0.#####", "0.84156"},
               {1, ".###", "1"},
               {0, ".###", "0"},
               {0.5f, ".###", ".5"},
               {0.86f, ".0#", ".86"}};
  for (const Case& c : cases) EXPECT_EQ(FormattedNumberText(c.value, c.format), c.text);
  // Level A's row is centred on 2700 whatever its length.
  EXPECT_EQ(LevelAOffset(5), 0);
  // Three components fewer than five, at 800 each, leave 2400 free, and half of that is 1200.
  EXPECT_EQ(LevelAOffset(2), 1200);
  // The row's left and right edges must add up to twice 2700. For two components they are 1200 +
  // 900 = 2100 and 1200 + 2100 = 3300.
  for (int n = 2; n <= 5; ++n)
    EXPECT_EQ(LevelAOffset(n) + 800 * 1 + 100 + LevelAOffset(n) + 800 * n + 500, 5400);
}

}  // namespace
}  // namespace reliable
