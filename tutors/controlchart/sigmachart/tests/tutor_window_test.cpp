// The tutor window's mechanics: hint paging and its buttons, the Hints menu
// per step, Solution then Close in practice and in certification, Explain
// Error and its menu item, the information buttons and the right-click menus.

#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/tutorwin/inform_window.h"
#include "tutors/controlchart/sigmachart/tests/fixture_window.h"

namespace controlchart::tutorwin {
namespace {

using testing::TutorSet;

// Starting a set loads the window without showing it. The mode decides the menus: practice opens
// with lecture and hints enabled, certification with both disabled.
TEST(TutorWindowTest, LoadedForASetHiddenAndDisabledWithTheModesMenus) {
  TutorSet practice;
  practice.Start(SessionMode::Practice);
  TutorWindow& w = *practice.window;
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(w.Enabled());
  EXPECT_TRUE(w.mnulecture.Enabled());
  EXPECT_TRUE(w.mnuhints.Enabled());
  EXPECT_FALSE(w.mnuerror.Visible());

  TutorSet certification;
  certification.Start(SessionMode::Certification);
  EXPECT_FALSE(certification.window->mnulecture.Enabled());
  EXPECT_FALSE(certification.window->mnuhints.Enabled());
}

// The hint buttons on every hint page of every step, chosen from the menu.
TEST(TutorWindowTest, HintButtonsPerStepAndPage) {
  struct Case {
    int step, page;
    bool prev, next;
    // Whether Next Hint should take the focus. In the table this goes with next being enabled; on
    // a last page the focus must be on Previous Hint instead.
    bool focusNext;
  };
  // For example, step 2 page 2 is the middle of three hints, so both buttons are enabled and the
  // caption reads "Hint--2 of 3". Page 3 of that step ends the row, which leaves only the way
  // back.
  const Case cases[] = {
      {1, 1, false, true, true},  {1, 2, true, false, false}, {2, 1, false, true, true},
      {2, 2, true, true, true},   {2, 3, true, false, false}, {3, 2, true, true, true},
      {3, 3, true, false, false}, {4, 1, false, true, true},  {4, 2, true, false, false},
      {5, 1, false, true, true},  {5, 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " page " + std::to_string(c.page));
    // A new set for each case keeps the focus, the menu state and the list of drawn pages from
    // carrying over.
    TutorSet set;
    set.Start(SessionMode::Practice);
    set.GoToStep(c.step);
    ASSERT_EQ(set.engine.CurrentStep(), c.step);
    // The engine is told that the tutor opens before the window is opened; the tests here keep
    // this order whenever they go through the Tutor button.
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.ChooseHint(c.page);
    EXPECT_EQ(w.State().HintPage, c.page);
    EXPECT_EQ(w.prevhint.Enabled(), c.prev);
    EXPECT_EQ(w.nexthint.Enabled(), c.next);
    EXPECT_TRUE(w.prevhint.Visible());
    EXPECT_TRUE(w.nexthint.Visible());
    EXPECT_FALSE(w.NextPage.Visible());
    EXPECT_EQ(w.State().lecture.PopupMenuGroup, 8);
    const int count = c.step == 2 || c.step == 3 ? 3 : 2;
    EXPECT_EQ(w.Caption(), "Hint--" + std::to_string(c.page) + " of " + std::to_string(count));
    // Only the page's own item is disabled.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.hintpages[i].Enabled(), i != c.page) << "item " << i;
    // In a step with two hints the third item is still enabled, as the loop above checks; it is
    // hidden instead.
    EXPECT_EQ(w.hintpages[3].Visible(), count == 3);
    EXPECT_EQ(w.hintpages[1].Caption(), count == 3 ? "Hint &1 of 3" : "Hint &1 of 2");
    // Pending events are processed before the focus is read, so that a focus change still in the
    // queue has taken effect.
    forms::DoEvents();
    if (c.focusNext) {
      EXPECT_TRUE(w.nexthint.hasFocus());
    }
    if (!c.next) {
      EXPECT_TRUE(w.prevhint.hasFocus());
    }
    EXPECT_EQ(set.recorded.drawn.back(),
              "hint " + std::to_string(c.step) + "." + std::to_string(c.page));
  }
}

TEST(TutorWindowTest, NextHintAndPrevHintPageThroughTheStepsHints) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.GoToStep(3);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  w.ChooseHint(2);
  w.NextHintPage();
  EXPECT_EQ(w.State().HintPage, 3);
  EXPECT_FALSE(w.nexthint.Enabled());
  EXPECT_TRUE(w.prevhint.Enabled());
  EXPECT_EQ(w.Caption(), "Hint--3 of 3");
  w.NextHintPage();  // disabled: stays
  EXPECT_EQ(w.State().HintPage, 3);
  // Two steps back from page 3 pass page 2 and end on page 1, where Previous Hint must be
  // disabled.
  w.PrevHintPage();
  w.PrevHintPage();
  EXPECT_EQ(w.State().HintPage, 1);
  EXPECT_FALSE(w.prevhint.Enabled());
  // Five paging calls give four drawings: the call on the disabled Next Hint draws nothing, and
  // neither does opening the window add an entry.
  EXPECT_EQ(set.recorded.drawn,
            (std::vector<std::string>{"hint 3.2", "hint 3.3", "hint 3.2", "hint 3.1"}));
}

// Viewing the solution gives the step up: Close shows its answer and moves on.
TEST(TutorWindowTest, SolutionThenCloseInPractice) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.GoToStep(2);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  // The session windows stay disabled while the tutor is open, and Close must enable them again.
  EXPECT_FALSE(set.host.sessionWindowsEnabled);
  w.SolutionMenu();
  EXPECT_EQ(w.Caption(), "Solution");
  EXPECT_FALSE(w.mnuanswer.Enabled());
  // Viewing the solution only sets this flag. Close acts on it and clears it, as the checks after
  // CloseMenu show.
  EXPECT_TRUE(set.engine.ShowAnswerOnTutorClose());
  EXPECT_TRUE(set.host.answerBoxDisabled);
  EXPECT_TRUE(w.Line1.Visible());
  EXPECT_TRUE(set.host.Called("chart grid"));
  // The solution of step 2 also puts the answer of step 1 on the chart.
  EXPECT_TRUE(set.host.Called("step answer 1"));
  EXPECT_TRUE(set.host.Called("step answer 2"));
  EXPECT_EQ(set.recorded.drawn.back(), "solution 2");
  // Group 0 means that a right click brings up no menu here, while hint pages use group 8.
  EXPECT_EQ(w.State().lecture.PopupMenuGroup, 0);

