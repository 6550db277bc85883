// The tutor window and the demonstration inside the template's real windows:
// Explain Error, Solution and Close from the wrong-answer box in practice and
// certification, the Tutor button with a lecture page and a hint, and the
// demonstration staged on the main, Problem Description, Control Chart and
// wrong-answer windows, ended from every screen. Pictures of them go to
// build/tests/renders/tutorwin-app for a person to look at.

#include "platform/forms/app.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "shell/forms/wrongbox.h"
#include "tutors/controlchart/engine/session.h"
#include "tutors/controlchart/sigma/demo_script.h"
#include "tutors/controlchart/sigma/hints_pages.h"
#include "tutors/controlchart/sigma/lecture_content.h"
#include "tutors/controlchart/sigma/tests/support.h"
#include "tutors/controlchart/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/ui/answer_window.h"
#include "tutors/controlchart/ui/main_window.h"
#include "tutors/controlchart/ui/sample_window.h"

namespace controlchart::tutorwin {
namespace {

// Runs a tutor with its real windows attached. Tests call startWithWindows first, since windows_
// is empty until then, and drive the session through the helpers below instead of typing into the
// answer box.
class TutorWindowsTest : public ui::testing::TutorTest {
 protected:
  void startWithWindows(int width = 640, int height = 480, int twips = 15) {
    // The wrong-answer box outlives each test's tutor: no hook of an earlier one.
    shell::wrongbox().onProgramLoad = nullptr;
    // The wrong-answer box is reached through a global function, so hooks left on it could still
    // refer to a tutor that is gone.
    shell::wrongbox().faceGivesFocus = nullptr;
    // The pages are set before the tutor starts and before the windows are built from pages_ and
    // demo_.
    profile_.SetPages(&sigma::LecturePages());
    start(width, height, twips);
    windows_ = std::make_unique<ChartTutorWindows>(tutor(), pages_, demo_, demo_.DemoProblem());
  }
  void TearDown() override {
    // The windows were built on the tutor, so they go before the base class takes its own parts
    // down.
    windows_.reset();
    TutorTest::TearDown();
  }
  SessionEngine& engine() { return tutor().Engine(); }
  // Gives a wrong answer at the current step (1..3) and submits it.
  void wrongAnswer() {
    const Problem& p = engine().CurrentProblem();
    // Step 1 asks for the centre line and gets the upper limit; steps 2 and 3 ask for a limit and
    // get the centre line. The answer is wrong as long as the limits differ from the centre.
    const Single value = engine().CurrentStep() == 1 ? p.limits.upper : p.centerLine;
    engine().SetAnswerText(Format(value, "0.000"));
    tutor().Submit();
  }
  // Valid at steps 1 to 3 only: the step less one indexes the three values, so step 2 picks the
  // upper limit. Step 4 would read past the array.
  void rightAnswer() {
    const Problem& p = engine().CurrentProblem();
    const Single values[] = {p.centerLine, p.limits.upper, p.limits.lower};
    engine().SetAnswerText(Format(values[engine().CurrentStep() - 1], "0.000"));
    tutor().Submit();
  }
  // Pending events are handled first so that the picture shows the window's settled state. The
  // name is given without its extension.
  void save(forms::Form& form, const std::string& name) {
    forms::DoEvents();
    ui::testing::render(form, renderFolder("tutorwin-app") + "/" + name + ".png");
  }

