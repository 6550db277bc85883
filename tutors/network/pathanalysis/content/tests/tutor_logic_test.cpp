// The Tutor window's menus, page buttons and hint navigation, without the window.

#include "tutors/network/pathanalysis/content/tutor_logic.h"

#include <gtest/gtest.h>

namespace pathanalysis::content {
namespace {

// No network is loaded: the logic under test works from the step, the phase, the mode, the hint
// flags and answerShown.
PathState at(int step, int phase = 0, Mode mode = Mode::Practice) {
  PathState s;
  if (mode == Mode::Certification)
    s.cycle.StartCertification();
  else
    s.cycle.StartPractice();
  s.cycle.SetStep(step);
  s.timesPhase = phase;
  return s;
}

TEST(TutorLogic, PageButtonsWalkTheLectureInTableOrderAndStopAtTheEnds) {
  PathState s = at(1);
  TutorLogic t;
  t.OpenFromTutorButton(s);
  t.ShowLecturePage(s, 0);
  EXPECT_FALSE(t.menus.prev.enabled);
  EXPECT_TRUE(t.menus.next.enabled);
  EXPECT_FALSE(t.menus.pageItem[0]);
  // Starts with the caption of page 0, so that captions[i] belongs to page i after the fifteen
  // page turns.
  std::vector<std::string> captions{t.caption};
  for (int i = 1; i < kLecturePages; ++i) {
    t.NextPageButton(s);
    captions.push_back(t.caption);
    // Only the page on show has its item disabled.
    for (int p = 0; p < kLecturePages; ++p)
      EXPECT_EQ(t.menus.pageItem[static_cast<std::size_t>(p)], p != i) << p;
  }
  EXPECT_EQ(t.lecturePage, 15);
  EXPECT_FALSE(t.menus.next.enabled);
  EXPECT_TRUE(t.menus.prev.enabled);
  t.NextPageButton(s);  // already at the last page
  EXPECT_EQ(t.lecturePage, 15);
  for (int i = 0; i < kLecturePages; ++i)
    EXPECT_EQ(captions[static_cast<std::size_t>(i)],
              kLectureTable[static_cast<std::size_t>(i)].caption);
  // Fifteen presses lead from page 15 back to 0; the extra press further down returns before
  // anything changes.
  for (int i = 15; i > 0; --i) t.PrevPageButton(s);
  EXPECT_EQ(t.lecturePage, 0);
  EXPECT_FALSE(t.menus.prev.enabled);
  t.PrevPageButton(s);
  EXPECT_EQ(t.lecturePage, 0);
}

// A plain Hint item replaces the Hints menu where there is a single hint: in step 2 and in the
// slack phase of step 3.
TEST(TutorLogic, TheHintMenusFollowTheStep) {
  struct Case {
    int step, phase;
    Mode mode;
    bool hints, hint, lecture;
  };
  for (const Case& c : {Case{1, 0, Mode::Practice, true, false, true},
                        Case{2, 0, Mode::Practice, false, true, true},
                        Case{3, 0, Mode::Practice, true, false, true},
                        Case{3, 1, Mode::Practice, true, false, true},
                        Case{3, 2, Mode::Practice, false, true, true},
                        Case{2, 0, Mode::Certification, false, true, false},
                        Case{3, 0, Mode::Certification, true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.phase));
    PathState s = at(c.step, c.phase, c.mode);
    TutorLogic t;
    t.Load(s);
    t.OpenFromTutorButton(s);
    // Has to come after OpenFromTutorButton, which leaves the lecture item alone in certification;
    // Activate is the call that turns it off.
    t.Activate(s);
    EXPECT_EQ(t.menus.hints.visible, c.hints);
    EXPECT_EQ(t.menus.hint.visible, c.hint);
    EXPECT_EQ(t.menus.lecture.enabled, c.lecture);
    EXPECT_FALSE(t.menus.explain.visible);
    EXPECT_EQ(t.caption, "Tutor");
  }
}

// One button serves both directions. Its caption, not a counter, tells NextPageButton which hint
// comes next, so the captions checked here are part of the behaviour and not just text.
TEST(TutorLogic, HintButtonGoesBetweenTheTwoHints) {
  PathState s = at(3, 0);
  TutorLogic t;
  t.OpenFromTutorButton(s);
  t.Hint1(s);
  EXPECT_EQ(t.view, TutorView::Hint1);
  EXPECT_EQ(t.caption, "Hint 1");
  EXPECT_EQ(t.menus.next.caption, "&Next Hint");
  EXPECT_FALSE(t.menus.prev.visible);
  EXPECT_TRUE(s.hints.timesHint1);
  t.NextPageButton(s);
  EXPECT_EQ(t.view, TutorView::Hint2);
  EXPECT_EQ(t.menus.next.caption, "&Prev Hint");
  EXPECT_TRUE(s.hints.timesHint2);
  t.NextPageButton(s);
  EXPECT_EQ(t.view, TutorView::Hint1);
  EXPECT_EQ(t.menus.next.caption, "&Next Hint");
}

TEST(TutorLogic, WrongBoxLeadsToHintsThenTheSolution) {
  // Step 3, ES/EF, practice: hint 1, hint 2, then the solution.
  struct Case {
    int step, phase;
    // The flags are lengthHint, timesHint1 and timesHint2, in that order. In phase 0 {false, true,
    // false} means that hint 1 was seen, so hint 2 follows; in phase 2, which has a single hint,
    // the same flags lead to the solution.
    HintFlags before;
    const char* caption;
    TutorView view;
    const char* windowCaption;
  };
  for (const Case& c : {
           Case{3, 0, {}, "Display &Hint", TutorView::Hint1, "Hint 1"},
           Case{3, 0, {false, true, false}, "Display &Hint", TutorView::Hint2, "Hint 2"},
           Case{3, 0, {false, true, true}, "Display &Solution", TutorView::Solution, "Solution"},
           Case{3, 2, {}, "Display &Hint", TutorView::SingleHint, "Hint"},
           Case{3, 2, {false, true, false}, "Display &Solution", TutorView::Solution, "Solution"},
           Case{2, 0, {}, "Display &Hint", TutorView::SingleHint, "Hint"},
           Case{2, 0, {true, false, false}, "Display &Solution", TutorView::Solution, "Solution"},
           Case{1, 0, {}, "E&xplain Error", TutorView::Explain, "Explain Error"},
       }) {
    SCOPED_TRACE(std::string(c.windowCaption) + " " + std::to_string(c.step));
    PathState s = at(c.step, c.phase);
    TutorLogic t;
    t.FromWrongBox(s, c.caption, c.before);
    EXPECT_EQ(t.view, c.view);
    EXPECT_EQ(t.caption, c.windowCaption);
    EXPECT_EQ(t.menus.explain.visible, c.step == 1);
  }
}

TEST(TutorLogic, CloseDisplaysTheAnswerOnlyAfterASolutionTheSessionHadNotShown) {
  {
    PathState s = at(2);
    TutorLogic t;
    t.OpenFromTutorButton(s);
    t.Solution(s);
    // Solution found answerShown false, so it left the answer for Close to report.
    EXPECT_TRUE(t.Close(s).showCorrectAnswer);
  }
  {
    PathState s = at(2);
    TutorLogic t;
    t.OpenFromTutorButton(s);
    t.ShowLecturePage(s, 4);
    // A lecture page does not touch answerToDisplay, so Close has nothing to report.
    EXPECT_FALSE(t.Close(s).showCorrectAnswer);
  }
  {
    // The wrong-answer box's solution: the session displayed the answer already.
    PathState s = at(3, 1, Mode::Certification);
    s.answerShown = true;
    TutorLogic t;
    // Certification skips the hints: even with no flag set the box leads straight to the solution.
    // Because answerShown is already true, nothing is left for Close.
    t.FromWrongBox(s, "Display &Solution", {});
    EXPECT_EQ(t.view, TutorView::Solution);
    EXPECT_FALSE(t.Close(s).showCorrectAnswer);
  }
}

}  // namespace
}  // namespace pathanalysis::content