  w.CloseMenu();
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_TRUE(set.host.sessionWindowsEnabled);
  EXPECT_TRUE(set.engine.AnswerShown(2));
  // Close does not advance the engine itself: step 2 stays current with its answer box disabled,
  // and the button now offers the next step.
  EXPECT_EQ(set.engine.CurrentStep(), 2);
  EXPECT_EQ(set.engine.Controls().answer.submitCaption, "&Next Step");
  EXPECT_FALSE(set.engine.Controls().answer.answerBox);
  EXPECT_FALSE(set.engine.ShowAnswerOnTutorClose());
  EXPECT_TRUE(set.host.Called("focus answer"));
}

// Step 5 has a solution page without a chart, so neither the axis line nor the grid may appear.
TEST(TutorWindowTest, SolutionAtStepFiveDrawsNoAxes) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.GoToStep(5);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  w.SolutionMenu();
  EXPECT_FALSE(w.Line1.Visible());
  EXPECT_FALSE(set.host.Called("chart grid"));
  EXPECT_EQ(set.recorded.drawn.back(), "solution 5");
  w.CloseMenu();
  // Step 5 is the last one, so the button leads to the next problem rather than to a next step.
  EXPECT_EQ(set.engine.Controls().answer.submitCaption, "&Next Problem");
}

