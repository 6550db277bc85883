#pragma once
// The session of a network tutor on the shell's session driver, without
// windows. It holds the tutor's state (a network::SessionProgress of the
// tutor's own with the teaching cycle, `cycle`), the mode menus and the
// driver, and answers for every network tutor alike: the driver's boxes go
// through the host's message boxes, the work follows the wrong-answer box,
// Submit's caption, the pass calls, Try Again, quitting and Print
// Certificate. A tutor's session adds its own: the typed answer and its
// check (SubmitAnswer), the problem source (NextProblem), the next step, the
// answer shown, the wrong-answer box's second button and the texts it words
// otherwise (BoxText).
//
// Host: the tutor's host, a CycleHost with what only the tutor's session
// asks besides.

#include <functional>
#include <string>

#include "platform/forms/types.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "tutors/network/lib/session_calls.h"
#include "tutors/network/lib/session_kinds.h"

namespace network {

// What every network tutor's session asks of its windows.
class CycleHost {
 public:
  virtual ~CycleHost() = default;
  // A message box (forms' button and icon flags); returns vbOK, vbYes, ...
  virtual int Ask(const std::string& text, int flags, const std::string& title) = 0;
  // The state changed: the windows show it again.
  virtual void Refresh() {}
  // The hourglass pointer on or off (while a set starts).
  virtual void Busy(bool on) { (void)on; }
  // The screen's factors as they are now (read at every new problem).
  virtual ScreenFactors Factors() const { return {}; }
  // The wrong-answer box opens (a strike it costs is counted first).
  virtual void OpenWrongBox() {}
  // The session's windows go (the session is over).
  virtual void CloseSessionWindows() {}
};

template <class Host, class StateT>
class CycleSession : protected shell::SetHooks, protected shell::SessionView {
 public:
  // `title`: the program's title (boxes, the mode menus); `endsInformed`:
  // the boxes that end a certification have the information mark.
  CycleSession(Host& host, CertificateCalls& certificates, const char* title, bool endsInformed,
               shell::DriverRules rules)
      : host_(host),
        certificates_(certificates),
        title_(title),
        endsInformed_(endsInformed),
        commands_(s_.cycle, *this, title, 2),
        driver_(s_.cycle, *this, rules) {}

  StateT& State() { return s_; }
  const StateT& State() const { return s_; }
  bool Running() const { return s_.cycle.running(); }
  // The mode menus: Practice at a level, and Certification.
  shell::SessionCommands& Commands() { return commands_; }

  // The wrong-answer box's first button (Try Again; in certification
  // Display Answer).
  void WrongBoxTryAgain() {
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain);
    host_.Refresh();
  }
  // "You are about to quit ...": true when the program ends.
  bool ConfirmQuit() { return network::ConfirmQuit(s_.cycle, title_, ask_, certificates_); }
  void PrintCertificate() { network::PrintCertificate(s_.cycle, certificates_); }

 protected:
  // Submit pressed: the answer as typed (for the record) and its check.
  void SubmitAnswer(const std::string& typed, const std::function<shell::Check()>& check) {
    driver_.Submit(s_.submitCaption, typed, check);
    host_.Refresh();
  }
  int Ask(const std::string& text, int flags, const std::string& title) {
    return host_.Ask(text, flags, title);
  }
  int Ask(const std::string& text, int flags) { return host_.Ask(text, flags, title_); }

  // shell::SetHooks: the windows follow the mode at the first problem's Refresh.
  void Busy(bool on) override { host_.Busy(on); }
  void ShowModeCaption(const std::string& /*caption*/) override {}
  void DisableModeMenus() override {}
  void LayOutSet(shell::SessionMode /*mode*/) override {}
  void FirstProblem(shell::SessionMode /*mode*/) override {
    driver_.Follow(s_.cycle.NextQuestion());
    host_.Refresh();
  }

  // shell::SessionView: the boxes through the host; they are modal over the
  // main window, and the state tells whether the wrong-answer box is up.
  bool Message(const shell::SessionMessage& m) override {
    const std::string title = m.title.empty() ? title_ : m.title;
    return Ask(m.text, CycleBoxFlags(m, endsInformed_), title) == forms::vbYes;
  }
  void LockWork(bool /*locked*/) override { s_.wrongBoxUp = driver_.wrongBoxUp(); }
  void ShowSubmitCaption(const std::string& caption) override { s_.submitCaption = caption; }
  shell::CertificateCalls Certificate() override { return PassCalls(certificates_); }

  Host& host_;
  CertificateCalls& certificates_;
  const std::string title_;
  const bool endsInformed_;
  StateT s_;
  // The host's message boxes, for the family's calls.
  const AskBox ask_ = [this](const std::string& text, int flags, const std::string& caption) {
    return host_.Ask(text, flags, caption);
  };
  shell::SessionCommands commands_;
  shell::SessionDriver driver_;
};

}  // namespace network
