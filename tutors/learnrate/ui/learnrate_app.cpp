/*
 * Runs the learning-curve tutor: it owns the windows, wires their buttons and menus to its
 * methods, and carries the program from the idle main window through practice, certification or
 * demonstration and back. The session and its driver keep the mode, the question number and the
 * strikes, while the methods here draw the questions, check the answers and show the boxes. An
 * answer goes from the Submit button through the driver to the check; after a wrong one, the box
 * offers another try or opens the Tutor window with a hint or the solution. The flags in s_ are
 * shared by these paths and tell which hints have been seen. Work that opens another window is put
 * between DisableControls and EnableControls.
 */
#include "tutors/learnrate/ui/learnrate_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/win/qt_bridge.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/calculator.h"
#include "shell/frame/instance.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "shell/pages/run_writer.h"
#include "shell/session/outside_records.h"
#include "shell/session/session_boxes.h"
#include "shell/session/session_skeleton.h"
#include "shell/session/tutorstart.h"
#include "tutors/learnrate/engine/answer_entry.h"
#include "tutors/learnrate/ui/lecture_pages.h"

namespace learnrate::ui {

namespace {

float xf() { return shell::state().XFactor; }
float yf() { return shell::state().YFactor; }

// The numbers of the counters, written with one leading blank.
std::string counted(int n) { return " " + std::to_string(n); }

}  // namespace

// The windows are made here and loaded later. demo_ is not among them, so code that reaches for it
// tests it for null first. The handlers capture `this`, so the tutor must live as long as its
// windows can raise events.
LearnrateTutor::LearnrateTutor(forms::RandomSource& random)
    : random_(random), ledger_(shell::state().variant.enrolmentLibrary) {
  main_ = std::make_unique<MainWindow>();
  answer_ = std::make_unique<AnswerForm>();
  data_ = std::make_unique<DataForm>();
  counter_ = std::make_unique<QuestionCounter>();
  table_ = std::make_unique<TableForm>();
  // A second table form, for the table help and the Tutor window. The main one is parked off
  // screen meanwhile and keeps its own state.
  table2_ = std::make_unique<TableForm>(true);
  help_ = std::make_unique<TableHelp>();
  tutor_ = std::make_unique<TutorWindow>();

  MainWindow& m = *main_;
  m.mnudemo.onClick = [this] { StartDemonstration(); };
  m.mnupractice.onClick = [this] { commands_.StartPractice(); };
  m.mnucertify.onClick = [this] { commands_.StartCertification(); };
  m.mnutable.onClick = [this] { ToggleLcTable(); };
  m.table.onClick = [this](int i) {
    if (i == 0) ToggleLcTable();
    if (i == 1) OpenTableHelp();
  };
  m.mnutoolbar.onClick = [this] { ToggleToolbar(); };
  m.mnucalculator.onClick = [this] { Calculator(); };
  m.calculator.onClick = [this] {
    if (main_->toolbar.Visible() && main_->toolbar.Enabled()) main_->toolbar.SetFocus();
    if (session_.running()) focusAnswer();
    Calculator();
  };
  m.mnucalchelp.onClick = [] { shell::calculator().ShowCalcHelp(); };
  m.calcHelpButn.onClick = [this] {
    if (main_->toolbar.Visible() && main_->toolbar.Enabled()) main_->toolbar.SetFocus();
    shell::calculator().ShowCalcHelp();
  };
  // A click on the bar itself hands the focus back to the work at hand: the demonstration's
  // button, the answer form, or, with no session, the bar.
  m.toolbar.onClick = [this] {
    if (session_.demonstration() && demo_)
      demo_->FocusOn(demo_->FocusButton());
    else if (session_.running())
      focusAnswer();
    else if (main_->toolbar.Visible() && main_->toolbar.Enabled())
      main_->toolbar.SetFocus();
  };
  m.printCertificate.onClick = [this] { PrintCertificate(); };
  m.mnucertseries.onClick = [this] { CertificationSeries(); };
  m.aboutModule.onClick = [this] { About(); };
  // Unloading raises onQueryUnload, so the menu asks the same question as closing the window in
  // another way.
  m.mnuquit.onClick = [this] { main_->Unload(); };
  m.onQueryUnload = [this](int& cancel, int) {
    if (!ConfirmQuit()) cancel = 1;
  };
  // Other forms are unloaded with the main one, those that are loaded. demo_ stands outside the
  // list because it may be null.
  m.onUnload = [this](int&) {
    for (forms::Form* f : std::initializer_list<forms::Form*>{
             tutor_.get(), table2_.get(), help_.get(), &shell::wrongbox(), &shell::frmstrike(),
             counter_.get(), answer_.get(), data_.get(), table_.get()})
      if (f->IsLoaded()) f->Unload();
    if (demo_ && demo_->IsLoaded()) demo_->Unload();
    if (shell::state().FactorSnapped != 0) shell::frmblack().Unload();
    shell::calculator().HideCalculator();
    // A zero timer fires once the event loop has control again, so the quit comes after this
    // handler has returned and not in the middle of the unload.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  };

  AnswerForm& a = *answer_;
  a.submit.onClick = [this] { Submit(); };
  a.Endpractice.onClick = [this] { EndPracticeClick(); };
  a.tutor.onClick = [this] { OpenTutorButton(); };
  TutorWindow& t = *tutor_;
  // k is captured by value; a reference would outlive the loop variable.
  for (int k = 1; k <= 3; ++k) t.hintItem(k).onClick = [this, k] { ShowHintLevel(k); };
  t.cmdnext.onClick = [this] { NextPageButton(); };
  t.cmdprev.onClick = [this] { PrevPageButton(); };
  for (int page = 1; page <= kLecturePages; ++page)
    if (page != 7) t.pageItem(page).onClick = [this, page] { LectureMenu(page); };
  t.mnuclose.onClick = [this] { CloseTutor(); };
  t.table.onClick = [this] { TutorLcTable(); };
  t.answer.onClick = [this] { SolutionMenu(); };
  a.answerbox.onKeyPress = [this](int& key) { answerKeyPress(key); };
  a.answerbox.onKeyDown = [this](int& key, int shift) { answerKeyDown(key, shift); };

  table_->tableclose.onClick = [this] { CloseLcTable(); };
  table2_->tableclose.onClick = [this] { CloseSecondTable(); };
  m.mnutablehelp.onClick = [this] { OpenTableHelp(); };
  help_->mnushow.onClick = [this] { ShowSecondTable(); };
  // The help window can close while the second table it opened is still loaded; the table goes
  // with it.
  help_->onQueryUnload = [this](int&, int) {
    if (table2_->IsLoaded()) table2_->Unload();
  };

  shell::wrongbox().scriptAnswerable(true);
  // The box is a child of the main window, as the Data and Estimate windows
  // are: its place is in the main window's work area, below the tool bar.
  shell::wrongbox().MDIChild(true);
}

LearnrateTutor::~LearnrateTutor() = default;

// "practice" is also the answer when no session runs, since the other two modes are tested and the
// rest falls through.
const char* LearnrateTutor::modeName() const {
  if (session_.demonstration()) return "demonstration";
  return session_.certification() ? "certification" : "practice";
}

// Used as an index into the four-entry tables of window places, so it must stay within 0 to 3.
int LearnrateTutor::modeNumber() const { return shell::SessionModeNumber(session_.mode()); }

// A message box with the rest of the tutor switched off around it. EnableControls also puts the
// focus back, so a refused key returns the student to the answer box.
int LearnrateTutor::message(const std::string& text, int flags, const std::string& title) {
  DisableControls();
  const int answer = forms::MsgBox(text, flags, title);
  EnableControls();
  return answer;
}

// ---------------------------------------------------------------- start-up

void LearnrateTutor::Start(std::string_view commandLine) {
  student_ = shell::StartTutor({kTitle, main_.get(), false}, commandLine);
  MainWindow& m = *main_;
  if (!m.IsLoaded()) m.Load();
  // Leaves the session idle before the window shows; later steps take their branch from
  // session_.idle().
  session_.End();
  m.Caption(kTitle);
  shell::TrimSystemMenu(m);
  m.Show();
  ledger_.SetMainWindow(win32::WindowFromWidget(m.window()));
  shell::LoadPictureFile(m.calculator, "calc.bmp");
  shell::CopyrightSplash& splash = shell::copyright();
  splash.scriptAnswerable(true);
  // Modal: what follows, the menus' enabling included, runs once the splash has been closed.
  splash.Show(forms::vbModal);
  forms::Screen().MousePointer(11);
  for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuoptions, &m.mnutable,
                            &m.mnutablehelp, &m.mnuquit})
    menu->Enabled(true);
  m.table[0].Enabled(true);
  m.table[1].Enabled(true);
  m.Enabled(true);
  // The table is loaded and shown once, then parked far to the right and disabled. From here on
  // "closed" means parked, and mnutable's check mark is the record of whether the table is open.
  // Opening it is then a move and not a load.
  table_->Load();
  table_->Show(forms::vbModeless);
  table_->Left(30000 * xf());
  table_->Enabled(false);
  m.ZOrder(0);
  shell::state().LoadingResource = -1;
  shell::state().ResourceName = "rovozav.bmp";
  shell::LoadResourceBitmap(m.Picture1, "rovozav.bmp");
  shell::state().LoadingResource = 0;
  m.Picture1.Visible(true);
  forms::Screen().MousePointer(0);
  if (m.Enabled() && m.Visible()) m.SetFocus();
}

