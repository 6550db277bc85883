/*
 * Runs a tutor's main window from start-up to quitting and keeps menus, toolbar, backdrop and
 * certificate calls in step with the session. The constructor wires the menus to the option
 * methods here or to the shell's set commands. Modal boxes and ledger calls run between
 * DisableControls and EnableControls, which read the cycle and the WrongBoxOpen flag to decide
 * what goes off and what comes back. Start fills in the student that the ledger calls pass on, so
 * it has to come before them.
 */
#include "tutors/payoff/lib/ui/payoff_frame.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/forms/dialogs.h"
#include "platform/forms/types.h"
#include "platform/win/qt_bridge.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/frame/calculator.h"
#include "shell/frame/instance.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "shell/session/tutorstart.h"

namespace payoff::ui {

namespace {

// The hidden owner of the certificate boxes that Print Certificate opens
// once a pass has been earned.
class OwnerWindow : public forms::Form {
 public:
  OwnerWindow() : forms::Form("dummy1") {}

 protected:
  void design() override {
    Caption("Form1");
    Move(30000, 0, 7485, 4425);
    Visible(false);
  }
};

}  // namespace

// Members are initialised in the order of their declaration: cycle_ reads the rules from the
// parameter before program_ moves it away, and commands_ takes its title from the finished
// program_. Reordering the declarations would break this.
PayoffFrame::PayoffFrame(PayoffProgram program)
    : cycle_(program.rules),
      program_(std::move(program)),
      ledger_(shell::state().variant.enrolmentLibrary) {
  parent_ = std::make_unique<ParentWindow>(program_.designCaption, program_.extraOption);
  dummy1_ = std::make_unique<OwnerWindow>();
  wireMenus();
}

PayoffFrame::~PayoffFrame() = default;

void PayoffFrame::wireMenus() {
  ParentWindow& m = *parent_;
  m.mnuDemo.onClick = [this] {
    if (HasDemonstration() && cycle_.idle()) DemonstrationMenu();
  };
  m.mnuPractice.onClick = [this] { commands_.StartPractice(); };
  m.mnuCertify.onClick = [this] { commands_.StartCertification(); };
  m.mnuToolbar.onClick = [this] {
    parent_->Picture1.Visible(!parent_->Picture1.Visible());
    parent_->mnuToolbar.Checked(parent_->Picture1.Visible());
  };
  m.mnuCal.onClick = [this] { Calculator(); };
  m.calculator.onClick = [this] {
    // The focus is placed before the calculator opens: on the toolbar when idle, on the session's
    // window otherwise.
    if (cycle_.idle()) {
      if (parent_->Picture1.Enabled() && parent_->Picture1.Visible()) parent_->Picture1.SetFocus();
    } else {
      FocusSessionWindow();
    }
    Calculator();
  };
  m.mnuPrint.onClick = [this] { PrintCertificate(); };
  m.mnucertseries.onClick = [this] { ChooseSeries(); };
  m.mnuAbout.onClick = [this] { About(); };
  // Quitting goes through Unload, so onQueryUnload below asks ConfirmQuit first, and cancel = 1
  // keeps the window open.
  m.mnuQuit.onClick = [this] { parent_->Unload(); };
  m.onQueryUnload = [this](int& cancel, int) {
    if (!ConfirmQuit()) cancel = 1;
  };
  m.onUnload = [this](int&) {
    // Only an unload that ConfirmQuit has agreed to ends the process.
    if (!ending_) return;
    if (shell::state().FactorSnapped != 0) shell::frmblack().Unload();
    shell::calculator().HideCalculator();
    // The zero timer puts the quit off until the event loop runs again, after this unload handler
    // has returned.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  };
}

// ---------------------------------------------------------------- start-up

void PayoffFrame::Start(std::string_view commandLine) {
  ReadCommandLine(commandLine);
  student_ = shell::StartTutor({program_.title, parent_.get(), false}, commandLine);
  ParentWindow& m = *parent_;
  shell::TrimSystemMenu(m);
  m.Show();
  m.Caption(program_.title);
  shell::TrimSystemMenu(m);
  // The ledger needs the window's handle, so it is told once the main window has been shown.
  ledger_.SetMainWindow(win32::WindowFromWidget(m.window()));
  shell::LoadPictureFile(m.calculator, "calc.bmp");
  DisableControls();
  shell::CopyrightSplash& splash = shell::copyright();
  splash.scriptAnswerable(true);
  splash.titleSizeAt128 = program_.splashTitleSizeAt128;
  // Modal: the lines below wait until the splash has closed, and the controls are off until then.
  splash.Show(forms::vbModal);
  m.Picture2.Visible(true);
  shell::LoadResourceBitmap(m.Picture2, "rovozav.bmp");
  EnableControls();
  // A part of the program not built yet leaves its menu grayed.
  m.mnuDemo.Enabled(HasDemonstration());
  Started();
}

// ---------------------------------------------------------------- the bracket

void PayoffFrame::DisableControls() {
  // The bracket keeps no count. When one pair runs inside another, the inner EnableControls
  // already gives the controls back, so code after it must not rely on them being off.
  ParentWindow& m = *parent_;
  m.EnableTopMenus(false);
  if (m.Picture1.Visible()) m.Picture1.Enabled(false);
  if (!cycle_.idle()) DisableSessionWindows();
}

void PayoffFrame::EnableControls() {
  ParentWindow& m = *parent_;
  // While the wrong-answer box is up, the toolbar stays off, except in a demonstration:
  // WrongBoxOpen 1 in practice leaves it disabled, the same value in a demonstration does not.
  if (m.Picture1.Visible() && !(session_.WrongBoxOpen == 1 && !cycle_.demonstration()))
    m.Picture1.Enabled(true);
  if (cycle_.idle()) {
    m.EnableTopMenus(true);
    m.mnuDemo.Enabled(HasDemonstration());
    return;
  }
  // During a session only Options comes back here, not the mode menus. With the wrong-answer box
  // up outside a demonstration, Options stays off too, yet the session windows' hook still runs so
  // that it can handle the box's buttons.
  if (cycle_.demonstration() || session_.WrongBoxOpen != 1) m.mnuOptions.Enabled(true);
  EnableSessionWindows();
}

int PayoffFrame::Message(const std::string& text, int flags, const std::string& title) {
  DisableControls();
  const int answer = forms::MsgBox(text, flags, title.empty() ? program_.title : title);
  EnableControls();
  return answer;
}

void PayoffFrame::SetModeCaption() {
  parent_->Caption(shell::ModeCaption(program_.title, cycle_.mode()));
  shell::TrimSystemMenu(*parent_);
}

bool PayoffFrame::SetMayStart(shell::SessionMode /*mode*/) const { return !cycle_.demonstration(); }

// A program may give Practice back during practice (after the About box);
// choosing it then starts practice again.
bool PayoffFrame::PracticeAgain() const { return parent_->mnuPractice.Enabled(); }

void PayoffFrame::ShowModeCaption(const std::string& caption) {
  parent_->Caption(caption);
  shell::TrimSystemMenu(*parent_);
}

void PayoffFrame::DisableModeMenus() {
  ParentWindow& m = *parent_;
  for (forms::Menu* menu : {&m.mnuDemo, &m.mnuPractice, &m.mnuCertify, &m.mnuQuit})
    menu->Enabled(false);
  m.mnuOptions.Enabled(true);
}

void PayoffFrame::ShowBackdrop(bool visible) { parent_->Picture2.Visible(visible); }

// ---------------------------------------------------------------- ending a session

void PayoffFrame::EndSession() {
  CloseSessionWindows();
  ParentWindow& m = *parent_;
  // End comes after the windows are closed and before SetModeCaption, which reads the cycle's
  // mode.
  cycle_.End();
  // Left at 1, this would make the next EnableControls keep the toolbar off for a box of the ended
  // session.
  session_.WrongBoxOpen = 0;
  m.EnableTopMenus(true);
  m.mnuDemo.Enabled(HasDemonstration());
  SetModeCaption();
  m.Enabled(true);
  m.Picture1.Enabled(true);
}

// ---------------------------------------------------------------- certificates

void PayoffFrame::withLedgerOwner(forms::Form& owner, const std::function<void()>& calls) {
  // The owner has to be loaded before its window handle is taken.
  if (!owner.IsLoaded()) owner.Load();
  ledger_.SetMainWindow(win32::WindowFromWidget(owner.window()));
  calls();
  // Later ledger calls belong to the main window again.
  ledger_.SetMainWindow(win32::WindowFromWidget(parent_->window()));
}

// The functions read student_ when they are called, not when they are made, so a series picked in
// ChooseSeries meanwhile is the one used.
shell::CertificateCalls PayoffFrame::certificateCalls() {
  return {[this](int firstTime) {
            ledger_.ShowCertCode(student_, kProductCode, program_.moduleCode, firstTime);
          },
          [this] { return ledger_.RegisterCertCode(student_, kProductCode, program_.moduleCode); }};
}

void PayoffFrame::inLedgerBracket(const std::function<void()>& calls) {
  ParentWindow& m = *parent_;
  DisableControls();
  m.mnucertseries.Enabled(false);
  m.Enabled(false);
  if (cycle_.idle()) m.Picture2.Visible(false);
  calls();
  EnableControls();
  // The window is enabled before SetFocus below, as a disabled window cannot take the focus.
  m.Enabled(true);
  if (cycle_.idle()) {
    m.Picture2.Visible(true);
    m.SetFocus();
  }
}

void PayoffFrame::RegisterCertification() {
  inLedgerBracket([this] { cycle_.HandOver(certificateCalls()); });
}

// Here show and record each get a bracket of their own, so the controls come back between them,
// whereas RegisterCertification holds one bracket around the whole hand-over. The outer functions
// hold `calls` by value because they outlive this method; the inner ones may use references, since
// the bracket runs them before it returns.
shell::CertificateCalls PayoffFrame::handOverCalls() {
  const shell::CertificateCalls calls = certificateCalls();
  shell::CertificateCalls bracketed;
  bracketed.show = [this, calls](int firstTime) {
    inLedgerBracket([&calls, firstTime] { calls.show(firstTime); });
  };
  bracketed.record = [this, calls] {
    // The bracket takes a function without a result, so the answer is carried out through this
    // variable.
    bool recorded = false;
    inLedgerBracket([&calls, &recorded] { recorded = calls.record(); });
    return recorded;
  };
  return bracketed;
}

void PayoffFrame::PrintCertificate() {
  ParentWindow& m = *parent_;
  session_.PrintingInProgress = 1;
  if (cycle_.idle()) m.Picture2.Visible(false);
  // Read before DisableControls, because DisableAnswerWindow checks the flag: at 1 it turns off
  // the answer window's buttons and box but leaves the windows enabled. The flag serves this one
  // call and is cleared below.
  if (m.mnucertseries.Enabled()) session_.PrintKeepsWindows = 1;
  DisableControls();
  if (cycle_.running()) KeepAnswerWindowEnabled();
  dummy1_->Load();
  // The height follows the screen: an XFactor of 1.25 gives 1000.
  dummy1_->Top(800 * shell::state().XFactor);
  if (!cycle_.demonstration() && session_.PrintKeepsWindows != 1) m.Enabled(false);
  session_.PrintKeepsWindows = 0;
  // Without a pass in this run the library prints from the module's codes. With one, the cycle
  // shows its own pass again, and the hidden form owns the boxes.
  if (!cycle_.pass().passedThisRun) {
    ledger_.PrintCertFromModule(student_, kProductCode, program_.moduleCode);
  } else {
    m.mnucertseries.Enabled(false);
    withLedgerOwner(*dummy1_, [this] { cycle_.PrintCertificate(certificateCalls()); });
  }
  m.Enabled(true);
  EnableControls();
  // Certification Series stays off once a code has been shown again.
  if (cycle_.pass().passedThisRun) m.mnucertseries.Enabled(false);
  if (cycle_.idle()) {
    m.Picture2.Visible(true);
    if (m.Enabled()) m.SetFocus();
  }
  session_.PrintingInProgress = 0;
}

void PayoffFrame::ChooseSeries() {
  ParentWindow& m = *parent_;
  if (cycle_.idle()) m.Picture2.Visible(false);
  DisableControls();
  const std::int32_t series = ledger_.CertificationSeries();
  // A result of -1 leaves the student's series as it was; another value goes into the certificate
  // calls that follow.
  if (series != -1) student_.series = series;
  EnableControls();
  if (cycle_.idle()) m.Picture2.Visible(true);
}

void PayoffFrame::About() {
  ParentWindow& m = *parent_;
  DisableControls();
  m.Picture2.Visible(false);
  shell::AboutBox& box = shell::pnl_about_module();
  box.scriptAnswerable(true);
  box.Show(forms::vbModal, &m);
  AboutClosed();
  session_.PrintingInProgress = 0;
  if (cycle_.idle()) m.Picture2.Visible(true);
  EnableControls();
}

void PayoffFrame::Calculator() {
  // A result of 0 means the calculator did not open.
  if (shell::calculator().ShowCalculator() == 0)
    Message("Calculator application not found at the path " + shell::GetWindowsDir(),
            forms::vbExclamation);
}

bool PayoffFrame::ConfirmQuit() {
  // Once agreed, a further query passes without a second question or a second registration.
  if (ending_) return true;
  ParentWindow& m = *parent_;
  DisableControls();
  m.Picture2.Visible(false);
  // Calls MsgBox directly, as Message would turn the controls on again before the answer is looked
  // at.
  const int answer = forms::MsgBox("You are about to quit " + program_.title + ".",
                                   forms::vbOKCancel | forms::vbInformation, "Quit Module");
  if (answer != forms::vbOK) {
    if (cycle_.idle()) m.Picture2.Visible(true);
    EnableControls();
    return false;
  }
  // Done while the cycle is still in certification and the session windows are open. When no pass
  // is pending, nothing is registered.
  if (cycle_.certification() && cycle_.pass().passedThisRun && cycle_.passPending())
    RegisterCertification();
  ending_ = true;
  CloseSessionWindows();
  return true;
}

}  // namespace payoff::ui
