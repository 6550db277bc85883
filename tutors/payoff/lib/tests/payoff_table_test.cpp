// The payoff table's draw and texts.
#include "tutors/payoff/lib/engine/payoff_table.h"

#include <gtest/gtest.h>

#include <set>

namespace payoff {
namespace {

// Returns the same draw on every call, so the ends of the range can be tested exactly.
class Fixed final : public forms::RandomSource {
 public:
  explicit Fixed(float r) : r_(r) {}
  float Rnd() override { return r_; }

 private:
  float r_;
};

TEST(RandomBetween, DrawsTheWholeRangeEitherWayRound) {
  forms::TwisterRandom random(3);
  std::set<int> seen;
  // The bounds are passed larger first. Comparing the whole set shows both that no draw leaves 13
  // to 15 and that each of the three values turns up.
  for (int i = 0; i < 400; ++i) seen.insert(RandomBetween(random, 15, 13));
  EXPECT_EQ(seen, (std::set<int>{13, 14, 15}));
  // This is the largest single-precision value below 1, the top of what a draw can give.
  Fixed top(0.99999994f);
  EXPECT_EQ(RandomBetween(top, 1, 100), 100);
  Fixed bottom(0.0f);
  EXPECT_EQ(RandomBetween(bottom, 5, -3), -3);
}

TEST(MoneyTexts, WriteTheDollarSignAndThePlainNumber) {
  EXPECT_EQ(MoneyCell(85), "$85");
  EXPECT_EQ(MoneyCell(-8), "$-8");
  EXPECT_EQ(MoneyCell(0), "$0");
  EXPECT_EQ(MoneyCell(43.33), "$43.33");
  EXPECT_EQ(PlainNumber(85), " 85");
  EXPECT_EQ(PlainNumber(-4), "-4");
}

// The pair 43.33 and 43.34 lies right on the limit, where the binary difference may come out
// slightly above 0.01.
TEST(Tolerance, AcceptsAHundredthEitherWay) {
  EXPECT_TRUE(WithinTolerance(43.33, 43.329, 0.01));
  EXPECT_TRUE(WithinTolerance(43.33, 43.34, 0.01));
  EXPECT_FALSE(WithinTolerance(43.33, 43.35, 0.01));
  EXPECT_TRUE(WithinTolerance(0, -0.01, 0.01));
}

TEST(TableRows, StarTheFirstPayoffOnly) {
  PayoffTable t;
  t.AlternativeCount = 2;
  t.StateCount = 2;
  t.ColumnHeading = StateHeadings(2);
  t.AlternativeName = {"", "Expand", "Subcontract", ""};
  // The state comes first and the alternative second: at(2, 1) is the first alternative under the
  // second state, so -4 shows up at the end of row 1.
  t.at(1, 1) = 65, t.at(2, 1) = -4, t.at(1, 2) = 50, t.at(2, 2) = 20;
  const auto rows = TableRows(t, true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Alternatives", "High", "Low"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Expand", "$65*", "$-4"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Subcontract", "$50", "$20"}));
}

}  // namespace
}  // namespace payoff