// The caption is built anew from kTitle, so the mode's suffix does not pile up from one session to
// the next and falls away when none runs.
void LearnrateTutor::setCaption() {
  std::string caption = kTitle;
  if (session_.demonstration()) caption += "--Demonstration Mode";
  if (session_.practice()) caption += "--Practice Mode";
  if (session_.certification()) caption += "--Certification Mode";
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

// ---------------------------------------------------------------- modes

void LearnrateTutor::PrepareSet(shell::SessionMode mode, int /*level*/) {
  // An open table moves to the place of the mode passed in. The two places end nearly level: 1950
  // + 3900 = 5850 in practice and 2300 + 3540 = 5840 in certification. They repeat the entries 2
  // and 3 of placeTable, and a change to one needs the same change there.
  MainWindow& m = *main_;
  m.Picture1.Visible(false);
  if (mode == shell::SessionMode::Practice) {
    m.toolbar.Enabled(true);
    if (m.mnutable.Checked()) table_->Move(5900 * xf(), 1950 * yf(), 3510 * xf(), 3900 * yf());
  } else if (m.mnutable.Checked()) {
    table_->Move(5900 * xf(), 2300 * yf(), 3510 * xf(), 3540 * yf());
  }
}

void LearnrateTutor::ShowModeCaption(const std::string& caption) {
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

// Options stays on during a session while the other modes and Quit are off.
void LearnrateTutor::DisableModeMenus() {
  MainWindow& m = *main_;
  for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuquit})
    menu->Enabled(false);
  m.mnuoptions.Enabled(true);
}

void LearnrateTutor::LayOutSet(shell::SessionMode /*mode*/) {
  MainWindow& m = *main_;
  // With the bar switched off while idle, it still stands there as a blank strip (see
  // ToggleToolbar); a session takes the strip away too.
  if (!m.mnutoolbar.Checked()) m.toolbar.Visible(false);
  if (session_.practice()) {
    counter_->QuestionsPerSession = session_.settings().questionsPerSession;
    counter_->Load();
    counter_->ShowNumber(1);
    counter_->Show();
    counter_->Left(6800 * xf());
  } else {
    shell::ScoreBoard& board = shell::LoadScoreBoard(
        LearnrateScoreBoardLayout(),
        {3, session_.settings().questionsPerSession, session_.settings().strikesAllowed});
    board.Label1[0].Caption("out of");
    ResetScoreBoard();
    board.Show(forms::vbModeless, main_.get());
    // When FactorSnapped is set, the board's place is reckoned from the main window's corner: with
    // XFactor 1 and the window at 600, it stands at 5900 + 600 = 6500. Otherwise nothing is added.
    board.Left(5900 * xf() + (shell::state().FactorSnapped != 0 ? m.Left() : 0));
    board.Top(250 * yf() + (shell::state().FactorSnapped != 0 ? m.Top() : 0));
  }
  // Both forms have their mode before either loads.
  data_->SessionMode = answer_->SessionMode = modeNumber();
  data_->Load();
  answer_->Load();
  data_->Show();
  answer_->Show();
  answer_->Left(300 * xf());
  data_->Left(300 * xf());
  answer_->Endpractice.Caption(session_.practice() ? "&End Practice" : "&End Certification");
}

// The first question of a set. The history is cleared first, so the types drawn in the last set
// have no say in this one.
void LearnrateTutor::FirstProblem(shell::SessionMode /*mode*/) {
  s_.history.Reset();
  // Up just for the length of Follow: NextProblem reads it and leaves the controls alone for the
  // first question. The question must therefore be shown within this call and not later.
  firstProblem_ = true;
  driver_.Follow(session_.NextQuestion());
  firstProblem_ = false;
  focusAnswer();
}

// Closes the set's windows whichever mode it was, and ends the session last. It can be called with
// some of them not loaded, since each is tested first.
void LearnrateTutor::EndSession() {
  // An open table is put away as ToggleLcTable does it: parked, disabled, check mark off.
  MainWindow& m = *main_;
  if (m.mnutable.Checked()) {
    table_->Left(30000 * xf());
    table_->Enabled(false);
    m.mnutable.Checked(false);
    m.table[0].Enabled(true);
  }
  // The list below may not hold a null pointer, so without a demonstration the counter stands in.
  // It is then listed twice, and the second time IsLoaded is already false.
  forms::Form* demo = demo_.get();
  if (demo == nullptr) demo = counter_.get();
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{&shell::frmstrike(), counter_.get(), data_.get(),
                                           answer_.get(), demo, &shell::wrongbox()})
    if (f->IsLoaded()) {
      f->Left(30000);
      f->Unload();
    }
  s_.WrongBoxOpen = false;
  m.ZOrder(0);
  m.Enabled(true);
  session_.End();
}

// The set's windows go (the driver ends the engine); a pass earned closes
// the certification series.
void LearnrateTutor::CloseSet() {
  // The pass is read before EndSession, which ends the session that holds it.
  if (session_.certification() && session_.pass().passed) main_->mnucertseries.Enabled(false);
  main_->Enabled(true);
  EndSession();
}

