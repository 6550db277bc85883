// The lecture pages and what the tutor window offers for each level and
// step: the sets of pages, their captions and page buttons, and the page that
// Next and Prev turn to.
#include "tutors/reliable/engine/lectures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tutors/reliable/engine/tutor_menu.h"
#include "tutors/reliable/tests/system_kit.h"

namespace reliable {
namespace {

using test_kit::Says;

// Items count from 0 while captions count from 1, so item 1 reads "Page 2". The step matters at
// level 3: step 1 has the five-page set, in which R1 is page 3, whereas step 2 has the three-page
// set, in which R3 is page 3. The level 2 rows use steps 3 and 1 and get the same three pages.
TEST(ReliableLectures, EachSituationHasItsSetOfPages) {
  struct Case {
    int level, step, item;
    Lecture page;
    const char* caption;
    bool prev, next;
  } cases[] = {
      {1, 1, 0, Lecture::A1, "Lecture--Page 1 of 2", false, true},
      {1, 1, 1, Lecture::A2, "Lecture--Page 2 of 2", true, false},
      {2, 3, 0, Lecture::R1, "Lecture--Page 1 of 3", false, true},
      {2, 1, 1, Lecture::R2, "Lecture--Page 2 of 3", true, true},
      {3, 2, 2, Lecture::R3, "Lecture--Page 3 of 3", true, false},
      {3, 1, 0, Lecture::D1, "Lecture--Page 1 of 5", false, true},
      {3, 1, 1, Lecture::D2, "Lecture--Page 2 of 5", true, true},
      // The redundancy pages follow the drawing lecture, Prev leading back to it.
      {3, 1, 2, Lecture::R1, "Lecture--Page 3 of 5", true, true},
      {3, 1, 4, Lecture::R3, "Lecture--Page 5 of 5", true, false},
  };
  for (const Case& c : cases) {
    const LectureView v = ChooseLecture(c.level, c.step, c.item);
    EXPECT_EQ(v.page, c.page) << c.caption;
    EXPECT_EQ(v.caption, c.caption);
    EXPECT_EQ(v.prev, c.prev) << c.caption;
    EXPECT_EQ(v.next, c.next) << c.caption;
  }
  // The arguments are the page count and then the zero-based item: 5 and 2 give page 3 of 5. The
  // ampersand marks the digit as the access key.
  EXPECT_EQ(LectureItemCaption(5, 2), "Page &3 of 5");
}

TEST(ReliableLectures, NextAndPrevReadThePageFromTheCaption) {
  struct Case {
    const char* caption;
    bool next, valid, hint;
    // A lecture target is a zero-based item, but a hint target is the page number itself. Next
    // from lecture page 2 gives 2, while Next from hint page 3 gives 4.
    int target;
  } cases[] = {
      {"Lecture--Page 2 of 5", true, true, false, 2},   // item 2: page 3
      {"Lecture--Page 3 of 5", false, true, false, 1},  // item 1: page 2
      {"Hints--Page 3 of 4", true, true, true, 4},
      {"Hints--Page 2 of 3", false, true, true, 1},
      {"Solution", true, false, false, 0},
      {"Lecture--Page ", true, false, false, 0},
  };
  for (const Case& c : cases) {
    const PageTurn t = TurnPage(c.caption, c.next);
    EXPECT_EQ(t.valid, c.valid) << c.caption;
    // A caption without a page number gives no turn, so the hint and target columns of such rows
    // are fillers that are not compared.
    if (!c.valid) continue;
    EXPECT_EQ(t.hint, c.hint) << c.caption;
    EXPECT_EQ(t.target, c.target) << c.caption;
  }
}

TEST(ReliableLectures, HintSetsAndButtons) {
  EXPECT_EQ(HintCount(3, 1), 4);
  EXPECT_EQ(HintCount(3, 2), 3);
  EXPECT_EQ(HintCount(1, 1), 3);
  // Hint pages are chosen by number from 1, unlike lecture items. Page 3 ends the set of three at
  // level 2 but not the set of four at level 3, step 1, so Next has to depend on the size of the
  // set.
  const PageView third = ChooseHint(2, 1, 3), drawingThird = ChooseHint(3, 1, 3);
  EXPECT_EQ(third.caption, "Hints--Page 3 of 3");
  EXPECT_FALSE(third.next);
  EXPECT_TRUE(drawingThird.next);
  EXPECT_EQ(ChooseHint(3, 1, 4).caption, "Hints--Page 4 of 4");
  EXPECT_FALSE(ChooseHint(3, 1, 4).next);
  EXPECT_FALSE(ChooseHint(1, 1, 1).prev);
}

TEST(ReliableLectures, WorkedExamplesAreFixed) {
  struct Case {
    Lecture page;
    const char* ends;
  } cases[] = {{Lecture::A1, "0.902  (rounded to three decimals)"},
               {Lecture::A2, "0.302  (rounded to three decimals)"},
               {Lecture::R1, ".94"},
               {Lecture::R2, ".926"},
               {Lecture::R3, "System reliability rounded to 3 decimals is .748."}};
  for (const Case& c : cases) {
    const std::string text = LecturePage(c.page, 1.0f).plainText();
    // Comparing just the tail pins the final result of the example and lets the wording before it
    // change.
    EXPECT_EQ(text.substr(text.size() - std::string(c.ends).size()), c.ends) << text;
  }
  const TutorPage d1 = LecturePage(Lecture::D1, 1.0f);
  // This has to stop the test on a mismatch, because the next check indexes into the rows. Index 2
  // holds subsystem 2, and its "---" cells stand for no switch and no backup.
  ASSERT_EQ(d1.grid.rows.size(), 4u);
  EXPECT_EQ(d1.grid.rows[2], (std::vector<std::string>{"2", ".88", "---", "---"}));
  EXPECT_TRUE(Says(d1, "To draw a component, click the component tool  C  button"));
  const TutorPage d2 = LecturePage(Lecture::D2, 1.0f);
  EXPECT_TRUE(Says(d2, "select the line tool  \\  button"));
  EXPECT_TRUE(Says(d2, "select the switch tool  Swt  button"));
}

TEST(ReliableLectures, TheWordsKeepTheirInks) {
  // Teal components, blue backups, red "or" and "+", dark purple "and",
  // and the values under the factors in the ink of what they stand for.
  const TutorPage r1 = LecturePage(Lecture::R1, 1.0f);
  struct Case {
    const char* text;
    forms::Color colour;
  } cases[] = {{"Component", shell::InkColour(shell::Ink::Teal)},
               {"Backup", shell::InkColour(shell::Ink::Blue)},
               {" or ", shell::InkColour(shell::Ink::Red)},
               {" + ", shell::InkColour(shell::Ink::Red)},
               {"and ", kDarkPurple},
               {".8", shell::InkColour(shell::Ink::Teal)},
               {".7", shell::InkColour(shell::Ink::Blue)},
               {"(1 - ", shell::kRunBlack}};
  for (const Case& c : cases) {
    const shell::TextRun* run = test_kit::RunReading(r1, c.text);
    // A missing run ends the test here, before the pointer is read. The spaces in texts such as "
    // or " are part of what is looked up.
    ASSERT_NE(run, nullptr) << c.text;
    EXPECT_EQ(run->colour, c.colour) << c.text;
    EXPECT_FALSE(run->underline) << c.text;
  }
}

// The top of the first box of a figure.
double FirstBoxTop(const TutorPage& page) {
  for (const PageStep& s : page.steps())
    if (s.kind == PageStep::Kind::Box) return s.y1;
  // If neither page of a pair had a box, both tops would be -1 and their difference 0, so the
  // checks for 200 would still fail.
  return -1;
}

TEST(ReliableLectures, TheFontFactorMovesFiguresAndSizesTheTable) {
  EXPECT_EQ(
      FirstBoxTop(LecturePage(Lecture::R2, 1.05f)) - FirstBoxTop(LecturePage(Lecture::R2, 1.0f)),
      200);
  // The shift does not grow with the factor: this figure lies 200 units lower at 1.05 than at the
  // larger 1.25.
  EXPECT_EQ(
      FirstBoxTop(LecturePage(Lecture::D2, 1.05f)) - FirstBoxTop(LecturePage(Lecture::D2, 1.25f)),
      200);
  // Every figure of the drawing lecture stays on the 6000-unit page.
  for (float factor : {1.0f, 1.05f, 1.6f}) {
    const TutorPage d2 = LecturePage(Lecture::D2, factor);
    for (const PageStep& s : d2.steps()) {
      if (s.kind == PageStep::Kind::Box || s.kind == PageStep::Kind::Segment) {
        // Taking the larger y covers segments drawn upwards as well as downwards. The limit leaves
        // 100 units above the page's bottom edge.
        EXPECT_LE(std::max(s.y1, s.y2), 5900) << factor;
      }
    }
  }
  struct Case {
    float factor;
    // The size comes in fixed steps and not in proportion to the factor: 1.25 still gives zero for
    // both, while 1.28 gives 4500 by 1500.
    double width, height;
  } cases[] = {{1.6f, 5000, 2000}, {1.28f, 4500, 1500}, {1.0f, 0, 0}, {1.25f, 0, 0}};
  for (const Case& c : cases) {
    const TutorPage d1 = LecturePage(Lecture::D1, c.factor);
    EXPECT_EQ(d1.grid.width, c.width) << c.factor;
    EXPECT_EQ(d1.grid.height, c.height) << c.factor;
  }
  auto ups = [](float factor) {
    const TutorPage d2 = LecturePage(Lecture::D2, factor);
    int n = 0;
    // The comparison adds 1 for a matching step and 0 for any other.
    for (const PageStep& s : d2.steps()) n += s.kind == PageStep::Kind::HalfLineUp;
    return n;
  };
  EXPECT_EQ(ups(1.0f), 2);
  EXPECT_EQ(ups(1.05f), 0);
}

}  // namespace
}  // namespace reliable
