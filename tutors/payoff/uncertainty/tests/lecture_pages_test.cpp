// The lecture's pages: their captions chapter by chapter, which pages carry
// a ruled table, an example grid and a reveal button, and what the tables
// and the reveal button show of the refinery example.
#include "tutors/payoff/uncertainty/engine/lecture_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lecture_pages_test {

using namespace uncertainty;
using Kind = RuledTable::Kind;

TEST(LecturePages, CaptionsFollowTheChapters) {
  const std::pair<int, const char*> cases[] = {
      {1, "Introduction--Page 1"},     {4, "Introduction--Page 4"},
      {5, "Uncertainty--Definition"},  {9, "Uncertainty--Page 5"},
      {10, "Maximin--Definition"},     {15, "Maximum Average--Definition"},
      {19, "Maximum Average--Page 5"}, {20, "Minimax Regret--Definition"},
      {25, "Minimax Regret--Page 6"},  {26, ""}};
  for (const auto& [page, caption] : cases) {
    EXPECT_EQ(LectureCaption(page), caption) << page;
    EXPECT_EQ(Lecture(page).page.caption, caption) << page;
  }
  int pages = 0;
  for (const LectureChapter& c : LectureChapters()) pages += c.pages;
  EXPECT_EQ(pages, kLecturePages);
  for (int page = 1; page <= kLecturePages; ++page)
    EXPECT_FALSE(Lecture(page).page.lines.empty()) << page;
}

TEST(LecturePages, TablesGridsAndRevealedResults) {
  struct Case {
    int page;
    Kind table;
    bool grid;
    std::vector<std::string> reveal;
  };
  const Case cases[] = {
      {6, Kind::Payoff, false, {}},
      {7, Kind::None, true, {"$65", "$78", "$85"}},
      {8, Kind::Criterion, false, {}},
      {12, Kind::None, true, {"$-4", "$-8", "$-20"}},
      {17, Kind::None, true, {"$35.33", "$43.67", "$43.33"}},
      {21, Kind::Payoff, false, {}},
      {22, Kind::None, true, {}},
      {23, Kind::None, true, {"$20", "$7", "$16"}},
      {25, Kind::Criterion, false, {}},
  };
  for (const Case& c : cases) {
    const LecturePage lp = Lecture(c.page);
    EXPECT_EQ(lp.table.kind, c.table) << c.page;
    EXPECT_EQ(lp.grid.shown, c.grid) << c.page;
    EXPECT_EQ(lp.grid.reveal, c.reveal) << c.page;
  }
  // Page 22 is the regret table without its result column; page 23 adds it.
  EXPECT_EQ(Lecture(22).grid.rows[0].size(), 4u);
  EXPECT_EQ(Lecture(22).grid.rows[1][1].text, "$(85 - 65)=$20");
  EXPECT_EQ(Lecture(23).grid.rows[1][4].text, "?");
  // The criterion tables: the chosen alternative and its value.
  const std::tuple<int, int, std::string> chosen[] = {
      {8, 3, "$85"}, {13, 1, "$-4"}, {18, 2, "$43.7"}, {24, 2, "$7"}, {25, 0, "$7"}};
  for (const auto& [page, alternative, value] : chosen) {
    const RuledTable t = Lecture(page).table;
    EXPECT_EQ(t.chosen, alternative) << page;
    EXPECT_EQ(t.redValue, value) << page;
    ASSERT_EQ(t.values.size(), 3u);
    EXPECT_EQ(t.values[static_cast<std::size_t>(alternative == 0 ? 1 : alternative - 1)].back(),
              alternative == 0 ? "$7" : value)
        << page;
  }
  EXPECT_EQ(Lecture(24).table.title, std::string(27, ' ') + "Regrets");
  EXPECT_EQ(Lecture(25).table.title, std::string(33, ' ') + "Regrets");
}

}  // namespace lecture_pages_test