// The public step back to idle: it adds the focus to what backToIdle restores, provided the window
// can take it.
void LearnrateTutor::BackToIdle() {
  backToIdle();
  if (main_->Enabled()) main_->SetFocus();
}

// Back to the idle main window after a session.
void LearnrateTutor::backToIdle() {
  // Expects the session to have ended. setCaption and EnableControls read its mode, and with a
  // session still running the title would keep its suffix and the work's forms would be looked
  // for.
  MainWindow& m = *main_;
  m.Enabled(true);
  for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuoptions, &m.mnuquit})
    menu->Enabled(true);
  m.toolbar.Enabled(true);
  setCaption();
  m.Picture1.Visible(true);
  EnableControls();
  if (m.toolbar.Visible() && m.toolbar.Enabled()) m.toolbar.SetFocus();
}

// ---------------------------------------------------------------- questions

shell::ShownPiece LearnrateTutor::PickLearningQuestion() {
  // Draws the next question and sets the forms back to an unanswered state. What belongs to the
  // last question, the hints seen and the solution shown, is cleared here, so the wrong-answer box
  // starts again from the first hint.
  s_.HintShown1 = s_.HintShown2 = s_.HintShown3 = false;
  s_.SolutionShown = 0;
  AnswerForm& a = *answer_;
  a.anslabel.ForeColor(forms::vbRed);
  a.correctanslbl.Visible(false);
  a.correctansbox.Visible(false);
  // CurrentQuestionType is still the last question's here: the percent signs of a type 5 are taken
  // away before the new type is known, and put back below if it is 5 again.
  if (s_.CurrentQuestionType == 5) {
    a.lblper.Visible(false);
    a.lblper1.Visible(false);
  }
  const int previous = s_.CurrentQuestionType;
  const int type = s_.history.Pick(random_, session_.question(), previous);
  const shell::ShellState& sh = shell::state();
  // The type is stored in CurrentQuestionType once the question has been made; the next draw
  // passes it to Pick as the previous one.
  s_.question = MakeQuestion(type, random_, sh.FontFactor, sh.XFactor);
  s_.CurrentQuestionType = type;
  printDataForm();
  a.lable1.Caption(s_.question.question);
  if (type == 5) {
    a.lblper.ForeColor(forms::vbRed);
    a.lblper.Visible(true);
  }
  a.Caption("Estimate");
  scrollTableHome();
  a.Enabled(true);
  a.answerbox.Text("");
  a.answerbox.Enabled(true);
  s_.HintsShown = 0;
  s_.CurrentHint = 0;
  a.tutor.Enabled(session_.practice());
  // The box must be enabled by now, or focusAnswer has nothing to give the focus to.
  focusAnswer();
  return {PlainDataText(s_.question), {{"question", {{s_.question.question}}}}};
}

// Prints the question's data text on a cleared form in millimetres. The commas change the type
// size on the way, so the size found at the start is put back at the end; otherwise the next
// question would start from the last comma's size.
void LearnrateTutor::printDataForm() {
  DataForm& d = *data_;
  const float ff = shell::state().FontFactor;
  d.Cls();
  d.ScaleMode(forms::vbMillimeters);
  d.CurrentX(0);
  d.CurrentY(0);
  const float body = d.FontSize();
  // The units are the pixels of 1 mm across and down, so they are taken after ScaleMode has set
  // millimetres.
  shell::RunWriting mm;
  mm.gapUnit = d.toPixelsW(1);
  mm.raiseUnit = d.toPixelsH(1);
  // The comma stands 1.2 mm up in 13.5 points and leaves the type at 9.75
  // (times the font factor); the list comma keeps the large screens' sizes
  // smaller and leaves the type as it was.
  mm.comma.raise = 1.2;
  mm.comma.points = 13.5;
  mm.comma.after = 9.75;
  // A font factor of 1.6 is a float and is tested as a narrow range, 1.59 to 1.61, and not for
  // equality.
  if (s_.question.type == 4 && ff > 1.59f && ff < 1.61f) {
    mm.comma.points = 11;
    mm.comma.after = 0;
  }
  shell::PrintRuns(d, s_.question.dataText, mm);
  d.FontSize(body);
}

// ---------------------------------------------------------------- answers

void LearnrateTutor::Submit() {
  // The Submit button has more than one caption, and the driver is told which one was pressed. The
  // check is passed as a function for the driver to call; it holds `typed` by reference and so
  // must run before this method returns.
  if (!session_.running() || !answer_->IsLoaded()) return;
  AnswerForm& a = *answer_;
  // A student over the strike limit gets no further check; the click goes to the driver's end of
  // the set. While the driver is locked this is not started.
  if (session_.certification() && session_.tooManyStrikes() && !driver_.locked()) {
    driver_.TooManyErrors();
    return;
  }
  const std::string typed = forms::Trim(a.answerbox.Text());
  driver_.Submit(a.submit.Caption(), typed, [this, &typed] {
    // The order matters: an empty text and one of improper format are told apart first, so
    // CheckLearningAnswer sees just entries that passed both.
    if (typed.empty()) return shell::Check::Empty;
    if (IsImproperFormat(typed)) return shell::Check::ImproperFormat;
    return CheckLearningAnswer(s_.question, typed) ? shell::Check::Right : shell::Check::Wrong;
  });
}

std::string LearnrateTutor::QuestionShown() { return s_.question.question; }

// The offer after wrong tries names the way on that the hints shown leave.
std::string LearnrateTutor::BoxText(shell::SessionBox box, const std::string& rowText) {
  // The other boxes keep the text they came with.
  if (box != shell::SessionBox::WrongOffer) return rowText;
  const std::string q = "\"";
  const std::string first =
      s_.HintShown3
          ? "At any time selecting " + q + "Display Solution" + q + " and then " + q + "Close" + q +
                " allows you to move on to the next problem."
          : "At any time selecting " + q + "Display Hint" + q + " followed by " + q + "Solution" +
                q + " and then " + q + "Close" + q + " allows you to move on to the next problem.";
  const std::string second =
      s_.HintShown3 ? "You have incorrectly answered this problem several times.  Do you wish to "
                      "have the answer displayed and move on to the next problem?"
                    : "You have incorrectly answered this problem several times.  Do you wish to "
                      "have the answer displayed and  move on to the next problem?";
  return first + "\r\r" + second;
}

bool LearnrateTutor::Message(const shell::SessionMessage& m) {
  // The early pass asked closes the certification series, whatever the answer.
  if (m.box == shell::SessionBox::EarlyPass) main_->mnucertseries.Enabled(false);
  if (m.box == shell::SessionBox::FormatStrike) main_->Enabled(true);
  return shell::ShowSessionMessage(m, kTitle);
}

void LearnrateTutor::LockWork(bool locked) {
  if (locked)
    DisableControls();
  else
    EnableControls();
}

// The strikes have a place on the score board, which practice does not load, so the call does
// nothing there.
void LearnrateTutor::ShowStatus() {
  if (session_.certification() && shell::frmstrike().IsLoaded())
    shell::frmstrike().NoStrikes.Caption(counted(session_.strikes()));
}

