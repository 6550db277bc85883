/*
 * Runs the guided demonstration: a narration window pages through numbered screens while the
 * tutor's own windows stand beside it as a stage. For each screen the window is placed, the other
 * windows are loaded, filled or removed as StageDemoScreen says, and then the text is printed.
 * Timers bring the buttons of two screens to life, and ending the demonstration unloads the
 * windows and gives the main window its menus back. DisableControls and EnableControls work as a
 * pair, since the second restores what the first saved.
 */
#include "tutors/network/pathanalysis/ui/demo_window.h"

#include <cmath>

#include "platform/forms/app.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/instance.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/main_window.h"
#include "tutors/network/lib/page_printer.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/pathanalysis/content/demo_problem_window.h"
#include "tutors/network/pathanalysis/content/demo_screens.h"
#include "tutors/network/pathanalysis/content/examples.h"
#include "tutors/network/pathanalysis/content/network_drawing.h"
#include "tutors/network/pathanalysis/engine/problem_text.h"
#include "tutors/network/pathanalysis/engine/texts.h"
#include "tutors/network/pathanalysis/ui/score_board.h"
#include "tutors/network/pathanalysis/ui/side_windows.h"
#include "tutors/network/pathanalysis/ui/tutor_app.h"
#include "tutors/network/pathanalysis/ui/work_area.h"

