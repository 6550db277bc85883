// The problem bank: the session's order, the twenty generators (seeded), the
// statements, the second hints and the tuning of discount tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "lessons/invent/engine/bank.h"
#include "lessons/invent/tests/ledger_fixture.h"

namespace bank_test {
using namespace inventory;
using inventory_test::ScriptedDraws;
using inventory_test::Seed;
using inventory_test::TestLedger;

// Compares the quotient with the nearest whole number within a small tolerance, because steps such
// as 0.05 have no exact binary form.
bool OnGrid(double v, double grid) {
  const double n = v / grid;
  return std::fabs(n - std::round(n)) < 1e-6;
}

// Returning a std::string makes the expectations compare the text of a row, not an address.
std::string Row(const InventoryProblem& p, int row) { return p.hintLines[row]; }

// Runs in a folder of its own, so that the marker file can be laid down.
class InventoryBankTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes running side by side apart. The working
  // directory changes because the marker file is opened by a relative name.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("invent_bank_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  // The old directory is restored before the folder is removed, and leftover scripted draws are
  // cleared so that they cannot feed the next test.
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    ScriptedDraws().clear();
  }
  std::filesystem::path old_, dir_;
};

TEST_F(InventoryBankTest, OrderHoldsThreeOfEachKindShuffledOutOfTheirSlots) {
  const LedgerMath m = TestLedger();
  InventoryBank bank;
  // EOQ draws 0, 0 (again), 1, 5 -> 0, 1, 15; discount 4, 4 (again), 5, 6;
  // then the shuffle swaps every slot with slot 0.
  ScriptedDraws() = {0, 0, 1, 5, 4, 4, 5, 6, 0, 0, 0, 0, 0};
  ChooseProblemOrder(bank, m);
  // Before the shuffle the slots hold 0, 1, 15, 4, 5, 6. Swapping slots 5, 4, 3, 2 and 1 in turn
  // with slot 0 gives this order, so a shuffle that runs the other way would fail here.
  EXPECT_EQ(bank.problemOrder, (std::array<std::int32_t, 6>{1, 15, 4, 5, 6, 0}));
  // The thirteen draws are four for the EOQ picks, four for the discount picks and five for the
  // swaps; a repeated pick costs one more draw.
  EXPECT_TRUE(ScriptedDraws().empty());

  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Seed(seed * 7919u);
    ChooseProblemOrder(bank, m);
    int eoq = 0, discount = 0;
    for (int i = 0; i < kOrderSize; ++i) {
      const int n = bank.problemOrder[i];
      if (IsEoqProblem(n)) ++eoq;
      if (n >= 4 && n <= 13) ++discount;
      // Comparing each number with the ones before it is enough to find any repeat among the
      // slots.
      for (int j = 0; j < i; ++j) {
        ASSERT_NE(bank.problemOrder[j], n) << "seed " << seed;
      }
    }
    ASSERT_EQ(eoq, 3);
    ASSERT_EQ(discount, 3);
  }
}

TEST_F(InventoryBankTest, MicrowaveStatementAndHints) {
  const LedgerMath m = TestLedger();
  ProblemContext c;
  InventoryBank bank;
  // D 9000, S 300 quarters, H 18 quarters, W 300, L 3.
  ScriptedDraws() = {9000, 300, 18, 300, 3};
  ASSERT_TRUE(ComposeProblemNumber(c, bank, m, 0));
  EXPECT_EQ(c.problem.model, kEoqModel);
  EXPECT_DOUBLE_EQ(c.problem.eoq[0], 548);  // sqrt(300000) = 547.72
  EXPECT_STREQ(c.problem.statement,
               "A manufacturer produces 9000 microwave ovens annually.  The covers  for the unit "
               "are manufactured locally and can be delivered within 3 days.  Every time an order "
               "for covers is placed, the manufacturer is charged a fixed cost of $75.00.  The "
               "annual holding cost is $4.50 per cover.  Assume there are 300 working days in a "
               "year.");
  // The last argument is the step of the solution. The hint is written from the problem held in c,
  // so a problem must be composed first.
  WriteSecondHint(c, bank, m, 0, 1);
  EXPECT_EQ(Row(c.problem, 0), "Hint 2:");
  EXPECT_EQ(Row(c.problem, 1), "Q* = optimal number of microwave");
  EXPECT_EQ(Row(c.problem, 3), "D = 9000");
  EXPECT_EQ(Row(c.problem, 5), "H = 4.5");
  WriteSecondHint(c, bank, m, 0, 2);
  // Step 1 filled this row, so an empty row here shows that the earlier hint does not linger.
  EXPECT_EQ(Row(c.problem, 1), "");
  EXPECT_EQ(Row(c.problem, 4), "Q* = 548");
  WriteSecondHint(c, bank, m, 0, 4);
  EXPECT_EQ(Row(c.problem, 2), "     cost for the EOQ = 1231.75");  // 675000 / 548
  WriteSecondHint(c, bank, m, 0, 5);
  EXPECT_EQ(Row(c.problem, 1), "units produced annually = 9000");
  EXPECT_EQ(Row(c.problem, 3), "lead time = 3 days");
  // Step 0 has no hint of its own and yields the fallback text.
  WriteSecondHint(c, bank, m, 0, 0);
  EXPECT_EQ(Row(c.problem, 1), "No hint for this section.");
}