// Shows the correct answer beside the student's. The red goes from the student's label to the
// correct answer, and for type 5 the percent signs follow the same way. With the answer form
// closed it does nothing.
shell::ShownPiece LearnrateTutor::ShowAnswer() {
  if (!answer_->IsLoaded()) return {{}, {}, false};
  AnswerForm& a = *answer_;
  a.anslabel.ForeColor(forms::vbBlack);
  a.correctanslbl.Visible(true);
  a.correctansbox.Visible(true);
  a.correctansbox.ForeColor(forms::vbRed);
  if (s_.question.type == 5) {
    a.lblper.ForeColor(forms::vbBlack);
    a.lblper1.Visible(true);
  }
  a.correctansbox.Caption(CorrectAnswerText(s_.question));
  // No more typing into an answered question. EnableControls keeps the box off for as long as the
  // Submit button has another caption.
  a.answerbox.Enabled(false);
  // No record: the answer box's neighbour shows it.
  return {{}, {}, false};
}

// The caption is more than a label: EnableControls, focusAnswer and CloseTutor compare it with
// kSubmitAnswerCaption to learn whether the question is still open. Any other caption gets the
// focus, so that Enter moves the student on.
void LearnrateTutor::ShowSubmitCaption(const std::string& caption) {
  if (!answer_->IsLoaded()) return;
  AnswerForm& a = *answer_;
  a.submit.Caption(caption);
  if (caption != shell::kSubmitAnswerCaption && a.submit.Enabled() && a.submit.Visible())
    a.submit.SetFocus();
}

// The next question: the counter or the score board moves on.
shell::ShownPiece LearnrateTutor::NextProblem() {
  if (session_.practice())
    counter_->ShowNumber(session_.question());
  else
    shell::frmstrike().currentQnum.Caption(counted(session_.question()));
  shell::ShownPiece piece = PickLearningQuestion();
  // For a first question the caller still has the set to finish, so the controls are left to it.
  if (!firstProblem_ && session_.running()) EnableControls();
  return piece;
}

// Another round of practice in the same windows: the counter returns to 1 and the history of drawn
// types is cleared, while the forms stay loaded.
shell::ShownPiece LearnrateTutor::ContinuePracticing() {
  AnswerForm& a = *answer_;
  a.correctanslbl.Visible(false);
  a.correctansbox.Visible(false);
  counter_->ShowNumber(1);
  a.answerbox.Text("");
  s_.history.Reset();
  EnableControls();
  return PickLearningQuestion();
}

// Back to question 1 and no strikes. The two literals have the leading blank that `counted` gives
// the other numbers.
void LearnrateTutor::ResetScoreBoard() {
  shell::ScoreBoard& board = shell::frmstrike();
  if (!board.IsLoaded()) return;
  board.LabelStep.Caption(counted(session_.settings().questionsPerSession));
  board.currentQnum.Caption(" 1");
  board.MaxStrikes.Caption(counted(session_.settings().strikesAllowed));
  board.NoStrikes.Caption(" 0");
}

// Two calls for whoever has to show or register a pass. They read student_ when they are called,
// not when this is, so a series chosen in between is taken into account.
shell::CertificateCalls LearnrateTutor::Certificate() {
  return {[this](int firstTime) {
            ledger_.ShowCertCode(student_, kProductCode, kModuleCode, firstTime);
          },
          [this] { return ledger_.RegisterCertCode(student_, kProductCode, kModuleCode); }};
}

// Practice ends at once. Certification asks first, and a pass still pending is then handed over
// instead of the set being closed as unfinished. Clicks while the driver is locked are ignored.
void LearnrateTutor::EndPracticeClick() {
  if (!session_.running() || driver_.locked()) return;
  if (session_.certification()) {
    shell::SessionMessage confirm;
    confirm.text = "Are you sure you want to exit\rCertification Mode?";
    confirm.title = "End Certification";
    confirm.question = true;
    if (!driver_.Show(confirm)) return;
    if (session_.passPending()) {
      driver_.HandOver();
      return;
    }
  }
  main_->ZOrder(0);
  driver_.EndSet();
}

// The box over the answer form; the driver has locked the work.
void LearnrateTutor::ShowWrongBox() {
  main_->Enabled(true);
  // Copied into the load handler, so the box's captions are those of the mode it was opened in.
  const bool certification = session_.certification();
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  setup.onLoad = [this, certification](shell::WrongBox& b) {
    b.Move(2340, 1400, 4575, 1965);
    b.tryagain.Caption(certification ? " Display &Answer" : "Try &Again");
    // Practice offers a hint until the third has been seen, then the solution; certification
    // offers the solution from the start. Explain compares this exact text, ampersand included, so
    // the two must change together.
    b.Command2.Caption(certification || s_.HintShown3 ? "Display &Solution" : "Display &Hint");
    b.Command2.Enabled(true);
    b.Timer1.Interval(600);
    answer_->submit.Enabled(false);
    answer_->tutor.Enabled(false);
    answer_->Endpractice.Enabled(false);
    s_.WrongBoxOpen = true;
  };
  setup.tryAgain = [this](const std::string& caption) {
    // The flag is lowered before the driver is told, since the driver may go on to the next step
    // within the call.
    s_.WrongBoxOpen = false;
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain, caption);
  };
  setup.explain = [this](const std::string& caption) {
    s_.WrongBoxOpen = false;
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, caption);
  };
  shell::ShowWrongBox(setup);
}

// Anything but the exact hint caption leads to the solution.
void LearnrateTutor::Explain(const std::string& caption) {
  if (caption == "Display &Hint")
    DisplayHintFromWrongBox();
  else
    DisplaySolutionFromWrongBox();
}

// Judges a character before the box takes it. Setting key to 0 swallows it; leaving it lets the
// box enter it as usual. A refusal may be silent, or come with a message and, if the verdict asks
// for it, a beep.
void LearnrateTutor::answerKeyPress(int& key) {
  AnswerForm& a = *answer_;
  // Enter is the form's: its default button, Submit, takes it.
  if (key == 13) return;
  const std::string box = a.answerbox.Text();
  const std::string selection = a.answerbox.SelText();
  EntryVerdict v;
  // 22 is the character of Ctrl+V. The trimmed text is put back on the clipboard because the box
  // does the pasting itself and would otherwise take the blanks that were not judged.
  if (key == 22) {
    const std::string clip = forms::Trim(forms::Clipboard().GetText());
    forms::Clipboard().SetText(clip);
    v = PasteByCtrlV(clip, box, selection);
  } else {
    v = TypedKey(key, box, selection);
  }
  if (v.accept) return;
  key = 0;
  if (v.silent) return;
  if (v.beep) QApplication::beep();
  message(v.message, forms::vbExclamation, kEntryTitle);
}

// Shift+Insert pastes as well, but Insert (45) gives no character, so answerKeyPress does not see
// it. Bit 1 of `shift` is the Shift key; other keys pass through untouched.
void LearnrateTutor::answerKeyDown(int& key, int shift) {
  if (key != 45 || (shift & 1) == 0) return;
  const std::string clip = forms::Trim(forms::Clipboard().GetText());
  forms::Clipboard().SetText(clip);
  const EntryVerdict v =
      PasteByShiftInsert(clip, answer_->answerbox.Text(), answer_->answerbox.SelText());
  if (v.accept) return;
  key = 0;
  QApplication::beep();
  message(v.message, forms::vbExclamation, kEntryTitle);
}

