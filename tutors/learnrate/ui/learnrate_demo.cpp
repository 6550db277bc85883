// The demonstration: one worked problem in six steps on the program's own
// windows. The Data window shows the example, the answer form its question
// and answer (both stay disabled: nothing typed is judged), the main
// LcTable window the cell the answer needs, the wrong-answer box and the
// score board what happens in practice and certification; the Demo window
// narrates each step, and its timers light the buttons a student would use.
#include <string>

#include "platform/forms/app.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/ui/demo_pages.h"
#include "tutors/learnrate/ui/learnrate_app.h"

namespace learnrate::ui {

namespace {

// The factors are read afresh for each placement, so a step shown after a change of scale lands at
// the new scale.
float demoX() { return shell::state().XFactor; }
float demoY() { return shell::state().YFactor; }

// The LcTable grid's cell of the example: unit 16 (row 18), 75% unit time.
constexpr int kDemoRow = 18, kDemoCol = 2;

// These captions double as state: demoTick compares the wrong-answer box's buttons with them to
// choose the next caption. Setting a button to any other wording would break the cycle.
constexpr const char* kTryAgain = "Try &Again";
constexpr const char* kDisplayHint = "Display &Hint";
constexpr const char* kDisplaySolution = "Display &Solution";
constexpr const char* kDisplayAnswer = "Display &Answer";

}  // namespace

// Does nothing unless the session is idle, so it can't start over a practice or certification. The
// main window is cleared and its menus shut first, then the windows are loaded and placed, and the
// first page comes last, when there is something for it to draw on.
void LearnrateTutor::StartDemonstration() {
  if (!session_.idle()) return;
  MainWindow& m = *main_;
  m.Picture1.Visible(false);
  if (!m.mnutoolbar.Checked()) m.toolbar.Visible(false);
  // A table left open is pushed far off the screen instead of being unloaded, so step 3 can bring
  // the same grid back just by moving it.
  if (m.mnutable.Checked()) {
    table_->Left(30000 * demoX());
    table_->Enabled(false);
    m.mnutable.Checked(false);
  }
  session_.StartDemonstration();
  for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuquit})
    menu->Enabled(false);
  m.mnuoptions.Enabled(true);
  setCaption();

  if (!demo_) {
    // The window is built once and kept for later runs. Its callbacks capture this tutor, so they
    // are set only here and stay valid as long as the tutor owns the window.
    demo_ = std::make_unique<DemoWindow>();
    demo_->onShowPage = [this](int page) {
      // Pages count from 0 and steps from 1: page 2 shows step 3.
      s_.DemoStep = page + 1;
      showDemoStep();
    };
    demo_->onTick = [this](int timer) { demoTick(timer); };
    demo_->onEnd = [this] { EndDemo(); };
    demo_->onRecord = [this](platform::transcript::Shown& r) { demoRecord(r); };
  }
  // The mode is set before the forms load, so it is already in place for whatever loading does.
  data_->SessionMode = answer_->SessionMode = 1;
  demo_->Load();
  data_->Load();
  answer_->Load();
  demo_->Show(forms::vbModeless);
  data_->Show();
  answer_->Show();
  AnswerForm& a = *answer_;
  for (forms::CommandButton* b : {&a.submit, &a.tutor, &a.Endpractice}) b->Enabled(false);
  a.submit.Caption(shell::kSubmitAnswerCaption);
  a.Endpractice.Caption("&End Practice");
  a.correctanslbl.Visible(false);
  a.correctansbox.Visible(false);
  a.lblper.Visible(false);
  a.lblper1.Visible(false);
  data_->Left(75 * demoX());
  answer_->Left(75 * demoX());
  demo_->Left(5550 * demoX());
  demo_->cmddemo[DemoWindow::kEnd].Enabled(true);
  demo_->StartAtFirstPage();
  // A window that is hidden or disabled can't take the focus, hence the test here and before the
  // later SetFocus calls.
  if (demo_->Enabled() && demo_->Visible()) demo_->SetFocus();
}

