// What the solution pages tell and mark: the sentences of the low-level
// coding's moves, and the marks of a student's bill.
#include "tutors/bomplanner/core/solution_pages.h"

#include <gtest/gtest.h>

namespace bomplanner {
namespace {

std::string plain(const MoveSentence& s) {
  std::string text;
  for (const shell::TextRun& p : SentencePieces(s)) text += p.text + (p.endLine ? "|" : "");
  return text;
}

TEST(LevelMoveSentences, LikeMovesAreToldTogether) {
  forms::TwisterRandom random(9);
  const PlanningProblem p = GeneratePlanningProblem(random, 2);
  ProductTree t;
  t.ResetAll();
  t.CountComponents(p);
  t.BuildCorrect(p);
  t.LastNode = t.CorrectLastNode;
  ASSERT_TRUE(t.ApplyLowLevelCoding(p.ProductName));
  // Item table 2: E once from level 2 (recorded first), F three times from level 2.
  const std::vector<MoveSentence> s = LevelMoveSentences(t.ReferenceTree, t.moves);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(plain(s[0]),
            "1. The component E of level 2 is level coded with the component E of  level 4.|");
  EXPECT_EQ(plain(s[1]),
            "2. All the component F's of level 2 are level coded with the component F| of  level "
            "3.|");

  // Moves of one component from different levels are told apart; the
  // group's sentence stands where its last move is.
  TreeTable table{};
  table[1].name = "H(1)";
  table[1].y = 2600;
  table[2].name = "H(2)";
  table[2].y = 2600;
  table[3].name = "D(1)";
  table[3].y = 2000;
  const std::vector<LevelMove> moves = {{1, 2}, {3, 2}, {2, 3}, {1, 2}};
  const std::vector<MoveSentence> mixed = LevelMoveSentences(table, moves);
  ASSERT_EQ(mixed.size(), 3u);
  EXPECT_FALSE(mixed[0].all);
  EXPECT_EQ(mixed[0].letter, 'D');
  EXPECT_FALSE(mixed[1].all);
  EXPECT_EQ(mixed[1].fromLevel, 3);
  EXPECT_TRUE(mixed[2].all);
  EXPECT_EQ(mixed[2].number, 3);
  EXPECT_EQ(mixed[2].presentLevel, 4);
}

TEST(BomMarks, OnlyMatchedItemsGetTheirNumbersConfirmed) {
  const std::vector<BomRow> key = {{"Chair", 1, 250}, {"A", 2, 500}, {"B", 1, 250}};
  const std::vector<StudentBomRow> student = {
      {"CHAIR", "1", "250"}, {"", "2", "500"}, {" b ", "3", "250"}};
  const BomMarks m = MarkBom(key, student);
  EXPECT_EQ(m.confirmed[0], (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(m.confirmed[1], (std::array<bool, 3>{false, false, false})) << "an empty name";
  EXPECT_EQ(m.confirmed[2], (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(m.checks[0], (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(m.checks[1], (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(m.checks[2], (std::array<bool, 3>{true, false, true}));
}

}  // namespace
}  // namespace bomplanner
