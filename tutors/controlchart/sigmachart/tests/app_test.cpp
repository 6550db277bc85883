// The tutor window and the demonstration inside the template's real windows:
// Explain Error, Solution and Close from the wrong-answer box in practice and
// certification, the Tutor button with a lecture page and a hint, and the
// demonstration staged on the main, Problem Description, Control Chart and
// wrong-answer windows, ended from every screen. Pictures of them go to
// build/tests/renders/tutorwin-app for a person to look at.

#include "platform/forms/app.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/sigmachart/demo_script.h"
#include "tutors/controlchart/sigmachart/hints_pages.h"
#include "tutors/controlchart/sigmachart/lecture_content.h"
#include "tutors/controlchart/sigmachart/tests/support.h"

namespace controlchart::tutorwin {
namespace {

// Fixture that runs the tutor with its Explain Error, Tutor and Demo windows attached. Nothing is
// built in SetUp: a test calls startWithWindows first, because the screen size is an argument, and
// windows_ stays null until then.
class TutorWindowsTest : public ui::testing::TutorTest {
 protected:
  // The defaults are a 640 by 480 screen at 15 twips per pixel. With 1440 twips to the inch that
  // is 96 pixels per inch; the 12 used further down gives 120.
  void startWithWindows(int width = 640, int height = 480, int twips = 15) {
    // The wrong-answer box outlives each test's tutor: no hook of an earlier one.
    shell::wrongbox().onProgramLoad = nullptr;
    shell::wrongbox().faceGivesFocus = nullptr;
    profile_.SetPages(&sigma::LecturePages());
    start(width, height, twips);
    // The windows are built over the running tutor, so this comes after start(). They work on the
    // fixture's own pages_ and demo_, which therefore have to stay alive as long as windows_ does.
    windows_ = std::make_unique<ChartTutorWindows>(tutor(), pages_, demo_, demo_.DemoProblem());
  }
  void TearDown() override {
    // The windows were built over the tutor, so they go before the base class takes it down. Left
    // to the member destructor they would go only after TearDown had finished.
    windows_.reset();
    TutorTest::TearDown();
  }
  ChartSession& engine() { return tutor().Engine(); }
  // Gives a wrong answer at the current step (1..3) and submits it.
  void wrongAnswer() {
    // Picks a value that belongs to another step: step 1 asks for the centre line and gets the
    // upper limit, steps 2 and 3 ask for a limit and get the centre line. With a centre of 77.997
    // and an upper limit of 78.014, step 1 submits 78.014 and step 2 submits 77.997.
    const Problem& p = engine().CurrentProblem();
    const Single value = engine().CurrentStep() == 1 ? p.limits.upper : p.centerLine;
    engine().SetAnswerText(Format(value, "0.000"));
    tutor().Submit();
  }
  void rightAnswer() {
    const Problem& p = engine().CurrentProblem();
    // Ordered by step, so step 1 reads index 0 (centre line), step 2 the upper limit and step 3
    // the lower. The array ends there: the helper may only be called in steps 1 to 3.
    const Single values[] = {p.centerLine, p.limits.upper, p.limits.lower};
    engine().SetAnswerText(Format(values[engine().CurrentStep() - 1], "0.000"));
    tutor().Submit();
  }
  void save(forms::Form& form, const std::string& name) {
    // Pending events run first, so that the picture shows the window after its last changes. The
    // name becomes the file name, so two saves under one name would leave a single picture; the
    // parameterised tests add their screen's name for that reason.
    forms::DoEvents();
    ui::testing::render(form, renderFolder("tutorwin-app") + "/" + name + ".png");
  }