// The main LcTable window off the screen and disabled, its button and item enabled.
void LearnrateTutor::demoTableOff() {
  MainWindow& m = *main_;
  table_->Left(30000 * demoX());
  table_->Enabled(false);
  m.table[0].Enabled(true);
  m.mnutable.Enabled(true);
}

// What every step but the third leaves on the main window.
void LearnrateTutor::demoEndStep() {
  MainWindow& m = *main_;
  m.toolbar.Enabled(true);
  m.table[0].Enabled(true);
  m.table[1].Enabled(true);
  m.mnutable.Enabled(true);
  m.mnutablehelp.Enabled(true);
  m.mnutable.Checked(false);
}

// Draws the step held in DemoStep in three stages: common resets, the step's own windows, then a
// common ending that has the last word on what is enabled. A step can be reached from either side,
// by Next or Prior, so each case also clears away what its neighbours leave behind. The texts it
// prints are kept for demoRecord.
void LearnrateTutor::showDemoStep() {
  MainWindow& m = *main_;
  DemoWindow& d = *demo_;
  AnswerForm& a = *answer_;
  DataForm& data = *data_;
  const int step = s_.DemoStep;
  // Past this check the switch's default can only mean the last of the six steps.
  if (step < 1 || step > kDemoSteps) return;
  m.mnutable.Checked(false);
  m.table[0].Enabled(true);
  m.table[1].Enabled(true);
  m.mnutable.Enabled(true);
  m.mnutablehelp.Enabled(true);
  // Both are lit for every step here; the ends of the walk switch one off again at the bottom.
  d.cmddemo[DemoWindow::kNext].Enabled(true);
  d.cmddemo[DemoWindow::kPrior].Enabled(true);

  a.BackColor(forms::vbWhite);
  a.answerbox.BackColor(forms::vbWhite);
  switch (step) {
    case 1:
      d.Timer1.Enabled(false);
      // The printed text is kept because demoRecord reports it later without drawing the page
      // again.
      demoData_ = PrintDemoData(data, false);
      a.lable1.BackColor(forms::vbWhite);
      a.lable1.Caption(kDemoQuestion);
      a.anslabel.ForeColor(forms::vbRed);
      a.answerbox.ForeColor(forms::vbBlack);
      a.answerbox.Text("");
      break;
    case 2:
      // Going back from step 3 would otherwise leave the table on the screen.
      table_->Left(30000 * demoX());
      demoData_ = PrintDemoData(data, false);
      a.correctanslbl.ForeColor(forms::vbBlack);
      a.answerbox.ForeColor(forms::vbRed);
      a.answerbox.Text(kDemoAnswer);
      a.anslabel.ForeColor(forms::vbRed);
      break;
    case 3: {
      TableForm& t = *table_;
      t.Left(1100 * demoX());
      t.Top(600 * demoY());
      t.Height(3000 * demoY());
      t.Table.LeftCol(1);
      // With row 15 at the top of the grid, the example's row 18 stands three rows below it. The
      // row and column are then set so that the grid's text, which demoRecord reads, is that of
      // this cell.
      t.Table.TopRow(15);
      t.Table.Row(kDemoRow);
      t.Table.Col(kDemoCol);
      // The column comes before the row in this call. The cell turns blue with white text until
      // EndDemo gives it back white with black text.
      t.Table.SetCellColors(kDemoCol, kDemoRow, forms::RGB(0, 0, 255), forms::vbWhite);
      t.Show(forms::vbModeless);
      // The table is shown and then disabled: the student can look at it but neither scroll nor
      // close it.
      t.Enabled(false);
      t.tableclose.Enabled(false);
      t.ZOrder(0);
      m.table[0].Enabled(true);
      m.mnutable.Enabled(true);
      m.mnutable.Checked(true);
      d.Timer1.Enabled(false);
      d.Timer2.Enabled(false);
      for (forms::CommandButton* b : {&a.submit, &a.tutor, &a.Endpractice}) b->Enabled(false);
      a.anslabel.ForeColor(forms::vbBlack);
      a.answerbox.ForeColor(forms::vbBlack);
      a.answerbox.Text(kDemoAnswer);
      demoData_ = PrintDemoData(data, true);
      break;
    }
    case 4:
      // The box is there when the student comes back from step 5.
      if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
      demoTableOff();
      d.Timer2.Enabled(false);
      d.Timer3.Enabled(false);
      // Timer1 moves the light from button to button, and demoTick needs one lit button to start
      // from. Submit is therefore enabled and the other two are disabled.
      d.Timer1.Enabled(true);
      a.Enabled(true);
      a.submit.Enabled(true);
      a.tutor.Enabled(false);
      a.Endpractice.Enabled(false);
      a.answerbox.ForeColor(forms::vbBlack);
      a.answerbox.Text(kDemoAnswer);
      break;
    case 5: {
      // The score board is there when the student comes back from step 6.
      if (shell::frmstrike().IsLoaded()) shell::frmstrike().Unload();
      demoTableOff();
      d.Timer1.Enabled(false);
      d.Timer3.Enabled(true);
      for (forms::CommandButton* b : {&a.submit, &a.tutor, &a.Endpractice}) b->Enabled(false);
      // The box is built only if it isn't already up. It must not wait for an answer, since the
      // lines after it go on to set up the open box and its timer.
      if (!shell::wrongbox().IsLoaded()) {
        shell::WrongBoxSetup setup;
        setup.owner = main_.get();
        setup.wait = false;
        setup.onLoad = [](shell::WrongBox& b) {
          b.Move(500, 1400, 4575, 1965);
          b.tryagain.Caption(kTryAgain);
          b.Command2.Caption(kDisplayHint);
        };
        shell::ShowWrongBox(setup);
      }
      shell::WrongBox& b = shell::wrongbox();
      b.Left(500 * demoX());
      // The buttons are enabled inside a disabled box, so they look live but take no clicks.
      b.tryagain.Enabled(true);
      b.Command2.Enabled(true);
      b.Enabled(false);
      d.Timer2.Enabled(true);
      break;
    }
    default: {
      if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
      demoTableOff();
      d.Timer2.Enabled(false);
      d.Timer3.Enabled(false);
      shell::ScoreBoard& board = shell::LoadScoreBoard(
          LearnrateScoreBoardLayout(),
          {1, session_.settings().questionsPerSession, session_.settings().strikesAllowed});
      board.Label1[0].Caption("out of");
      ResetScoreBoard();
      // Written after the reset, so that the sample count of one stands whatever the reset puts
      // there.
      board.NoStrikes.Caption(" 1");
      board.Show(forms::vbModeless, main_.get());
      board.Top(1500 * demoY());
      board.Left(1250 * demoX());
      board.BackColor(forms::vbWhite);
      board.Enabled(false);
      break;
    }
  }
  // This holds for every step, whatever the case did. In step 4 it is what keeps the lit button
  // from being clicked.
  a.Enabled(false);
  data.Enabled(false);
  // The narration gets the session's own numbers of questions and strikes, the same two the score
  // board of step 6 is loaded with, so the text and the board agree.
  demoText_ = PrintDemoStep(d, step, session_.settings().questionsPerSession,
                            session_.settings().strikesAllowed)
                  .text;

  if (step == 3) {
    // The table stays on show until the step changes.
    if (d.Enabled() && d.Visible()) d.SetFocus();
    m.toolbar.Enabled(true);
    m.table[1].Enabled(true);
    m.mnutablehelp.Enabled(true);
    // The case above enabled these two; they end up disabled so that the student can't open or
    // close the table during this step.
    m.table[0].Enabled(false);
    m.mnutable.Enabled(false);
    m.mnutable.Checked(false);
  } else {
    demoEndStep();
    // The last step takes its focus further down, once Next is off.
    if (step != 6 && d.Enabled() && d.Visible()) d.SetFocus();
  }
  if (step == 1) d.cmddemo[DemoWindow::kPrior].Enabled(false);
  if (step == kDemoSteps) {
    d.cmddemo[DemoWindow::kNext].Enabled(false);
    if (d.Visible() && d.Enabled()) d.SetFocus();
    // Next has just been disabled, so the focus goes to Prior, which still works.
    d.FocusOn(DemoWindow::kPrior);
  }
}

