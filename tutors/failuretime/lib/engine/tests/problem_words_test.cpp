// The word tables and texts the failure-time generators share.
#include "tutors/failuretime/lib/engine/problem_words.h"

#include <gtest/gtest.h>

namespace problem_words_test {

using namespace failuretime;

TEST(ProblemWords, TablesCountFromOneAndAnIndexOutsideGivesNoWord) {
  const WordTable t = MakeWordTable({"before", "sooner than", "before"});
  // Three words make four entries, because entry 0 is a blank that lets the words count from 1.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(Word(t, 1), "before");
  EXPECT_EQ(Word(t, 2), "sooner than");
  // Repeated words are kept, so the later indexes do not shift.
  EXPECT_EQ(Word(t, 3), "before");
  // With four entries the last valid index is 3, so 4 is the first one past the end.
  for (int outside : {0, -1, 4, 100}) EXPECT_EQ(Word(t, outside), "") << outside;
  EXPECT_EQ(Word(WordTable{}, 1), "");
}

TEST(ProblemWords, EveryTableOfTheListsCountsFromOne) {
  const WordTables w =
      MakeWordTables({.LifeTermWords = {"life", "useful life"}, .MeasureWords = {"rate"}});
  ASSERT_EQ(w.LifeTermWords.size(), 3u);
  EXPECT_EQ(Word(w.LifeTermWords, 1), "life");
  EXPECT_EQ(Word(w.LifeTermWords, 2), "useful life");
  EXPECT_EQ(Word(w.MeasureWords, 1), "rate");
  // A list left out still gets its blank entry 0, so its table has size 1 and is not empty.
  EXPECT_EQ(w.ProductWords, WordTable{""});
  EXPECT_EQ(w.FailureNounWords, WordTable{""});
}

TEST(ProblemWords, PluralsAndNumberTexts) {
  EXPECT_EQ(ProductPlural(9, "battery"), "batteries");
  EXPECT_EQ(ProductPlural(15, "watch"), "watches");
  EXPECT_EQ(ProductPlural(27, "bus"), "buses");
  EXPECT_EQ(ProductPlural(1, "monitor"), "monitors");
  // The optional decimals vanish for a whole number, and the point goes with them.
  EXPECT_EQ(NumberText(12, "#########0.####"), "12");
  EXPECT_EQ(NumberText(10.5, "#########0.####"), "10.5");
  EXPECT_EQ(NumberText(3.75, "0.##"), "3.75");
}

}  // namespace problem_words_test