// Enters a character from code by the same rules as the keyboard. No real key event follows, so an
// accepted character is applied to the text here, at its end: "38" and "." make "38.".
void LearnrateTutor::TypeKey(int keyAscii) {
  if (!answer_->IsLoaded() || !answer_->answerbox.Enabled()) return;
  int key = keyAscii;
  answerKeyPress(key);
  if (key == 0) return;
  if (key == 13) {
    // Enter presses Submit just when the button could be pressed by hand.
    if (answer_->submit.Enabled() && answer_->submit.Visible()) answer_->submit.click();
    return;
  }
  std::string text = answer_->answerbox.Text();
  // 8 is the backspace; on an empty text it changes nothing. Other characters stop at ten, and an
  // eleventh is dropped.
  if (key == 8) {
    if (!text.empty()) text.pop_back();
  } else if (text.size() < 10) {
    text += static_cast<char>(key);
  }
  answer_->answerbox.Text(text);
}

// ---------------------------------------------------------------- controls

void LearnrateTutor::DisableControls() {
  // Switches off the main window's menus and bar, an open table, and then the forms of whatever
  // runs. Calls are not counted: a single EnableControls undoes any number of them.
  MainWindow& m = *main_;
  m.toolbar.Enabled(false);
  for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuoptions, &m.mnuquit})
    menu->Enabled(false);
  // A parked table is disabled already and is left out.
  if (m.mnutable.Checked()) {
    table_->Enabled(false);
    table_->tableclose.Enabled(false);
  }
  if (session_.demonstration()) {
    demoDisable();
    return;
  }
  if (!session_.running() || !answer_->IsLoaded()) return;
  AnswerForm& a = *answer_;
  data_->Enabled(false);
  if (session_.practice() && counter_->IsLoaded()) counter_->Enabled(false);
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&a.answerbox, &a.submit, &a.tutor, &a.Endpractice})
    c->Enabled(false);
  a.Enabled(false);
  if (session_.certification() && shell::frmstrike().IsLoaded()) shell::frmstrike().Enabled(false);
}

// Sets the controls by the state of the session, not by what they were before DisableControls. A
// caller that needs something else, such as CloseTutor in certification, must set it after this
// call.
void LearnrateTutor::EnableControls() {
  MainWindow& m = *main_;
  m.Enabled(true);
  m.toolbar.Enabled(true);
  m.mnuoptions.Enabled(true);
  if (m.mnutable.Checked()) {
    table_->Enabled(true);
    table_->tableclose.Enabled(true);
  }
  // The mode menus and Quit return in the idle state alone; during a session they stay as
  // DisableModeMenus left them.
  if (session_.idle()) {
    for (forms::Menu* menu : {&m.mnudemo, &m.mnupractice, &m.mnucertify, &m.mnuquit})
      menu->Enabled(true);
    return;
  }
  if (session_.demonstration()) {
    demoEnable();
    return;
  }
  if (!session_.running() || !answer_->IsLoaded()) return;
  AnswerForm& a = *answer_;
  data_->Enabled(true);
  if (session_.practice() && counter_->IsLoaded()) counter_->Enabled(true);
  a.Enabled(true);
  // Typing is possible while the button still submits. Once its caption has changed, the question
  // is settled and the box stays off.
  a.answerbox.Enabled(a.submit.Caption() == shell::kSubmitAnswerCaption);
  a.submit.Enabled(true);
  a.Endpractice.Enabled(true);
  a.tutor.Enabled(session_.practice());
  if (session_.certification() && shell::frmstrike().IsLoaded()) shell::frmstrike().Enabled(true);
  focusAnswer();
}

// The focus goes to the next useful control: the answer box while the question is open, the Submit
// button once its caption has changed. A disabled control is passed over, so the focus then stays
// where it is.
void LearnrateTutor::focusAnswer() {
  if (!answer_->IsLoaded()) return;
  AnswerForm& a = *answer_;
  if (a.submit.Caption() != shell::kSubmitAnswerCaption) {
    if (a.submit.Enabled()) a.submit.SetFocus();
  } else if (a.answerbox.Enabled()) {
    a.answerbox.SetFocus();
  }
}

// ---------------------------------------------------------------- options

// The grid back at its left edge and top, the headings in view.
void LearnrateTutor::scrollTableHome() {
  if (!table_->IsLoaded()) return;
  table_->Table.LeftCol(1);
  table_->Table.TopRow(1);
}

// One place for each mode number, in units that XFactor and YFactor scale: at a factor of 1.6 the
// left edge 5900 becomes 9440. Entries 2 and 3 are practice and certification, as in PrepareSet.
void LearnrateTutor::placeTable() {
  struct Place {
    double height, top, left;
  };
  static const Place places[4] = {
      {3900, 700, 3000}, {3800, 1200, 1000}, {3900, 1950, 5900}, {3540, 2300, 5900}};
  const Place& p = places[modeNumber()];
  table_->Move(p.left * xf(), p.top * yf(), 3510 * xf(), p.height * yf());
}

void LearnrateTutor::ToggleLcTable() {
  MainWindow& m = *main_;
  m.Picture1.Visible(false);
  // After an unload the table is brought back in its parked state, and the code below then treats
  // it like any closed one.
  if (!table_->IsLoaded()) {
    table_->Load();
    table_->Show(forms::vbModeless);
    table_->Left(30000 * xf());
  }
  if (m.mnutable.Checked()) {
    m.mnutable.Checked(false);
    // The picture belongs to the idle window with the table closed. EnableControls does not
    // restore it, so the methods that hide it see to its return themselves.
    if (session_.idle()) m.Picture1.Visible(true);
    m.table[0].Enabled(true);
    table_->Left(30000 * xf());
    table_->Enabled(false);
    if (session_.running()) focusAnswer();
    return;
  }
  // From here the table counts as open. It is scrolled home and placed before it comes to the
  // front.
  m.mnutable.Checked(true);
  scrollTableHome();
  placeTable();
  table_->tableclose.Enabled(true);
  table_->ZOrder(0);
  table_->Enabled(true);
  // In a session the focus returns to the work and not to the table, so the student can go on
  // typing.
  if (session_.demonstration())
    focusDemo();
  else if (session_.running())
    focusAnswer();
  else if (table_->Enabled())
    table_->SetFocus();
}

// The demonstration window takes the focus back when it can.
void LearnrateTutor::focusDemo() {
  // demo_ is null until a demonstration has made it, so the pointer is tested first.
  if (demo_ && demo_->IsLoaded() && demo_->Visible() && demo_->Enabled()) demo_->SetFocus();
}

// The table's own Close button: the same parking as in ToggleLcTable, with the focus given to what
// lies behind.
void LearnrateTutor::CloseLcTable() {
  MainWindow& m = *main_;
  table_->Left(30000 * xf());
  m.mnutable.Checked(false);
  table_->Enabled(false);
  m.table[0].Enabled(true);
  if (session_.idle()) {
    m.Picture1.Visible(true);
    if (m.Enabled()) m.SetFocus();
  } else if (session_.demonstration()) {
    focusDemo();
  } else if (session_.running() && answer_->IsLoaded() && answer_->Enabled()) {
    focusAnswer();
  }
}