// Timer 1 belongs to step 4, timers 2 and 3 to step 5. A tick that arrives after the demonstration
// has ended or the answer form has gone is dropped.
void LearnrateTutor::demoTick(int timer) {
  if (!session_.demonstration() || !answer_->IsLoaded()) return;
  AnswerForm& a = *answer_;
  if (timer == 1) {
    // The lit button walks Submit, Tutor, End Practice; none can be clicked.
    a.Enabled(true);
    // There is no counter: the enabled button itself tells where the cycle stands. With Submit
    // lit, three ticks light Tutor, End Practice and Submit again. If none is lit, the tick
    // changes nothing.
    if (a.submit.Enabled()) {
      a.tutor.Enabled(true);
      a.submit.Enabled(false);
      a.Endpractice.Enabled(false);
    } else if (a.tutor.Enabled()) {
      a.Endpractice.Enabled(true);
      a.submit.Enabled(false);
      a.tutor.Enabled(false);
    } else if (a.Endpractice.Enabled()) {
      a.submit.Enabled(true);
      a.tutor.Enabled(false);
      a.Endpractice.Enabled(false);
    }
    a.Enabled(false);
    return;
  }
  shell::WrongBox& b = shell::wrongbox();
  if (!b.IsLoaded()) return;
  // The second button changes only while the first reads Try Again. Display Answer therefore stays
  // paired with Display Solution and never stands beside Display Hint.
  if (timer == 3) {
    // Practice's second button: Display Hint, after the last hint Display Solution.
    if (b.tryagain.Caption() == kTryAgain)
      b.Command2.Caption(b.Command2.Caption() == kDisplayHint ? kDisplaySolution : kDisplayHint);
    return;
  }
  // Certification's first button: Display Answer.
  b.Enabled(true);
  // Display Answer goes back to Try Again. Try Again turns into Display Answer only beside Display
  // Solution; beside Display Hint it stays, and the tick shows no change.
  if (b.tryagain.Caption() != kTryAgain)
    b.tryagain.Caption(kTryAgain);
  else if (b.Command2.Caption() == kDisplaySolution)
    b.tryagain.Caption(kDisplayAnswer);
  b.Enabled(false);
}