  // pages_ and demo_ are made from the base fixture's profile_. windows_ is declared last and so
  // would be destroyed first, ahead of the two objects it was built with.
  sigma::SigmaTutorPages pages_{profile_};
  sigma::SigmaDemoScript demo_{profile_};
  std::unique_ptr<ChartTutorWindows> windows_;
};

TEST_F(TutorWindowsTest, ExplainErrorSolutionAndCloseInPractice) {
  startWithWindows();
  tutor().Engine().Commands().StartPractice();
  // A right answer in practice moves straight on to the next step, with no window in between, so
  // the wrong answer below falls in step 2.
  rightAnswer();
  ASSERT_EQ(engine().CurrentStep(), 2);
  wrongAnswer();
  ASSERT_TRUE(shell::wrongbox().IsLoaded());
  shell::wrongbox().Command2.click();
  TutorWindow& w = windows_->Tutor();
  ASSERT_TRUE(w.IsLoaded());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Explain Error");
  // While the tutor window is up, the main and answer windows are both disabled, so the student
  // can work only in the tutor window. Closing it has to enable both again, as checked below.
  EXPECT_FALSE(tutor().parentqty().Enabled());
  EXPECT_FALSE(tutor().limits().Enabled());
  save(w, "explain-step2");
  EXPECT_EQ(w.hintpages[1].Caption(), "Hint &1 of 3");
  EXPECT_TRUE(w.hintpages[3].Visible());
  w.ChooseHint(3);
  save(w, "hint-step2-page3");
  // Opening the solution gives the answer away. From here on the answer field is locked, and it
  // stays locked after the window closes.
  w.SolutionMenu();
  EXPECT_FALSE(tutor().limits().solution.Enabled());
  save(w, "solution-step2");
  w.CloseMenu();
  forms::DoEvents();
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_TRUE(tutor().parentqty().Enabled());
  EXPECT_TRUE(tutor().limits().Enabled());
  // The step now counts as answered by the tutor: the submit button only leads on to the next
  // step. A hint alone does not do this, as the Tutor button's test shows.
  EXPECT_TRUE(engine().AnswerShown(2));
  EXPECT_EQ(tutor().limits().submit.Caption(), "&Next Step");
  EXPECT_FALSE(tutor().limits().solution.Enabled());
}

TEST_F(TutorWindowsTest, ExplainErrorThenCloseInCertificationShowsTheAnswer) {
  startWithWindows();
  tutor().Engine().Commands().StartCertification();
  wrongAnswer();
  ASSERT_TRUE(shell::wrongbox().IsLoaded());
  shell::wrongbox().Command2.click();
  TutorWindow& w = windows_->Tutor();
  ASSERT_TRUE(w.Visible());
  // Certification keeps the lecture closed to the student, though the error is still explained.
  EXPECT_FALSE(w.mnulecture.Enabled());
  // Solution was not opened here. Closing the explanation is enough in certification to show the
  // answer and end step 1, whereas practice is tested with Solution chosen first.
  w.CloseMenu();
  forms::DoEvents();
  EXPECT_TRUE(engine().AnswerShown(1));
  EXPECT_EQ(tutor().limits().submit.Caption(), "&Next Step");
  // The wrong answer counts once; explaining it and showing the answer add no second strike.
  EXPECT_EQ(engine().StrikeCount(), 1);
}

TEST_F(TutorWindowsTest, TutorButtonLecturePageAndHint) {
  startWithWindows();
  tutor().Engine().Commands().StartPractice();
  tutor().limits().cmdTutor.click();
  TutorWindow& w = windows_->Tutor();
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Tutor");
  EXPECT_TRUE(w.Picture1.Visible());
  save(w, "tutor-picture");
  // Choosing a page replaces the opening picture's caption with the page's title and disables that
  // page's own menu item. Being the first page, it has no previous one to go to.
  w.LectureItem({"mnu1"})->click();
  EXPECT_EQ(w.Caption(), "Control Chart:  Definition");
  EXPECT_FALSE(w.LectureItem({"mnu1"})->Enabled());
  EXPECT_FALSE(w.PrevPage.Enabled());
  w.NextPage.click();
  EXPECT_EQ(w.State().lecture.LecturePage, 2);
  // Hints can be opened straight from a lecture page. Step 1 has two of them, against the three of
  // step 2.
  w.ChooseHint(2);
  EXPECT_EQ(w.Caption(), "Hint--2 of 2");
  save(w, "hint-step1-page2");
  w.CloseMenu();
  forms::DoEvents();
  EXPECT_TRUE(tutor().parentqty().Enabled());
  // Neither the lecture nor a hint shows the answer, so the student still has to submit one.
  EXPECT_EQ(tutor().limits().submit.Caption(), "&Submit Answer");
}

TEST_F(TutorWindowsTest, DemonstrationScreensOnTheTutorsWindows) {
  startWithWindows();
  tutor().StartDemonstration();
  DemoWindow& d = windows_->Demo();
  ASSERT_TRUE(d.IsLoaded());
  EXPECT_EQ(engine().Mode(), SessionMode::Demonstration);
  EXPECT_TRUE(tutor().Sample().IsLoaded());
  EXPECT_FALSE(tutor().limits().IsLoaded());
  save(tutor().parentqty(), "demo-screen1");
  // Screen 2 swaps the windows: the sample window is unloaded and the answer window, absent on
  // screen 1, is loaded.
  d.NextStep();
  ui::AnswerWindow& l = tutor().limits();
  ASSERT_TRUE(l.IsLoaded());
  EXPECT_FALSE(tutor().Sample().IsLoaded());
  EXPECT_EQ(l.Frame3D1.Caption(), "Step 1");
  EXPECT_EQ(l.solution.Text(), demo_.Answers().centerLine);
  // The main window's number and the frame's caption count differently: screen 2 has "2" in the
  // one and "Step 1" in the other.
  EXPECT_EQ(tutor().parentqty().Label1.Caption(), "2");
  EXPECT_FALSE(l.submit.Enabled());
  EXPECT_FALSE(l.cmdTutor.Enabled());
  EXPECT_FALSE(l.Enabled());
  save(tutor().parentqty(), "demo-screen2");
  d.NextStep();
  // The mean of the staged observations 78.03, 78.04, 78.05 and 78.05 is 312.17 / 4 = 78.0425. It
  // lies above the upper limit of 78.014.
  EXPECT_EQ(l.Label1[7].Caption(), "78.0425");
  EXPECT_TRUE(l.option3d1[1].Value());
  save(tutor().parentqty(), "demo-screen3");
  for (int screen = 4; screen <= 7; ++screen) {
    d.NextStep();
    if (screen == 6) {
      EXPECT_TRUE(shell::wrongbox().IsLoaded());
    }
    save(tutor().parentqty(), "demo-screen" + std::to_string(screen));
  }
  EXPECT_FALSE(shell::wrongbox().IsLoaded());
}

TEST_F(TutorWindowsTest, EndDemoFromEveryScreenLeavesNoDemonstrationWindow) {
  startWithWindows();
  // All seven passes use the same tutor, so anything one ending left behind would also meet the
  // next start.
  for (int screen = 1; screen <= 7; ++screen) {
    SCOPED_TRACE("screen " + std::to_string(screen));
    tutor().StartDemonstration();
    DemoWindow& d = windows_->Demo();
    ASSERT_TRUE(d.IsLoaded());
    while (d.State().DemoStep < screen) d.NextStep();
    d.cmdend.click();
    forms::DoEvents();
    EXPECT_EQ(engine().Mode(), SessionMode::Idle);
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_FALSE(tutor().Sample().IsLoaded());
    EXPECT_FALSE(tutor().limits().IsLoaded());
    EXPECT_FALSE(shell::wrongbox().IsLoaded());
    // Ending has to undo the main window's staging too: the question number is hidden and both
    // menus can be chosen again.
    EXPECT_FALSE(tutor().parentqty().questnumber.Visible());
    EXPECT_TRUE(tutor().parentqty().mnudemo.Enabled());
    EXPECT_TRUE(tutor().parentqty().mnupract.Enabled());
  }
}

struct DemoScreenClass {
  int width, height, twips;
  // Gives for example "800x600at12". GoogleTest accepts only letters, digits and underscores in a
  // parameter's name, so no other separators can be used here.
  std::string name() const {
    return std::to_string(width) + "x" + std::to_string(height) + "at" + std::to_string(twips);
  }
};

class DemoAtScreens : public TutorWindowsTest,
                      public ::testing::WithParamInterface<DemoScreenClass> {
 protected:
  DemoWindow& startDemo() {
    const DemoScreenClass& screen = GetParam();
    startWithWindows(screen.width, screen.height, screen.twips);
    tutor().StartDemonstration();
    forms::DoEvents();
    return windows_->Demo();
  }
};

// Screen 1's narration talks about the standard-deviation column: the grid,
// which the student cannot scroll, shows it whole; at the font factors of
// small headings its heading is the short one.
TEST_P(DemoAtScreens, ScreenOneShowsTheStandardDeviationColumn) {
  startDemo();
  ui::SampleWindow& sample = tutor().Sample();
  ASSERT_TRUE(sample.IsLoaded());
  auto* view = qobject_cast<QTableView*>(sample.data.widget());
  ASSERT_NE(view, nullptr);
  // The model's column 5 is the grid's column 6, because the grid also counts the Period column as
  // 0. The rectangle is in the viewport's coordinates, so the two can be compared directly.
  const QRect cell = view->visualRect(view->model()->index(0, 5));
  const QRect viewport = view->viewport()->rect();
  EXPECT_TRUE(viewport.contains(cell))
      << "column 6 at " << cell.left() << ".." << cell.right() << " of " << viewport.width();
  const float f = shell::state().FontFactor;
  EXPECT_EQ(sample.data.GetText(6, 0),
            f == 1.0f ? "Sample Standard Deviation" : "Sample std. dev.");
  EXPECT_EQ(sample.data.GetText(0, 0), "Period");
  std::string misfit;
  // The misfits are gathered into one string, so that a failure prints the whole list at once.
  for (const std::string& m : ui::testing::misfits(sample)) misfit += m + "\n";
  EXPECT_EQ(misfit, "");
  save(tutor().parentqty(), "demo-screen1-" + GetParam().name());
}

// Alt and the underlined letter press the demonstration's buttons on every
// screen, also where the main window's disabled "&Practice" has the same key.
TEST_P(DemoAtScreens, ButtonsTakeTheirAccessKeysOnEveryScreen) {
  DemoWindow& d = startDemo();
  QWidget* window = tutor().parentqty().window();
  auto press = [&](Qt::Key key) {
    forms::DoEvents();
    // The offscreen platform activates every window it shows, the disabled
    // wrong-answer box too; on a display that box shows without activation.
    QApplication::setActiveWindow(window);
    // The key goes to the child that last held the window's focus, or to the window itself when no
    // child did.
    QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(focus, key, Qt::AltModifier);
    // A button pressed by its access key is released (and clicks) 100 ms later.
    QTest::qWait(150);
    forms::DoEvents();
  };
  d.cmdnext.SetFocus();
  for (int screen = 1; screen < 7; ++screen) {
    ASSERT_EQ(d.State().DemoStep, screen);
    // From screen 2 on, each pass goes back and forth before moving on. On screen 3, Alt+P leads
    // to 2, Alt+N back to 3 and the next Alt+N to 4. If Alt+P did nothing, the extra Alt+N is left
    // out, so that the check below still starts from the right screen.
    if (screen > 1) {
      press(Qt::Key_P);
      EXPECT_EQ(d.State().DemoStep, screen - 1) << "Alt+P on screen " << screen;
      if (d.State().DemoStep != screen) press(Qt::Key_N);
    }
    press(Qt::Key_N);
    EXPECT_EQ(d.State().DemoStep, screen + 1) << "Alt+N on screen " << screen;
    // Without the expected step every later screen would fail as well, so the test stops at the
    // first key that does not work.
    if (d.State().DemoStep != screen + 1) return;
  }
  press(Qt::Key_E);
  EXPECT_EQ(engine().Mode(), SessionMode::Idle) << "Alt+E ends the demonstration";
}

// Screen 5 shows one of Submit Answer, Tutor and End Practice enabled at a
// time: that one looks enabled, the others disabled, and the window still
// takes no click.
TEST_P(DemoAtScreens, ScreenFiveShowsTheEnabledButtonEnabled) {
  DemoWindow& d = startDemo();
  while (d.State().DemoStep < 5) d.NextStep();
  ui::AnswerWindow& l = tutor().limits();
  ASSERT_TRUE(l.IsLoaded());
  EXPECT_FALSE(l.Enabled());
  // In the order in which the timer enables them, so the index is also the number of ticks since
  // the screen was staged.
  forms::CommandButton* buttons[] = {&l.submit, &l.cmdTutor, &l.Endpract};
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    // Qt reports a widget as disabled when a parent is, so this also shows that the form's own
    // disabled state does not reach its buttons as widgets.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(buttons[i]->widget()->isEnabled(), i == tick) << buttons[i]->Name();
    if (tick == 0) save(tutor().parentqty(), "demo-screen5-" + GetParam().name());
    // Fired by hand, so the test waits for no real interval. The third firing brings the turn back
    // to Submit Answer.
    d.Timer1.fire();
  }
  int clicks = 0;
  // Submit Answer is the enabled button again at this point, so a click that goes nowhere is
  // stopped by the window and not by the button. The real handler is put back afterwards.
  const auto kept = l.submit.onClick;
  l.submit.onClick = [&] { ++clicks; };
  QTest::mouseClick(l.submit.widget(), Qt::LeftButton);
  forms::DoEvents();
  EXPECT_EQ(clicks, 0) << "the staged window takes no click";
  l.submit.onClick = kept;
}

// Two of the sizes run at both 15 and 12 twips per pixel, since the font factor can change what
// fits on a screen of the same size.
INSTANTIATE_TEST_SUITE_P(ScreenClasses, DemoAtScreens,
                         ::testing::Values(DemoScreenClass{640, 480, 15},
                                           DemoScreenClass{800, 600, 15},
                                           DemoScreenClass{800, 600, 12},
                                           DemoScreenClass{1024, 768, 12},
                                           DemoScreenClass{1024, 768, 15}),
                         [](const auto& row) { return row.param.name(); });

}  // namespace
}  // namespace controlchart::tutorwin