TEST_F(InventoryBankTest, FuelAndSugarDifferInTheirHints) {
  const LedgerMath m = TestLedger();
  ProblemContext c;
  InventoryBank bank;
  // W 320, daily use 200 quarters (50 gallons), S 100 quarters, H 20 quarters, L 3.
  ScriptedDraws() = {320, 200, 100, 20, 3};
  ASSERT_TRUE(ComposeProblemNumber(c, bank, m, 15));
  // Demand is derived in this problem: 320 days at 50 gallons a day make 16000.
  EXPECT_DOUBLE_EQ(c.problem.demand, 16000);
  EXPECT_NE(std::strstr(c.problem.statement, "It uses 50 gallons of fuel each day."), nullptr);
  WriteSecondHint(c, bank, m, 15, 1);
  EXPECT_EQ(Row(c.problem, 3), "D = gall/day  x  # of days used");
  EXPECT_EQ(Row(c.problem, 4), "    = 16000");
  EXPECT_EQ(Row(c.problem, 5), "S = 25");
  EXPECT_EQ(Row(c.problem, 6), "H = 5");

  ScriptedDraws() = {1300, 100, 20, 360, 4};
  ASSERT_TRUE(ComposeProblemNumber(c, bank, m, 14));
  WriteSecondHint(c, bank, m, 14, 4);
  // rfind with position 0 tests for a prefix. Only the wording is checked, which lacks the article
  // that the microwave hint has before EOQ; the amount is left open.
  EXPECT_EQ(std::string(c.problem.hintLines[2]).rfind("     cost for EOQ = ", 0), 0u);
  WriteSecondHint(c, bank, m, 14, 5);
  EXPECT_EQ(Row(c.problem, 2), "workdays per year = 360");
}

TEST_F(InventoryBankTest, EveryEoqProblemKeepsItsGrid) {
  const LedgerMath m = TestLedger();
  const int numbers[] = {0, 1, 2, 3, 14, 15, 16, 17, 18, 19};
  for (int number : numbers) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      // Adding the problem number to the scaled seed gives each pair of problem and seed its own
      // sequence, and a failure can be repeated exactly.
      Seed(seed * 104729u + number);
      ProblemContext c;
      InventoryBank bank;
      ASSERT_TRUE(ComposeProblemNumber(c, bank, m, number));
      const InventoryProblem& p = c.problem;
      // Holding costs move in nickels for problems 1 and 3, in cents for 16 and in quarters for
      // the others.
      const double hGrid = (number == 1 || number == 3) ? 0.05 : number == 16 ? 0.01 : 0.25;
      EXPECT_TRUE(OnGrid(p.orderCost, 0.25)) << number;
      EXPECT_TRUE(OnGrid(p.holdingCost, hGrid)) << number << " H " << p.holdingCost;
      // Problem 15 draws a daily use, so its demand is divided by the working days before the
      // quarter grid is checked; the other demands must be whole.
      EXPECT_TRUE(OnGrid(number == 15 ? p.demand / p.workDays : p.demand,
                         number == 15 ? 0.25 : 1.0))
          << number;
      // The stored EOQ is rounded to the nearest whole unit, with halves going up.
      EXPECT_DOUBLE_EQ(p.eoq[0],
                       std::floor(std::sqrt(2 * p.demand * p.orderCost / p.holdingCost) + 0.5));
      const std::string text = p.statement;
      // Every statement in this list opens with a five-space indent except that of problem 0.
      EXPECT_EQ(text.rfind("     ", 0) == 0, number != 0) << number;
      // Values below a dollar are written without a leading zero.
      EXPECT_EQ(text.find("$0."), std::string::npos) << text;
      // EOQ problems leave the unit phrase empty; some discount problems fill it.
      EXPECT_EQ(bank.unitPhrase[0], '\0');
    }
  }
}

