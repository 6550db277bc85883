// netdiagram's Tutor window pages printed on a surface of the window's size:
// the start activities and the first successor of the hints, the path lists
// of the hints and solutions, the Explain Error pages by code, the
// comparison table's marks, the dummy note, and every page at every screen
// class with no text outside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/language/random.h"
#include "platform/gui/canvas.h"
#include "shell/pages/demo_frame.h"
#include "tutors/network/netdiagram/content/box_pictures.h"
#include "tutors/network/netdiagram/content/lecture_pages.h"
#include "tutors/network/netdiagram/content/page_kit.h"
#include "tutors/network/netdiagram/content/step_pages.h"

namespace netdiagram::content {
namespace {

constexpr float kFactors[] = {1.0f, 1.05f, 1.25f, 1.28f, 1.6f};

// The Tutor window's inside at a screen class (7650 x 7100 twips less the
// frame, the caption and the menu bar).
struct Window {
  explicit Window(float fontFactor = 1.0f)
      : factors(shell::PageFactors::ForFontFactor(fontFactor)),
        canvas(static_cast<int>(7650 * factors.x / 15) - 8,
               static_cast<int>(7100 * factors.y / 15) - 48),
        page(canvas, factors) {}
  shell::PageFactors factors;
  platform::gui::Canvas canvas;
  shell::PageSurface page;
  std::vector<BoxRequest> boxes;
  std::vector<std::string> marked;
  int refills = 0;
  PageHooks hooks() {
    PageHooks h;
    h.box = [this](const BoxRequest& r) { boxes.push_back(r); };
    h.markStudentRow = [this](const std::string& l) { marked.push_back(l); };
    h.refillStudentTable = [this] { ++refills; };
    return h;
  }
  std::string Text() const { return shell::PrintedLines(page); }
  std::string Outside() const {
    std::string out;
    for (const shell::TextExtent& e : page.TextOutside()) out += "[" + e.text + "] ";
    return out;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const shell::TextExtent& e : page.TextExtents()) n += e.text == text ? 1 : 0;
    return n;
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A problem of lettered activities given as (name, from, to, time), nodes
// numbered 1 up to the greatest node named, solved.
struct Arc {
  const char* name;
  int from, to, time;
};
PrecedenceProblem Make(std::initializer_list<Arc> arcs, const char* pattern = "1231") {
  PrecedenceProblem p;
  int nodes = 0;
  for (const Arc& a : arcs) nodes = std::max({nodes, a.from, a.to});
  for (int n = 1; n <= nodes; ++n) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(n);
    node.x = static_cast<std::int16_t>(25 + 60 * n);
    node.y = static_cast<std::int16_t>(40 + 30 * (n % 3));
    p.net.appendNode(node);
  }
  for (const Arc& a : arcs) {
    network::NetActivity act;
    act.name = a.name;
    act.from = static_cast<std::int16_t>(a.from);
    act.to = static_cast<std::int16_t>(a.to);
    act.time = static_cast<float>(a.time);
    p.net.appendActivity(act);
    if (network::IsDummyName(a.name)) {
      p.hasDummy = true;
      p.dummyIndex = p.net.activityCount - 1;
    } else {
      ++p.realActivityCount;
    }
  }
  p.layerPattern = pattern;
  SolveProblem(p);
  return p;
}

// a and b start; a precedes c and d; b precedes e; c, d, e end.
PrecedenceProblem TwoStarts() {
  return Make({{"A", 1, 2, 4}, {"B", 1, 3, 6}, {"C", 2, 4, 5}, {"D", 2, 4, 3}, {"E", 3, 4, 2}});
}
// a, b and c start; a precedes d; b and c precede e.
PrecedenceProblem ThreeStarts() {
  return Make({{"A", 1, 2, 4}, {"B", 1, 3, 6}, {"C", 1, 3, 5}, {"D", 2, 4, 3}, {"E", 3, 4, 2}});
}

PrecedenceProblem Generated(std::uint32_t seed, int level, int question,
                            bool certification = false) {
  forms::TwisterRandom random(seed);
  GeneratorMemory memory;
  ProblemRequest request;
  request.level = level;
  request.question = question;
  request.certification = certification;
  return GenerateProblem(memory, request, random);
}

TEST(Hints, StartActivitiesAndTheFirstSuccessorOfA) {
  struct Case {
    PrecedenceProblem problem;
    const char *list, *head;
    int drawnArrows;
  };
  const Case cases[] = {{TwoStarts(), "a and b", "c", 2}, {ThreeStarts(), "a, b and c ", "d", 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(StartActivityList(c.problem), c.list);
    EXPECT_EQ(HeadLetter(c.problem), c.head);
    PageInputs in;
    in.problem = &c.problem;
    in.step = 1;
    Window one;
    PrintHintOne(one.page, in, one.hooks());
    EXPECT_TRUE(Has(one.Text(), std::string("we find that ") + c.list)) << one.Text();
    // Two or three activities leave node 1, each labelled with its letter.
    EXPECT_EQ(one.Count("c"), c.drawnArrows == 3 ? 1 : 0) << one.Text();
    EXPECT_EQ(one.Count("4"), c.drawnArrows == 3 ? 1 : 0);
    Window two;
    PrintHintTwo(two.page, in, two.hooks());
    // Only a's first successor is named, even when a precedes two.
    EXPECT_TRUE(Has(two.Text(), std::string("a precedes ") + c.head + ".")) << two.Text();
    EXPECT_EQ(two.Count(c.head), 1);
  }
  PrecedenceProblem none = TwoStarts();
  none.net.activities[2].from = 9;  // nothing follows a any more
  none.net.activities[3].from = 9;
  EXPECT_EQ(StartActivityList(none), "");
}

TEST(Hints, PathsAreListedOnceWithTheirSums) {
  PrecedenceProblem p = TwoStarts();
  ASSERT_EQ(p.paths.count, 3);
  // Two consecutive equal paths (a dummy parallel to an activity gives them).
  p.paths.letters[2] = p.paths.letters[1];
  p.paths.times[2] = p.paths.times[1];
  EXPECT_EQ(ListedPaths(p), (std::vector<int>{0, 1}));
  PageInputs in;
  in.problem = &p;
  in.step = 2;
  Window one;
  PrintHintOne(one.page, in, one.hooks());
  const std::string first = Joined(p.paths.letters[0], "-");
  EXPECT_TRUE(Has(one.Text(), first)) << one.Text();
  EXPECT_FALSE(Has(one.Text(), Joined(p.paths.letters[1], "-"))) << one.Text();
  EXPECT_TRUE(Has(one.Text(), DurationSum(p, p.paths.letters[0]) + " = " +
                                  std::to_string(static_cast<int>(p.paths.times[0]))));
  Window two;
  PrintHintTwo(two.page, in, two.hooks());
  EXPECT_EQ(two.Count(Joined(p.paths.letters[1], "-")), 1) << two.Text();
  Window solution;
  PrintSolution(solution.page, in, solution.hooks());
  EXPECT_EQ(solution.Count(Joined(p.paths.letters[1], "-")), 1) << solution.Text();
  EXPECT_EQ(DurationSum(p, "az"), "4 + -1");
}

TEST(Solutions, EveryLongestPathIsRedAndSinceNamesTheFirst) {
  // a-c and b-e are both 9 long: the tie-break lengthens one, so set the
  // lengths by hand to see how the page treats a tie.
  PrecedenceProblem p = TwoStarts();
  p.paths.times = {};
  p.paths.count = 3;
  p.paths.letters[0] = "ac", p.paths.times[0] = 9;
  p.paths.letters[1] = "ad", p.paths.times[1] = 7;
  p.paths.letters[2] = "be", p.paths.times[2] = 9;
  p.projectLength = 9;
  EXPECT_EQ(LongestListedPath(p), 0);
  EXPECT_TRUE(SolutionPathInRed(p, 0));
  EXPECT_FALSE(SolutionPathInRed(p, 1));
  EXPECT_TRUE(SolutionPathInRed(p, 2));
  PageInputs in;
  in.problem = &p;
  in.drawing = &p.net;
  in.step = 2;
  Window w;
  PrintSolution(w.page, in, w.hooks());
  EXPECT_TRUE(Has(w.Text(), "Since a-c has the longest length")) << w.Text();
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0].picture, BoxPicture::CriticalPath);
  Window length;
  in.step = 3;
  PrintSolution(length.page, in, length.hooks());
  EXPECT_TRUE(Has(length.Text(), "a  -  c")) << length.Text();
  EXPECT_TRUE(Has(length.Text(), "= 9")) << length.Text();
  Window given;
  in.step = 1;
  PrintSolution(given.page, in, given.hooks());
  ASSERT_EQ(given.boxes.size(), 1u);
  EXPECT_EQ(given.boxes[0].picture, BoxPicture::GivenNetwork);
  EXPECT_DOUBLE_EQ(given.boxes[0].left, given.page.Width() / 4.0);
}

// A student's drawing of TwoStarts with c drawn from b's head (so a and b
// precede the wrong activities) and, when asked, an extra dummy.
network::Network WrongDrawing(bool extraDummy) {
  PrecedenceProblem d =
      Make({{"A", 1, 2, 4}, {"B", 1, 3, 6}, {"C", 3, 4, 5}, {"D", 2, 4, 3}, {"E", 3, 4, 2}});
  if (extraDummy) {
    network::NetActivity dummy;
    dummy.name = "DUMMY";
    dummy.from = 2;
    dummy.to = 3;
    d.net.appendActivity(dummy);
  }
  return d.net;
}

TEST(ExplainError, ThePageOfEachCode) {
  const PrecedenceProblem p = TwoStarts();
  const network::Network wrong = WrongDrawing(false);
  network::Selection selection;
  struct Case {
    int step, code, value;
    std::string text;
    std::vector<std::string> chosenPaths, chosenChains;
    bool broken, certification;
    std::vector<std::string> has, lacks;
  };
  const Case cases[] = {
      {1,
       11,
       1,
       "6",
       {},
       {},
       false,
       false,
       {"You have drawn 1 node.  The problem described here", "contains 6 nodes.", "In your graph"},
       {"Note"}},
      {1, 11, 3, "1", {}, {}, false, false, {"3 nodes.  ", "contains 1 node."}, {}},
      {1,
       12,
       1,
       "5",
       {},
       {},
       false,
       false,
       {"You have drawn 1 activity in the precedence diagram.", "contains 5 activities."},
       {"In your graph"}},
      {1,
       13,
       2,
       "AB",
       {},
       {},
       false,
       false,
       {"colored dark red violate the precedence", "relationship given in the problem."},
       {}},
      {2, 21, 0, "", {}, {}, false, false, {"You have not selected any activity as critical."}, {}},
      {2, 22, 5, "", {}, {}, false, false, {"You have chosen all the activities as critical"}, {}},
      {2,
       23,
       0,
       "",
       {"ad"},
       {},
       false,
       false,
       {"The path you have chosen", "a - d", "Take a look at the Hints."},
       {}},
      {2, 23, 0, "", {"ad"}, {}, false, true, {"a - d"}, {"Take a look at the Hints."}},
      {2,
       24,
       1,
       "2",
       {},
       {},
       false,
       false,
       {"you have chosen is 1.", "There are 2 critical activities for the given problem."},
       {}},
      {2,
       24,
       1,
       "4",
       {},
       {},
       false,
       false,
       {"There are more than one critical paths for the given problem."},
       {}},
      {2, 25, 0, "", {}, {}, true, false, {"Your answer does not constitute a path."}, {}},
      {2,
       26,
       0,
       "",
       {"ac", "be"},
       {},
       false,
       false,
       {"You have selected 2 paths.", "a-c", "no problem with this path", "b-e",
        "not the longest path"},
       {"Note", "partial"}},
      {2,
       26,
       0,
       "",
       {"ac"},
       {"zd"},
       true,
       false,
       {"You have selected 2 paths.", "a partial path", "d", "Note",
        "path concluding at the ending node."},
       {}},
      {2, 26, 0, "", {"ac"}, {"z"}, true, false, {"dummy"}, {}},
      {2, 27, 0, "", {}, {}, false, false, {"at least one node which is not on the"}, {}},
      {2, 31, 0, "", {}, {}, false, false, {}, {"You"}},
      {3, 33, 0, "", {}, {}, false, false, {}, {"You"}},
  };
  for (const Case& c : cases) {
    PageInputs in;
    in.problem = &p;
    in.drawing = &wrong;
    in.selection = &selection;
    in.step = c.step;
    in.certification = c.certification;
    in.error.code = c.code;
    in.error.value = c.value;
    in.error.text = c.text;
    in.error.chosenPaths = c.chosenPaths;
    in.error.chosenChains = c.chosenChains;
    in.error.selectionBroken = c.broken;
    Window w;
    PrintErrorExplanation(w.page, in, w.hooks());
    const std::string where = "code " + std::to_string(c.code) + "\n" + w.Text();
    for (const std::string& h : c.has) EXPECT_TRUE(Has(w.Text(), h)) << h << " in " << where;
    for (const std::string& l : c.lacks) EXPECT_FALSE(Has(w.Text(), l)) << l << " in " << where;
    if (c.code == 11) {
      EXPECT_EQ(w.refills, 1);
    }
    if (c.code == 13) {
      EXPECT_EQ(w.marked, (std::vector<std::string>{"a", "b"}));
      ASSERT_EQ(w.boxes.size(), 1u);
      EXPECT_EQ(w.boxes[0].darkRed, "AB");
    }
    if (c.code == 23 || c.code == 26) {
      ASSERT_EQ(w.boxes.size(), 1u) << where;
      EXPECT_EQ(w.boxes[0].picture, BoxPicture::SelectedPaths);
    }
  }
}

TEST(ExplainError, UndrawnLettersAndTheDummyNote) {
  const PrecedenceProblem p = TwoStarts();
  struct Case {
    bool extraDummy;
    std::string letters;
    std::vector<std::string> marked;
    bool onlyDummyLine, note;
  };
  // F is in no drawing: first, it leaves only the unnecessary-dummy line;
  // after a drawn letter, it is skipped.
  const Case cases[] = {{false, "AB", {"a", "b"}, false, false},
                        {true, "AB", {"a", "b"}, false, true},
                        {true, "FA", {}, true, false},
                        {true, "AF", {"a"}, false, true}};
  for (const Case& c : cases) {
    const network::Network drawing = WrongDrawing(c.extraDummy);
    PageInputs in;
    in.problem = &p;
    in.drawing = &drawing;
    in.step = 1;
    in.error = {13, 1, c.letters, {}, {}, false};
    Window w;
    PrintErrorExplanation(w.page, in, w.hooks());
    EXPECT_EQ(w.marked, c.marked) << c.letters;
    EXPECT_EQ(w.Text() == "You have drawn unnecessary dummy activities.", c.onlyDummyLine)
        << w.Text();
    EXPECT_EQ(Has(w.Text(), "You have included at least one dummy activity"), c.note) << w.Text();
    ASSERT_EQ(w.boxes.size(), 1u);
  }
}

TEST(ExplainError, TheComparisonTableMarksEachRow) {
  const PrecedenceProblem p = TwoStarts();
  network::Network drawing = p.net;
  // The student drew d from b's head: a precedes only c, b precedes d and e.
  drawing.activities[3].from = 3;
  PageInputs in;
  in.problem = &p;
  in.drawing = &drawing;
  in.step = 1;
  in.error = {11, 4, "4", {}, {}, false};
  Window w;
  PrintErrorExplanation(w.page, in, w.hooks());
  const std::string text = w.Text();
  // a: "c,d" against "c"; b: "e" against "d,e" (another order would match);
  // c, d, e: End. The table's columns stay apart in the text (tabs).
  EXPECT_TRUE(Has(text, "a\tc,d\tc?")) << text;
  EXPECT_TRUE(Has(text, "b\te\td,e?")) << text;
  EXPECT_TRUE(Has(text, "c\tend\tend\xfc")) << text;
  EXPECT_EQ(w.Count("\xfc"), 3);
  EXPECT_EQ(w.Count("?"), 2);
  // The same successors in another order are the same set.
  network::Network swapped = p.net;
  std::swap(swapped.activities[2], swapped.activities[3]);
  in.drawing = &swapped;
  Window again;
  PrintErrorExplanation(again.page, in, again.hooks());
  EXPECT_TRUE(Has(again.Text(), "a\tc,d\td,c\xfc")) << again.Text();
  EXPECT_EQ(again.Count("?"), 0);
}

TEST(SelectedPaths, TheFirstChosenPathIsAddedToTheStudentsSelection) {
  const PrecedenceProblem p = TwoStarts();
  network::Network drawing = p.net;
  network::Selection selection;
  selection.Begin(drawing, false);
  drawing.nodes[2].selected = 1;  // node 3, the student's own
  const SelectedPicture picture = SelectedPathsPicture(drawing, selection, "ac");
  EXPECT_EQ(picture.net.nodes[0].selected, 1);
  EXPECT_EQ(picture.net.nodes[1].selected, 1);
  EXPECT_EQ(picture.net.nodes[2].selected, 1);
  EXPECT_EQ(picture.net.nodes[3].selected, 1);
  EXPECT_EQ(drawing.nodes[0].selected, 0) << "the student's drawing is left alone";
  EXPECT_EQ(picture.colouring.activity(0), network::kColourHighlight);  // a
  EXPECT_EQ(picture.colouring.activity(2), network::kColourHighlight);  // c
  EXPECT_EQ(picture.colouring.activity(4), network::kColourHighlight);  // e: 3 and 4 selected
}

// Every page of the window at every screen class, on generated problems.
TEST(Pages, EveryPageFitsTheWindowAtEveryScreenClass) {
  // Seed 137 gives a certification problem of eight paths.
  const PrecedenceProblem problems[] = {Generated(3, 0, 1), Generated(137, 1, 5, true),
                                        ThreeStarts()};
  for (float f : kFactors) {
    for (int page = 0; page < kLecturePages; ++page) {
      Window w(f);
      PrintLecturePage(w.page, page);
      EXPECT_EQ(w.Outside(), "") << "lecture page " << page << " at " << f;
      EXPECT_FALSE(w.Text().empty());
      EXPECT_FALSE(LectureCaption(page).empty());
    }
    for (const PrecedenceProblem& p : problems) {
      network::Selection selection;
      for (int step = 1; step <= 3; ++step) {
        PageInputs in;
        in.problem = &p;
        in.drawing = &p.net;
        in.selection = &selection;
        in.step = step;
        const std::string where = " step " + std::to_string(step) + " at " + std::to_string(f);
        for (int page = 0; page < 4; ++page) {
          Window w(f);
          if (page == 0) PrintHintOne(w.page, in, w.hooks());
          if (page == 1) PrintHintTwo(w.page, in, w.hooks());
          if (page == 2) PrintSolution(w.page, in, w.hooks());
          if (page == 3) PrintStepThreeHint(w.page);
          EXPECT_EQ(w.Outside(), "") << "page " << page << where;
          // A Solution's picture lies below its text.
          if (page == 2 && step > 1 && !w.boxes.empty()) {
            double bottom = 0;
            for (const shell::TextExtent& e : w.page.TextExtents())
              bottom = std::max(bottom, e.rect.bottom());
            EXPECT_GE(w.boxes[0].top, bottom) << where;
          }
        }
      }
      for (int code : {11, 12, 13, 23, 26}) {
        PageInputs in;
        in.problem = &p;
        in.drawing = &p.net;
        in.selection = &selection;
        in.step = code < 20 ? 1 : 2;
        in.error = {code, 3, code == 13 ? "ABC" : "7", {p.paths.letters[0]}, {"z", "ab"}, true};
        Window w(f);
        PrintErrorExplanation(w.page, in, w.hooks());
        EXPECT_EQ(w.Outside(), "") << "code " << code << " at " << f;
      }
    }
  }
}

}  // namespace
}  // namespace netdiagram::content