void LearnrateTutor::OpenTableHelp() {
  MainWindow& m = *main_;
  m.Picture1.Visible(false);
  DisableControls();
  // A help window left loaded is dropped, so the load below starts from a fresh one.
  if (help_->IsLoaded()) help_->Unload();
  help_->Load();
  // Modal: the lines below run when the help has been closed.
  help_->Show(forms::vbModal, main_.get());
  if (table2_->IsLoaded()) table2_->Unload();
  EnableControls();
  // Either the table or the picture returns, as the check mark tells; both were hidden or disabled
  // above.
  if (session_.idle()) {
    if (m.mnutable.Checked())
      table_->Enabled(true);
    else
      m.Picture1.Visible(true);
  }
  if (session_.certification()) {
    for (int i = 0; i < 2; ++i) m.table[i].Enabled(true);
    m.mnutable.Enabled(true);
    m.mnutablehelp.Enabled(true);
  }
}

// Opens the second table over the help. An open main table is parked meanwhile but keeps its check
// mark, by which CloseSecondTable knows to put it back.
void LearnrateTutor::ShowSecondTable() {
  MainWindow& m = *main_;
  if (m.mnutable.Checked()) {
    table_->Left(30000 * xf());
    table_->Enabled(false);
  }
  if (table2_->IsLoaded()) table2_->Unload();
  TableHelp& h = *help_;
  // The help can neither turn its page nor close while the table stands over it; CloseSecondTable
  // gives these controls back.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&h.cmdnext, &h.cmdprev})
    c->Enabled(false);
  h.mnushow.Enabled(false);
  h.mnuclose.Enabled(false);
  table2_->Load();
  table2_->tableclose.Visible(true);
  const shell::ShellState& sh = shell::state();
  const bool snapped = sh.FactorSnapped != 0;
  table2_->Move(1000 * xf() + (snapped ? m.Left() : 0), 2000 * yf() + (snapped ? m.Top() : 0),
                3510 * xf(), 3885 * yf());
  table2_->Enabled(true);
  table2_->Show(forms::vbModal, main_.get());
  // The table's Close button has normally done this already and unloaded the form. Closed in
  // another way, it may still be loaded, and the controls of the help would stay off.
  if (table2_->IsLoaded()) CloseSecondTable();
  h.Enabled(true);
}

// Ends both uses of the second table. TutorTableOpen tells who opened it and so whose controls
// return; a second call finds the form unloaded and does nothing.
void LearnrateTutor::CloseSecondTable() {
  if (!table2_->IsLoaded()) return;
  table2_->Left(30000);
  TableHelp& h = *help_;
  if (s_.TutorTableOpen) {
    s_.TutorTableOpen = false;
    TutorWindow& t = *tutor_;
    const bool practice = session_.practice();
    const std::string caption = t.Caption();
    // What the Tutor window shows is read from its caption, so the texts "Solution" and "Hints"
    // must stay those its printing sets.
    if (caption == "Solution") {
      t.hints.Enabled(practice);
      t.cmdnext.Visible(false);
      t.cmdprev.Visible(false);
    } else if (caption == "Hints") {
      // The hint menu is useful as long as the third level has not been shown, and that level's
      // own item being on says so.
      t.hints.Enabled(t.hintno3.Enabled());
      t.answer.Enabled(practice);
      t.cmdnext.Enabled(s_.HintsShown < 3 && !s_.HintShown3);
      t.cmdprev.Enabled(true);
    } else {
      // A lecture page: Prev and Next return according to the page number, off at the first and
      // the last.
      t.hints.Enabled(practice);
      t.answer.Enabled(practice);
      t.cmdprev.Enabled(s_.LecturePage > 1);
      t.cmdnext.Enabled(s_.LecturePage < kLecturePages);
    }
    t.lecture.Enabled(practice);
    for (forms::Menu* m : {&t.mnuclose, &t.table}) m->Enabled(true);
    t.Enabled(true);
    t.Show(forms::vbModeless, main_.get());
  } else if (h.IsLoaded()) {
    h.Enabled(true);
    // The help has pages 1 to 4, so Next is off on 4 and Prev on 1.
    h.cmdnext.Enabled(h.TableHelpPage < 4);
    h.cmdprev.Enabled(h.TableHelpPage > 1);
    h.mnushow.Enabled(true);
    h.mnuclose.Enabled(true);
  }
  MainWindow& m = *main_;
  // The main table was parked and not closed, so it moves back on screen. Left and top are given
  // here, and its size stays as it was.
  if (m.mnutable.Checked()) {
    struct Place {
      double top, left;
    };
    static const Place places[4] = {{1970, 3000}, {1970, 1000}, {1970, 5900}, {2300, 5900}};
    static const Place demoTable = {500, 1100};
    const Place& p =
        session_.demonstration() && s_.DemoStep == 3 ? demoTable : places[modeNumber()];
    table_->Move(p.left * xf(), p.top * yf());
  }
  table2_->Unload();
}

// ---------------------------------------------------------------- the Tutor window

void LearnrateTutor::placeTutor() {
  // Prepares the window for any of its uses, loading it if need be. Both page buttons start
  // hidden, and callers show those they want; the scale is set to the millimetres in which the
  // pages are printed.
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded()) t.Load();
  const shell::ShellState& sh = shell::state();
  const bool snapped = sh.FactorSnapped != 0;
  t.Move(500 * xf() + (snapped ? main_->Left() : 0), 350 * yf() + (snapped ? main_->Top() : 0),
         8400 * xf(), 6500 * yf());
  t.cmdnext.Visible(false);
  t.cmdprev.Visible(false);
  t.ScaleMode(forms::vbMillimeters);
  t.BackColor(forms::vbWhite);
  if (IsFactor(sh.FontFactor, 1.05)) t.FontBold(false);
}

// Clears the window's state before a new page. It lowers HintMode and HintsShown, so callers that
// show hints set them after this call and not before. HintShown1 to 3 are left, as they belong to
// the question.
void LearnrateTutor::ResetTutorPage() {
  TutorWindow& t = *tutor_;
  t.table.Visible(true);
  t.Picture1.Visible(false);
  s_.HintsShown = 0;
  t.cmdnext.Caption("&Next Page");
  t.cmdprev.Caption("&Prev Page");
  s_.HintMode = false;
  const bool practice = session_.practice();
  t.answer.Enabled(practice);
  t.hints.Enabled(practice);
  for (int k = 1; k <= 3; ++k) t.hintItem(k).Enabled(practice);
  t.lecture.Enabled(practice);
  // Outside practice the menus stay off, and the page items are not touched.
  if (!practice) return;
  for (int page = 1; page <= kLecturePages; ++page) t.pageItem(page).Enabled(true);
}

// Prints the current page and records its text in the transcript, with the page number as the
// step.
void LearnrateTutor::printLecturePage() {
  TutorWindow& t = *tutor_;
  const std::string text = PrintLecturePage(t, s_.LecturePage).text;
  platform::transcript::write(shell::OutsideShown(
      {.mode = modeName(), .problem = session_.question(), .step = s_.LecturePage}, text,
      {shell::WindowTable(t.Name(), t.Caption())}));
}