// Describes the step on show as named tables of one row each. The printed texts come from
// showDemoStep's saved copies and the rest is read from the live controls, so captions changed by
// a timer are recorded as they stand at that moment.
void LearnrateTutor::demoRecord(platform::transcript::Shown& r) {
  r.problem = 1;
  r.step = s_.DemoStep;
  r.text = demoText_;
  AnswerForm& a = *answer_;
  r.tables.push_back({"probfrm", {{demoData_}}});
  r.tables.push_back({"answer", {{a.lable1.Caption(), a.answerbox.Text()}}});
  if (s_.DemoStep == 3) {
    TableForm& t = *table_;
    r.tables.push_back({"lctable", {{t.Table.Text()}}});
  }
  // This goes by whether the box is loaded, not by the step number, and so does the score board
  // below.
  if (shell::wrongbox().IsLoaded()) {
    shell::WrongBox& b = shell::wrongbox();
    r.tables.push_back({"wrongbox", {{b.tryagain.Caption(), b.Command2.Caption()}}});
  }
  if (shell::frmstrike().IsLoaded()) {
    shell::ScoreBoard& s = shell::frmstrike();
    r.tables.push_back({"frmstrike",
                        {{s.currentQnum.Caption(), s.LabelStep.Caption(), s.MaxStrikes.Caption(),
                          s.NoStrikes.Caption()}}});
  }
}

