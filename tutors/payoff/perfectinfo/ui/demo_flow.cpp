// The demonstration: eleven pages that walk through one fixed problem, each
// rewriting the demonstration window's narration and setting up the problem
// window, the answer window, the wrong-answer box or the score board to show
// what it explains. The student only steps with the window's buttons.
#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/payoff/perfectinfo/engine/demo_pages.h"
#include "tutors/payoff/perfectinfo/engine/steps.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/payoff/perfectinfo/ui/view_printer.h"

namespace perfectinfo::ui {

// Keeps the window's existing load handler and runs it ahead of the tutor's own, so the design is
// in place before page 1 is drawn. DemoStep is set first because showDemoPage takes its page from
// it.
void PerfectInfoTutor::wireDemo() {
  DemoWindow& d = *demo_;
  auto designLoad = d.onLoad;
  d.onLoad = [this, designLoad] {
    if (designLoad) designLoad();
    g_.DemoStep = 1;
    g_.FocusedDemoButton = 0;
    showDemoPage();
  };
  d.cmdNext.onClick = [this] { DemoNext(1); };
  d.cmdPrev.onClick = [this] { DemoNext(-1); };
  d.cmdExit.onClick = [this] { DemoEnd(); };
  // The numbers 1 to 3 tell DisableSessionWindows and EnableSessionWindows which button held the
  // focus. The 0 set at load means none yet, and both methods then leave these three buttons
  // alone.
  d.cmdPrev.onGotFocus = [this] { g_.FocusedDemoButton = 1; };
  d.cmdNext.onGotFocus = [this] { g_.FocusedDemoButton = 2; };
  d.cmdExit.onGotFocus = [this] { g_.FocusedDemoButton = 3; };
  d.Timer1.onTimer = [this] { demoTimer(); };
}

// Moves by delta, forward when it is positive. The button for that direction must be enabled, so a
// call that doesn't come from a click obeys the same limits. From page 1, a delta of -1 gives 0
// and is refused by the range test as well.
void PerfectInfoTutor::DemoNext(int delta) {
  DemoWindow& d = *demo_;
  if (!cycle_.demonstration() || !d.IsLoaded()) return;
  forms::CommandButton& b = delta > 0 ? d.cmdNext : d.cmdPrev;
  if (!b.Enabled()) return;
  const int page = g_.DemoStep + delta;
  if (page < 1 || page > kDemoPages) return;
  // Shows the hourglass while the page is rebuilt; 0 restores the default pointer.
  forms::Screen().MousePointer(11);
  g_.DemoStep = static_cast<std::int16_t>(page);
  showDemoPage();
  forms::Screen().MousePointer(0);
}

void PerfectInfoTutor::DemoEnd() {
  if (!cycle_.demonstration() || !demo_->IsLoaded() || !demo_->cmdExit.Enabled()) return;
  endToIdle();
}

// On page 6 each tick lights one of Submit and Tutor and turns the other off. Starting from phase
// 2, the first tick lights Tutor and stores 1, the next lights Submit and stores 2. On page 8 it
// swaps the second caption of the wrong-answer box between solution and hint.
void PerfectInfoTutor::demoTimer() {
  if (!cycle_.demonstration()) return;
  AnswerWindow& a = *answer_;
  if (g_.DemoStep == 6 && a.IsLoaded()) {
    a.cmdSubmit.Enabled(g_.FlashPhase == 1);
    a.cmdTutor.Enabled(g_.FlashPhase == 2);
    g_.FlashPhase = static_cast<std::int16_t>(g_.FlashPhase == 1 ? 2 : 1);
  } else if (g_.DemoStep == 8) {
    shell::WrongBox& box = shell::wrongbox();
    if (!box.IsLoaded()) return;
    box.tryagain.Caption("Try &Again");
    box.Command2.Caption(g_.CaptionPhase == 1 ? "Display &Solution" : "Display &Hint");
    g_.CaptionPhase = static_cast<std::int16_t>(g_.CaptionPhase == 1 ? 0 : 1);
    // The narration is unchanged by a tick, so it is recorded as empty text and just the state of
    // the windows is written again.
    recordDemo("");
  }
}

// The problem window with the demonstration's problem and its grid.
void PerfectInfoTutor::demoProblem() {
  // The solution has to be computed before drawing, and pages 3 and 4 read their expected values
  // from it later.
  g_.problem = DemoProblem();
  g_.solution = Solve(g_.problem);
  drawProblem();
}

// The answer window as a step of the demonstration shows it.
void PerfectInfoTutor::demoAnswerWindow(int step) {
  AnswerWindow& a = *answer_;
  cycle_.SetStep(step);
  a.Caption(StepCaption(step));
  // Step 2 is answered in the grid, so the text box and its label are hidden and the method ends
  // here. Steps 1 and 3 share the text box, with the grid hidden.
  if (step == 2) {
    a.lblanswer.Visible(false);
    a.txtAns.Visible(false);
    a.cmdSubmit.Enabled(false);
    fillAnswerGrid();
    return;
  }
  a.ss1.Visible(false);
  printQuestion();
  a.lblanswer.ForeColor(forms::RGB(255, 0, 0));
  a.lblanswer.Visible(true);
  // The flag marks the change as made by the program, because txtAns has a change handler. It must
  // be lowered again straight after the assignment, or the student's later typing would count as
  // the program's.
  settingText_ = true;
  a.txtAns.Text(step == 1 ? "22.6" : "0.9");
  settingText_ = false;
  a.txtAns.ForeColor(forms::RGB(255, 0, 0));
  a.txtAns.Visible(true);
}

// Shows the real wrong-answer box as an exhibit. An earlier box is unloaded first so that the load
// callback sets the new captions: certification offers answer and solution, practice offers
// another try and a hint.
void PerfectInfoTutor::demoWrongBox(bool certification) {
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) box.Unload();
  shell::WrongBoxSetup setup;
  setup.owner = &parent();
  // Without waiting, the call returns at once and the demonstration's buttons stay in use while
  // the box is up.
  setup.wait = false;
  setup.onLoad = [this, certification](shell::WrongBox& b) {
    b.Caption("Your answer is incorrect.");
    b.tryagain.Caption(certification ? "Display &Answer" : "Try &Again");
    b.Command2.Caption(certification ? "Display &Solution" : "Display &Hint");
    b.Command2.Visible(true);
    b.Move(850, 1450, 4575, 1965);
    b.FaceStep = 0;
    b.Timer1.Enabled(!certification);
  };
  shell::ShowWrongBox(setup);
  // The position set in the callback is unscaled, so the left edge is set again with the screen
  // factor. Disabling the box keeps the student from answering it.
  box.Left(850 * xf());
  box.Enabled(false);
}