namespace pathanalysis::ui {

namespace {

constexpr int kLastScreen = content::kDemoScreens - 1;
constexpr int kButtonScreen = 6, kErrorScreen = 7, kLevelScreen = 8;
// Far left: a window that must stay alive out of view.
constexpr double kOutOfSight = 30000;

// Being visible is not enough, because a window can be parked at 30000 twips, far outside the
// view, while still loaded.
bool shown(const forms::Form& f) { return f.IsLoaded() && f.Visible() && f.Left() < kOutOfSight; }

void unload(forms::Form& f) {
  if (f.IsLoaded()) f.Unload();
}

}  // namespace

shell::DemoFrameSettings DemoWindowSettings() {
  shell::DemoFrameSettings s;
  s.lastPage = kLastScreen;
  s.timerIntervals = {4000, 4000, 2000};
  s.timerRunning = {false, false, true};
  // The window starts out of view; PlaceDemoWindow brings it in when the first screen is shown.
  s.left = kOutOfSight;
  s.top = 0;
  s.width = 5430;
  s.height = 5895;
  // 8.25 points times the font factor, 12 points at 1.6.
  s.fontPoints = shell::state().FontFactor == 1.6f ? 12.0 / 1.6 : 8.25;
  return s;
}

void PlaceDemoWindow(shell::DemoFrame& frame, int screen) {
  const shell::ShellState& s = shell::state();
  const content::DemoStaging staging = content::StageDemoScreen(screen, s.XFactor, s.FontFactor);
  // The staging decides only the left edge and the width; top and height stay as they are.
  frame.Move(staging.left, frame.Top(), staging.width, frame.Height());
  const double left = (screen == 0 ? 400 : 100) * s.XFactor;
  const double gap = (screen == 0 ? 400 : 50) * s.XFactor;
  auto& b = frame.cmddemo;
  using F = shell::DemoFrame;
  const double top = frame.ScaleHeight() - b[F::kPrior].Height() - 120 * s.YFactor;
  // Each button is placed from the edge of the one before it, so the three moves must keep this
  // order. On screen 0 the margin and the gaps are 400 twips times XFactor, later 100 and 50.
  b[F::kPrior].Move(left, top);
  b[F::kNext].Move(b[F::kPrior].Left() + b[F::kPrior].Width() + gap, top);
  b[F::kEnd].Move(b[F::kNext].Left() + b[F::kNext].Width() + gap, top);
}

void PrintDemoScreen(shell::DemoFrame& frame, int screen, const SessionNumbers& numbers) {
  const shell::ShellState& s = shell::state();
  // The page is cleared first, or the new text would be drawn over that of the screen before.
  frame.ClearPage();
  // The screens' gaps are twips times YFactor.
  network::pages::PrintPage(frame.Narration(), content::DemoScreen(screen, numbers, s.FontFactor),
                            {}, s.YFactor / forms::twipsPerPixelY());
  frame.Refresh();
}

// The frame does the paging and calls back through these hooks. They hold `this`, so they are
// valid only while the window stays at its address.
DemoWindow::DemoWindow(PathTutor& app) : shell::DemoFrame(DemoWindowSettings()), app_(app) {
  onLoad = [this] { loaded(); };
  onShowPage = [this](int screen) { showStep(screen); };
  onTick = [this](int timer) { tick(timer); };
  onEnd = [this] { end(); };
  // Once the About box has been opened, only the clicks record the button.
  recordFocus = [this] { return !app_.AboutOpened(); };
  // The focus stays on the button just pressed, so that it can be pressed again, except where it
  // leads no further: Prior on screen 0 and Next on the last screen.
  afterMove = [this](int button) {
    FocusButton(static_cast<std::int16_t>(button));
    if (button == kPrior && Page() > 0) FocusOn(kPrior);
    if (button == kNext && Page() < kLastScreen) FocusOn(kNext);
  };
  onRecord = [this](platform::transcript::Shown& record) { describe(record.tables); };
}

void DemoWindow::loaded() {
  const shell::ShellState& s = shell::state();
  KeyPreview(true);
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  // The sample has to exist before StartAtFirstPage, because staging a screen fills the table and
  // draws the network from it.
  sample_ = content::DemoExample(s.XFactor, s.YFactor).net;
  Show();
  StartAtFirstPage();
}

void DemoWindow::showStep(int screen) {
  if (screen == 0) app_.frmMDI().PicD.Visible(false);
  PlaceDemoWindow(*this, screen);
  arrange(screen);
  PrintDemoScreen(*this, screen, app_.Session().State().numbers);
  // Screen 1 has just loaded and shown the Work Area afresh, so the focus is fetched back to this
  // window.
  if (screen == 1) SetFocus();
  // There is nothing before screen 0, so Next is the button to start from.
  if (screen == 0) FocusOn(kNext);
}

// Works in both directions: the staging says for each window whether it stands on this screen, and
// the window is loaded or removed to match. Prior can therefore undo what Next has set up.
void DemoWindow::arrange(int screen) {
  PathTutor& app = app_;
  network::MainWindow& main = app.frmMDI();
  WorkArea& work = app.frmWork();
  const shell::ShellState& s = shell::state();
  const content::DemoStaging st = content::StageDemoScreen(screen, s.XFactor, s.FontFactor);
  // All timers stop first, so that no tick meets a window that is half staged. The staging starts
  // the needed ones again at the end.
  for (forms::Timer* t : {&Timer1, &Timer2, &Timer3}) t->Enabled(false);

  // The welcome screen's Problem Description with the Status window under it.
  content::DemoProblemWindow& problem = app.frmprob1();
  if (st.problemWindow) {
    problem.Load();
    problem.Move(0, 0);
    problem.Show();
  } else {
    unload(problem);
  }
  StatusWindow& status = app.status();
  if (st.statusWindow) {
    status.Load();
    status.DemonstrationLook();
    // The position comes from the height of the Problem Description, so that window has to be
    // staged first.
    status.Move(0, problem.Height());
    status.Show();
  } else if (status.IsLoaded()) {
    // Moved away before unloading, so that shown() does not count it even if the form should stay
    // loaded.
    status.Left(kOutOfSight);
    status.Unload();
  }

  // The Work Area: loaded afresh on screen 1, then kept and re-staged.
  if (!st.work.loaded) {
    unload(work);
  } else {
    // Returning to screen 1 with Prior would find the Work Area still loaded. Dropping it makes it
    // fresh again, and only a fresh one gets its table filled.
    if (screen == 1) unload(work);
    const bool fresh = !work.IsLoaded();
    if (fresh) work.Load();
    work.Left(4150 * s.XFactor);
    work.Top(0);
    work.Show();
    // Sized on the shown window.
    if (fresh) fillTable();
    // This has to come before arrangeWorkArea, which lights the first of these buttons again on
    // the button screen.
    for (forms::CommandButton* b : {&work.Command4, &work.Command5, &work.Command6})
      b->Enabled(false);
    arrangeWorkArea(st.work, screen);
  }

  // The wrong-answer box of screen 7, as a student meets it; nothing on it can be pressed.
  shell::WrongBox& box = shell::wrongbox();
  if (st.wrongBox) {
    if (!box.IsLoaded()) {
      shell::WrongBoxSetup setup;
      setup.owner = &main;
      // The call must not wait for the box to be closed, since the rest of the screen is still to
      // be staged while it is up.
      setup.wait = false;
      setup.onLoad = [](shell::WrongBox& b) {
        b.Move(4650, 1500);
        // These captions are where the timers start from: they read them back from the box and
        // write the changed ones in their place.
        b.tryagain.Caption("Try &Again");
        b.Command2.Caption("Display &Hint");
        b.KeepsControlLookWhenDisabled(true);
        b.Enabled(false);
      };
      setup.onScaled = [&main](shell::WrongBox& b) {
        network::MoveIntoMainArea(b, main, network::ChildArea::Inner);
      };
      shell::ShowWrongBox(setup);
    }
    // Also covers a box that was already loaded, for which the setup above does not run again.
    box.Enabled(false);
  } else {
    unload(box);
  }

  // The Score Board of screen 8 (the shell's board, disabled and cyan here).
  shell::ScoreBoard& board = shell::frmstrike();
  if (st.scoreBoard) {
    if (!board.IsLoaded()) {
      const SessionNumbers& n = app.Session().State().numbers;
      // The board shows the first question with the session's own numbers, by default 2 questions
      // and 6 strikes.
      shell::LoadScoreBoard(PathScoreBoardLayout(), {1, n.questionsPerSession, n.strikesAllowed});
    }
    board.Show();
    board.Enabled(false);
  } else if (board.IsLoaded()) {
    board.Left(kOutOfSight);
    board.Unload();
  }

  // The main window's question labels, Practice menu and its twin, level panel.
  if (!st.question.empty()) main.lblQ0.Caption(st.question);
  if (st.questionLabels) {
    main.lblQ1.Caption("Q1");
    // The screen's number serves as the step's number here: screen 2 reads "for Step 2".
    main.lblQ2.Caption("for Step " + std::to_string(screen));
  }
  main.ShowQuestionLabels(st.questionLabels);
  main.mPractice.Visible(st.practiceVisible);
  main.mPractice.Enabled(st.practiceEnabled);
  main.PracticeTwin.Visible(st.practiceTwinVisible);
  main.PracticeTwin.Enabled(st.practiceTwinEnabled);
  if (st.levelPanel) {
    const content::LevelPanelLayout l = content::DemoLevelPanel(s.XFactor, s.FontFactor);
    main.PicD.Move(l.left, 0, l.width, l.height);
    if (l.labelsResized) {
      main.lbld0.Move(0, 0, l.labelWidth, l.upperHeight);
      // A negative lowerTop stands for no new place, and the label then keeps its own top.
      main.lbld1.Move(0, l.lowerTop >= 0 ? l.lowerTop : main.lbld1.Top(), l.labelWidth,
                      l.lowerHeight);
    }
    // The panel is fitted only after it and its labels have their new sizes.
    network::FitLevelPanel(main.Parts());
  }
  main.PicD.Top(0);
  main.PicD.Visible(st.levelPanel);

  Timer1.Enabled(st.timer1);
  Timer2.Enabled(st.timer2);
  Timer3.Enabled(st.timer3);
  // After screen 0 the Work Area takes no input. The ticks enable it just for the moment in which
  // they change its buttons.
  if (work.IsLoaded()) work.Enabled(screen == 0);
}

void DemoWindow::fillTable() {
  // The sample's three columns. The design's place lies right of the
  // window's width, so the table stands under the drawing, over the panel of
  // the answer boxes and buttons (none of them is used while it shows, on
  // screen 1), sized to show every row without scrolling.
  const shell::ShellState& s = shell::state();
  forms::Spread& grid = app_.frmWork().Spread1;
  // Row 0 holds the headings and is skipped below, and the length check passes over rows without a
  // second column. The wording is changed before the grid is filled, as the grid is written from
  // these rows.
  TableRows rows = precedenceGrid(sample_);
  // This table writes the end of the project in lower case.
  for (std::size_t r = 1; r < rows.size(); ++r)
    if (rows[r].size() > 1 && rows[r][1] == "End") rows[r][1] = "end";
  FillGrid(grid, rows);
  constexpr double kColumn = 1050, kFrame = 90;  // twips
  for (int c = 1; c <= 3; ++c) grid.ColWidth(c, grid.TwipsToColWidth(kColumn * s.XFactor));
  const double top = 3390 * s.YFactor;
  // At XFactor 1 the width is 3 * 1050 + 90 = 3240 twips. The height is what remains of the window
  // below the top edge, less 45 twips times YFactor.
  grid.Move(1050 * s.XFactor, top, (3 * kColumn + kFrame) * s.XFactor,
            app_.frmWork().ScaleHeight() - top - 45 * s.YFactor);
  // Brings the table to the front; otherwise the panel in the same place could cover it.
  grid.ZOrder(0);
}

// Texts are written even into panels that stay hidden, so that nothing from another screen is left
// when they appear.
void DemoWindow::arrangeWorkArea(const content::DemoWorkArea& w, int screen) {
  WorkArea& work = app_.frmWork();
  const forms::Color red = forms::QBColor(12);
  work.Draw_Area.Top(0);
  work.Draw_Area.Visible(true);
  work.Picture1.Visible(true);
  work.badge.Visible(true);
  if (screen == 1) work.badge.Caption("1");
  work.Spread1.Visible(w.table);
  work.step2Pnl.Visible(w.lengthPanel);
  work.UsrText.ForeColor(red);
  work.UsrText.Text(w.length);
  work.UsrText.Visible(w.lengthPanel);
  work.UsrText.Enabled(w.lengthPanel);
  work.step3Pnl.Visible(w.timesPanel);
  work.step3Badge.Caption(w.badge);
  work.st3Qlbl.Caption(w.question);
  work.st3lbl0.Caption(w.caption0);
  work.st3lbl1.Caption(w.caption1);
  work.st3lbl0.Visible(true);
  work.st3lbl1.Visible(w.box1Visible);
  work.step3UTxt0.Text(w.box0);
  work.step3UTxt1.Text(w.box1);
  work.step3UTxt0.Visible(true);
  work.step3UTxt1.Visible(w.box1Visible);
  for (forms::TextBox* b : {&work.step3UTxt0, &work.step3UTxt1})
    b->ForeColor(w.boxesRed ? red : forms::vbBlack);
  // The demonstration puts its values into the entry boxes, so the labels that display answers
  // stay hidden.
  for (forms::Label* l : {&work.answerCaption0, &work.answerCaption1, &work.answer0, &work.answer1,
                          &work.lengthAnswerCaption, &work.lengthAnswer})
    l->Visible(false);
  // The Work Area's text: cyan on the slack screen, white from screen 6.
  if (screen == 5) work.ForeColor(forms::QBColor(3));
  if (screen >= kButtonScreen) work.ForeColor(forms::vbWhite);
  drawSample(w.criticalPath);
  // Reset before the timer starts, so that the flashing begins from the same phase each time the
  // screen is staged.
  work.FlashPhase = 0;
  work.Timer1.Enabled(w.flashing);
  if (screen == kButtonScreen) {
    // Timer2 walks the lit button from Submit Answer.
    work.Command4.Enabled(true);
    // The numbers 1, 2 and 3 stand for Command4, Command5 and Command6; EnableControls relies on
    // the same numbering.
    timers_.litWorkButton = 1;
  }
}

// Without the critical path the sample is drawn with nothing marked. With it, the critical nodes
// are selected for the drawing and the path's activities are passed along to be marked.
void DemoWindow::drawSample(bool criticalPath) {
  WorkArea& work = app_.frmWork();
  const content::DrawScale scale = content::ShellDrawScale();
  const std::string critical = content::DemoExample().criticalActivities;
  if (!criticalPath) {
    content::DrawNetwork(work.Draw_Area, sample_, network::CriticalSelection{}, nullptr, scale);
    return;
  }
  const content::CriticalPath path{critical, false};
  content::DrawNetwork(work.Draw_Area, content::WithCriticalNodes(sample_, critical),
                       network::CriticalSelection{}, &path, scale);
}

void DemoWindow::FlashTick() {
  WorkArea& work = app_.frmWork();
  // A tick can still arrive after the Work Area is gone, and then there is nothing to draw on.
  if (!work.IsLoaded()) return;
  const std::string critical = content::DemoExample().criticalActivities;
  content::FlashActivity(work.Draw_Area, content::WithCriticalNodes(sample_, critical),
                         {critical, false}, 0, work.FlashPhase, content::ShellDrawScale());
  // Each tick draws one phase and leaves the other for the next: 0, 1, 0 and so on.
  work.FlashPhase = work.FlashPhase == 0 ? 1 : 0;
}

// Timer 2 moves the lit button on screen 6; timers 1 and 3 change the captions of the wrong-answer
// box on screen 7. The page is checked each time, so a tick that comes late does nothing on
// another screen.
void DemoWindow::tick(int timer) {
  if (timer == 2) {
    WorkArea& work = app_.frmWork();
    if (Page() != kButtonScreen || !work.IsLoaded()) return;
    work.Enabled(true);
    // The buttons themselves hold the state: what is enabled now goes in, and the answer is
    // written back to them.
    const content::DemoTimers::WorkButtons now{work.Command4.Enabled(), work.Command5.Enabled(),
                                               work.Command6.Enabled()};
    const content::DemoTimers::WorkButtons next = timers_.Timer2Tick(now);
    work.Command4.Enabled(next.submit);
    work.Command5.Enabled(next.tutor);
    work.Command6.Enabled(next.end);
    work.Enabled(false);
    return;
  }
  shell::WrongBox& box = shell::wrongbox();
  if (Page() != kErrorScreen || !box.IsLoaded()) return;
  std::string left = box.tryagain.Caption(), right = box.Command2.Caption();
  // The box is enabled only while its captions change and is then closed to the student again.
  box.Enabled(true);
  if (timer == 3) content::DemoTimers::Timer3Tick(left, right);
  if (timer == 1) content::DemoTimers::Timer1Tick(left, right);
  box.tryagain.Caption(left);
  box.Command2.Caption(right);
  box.Enabled(false);
}

// Saves the buttons' state before switching them off. A second call without EnableControls between
// would save the disabled state and lose the real one.
void DemoWindow::DisableControls() {
  if (!IsLoaded()) return;
  for (int i = 0; i < 3; ++i) {
    savedButtons_[static_cast<std::size_t>(i)] = cmddemo[i].Enabled();
    cmddemo[i].Enabled(false);
  }
  WorkArea& work = app_.frmWork();
  if (Page() == kButtonScreen && work.IsLoaded()) {
    // If the timer ran on, its next tick would light a button again.
    Timer2.Enabled(false);
    for (forms::CommandButton* b : {&work.Command4, &work.Command5, &work.Command6})
      b->Enabled(false);
  }
  shell::WrongBox& box = shell::wrongbox();
  if (Page() == kErrorScreen && box.IsLoaded()) {
    box.tryagain.Enabled(false);
    box.Command2.Enabled(false);
  }
  network::MainWindow& main = app_.frmMDI();
  if (Page() == kLevelScreen) {
    // Saved on the level screen only, so the screen must still be the same when EnableControls
    // restores it.
    savedTwin_ = main.PracticeTwin.Enabled();
    main.PracticeTwin.Enabled(false);
  }
}

void DemoWindow::EnableControls() {
  if (!IsLoaded()) return;
  for (int i = 0; i < 3; ++i) cmddemo[i].Enabled(savedButtons_[static_cast<std::size_t>(i)]);
  WorkArea& work = app_.frmWork();
  if (Page() == kButtonScreen && work.IsLoaded()) {
    // The button the timer was pointing at lights again.
    const int lit = timers_.litWorkButton;
    work.Command4.Enabled(lit == 1);
    work.Command5.Enabled(lit == 2);
    work.Command6.Enabled(lit == 3);
    Timer2.Enabled(true);
  }
  shell::WrongBox& box = shell::wrongbox();
  if (Page() == kErrorScreen && box.IsLoaded()) {
    box.tryagain.Enabled(true);
    box.Command2.Enabled(true);
  }
  if (Page() == kLevelScreen) app_.frmMDI().PracticeTwin.Enabled(savedTwin_);
  // The focus comes last, as a disabled button cannot take it.
  FocusOn(FocusButton());
}

void DemoWindow::end() {
  forms::Screen().MousePointer(forms::vbHourglass);
  network::MainWindow& main = app_.frmMDI();
  // The staging has changed the menus and their twin, so they are put back explicitly and do not
  // depend on the screen at which the demonstration was ended.
  main.mDemo.Enabled(true);
  main.PracticeTwin.Visible(false);
  main.PracticeTwin.Enabled(false);
  main.mPractice.Enabled(true);
  main.mPractice.Visible(true);
  main.mCertify.Enabled(true);
  main.mQuit.Enabled(true);
  main.Caption(kTitle);
  shell::TrimSystemMenu(main);
  main.PicD.Visible(false);
  main.ProfPic.Visible(true);
  // This window is in the list too. The lines after the loop still use app_, so the object has to
  // outlive the unloading of its own form.
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           this, &app_.frmWork(), &shell::wrongbox(), &app_.frmprob1(), &app_.status(),
           &shell::frmstrike(), &app_.frmAns()})
    unload(*f);
  main.ShowQuestionLabels(false);
  // The session returns to idle only once the stage is cleared.
  app_.Session().EndDemonstration();
  forms::Screen().MousePointer(forms::vbDefault);
}