void LearnrateTutor::EndDemo() {
  MainWindow& m = *main_;
  // The session is closed first; the main window's menus and picture are given back after that.
  EndSession();
  table_->Left(30000 * demoX());
  m.mnutable.Checked(false);
  m.toolbar.Enabled(true);
  m.table[0].Enabled(true);
  m.table[1].Enabled(true);
  for (forms::Menu* menu : {&m.mnutable, &m.mnutablehelp, &m.mnudemo, &m.mnupractice, &m.mnucertify,
                            &m.mnuquit, &m.mnuoptions})
    menu->Enabled(true);
  setCaption();
  m.Picture1.Visible(true);
  if (m.Enabled()) m.SetFocus();
  TableForm& t = *table_;
  // The grid is touched only if it is loaded. Its example cell loses the highlight, so the table
  // looks ordinary when practice opens it.
  if (t.IsLoaded()) {
    t.Table.LeftCol(1);
    t.Table.TopRow(15);
    t.Table.SetCellColors(kDemoCol, kDemoRow, forms::vbWhite, forms::vbBlack);
  }
}

// A box over the demonstration stops its timers and buttons.
void LearnrateTutor::demoDisable() {
  if (!demo_ || !demo_->IsLoaded()) return;
  DemoWindow& d = *demo_;
  AnswerForm& a = *answer_;
  for (forms::Timer* t : {&d.Timer1, &d.Timer2, &d.Timer3}) t->Enabled(false);
  if (s_.DemoStep == 3) table_->Enabled(false);
  // The lit button is noted before all of them go dark, because demoEnable has no other way to
  // know where the cycle stopped. If none is lit, as on a second call in a row, the earlier note
  // is kept.
  if (s_.DemoStep == 4) {
    a.Enabled(true);
    if (a.submit.Enabled()) s_.DemoCycleButton = 1;
    if (a.tutor.Enabled()) s_.DemoCycleButton = 2;
    if (a.Endpractice.Enabled()) s_.DemoCycleButton = 3;
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&a.answerbox, &a.submit, &a.tutor, &a.Endpractice})
      c->Enabled(false);
  }
  if (s_.DemoStep == 5 && shell::wrongbox().IsLoaded()) {
    shell::wrongbox().tryagain.Enabled(false);
    shell::wrongbox().Command2.Enabled(false);
  }
  for (int i = 0; i < 3; ++i) d.cmddemo[i].Enabled(false);
  d.Enabled(false);
  a.Enabled(false);
  data_->Enabled(false);
}

// ... and the box's close gives them back by the step on show.
void LearnrateTutor::demoEnable() {
  if (!demo_ || !demo_->IsLoaded()) return;
  DemoWindow& d = *demo_;
  AnswerForm& a = *answer_;
  d.Enabled(true);
  data_->Enabled(false);
  a.Enabled(false);
  a.answerbox.Enabled(true);
  if (s_.DemoStep == 3) {
    table_->Enabled(false);
    table_->Show(forms::vbModeless);
    table_->tableclose.Enabled(false);
  }
  if (s_.DemoStep == 4) {
    d.Timer1.Enabled(true);
    // The order matches the numbers noted by demoDisable: 2 picks lit[1], the Tutor button. A
    // number outside 1 to 3 lights nothing.
    forms::CommandButton* lit[] = {&a.submit, &a.tutor, &a.Endpractice};
    if (s_.DemoCycleButton >= 1 && s_.DemoCycleButton <= 3)
      lit[s_.DemoCycleButton - 1]->Enabled(true);
  }
  if (s_.DemoStep == 5) {
    // The captions were left alone during the pause, so both cycles go on from where they stood.
    d.Timer2.Enabled(true);
    d.Timer3.Enabled(true);
    if (shell::wrongbox().IsLoaded()) {
      shell::wrongbox().tryagain.Enabled(true);
      shell::wrongbox().Command2.Enabled(true);
    }
  }
  // The two buttons are worked out from the step, not remembered: step 1 has no Prior and the last
  // step no Next.
  d.cmddemo[DemoWindow::kPrior].Enabled(s_.DemoStep > 1);
  d.cmddemo[DemoWindow::kNext].Enabled(s_.DemoStep < kDemoSteps);
  d.cmddemo[DemoWindow::kEnd].Enabled(true);
  d.FocusOn(d.FocusButton());
}

}  // namespace learnrate::ui