TEST_F(InventoryBankTest, DiscountTablesAreTunedIntoTheChosenInterval) {
  const LedgerMath m = TestLedger();
  // Nothing is written to the marker file, so its presence alone has to be enough. It lands in the
  // test's own folder and goes away with it.
  std::FILE* marker = std::fopen("prob.dat", "w");
  ASSERT_NE(marker, nullptr);
  std::fclose(marker);
  int target = 0;
  InventoryBank bank;
  // The callback captures target by reference, so the loops below choose the interval simply by
  // changing the variable.
  bank.askTargetNumber = [&target] { return target; };
  int honoured = 0, cases = 0;
  // Ten problems, four targets and six seeds make 240 cases, so more than 180 must be honoured at
  // the end.
  for (int number = 4; number <= 13; ++number) {
    for (target = 0; target <= 3; ++target) {
      for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Seed(seed * 15485863u + number * 31 + target);
        ProblemContext c;
        ASSERT_TRUE(ComposeProblemNumber(c, bank, m, number));
        const InventoryProblem& p = c.problem;
        const int breaks = BreakCount(p);
        // A target beyond the last interval counts as the last one: with three prices there are
        // two breaks, so target 3 becomes 2.
        const int expected = target > breaks ? breaks : target;
        const double best = DiscountStepValue(c, m, 5);
        ++cases;
        if (bank.targetHonoured) {
          ++honoured;
          EXPECT_EQ(c.currentInterval, expected) << number << " target " << target;
        }
        EXPECT_TRUE(InInterval(p, c.currentInterval, best));
        // Outside the interval that holds its own EOQ, the chosen quantity must be the smallest
        // one that earns the price, which is the interval's lower bound.
        if (c.currentInterval != c.feasibleInterval) {
          EXPECT_DOUBLE_EQ(best, IntervalBounds(p, c.currentInterval).lower);
        }
        EXPECT_EQ(p.model, kDiscountModel);
        for (int i = 0; i < PriceCount(p); ++i) {
          EXPECT_TRUE(OnGrid(p.price[i], 0.01)) << number << " price " << p.price[i];
          if (i > 0) {
            // Each price must be strictly below the one before, and the breaks checked next must
            // strictly rise; otherwise the intervals would be empty or offer no discount.
            EXPECT_LT(p.price[i], p.price[i - 1]);
          }
        }
        for (int i = 1; i < breaks; ++i) {
          EXPECT_GT(p.breakQty[i], p.breakQty[i - 1]);
        }
        EXPECT_GT(p.breakQty[0], 0);
        // The EOQ list has one entry per price and then the end mark.
        EXPECT_EQ(p.eoq[PriceCount(p)], kEndMark);
        EXPECT_EQ(std::string(p.statement).rfind("     ", 0), 0u);
      }
    }
  }
  // Most targets are reachable; the few that are not fall back to a drawn one.
  EXPECT_GT(honoured, cases * 3 / 4);
}

TEST_F(InventoryBankTest, DiscountProblemsHaveTheirShapes) {
  const LedgerMath m = TestLedger();
  struct Shape {
    int number, prices, holdingType;
    const char* unitPhrase;
  };
  // Rows with a constant holding cost carry a unit phrase and price-dependent rows an empty one.
  // The phrase starts with a space because it is set directly after a number.
  const Shape shapes[] = {{4, 3, kPriceHolding, ""},       {5, 4, kConstantHolding, " cases of detergent."},
                          {6, 3, kPriceHolding, ""},       {7, 3, kConstantHolding, " boxes of envelopes."},
                          {8, 4, kConstantHolding, " tuxedos."}, {9, 4, kPriceHolding, ""},
                          {10, 4, kConstantHolding, " tires."},  {11, 3, kPriceHolding, ""},
                          {12, 4, kConstantHolding, " bags of cement."}, {13, 3, kPriceHolding, ""}};
  for (const Shape& s : shapes) {
    Seed(977u * s.number);
    ProblemContext c;
    InventoryBank bank;
    ASSERT_TRUE(ComposeProblemNumber(c, bank, m, s.number));
    EXPECT_EQ(PriceCount(c.problem), s.prices) << s.number;
    // The first interval begins without a break, so there is one break fewer than there are
    // prices.
    EXPECT_EQ(BreakCount(c.problem), s.prices - 1) << s.number;
    EXPECT_EQ(c.problem.holdingType, s.holdingType) << s.number;
    EXPECT_STREQ(bank.unitPhrase, s.unitPhrase);
  }
  // Floppy disks cost less than a dollar: no leading zero in the text.
  Seed(4242);
  ProblemContext c;
  InventoryBank bank;
  ASSERT_TRUE(ComposeProblemNumber(c, bank, m, 13));
  EXPECT_NE(std::strstr(c.problem.statement, "charges $."), nullptr) << c.problem.statement;
}