// A page chosen from the menu. The reset before it leaves hint mode, so Next and Prev walk through
// pages again even after hints. A number outside the lecture is ignored.
void LearnrateTutor::LectureMenu(int page) {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded() || page < 1 || page > kLecturePages) return;
  t.MousePointer(11);
  s_.LecturePage = page;
  ResetTutorPage();
  t.cmdnext.Caption("&Next Page");
  t.cmdprev.Caption("&Prev Page");
  for (forms::CommandButton* b : {&t.cmdnext, &t.cmdprev}) {
    b->Visible(true);
    b->Enabled(true);
  }
  t.cmdprev.Enabled(page > 1);
  t.cmdnext.Enabled(page < kLecturePages);
  // The page on view cannot be chosen again; the reset has just turned the other items on.
  t.pageItem(page).Enabled(false);
  // The definition of n units starts the hints of the wrong-answer box over
  // from the second.
  if (page == 4) s_.HintShown2 = s_.HintShown3 = false;
  printLecturePage();
  t.MousePointer(0);
}

// The page reached by Next or Prev. stepPage has moved LecturePage without a bound, so a number
// below 1 or past the last page ends here with nothing printed.
void LearnrateTutor::ShowLecturePage() {
  TutorWindow& t = *tutor_;
  const int page = s_.LecturePage;
  if (page < 1 || page > kLecturePages) return;
  t.MousePointer(11);
  t.cmdnext.Caption("&Next Page");
  t.cmdprev.Caption("&Prev Page");
  t.cmdnext.Visible(true);
  t.cmdprev.Visible(true);
  // The item of the page before is given back, the page's own taken away.
  t.pageItem(page == 1 ? 2 : page - 1).Enabled(true);
  t.pageItem(page).Enabled(false);
  // stepPage has turned both buttons on, so just the ends of the lecture need one taken away.
  if (page == 1) t.cmdprev.Enabled(false);
  if (page == kLecturePages) t.cmdnext.Enabled(false);
  printLecturePage();
  t.MousePointer(0);
}

void LearnrateTutor::NextPageButton() { stepPage(1); }
void LearnrateTutor::PrevPageButton() { stepPage(-1); }

// Next (+1) and Prev (-1): the reset keeps the hint mode; Next asks for the
// next hint level while hints show (Prev is hidden then).
void LearnrateTutor::stepPage(int delta) {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded()) return;
  // Saved because ResetTutorPage clears it, and the choice below between a page and a hint depends
  // on it.
  const bool hintMode = s_.HintMode;
  ResetTutorPage();
  s_.HintMode = hintMode;
  t.cmdnext.Enabled(true);
  t.cmdprev.Enabled(true);
  s_.LecturePage += delta;
  // On a new question CurrentHint is 0 and the first hint from the wrong-answer box does not
  // change it, so Next asks for max(0, 1) + 1 = 2, the second level.
  if (delta > 0) s_.CurrentHint = std::max(s_.CurrentHint, 1) + 1;
  if (!s_.HintMode)
    ShowLecturePage();
  else if (delta > 0)
    ShowHintLevel(s_.CurrentHint);
}

// Prints the levels up to `level` and records the text with the level as its step. The caption is
// read after PrintHints has set it.
void LearnrateTutor::printHints(int level, bool fromMenu) {
  const std::string text = PrintHints(*tutor_, s_.question, level, nullptr, fromMenu);
  platform::transcript::write(
      shell::OutsideShown({.mode = modeName(), .problem = session_.question(), .step = level}, text,
                          {shell::WindowTable(tutor_->Name(), tutor_->Caption())}));
}

// Opens the Tutor window on its picture, with no page chosen. It is a practice tool, so in other
// modes the click is ignored. The work stays off until CloseTutor turns it on.
void LearnrateTutor::OpenTutorButton() {
  if (!session_.practice() || !answer_->IsLoaded()) return;
  DisableControls();
  placeTutor();
  TutorWindow& t = *tutor_;
  t.Caption("Tutor");
  t.Cls();
  s_.HintShown1 = s_.HintShown2 = false;
  // The reset shows the table item and hides the picture; the two lines after it turn both round,
  // so they must follow it.
  ResetTutorPage();
  t.table.Visible(false);
  t.Picture1.Visible(true);
  shell::LoadResourceBitmap(t.Picture1, "zephtutm.bmp");
  t.Enabled(true);
  t.Show(forms::vbModeless, main_.get());
}

// Shows the next hint not yet seen for this question: the first visit prints level 1, the second
// levels 1 and 2, the third all three. The HintShown flags carry the count between visits, and
// ShowWrongBox reads the third to offer the solution.
void LearnrateTutor::DisplayHintFromWrongBox() {
  placeTutor();
  TutorWindow& t = *tutor_;
  ResetTutorPage();
  t.Enabled(true);
  t.cmdnext.Enabled(true);
  t.cmdprev.Enabled(true);
  t.cmdnext.Caption("&Next Hint");
  // Set after the reset, which lowers it; Next then asks for hints and not for lecture pages.
  s_.HintMode = true;
  if (!s_.HintShown1) {
    printHints(1, false);
    s_.HintShown1 = true;
    t.hintno1.Enabled(false);
  } else if (!s_.HintShown2) {
    printHints(2, false);
    s_.HintShown1 = s_.HintShown2 = true;
    t.hintno1.Enabled(false);
    t.hintno2.Enabled(false);
  } else {
    printHints(3, false);
    s_.HintShown1 = s_.HintShown2 = s_.HintShown3 = true;
    t.cmdnext.Enabled(false);
    t.hints.Enabled(false);
  }
  t.cmdnext.Visible(true);
  t.Show(forms::vbModeless, main_.get());
}

// Shows the hints up to level k, from the menu or from Next. A k outside 1 to 3 prints nothing,
// though the buttons and the hint state have been set.
void LearnrateTutor::ShowHintLevel(int k) {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded()) return;
  t.MousePointer(11);
  s_.LecturePage = 0;
  s_.CurrentHint = k;
  ResetTutorPage();
  s_.HintMode = true;
  t.cmdnext.Caption("&Next Hint");
  t.cmdnext.Enabled(true);
  t.cmdnext.Visible(true);
  t.cmdprev.Visible(false);
  if (k >= 1 && k <= 3) {
    // A higher level shows the lower ones too, so they count as seen and their menu items go off
    // with it.
    s_.HintShown1 = true;
    if (k >= 2) s_.HintShown2 = true;
    if (k >= 3) s_.HintShown3 = true;
    for (int i = 1; i <= k; ++i) t.hintItem(i).Enabled(false);
    // Stands after ResetTutorPage, which sets the count to 0.
    s_.HintsShown = k;
    printHints(k);
    // No level follows the third, so Next and the menu have nothing left to offer.
    if (k == 3) {
      t.hints.Enabled(false);
      t.cmdnext.Enabled(false);
    }
  }
  t.MousePointer(0);
}

// Prints and records the worked solution. Its own menu item goes off, as the solution is now on
// view.
void LearnrateTutor::printSolution() {
  TutorWindow& t = *tutor_;
  t.MousePointer(11);
  t.answer.Enabled(false);
  const std::string text = PrintSolution(t, s_.question);
  platform::transcript::write(
      shell::OutsideShown({.mode = modeName(), .problem = session_.question()}, text,
                          {shell::WindowTable(t.Name(), t.Caption())}));
  t.MousePointer(0);
}