// Draws the page in DemoStep. Many pages change just what differs from their neighbours, so they
// rely on being reached one step at a time, forward or back. The first switch sets the Prior and
// Next buttons at both ends and restores them on pages 2 and 10.
void PerfectInfoTutor::showDemoPage() {
  DemoWindow& d = *demo_;
  AnswerWindow& a = *answer_;
  const int page = g_.DemoStep;
  switch (page) {
    case 1:
      d.cmdNext.Enabled(true);
      d.cmdPrev.Enabled(false);
      break;
    case 2:
      d.cmdPrev.Enabled(true);
      break;
    case 10:
      d.cmdNext.Enabled(true);
      break;
    case 11:
      d.cmdNext.Enabled(false);
      d.cmdPrev.Enabled(true);
      break;
    default:
      break;
  }
  shell::WrongBox& box = shell::wrongbox();
  switch (page) {
    case 1:
      demoProblem();
      a.Cls();
      if (ff() == 1.6f) a.FontSize(12.5);
      a.lblanswer.ForeColor(forms::vbBlack);
      a.lblanswer.Visible(true);
      settingText_ = true;
      a.txtAns.Text("");
      settingText_ = false;
      a.txtAns.Visible(true);
      a.ss1.Visible(false);
      cycle_.SetStep(1);
      a.Caption(StepCaption(1));
      printQuestion();
      break;
    case 2:
      demoProblem();
      demoAnswerWindow(1);
      break;
    case 3:
    case 4: {
      // Both pages build the same grid; page 3 leaves the expected-value column blank and page 4
      // fills it in.
      demoAnswerWindow(2);
      forms::Spread& g = a.ss1;
      g.Protect(false);
      const int col = g.MaxCols();
      // The example's EMV cells keep one decimal and show separators.
      forms::NumberCell emvCell;
      emvCell.decimals = 1;
      emvCell.separators = true;
      for (int r = 2; r <= g.MaxRows(); ++r) {
        g.SetNumberCells(col, r, emvCell);
        // Alternatives start at grid row 2, so row 2 reads Listed()[0] and row 3 reads
        // Listed()[1]. The listed value is itself the index into AlternativeEmv.
        const double emv =
            g_.solution.AlternativeEmv[static_cast<std::size_t>(g_.problem.Listed()[r - 2])];
        g.SetText(col, r, page == 4 ? GeneralNumber(emv) : "");
        g.SetCellColors(col, r, forms::Spread::kNoCellColor, forms::RGB(255, 0, 0));
        g.Lock(col, r, true);
      }
      g.Protect(true);
      g.Enabled(false);
      break;
    }
    case 5:
      demoAnswerWindow(3);
      break;
    case 6:
      // Submit starts lit, so phase 2 makes the first tick pass the light to Tutor.
      g_.FlashPhase = 2;
      d.Timer1.Enabled(true);
      a.cmdExit.Enabled(false);
      a.cmdHelp.Enabled(false);
      a.cmdSubmit.Enabled(true);
      a.cmdTutor.Enabled(false);
      a.txtAns.ForeColor(forms::vbBlack);
      a.lblanswer.ForeColor(forms::vbBlack);
      if (box.IsLoaded()) box.Unload();
      break;
    case 7:
      d.Timer1.Enabled(false);
      a.cmdSubmit.Enabled(false);
      a.cmdTutor.Enabled(false);
      a.cmdExit.Enabled(true);
      a.txtAns.ForeColor(forms::vbBlack);
      a.lblanswer.ForeColor(forms::vbBlack);
      // The box is still open when the student steps back from page 8.
      if (box.IsLoaded()) box.Unload();
      break;
    case 8:
    case 9:
      // The score board is still open when the student steps back from page 10.
      if (score_->IsLoaded()) score_->Unload();
      for (forms::CommandButton* b : {&a.cmdSubmit, &a.cmdTutor, &a.cmdExit}) b->Enabled(false);
      demoWrongBox(page == 9);
      // Captions alternate on page 8 alone; page 9 shows the certification box with fixed
      // captions.
      d.Timer1.Enabled(page == 8);
      break;
    case 10: {
      for (forms::CommandButton* b : {&a.cmdSubmit, &a.cmdTutor, &a.cmdExit}) b->Enabled(false);
      if (box.IsLoaded()) box.Unload();
      d.Timer1.Enabled(false);
      payoff::ui::ScoreBoardWindow& b = *score_;
      b.Show(forms::vbModeless, &parent());
      // The sample board has one strike used, out of 1 allowed and 2 questions in short mode, or
      // out of 2 and 5 otherwise.
      const bool shortMode = g_.ShortSessionMode != 0;
      b.MaxStrikes.Caption(shortMode ? "1" : "2");
      b.Nostrikes.Caption("1");
      b.No_questions.Caption(shortMode ? "2" : "5");
      b.Enabled(false);
      b.Move(1100 * xf(), 1200 * yf());
      break;
    }
    default:
      // Page 11 is the one that lands here, since pages 1 to 10 have their own cases.
      if (score_->IsLoaded()) score_->Unload();
      break;
  }
  d.Cls();
  // At factor 1.6 the smaller base gives 7.5 * 1.6 = 12 points, where 8.25 would give 13.2.
  const float body = ff() == 1.6f ? 7.5f * ff() : 8.25f * ff();
  const TutorView narration = DemoNarration(page, g_.ShortSessionMode != 0);
  PrintView(d, narration, body);
  d.FontSize(body);
  // Page 11 has just disabled Next, so the focus goes to Prior. Pages 8 to 10 may have opened or
  // closed another window, so the demonstration window takes the focus back.
  if (d.Visible()) {
    if (page == 11 && d.cmdPrev.Enabled())
      d.cmdPrev.SetFocus();
    else if (page >= 8 && page <= 10)
      d.SetFocus();
  }
  recordDemo(ViewText(narration));
}

