// The problem bank of Linear Programming I, drawn with a seeded generator:
// the order table, every model answer's shape, the redraw rules, and the
// statements with their department table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "lessons/optimize/lib/answer_parser.h"
#include "lessons/optimize/lib/entry_check.h"
#include "lessons/optimize/optimize1/problem_bank.h"

namespace optimize1_bank_test {
namespace {

using formulation::LpProblem;
using optimize1::ProblemBank;

// The engine sits behind a shared_ptr, so copies of the returned bank, or of its std::function, go
// on drawing from one sequence instead of restarting it. Without an own generator the second
// callback gives 0.
ProblemBank SeededBank(unsigned seed, std::function<int()> own = nullptr) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return ProblemBank(
      [engine](int high, int low) {
        // uniform_int_distribution needs its lower bound first and is undefined otherwise; the
        // callback receives the high bound first, and the swap lets either order through.
        if (high < low) std::swap(high, low);
        return std::uniform_int_distribution<int>(low, high)(*engine);
      },
      own ? own : [] { return 0; });
}

// A generator that plays back fixed values, one per draw, then the values of the range in turn.
ProblemBank ScriptedBank(std::vector<int> values) {
  // The script is consumed from the front whatever range the bank asks for, so the values have to
  // stand in the exact order of the bank's draws and an out-of-range value is handed over
  // unchanged. Once it is empty, the counter takes over: for a range of 1 to 6 counts 0, 1, 2 give
  // 1, 2, 3, and count 6 gives 1 again.
  auto left = std::make_shared<std::vector<int>>(std::move(values));
  return ProblemBank(
      [left, n = std::make_shared<int>(0)](int high, int low) {
        // Past the script, the values of the range in turn (a redraw always ends).
        if (left->empty()) return low + (*n)++ % (high - low + 1);
        const int v = left->front();
        left->erase(left->begin());
        return v;
      },
      [] { return 0; });
}

// A model number counts as named if it equals one of the record's first parameterCount values
// within 1e-9, which absorbs rounding in computed coefficients. 0 and 1 pass without a parameter.
// Entries beyond the count are ignored, so leftovers of an earlier problem cannot satisfy the
// check.
bool Named(const LpProblem& p, double v) {
  if (v == 0 || v == 1) return true;
  for (int q = 0; q < p.parameterCount; ++q)
    if (std::fabs(p.parameterValue[static_cast<std::size_t>(q)] - v) < 1e-9) return true;
  return false;
}

TEST(Optimize1Bank, TheOwnGeneratorPicksOneOfEightOrders) {
  struct Case {
    int u;
    std::array<int, 6> order;
  };
  // The values lie at and around the edges of steps of 4096: 4095 / 4096 is 0 and 4096 / 4096 is
  // 1, while 28671 still belongs to step 6 and 28672 starts step 7, which lasts to 32767. Steps 0,
  // 1, 4, 6 and 7 are sampled.
  const Case cases[] = {{0, {1, 0, 2, 4, 5, 3}},     {4095, {1, 0, 2, 4, 5, 3}},
                        {4096, {1, 0, 3, 5, 4, 2}},  {16384, {1, 4, 2, 0, 5, 3}},
                        {28671, {2, 5, 4, 1, 3, 0}}, {28672, {3, 4, 5, 0, 2, 1}},
                        {32766, {3, 4, 5, 0, 2, 1}}, {32767, {3, 4, 5, 0, 2, 1}}};
  for (const Case& c : cases) {
    // Only the second callback decides the order here; the seed 1 serves the problem numbers and
    // has no part in the expected arrays.
    ProblemBank bank = SeededBank(1, [u = c.u] { return u; });
    bank.ChooseProblemOrder();
    EXPECT_EQ(bank.problemOrder, c.order) << "u " << c.u;
  }
}

TEST(Optimize1Bank, EveryModelKeepsToTheRecordsRules) {
  struct Shape {
    int number, sense, constraints, parameters, bySolution;
  };
  const Shape shapes[] = {
      {0, formulation::kMaximize, 4, 14, 1}, {1, formulation::kMaximize, 5, 13, 0},
      {2, formulation::kMinimize, 4, 10, 0}, {3, formulation::kMinimize, 4, 10, 0},
      {4, formulation::kMaximize, 4, 14, 1}, {5, formulation::kMaximize, 5, 13, 0}};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    ProblemBank bank = SeededBank(seed);
    // Reuse makes stale data visible: going from problem 1 to 2 the counts must fall from 5
    // constraints and 13 parameters to 4 and 10.
    LpProblem p;  // one record for all, as the lesson keeps it
    for (const Shape& s : shapes) {
      ASSERT_TRUE(bank.ComposeNumber(s.number, p));
      SCOPED_TRACE("problem " + std::to_string(s.number) + " seed " + std::to_string(seed));
      EXPECT_EQ(p.sense, s.sense);
      EXPECT_EQ(p.variableCount, 2);
      EXPECT_EQ(p.constraintCount, s.constraints);
      EXPECT_EQ(p.parameterCount, s.parameters);
      EXPECT_EQ(p.objectiveBySolution, s.bySolution);
      EXPECT_LT(p.problemText.size(), 1500u);
      // rfind with position 0 can match only at the start, so this tests that the statement opens
      // with five spaces.
      EXPECT_EQ(p.problemText.rfind("     ", 0), 0u);
      for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(Named(p, p.objective.coef[static_cast<std::size_t>(k)]));
        EXPECT_FALSE(p.variableText[static_cast<std::size_t>(k)].empty());
      }
      for (int c = 0; c < p.constraintCount; ++c) {
        const auto& row = p.constraint[static_cast<std::size_t>(c)];
        const int relation = static_cast<int>(row.relation);
        EXPECT_TRUE(relation == formulation::kAtLeast || relation == formulation::kAtMost);
        EXPECT_TRUE(Named(p, row.rhs)) << c;
        for (int k = 0; k < 2; ++k) EXPECT_TRUE(Named(p, row.coef[static_cast<std::size_t>(k)]));
        EXPECT_FALSE(p.constraintName[static_cast<std::size_t>(c)].empty());
      }
    }
  }
}