// In certification only Explain Error opens the window, and Close always
// displays the step's answer, so a step is never answered twice.
TEST(TutorWindowTest, ExplainErrorThenSolutionThenCloseInCertification) {
  TutorSet set;
  set.Start(SessionMode::Certification);
  set.GoToStep(2);
  // The count is taken after moving to step 2, so the checks measure only what the wrong answer
  // adds.
  const int strikes = set.engine.StrikeCount();
  set.Answer(false);
  // Explain Error is chosen from the wrong answer box, so the test stops here if that box is not
  // up.
  ASSERT_TRUE(set.engine.WrongBoxUp());
  EXPECT_EQ(set.engine.StrikeCount(), strikes + 1);
  set.engine.WrongBoxExplainError();
  TutorWindow& w = *set.window;
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Explain Error");
  EXPECT_TRUE(w.mnuerror.Visible());
  EXPECT_FALSE(w.mnuerror.Enabled());
  EXPECT_EQ(set.recorded.drawn.back(), "explain 2");
  EXPECT_FALSE(w.mnulecture.Enabled());
  EXPECT_TRUE(w.mnuhints.Enabled());  // steps 2 and 3 keep their hints
  // In certification the explanation alone already gives the step up; the solution has not been
  // viewed yet at this point.
  EXPECT_TRUE(set.engine.ShowAnswerOnTutorClose());
  EXPECT_FALSE(set.host.sessionWindowsEnabled);

  w.SolutionMenu();
  w.CloseMenu();
  EXPECT_TRUE(set.engine.AnswerShown(2));
  EXPECT_EQ(set.engine.Controls().answer.submitCaption, "&Next Step");
  EXPECT_FALSE(set.engine.Controls().answer.answerBox);
  // Viewing the solution and closing cost nothing more: the wrong answer gave the one strike.
  EXPECT_EQ(set.engine.StrikeCount(), strikes + 1);
}

// The same ending without a visit to the solution page: the explanation is enough for Close to
// display the answer.
TEST(TutorWindowTest, CloseAfterAnExplanationInCertificationShowsTheAnswer) {
  TutorSet set;
  set.Start(SessionMode::Certification);
  set.Answer(false);
  set.engine.WrongBoxExplainError();
  EXPECT_FALSE(set.window->mnuhints.Enabled());  // step 1: no hints in certification
  set.window->CloseMenu();
  EXPECT_TRUE(set.engine.AnswerShown(1));
  EXPECT_EQ(set.engine.Controls().answer.submitCaption, "&Next Step");
}

// The counterpart in practice: an explanation does not give the step up, so Close leaves the
// answer box enabled and the button still submits. Only the mode differs from the test above.
TEST(TutorWindowTest, CloseAfterAnExplanationInPracticeLetsTheStudentTryAgain) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.Answer(false);
  set.engine.WrongBoxExplainError();
  set.window->CloseMenu();
  EXPECT_FALSE(set.engine.AnswerShown(1));
  EXPECT_EQ(set.engine.Controls().answer.submitCaption, "&Submit Answer");
  EXPECT_TRUE(set.engine.Controls().answer.answerBox);
}

// The menu item goes through three states: disabled while its own page shows, enabled while
// another page shows, and hidden once the window has been closed and opened again with the Tutor
// button.
TEST(TutorWindowTest, ExplainErrorItemComesBackAfterAnotherPage) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.Answer(false);
  set.engine.WrongBoxExplainError();
  TutorWindow& w = *set.window;
  w.ChooseHint(1);
  EXPECT_TRUE(w.mnuerror.Visible());
  EXPECT_TRUE(w.mnuerror.Enabled());
  w.ExplainErrorMenu();
  EXPECT_FALSE(w.mnuerror.Enabled());
  EXPECT_EQ(w.Caption(), "Explain Error");
  EXPECT_FALSE(w.nexthint.Visible());
  EXPECT_EQ(set.recorded.drawn.back(), "explain 1");
  // Closing and opening again with the Tutor button: the picture page, no Explain Error.
  w.CloseMenu();
  set.engine.OpenTutor();
  w.OpenFromTutorButton();
  EXPECT_FALSE(w.mnuerror.Visible());
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_EQ(w.Caption(), "Tutor");
  EXPECT_TRUE(w.mnuanswer.Enabled());
}

