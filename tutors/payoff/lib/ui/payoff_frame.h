#pragma once
// The frame the decision tutors share: the start-up from the index program,
// the main window's menus and options, the bracket of controls around every
// modal box, the end of a session, and the certificate calls of the
// enrolment library (register a pass once, print or show the code again,
// change the series, register a pending pass on quitting). A program is a
// subclass with its own definition and its session windows behind the hooks;
// its sets start through the shell's commands, whose hooks of the mode
// caption and menus the frame gives.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/buttons.h"
#include "platform/forms/textbox.h"
#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_engine.h"
#include "tutors/payoff/lib/engine/session_state.h"
#include "tutors/payoff/lib/ui/parent_window.h"
#include "tutors/payoff/lib/ui/session_windows.h"

namespace payoff::ui {

inline constexpr int kProductCode = 29;

// What names a program of the family.
struct PayoffProgram {
  std::string title;           // ProgramTitle
  std::string designCaption;   // the main window's caption in its design
  int moduleCode = 0;          // mcode of every certificate call
  MenuItemDesign extraOption;  // an Options item of the program's own
  // The splash title's size at font factor 1.28.
  double splashTitleSizeAt128 = 18;
  shell::SessionSettings rules;  // the program's row of the teaching cycle
};

// The session windows that every program of the family brackets, focuses
// and closes alike (a program's own windows stay behind its hooks).
struct SessionWindows {
  forms::Form* problem = nullptr;
  forms::Form* answer = nullptr;
  forms::Form* demo = nullptr;
  forms::Form* question = nullptr;  // practice's counters
  forms::Form* step = nullptr;
  ScoreBoardWindow* score = nullptr;  // certification's score board
  // The answer window's buttons and answer box.
  forms::CommandButton* submit = nullptr;
  forms::CommandButton* tutor = nullptr;
  forms::CommandButton* exit = nullptr;
  forms::CommandButton* help = nullptr;
  forms::TextBox* answerBox = nullptr;
};

class PayoffFrame : protected shell::SetHooks {
  friend class CycleView;

 public:
  explicit PayoffFrame(PayoffProgram program);
  ~PayoffFrame() override;
  PayoffFrame(const PayoffFrame&) = delete;
  PayoffFrame& operator=(const PayoffFrame&) = delete;

  // Main: sign-in, launch gate, title, instance check, main window, splash,
  // backdrop. Ends the program on a refused start. The program reads the
  // command line first (ReadCommandLine) and adds its own start last (Started).
  void Start(std::string_view commandLine);

  ParentWindow& parent() { return *parent_; }
  SessionState& session() { return session_; }
  shell::SessionEngine& cycle() { return cycle_; }
  const shell::SessionEngine& cycle() const { return cycle_; }
  const PayoffProgram& program() const { return program_; }
  // The Practice and Certification menus.
  shell::SessionCommands& commands() { return commands_; }
  const SessionWindows& sessionWindows() const { return windows_; }
  shell::StudentDetails& student() { return student_; }

  // Around every modal box or library call.
  void DisableControls();
  void EnableControls();
  // A message box inside the bracket.
  int Message(const std::string& text, int flags, const std::string& title = {});

  // The caption for the mode (ProgramTitle, or with "--Practice Mode" ...).
  void SetModeCaption();
  // Closes the session's windows and gives the idle main window back (the
  // caller shows the backdrop).
  void EndSession();
  // Shows and registers the pass of this certification once.
  void RegisterCertification();
  // The backdrop, shown while idle.
  void ShowBackdrop(bool visible);

  // Options.
  void PrintCertificate();
  void ChooseSeries();
  void About();
  void Calculator();
  // QueryUnload: true when the program may close.
  bool ConfirmQuit();

 protected:
  // The mode menus: the demonstration is the program's; a practice or a
  // certification starts through the shell's commands (the program gives
  // PrepareSet, LayOutSet and FirstProblem).
  // What the program reads of the command line before the start-up, and
  // its own start once the main window is up.
  virtual void ReadCommandLine(std::string_view /*commandLine*/) {}
  virtual void Started() {}
  virtual void DemonstrationMenu() {}
  virtual bool HasDemonstration() const { return false; }
  // shell::SetHooks of every program: no set during the demonstration (the
  // cycle does not run it); Practice starts again when a program gives the
  // menu back during practice; the mode caption; Demonstration, Practice,
  // Certification and Quit off, Options on.
  bool SetMayStart(shell::SessionMode mode) const override;
  bool PracticeAgain() const override;
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  // The session windows' part of DisableControls and EnableControls.
  virtual void DisableSessionWindows() {}
  virtual void EnableSessionWindows() {}
  // Moves the session windows off the screen and unloads them.
  virtual void CloseSessionWindows() {}
  // The window the toolbar's calculator button gives the focus to first:
  // the demonstration's window in a demonstration, else the answer window.
  virtual void FocusSessionWindow();
  // What Print Certificate does to the session's answer window (enabled again
  // while the library's boxes are up).
  virtual void KeepAnswerWindowEnabled();
  // After the About box has closed, before the controls come back.
  virtual void AboutClosed() {}

  // Names the program's session windows (its constructor calls it once).
  void SetSessionWindows(const SessionWindows& windows) { windows_ = windows; }

  // The bracket's share that is the same in every program. While the
  // wrong-answer box is up only its buttons go off or on again: true then,
  // and the caller has nothing more to do.
  bool BracketWrongBox(bool enabled);
  // The answer window's buttons and box off and, unless printing keeps them,
  // the session windows too; false when the answer window is not loaded.
  bool DisableAnswerWindow();
  // The answer and problem windows on again, with practice's counters and
  // the Tutor button, or certification's score board.
  void EnableSessionParts();
  // Moves each loaded window off the screen and unloads it.
  void ParkAndUnload(std::initializer_list<forms::Form*> windows);

  // The questions and the strike the two tutors ask and count alike.
  // "Would you like to continue practicing?" after the last practice problem.
  bool AskToContinuePracticing();
  // "Would you like to finish the problems?" once a pass is secured.
  bool AskToFinishProblems();
  // "Are you sure you want to exit Certification Mode?"
  bool ConfirmEndCertification();
  // The strikes counted so far, on the score board.
  void ShowStrikes();
  // Too many strikes: says so, closes the session's windows and gives the
  // idle main window and its backdrop back.
  void FailCertification();

  std::unique_ptr<ParentWindow> parent_;
  SessionState session_;
  shell::SessionEngine cycle_;
  SessionWindows windows_;

 private:
  void wireMenus();
  void withLedgerOwner(forms::Form& owner, const std::function<void()>& calls);
  // The ledger's calls of a hand-over.
  shell::CertificateCalls certificateCalls();
  // The same calls, each inside the bracket RegisterCertification puts
  // around the hand-over (the session driver's hand-over).
  shell::CertificateCalls handOverCalls();
  // The bracket of the library's calls: the controls and the main window
  // off, the idle backdrop away while they run.
  void inLedgerBracket(const std::function<void()>& calls);

  PayoffProgram program_;
  shell::SessionCommands commands_{cycle_, *this, program_.title};
  shell::StudentDetails student_;
  shell::LedgerCalls ledger_;
  std::unique_ptr<forms::Form> dummy1_;
  bool ending_ = false;
};

}  // namespace payoff::ui