TEST(Optimize1Bank, TheRedrawRulesHold) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    ProblemBank bank = SeededBank(seed);
    LpProblem p;
    // Each problem leaves its drawn numbers in its own member of the bank, so all four can be
    // checked afterwards although p holds only the last one composed.
    bank.ComposeNumber(0, p);
    bank.ComposeNumber(4, p);
    bank.ComposeNumber(1, p);
    bank.ComposeNumber(5, p);
    const auto& n = bank.nuts;
    EXPECT_GT(std::fabs(n.a1 - 0.5), 1e-9);
    // 0.04 is a little under the 0.05 step of these shares, so rounding cannot fail two shares
    // that are one step apart, while equal shares do fail.
    EXPECT_GT(n.a2, n.a1 + 0.04);
    EXPECT_LE(n.a2, 0.95 + 1e-9);
    EXPECT_NE(n.M1, n.M2);
    EXPECT_NEAR(n.g1, (n.s1 - n.a1 * n.k1) - (1 - n.a1) * n.k2, 1e-9);
    const auto& a = bank.pills;
    // A pill with a1 grains of aspirin has 10 - a1 of bicarbonate. Barring 5, a1 and 10 - a1 for
    // a2 keeps the four amounts distinct: a1 3 and a2 6 give 3, 7, 6 and 4.
    EXPECT_NE(a.a1, 5.0);
    EXPECT_NE(a.a2, 5.0);
    EXPECT_NE(a.a2, a.a1);
    EXPECT_NE(a.a2, 10 - a.a1);
    EXPECT_NE(a.s1, a.s2);
    std::set<int> seen = {a.M1, a.M2, a.S1, a.S2};
    EXPECT_EQ(seen.size(), 4u);
    for (const auto* d : {&bank.cleaner, &bank.television}) {
      // Six values that form the set 1 to 6 must each occur once, so this also rules out
      // duplicates.
      const std::set<int> hours = {d->h11, d->h12, d->h21, d->h22, d->h31, d->h32};
      EXPECT_EQ(hours, (std::set<int>{1, 2, 3, 4, 5, 6})) << seed;
    }
  }
}

TEST(Optimize1Bank, TheProcessHoursCountTheFirstMinimumTwice) {
  // c1 c2 m1 m2 k1 k2 K-extra d1 d2 D-extra: m1 45 and k1 4.0 give 380 to 450 hours.
  for (int extra : {20, 90}) {
    for (int number : {2, 3}) {
      ProblemBank bank = ScriptedBank({150, 230, 45, 30, 8, 3, extra, 5, 6, 40});
      LpProblem p;
      bank.ComposeNumber(number, p);
      const auto& v = number == 2 ? bank.glue : bank.twoType;
      // The first product's hours are 45 x 4.0 = 180, doubled to 360 before the extra is added; m2
      // and k2 do not enter the total. D follows the same pattern with 2.5 hours: 45 x 2.5 x 2 +
      // 40 = 265.
      EXPECT_DOUBLE_EQ(v.K, 360 + extra);
      EXPECT_DOUBLE_EQ(v.D, 40 + 45 * 2.5 * 2);
      EXPECT_DOUBLE_EQ(p.constraint[2].rhs, v.K);
      EXPECT_DOUBLE_EQ(p.objective.coef[0], 1500);
    }
  }
}

