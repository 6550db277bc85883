// The z-table window's decisions: the table's contents as it shows them, the
// cell of a z, the quiz's questions and its answer by equal value, Copy's text.
#include "tutors/network/threepoint/ztable/ztable_quiz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/forms/language/format.h"

namespace threepoint::ztable {
namespace {

double Cdf(int hundredths) { return 0.5 * std::erfc(-(hundredths / 100.0) / std::sqrt(2.0)); }
std::string RoundedCdf(int hundredths) { return forms::Format(Cdf(hundredths), "0.0000"); }

// The stored table is the rounded probability except the cells the printed
// table has always carried, and the row 3.9 reads 1.0000 throughout.
TEST(ZTableContents, StoredCellsAreTheRoundedProbabilityBesideTheListedExceptions) {
  const std::map<int, std::string> exceptions = {
      {4, "0.5159"},   {71, "0.7612"},  {74, "0.7703"},  {87, "0.8079"},  {125, "0.8943"},
      {158, "0.9430"}, {198, "0.9762"}, {231, "0.9895"}, {243, "0.9924"}, {246, "0.9930"},
      {254, "0.9944"}, {264, "0.9958"}, {339, "0.9996"}};
  const CumulativeTable stored;
  for (int r = 1; r <= CumulativeTable::kRows; ++r)
    for (int c = 1; c <= CumulativeTable::kColumns; ++c) {
      const int h = 10 * (r - 1) + (c - 1);
      const auto e = exceptions.find(h);
      const std::string want =
          r == 40 ? "1.0000" : (e != exceptions.end() ? e->second : RoundedCdf(h));
      EXPECT_EQ(stored.Cell(r, c), want) << "z = " << h / 100.0;
    }
}

// The refill rewrites the rows 0.0 to 3.0 with the computed probability (each
// the true one to four places) and leaves the rows from 3.1 on as stored.
TEST(ZTableContents, TheRefillComputesRowsUpTo3AndKeepsTheRest) {
  CumulativeTable filled;
  filled.Fill();
  const CumulativeTable stored;
  for (int r = 1; r <= CumulativeTable::kRows; ++r)
    for (int c = 1; c <= CumulativeTable::kColumns; ++c) {
      const int h = 10 * (r - 1) + (c - 1);
      if (r > 31)
        EXPECT_EQ(filled.Cell(r, c), stored.Cell(r, c)) << "z = " << h / 100.0;
      else  // within half a unit of the fourth decimal (0.74 lies on the half: 0.77035)
        EXPECT_LE(std::fabs(forms::Val(filled.Cell(r, c)) - Cdf(h)), 0.00005 + 1e-6)
            << "z = " << h / 100.0 << ": " << filled.Cell(r, c);
    }
}

TEST(ZTableQuiz, TheCellOfAz) {
  struct Case {
    float z;
    Cell cell;
  };
  const Case cases[] = {{0.0f, {1, 1}},   {0.01f, {1, 2}}, {1.67f, {17, 8}},
                        {2.43f, {25, 4}}, {3.0f, {31, 1}}, {3.99f, {40, 10}}};
  for (const Case& c : cases) {
    EXPECT_EQ(CellOfZ(c.z), c.cell) << c.z;
    EXPECT_EQ(forms::Format(ZOfCell(c.cell), "0.00"), forms::Format(c.z, "0.00"));
  }
}

// Every cell showing the same value as the question's own cell is right, every other one wrong.
TEST(ZTableQuiz, AnAnswerIsRightByItsValue) {
  CumulativeTable table;
  table.Fill();
  for (float z : {2.43f, 3.0f, 1.67f, 0.01f}) {
    const Cell own = CellOfZ(z);
    int right = 0;
    for (int r = 1; r <= CumulativeTable::kRows; ++r)
      for (int c = 1; c <= CumulativeTable::kColumns; ++c) {
        const bool same = table.Cell(r, c) == table.Cell(own.row, own.column);
        EXPECT_EQ(AnswerIsRight(table, {r, c}, z), same) << z << " at " << r << "," << c;
        right += same ? 1 : 0;
      }
    if (z == 3.0f) {
      EXPECT_GT(right, 1);  // 3.00 and its neighbours all read 0.9987
    }
    if (z == 2.43f) {
      EXPECT_EQ(right, 1);
    }
  }
}

TEST(ZTableQuiz, TheQuestionsAsPrinted) {
  EXPECT_EQ(QuestionText({1, 1.67f}), "     Determine P(z < 1.67).");
  EXPECT_EQ(QuestionText({2, 2.43f}), "         Find P(z < 2.43).");
  EXPECT_EQ(QuestionText({2, 3.0f}), "         Find P(z < 3).");
  EXPECT_EQ(QuestionText({1, 0.5f}), "     Determine P(z < 0.5).");
  const auto pieces = QuestionPieces({3, 1.67f});
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].text, "   What percent of the area ");
  EXPECT_TRUE(pieces[0].endLine);
  EXPECT_EQ(pieces[1].text, "   falls between -");
  EXPECT_EQ(pieces[2].face, "Symbol");
  EXPECT_EQ(pieces[2].text, "\xA5");
  EXPECT_EQ(pieces[3].text, " and 1.67 ?");
}

// Questions ask for every z from 0.01 to 3.00 in all three forms, never 0.
TEST(ZTableQuiz, QuestionsCoverTheirRange) {
  forms::TwisterRandom random(7);
  std::set<int> forms, hundredths;
  for (int i = 0; i < 6000; ++i) {
    const TableQuestion q = DrawTableQuestion(random);
    forms.insert(q.form);
    const int h = static_cast<int>(std::lround(q.z * 100));
    EXPECT_EQ(forms::Format(q.z, "0.00"), forms::Format(h / 100.0, "0.00"));
    hundredths.insert(h);
  }
  EXPECT_EQ(forms, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(*hundredths.begin(), 1);
  EXPECT_EQ(*hundredths.rbegin(), 300);
  EXPECT_EQ(hundredths.size(), 300u);
}

TEST(ZTableQuiz, CopyTextOfTheLastClickedCell) {
  EXPECT_EQ(CopyText(""), "0.0");
  EXPECT_EQ(CopyText("0.9525"), "0.9525");
  EXPECT_EQ(CopyText("0.5000"), "0.5");
  EXPECT_EQ(CopyText("1.0000"), "1.0");
}

}  // namespace
}  // namespace threepoint::ztable
