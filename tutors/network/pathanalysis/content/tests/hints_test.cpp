// Hints, solutions and Explain Error as printed for fixed networks: the
// variants by the number of predecessors and successors, the numbers of the
// solutions, and the text of each Explain Error code.

#include "tutors/network/pathanalysis/content/hints.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tutors/network/pathanalysis/content/examples.h"
#include "tutors/network/pathanalysis/content/explain.h"

namespace pathanalysis::content {
namespace {

// Copies an example's network, paths and project length into a practice session, so that what is
// printed from it has fixed numbers. The phase matters in step 3: 0 asks for ES and EF, 1 for LS
// and LF, 2 for the slack.
PathState problem(const Example& e, int step, int phase = 0, const char* asked = "a") {
  PathState s;
  s.cycle.StartPractice();
  s.net = e.net;
  s.paths = e.paths;
  s.criticalActivities = e.criticalActivities;
  s.projectLength = e.projectLength;
  s.cycle.SetStep(step);
  s.timesPhase = phase;
  s.askedActivity = e.net.activityIndex(asked);
  return s;
}

// Compares whole lines, so a fragment does not match and trailing blanks in an expected text
// count. Cells printed side by side come out joined without a gap: name b beside the value 3 is
// the line "b3".
bool has(const Page& p, const std::string& line) {
  const std::vector<std::string> lines = PageLines(p);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string dump(const Page& p) { return PageText(p); }

// The lists are compared in order, not as sets. The dummy activity counts as a neighbour like the
// others, which is why c has two predecessors.
TEST(Hints, NeighboursOfTheLectureExample) {
  const Example e = TimesExample();
  struct Case {
    const char* activity;
    std::vector<std::string> predecessors, successors;
  };
  for (const Case& c : {Case{"a", {}, {"b", "d"}}, Case{"b", {"a"}, {"c"}},
                        Case{"c", {"b", "dummy"}, {}}, Case{"dummy", {"d"}, {"c"}}}) {
    SCOPED_TRACE(c.activity);
    std::vector<std::string> p, s;
    for (const Neighbour& n : Predecessors(e.net, e.net.activityIndex(c.activity)))
      p.push_back(n.name);
    for (const Neighbour& n : Successors(e.net, e.net.activityIndex(c.activity)))
      s.push_back(n.name);
    EXPECT_EQ(p, c.predecessors);
    EXPECT_EQ(s, c.successors);
  }
  // The rule follows from the number of neighbours: none gives rule 3, one gives rule 4, and
  // several give rule 5, tried here with 3 and in the texts of the next test with 2.
  EXPECT_EQ(RuleFor(0), 3);
  EXPECT_EQ(RuleFor(1), 4);
  EXPECT_EQ(RuleFor(3), 5);
}

TEST(Hints, VariantsByTheNumberOfNeighbours) {
  const Example e = TimesExample();
  struct Case {
    int phase, hint;
    const char* asked;
    std::string line;
  };
  // The times behind these lines: a runs from 0 to 3, b from 3 to 7, d from 3 to 8, dummy from 8
  // to 8, c from 8 to 14. Phase 1 reads the network backwards, so c, with no successor, becomes
  // the activity without a predecessor, and a, followed by b and d, the one with two.
  for (const Case& c : {
           Case{0, 1, "a", "There are no activities that immediately precede activity a."},
           Case{0, 1, "b", "The activity that precedes is a.  Its ES is 0 and EF is 3."},
           Case{0, 1, "c", "Activity c is preceded by 2 activities.  "},
           Case{0, 2, "a",
                "Since activity \"a\" has 0 predecessor(s), rule 3 is appropriate for computing"},
           Case{0, 2, "b",
                "Activity a precedes activity b.  The earliest finish for activity a is 3."},
           Case{0, 2, "c",
                "Since activity \"c\" has 2 predecessor(s), rule 5 is appropriate for computing"},
           Case{0, 2, "c", "EF(c) = ES(c)  +  t(c)"},
           Case{1, 1, "c", "There are no activities that immediately precede "},
           Case{1, 1, "b", "that precedes is c.  Its LS is 8 and LF is 14."},
           Case{1, 1, "a", "Activity a is preceded by 2 activities in the backwards   "},
           Case{1, 2, "c",
                "Since this activity has 0 predecessors in the backwards graph, rule 3 is "
                "appropriate for computing"},
           Case{1, 2, "b",
                "Since this activity has 1 predecessor in the backwards graph, rule 4 is "
                "appropriate for computing"},
           Case{1, 2, "a", "LS(a) = LF(a)  -  t(a)"},
           Case{2, 1, "a", "SLACK = LS - ES (or)"},
       }) {
    const Page p = StepHint(problem(e, 3, c.phase, c.asked), c.hint);
    EXPECT_TRUE(has(p, c.line)) << c.phase << " " << c.hint << " " << c.asked << "\n" << dump(p);
  }
  // The ES hint 1 of an activity with two predecessors lists their ES.
  const Page table = StepHint(problem(e, 3, 0, "c"), 1);
  EXPECT_TRUE(has(table, "b3"));
  EXPECT_TRUE(has(table, "dummy8"));
  // Step 2's hint 2 prints nothing; its single hint names the sum.
  EXPECT_TRUE(StepHint(problem(e, 2), 2).lines.empty());
  EXPECT_TRUE(has(StepHint(problem(e, 2), 0), "To find the length of the critical path, sum the"));
}

// Hint 1 is expected to show a-b-f, the longest path with 15 + 12 + 8 = 35, and to leave out
// a-c-g; hint 2 lists all four.
TEST(Hints, StepOneHintsListThePathsWithTheirSums) {
  const Example e = CriticalPathExample();
  const Page one = StepHint(problem(e, 1), 1);
  EXPECT_TRUE(has(one, "a - b - f15 + 12 + 8 = 35"));
  EXPECT_FALSE(has(one, "a - c - g15 + 6 + 8 = 29"));
  const Page all = StepHint(problem(e, 1), 2);
  for (const char* line : {"a - b - f15 + 12 + 8 = 35", "a - c - g15 + 6 + 8 = 29",
                           "d - h - j5 + 9 + 14 = 28", "e - i - j3 + 7 + 14 = 24"})
    EXPECT_TRUE(has(all, line)) << line;
}

TEST(Hints, SolutionsOfTheDemonstrationAndTheLecture) {
  const Example demo = DemoExample();
  const Page path = StepSolution(problem(demo, 1));
  EXPECT_TRUE(has(path, "a-c-e  10 + 11 + 7 = 28"));
  EXPECT_TRUE(has(path, "b-d-f  12 + 8 + 6 = 26"));
  EXPECT_TRUE(has(path, "Since path a-c-e has the longest "));
  // Only the critical path stands in light red.
  int red = 0;
  // A path line is made of two runs, and the face and colour of the first one decide. With two
  // paths, 28 against 26, exactly one may be red.
  for (const Line& l : path.lines)
    if (l.runs.size() == 2 && l.runs[0].face == kCourier && l.runs[0].colour == Ink(kLightRed))
      ++red;
  EXPECT_EQ(red, 1);
  EXPECT_TRUE(has(
      StepSolution(problem(demo, 2)),
      "Length of the critical path is 10          +          11          +          7  =    28"));
  const Page esA = StepSolution(problem(demo, 3, 0, "a"));
  EXPECT_TRUE(has(esA, "Thus, ES(a) = 0."));
  EXPECT_TRUE(has(esA, "= 0 + 10"));
  EXPECT_TRUE(has(esA, "= 10."));
  const Page slackF = StepSolution(problem(demo, 3, 2, "f"));
  // The row reads duration, ES, EF, LS, LF, slack. b and d take 12 + 8 = 20, so f runs from 20 to
  // 26; it may end as late as 28, the project length, which leaves 28 - 26 = 2.
  EXPECT_TRUE(has(slackF, "f   6   20   26   22   28   2"));

  const Example lecture = TimesExample();
  const Page esC = StepSolution(problem(lecture, 3, 0, "c"));
  // c waits for both predecessors: b ends at 3 + 4 = 7, dummy at 8, and the later one counts.
  EXPECT_TRUE(has(esC, "Thus, ES(c)= max { EF(b), EF(dummy) }"));
  EXPECT_TRUE(has(esC, "= max { 7, 8 }"));
  EXPECT_TRUE(has(esC, "= 8."));
  const Page lfA = StepSolution(problem(lecture, 3, 1, "a"));
  // Backwards the smaller value counts: b must start by 8 - 4 = 4 and d by 8 - 5 = 3, so a must
  // end by 3 and, lasting 3, start by 0.
  EXPECT_TRUE(has(lfA, "Thus, LF(a) = min { LS(b), LS(d) }"));
  EXPECT_TRUE(has(lfA, "= min { 4, 3 }"));
  EXPECT_TRUE(has(lfA, "= 3."));
  EXPECT_TRUE(has(lfA, "= 0."));
  const Page lfC = StepSolution(problem(lecture, 3, 1, "c"));
  // c has no successor, so its LF is the project length, 14, and its LS is 14 - 6 = 8.
  EXPECT_TRUE(has(lfC, "Thus, LF(c) = 14."));
  EXPECT_TRUE(has(lfC, "= 14- 6"));
}

TEST(Explain, FirstLineByCode) {
  network::SelectionVerdict one;
  one.chosenPaths[0] = "bdf";
  one.chosenPathCount = 1;
  network::SelectionVerdict two = one;
  two.chosenPaths[1] = "ace";
  two.chosenPathCount = 2;
  struct Case {
    int code;
    const network::SelectionVerdict& verdict;
    const char* first;
  };
  for (const Case& c : {
           Case{21, one, "You have not selected any activity as critical.  To select"},
           Case{22, one, "You have chosen all the activities as critical but all"},
           Case{23, one, "The path that you have chosen "},
           Case{25, one, "Your answer does not constitute a path.  A path through the"},
           Case{26, two, "You have selected 2 paths."},
           Case{40, one, "You have selected at least one node which is not"},
           Case{99, one, ""},
       }) {
    const Page p = ExplainSelectionError(c.code, c.verdict, "ACE", false);
    const std::string text = PageText(p);
    // Without a line break find returns npos and substr takes the whole text, so the unknown code
    // 99 with its empty page is compared correctly too.
    EXPECT_EQ(text.substr(0, text.find('\n')), c.first) << c.code;
    EXPECT_EQ(p.caption, "Explain Error");
  }
}

TEST(Explain, WrongPathAndSeveralPaths) {
  network::SelectionVerdict one;
  one.chosenPaths[0] = "bdf";
  one.chosenPathCount = 1;
  EXPECT_TRUE(has(ExplainSelectionError(23, one, "ACE", false), "b - d - f"));
  EXPECT_TRUE(has(ExplainSelectionError(23, one, "ACE", false), "  Take a look at the Hints."));
  EXPECT_FALSE(has(ExplainSelectionError(23, one, "ACE", true), "  Take a look at the Hints."));

  network::SelectionVerdict mixed = one;
  mixed.chosenPaths[1] = "ace";
  mixed.chosenPathCount = 2;
  // A chain counts towards the number of selected paths: two paths and one chain make 3. The chain
  // "z" alone is printed as Dummy, while the z inside "bzd" below keeps its letter.
  mixed.chosenChains[0] = "z";
  mixed.chosenChainCount = 1;
  mixed.chainsFound = true;
  const Page p = ExplainSelectionError(26, mixed, "ace", false);
  EXPECT_TRUE(has(p, "You have selected 3 paths."));
  EXPECT_TRUE(has(p, "b-d-fnot the longest path"));
  EXPECT_TRUE(has(p, "a-c-eno problem with this path"));
  EXPECT_TRUE(has(p, "Dummya partial path"));
  EXPECT_TRUE(
      has(p, "Note:  A complete path starts at the beginning node and has an unbroken path "));

  network::SelectionVerdict pair;
  pair.chosenPaths[0] = "ace";
  pair.chosenPathCount = 1;
  // One path and one chain give 1 + 1 = 2. Here chainsFound is not set, and the note on complete
  // paths is expected to be absent.
  pair.chosenChains[0] = "bzd";
  pair.chosenChainCount = 1;
  const Page q = ExplainSelectionError(26, pair, "ACE", false);
  EXPECT_TRUE(has(q, "You have selected 2 paths."));
  EXPECT_TRUE(has(q, "b-z-da partial path"));
  EXPECT_FALSE(
      has(q, "Note:  A complete path starts at the beginning node and has an unbroken path "));
}

}  // namespace
}  // namespace pathanalysis::content
