// The tutor window's rules alone: hint buttons per step and page, the Hints
// menu per step, the right-click menus and the Lecture items' pages.

#include <gtest/gtest.h>

#include "tutors/controlchart/lib/tutorwin/demo_staging.h"
#include "tutors/controlchart/lib/tutorwin/tutor_rules.h"

namespace controlchart::tutorwin {
namespace {

TEST(HintRules, ButtonsPerStepAndPage) {
  struct Case {
    int hints, page;
    bool prev, next;
  };
  // Steps 1, 4, 5 have two hint pages, steps 2 and 3 three.
  const Case cases[] = {
      {2, 1, false, true}, {2, 2, true, false}, {3, 1, false, true},
      {3, 2, true, true},  {3, 3, true, false},
  };
  for (const Case& c : cases) {
    const HintButtons b = HintButtonRule(c.hints, c.page);
    EXPECT_EQ(b.prevEnabled, c.prev) << c.hints << " hints, page " << c.page;
    EXPECT_EQ(b.nextEnabled, c.next) << c.hints << " hints, page " << c.page;
  }
}

TEST(HintRules, MenuItemsOfTwoAndThreeHints) {
  const HintMenuItems two = HintItemsFor(2);
  EXPECT_EQ(two.captions[0], "Hint &1 of 2");
  EXPECT_EQ(two.captions[1], "Hint &2 of 2");
  EXPECT_FALSE(two.thirdVisible);
  const HintMenuItems three = HintItemsFor(3);
  EXPECT_EQ(three.captions[2], "Hint &3 of 3");
  EXPECT_TRUE(three.thirdVisible);
}

// A hint's chart beside its table: the chart ends short of the table's
// texts within its height, whatever lies above, below or left of it.
TEST(ChartPlacement, TheChartEndsShortOfATextBesideIt) {
  struct Case {
    const char* what;
    std::vector<QRectF> texts;
    double right;
  };
  // The chart: from x 40 across to 335, from y 200 down to 380.
  const Case cases[] = {
      {"nothing printed", {}, 335},
      {"a table clear of the chart", {{350, 190, 20, 12}, {350, 300, 30, 12}}, 335},
      {"a number of the table over the right edge", {{330, 198, 14, 9}}, 320},
      {"the nearest of several", {{330, 198, 14, 9}, {322, 277, 28, 9}}, 312},
      {"a text above the chart", {{300, 150, 60, 12}}, 335},
      {"a text below the chart", {{300, 390, 60, 12}}, 335},
      {"a text left of the chart's left edge", {{10, 250, 60, 12}}, 335},
      {"a text over the whole chart", {{45, 250, 400, 12}}, 40},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ChartRightBeside(c.texts, 40, 200, 380, 335, 10), c.right) << c.what;
}

TEST(PopupRules, GroupModeStepAndButton) {
  struct Case {
    int group;
    SessionMode mode;
    int step, button;
    PopupChoice expected;
  };
  const Case cases[] = {
      {1, SessionMode::Practice, 1, 2, PopupChoice::Lecture},
      {4, SessionMode::Practice, 2, 2, PopupChoice::ControlLimits},
      {5, SessionMode::Practice, 2, 2, PopupChoice::ZValue},
      {7, SessionMode::Practice, 3, 2, PopupChoice::TypeOneError},
      {8, SessionMode::Practice, 4, 2, PopupChoice::Hints},
      {8, SessionMode::Practice, 5, 2, PopupChoice::None},  // no hints menu at step 5
      {4, SessionMode::Practice, 2, 1, PopupChoice::None},  // left button
      {4, SessionMode::Certification, 2, 2, PopupChoice::None},
      {0, SessionMode::Practice, 2, 2,
       PopupChoice::None},  // Explain Error, Solution, a fresh opening
      {9, SessionMode::Practice, 2, 2, PopupChoice::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PopupFor(c.group, c.mode, c.step, c.button), c.expected) << "group " << c.group;
}

TEST(DemoTimers, OneAnswerButtonAtATimeInRotation) {
  RotatingButtons b;  // screen 5 starts with Submit
  const bool expected[][3] = {
      {false, true, false}, {false, false, true}, {true, false, false}, {false, true, false}};
  for (const auto& e : expected) {
    b = RotateOnce(b);
    EXPECT_EQ(b.submit, e[0]);
    EXPECT_EQ(b.tutor, e[1]);
    EXPECT_EQ(b.end, e[2]);
  }
}

TEST(DemoTimers, WrongBoxCaptionAlternates) {
  EXPECT_EQ(AlternateWrongBoxCaption("Try &Again"), "Display &Answer");
  EXPECT_EQ(AlternateWrongBoxCaption("Display &Answer"), "Try &Again");
  EXPECT_EQ(AlternateWrongBoxCaption("E&xplain Error"), "E&xplain Error");
}

}  // namespace
}  // namespace controlchart::tutorwin