// Writes the narration with a table for each window that is loaded, under the current page number.
// Hidden answer text is recorded as empty, so a leftover value from another step doesn't appear.
void PerfectInfoTutor::recordDemo(const std::string& text) {
  DemoWindow& d = *demo_;
  AnswerWindow& a = *answer_;
  shell::ShownPiece s{text, {}};
  const auto onOff = [](const forms::CommandButton& b) {
    return std::string(b.Enabled() ? "enabled" : "disabled");
  };
  s.tables.push_back({"demo",
                      {{"Prior Step", onOff(d.cmdPrev)},
                       {"Next Step", onOff(d.cmdNext)},
                       {"End Demo", onOff(d.cmdExit)}}});
  if (a.IsLoaded())
    s.tables.push_back({"answer",
                        {{a.Caption(), a.txtAns.Visible() ? a.txtAns.Text() : ""},
                         {"Submit Answer", onOff(a.cmdSubmit)},
                         {"Tutor", onOff(a.cmdTutor)},
                         {"End Practice", onOff(a.cmdExit)}}});
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded())
    s.tables.push_back({"wrongbox", {{box.tryagain.Caption(), box.Command2.Caption()}}});
  if (score_->IsLoaded()) s.tables.push_back({"scoreboard", score_->rows()});
  driver_.WriteShown(s, g_.DemoStep);
}

}  // namespace perfectinfo::ui
