// The template's tutor window on the test-only chart of proportions, whose
// profile has no lecture: the Lecture menu is empty and nothing of another
// tutor's lecture is reachable, while the hints, the solution with Close and
// the information and z-table buttons work as on every chart.

#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "tutors/controlchart/lib/engine/tests/kit/proportion_profile.h"
#include "tutors/controlchart/lib/tutorwin/inform_window.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"

namespace controlchart::tutorwin {
namespace {

using ProportionSet = testing::TutorSetOf<kit::ProportionProfile>;

TEST(TutorWindowWithoutALecture, LectureMenuIsEmptyAndNoLecturePopupOpens) {
  ProportionSet set;
  set.Start(SessionMode::Practice);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  EXPECT_TRUE(w.mnulecture.children().empty());
  EXPECT_EQ(w.LectureItem({"mnu1"}), nullptr);
  for (PopupChoice menu : {PopupChoice::Lecture, PopupChoice::TypesOfCharts,
                           PopupChoice::CenterLine, PopupChoice::ControlLimits, PopupChoice::ZValue,
                           PopupChoice::Usage, PopupChoice::TypeOneError, PopupChoice::None})
    EXPECT_EQ(w.PopupMenuFor(menu), nullptr) << static_cast<int>(menu);
  EXPECT_EQ(w.PopupMenuFor(PopupChoice::Hints), &w.mnuhints);
  // A lecture page number without a lecture draws nothing and keeps the window.
  w.ChooseLecturePage(1);
  EXPECT_EQ(w.Caption(), "Tutor");
}

TEST(TutorWindowWithoutALecture, HintsOfEveryStepFromTheProfile) {
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    ProportionSet set;
    set.Start(SessionMode::Practice);
    set.GoToStep(step);
    ASSERT_EQ(set.engine.CurrentStep(), step);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    const int count = set.profile.HintCount(step);
    w.ChooseHint(count);
    EXPECT_EQ(w.Caption(), "Hint--" + std::to_string(count) + " of " + std::to_string(count));
    EXPECT_FALSE(w.nexthint.Enabled());
    EXPECT_EQ(w.prevhint.Enabled(), count > 1);
    EXPECT_EQ(w.hintpages[3].Visible(), count == 3);
    EXPECT_EQ(set.recorded.drawn.back(),
              "hint " + std::to_string(step) + "." + std::to_string(count));
  }
}

TEST(TutorWindowWithoutALecture, SolutionThenCloseShowsTheAnswer) {
  ProportionSet set;
  set.Start(SessionMode::Practice);
  set.GoToStep(2);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  w.SolutionMenu();
  EXPECT_EQ(w.Caption(), "Solution");
  EXPECT_TRUE(set.host.Called("chart grid"));
  EXPECT_EQ(set.recorded.drawn.back(), "solution 2");
  w.CloseMenu();
  EXPECT_TRUE(set.AnswerShown(2));
  EXPECT_TRUE(set.host.Called("tutor closed"));
}

// Without a lecture no page shows an information button: the buttons keep
// the selector; the z-value button still opens page 0.
TEST(TutorWindowWithoutALecture, InformationButtonsKeepTheirPage) {
  ProportionSet set;
  set.Start(SessionMode::Practice);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  for (int page : {12, 18, 3}) {
    w.State().lecture.LecturePage = static_cast<std::int16_t>(page);
    w.State().lecture.InformPageSelector = 2;
    forms::whenModalShown([](forms::Form& f) { f.Unload(); });
    w.InformationButton(PageControl::InfoButton, 0);
    EXPECT_EQ(w.State().lecture.InformPageSelector, 2) << page;
  }
  forms::whenModalShown([](forms::Form& f) { f.Unload(); });
  w.InformationButton(PageControl::ZValueInfoButton, 0);
  EXPECT_EQ(w.State().lecture.InformPageSelector, 0);
  EXPECT_EQ(set.recorded.drawn.back(), "information 0");
  w.Command3D1.click();
  EXPECT_TRUE(set.host.Called("z table"));
}

}  // namespace
}  // namespace controlchart::tutorwin
