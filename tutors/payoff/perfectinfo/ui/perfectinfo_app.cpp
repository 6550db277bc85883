// The frame of the expected-value tutor: its windows, the modes chosen from
// the main window's menus, the bracket of controls around every modal box,
// the ends of a session and the Previous Values button of the toolbar.
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/types.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/resources.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/payoff/perfectinfo/ui/view_printer.h"

namespace perfectinfo::ui {

using payoff::ui::ParentWindow;

// Creates the windows and toolbar buttons without showing them. The session list takes plain
// pointers to objects these members own, and wire() dereferences the windows, so both must come
// after the creation.
PerfectInfoTutor::PerfectInfoTutor(const payoff::ui::PayoffProgram& program,
                                   forms::RandomSource& random)
    : payoff::ui::PayoffFrame(program),
      payoff::ui::CycleView(static_cast<payoff::ui::PayoffFrame&>(*this)),
      random_(random) {
  problem_ = std::make_unique<ProblemWindow>();
  answer_ = std::make_unique<AnswerWindow>();
  data_ = std::make_unique<DataWindow>();
  tutor_ = std::make_unique<TutorWindow>();
  demo_ = std::make_unique<DemoWindow>();
  score_ = std::make_unique<payoff::ui::ScoreBoardWindow>("scoreboard");
  question_ = std::make_unique<payoff::ui::CounterWindow>("Question", "Question", 25);
  frmstep_ = std::make_unique<payoff::ui::CounterWindow>("frmstep", "Step", 25);
  cmdStepAns_ = std::make_unique<forms::SSCommand>(parent(), "cmdStepAns");
  cmdstepans1_ = std::make_unique<forms::SSCommand>(parent(), "cmdstepans1");
  parent().onDesign = [this](ParentWindow& m) { designToolbar(m); };
  AnswerWindow& a = *answer_;
  SetSessionWindows({problem_.get(), answer_.get(), demo_.get(), question_.get(), frmstep_.get(),
                     score_.get(), &a.cmdSubmit, &a.cmdTutor, &a.cmdExit, &a.cmdHelp, &a.txtAns});
  wire();
}

PerfectInfoTutor::~PerfectInfoTutor() = default;

// Both buttons occupy the same place on the toolbar: cmdStepAns_ is the active face and
// cmdstepans1_ the inactive one. Code that shows one has to hide the other.
void PerfectInfoTutor::designToolbar(ParentWindow& m) {
  for (forms::SSCommand* b : {cmdStepAns_.get(), cmdstepans1_.get()}) {
    b->setContainer(&m.Picture1);
    b->Move(1125, 45, 600, 555);
    b->Tag("Previous Values");
  }
  // The active button is shown only while there are previous values.
  cmdStepAns_->Visible(false);
  cmdstepans1_->Enabled(false);
  m.mnuExtra.Enabled(false);
}

void PerfectInfoTutor::ReadCommandLine(std::string_view commandLine) {
  // The flag is -1 or 0, so readers test it against zero rather than against 1.
  g_.ShortSessionMode = shell::holdsShortTestToken(commandLine) ? -1 : 0;
}

void PerfectInfoTutor::Started() {
  // The Previous Values button's active and inactive pictures.
  shell::LoadPictureFile(*cmdStepAns_, "data.bmp");
  shell::LoadPictureFile(*cmdstepans1_, "data1.bmp");
}

// Connects the controls to the tutor's methods. The extra menu and the toolbar button lead to the
// same method, so its own checks cover both ways in.
void PerfectInfoTutor::wire() {
  ParentWindow& m = parent();
  m.mnuExtra.onClick = [this] { ShowPreviousValues(); };
  cmdStepAns_->onClick = [this] { ShowPreviousValues(); };
  AnswerWindow& a = *answer_;
  a.cmdSubmit.onClick = [this] { Submit(); };
  a.cmdExit.onClick = [this] { EndButton(); };
  a.cmdTutor.onClick = [this] { TutorButton(); };
  a.txtAns.onKeyPress = [this](int& key) { answerKeyPress(key); };
  a.txtAns.onKeyDown = [this](int& code, int shift) { answerKeyDown(code, shift); };
  a.txtAns.onChange = [this] { answerChange(); };
  a.ss1.onClickCell = [this](int col, int row) {
    answer_->RememberedCol = col;
    answer_->RememberedRow = row;
  };
  a.ss1.onLeaveCell = [this](int, int, int newCol, int newRow) {
    // A move whose target column or row is zero or less names no cell, so the last remembered cell
    // is kept.
    if (newCol > 0 && newRow > 0) {
      answer_->RememberedCol = newCol;
      answer_->RememberedRow = newRow;
    }
  };
  a.ss1.onKeyPress = [this](int& key) {
    if (key != 13) return;
    // Clearing the key consumes Enter, so the grid doesn't handle it as well.
    key = 0;
    GridEnter();
  };
  data_->onActivate = [this] { recordData(); };
  wireTutor();
  wireDemo();
}

// ---------------------------------------------------------------- modes

void PerfectInfoTutor::resetPreviousValues() {
  // Puts back the inactive face. The menu entry is separate, and callers that need it off disable
  // it themselves.
  cmdstepans1_->Enabled(false);
  cmdstepans1_->Visible(true);
  cmdStepAns_->Visible(false);
}

void PerfectInfoTutor::DemonstrationMenu() {
  ParentWindow& m = parent();
  // The mode has to be set first, because layoutModeWindows picks its windows by cycle_.mode().
  cycle_.StartDemonstration();
  for (forms::Menu* menu : {&m.mnuDemo, &m.mnuPractice, &m.mnuCertify, &m.mnuQuit})
    menu->Enabled(false);
  SetModeCaption();
  layoutModeWindows();
}

// Sets the rules for the coming set. Short mode applies to certification alone; practice takes the
// full rules whatever the command line said. Practice also removes a score board left loaded and
// loads the two counter windows it uses in its place.
void PerfectInfoTutor::PrepareSet(shell::SessionMode mode, int /*level*/) {
  if (mode == shell::SessionMode::Certification) {
    cycle_.settings() = SessionRules(g_.ShortSessionMode != 0);
    return;
  }
  cycle_.settings() = SessionRules(false);
  if (score_->IsLoaded()) score_->Unload();
  question_->Load();
  frmstep_->Load();
}

void PerfectInfoTutor::DisableModeMenus() {
  PayoffFrame::DisableModeMenus();
  // The base class handles the shared menus; this entry belongs to this tutor and has to be added
  // here.
  parent().mnuExtra.Enabled(false);
}

void PerfectInfoTutor::LayOutSet(shell::SessionMode mode) {
  // A practice's controls come back in practice mode (the set has started).
  if (mode == shell::SessionMode::Practice) {
    EnableControls();
    answer_->cmdExit.Caption("&End Practice");
  }
  resetPreviousValues();
  answer_->ss1.Visible(false);
  // Moves the window far off the screen but keeps it loaded; ShowPreviousValues later gives it a
  // visible position.
  if (data_->IsLoaded()) data_->Left(30000 * xf());
  layoutModeWindows();
}

// Shows the windows of the current mode and then places them, with positions scaled by the screen
// factors. The mode and the rules must already be set, since the score board takes its captions
// from cycle_.settings().
void PerfectInfoTutor::layoutModeWindows() {
  ShowBackdrop(false);
  ProblemWindow& pw = *problem_;
  AnswerWindow& a = *answer_;
  ParentWindow* owner = &parent();
  switch (cycle_.mode()) {
    case shell::SessionMode::Demonstration:
      cmdStepAns_->Visible(false);
      cmdstepans1_->Visible(true);
      cmdstepans1_->Enabled(false);
      parent().mnuExtra.Enabled(false);
      pw.Show(forms::vbModeless, owner);
      a.Show(forms::vbModeless, owner);
      // Shown after the problem and answer windows, because loading it draws page 1 into both of
      // them.
      demo_->Show(forms::vbModeless, owner);
      for (forms::Control* c : std::initializer_list<forms::Control*>{&a.cmdSubmit, &a.cmdTutor,
                                                                      &a.cmdExit, &a.cmdHelp})
        c->Enabled(false);
      // Both windows are on display only; the student works the demonstration window instead.
      pw.Enabled(false);
      a.Enabled(false);
      pw.Left(25 * xf());
      a.Left(25 * xf());
      // Placed just right of the problem window with a gap of 25 units: at factor 1 its left edge
      // is 25 + the window's width + 25.
      demo_->Left(pw.Left() + pw.Width() + 25 * xf());
      break;
    case shell::SessionMode::Practice:
      question_->Show(forms::vbModeless, owner);
      frmstep_->Show(forms::vbModeless, owner);
      pw.Show(forms::vbModeless, owner);
      a.Show(forms::vbModeless, owner);
      question_->Left(6250 * xf());
      frmstep_->Left(7950 * xf());
      pw.Left(25 * xf());
      a.Left(25 * xf());
      break;
    case shell::SessionMode::Certification: {
      score_->Show(forms::vbModeless, owner);
      payoff::ui::ScoreBoardWindow& b = *score_;
      b.MaxStrikes.Caption(std::to_string(cycle_.settings().strikesAllowed));
      b.Nostrikes.Caption("0");
      b.No_questions.Caption(std::to_string(cycle_.settings().questionsPerSession));
      b.lblstep.Caption(" 1 ");
      pw.Show(forms::vbModeless, owner);
      a.Show(forms::vbModeless, owner);
      pw.Left(25 * xf());
      a.Left(25 * xf());
      b.Move(6300 * xf(), 25);
      a.cmdExit.Caption("&End Certification");
      // A certification is taken without the tutor's help.
      a.cmdTutor.Enabled(false);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------- the bracket

void PerfectInfoTutor::DisableSessionWindows() {
  AnswerWindow& a = *answer_;
  if (cycle_.demonstration()) {
    if (problem_->IsLoaded()) problem_->Enabled(false);
    if (a.IsLoaded()) a.Enabled(false);
    if (demo_->IsLoaded() && g_.FocusedDemoButton >= 1 && g_.FocusedDemoButton <= 3)
      for (forms::CommandButton* b : {&demo_->cmdPrev, &demo_->cmdNext, &demo_->cmdExit})
        b->Enabled(false);
    if (g_.DemoStep == 6 && a.IsLoaded()) {
      // The timer stops before the lit button is noted; a tick while the box is open would light a
      // button again.
      demo_->Timer1.Enabled(false);
      if (a.cmdSubmit.Enabled()) {
        g_.DemoSavedButton = 1;
        a.cmdSubmit.Enabled(false);
      } else if (a.cmdTutor.Enabled()) {
        g_.DemoSavedButton = 2;
        a.cmdTutor.Enabled(false);
      }
    } else if (g_.DemoStep == 7 && a.IsLoaded()) {
      g_.DemoSavedButton = 4;
      a.cmdExit.Enabled(false);
    } else if ((g_.DemoStep == 8 || g_.DemoStep == 9) && demo_->IsLoaded()) {
      demo_->Timer1.Enabled(false);
      shell::WrongBox& box = shell::wrongbox();
      if (box.IsLoaded()) {
        box.tryagain.Enabled(false);
        box.Command2.Enabled(false);
      }
    }
    return;
  }
  // When the wrong-answer box is the one being bracketed, the answer window is left as it is.
  if (BracketWrongBox(false)) return;
  DisableAnswerWindow();
}

// Second half of the bracket, undoing DisableSessionWindows for the same page or step. In the
// demonstration the problem and answer windows stay disabled, as they were before the box opened.
void PerfectInfoTutor::EnableSessionWindows() {
  AnswerWindow& a = *answer_;
  if (cycle_.demonstration()) {
    if (!demo_->IsLoaded()) return;
    if (g_.FocusedDemoButton >= 1 && g_.FocusedDemoButton <= 3) {
      // The ends of the demonstration are worked out again from the page: Prior stays off on page
      // 1 and Next on page 11.
      demo_->cmdPrev.Enabled(g_.DemoStep != 1);
      demo_->cmdNext.Enabled(g_.DemoStep != 11);
      demo_->cmdExit.Enabled(true);
      forms::CommandButton* b = g_.FocusedDemoButton == 1   ? &demo_->cmdPrev
                                : g_.FocusedDemoButton == 2 ? &demo_->cmdNext
                                                            : &demo_->cmdExit;
      if (b->Enabled() && demo_->Visible()) b->SetFocus();
    }
    if (g_.DemoStep == 6 && a.IsLoaded()) {
      demo_->Timer1.Enabled(true);
      // If Submit was lit when the box opened, 1 was saved and Submit is lit again, so the
      // flashing resumes from the same picture.
      if (g_.DemoSavedButton == 1) a.cmdSubmit.Enabled(true);
      if (g_.DemoSavedButton == 2) a.cmdTutor.Enabled(true);
    } else if (g_.DemoStep == 7 && a.IsLoaded()) {
      a.cmdExit.Enabled(true);
    } else if (g_.DemoStep == 8 || g_.DemoStep == 9) {
      shell::WrongBox& box = shell::wrongbox();
      if (box.IsLoaded()) {
        box.tryagain.Enabled(true);
        box.Command2.Enabled(true);
      }
      if (g_.DemoStep == 8) demo_->Timer1.Enabled(true);
    }
    return;
  }
  if (BracketWrongBox(true)) return;
  if (!a.IsLoaded() || !cycle_.running()) return;
  // The caption of the button tells whether an answer is still expected, so changing that text
  // elsewhere means changing it here. With another caption the button still gets enabled, but the
  // text box and Help are left alone.
  const bool awaiting = a.cmdSubmit.Caption() == "&Submit Answer";
  parent().mnuOptions.Enabled(true);
  a.cmdSubmit.Enabled(true);
  a.cmdExit.Enabled(true);
  if (awaiting) {
    a.txtAns.Enabled(true);
    a.cmdHelp.Enabled(true);
  }
  EnableSessionParts();
  // The focus returns to where the student was working: the grid in step 2, the text box in the
  // other steps, or the button once the answer is no longer awaited.
  if (awaiting) {
    if (cycle_.step() != 2 && a.txtAns.Enabled() && a.txtAns.Visible())
      a.txtAns.SetFocus();
    else if (cycle_.step() == 2 && a.ss1.Visible() && a.ss1.Enabled())
      a.ss1.SetFocus();
  } else if (a.cmdSubmit.Enabled() && a.cmdSubmit.Visible()) {
    a.cmdSubmit.SetFocus();
  }
}

// In practice the About box gives the Practice menu back: choosing it
// starts practice again at problem 1.
void PerfectInfoTutor::AboutClosed() {
  parent().Enabled(true);
  if (cycle_.practice()) parent().mnuPractice.Enabled(true);
  parent().mnuOptions.Enabled(true);
}

// ---------------------------------------------------------------- ending a session

void PerfectInfoTutor::CloseSessionWindows() {
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) {
    box.Left(30000 * xf());
    box.Unload();
  }
  // Stopped before the windows are unloaded, so that no tick works on a page being taken down.
  if (demo_->IsLoaded()) demo_->Timer1.Enabled(false);
  if (tutor_->IsLoaded() && tutor_->Visible()) {
    tutor_->Left(30000 * xf());
    tutor_->Hide();
    g_.TutorActive = 0;
  }
  ParkAndUnload({answer_.get(), question_.get(), frmstep_.get(), problem_.get(), data_.get(),
                 demo_.get(), score_.get()});
  session_.WrongBoxOpen = 0;
}

// Ends the session, brings back the backdrop and turns off both ways to the previous values.
// DemoEnd finishes through here too.
void PerfectInfoTutor::endToIdle() {
  EndSession();
  ShowBackdrop(true);
  parent().mnuExtra.Enabled(false);
  resetPreviousValues();
}

bool PerfectInfoTutor::pending() const { return cycle_.passPending(); }

// ---------------------------------------------------------------- the Previous Values window

void PerfectInfoTutor::ShowPreviousValues() {
  // Previous values can be opened in step 3 of a running session; other calls do nothing.
  if (!cycle_.running() || cycle_.step() != 3) return;
  // The button and the menu entry go off as the window opens, so neither can open it a second time
  // until they are enabled again.
  resetPreviousValues();
  parent().mnuExtra.Enabled(false);
  DataWindow& d = *data_;
  // In certification the window takes the left edge of the score board; otherwise it stands at
  // 6500 scaled units.
  const double left = cycle_.certification() && score_->IsLoaded() ? score_->Left() : 6500 * xf();
  d.Show(forms::vbModeless, &parent());
  // Set on each opening, since LayOutSet may have left the window parked off the screen.
  d.Left(left);
  recordData();
  AnswerWindow& a = *answer_;
  // Gives the focus back to the answer box, so the student can go on typing with the values in
  // view.
  if (a.txtAns.Enabled() && a.txtAns.Visible()) a.txtAns.SetFocus();
}

}  // namespace perfectinfo::ui