// The page on display decides the menu: none on a fresh opening, the hints menu on a hint page,
// and none again on the solution. The left button brings up nothing even where the right one
// would.
TEST(TutorWindowTest, RightClickMenus) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  EXPECT_EQ(w.PopupNow(forms::vbRightButton), PopupChoice::None);  // fresh opening
  w.ChooseHint(1);
  EXPECT_EQ(w.PopupNow(forms::vbRightButton), PopupChoice::Hints);
  EXPECT_EQ(w.PopupNow(forms::vbLeftButton), PopupChoice::None);
  EXPECT_EQ(w.PopupMenuFor(PopupChoice::Hints), &w.mnuhints);
  // Without this check a missing menu item could let the next comparison pass with null on both
  // sides.
  ASSERT_NE(w.LectureItem({"submnu6", 4}), nullptr);
  EXPECT_EQ(w.PopupMenuFor(PopupChoice::ZValue), w.LectureItem({"submnu6", 4}));
  w.SolutionMenu();
  EXPECT_EQ(w.PopupNow(forms::vbRightButton), PopupChoice::None);
}

// Command3D2 opens information page 0, Ibutn(i) page i + 1 on lecture page
// 12 and page 4 on page 18; elsewhere the selector keeps its value.
TEST(TutorWindowTest, InformationPageSelector) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  struct Case {
    PageControl button;
    int index;
    int lecturePage;
    int expected;
  };
  // The cases share one window and depend on their order. The third button on page 12 gives 2 + 1
  // = 3, and page 18 gives 4. The case on page 9 then expects that same 4, and the last one keeps
  // the 0 set by the case before it.
  const Case cases[] = {
      {PageControl::ZValueInfoButton, 0, 11, 0}, {PageControl::InfoButton, 0, 12, 1},
      {PageControl::InfoButton, 1, 12, 2},       {PageControl::InfoButton, 2, 12, 3},
      {PageControl::InfoButton, 0, 18, 4},       {PageControl::InfoButton, 1, 9, 4},
      {PageControl::ZValueInfoButton, 0, 18, 0}, {PageControl::InfoButton, 2, 3, 0},
  };
  for (const Case& c : cases) {
    // The lecture page is set directly in the state, so no lecture page has to be opened for the
    // case.
    w.State().lecture.LecturePage = static_cast<std::int16_t>(c.lecturePage);
    // The handler is set before the button is pressed, because the information window is modal and
    // would otherwise hold the test until someone closed it.
    forms::whenModalShown([](forms::Form& f) { f.Unload(); });
    w.InformationButton(c.button, c.index);
    EXPECT_EQ(w.State().lecture.InformPageSelector, c.expected) << "page " << c.lecturePage;
    // The page is drawn even when the selector keeps its old value.
    EXPECT_EQ(set.recorded.drawn.back(), "information " + std::to_string(c.expected));
    EXPECT_FALSE(w.Inform().IsLoaded());
  }
}

TEST(TutorWindowTest, ZTableButtonOpensTheZTableWindow) {
  TutorSet set;
  set.Start(SessionMode::Practice);
  set.engine.OpenTutor();
  set.window->OpenFromTutorButton();
  // The click goes through the control itself, so the button's connection to the host is tested
  // along with the call.
  set.window->Command3D1.click();
  EXPECT_TRUE(set.host.Called("z table"));
}

}  // namespace
}  // namespace controlchart::tutorwin