  // Declared before windows_, which is built from both, so they are destroyed after it.
  sigma::SigmaTutorPages pages_{profile_};
  sigma::SigmaDemoScript demo_{profile_};
  std::unique_ptr<ChartTutorWindows> windows_;
};

// Follows a wrong answer at step 2 through the hints and the solution. The main and answer windows
// must be disabled while the explanation is open and enabled again afterwards, with the step
// closed and Next Step offered.
TEST_F(TutorWindowsTest, ExplainErrorSolutionAndCloseInPractice) {
  startWithWindows();
  tutor().StartPractice();
  rightAnswer();
  // Stops the test here if the right answer did not advance, because wrongAnswer picks its value
  // by the current step.
  ASSERT_EQ(engine().CurrentStep(), 2);
  wrongAnswer();
  ASSERT_TRUE(shell::wrongbox().IsLoaded());
  shell::wrongbox().Command2.click();
  TutorWindow& w = windows_->Tutor();
  ASSERT_TRUE(w.IsLoaded());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Explain Error");
  EXPECT_FALSE(tutor().parentqty().Enabled());
  EXPECT_FALSE(tutor().limits().Enabled());
  save(w, "explain-step2");
  EXPECT_EQ(w.hintpages[1].Caption(), "Hint &1 of 3");
  EXPECT_TRUE(w.hintpages[3].Visible());
  w.ChooseHint(3);
  save(w, "hint-step2-page3");
  w.SolutionMenu();
  EXPECT_FALSE(tutor().limits().solution.Enabled());
  save(w, "solution-step2");
  w.CloseMenu();
  // Lets the closing finish before the window is checked as unloaded.
  forms::DoEvents();
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_TRUE(tutor().parentqty().Enabled());
  EXPECT_TRUE(tutor().limits().Enabled());
  EXPECT_TRUE(engine().AnswerShown(2));
  EXPECT_EQ(tutor().limits().submit.Caption(), "&Next Step");
  EXPECT_FALSE(tutor().limits().solution.Enabled());
}

// In certification, closing the explanation is enough to show the answer, without the solution
// being opened. The lecture menu is disabled, and the one wrong answer counts as one strike.
TEST_F(TutorWindowsTest, ExplainErrorThenCloseInCertificationShowsTheAnswer) {
  startWithWindows();
  tutor().StartCertification();
  wrongAnswer();
  ASSERT_TRUE(shell::wrongbox().IsLoaded());
  shell::wrongbox().Command2.click();
  TutorWindow& w = windows_->Tutor();
  ASSERT_TRUE(w.Visible());
  EXPECT_FALSE(w.mnulecture.Enabled());
  w.CloseMenu();
  forms::DoEvents();
  EXPECT_TRUE(engine().AnswerShown(1));
  EXPECT_EQ(tutor().limits().submit.Caption(), "&Next Step");
  EXPECT_EQ(engine().StrikeCount(), 1);
}

// Opened by its button with no wrong answer given, the tutor window leaves the step open: after
// closing, the button still reads Submit Answer. Step 1 has two hints, where step 2 has three.
TEST_F(TutorWindowsTest, TutorButtonLecturePageAndHint) {
  startWithWindows();
  tutor().StartPractice();
  tutor().limits().cmdTutor.click();
  TutorWindow& w = windows_->Tutor();
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Tutor");
  EXPECT_TRUE(w.Picture1.Visible());
  save(w, "tutor-picture");
  w.mnu1.click();
  EXPECT_EQ(w.Caption(), "Control Chart:  Definition");
  // The menu entry of the topic being shown is disabled, and its first page has no page before it.
  EXPECT_FALSE(w.mnu1.Enabled());
  EXPECT_FALSE(w.PrevPage.Enabled());
  w.NextPage.click();
  EXPECT_EQ(w.State().lecture.LecturePage, 2);
  w.ChooseHint(2);
  EXPECT_EQ(w.Caption(), "Hint--2 of 2");
  save(w, "hint-step1-page2");
  w.CloseMenu();
  forms::DoEvents();
  EXPECT_TRUE(tutor().parentqty().Enabled());
  EXPECT_EQ(tutor().limits().submit.Caption(), "&Submit Answer");
}

// Steps one demonstration through its screens. Screen 1 has the sample window and no answer
// window; screen 2 swaps them and shows the first answer with the controls disabled, so the viewer
// cannot answer.
TEST_F(TutorWindowsTest, DemonstrationScreensOnTheTutorsWindows) {
  startWithWindows();
  tutor().StartDemonstration();
  DemoWindow& d = windows_->Demo();
  ASSERT_TRUE(d.IsLoaded());
  EXPECT_EQ(engine().Mode(), SessionMode::Demonstration);
  EXPECT_TRUE(tutor().Sample().IsLoaded());
  EXPECT_FALSE(tutor().limits().IsLoaded());
  save(tutor().parentqty(), "demo-screen1");
  d.NextStep();
  ui::AnswerWindow& l = tutor().limits();
  ASSERT_TRUE(l.IsLoaded());
  EXPECT_FALSE(tutor().Sample().IsLoaded());
  EXPECT_EQ(l.Frame3D1.Caption(), "Step 1");
  // Compared with the script's own answer, which is also the text the narration prints.
  EXPECT_EQ(l.solution.Text(), demo_.Answers().centerLine);
  EXPECT_EQ(tutor().parentqty().Label1.Caption(), "2");
  EXPECT_FALSE(l.submit.Enabled());
  EXPECT_FALSE(l.cmdTutor.Enabled());
  EXPECT_FALSE(l.Enabled());
  save(tutor().parentqty(), "demo-screen2");
  d.NextStep();
  EXPECT_EQ(l.Label1[7].Caption(), "78.0425");
  EXPECT_TRUE(l.option3d1[1].Value());
  save(tutor().parentqty(), "demo-screen3");
  // The wrong-answer box belongs to screen 6 and must be gone again once screen 7 has been
  // reached.
  for (int screen = 4; screen <= 7; ++screen) {
    d.NextStep();
    if (screen == 6) {
      EXPECT_TRUE(shell::wrongbox().IsLoaded());
    }
    save(tutor().parentqty(), "demo-screen" + std::to_string(screen));
  }
  EXPECT_FALSE(shell::wrongbox().IsLoaded());
}

// One tutor runs seven demonstrations in turn, each ended one screen later than the last, so
// anything an ending leaves behind also meets the next start.
TEST_F(TutorWindowsTest, EndDemoFromEveryScreenLeavesNoDemonstrationWindow) {
  startWithWindows();
  for (int screen = 1; screen <= 7; ++screen) {
    // Names the screen in any failure message, since the same checks run seven times.
    SCOPED_TRACE("screen " + std::to_string(screen));
    tutor().StartDemonstration();
    DemoWindow& d = windows_->Demo();
    ASSERT_TRUE(d.IsLoaded());
    while (d.State().DemoStep < screen) d.NextStep();
    // Ending must work from whichever windows the screen has staged: the sample window on screen
    // 1, for instance, or the wrong-answer box on screen 6.
    d.cmdend.click();
    forms::DoEvents();
    EXPECT_EQ(engine().Mode(), SessionMode::Idle);
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_FALSE(tutor().Sample().IsLoaded());
    EXPECT_FALSE(tutor().limits().IsLoaded());
    EXPECT_FALSE(shell::wrongbox().IsLoaded());
    EXPECT_FALSE(tutor().parentqty().questnumber.Visible());
    // The menu entries must be enabled again, or no new session could be chosen from them.
    EXPECT_TRUE(tutor().parentqty().mnudemo.Enabled());
    EXPECT_TRUE(tutor().parentqty().mnupract.Enabled());
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
