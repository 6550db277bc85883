// The decision criteria on the lecture's refinery example, the generator's
// invariants over many seeds, and the criterion drawn for each problem.
#include "tutors/payoff/uncertainty/engine/criteria.h"

#include <gtest/gtest.h>

#include <set>

namespace uncertainty {
namespace {

// Index 0 of the names and captions is left blank because alternatives are numbered from 1
// throughout.
payoff::PayoffTable Refinery() {
  payoff::PayoffTable t;
  t.AlternativeCount = 3;
  t.StateCount = 3;
  t.ColumnHeading = payoff::StateHeadings(3);
  t.AlternativeName = {"", "Small Refinery", "Large Refinery", "Very Large Refinery"};
  t.AlternativeCaption = {"", "&Small", "&Large", "&Very Large"};
  const int payoffs[3][3] = {{65, 45, -4}, {78, 61, -8}, {85, 65, -20}};
  // The literal has one row per alternative and counts from 0, while at() takes the state first
  // and counts from 1, so the indexes are swapped here: at(3, 1) gets payoffs[0][2], which is -4.
  for (int a = 1; a <= 3; ++a)
    for (int s = 1; s <= 3; ++s) t.at(s, a) = payoffs[a - 1][s - 1];
  return t;
}

TEST(Criteria, SolveTheRefineryExample) {
  struct Case {
    int criterion;
    double values[3];
    const char* chosen;
    double value;
  };
  // The averages are 106/3, 131/3 and 130/3, so the large refinery wins the third case by only a
  // third of a point, 43.67 against 43.33, though it wins neither of the others.
  const Case cases[] = {
      {kMaximax, {65, 78, 85}, "Very Large Refinery", 85},
      {kMaximin, {-4, -8, -20}, "Small Refinery", -4},
      {kMaximumAverage, {35.33, 43.67, 43.33}, "Large Refinery", 43.67},
  };
  const payoff::PayoffTable t = Refinery();
  for (const Case& c : cases) {
    const Solution s = SolveProblem(c.criterion, t);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so this holds only if the
    // averages are rounded to two decimals first; a raw 106/3 would not match 35.33.
    for (int a = 1; a <= 3; ++a) EXPECT_DOUBLE_EQ(s.value(a), c.values[a - 1]) << c.criterion;
    EXPECT_EQ(s.ChosenName, c.chosen) << c.criterion;
    EXPECT_DOUBLE_EQ(s.CriterionValue, c.value) << c.criterion;
  }
}

TEST(Criteria, MinimaxRegretBuildsTheRegretTable) {
  const Solution s = SolveProblem(kMinimaxRegret, Refinery());
  // A regret is the best payoff of a state less the alternative's own. The best are 85, 65 and -4,
  // so the small refinery has 85-65=20, 65-45=20 and -4-(-4)=0.
  const int regrets[3][3] = {{20, 20, 0}, {7, 4, 4}, {0, 0, 16}};
  for (int a = 1; a <= 3; ++a)
    for (int st = 1; st <= 3; ++st) EXPECT_EQ(s.regrets.regret(st, a), regrets[a - 1][st - 1]);
  EXPECT_EQ(s.regrets.maxRegret(1), 20);
  EXPECT_EQ(s.regrets.maxRegret(2), 7);
  EXPECT_EQ(s.regrets.maxRegret(3), 16);
  // The row is one more than the number of the chosen alternative, here 2.
  EXPECT_EQ(s.regrets.MinimaxRow, 3);
  // The wording is kept apart from the alternative's name, and the two may differ, so both are
  // checked.
  EXPECT_EQ(s.regrets.MinimaxWording, "Subcontract");
  EXPECT_EQ(s.ChosenName, "Large Refinery");
  EXPECT_DOUBLE_EQ(s.CriterionValue, 7);
}

TEST(Criteria, TiesGoToTheLowerNumberedAlternative) {
  payoff::PayoffTable t = Refinery();
  t.at(1, 2) = 85;  // the large refinery now reaches 85 too
  // Alternatives 2 and 3 both reach 85; a search that replaced its best on an equal value would
  // return 3.
  EXPECT_EQ(SolveProblem(kMaximax, t).chosen, 2);
  // A fresh table keeps the first tie out of the second case, where the minimums become -4, -8 and
  // -4.
  t = Refinery();
  t.at(3, 3) = -4;  // the very large refinery's worst ties the small one's
  EXPECT_EQ(SolveProblem(kMaximin, t).chosen, 1);
}

TEST(Averages, CarryTwoDecimals) {
  payoff::PayoffTable t = Refinery();
  t.at(1, 1) = 50, t.at(2, 1) = 30, t.at(3, 1) = 20;  // 100 over three
  EXPECT_EQ(AveragePayoff(t, 1), "33.33");
  // The third state's 20 stays in the table but must no longer count: (50+31)/2 is 40.50, and the
  // trailing zero has to survive because the average is compared as text.
  t.StateCount = 2;
  t.at(1, 1) = 50, t.at(2, 1) = 31;
  EXPECT_EQ(AveragePayoff(t, 1), "40.50");
}

TEST(Generator, KeepsItsInvariantsOverManySeeds) {
  for (int criterion = 1; criterion <= 4; ++criterion)
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      // Each seed starts its own generator, so a failure can be repeated from the criterion and
      // seed in the trace alone.
      forms::TwisterRandom random(seed);
      const DecisionProblem p = SetUpProblem(criterion, random);
      const payoff::PayoffTable& t = p.table;
      SCOPED_TRACE(testing::Message() << "criterion " << criterion << " seed " << seed);
      // These two are assertions that end the test, because the loops below use the counts as
      // their bounds.
      ASSERT_TRUE(t.StateCount == 2 || t.StateCount == 3);
      ASSERT_TRUE(t.AlternativeCount == 2 || t.AlternativeCount == 3);
      EXPECT_EQ(t.ColumnHeading.size(), static_cast<std::size_t>(t.StateCount + 1));
      // With three alternatives, the maximax and maximin problems have a third row of zeros. It
      // would fail the falling-profit and positive-profit checks, so it is tested separately and
      // then skipped.
      const bool zeroRow =
          (criterion == kMaximax || criterion == kMaximin) && t.AlternativeCount == 3;
      for (int a = 1; a <= t.AlternativeCount; ++a) {
        if (zeroRow && a == 3) {
          for (int s = 1; s <= t.StateCount; ++s) EXPECT_EQ(t.at(s, a), 0);
          EXPECT_EQ(p.solution.value(3), 0);
          continue;
        }
        // Profits fall with demand (the first alternative's Moderate may
        // equal a High of 15: its range 15 to 13 is drawn either way round);
        // only the Low column of three may be a loss.
        for (int s = 2; s <= t.StateCount; ++s) {
          if (a == 1 && s == 2)
            EXPECT_LE(t.at(s, a), t.at(s - 1, a));
          else
            EXPECT_LT(t.at(s, a), t.at(s - 1, a));
        }
        if (t.StateCount == 2) {
          EXPECT_GT(t.at(2, a), 0);
        }
        EXPECT_GT(t.at(1, a), 0);
      }
      if (criterion == kMinimaxRegret) {
        const RegretTable& r = p.solution.regrets;
        for (int a = 1; a <= t.AlternativeCount; ++a) {
          // No alternative's maximum regret may lie below the minimax regret, which is the
          // smallest of them. Single regrets cannot be negative, since each is taken from the best
          // payoff of its state.
          EXPECT_GE(r.maxRegret(a), r.MinimaxRegret);
          for (int s = 1; s <= t.StateCount; ++s) EXPECT_GE(r.regret(s, a), 0);
        }
      }
      // The lines are joined so that the searches don't depend on which line holds the criterion's
      // name or the count word.
      const std::string text = [&] {
        std::string all;
        for (const TextLine& l : p.text) all += shell::RunsText(l);
        return all;
      }();
      EXPECT_NE(text.find(CriterionName(criterion)), std::string::npos) << text;
      EXPECT_NE(text.find(t.AlternativeCountWord), std::string::npos) << text;
    }
}

TEST(ProblemText, WritesTheMaximaxStoryForTwoAndThreeAlternatives) {
  // Only the count and its word are set, as the story quotes no payoffs; the two must be changed
  // together, as is done for three below.
  payoff::PayoffTable t;
  t.AlternativeCount = 2;
  t.AlternativeCountWord = "two";
  const std::vector<TextLine> two = ProblemText(kMaximax, t);
  EXPECT_EQ(shell::RunsText(two[0]),
            "Management is considering two alternatives:  build a small theater");
  EXPECT_EQ(shell::RunsText(two[1]),
            "or a large theater.  The future profits for the building alternatives ");
  EXPECT_EQ(shell::RunsText(two[3]),
            "The alternative must be selected using the Maximax criterion.");
  // A line is a list of runs, and RunsText drops their colours, so the highlight of the second run
  // needs its own check.
  EXPECT_EQ(two[3][1].colour, kHighlight);
  t.AlternativeCount = 3;
  t.AlternativeCountWord = "three";
  const std::vector<TextLine> three = ProblemText(kMaximax, t);
  EXPECT_EQ(shell::RunsText(three[1]),
            "a large theater, or don't build.  The future profits for the building ");
  EXPECT_EQ(shell::RunsText(three[3]),
            "table.  The alternative must be selected using the Maximax criterion.");
}

TEST(CriterionDraw, GivesEachSessionTheFourCriteriaBeforeRepeating) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    forms::TwisterRandom random(seed);
    // One draw object serves all three sessions, and previous is carried along with it, so the
    // first criterion of a session is also compared with the last one of the session before.
    CriterionDraw draw;
    // Zero is no criterion, so the very first comparison passes.
    int previous = 0;
    for (int session = 0; session < 3; ++session) {
      const bool certification = session == 2;
      std::set<int> firstFour;
      int fourth = 0;
      for (int q = 1; q <= 5; ++q) {
        const int k = draw.Draw(random, q, certification, 5);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 4);
        if (q <= 4) {
          EXPECT_NE(k, previous) << seed;
          firstFour.insert(k);
          if (q == 4) fourth = k;
        } else if (certification) {
          EXPECT_LE(k, 3) << seed;  // never a minimax-regret problem last
        } else {
          // A fifth practice problem must repeat one of the four criteria, but not the one just
          // used.
          EXPECT_NE(k, fourth) << seed;
        }
        previous = k;
      }
      // With every draw between 1 and 4, four distinct values mean that each criterion came
      // exactly once.
      EXPECT_EQ(firstFour.size(), 4u) << seed;
    }
  }
}

}  // namespace
}  // namespace uncertainty
