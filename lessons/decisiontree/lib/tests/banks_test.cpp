/*
 * Composes the problems of both banks with a test ledger whose draws are scripted or held at one
 * end of their range, and checks what comes out. Sweeps over the problem numbers pass each tree to
 * ExpectSoundTree for its structure, while the other tests pin down orders, names, texts and
 * payoffs for known draws. Solved holds the five outputs that a solving problem writes through
 * pointers. Each composition in the sweeps gets a new ledger, so recorded draws and missing
 * strings do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "lessons/decisiontree/lib/build_bank.h"
#include "lessons/decisiontree/lib/problem_strings.h"
#include "lessons/decisiontree/lib/solve_bank.h"
#include "lessons/decisiontree/lib/tests/test_ledger.h"

namespace decisiontree {
namespace {

// Every chance node's branches carry probabilities from 0 to 1 adding up to
// 1; every branch a listed name; every node a kind; the nodes without gaps.
void ExpectSoundTree(const Tree& t, const BranchNameTable& names, const std::string& what) {
  const int used = t.UsedCount();
  const int listed = ListedNames(names);
  for (int i = 0; i < used; ++i) {
    const DecisionNode& n = t[i];
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(n.kind == kDecisionNode || n.kind == kChanceNode || n.kind == kEndOfPath)
        << what << " node " << i;
    // Ends of path have no branches, and every other node must have at least one.
    EXPECT_EQ(n.kind == kEndOfPath, n.ChildCount() == 0) << what << " node " << i;
    // The root has no branch leading to it, so its label is not held to the name list; in the deli
    // problem of the solving bank it is 7.
    if (i > 0) {
      EXPECT_GE(n.label, 0) << what << " node " << i;
      EXPECT_LT(n.label, listed) << what << " node " << i;
    }
    if (n.kind == kChanceNode) {
      double sum = 0;
      for (int k = 0; k < n.ChildCount(); ++k) {
        // The small slack is for probabilities found by subtraction, where 1 - 0.6 - 0.3 is not
        // exactly 0.1.
        EXPECT_GE(n.branchProb[At(k)], -1e-9) << what << " node " << i;
        EXPECT_LE(n.branchProb[At(k)], 1 + 1e-9) << what << " node " << i;
        sum += n.branchProb[At(k)];
      }
      EXPECT_NEAR(sum, 1.0, 1e-9) << what << " node " << i;
    }
  }
  // A negative parent marks an unused slot, so a node placed after a gap fails here.
  for (int i = used; i < t.Capacity(); ++i) EXPECT_LT(t[i].parent, 0) << what;
}

// Draws at the low end, the high end and a scripted middle.
const char* const kDrawModes[] = {"low", "high"};

TEST(BuildBankTest, OrdersOfPracticeAndCertification) {
  TestLedger ledger;
  BuildBank bank(ledger);
  ledger.script = {3};
  bank.ChooseProblemOrder(true);
  EXPECT_EQ(bank.problemOrder, (std::array<int, 6>{9, 5, 7, 1, 8, 6}));
  ledger.script = {6};
  bank.ChooseProblemOrder(false);
  EXPECT_EQ(bank.problemOrder, (std::array<int, 6>{14, 3, 11, 1, 8, 6}));
  // One seeding for each of the two calls. The draws below show the upper limits asked for: 5 for
  // certification and 6 for practice.
  EXPECT_EQ(ledger.seeds, 2);
  EXPECT_EQ(ledger.draws[0].high, 5);
  EXPECT_EQ(ledger.draws[1].high, 6);
}

TEST(BuildBankTest, EveryProblemAtBothEndsOfItsDraws) {
  for (const char* mode : kDrawModes) {
    for (int number = 0; number <= 14; ++number) {
      // Both lengths are composed for all 15 numbers, since the flag can change the problem
      // altogether: number 8 has 38 nodes in one form and 11 in the other.
      for (bool shortTest : {false, true}) {
        TestLedger ledger(LessonStrings(1));
        ASSERT_TRUE(ledger.Bound());
        ledger.takeHigh = std::string(mode) == "high";
        BuildBank bank(ledger);
        Tree model(kBuildTreeNodes);
        BranchNameTable names;
        std::string text;
        bank.ComposeNumber(number, shortTest, model, names, text);
        const std::string what = std::string(mode) + " problem " + std::to_string(number);
        ExpectSoundTree(model, names, what);
        EXPECT_GT(text.size(), 300u) << what;
        // Every text has to stay under the limit, also with the high draws, whose numbers may take
        // more digits.
        EXPECT_LT(text.size(), kBuildTextLimit) << what;
        // This is the one id that may turn up in the missing list; any other means a text lacks a
        // string.
        for (int id : ledger.missing) EXPECT_EQ(id, 3486) << what;
      }
    }
  }
}

TEST(BuildBankTest, ProblemsByNumber) {
  struct Case {
    int number;
    bool shortTest;
    const char* firstName;
    int nodes;
  };
  const Case cases[] = {
      {8, false, "do not buy frisbees", 38},
      {8, true, "Continue ascending", 11},
      {9, false, "no lawsuits", 46},
      {9, true, "Fail", 10},
      {10, false, "100 Brochures", 9},
      {13, false, "Do not build on the beach", 9},
      {14, false, "Do not build on the beach", 9},
      {6, false, "do newspaper campaign", 13},
      {0, false, "favorable research", 17},
      {2, false, "competition in market", 17},
  };
  for (const Case& c : cases) {
    TestLedger ledger(LessonStrings(1));
    BuildBank bank(ledger);
    Tree model(kBuildTreeNodes);
    BranchNameTable names;
    std::string text;
    bank.ComposeNumber(c.number, c.shortTest, model, names, text);
    EXPECT_EQ(names[0], c.firstName) << c.number;
    EXPECT_EQ(model.UsedCount(), c.nodes) << c.number;
  }
  // Numbers outside 0 to 14 compose nothing.
  TestLedger ledger(LessonStrings(1));
  BuildBank bank(ledger);
  Tree model(kBuildTreeNodes);
  BranchNameTable names;
  // The marker "kept" shows whether a number outside the range writes to its outputs.
  names[0] = "kept";
  std::string text = "kept";
  bank.ComposeNumber(15, false, model, names, text);
  EXPECT_EQ(text, "kept");
  // The number must be turned away before any random value is asked for.
  EXPECT_TRUE(ledger.draws.empty());
}

TEST(BuildBankTest, TextsAndNamesCarryTheDraws) {
  // Brochure: a 70, b 20, c 50, d 30, e 20, f 12.
  TestLedger ledger(LessonStrings(1));
  // Draws are used up in the order the problem asks for them, so this list must follow that order.
  // Only two of the three chances are drawn, 70 and 20; the third is the remainder, 100 - 70 - 20
  // = 10.
  ledger.script = {70, 20, 50, 30, 20, 12};
  BuildBank bank(ledger);
  Tree model(kBuildTreeNodes);
  BranchNameTable names;
  std::string text;
  bank.ComposeNumber(10, false, model, names, text);
  EXPECT_NE(text.find("color brochures costs $20 and each set of 100 black and white brochures "
                      "costs $12."),
            std::string::npos);
  EXPECT_NE(text.find("there will be a 70% chance of attracting many leads, a 20% chance of "
                      "attracting some leads, and a 10% chance of attracting few leads."),
            std::string::npos);
  EXPECT_NE(text.find("few leads.\xE5     Develop"), std::string::npos);
  EXPECT_NEAR(model[1].branchProb[2], 0.10, 1e-12);

  // Machine: the demand branches carry the drawn numbers.
  TestLedger m(LessonStrings(1));
  // The last four draws match the demands divided by 5000: 1 goes with 5000, 4 with 20000 and 13
  // with 65000.
  m.script = {30, 40, 30, 70, 60, 100, 60, 130, 300, 1, 4, 9, 13};
  BuildBank machines(m);
  // The model, names and text still hold the brochure problem, so composing has to replace what is
  // there.
  machines.ComposeNumber(4, false, model, names, text);
  EXPECT_EQ(names[4], "5000 units sold");
  EXPECT_EQ(names[1], "20000 units sold");
  EXPECT_EQ(names[6], "65000 units sold");
  EXPECT_NE(text.find("               5000       .20\xE5               20000       .30"),
            std::string::npos);

  // Deli: the list stops before "initial setup cost".
  TestLedger d(LessonStrings(1));
  BuildBank deli(d);
  deli.ComposeNumber(6, false, model, names, text);
  // Entry 6 held "65000 units sold" from the machine problem, so a count of 6 also shows that the
  // old name is gone. The set-up cost sits past that gap at 7, out of the choices offered.
  EXPECT_EQ(ListedNames(names), 6);
  EXPECT_EQ(names[7], "initial setup cost");
}

struct Solved {
  Tree model{kSolveTreeNodes};
  BranchNameTable names;
  PayoffNoteTable notes;
  std::string text;
  // Starts at 0 so that the later check for 3 proves that composing set it.
  int word = 0;
  // The pointers lead into this object, which therefore has to stay in place while a problem is
  // composed.
  SolveProblem Out() { return {&model, &names, &notes, &text, &word}; }
};

TEST(SolveBankTest, OrdersAndEveryProblem) {
  struct Row {
    bool certification, shortTest;
    int r;
    std::array<int, 3> order;
  };
  // Each row gives the two flags, the scripted draw and the order expected. With the same draw of
  // 1, a short certification keeps 7 in front but changes the other two problems.
  const Row rows[] = {
      {false, false, 3, {5, 0, 3}}, {true, false, 1, {7, 8, 6}}, {true, true, 1, {7, 3, 5}}};
  for (const Row& row : rows) {
    TestLedger ledger;
    SolveBank bank(ledger);
    ledger.script = {row.r};
    bank.ChooseProblemOrder(row.certification, row.shortTest);
    EXPECT_EQ(bank.problemOrder, row.order);
    // Unlike the building bank, choosing an order here does not seed the generator.
    EXPECT_EQ(ledger.seeds, 0);
  }
  for (const char* mode : kDrawModes) {
    // Number 4 is left out because this bank composes nothing for it.
    for (int number : {0, 1, 2, 3, 5, 6, 7, 8}) {
      TestLedger ledger(LessonStrings(2));
      ledger.takeHigh = std::string(mode) == "high";
      SolveBank bank(ledger);
      Solved s;
      bank.ComposeNumber(number, s.Out());
      const std::string what = std::string(mode) + " problem " + std::to_string(number);
      ExpectSoundTree(s.model, s.names, what);
      // PayoffWordText shows 3 as "profit".
      EXPECT_EQ(s.word, 3) << what;
      EXPECT_GT(s.text.size(), 300u) << what;
      for (int id : ledger.missing) EXPECT_TRUE(id == 3486 || id == 5826) << what << " " << id;
      // Every end's value is its payoff with every ancestor's; spans count ends.
      for (int i = 0; i < s.model.UsedCount(); ++i) {
        const DecisionNode& n = s.model[i];
        // Each model node names itself as its own counterpart.
        EXPECT_EQ(n.modelNode, i) << what;
        if (n.kind != kEndOfPath) continue;
        EXPECT_EQ(n.span, 200) << what;
        double sum = 0;
        // The walk takes in the root, because a payoff there, such as a set-up cost, counts for
        // every end.
        for (int a = i; a >= 0; a = s.model[a].parent) sum += s.model[a].payoff;
        EXPECT_DOUBLE_EQ(n.value, sum) << what;
      }
    }
  }
}

TEST(SolveBankTest, ValuesOfChosenEnds) {
  // Restaurant at the low ends: r1 100000, r2 35000, r3 5000.
  {
    TestLedger ledger(LessonStrings(2));
    SolveBank bank(ledger);
    Solved s;
    bank.ComposeNumber(0, s.Out());
    // With no script the draws fall at their low ends. This end earns 100000 less the 5000 study,
    // thus 95000; node 15 below loses 35000 with no study to pay.
    EXPECT_DOUBLE_EQ(s.model[8].value, 100000 - 5000);
    EXPECT_DOUBLE_EQ(s.model[15].value, -35000);
    EXPECT_NE(s.text.find("This study would cost $5000."), std::string::npos);
    // The sentence is 13 characters long, so this also shows that nothing follows it in the text.
    EXPECT_EQ(s.text.substr(s.text.size() - 13), "be favorable.");
  }
  // Deli: the set-up cost and the campaign's cost are in every end.
  {
    TestLedger ledger(LessonStrings(2));
    SolveBank bank(ledger);
    Solved s;
    bank.ComposeNumber(7, s.Out());
    // The root's label picks its payoff note, the set-up cost checked below, and not a branch
    // name.
    EXPECT_EQ(s.model[0].label, 7);
    // 65000 - 9000 - 25000 leaves 31000.
    EXPECT_DOUBLE_EQ(s.model[5].value, 65000 - 9000 - 25000);
    EXPECT_EQ(s.notes[7], "initial setup cost");
  }
  // Discount: losing two lawsuits in a high market.
  {
    TestLedger ledger(LessonStrings(2));
    SolveBank bank(ledger);
    Solved s;
    bank.ComposeNumber(6, s.Out());
    EXPECT_EQ(s.model.UsedCount(), 46);
    EXPECT_DOUBLE_EQ(s.model[28].value, 42000 - 2 * 15000);
    EXPECT_EQ(s.names[s.model[28].label], "lose lawsuit");
  }
  // Concert: drizzly, 30%, att 85, 3000 bought: 2550 sold at the concert.
  {
    TestLedger ledger(LessonStrings(2));
    // ps, pd, x, y, att, batch, sell, merchant
    ledger.script = {50, 20, 30, 30, 85, 50, 12, 40};
    SolveBank bank(ledger);
    Solved s;
    bank.ComposeNumber(8, s.Out());
    EXPECT_EQ(s.model.UsedCount(), 38);
    const double merchant = 4.0;
    // 85 times 30 gives the 2550 sold at 12, and the other 450 of the 3000 go at 4: 30600 + 1800 =
    // 32400. After the 15000 paid further up the path, 17400 remains.
    EXPECT_DOUBLE_EQ(s.model[35].payoff, 2550 * 12 + 450 * merchant);
    EXPECT_DOUBLE_EQ(s.model[35].value, 2550 * 12 + 450 * merchant - 15000);
    // Sunny, 15%, 1000 bought: all sold at the concert.
    EXPECT_DOUBLE_EQ(s.model[10].payoff, 1000 * 12);
    // Here the whole 1000 goes at the merchant's price, 4000 in all.
    EXPECT_DOUBLE_EQ(s.model[18].payoff, 1000 * merchant);
  }
  // Machine: a demand of 5000 is followed by one extra blank.
  {
    TestLedger ledger(LessonStrings(2));
    SolveBank bank(ledger);
    Solved s;
    bank.ComposeNumber(5, s.Out());
    EXPECT_NE(s.text.find("5000        .25"), std::string::npos);
    EXPECT_EQ(s.notes[4], "revenues minus cost of producing 5000 units.");
  }
  // Factory: the loss shows without its sign.
  {
    TestLedger ledger(LessonStrings(2));
    SolveBank bank(ledger);
    Solved s;
    bank.ComposeNumber(3, s.Out());
    // The payoff itself must stay negative, as the end values are sums; just the wording drops the
    // sign.
    EXPECT_DOUBLE_EQ(s.model[12].payoff, -200000);
    EXPECT_NE(s.text.find("would lose $200000."), std::string::npos);
    EXPECT_EQ(s.model[2].children[2], 4);
  }
}

}  // namespace
}  // namespace decisiontree
