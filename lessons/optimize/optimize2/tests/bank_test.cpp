// The problem bank of Linear Programming II, drawn with a seeded generator:
// every model answer keeps to the problem record's rules, the redraw rules
// hold, and the hint texts ask before the solution answers.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "lessons/optimize/optimize2/problem_bank.h"

namespace optimize2_bank_test {
namespace {

using formulation::LpProblem;
using optimize2::ProblemBank;

// The engine sits behind a shared pointer because std::function copies its target: every copy of
// the draw then advances one sequence, where an engine held by value would be duplicated with each
// copy. A seed repeats its values with the same standard library, but the distribution's results
// may differ between libraries.
ProblemBank SeededBank(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return ProblemBank([engine](int high, int low) {
    // Draws name the high bound first, while the distribution requires low <= high, so bounds
    // passed the other way round are put in order.
    if (high < low) std::swap(high, low);
    return std::uniform_int_distribution<int>(low, high)(*engine);
  });
}

// The comparison is exact, so a coefficient must be the very double held in the parameter table;
// one recomputed with a rounding difference does not count. Only 0 and 1 pass without an entry.
bool Named(const LpProblem& p, double v) {
  if (v == 0 || v == 1) return true;
  for (int q = 0; q < p.parameterCount; ++q)
    if (p.parameterValue[static_cast<std::size_t>(q)] == v) return true;
  return false;
}

TEST(Optimize2Bank, EveryModelKeepsToTheRecordsRules) {
  struct Shape {
    int number, sense, variables, constraints, parameters, bySolution;
  };
  // These counts must hold for every draw, so a model that gains or loses a row or parameter needs
  // its line changed here.
  const Shape shapes[] = {{3, formulation::kMinimize, 3, 7, 19, 0},
                          {4, formulation::kMaximize, 4, 9, 29, 0},
                          {5, formulation::kMaximize, 3, 5, 14, 0},
                          {6, formulation::kMinimize, 3, 5, 27, 1},
                          {7, formulation::kMaximize, 5, 9, 27, 1}};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ProblemBank bank = SeededBank(seed);
    for (const Shape& s : shapes) {
      // The bank carries on from problem to problem, but each record starts empty, so nothing left
      // by the previous number can satisfy a check.
      LpProblem p;
      ASSERT_TRUE(bank.ComposeNumber(s.number, p));
      SCOPED_TRACE("problem " + std::to_string(s.number) + " seed " + std::to_string(seed));
      EXPECT_EQ(p.sense, s.sense);
      EXPECT_EQ(p.variableCount, s.variables);
      EXPECT_EQ(p.constraintCount, s.constraints);
      EXPECT_EQ(p.parameterCount, s.parameters);
      EXPECT_EQ(p.objectiveBySolution, s.bySolution);
      EXPECT_LT(p.problemText.size(), 2000u);
      // Each variable weighs twice as much as a constraint: problem 7 comes closest to the limit,
      // with 9 + 2 * 5 = 19.
      EXPECT_LE(p.constraintCount + 2 * p.variableCount, 20);
      for (int k = 0; k < p.variableCount; ++k) {
        EXPECT_TRUE(Named(p, p.objective.coef[static_cast<std::size_t>(k)]));
        EXPECT_FALSE(p.variableText[static_cast<std::size_t>(k)].empty());
      }
      for (int c = 0; c < p.constraintCount; ++c) {
        const auto& row = p.constraint[static_cast<std::size_t>(c)];
        EXPECT_TRUE(Named(p, row.rhs)) << c;
        const int relation = static_cast<int>(row.relation);
        EXPECT_TRUE(relation == formulation::kAtLeast || relation == formulation::kAtMost);
        // Every constraint can be explained: its hint text has a branch.
        EXPECT_NE(optimize2::ExplainRow(bank, p, s.number, c, 1), "No information available.");
      }
    }
  }
}

TEST(Optimize2Bank, KeepsTheRedrawRules) {
  // A redraw matters only when the first draw collides, which a single seed may not produce, hence
  // the many seeds.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    ProblemBank bank = SeededBank(seed);
    LpProblem p;
    bank.ComposeNumber(4, p);
    EXPECT_NE(bank.furniture.dr[2], 1.0);
    bank.ComposeNumber(5, p);
    const auto& f = bank.figurine;
    EXPECT_TRUE(f.y3 != f.d1 && f.y3 != f.d2 && f.y3 != f.d3);
    EXPECT_TRUE(f.Y != f.sp1 && f.Y != f.sp2);
    bank.ComposeNumber(6, p);
    EXPECT_DOUBLE_EQ(bank.feedMix.C[1], 0.22);
    EXPECT_TRUE(bank.feedMix.P[2] != 0.22 && bank.feedMix.C[2] != 0.22);
    bank.ComposeNumber(7, p);
    EXPECT_NE(bank.crop.HA, bank.crop.HB);
  }
}

TEST(Optimize2Bank, WritesThousandthsOfTheFeedMix) {
  ProblemBank bank = SeededBank(7);
  LpProblem p;
  bank.ComposeNumber(6, p);
  // Four characters means the leading zero is dropped and three decimals are kept; the statement
  // must contain the same spelling.
  const std::string k = formulation::Dbl(bank.feedMix.K[0], 5, true);
  EXPECT_EQ(k.size(), 4u) << k;  // ".00n"
  EXPECT_NE(p.problemText.find(k + " lbs. of potassium"), std::string::npos);
}

TEST(Optimize2Bank, HintsAskWhatTheSolutionAnswers) {
  ProblemBank bank = SeededBank(3);
  for (int number = 3; number <= 7; ++number) {
    LpProblem p;
    bank.ComposeNumber(number, p);
    // Row -1 is the objective function, which is also why FormatRow's last argument is true for
    // that row alone.
    for (int row = -1; row < p.constraintCount; ++row) {
      const std::string hint = optimize2::ExplainRow(bank, p, number, row, 1);
      const std::string solution = optimize2::ExplainRow(bank, p, number, row, 2);
      SCOPED_TRACE(std::to_string(number) + " row " + std::to_string(row));
      EXPECT_EQ(hint.find("Answer"), std::string::npos);
      std::string formatted;
      formulation::FormatRow(p, row, formatted, row < 0);
      // The solution ends with the row itself.
      const std::string tail = formatted.substr(formatted.find_first_not_of(' '));
      EXPECT_EQ(solution.substr(solution.size() - tail.size()), tail);
      if (row >= 0) {
        const std::string rhs =
            formulation::Dbl(p.constraint[static_cast<std::size_t>(row)].rhs, 2, true);
        // The spaces on both sides keep a limit of 12 from matching inside 120.
        EXPECT_EQ(hint.find(" " + rhs + " "), std::string::npos);
      }
    }
  }
  LpProblem p;
  bank.ComposeNumber(7, p);
  // Rows count from 0: the sixth constraint of problem 7 asks a single question, the seventh at
  // least two.
  EXPECT_EQ(optimize2::ExplainRow(bank, p, 7, 5, 1).find("2."), std::string::npos);
  EXPECT_NE(optimize2::ExplainRow(bank, p, 7, 6, 1).find("2."), std::string::npos);
  bank.ComposeNumber(3, p);
  EXPECT_EQ(optimize2::ExplainRow(bank, p, 3, 4, 1),
            "1. What is the maximum number of double-sided, one-color pages to print?");
}

}  // namespace
}  // namespace optimize2_bank_test
