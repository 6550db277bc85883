// The planning computations: the generator, the bill of materials against a
// plain expansion of the tree, the requirements records of the worked
// example, and the checks of a student's bill and plan.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/forms/language/format.h"
#include "tutors/bomplanner/core/bom.h"
#include "tutors/bomplanner/core/item_tables.h"
#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/requirements.h"
#include "tutors/bomplanner/tests/chair_example.h"

namespace bomplanner {
namespace {

using fixtures::chairExample;

// Units of each item in one product, by walking every path of the tree.
void expand(const PlanningProblem& p, const std::string& item, long units,
            std::map<std::string, long>& total) {
  // Recursion ends at an item with an empty component list. The starting item's own units are
  // never added to the total, so the caller has to check the product itself separately.
  const int row = p.RowOf(item);
  for (const Component& c : p.ItemAt(row).components) {
    const std::string child(1, c.letter);
    // Adding rather than assigning matters because one letter can hang in several branches. In the
    // chair example, 2 units of A, each with 1 D, add 2 to D on that path.
    total[child] += units * c.quantity;
    expand(p, child, units * c.quantity, total);
  }
}

TEST(Generator, ProblemsHaveTheirTablesShapeAndText) {
  // One generator runs through all four tables, so each problem depends on the draws made for the
  // ones before it. Reordering the loop changes the problems tested.
  forms::TwisterRandom random(11);
  for (int table = 1; table <= 4; ++table) {
    const PlanningProblem p = GeneratePlanningProblem(random, table);
    // The count includes the product's own row. Grid rows start at 2, so ten rows fill 2 to 11 and
    // nine rows end at 10.
    EXPECT_EQ(p.RowCount(), table == 1 || table == 3 ? 10 : 9);
    EXPECT_TRUE(p.OrderQuantity == 200 || p.OrderQuantity == 250 || p.OrderQuantity == 300);
    EXPECT_TRUE(p.WeekCount == 9 || p.WeekCount == 10);
    // The stored count must agree with the chain built from the same problem, since there is one
    // record for each item of the chain.
    EXPECT_EQ(p.PlanTableCount, static_cast<int>(BuildPlanChain(p).size()));
    // Tables 2 and 4 leave grid row 11 empty, on-hand cell included.
    if (table == 2 || table == 4) {
      for (int col = 1; col <= 7; ++col) EXPECT_EQ(p.GridCell(col, 11), "") << col;
    }
    // Five characters is a letter, a one-digit quantity in brackets and the separating comma, as
    // in "A(2),". A two-digit quantity followed by a comma would break the bound.
    for (int row = 2; row <= 11; ++row)
      for (int col = 4; col <= 7; ++col) EXPECT_LE(p.GridCell(col, row).size(), 5u);
  }
  const PlanningProblem chair = chairExample();
  // The comma belongs to the cell when another component follows, and the last component has none.
  // The joined list keeps the stored order, here G before F.
  EXPECT_EQ(chair.GridCell(4, 2), "A(2),");
  EXPECT_EQ(chair.GridCell(7, 2), "H(2)");
  EXPECT_EQ(chair.ComponentList(5), "G(2),F(1)");
  EXPECT_EQ(chair.Text(),
            "You are the manager for a manufacturing company which produces chairs.  An order has "
            "just been received for 250 chairs, which are to be shipped at the start of week 10.  "
            "Information on the product is as follows:");
}

TEST(Generator, TableOneWithKAsksForFourRecords) {
  // Both flags must be set by the end. Otherwise one branch below could go untested while the test
  // still passed.
  bool sawK = false, sawG = false;
  for (std::uint32_t seed = 1; seed < 60; ++seed) {
    forms::TwisterRandom random(seed);
    const PlanningProblem p = GeneratePlanningProblem(random, 1);
    if (p.PlanComponent == "K") {
      sawK = true;
      EXPECT_EQ(p.PlanTableCount, 4);
      // Records start at grid row 4 and take seven rows each, so four end at 3 + 4 * 7 = 31 and
      // three at 3 + 3 * 7 = 24.
      EXPECT_EQ(ComputeRequirementsPlan(p).maxRows, 31);
    } else {
      sawG = true;
      EXPECT_EQ(p.PlanTableCount, 3);
      EXPECT_EQ(ComputeRequirementsPlan(p).maxRows, 24);
    }
  }
  EXPECT_TRUE(sawK && sawG);
}

TEST(Requirements, NoNegativeOrZeroEntryOverManySeeds) {
  for (std::uint32_t seed = 0; seed < 2000; ++seed) {
    forms::TwisterRandom random(seed);
    const PlanningProblem p = GeneratePlanningProblem(random);
    const RequirementsPlan plan = ComputeRequirementsPlan(p);
    // The raw net requirements are checked as numbers, because a zero or negative one might not be
    // recognisable from the cell text. ASSERT stops at the first bad seed, which the message
    // names.
    for (long net : plan.rawNets) ASSERT_GT(net, 0) << "seed " << seed;
    // Week w stands in column w + 4, so columns from 5 on hold week values. Lower columns hold
    // labels and names and are left out. A text without any minus sign passes, since find then
    // returns npos.
    for (const auto& [cell, text] : plan.cells)
      if (cell.first >= 5) {
        ASSERT_NE(text.find('-'), 0u) << "seed " << seed;
      }
  }
}

TEST(Bom, MatchesAPlainExpansionOfEveryItemTable) {
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    forms::TwisterRandom random(seed);
    // The remainder cycles through tables 1 to 4, giving each of them 50 of the 200 seeds.
    const PlanningProblem p = GeneratePlanningProblem(random, 1 + static_cast<int>(seed % 4));
    std::map<std::string, long> units;
    expand(p, p.ProductName, 1, units);
    const std::vector<BomRow> bom = ComputeBom(p);
    // This must be an ASSERT, because the lines below index into the bill.
    ASSERT_EQ(static_cast<int>(bom.size()), p.RowCount());
    EXPECT_EQ(bom[0].Item, p.ProductName);
    EXPECT_EQ(bom[0].Quantity, 1);
    // Row 0 is skipped because the expansion has no entry for the product. An item of the bill
    // that the tree never reaches would be compared with 0, as operator[] inserts that value.
    for (std::size_t r = 1; r < bom.size(); ++r) {
      EXPECT_EQ(bom[r].Quantity, units[bom[r].Item]) << "seed " << seed << " " << bom[r].Item;
      EXPECT_EQ(bom[r].TotalQuantity, bom[r].Quantity * p.OrderQuantity);
    }
  }
}

TEST(Bom, WorkedExample) {
  // Each total is the quantity per chair times the order of 250. E, for example, has 7 per chair
  // and 7 * 250 = 1750 in all.
  const std::vector<BomRow> bom = ComputeBom(chairExample());
  const std::vector<std::tuple<std::string, int, int>> expected = {
      {"Chair", 1, 250}, {"A", 2, 500},  {"B", 1, 250},  {"C", 1, 250}, {"D", 2, 500},
      {"E", 7, 1750},    {"F", 4, 1000}, {"G", 5, 1250}, {"H", 2, 500}};
  ASSERT_EQ(bom.size(), expected.size());
  for (std::size_t i = 0; i < bom.size(); ++i) {
    EXPECT_EQ(bom[i].Item, std::get<0>(expected[i]));
    EXPECT_EQ(bom[i].Quantity, std::get<1>(expected[i])) << bom[i].Item;
    EXPECT_EQ(bom[i].TotalQuantity, std::get<2>(expected[i])) << bom[i].Item;
  }
  EXPECT_EQ(BomNumberText(3), " 3");
}

TEST(Requirements, WorkedExampleCells) {
  const PlanningProblem p = chairExample();
  const RequirementsPlan plan = ComputeRequirementsPlan(p);
  // The chain runs from the planned component up to the product, while the records are laid out
  // the other way round: Chair from row 4, A from row 11, D from row 18.
  EXPECT_EQ(plan.chain, (std::vector<std::string>{"D", "A", "Chair"}));
  EXPECT_EQ(plan.maxRows, 24);
  // (grid row, first week, last week, value); every other week cell is empty.
  const std::vector<std::tuple<int, int, int, int>> cells = {
      {3, 10, 10, 250}, {5, 10, 10, 250}, {7, 1, 10, 30}, {8, 10, 10, 220}, {9, 10, 10, 220},
      {10, 8, 8, 220},  {12, 8, 8, 440},  {14, 1, 8, 45}, {15, 8, 8, 395},  {16, 8, 8, 395},
      {17, 7, 7, 395},  {19, 7, 7, 395},  {20, 2, 2, 30}, {21, 1, 1, 20},   {21, 2, 7, 50},
      {22, 7, 7, 345},  {23, 7, 7, 345},  {24, 5, 5, 345}};
  // The values follow from each other. Chair needs 250 less 30 on hand = 220, released in week 8.
  // That asks for 440 A, less 45 = 395, released in week 7. D then needs 395 less 50 (20 on hand
  // plus the 30 received in week 2) = 345, released in week 5.
  std::map<std::pair<int, int>, std::string> expected;
  for (const auto& [row, from, to, value] : cells)
    for (int w = from; w <= to; ++w) expected[{w + 4, row}] = std::to_string(value);
  // Every week cell is compared, the empty ones too, so a stray value fails as surely as a missing
  // one.
  for (int row = 3; row <= plan.maxRows; ++row)
    for (int col = 5; col <= plan.lastCol; ++col) {
      const auto it = expected.find({col, row});
      EXPECT_EQ(plan.Cell(col, row), it == expected.end() ? "" : it->second)
          << "row " << row << " week " << col - 4;
    }
  // Blanks are part of these texts: component names are indented by two, and some labels are
  // padded at the end.
  EXPECT_EQ(plan.Cell(3, 4), "Chair");
  EXPECT_EQ(plan.Cell(3, 11), "  A");
  EXPECT_EQ(plan.Cell(3, 18), "  D");
  EXPECT_EQ(PlanLayoutCell(p, 1, 3), "for chairs");
  EXPECT_EQ(PlanLayoutCell(p, 1, 18), "Table-3 Component:");
  EXPECT_EQ(PlanLayoutCell(p, 2, 21), "Inventory on Hand      ");
  EXPECT_EQ(PlanLayoutCell(p, 14, 2), "10");
}

GridCells studentCopy(const RequirementsPlan& plan) {
  GridCells typed;
  // Trimming turns the key's padded texts, such as "  A", into what a student would type. The
  // first scoring case thereby also shows that the check disregards the padding.
  for (const auto& [cell, text] : plan.cells) typed[cell] = forms::Trim(text);
  return typed;
}

TEST(Requirements, CellScoring) {
  const PlanningProblem p = chairExample();
  const RequirementsPlan key = ComputeRequirementsPlan(p);
  struct Case {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, std::string>> changes;
    int errors;
  };
  // 375 is what D's need of 395 comes to when only the 20 on hand is taken off and the receipt of
  // 30 is forgotten. A wrong number costs 2, as much as a missing one and a superfluous one
  // together.
  const Case cases[] = {
      {"the key itself", {}, 0},
      // Net, receipt and release of D as 375 instead of 345: 2 each.
      {"three wrong D cells", {{{11, 22}, "375"}, {{11, 23}, "375"}, {{9, 24}, "375"}}, 6},
      {"a number where the key has none", {{{6, 22}, "5"}}, 1},
      {"a missing number", {{{11, 22}, ""}}, 1},
      {"a 0 where the key is empty", {{{6, 22}, "0"}}, 0},
      {"a wrong record name", {{{3, 11}, "B"}}, 1},
      // The component cells write capitals: the product's name in them too.
      {"the product's name in capitals", {{{3, 4}, "CHAIR"}}, 0},
  };
  for (const Case& c : cases) {
    GridCells typed = studentCopy(key);
    for (const auto& [cell, text] : c.changes) typed[cell] = text;
    const PlanCheck check = CheckRequirementsPlan(key, typed, p.PlanTableCount);
    EXPECT_EQ(check.errors, c.errors) << c.what;
    // The count comes from the key, so it must stay the same whatever was typed. It serves below
    // as the base for the share of errors.
    EXPECT_EQ(check.keyCells, 39) << c.what;
  }
  // The three wrong cells are partly right in certification, on a first try only.
  EXPECT_TRUE(GrantsPartialCredit(true, 6, 39, 0));
  EXPECT_FALSE(GrantsPartialCredit(false, 6, 39, 0));
  EXPECT_FALSE(GrantsPartialCredit(true, 6, 39, 1));
  // 24 of 39 is about 62 %, over the 60 % limit, whereas 6 of 39 is about 15 %.
  EXPECT_FALSE(GrantsPartialCredit(true, 24, 39, 0));
}

TEST(Bom, ErrorCounting) {
  const PlanningProblem p = chairExample();
  const std::vector<BomRow> key = ComputeBom(p);
  std::vector<StudentBomRow> right;
  for (const BomRow& r : key)
    right.push_back({r.Item, std::to_string(r.Quantity), std::to_string(r.TotalQuantity)});
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, StudentBomRow>> changes;
    int errors;
  };
  // Each change replaces a whole row, and row 0 is the product. An unknown item costs 1 in all,
  // whatever its numbers, while an empty row costs 2, hence 6 for three of them.
  const Case cases[] = {
      {"the key", {}, 0},
      {"lower case and blanks", {{1, {" a ", "2", "500"}}}, 0},
      {"one wrong total", {{1, {"A", "2", "550"}}}, 1},
      // B in place of C: the pair of B rows costs 1, C missing costs nothing more.
      {"a repeated item", {{3, {"B", "1", "250"}}}, 1},
      {"an item the key lacks", {{1, {"Z", "7", "9"}}}, 1},
      {"three empty rows", {{6, {"", "", ""}}, {7, {"", "", ""}}, {8, {"", "", ""}}}, 6},
  };
  for (const Case& c : cases) {
    std::vector<StudentBomRow> typed = right;
    for (const auto& [row, value] : c.changes) typed[row] = value;
    const BomCheck check = CheckBom(key, typed);
    EXPECT_EQ(check.errors, c.errors) << c.what;
    // Nine rows of three cells each, counted the same for every case.
    EXPECT_EQ(check.cells, 27);
  }
  std::vector<StudentBomRow> repeated = right;
  // Row 1 already holds A, and the index returned is that of the later row of the pair.
  repeated[4].item = "A";
  EXPECT_EQ(FindRepeatedItem(repeated), 4);
  repeated = right;
  repeated[2].item = "";
  // Row 4 holds D as well, so this is a real repeat, but the search has already ended at the empty
  // row 2.
  repeated[5].item = "D";
  EXPECT_EQ(FindRepeatedItem(repeated), -1) << "a repeat below the first empty row is not found";
}

}  // namespace
}  // namespace bomplanner
