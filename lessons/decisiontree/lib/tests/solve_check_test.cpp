/*
 * Checks how a student's answers are judged, from single keystrokes to the values and choices of a
 * small decision tree. Problem() builds the model, sums its payoffs and calls NewProblem(); a test
 * then answers the node in Current(), moves on with Advance(), and calls StartSecondPhase() once
 * the end nodes are done. Corrected values and pruning marks land in the student tree, while the
 * model keeps the right figures.
 */
#include "lessons/decisiontree/lib/solve_check.h"

#include <gtest/gtest.h>

#include "lessons/decisiontree/lib/tests/test_ledger.h"

namespace decisiontree {
namespace {

TEST(SolveInputTest, ProperTextsAndKeys) {
  struct Case {
    const char* text;
    bool proper;
  };
  const Case cases[] = {
      {"-5", true},  {"5", true},    {"0 5", true},  {"  -12.5", true}, {"", true},
      {"5-", false}, {"5e3", false}, {"1 2", false}, {"12-34", false},  {"1+2", false},
      {"+", false},  {"3E1", false}, {"12 0", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsProperAnswer(c.text), c.proper) << c.text;
  // A proper text may hold more than is read: "0 5" yields 0. Whole numbers lose their fraction
  // towards zero, so -12.7 gives -12, not -13.
  EXPECT_DOUBLE_EQ(ReadReal("0 5"), 0.0);
  EXPECT_EQ(ReadWhole("-12.7"), -12);

  struct Key {
    const char* field;
    char ch;
    KeyVerdict verdict;
  };
  // Keys are judged against the field as it stands. A minus passes after 12 because the field has
  // none yet, although a text like "5-" fails as a whole answer. Code 8 is backspace.
  const Key keys[] = {
      {"", '7', KeyVerdict::kPass},           {"12", '-', KeyVerdict::kPass},
      {"-12", '-', KeyVerdict::kDrop},        {"1-", '-', KeyVerdict::kDrop},
      {"1.5", '.', KeyVerdict::kSecondPoint}, {"15", '.', KeyVerdict::kPass},
      {"15", 'a', KeyVerdict::kNotANumber},   {"15", '+', KeyVerdict::kNotANumber},
      {"15", 8, KeyVerdict::kPass},
  };
  for (const Key& k : keys) EXPECT_EQ(SolveKey(k.field, k.ch), k.verdict) << k.field << k.ch;
  EXPECT_TRUE(BuildKeyPasses('.'));
  EXPECT_FALSE(BuildKeyPasses('-'));
}

// Root decision: 1 chance (0.3 / 0.7 to ends 3 and 4), 2 end.
SolveState Problem(TestLedger& ledger) {
  SolveState s;
  // The state keeps a bare pointer, so the caller's ledger has to outlive it and its copies.
  s.ledger = &ledger;
  Tree& m = s.model;
  m.Scrub();
  auto node = [&](int i, int parent, int kind, int label, double prob, double payoff) {
    m[i].parent = parent;
    m[i].kind = kind;
    m[i].label = label;
    m[i].payoff = payoff;
    m[i].span = 200;
    m[i].modelNode = i;
    m[i].value = -1;
    if (parent >= 0) {
      // The number of children so far is the next free slot; the probability takes the same slot,
      // so the order of calls fixes the order of branches.
      const int slot = m[parent].ChildCount();
      m[parent].children[static_cast<std::size_t>(slot)] = i;
      m[parent].branchProb[static_cast<std::size_t>(slot)] = prob;
    }
  };
  node(0, -1, kDecisionNode, -1, 0, 0);
  node(1, 0, kChanceNode, 0, 0, -100);
  node(2, 0, kEndOfPath, 1, 0, 250);
  // The tiny excess makes node 3 worth 400.00000004 after the cost of 100, which tells a tolerance
  // from an exact comparison.
  node(3, 1, kEndOfPath, 2, 0.3, 500.00000004);
  node(4, 1, kEndOfPath, 3, 0.7, 0);
  ComputeCumulativePayoffs(m);
  s.names[0] = "research";
  s.names[1] = "do nothing";
  s.names[2] = "success";
  s.names[3] = "failure";
  s.notes[0] = "cost of research.";
  s.notes[2] = "profit of success.";
  s.NewProblem();
  return s;
}

TEST(SolveCheckTest, TolerancesOfTheThreeAnswers) {
  TestLedger ledger;
  ASSERT_TRUE(ledger.Bound());
  SolveState s = Problem(ledger);
  // Ends first: 3 (400.00000004), 4 (-100), 2 (250).
  ASSERT_EQ(s.Current(), 2);
  EXPECT_EQ(s.SelectedNode, -2);
  EXPECT_TRUE(s.CheckPayoff(250, true));
  // Advance() gives 0 while the phase has questions left, 1 after the last end node and 2 after
  // the root.
  EXPECT_EQ(s.Advance(), 0);
  EXPECT_EQ(s.Current(), 3);
  EXPECT_FALSE(s.CheckPayoff(400.01, true));
  EXPECT_TRUE(s.CheckPayoff(400, true));
  EXPECT_EQ(s.Advance(), 0);
  EXPECT_FALSE(s.CheckPayoff(-99, true));
  s.PutCorrectValue();
  EXPECT_DOUBLE_EQ(s.student[4].value, -100);
  EXPECT_EQ(s.Advance(), 1);
  s.StartSecondPhase();
  // Expected value 0.3 * 400 + 0.7 * -100 = 50: within 2 both ways.
  ASSERT_EQ(s.Current(), 1);
  EXPECT_TRUE(s.CheckExpected(52, true));
  EXPECT_TRUE(s.CheckExpected(48.01, true));
  EXPECT_FALSE(s.CheckExpected(52.01, true));
  s.PutCorrectValue();
  EXPECT_NEAR(s.student[1].value, 50, 1e-6);
  EXPECT_EQ(s.Advance(), 0);
  // The root: choices worth 50 and 250; 250 is best.
  ASSERT_EQ(s.Current(), 0);
  EXPECT_EQ(s.DecisionChoices(), (std::vector<std::string>{"research", "do nothing"}));
  // The argument is a position in the list of choices, not a node index: 1 is node 2, worth 250.
  EXPECT_FALSE(s.CheckDecision(0));
  EXPECT_TRUE(s.CheckDecision(1));
  EXPECT_EQ(s.student[1].pruned, 1);
  EXPECT_EQ(s.student[2].pruned, 0);
  EXPECT_EQ(s.Advance(), 2);
}

TEST(SolveCheckTest, DecisionWithinThreeOfTheBest) {
  TestLedger ledger;
  SolveState s = Problem(ledger);
  // Three ends under the root worth 100, 102 and 60.
  Tree& m = s.model;
  m.Scrub();
  for (int i = 0; i < 4; ++i) {
    m[i].parent = i == 0 ? -1 : 0;
    m[i].kind = i == 0 ? kDecisionNode : kEndOfPath;
    m[i].payoff = i == 1 ? 100 : i == 2 ? 102 : 60;
    m[i].span = 200;
    if (i > 0) m[0].children[static_cast<std::size_t>(i - 1)] = i;
  }
  // The loop gave the root 60 as well. Left there, it would be added to each path, making the ends
  // worth 160, 162 and 120.
  m[0].payoff = 0;
  ComputeCumulativePayoffs(m);
  s.NewProblem();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(s.CheckPayoff(m[s.Current()].value, true));
    s.Advance();
  }
  s.StartSecondPhase();
  // 100 is only 2 short of the best, so it is accepted, and pruning follows the student's choice:
  // even the better branch worth 102 is cut.
  EXPECT_TRUE(s.CheckDecision(0));
  EXPECT_EQ(s.student[2].pruned, 1);
  EXPECT_EQ(s.student[3].pruned, 1);
  EXPECT_EQ(s.student[1].pruned, 0);
  EXPECT_FALSE(s.CheckDecision(2));
}

TEST(SolveCheckTest, Explanations) {
  TestLedger ledger;
  SolveState s = Problem(ledger);
  const char br = kLineBreak;
  s.Advance();  // node 3: success under research
  // The path is listed from the end node upwards, 500 - 100 = 400, with the notes as texts.
  EXPECT_EQ(s.Explain(12, -1),
            std::string("Solution:") + br + " " + br +
                "The profit associated with this node is calculated as follows:" + br + " " + br +
                "      500.00    - profit of success." + br +
                "     -100.00    - cost of research." + br + " --------------" + br +
                "      400.00" + br + " --------------" + br + br + "Your answer was        12.00");
  // The end values are filled in by hand because this test skips answering the first phase.
  s.student[3].value = 400;
  s.student[4].value = -100;
  s.OrderPosition = 3;
  s.StartSecondPhase();
  EXPECT_EQ(s.Explain(7, -1),
            std::string("Solution:") + br + " " + br +
                "The payoff is the sum of each arc's payoff * its probability.  In this case:" +
                br + "           400.00 * 0.300 =       120.00 : success" + br +
                "          -100.00 * 0.700 =       -70.00 : failure" + br + std::string(56, '-') +
                br + std::string(17, ' ') + "Total =        50.00" + br + std::string(56, '-') +
                br + br + "Your answer was         7.00");
}

}  // namespace
}  // namespace decisiontree