void LearnrateTutor::SolutionMenu() {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded()) return;
  ResetTutorPage();
  t.cmdnext.Visible(false);
  t.cmdprev.Visible(false);
  // After the solution the hints count as unseen, and the menu or the box can begin again at level
  // 1.
  s_.HintShown1 = s_.HintShown2 = s_.HintShown3 = false;
  // CloseTutor reads this mark and settles the question when the window closes.
  s_.SolutionShown = 1;
  printSolution();
}

// The box's way to the solution, open in certification too. Unlike SolutionMenu it leaves the
// HintShown flags as they are.
void LearnrateTutor::DisplaySolutionFromWrongBox() {
  placeTutor();
  TutorWindow& t = *tutor_;
  ResetTutorPage();
  t.Picture1.Visible(false);
  t.Enabled(true);
  printSolution();
  s_.SolutionShown = 1;
  t.Show(forms::vbModeless, main_.get());
}

void LearnrateTutor::TutorLcTable() {
  TutorWindow& t = *tutor_;
  // Tells CloseSecondTable to give the controls back to the Tutor window and not to the table
  // help.
  s_.TutorTableOpen = true;
  for (forms::Menu* m : {&t.table, &t.mnuclose, &t.answer, &t.hints, &t.lecture}) m->Enabled(false);
  t.cmdnext.Enabled(false);
  t.cmdprev.Enabled(false);
  // The table is shown modeless here, so the window behind it does not become blocked by itself
  // and is disabled by hand.
  t.Enabled(false);
  if (main_->mnutable.Checked()) {
    table_->Left(30000 * xf());
    table_->Enabled(false);
  }
  if (table2_->IsLoaded()) table2_->Unload();
  table2_->Load();
  const bool snapped = shell::state().FactorSnapped != 0;
  table2_->Move(1000 * xf() + (snapped ? main_->Left() : 0),
                2000 * yf() + (snapped ? main_->Top() : 0), 3510 * xf(), 3885 * yf());
  table2_->Table.Row(2);
  table2_->Table.Col(1);
  table2_->Enabled(true);
  table2_->Show(forms::vbModeless, main_.get());
}

// Closes the window and returns to the answer form. It is parked and disabled first and unloaded
// last, after the question has been settled.
void LearnrateTutor::CloseTutor() {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded()) return;
  t.Left(30000 * xf());
  t.Enabled(false);
  main_->Enabled(true);
  if (answer_->IsLoaded()) answer_->Enabled(true);
  main_->ZOrder(0);
  // Having seen the solution, the student can no longer answer: the driver is asked to show the
  // answer. If the Submit caption has already changed, the question was settled before and this is
  // not done twice.
  if (s_.SolutionShown == 1 && answer_->IsLoaded() &&
      answer_->submit.Caption() == shell::kSubmitAnswerCaption) {
    driver_.ShowAnswer();
    answer_->answerbox.Enabled(false);
  }
  t.Picture1.Visible(false);
  // After the step above, since EnableControls decides by the Submit caption whether the answer
  // box opens.
  EnableControls();
  if (session_.certification()) {
    for (int i = 0; i < 2; ++i) main_->table[i].Enabled(true);
    main_->mnutable.Enabled(true);
    main_->mnutablehelp.Enabled(true);
  }
  t.Unload();
}

// Switched on, the bar gets its grey face, border and buttons. Switched off during a session it is
// hidden; switched off while idle it stays in place as a white strip without border or buttons.
void LearnrateTutor::ToggleToolbar() {
  MainWindow& m = *main_;
  const bool on = !m.mnutoolbar.Checked();
  m.mnutoolbar.Checked(on);
  forms::SSCommand* buttons[] = {&m.calculator, &m.calcHelpButn, &m.table[0], &m.table[1]};
  if (on) {
    m.toolbar.Top(0);
    m.toolbar.Visible(true);
    m.toolbar.BorderStyle(1);
    m.toolbar.BackColor(forms::RGB(192, 192, 192));
    for (forms::SSCommand* b : buttons) b->Visible(true);
  } else if (!session_.idle()) {
    m.toolbar.Visible(false);
  } else {
    m.toolbar.BorderStyle(0);
    m.toolbar.BackColor(forms::vbWhite);
    for (forms::SSCommand* b : buttons) b->Visible(false);
  }
}

void LearnrateTutor::Calculator() {
  if (!shell::calculator().ShowCalculator())
    message("Calculator application not found at the path " + shell::GetWindowsDir(),
            forms::vbExclamation, shell::state().ProgramTitle);
}

// The picture is hidden and the controls are off while the certificate is made. The idle state is
// noted at the start and decides at the end whether the picture may return.
void LearnrateTutor::PrintCertificate() {
  const bool idle = session_.idle();
  main_->Picture1.Visible(false);
  DisableControls();
  // A pass of this run: its code (registered first while still pending);
  // else the certificate of the student's records.
  if (session_.PrintCertificate(Certificate()) == shell::PassCode::FromRecords)
    ledger_.PrintCertFromModule(student_, kProductCode, kModuleCode);
  EnableControls();
  // The picture returns if the table is closed; with the table open it stays hidden.
  // CertificationSeries, About and ConfirmQuit end the same way.
  if (idle) main_->Picture1.Visible(!main_->mnutable.Checked());
}

void LearnrateTutor::CertificationSeries() {
  const bool idle = session_.idle();
  if (idle) main_->Picture1.Visible(false);
  DisableControls();
  const std::int32_t series = ledger_.CertificationSeries();
  // -1 stands for no new series, and the student keeps the one already set.
  if (series != -1) student_.series = series;
  EnableControls();
  if (idle) main_->Picture1.Visible(!main_->mnutable.Checked());
}

void LearnrateTutor::About() {
  const bool idle = session_.idle();
  main_->Picture1.Visible(false);
  DisableControls();
  shell::pnl_about_module().Show(forms::vbModal, main_.get());
  EnableControls();
  if (idle) main_->Picture1.Visible(!main_->mnutable.Checked());
}

// Asks before the program closes; false makes onQueryUnload cancel the unload. On a refusal the
// controls and the picture are put back. On OK they stay off, since the window is about to go.
bool LearnrateTutor::ConfirmQuit() {
  const bool idle = session_.idle();
  main_->Picture1.Visible(false);
  DisableControls();
  const int answer = forms::MsgBox("You are about to quit " + std::string(kTitle) + ".",
                                   forms::vbOKCancel | forms::vbInformation, "Quit Module");
  if (answer != forms::vbOK) {
    EnableControls();
    if (idle) main_->Picture1.Visible(!main_->mnutable.Checked());
    return false;
  }
  // A pass earned but not yet handed over would be lost with the program. The set's windows close
  // first, then the pass is handed over with the calls of Certificate().
  if (session_.certification() && session_.passPending()) {
    main_->Enabled(true);
    EndSession();
    session_.HandOver(Certificate());
  }
  // A session without such a pass is simply ended; after the branch above the session may already
  // be idle.
  if (!session_.idle()) EndSession();
  return true;
}

}  // namespace learnrate::ui
