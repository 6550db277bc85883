// The fixed networks of the lecture and the demonstration, scheduled by the
// network library: every number their pages print.

#include "tutors/network/pathanalysis/content/examples.h"

#include <gtest/gtest.h>

#include "tutors/network/lib/schedule.h"
#include "tutors/network/pathanalysis/content/lecture.h"

namespace pathanalysis::content {
namespace {

struct Times {
  const char* letter;
  int es, ef, ls, lf, slack;
};

void expectTimes(const Example& e, const std::vector<Times>& rows) {
  for (const Times& t : rows) {
    SCOPED_TRACE(t.letter);
    const network::NetActivity* a = Find(e.net, t.letter);
    // The assertion leaves only this helper, which is enough to keep the lines below from reading
    // a null pointer; the calling test goes on.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->earliestStart, t.es);
    EXPECT_EQ(a->earliestFinish, t.ef);
    EXPECT_EQ(a->latestStart, t.ls);
    EXPECT_EQ(a->latestFinish, t.lf);
    EXPECT_EQ(network::SlackOf(*a), t.slack);
  }
}

TEST(Examples, SchedulesOfTheDemonstrationAndTheLecture) {
  const Example demo = DemoExample();
  // Forward along a, c and e: 0 + 10 = 10, 10 + 11 = 21, 21 + 7 = 28. Activity f may finish as
  // late as 28 but can finish at 26, hence its slack of 2.
  expectTimes(demo, {{"a", 0, 10, 0, 10, 0},
                     {"b", 0, 12, 2, 14, 2},
                     {"c", 10, 21, 10, 21, 0},
                     {"d", 12, 20, 14, 22, 2},
                     {"e", 21, 28, 21, 28, 0},
                     {"f", 20, 26, 22, 28, 2}});
  EXPECT_EQ(demo.criticalActivities, "ACE");
  EXPECT_EQ(demo.projectLength, 28);

  const Example lecture = TimesExample();
  // Activity c waits for the later of EF(b) = 7 and EF(d) = 8, so b has a slack of 8 - 7 = 1 while
  // d has none.
  expectTimes(
      lecture,
      {{"a", 0, 3, 0, 3, 0}, {"b", 3, 7, 4, 8, 1}, {"c", 8, 14, 8, 14, 0}, {"d", 3, 8, 3, 8, 0}});
  EXPECT_EQ(lecture.projectLength, 14);
}

TEST(Examples, PathsAndTheirSums) {
  struct Case {
    Example example;
    std::vector<std::string> sums;  // "letters: sum", in path order
  };
  const std::vector<Case> cases = {
      {DemoExample(), {"ace: 10 + 11 + 7 = 28", "bdf: 12 + 8 + 6 = 26"}},
      {CriticalPathExample(),
       {"abf: 15 + 12 + 8 = 35", "acg: 15 + 6 + 8 = 29", "dhj: 5 + 9 + 14 = 28",
        "eij: 3 + 7 + 14 = 24"}},
  };
  for (const Case& c : cases) {
    // This must hold before the loop indexes `sums`, so a wrong count stops the test here.
    ASSERT_EQ(c.example.paths.count, static_cast<int>(c.sums.size()));
    for (int i = 0; i < c.example.paths.count; ++i) {
      const std::string& letters = c.example.paths.letters[static_cast<std::size_t>(i)];
      EXPECT_EQ(letters + ": " + SumText(c.example.net, letters),
                c.sums[static_cast<std::size_t>(i)]);
    }
  }
  EXPECT_EQ(JoinLetters("abf", " - "), "a - b - f");
  // The caller chooses the separators; the doubled blank before the sum is what screen 2 of the
  // demonstration prints.
  EXPECT_EQ(SumText(DemoExample().net, "ace", " + ", " =  "), "10 + 11 + 7 =  28");
}

// Every worked number of the lecture, as printed, from the two example
// networks: a printed piece of the page (one run) per expected text.
TEST(Examples, TheLecturePagesPrintTheWorkedNumbers) {
  // Looks for a run equal to the whole text, so the trailing blanks in some of the expected texts
  // count, and a text split over two runs would not be found.
  auto printed = [](int page, const std::string& text) {
    for (const content::Line& l : LecturePage(page).lines)
      for (const content::PlacedRun& r : l.runs)
        if (r.text == text) return true;
    return false;
  };
  // The forward pages take the larger finish, max { 7, 8 } = 8 for ES(c). The backward ones start
  // from the path length 14 and take the smaller start, min { 4, 3 } = 3 for LF(a).
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {1,
       {"a - b - f", "15 + 12 + 8 = 35", "a - c - g", "15 + 6 + 8 = 29", "d - h - j",
        "5 + 9 + 14 = 28", "e - i - j", "3 + 7 + 14 = 24", "a-b-f", " (35 days)."}},
      {4, {"EF(a) = ES(a) + t(a) = 0 + 3 = 3"}},
      {5,
       {"ES(b) = EF(a) = 3", "EF(b) = ES(b) + t(b) = 3 + 4 = 7.",
        "EF(d) = ES(d) + t(d) = 3 + 5 = 8."}},
      {6,
       {"ES(c) = max { EF(b), EF(d) } = max { 7, 8 } = 8 (the length of the longest path to \"c\")",
        "EF(c) = EF(d) + t(c) = 8 + 6 = 14"}},
      {11, {"LF(c) = length of the critical path = 14", "LS(c) = LF(c) - t(c) = 14 - 6 = 8"}},
      {12,
       {"LF(b) = LS(c) = 8", "LS(b) = LF(b) - t(b) = 8 - 4 = 4 ", "LF(d) = LS(c)  =  8 ",
        "LS(d) = LF(d) - t(d) = 8 - 5 = 3"}},
      {13,
       {"LF(a) = min { LS(b), LS(d) } = min { 4, 3 } = 3.  ", "LS(a) = LF(a) - t(a) = 3 - 3 = 0 "}},
  };
  for (const auto& [page, texts] : cases)
    for (const std::string& text : texts)
      EXPECT_TRUE(printed(page, text)) << "page " << page << ": " << text;
}

TEST(Examples, DemonstrationNodesFollowTheScreenFactors) {
  // The two factors differ so that a mix-up of x and y would show in the coordinates.
  const Example e = DemoExample(1.25f, 1.333333f);
  EXPECT_EQ(e.net.nodeCount, 6);
  EXPECT_EQ(e.net.nodes[0].x, 94);  // 75 x 1.25 rounded
  EXPECT_EQ(e.net.nodes[0].y, 133);
  EXPECT_EQ(e.net.nodes[5].x, 281);
  // The example arrives with its node flags already set: the third node is clear and the fourth is
  // marked.
  EXPECT_EQ(e.net.nodes[2].selected, 0);
  EXPECT_EQ(e.net.nodes[3].selected, 1);
}

}  // namespace
}  // namespace pathanalysis::content