TEST_F(InventoryBankTest, DiscountHintsListTheIntervalsFromTheFeasibleOne) {
  const LedgerMath m = TestLedger();
  ProblemContext c;
  InventoryBank bank;
  InventoryProblem& p = c.problem;
  p.model = kDiscountModel;
  p.holdingType = kConstantHolding;
  p.demand = 5000;
  p.orderCost = 50;
  p.holdingCost = 1;
  p.price = {5.00, 4.80, 4.50, kEndMark, kEndMark, kEndMark};
  // These values are planted: the inputs above would give an EOQ of about 707. With 300, only the
  // first interval, below 500, contains its EOQ, and the hints must use the stored numbers.
  p.eoq = {300, 300, 300, kEndMark, kEndMark, kEndMark};
  p.breakQty = {500, 1000, kEndMark, kEndMark, kEndMark, kEndMark, kEndMark};
  std::strcpy(bank.unitPhrase, " tires.");
  WriteSecondHint(c, bank, m, 10, 3);
  EXPECT_EQ(Row(p, 6), "EOQ = 300 tires.");
  WriteSecondHint(c, bank, m, 10, 5);
  EXPECT_EQ(Row(p, 1), "");
  EXPECT_EQ(Row(p, 2), "TC [1, 499] = 25983");  // 833.33 + 150 + 25000
  // At 500 units ordering costs 500, holding 250 and buying 24000, together 24750. At 1000 units
  // the parts are 250, 500 and 22500, which make 23250.
  EXPECT_EQ(Row(p, 3), "TC [500, 999] = 24750");
  EXPECT_EQ(Row(p, 4), "TC [1000 or more] = 23250");
  c.currentInterval = 1;
  // In interval 1 the EOQ of 300 lies below the break at 500, so the hint must name 500 and
  // explain why.
  WriteSecondHint(c, bank, m, 10, 4);
  EXPECT_EQ(Row(p, 2), "Q = 500");
  EXPECT_EQ(Row(p, 5), "Since the EOQ is not feasible in this");
  // A price-dependent problem names P instead of the EOQ at step 2.
  p.holdingType = kPriceHolding;
  p.holdingCost = 0.2;
  WriteSecondHint(c, bank, m, 4, 2);
  EXPECT_EQ(Row(p, 5), "I = .2");
  EXPECT_EQ(Row(p, 6), "P is price-dependent.");
}

TEST_F(InventoryBankTest, PriceStepsMustShrinkAndStayAboveThreeCents) {
  const LedgerMath m = TestLedger();
  InventoryProblem p;
  // The gaps between these prices are .20, .15 and .10. Each case below adds delta to price k and
  // asks whether the gaps still strictly shrink.
  p.price = {10.00, 9.80, 9.65, 9.55, kEndMark, kEndMark};
  struct Case {
    double delta;
    int k;
    bool allowed;
  };
  const Case cases[] = {
      {0.01, 1, true},    // .19 .16 .10
      {-0.06, 2, false},  // .20 .21: a later step larger
      {-0.05, 1, false},  // .25 .10 .10: equal steps
      {0.08, 3, false},   // last step .02
      {0.01, 0, true},    // .21 .15 .10
  };
  for (const Case& k : cases) {
    // The first case turns 9.80 into 9.81, so the gaps are .19, .16 and .10 and the change is
    // allowed.
    EXPECT_EQ(PriceStepAllowed(p, m, k.delta, k.k), k.allowed) << k.delta << " at " << k.k;
  }
  // Four prices have three gaps, and the fourth element takes the end mark.
  double steps[4];
  PriceSteps(p.price.data(), steps, m);
  // In binary, 10.00 - 9.80 differs from 0.20 by more than this check tolerates, so PriceSteps has
  // to round its differences.
  EXPECT_DOUBLE_EQ(steps[0], 0.20);
  EXPECT_DOUBLE_EQ(steps[2], 0.10);
  EXPECT_EQ(steps[3], kEndMark);
}

}  // namespace bank_test
