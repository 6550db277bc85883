// The demonstration's part of the tutor: its start from the Demonstration
// menu, the ten steps that stage the program's own windows beside the
// demonstration window (the example systems, the answer box's answers, the
// problem window and the work area of level C, the imitation of the opened
// Practice menu, the wrong-answer box and the score board), its two timers,
// the locking of its controls around a box, and End Demo.
#include <algorithm>
#include <string>

#include "platform/forms/app.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/instance.h"
#include "shell/pages/run_writer.h"
#include "shell/session/session_commands.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"
#include "tutors/reliable/engine/demo_pages.h"
#include "tutors/reliable/ui/demonstration.h"
#include "tutors/reliable/ui/paint_kit.h"
#include "tutors/reliable/ui/reliable_app.h"
#include "tutors/reliable/ui/windows.h"
#include "tutors/reliable/ui/work_area.h"

namespace reliable::ui {

namespace {

// A label with its top left corner at (x, y).
template <class Target>
void DemoLabel(Target& s, const std::string& text, double x, double y, forms::Color colour) {
  s.ForeColor(colour);
  s.CurrentX(x);
  s.CurrentY(y);
  s.PrintPart(text);
}

// The four boxes stand 800 twips apart and are 400 wide, so each link starts at one box's right
// edge and ends at the next one's left: the first runs from 900 + 400 = 1300 to 900 + 800 = 1700.
// The last box has no link after it.
void DemoLevelAFigure(SystemsWindow& w) {
  const double lefts[] = {900, 1700, 2500, 3300};
  const char* values[] = {" .8", " .9", " .8", " .7"};
  for (int i = 0; i < 4; ++i) {
    FilledBox(w, lefts[i], 1300, lefts[i] + 400, 900, kBlue, kRed);
    if (i < 3) w.Line(lefts[i] + 400, 1100, lefts[i] + 800, 1100, kRed);
  }
  // These are the values behind the answer that demoStep types in step 2: .8 x .9 x .8 x .7 =
  // .4032, shown as 0.403. A change to one has to be carried over to the other.
  for (int i = 0; i < 4; ++i) DemoLabel(w, values[i], lefts[i] + 50, 1000, forms::vbWhite);
}

// A fixed three-part example in which the first and third subsystems have a backup (blue, above
// the teal component) joined by a switch, and the second has none, hence its lower grey box. The
// grey boxes are painted first, because a later fill would cover the boxes and numbers inside
// them.
void DemoLevelBFigure(SystemsWindow& w) {
  FilledBox(w, 1650, 450, 2250, 1600, kGrey, kRed);
  FilledBox(w, 2600, 1050, 3100, 1600, kGrey, kRed);
  FilledBox(w, 3600, 450, 4300, 1600, kGrey, kRed);
  DemoLabel(w, "1", 1900, 225, kRed);
  DemoLabel(w, "2", 2800, 825, kRed);
  DemoLabel(w, "3", 3850, 225, kRed);
  FilledBox(w, 1735, 535, 2050, 850, kBlue, kRed);
  DemoLabel(w, ".9", 1750, 600, forms::vbWhite);
  w.Line(1900, 850, 2050, 1025, kSwitchInk);
  w.Line(2050, 1025, 1900, 1200, kSwitchInk);
  DemoLabel(w, ".9", 2050, 1000, kSwitchInk);
  FilledBox(w, 1735, 1185, 2050, 1500, kTeal, kRed);
  DemoLabel(w, ".8", 1750, 1250, forms::vbWhite);
  w.Line(2050, 1350, 2700, 1350, kRed);
  FilledBox(w, 2675, 1175, 3000, 1500, kTeal, kRed);
  DemoLabel(w, ".9", 2710, 1250, forms::vbWhite);
  w.Line(3000, 1350, 3750, 1350, kRed);
  FilledBox(w, 3735, 535, 4050, 850, kBlue, kRed);
  DemoLabel(w, ".8", 3755, 600, forms::vbWhite);
  w.Line(3900, 850, 4050, 1025, kSwitchInk);
  w.Line(4050, 1025, 3900, 1200, kSwitchInk);
  DemoLabel(w, ".9", 4050, 1000, kSwitchInk);
  FilledBox(w, 3735, 1185, 4050, 1500, kTeal, kRed);
  DemoLabel(w, ".9", 3750, 1275, forms::vbWhite);
  FilledBox(w, 1650, 1700, 2150, 2000, kRed, forms::vbBlack);
  DemoLabel(w, "?", 1850, 1775, forms::vbWhite);
}

// Paints over the figure of DemoLevelBFigure without clearing it, so step 3's drawing must still
// be on the window. The first box has the same corners as that figure's "?" box and replaces it.
// The numbers follow from the figure: .8 + .2 x .9 x .9 = .962 and .9 + .1 x .9 x .8 = .972, and
// .962 x .9 x .972 gives the 0.842 typed in step 4.
void DemoResultRow(SystemsWindow& w) {
  FilledBox(w, 1650, 1700, 2150, 2000, kDarkGrey, kRed);
  DemoLabel(w, ".962", 1700, 1775, forms::vbWhite);
  w.Line(2150, 1850, 2600, 1850, kRed);
  FilledBox(w, 2600, 1700, 3100, 2000, kRed, forms::vbBlack);
  DemoLabel(w, ".9", 2680, 1775, forms::vbWhite);
  w.Line(3100, 1850, 3650, 1850, kRed);
  FilledBox(w, 3650, 1700, 4150, 2000, kRed, forms::vbBlack);
  DemoLabel(w, ".972", 3700, 1775, forms::vbWhite);
  DemoLabel(w, "=", 4400, 1775, forms::vbBlack);
  FilledBox(w, 4650, 1700, 5150, 2000, kRed, forms::vbBlack);
  DemoLabel(w, " ?", 4800, 1775, forms::vbWhite);
}

}  // namespace

// Does nothing unless the cycle is idle. The cycle is started before the caption is set, because
// ModeCaption reads the mode from it, and the windows are loaded before they are moved and shown.
// The first step is drawn only after the controls are locked and the caption is in place.
void ReliableTutor::StartDemonstration() {
  SessionState& s = session_->State();
  if (!s.cycle.idle()) return;
  const float xf = shell::state().XFactor;
  s.cycle.StartDemonstration();
  s.level = 0;
  showBackdrop(false);
  systems_->Load();
  answer_->Load();
  demo_->Load();
  systems_->Left(200 * xf);
  systems_->Show();
  answer_->Left(200 * xf);
  answer_->Show();
  demo_->Left(5705 * xf);
  demo_->Show();
  // The two windows serve as illustrations here: they are filled by demoStep, and the student
  // cannot type or press anything in them.
  systems_->Enabled(false);
  answer_->Enabled(false);
  AnswerBox& a = *answer_;
  for (forms::CommandButton* b : {&a.okbutn, &a.tutrbutn, &a.killbutn}) b->Enabled(false);
  a.killbutn.Caption("&End Practice");
  if (qnumber_->IsLoaded()) qnumber_->Unload();
  demo_->Timer1.Enabled(false);
  MainWindow& m = *main_;
  // Quit is off as well, so the demonstration is left through its own End button. SessionEnded
  // turns these menus on again by way of enableControls once the cycle is idle.
  for (forms::Menu* item : {&m.mnuPractice, &m.mnuCertify, &m.mnuDemo, &m.mnuQuit})
    item->Enabled(false);
  m.Caption(shell::ModeCaption(kTitle, session_->State().mode()));
  shell::TrimSystemMenu(m);
  demo_->StartAtFirstPage();
  demo_->FocusOn(shell::DemoFrame::kNext);
}

// Sets the stage for one step, prints its narration and then adds what must come last. A step can
// be reached from either neighbour, so each case also undoes what the step before and the step
// after leave behind; step 8, for example, hides the menu picture of step 7 and unloads the
// wrong-answer box of step 9. A new step needs the same care in both directions.
void ReliableTutor::demoStep(int step) {
  const shell::ShellState& st = shell::state();
  const float xf = st.XFactor;
  SystemsWindow& w = *systems_;
  AnswerBox& a = *answer_;
  MainWindow& m = *main_;
  DemoWindow& d = *demo_;
  auto answerText = [&a](const char* text) {
    a.answerbox1.ForeColor(kRed);
    a.answerbox1.Text(text);
  };
  auto whiten = [&a] {
    a.BackColor(forms::vbWhite);
    a.answerbox1.BackColor(forms::vbWhite);
    a.answerbox1.Text("");
  };
  // Puts a loaded window out of sight and disables it instead of unloading it, so that turning
  // back a step only has to move it into place again. A window that is not loaded is left alone.
  auto park = [xf](forms::Form& f) {
    if (!f.IsLoaded()) return;
    f.Left(30000 * xf);
    f.Enabled(false);
  };
  auto workButtons = [this](bool on) {
    for (forms::CommandButton* b : {&work_->cmdSubmit, &work_->cmdTutor, &work_->cmdExit})
      b->Enabled(on);
  };
  // The tool bar strip is hidden only when the student has not switched the tool bar on; otherwise
  // it was there before the imitation and stays.
  auto hideImitation = [&m] {
    if (!m.mnuToolbar.Checked()) m.pict_toolbar.Visible(false);
    m.Picture2.Visible(false);
    m.DummyPract.Visible(false);
    m.mnuPractice.Visible(true);
  };
  d.PlaceForStep(step);
  switch (step) {
    // Both steps show the same figure. The legend is switched off in step 2 because turning back
    // from step 3 would leave it showing, and the answer box is emptied here, so that step 1 shows
    // it blank while step 2 gets its answer after the narration.
    case 1:
    case 2:
      w.Cls();
      if (step == 1) w.BackColor(forms::vbWhite);
      if (step == 2) w.ShowLegend(false);
      w.ForeColor(kBlue);
      w.FontSize(8.25f * st.FontFactor);
      whiten();
      DemoLevelAFigure(w);
      if (step == 2) a.Matter1.Caption(LevelAQuestion());
      break;
    case 3:
      // Clearing also removes the result row when the student turns back from step 4.
      w.Cls();
      w.BackColor(forms::vbWhite);
      w.ShowLegend(true);
      DemoLevelBFigure(w);
      a.Matter1.Caption(LevelBQuestion(false));
      break;
    case 4:
      // The problem and status windows are in the way only when coming back from step 5, which
      // also parked the answer box and the systems window; these two return to their usual left
      // edge.
      park(*problem_);
      park(*status_);
      a.Left(200 * xf);
      w.Left(200 * xf);
      a.Matter1.Caption(LevelBQuestion(true));
      DemoResultRow(w);
      break;
    case 5: {
      problem_->Load();
      status_->Load();
      work_->Load();
      problem_->Show();
      status_->Show();
      work_->cmdHelp.Enabled(false);
      status_->Left(100 * xf);
      problem_->Left(100 * xf);
      // Parked, not unloaded: step 4 needs the first two with their contents, and step 6 moves the
      // work area into view. When coming back from step 6 this is also what takes the work area
      // off the screen.
      for (forms::Form* f :
           {static_cast<forms::Form*>(answer_.get()), static_cast<forms::Form*>(systems_.get()),
            static_cast<forms::Form*>(work_.get())})
        park(*f);
      problem_->Enabled(false);
      status_->Enabled(false);
      problem_->ShowTableProblem(
          "A system has three components.  To make the system more reliable, backup units have "
          "been added to some of the components.  The placement of the backups and the "
          "probabilities of the components, the backups, and the switches for the backups are "
          "given in the table below.",
          {{"Sub system", "Component Reliability", "Switch Reliability", "Backup Reliability"},
           {"1", ".92", ".85", ".9"},
           {"2", ".96", "---", "---"},
           {"3", ".88", ".94", ".9"}});
      break;
    }
    case 6:
      work_->Load();
      work_->Left(4500 * xf);
      work_->Show();
      // Needed when turning back from step 7, where the picture of the menu stands in for the real
      // Practice menu.
      hideImitation();
      work_->Enabled(false);
      work_->cmdHelp.Enabled(false);
      workButtons(false);
      work_->Label2.Visible(false);
      park(*problem_);
      park(*status_);
      break;
    case 7:
      d.Timer1.Enabled(false);
      work_->cmdHelp.Enabled(false);
      m.Picture2.Left(xf * (st.FontFactor == 1.05f ? 1500 : 1670));
      m.Picture2.Visible(true);
      // The real Practice menu gives way to a look-alike title whose click handler only moves the
      // focus, so no practice can be started from here.
      m.DummyPract.Visible(true);
      m.DummyPract.Enabled(true);
      m.mnuPractice.Visible(false);
      workButtons(false);
      break;
    case 8:
      if (!m.mnuToolbar.Checked()) m.pict_toolbar.Visible(false);
      d.Timer3.Enabled(false);
      d.Timer1.Enabled(true);
      workButtons(false);
      // Submit is the one button left on. demoTick looks for the enabled button and passes the
      // state on to the next, so the animation needs exactly one to start from.
      work_->cmdSubmit.Enabled(true);
      hideImitation();
      if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
      break;
    case 9: {
      shell::WrongBoxSetup setup;
      setup.owner = main_.get();
      // The box must not hold up the program: the lines after ShowWrongBox still have to adjust it
      // and start its timer. WrongBox in the tutor proper leaves this setting alone, because it
      // reads the student's choice after the call.
      setup.wait = false;
      setup.onLoad = [](shell::WrongBox& b) {
        b.Move(4700, 1600, 4575, 1965);
        b.Caption("Your answer is incorrect.");
        // demoTick compares the caption with this exact text, ampersand included. If the two
        // differ, the caption stops alternating.
        b.tryagain.Caption("Try &Again");
        b.Command2.Caption("E&xplain Error");
        b.Enabled(false);
      };
      if (shell::frmstrike().IsLoaded()) shell::frmstrike().Unload();
      shell::ShowWrongBox(setup);
      workButtons(false);
      d.Timer1.Enabled(false);
      shell::wrongbox().tryagain.Enabled(true);
      d.Timer3.Enabled(true);
      break;
    }
    case 10: {
      if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
      shell::ScoreBoard& board = shell::frmstrike();
      const SessionState& s = session_->State();
      // The board's fields are filled in before Load, the same order that layoutModeWindows keeps
      // for a certification.
      board.SessionMode = 1;
      board.QuestionsPerSession = s.questionsPerSession();
      board.StrikesAllowed = s.strikesAllowed();
      board.StepsPerQuestion = 5;
      board.Load();
      board.Show();
      d.Timer3.Enabled(false);
      break;
    }
    default:
      // An unknown step ends here without narration, though the window has already been placed for
      // it.
      return;
  }
  const SessionState& s = session_->State();
  d.PrintNarration(DemoNarration(step, st.FontFactor, s.questionsPerSession(), s.strikesAllowed()));
  // The answers go in after the switch, because steps 1 and 2 empty the box there through whiten,
  // which would wipe out anything typed earlier.
  if (step == 2) answerText("0.403");
  if (step == 3) answerText("0.962");
  if (step == 4) a.answerbox1.Text("0.842");
  if (step == 6) work_->cmdHelp.Enabled(true);
  if (step == 7) demoPracticeImitation();
  // Other windows are shown or moved from step 4 on, so the focus is handed back to the
  // demonstration window; it is asked for only while the window can take it.
  if (step >= 4 && d.Enabled() && d.Visible()) d.SetFocus();
}

// The opened Practice menu as a picture under the menu bar's Practice title.
void ReliableTutor::demoPracticeImitation() {
  MainWindow& m = *main_;
  const float ff = shell::state().FontFactor;
  // With the tool bar off, its strip is borrowed as a plain white background and its two buttons
  // are hidden. ToggleToolbar puts back the colour, the border and the buttons when the student
  // switches the tool bar on.
  if (!m.mnuToolbar.Checked()) {
    m.pict_toolbar.BackColor(forms::vbWhite);
    m.pict_toolbar.BorderStyle(0);
    m.calculator.Visible(false);
    m.calcHelpButn.Visible(false);
    m.pict_toolbar.Visible(true);
  }
  forms::PictureBox& p = m.Picture2;
  p.Cls();
  p.BackColor(forms::vbWhite);
  // The size is put back at the end, so that a second call, for instance from ToggleToolbar,
  // starts from the same type.
  const float kept = p.FontSize();
  if (ff == 1.6f) p.FontSize(12);
  // Wide enough for its longest item (2250 twips at the largest fonts), three
  // items high inside the tool bar's strip: from the strip's top when it is
  // short for them, with less room between them when it is shorter still.
  const double border = p.Height() - p.ScaleHeight();
  const double items = p.TextWidth("XXLevel C     F3X") + border;
  p.Width(ff == 1.6f ? std::max(2250.0, items) : std::max(1500.0, items));
  const double line = p.TextHeight("X");
  const double strip = m.pict_toolbar.ScaleHeight();
  // With a line of 200, a border of 30 and a strip of 750, three items need 3 x 210 + 30 + 30 =
  // 690. The 60 left over is cut to a top of 32.
  p.Top(std::clamp(strip - (3 * (line + 10) + 30 + border), 0.0, 32.0));
  const double room = strip - p.Top() - border - 3 * line;
  // In a strip of 650 the top is 0 and the room is 650 - 30 - 600 = 20, so the gap shrinks from 10
  // to about 6.7 and the picture fills the strip exactly. Negative room gives a gap of 0.
  const double gap = std::clamp(room / 3, 0.0, 10.0);
  p.Height(
      std::min(3 * (line + gap) + std::clamp(room - 3 * gap, 0.0, 30.0) + border, strip - p.Top()));
  p.CurrentY(0);
  const char* letters[] = {"A", "B", "C"};
  p.ForeColor(forms::vbBlack);
  for (int i = 0; i < 3; ++i) {
    p.CurrentY(p.CurrentY() + gap);
    p.Tab(3);
    // "Level ", the item's letter underlined in red, and its key in teal.
    shell::PrintRuns(p, {shell::Run("Level "), shell::UnderlinedRun(letters[i], kRed),
                         shell::EndingLine(shell::Run("     F" + std::to_string(i + 1), kTeal))});
  }
  if (ff == 1.6f) p.FontSize(kept);
}

// Each timer first checks that its step is still on show and its window loaded, and otherwise
// switches itself off, so a late tick cannot touch a window that has gone.
void ReliableTutor::demoTick(int timer) {
  DemoWindow& d = *demo_;
  if (timer == 1) {
    if (d.DemoStep() != 8 || !work_->IsLoaded()) {
      d.Timer1.Enabled(false);
      return;
    }
    WorkArea& w = *work_;
    w.Enabled(true);
    forms::CommandButton* order[] = {&w.cmdSubmit, &w.cmdTutor, &w.cmdExit};
    for (int i = 0; i < 3; ++i)
      if (order[i]->Enabled()) {
        // The enabled state moves from Submit to Tutor to Exit and back to Submit. The break is
        // essential: without it the loop would meet the button it has just enabled, pass the state
        // on twice more and end at Submit again, with nothing changed on the screen.
        order[i]->Enabled(false);
        order[(i + 1) % 3]->Enabled(true);
        break;
      }
    w.Enabled(false);
    return;
  }
  if (timer == 3) {
    if (d.DemoStep() != 9 || !shell::wrongbox().IsLoaded()) {
      d.Timer3.Enabled(false);
      return;
    }
    forms::CommandButton& b = shell::wrongbox().tryagain;
    const std::string caption = b.Caption();
    if (caption == "Try &Again")
      b.Caption("Display &Answer");
    else if (caption == "Display &Answer")
      b.Caption("Try &Again");
  }
}

// Takes down the whole stage: shell boxes first, then the timers, then the menu picture and the
// windows. The timers are stopped before the windows they work on are unloaded.
void ReliableTutor::EndDemonstration() {
  DemoWindow& d = *demo_;
  MainWindow& m = *main_;
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  if (shell::frmstrike().IsLoaded()) shell::frmstrike().Unload();
  d.ClearPage();
  d.Timer1.Enabled(false);
  d.Timer3.Enabled(false);
  if (!m.mnuToolbar.Checked()) m.pict_toolbar.Visible(false);
  m.Picture2.Visible(false);
  m.DummyPract.Visible(false);
  m.mnuPractice.Visible(true);
  m.pict_toolbar.Enabled(true);
  m.Caption(kTitle);
  shell::TrimSystemMenu(m);
  if (answer_->IsLoaded()) {
    answer_->answerbox1.Text("");
    answer_->answerbox1.BackColor(forms::vbWhite);
    answer_->answerbox1.ForeColor(forms::vbBlack);
  }
  if (problem_->IsLoaded()) problem_->Grid1.Visible(false);
  const float xf = shell::state().XFactor;
  for (forms::Form* f :
       {static_cast<forms::Form*>(work_.get()), static_cast<forms::Form*>(demo_.get())})
    if (f->IsLoaded()) {
      f->Left(30000 * xf);
      f->Unload();
    }
  SessionState& s = session_->State();
  // The cycle must be ended before SessionEnded is called, because SessionEnded calls
  // enableControls, which turns all the menus on only when the mode is idle. It also unloads the
  // stage windows not unloaded above.
  s.cycle.End();
  s.level = 0;
  SessionEnded(false);
  m.SetFocus();
}

// The demonstration's half of disableControls, run when the first lock is taken. Besides the three
// page buttons it switches off whatever the current step leaves live, and enableDemoControls must
// mirror each of these steps.
void ReliableTutor::disableDemoControls() {
  DemoWindow& d = *demo_;
  if (!d.IsLoaded()) return;
  for (int i = 0; i < 3; ++i) d.cmddemo[i].Enabled(false);
  const int step = d.DemoStep();
  if (step == 6 && work_->IsLoaded()) work_->cmdHelp.Enabled(false);
  if (step == 7) main_->DummyPract.Enabled(false);
  if (step == 8 && work_->IsLoaded()) {
    // The animation stops so that it cannot enable another button behind the box. The button that
    // was on is noted as 1, 2 or 4, with 4 covering the case that neither Submit nor Tutor is on,
    // and enableDemoControls lights the same one again.
    d.Timer1.Enabled(false);
    WorkArea& w = *work_;
    w.Enabled(true);
    demoWorkButton_ = w.cmdSubmit.Enabled() ? 1 : w.cmdTutor.Enabled() ? 2 : 4;
    (demoWorkButton_ == 1   ? w.cmdSubmit
     : demoWorkButton_ == 2 ? w.cmdTutor
                            : w.cmdExit)
        .Enabled(false);
    w.Enabled(false);
  }
  if (step == 9 && shell::wrongbox().IsLoaded()) {
    shell::wrongbox().tryagain.Enabled(false);
    shell::wrongbox().Command2.Enabled(false);
  }
}

// Works out the page buttons from the step instead of remembering them: End is on at every step,
// Prior is off at step 1 and Next at step kDemoSteps. The focus goes back to the button that had
// it, with Prior as the fallback.
void ReliableTutor::enableDemoControls() {
  DemoWindow& d = *demo_;
  MainWindow& m = *main_;
  if (!d.IsLoaded()) return;
  d.Enabled(true);
  m.mnuOptions.Enabled(true);
  const int step = d.DemoStep();
  d.cmddemo[shell::DemoFrame::kEnd].Enabled(true);
  d.cmddemo[shell::DemoFrame::kPrior].Enabled(step != 1);
  d.cmddemo[shell::DemoFrame::kNext].Enabled(step != kDemoSteps);
  const int focus = d.FocusButton();
  d.FocusOn(focus == shell::DemoFrame::kEnd    ? shell::DemoFrame::kEnd
            : focus == shell::DemoFrame::kNext ? shell::DemoFrame::kNext
                                               : shell::DemoFrame::kPrior);
  if (step == 6 && work_->IsLoaded()) work_->cmdHelp.Enabled(true);
  if (step == 7) m.DummyPract.Enabled(true);
  if (step == 8 && work_->IsLoaded()) {
    // The timer and the noted button come back together, so the animation goes on from where the
    // lock stopped it.
    d.Timer1.Enabled(true);
    WorkArea& w = *work_;
    (demoWorkButton_ == 1   ? w.cmdSubmit
     : demoWorkButton_ == 2 ? w.cmdTutor
                            : w.cmdExit)
        .Enabled(true);
  }
  if (step == 9 && shell::wrongbox().IsLoaded()) {
    shell::wrongbox().tryagain.Enabled(true);
    shell::wrongbox().Command2.Enabled(true);
  }
}

}  // namespace reliable::ui