// Adds one table named "staged" with rows of name and value. Only what can be seen is written, so
// a missing row means that the part is hidden on this screen.
void DemoWindow::describe(std::vector<platform::transcript::Table>& tables) {
  // The windows shown beside the screen and what their boxes hold.
  PathTutor& app = app_;
  platform::transcript::Table t{"staged", {}};
  auto row = [&t](const std::string& name, const std::string& value) {
    t.rows.push_back({name, value});
  };
  // The window's own place and width in design twips.
  const double xf = shell::state().XFactor;
  // Dividing by XFactor makes the record independent of the scaling: a left edge of 600 at factor
  // 1.5 is written as 400.
  row(Name(), "left " + std::to_string(std::lround(Left() / xf)) + " width " +
                  std::to_string(std::lround(Width() / xf)));
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           &app.frmprob1(), &app.status(), &app.frmWork(), &shell::wrongbox(), &shell::frmstrike()})
    if (shown(*f)) row(f->Name(), "shown");
  network::MainWindow& main = app.frmMDI();
  if (main.lblQ0.Visible()) row("lblQ_0", main.lblQ0.Caption());
  if (main.PicD.Visible()) row("PicD", "shown");
  WorkArea& work = app.frmWork();
  // The controls can be marked visible while their window is not, so the window is asked first.
  if (shown(work)) {
    if (work.Spread1.Visible()) row("Spread1", "shown");
    if (work.step2Pnl.Visible()) row("UsrText_1", work.UsrText.Text());
    if (work.step3Pnl.Visible()) {
      row("st3Qlbl", work.st3Qlbl.Caption());
      row("step3UTxt_0", work.step3UTxt0.Text());
      if (work.step3UTxt1.Visible()) row("step3UTxt_1", work.step3UTxt1.Text());
    }
  }
  // The table is moved away here, and `row` still refers to it, so no row may be added after this.
  tables.push_back(std::move(t));
}

}  // namespace pathanalysis::ui