TEST(Optimize1Bank, TheDepartmentTableIsJustified) {
  // h11 h21 h31 H1 H2 H3 g1 g2 u1 u2
  ProblemBank bank = ScriptedBank({5, 3, 1, 150, 200, 70, 80, 160, 20, 28});
  LpProblem p;
  bank.ComposeNumber(1, p);
  const std::string brk(1, formulation::kBreak);
  const std::string rule(99, '-');
  // A reference, not a copy: the checks on t have to come before p is composed again for the
  // television problem.
  const std::string& t = p.problemText;
  EXPECT_NE(t.find(brk + rule + brk), std::string::npos);
  // The break at both ends pins the whole table line. Hours are right-aligned: 28 spaces before
  // 1500 and 29 before 700 both fill 32 columns. The drawn 150 and 70 are multiplied by 10.
  EXPECT_NE(t.find(brk + "  1" + std::string(19, ' ') + "5" + std::string(27, ' ') + "2" +
                   std::string(28, ' ') + "1500" + brk),
            std::string::npos)
      << t;
  EXPECT_NE(t.find(brk + "  3" + std::string(19, ' ') + "1" + std::string(27, ' ') + "4" +
                   std::string(29, ' ') + "700" + brk),
            std::string::npos)
      << t;
  // The drawn minimums 20 and 28 count in fives, hence 100 and 140.
  EXPECT_NE(t.find("at least 100 base model units and 140 deluxe model units"), std::string::npos);
  EXPECT_EQ(p.constraintName[0], "base model");

  ProblemBank tv = ScriptedBank({6, 4, 2, 150, 200, 70, 80, 160, 20, 28});
  tv.ComposeNumber(5, p);
  EXPECT_EQ(p.constraintName[1], "elite model");
  EXPECT_STREQ(p.parameterText[0],
               "number of Dept. 1 work hours required to produce an econ model unit");
  EXPECT_EQ(p.variableText[0], "the number of econ model units the company should produce");
  EXPECT_EQ(p.constraint[2].coef[1], 1);  // h12 = 1 when h31 is 2
}

TEST(Optimize1Bank, ANumberOutsideTheBankComposesNothing) {
  ProblemBank bank = SeededBank(3);
  LpProblem p;
  bank.ComposeNumber(2, p);
  // This must be a copy, since comparing the text with a reference to itself would pass even after
  // a refused call had changed it.
  const std::string before = p.problemText;
  EXPECT_FALSE(bank.ComposeNumber(6, p));
  EXPECT_FALSE(bank.ComposeNumber(-1, p));
  EXPECT_FALSE(bank.ComposeProblem(6, p));
  EXPECT_EQ(p.problemText, before);
}

TEST(Optimize1Bank, ThePillStatementWritesCentsAsTheBankDoes) {
  // a1 a2 ka kb sB sA BB AA MB MA
  ProblemBank bank = ScriptedBank({3, 6, 4, 2, 15, 27, 30, 40, 22, 24});
  LpProblem p;
  bank.ComposeNumber(4, p);
  const std::string& t = p.problemText;
  EXPECT_NE(t.find("Aspirin costs .4 cents/grain and bicarbonate costs .2 cents/grain."),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("sells for 27 cents"), std::string::npos) << t;
  // Size A earns 27 - 1.2 - 1.4 = 24.4 cents; the tolerance covers the decimal fractions.
  EXPECT_NEAR(bank.pills.g1, (27 - 3 * 0.4) - 7 * 0.2, 1e-9);
  EXPECT_EQ(p.constraint[1].coef[0], 7);
  // The Size B limit is drawn before that of Size A, so the 22 belongs here: 22 x 50 = 1100.
  EXPECT_EQ(p.constraint[3].rhs, 1100);
}

// The model answer as a student types it is taken, row by row, under this
// lesson's rules; with the first coefficient one more it is not.
TEST(Optimize1Bank, TheTypedModelAnswerIsTakenAndTheWrongOneIsNot) {
  // One rules object serves the format check, the parser and the answer check, so a line is never
  // read under one setting and judged under another.
  formulation::TutorRules rules;
  rules.keyboardVariables = 3;
  rules.anySecondLetterIsError = true;
  rules.constantTerms = true;
  rules.constraintTolerance = 0.01;
  rules.exactRhs = true;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    ProblemBank bank = SeededBank(seed);
    for (int number = 0; number < 6; ++number) {
      LpProblem p;
      ASSERT_TRUE(bank.ComposeNumber(number, p));
      // Row -1 is the objective; constraints count from 0.
      for (int row = -1; row < p.constraintCount; ++row) {
        for (const bool wrong : {false, true}) {
          const std::string line = formulation::TypedRow(p, row, wrong);
          SCOPED_TRACE("seed " + std::to_string(seed) + " problem " + std::to_string(number) +
                       " row " + std::to_string(row) + ": " + line);
          // The wrong line has to pass the format check too, so that its refusal below comes from
          // the coefficient and not from its spelling.
          ASSERT_EQ(formulation::ValidateAnswerFormat(line, rules), 1);
          formulation::ParsedAnswer parsed;
          const int errors = formulation::ParseAnswer(line, parsed, rules);
          formulation::FormulationState s;
          // The state must match the row being judged: one entry for the objective, two for a
          // constraint, with askedConstraint naming the row or -1.
          s.entryCount = row < 0 ? 1 : 2;
          s.askedConstraint = row;
          const auto check = formulation::CheckAnswer(p, s, parsed, true, rules);
          EXPECT_EQ(formulation::EntryCorrect(check, errors, true, s), !wrong);
        }
      }
    }
  }
}

}  // namespace
}  // namespace optimize1_bank_test
