#pragma once
// What every windowed network tutor on network::CycleSession answers alike,
// as the host of its session (`SessionHostT`, a network::CycleHost of the
// tutor's own) and of the family's main window: the session's message boxes,
// the hourglass, the shell's screen factors, and the calculator and its help
// from the menus and the tool bar; and what the certificate calls stand on:
// the student signed in, the enrolment library's calls and the family's
// certificates over them. The tutor gives the rest of both.

#include <string>

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/ledger_certificates.h"
#include "tutors/network/lib/main_frame.h"

namespace network {

// The calculator, or a box titled `title` that says where it was not found.
void OpenCalculator(const char* title);
void OpenCalculatorHelp();

template <class SessionHostT>
class ProgramHost : public SessionHostT, public MainWindowHost {
 public:
  // `title`: the program's title, which its own messages carry; the codes
  // its certificates are registered under.
  ProgramHost(const char* title, int productCode, int moduleCode)
      : title_(title),
        ledger_(shell::state().variant.enrolmentLibrary),
        certificates_{ledger_, student_, productCode, moduleCode} {}

  int Ask(const std::string& text, int flags, const std::string& title) override {
    return forms::MsgBox(text, flags, title);
  }
  void Busy(bool on) override { forms::Screen().MousePointer(on ? 11 : 0); }
  ScreenFactors Factors() const override { return ShellScreenFactors(); }
  void Calculator() override { OpenCalculator(title_); }
  void CalculatorHelp() override { OpenCalculatorHelp(); }
  // A message box with the program's title.
  void Message(const std::string& text, int flags) { forms::MsgBox(text, flags, title_); }

 private:
  const char* title_;

 protected:
  shell::StudentDetails student_;
  shell::LedgerCalls ledger_;
  LedgerCertificates certificates_;
  // The program is ending (its windows go without asking).
  bool ending_ = false;
};

}  // namespace network
