#pragma once
// What every windowed network tutor on network::CycleSession answers alike,
// as the host of its session (`SessionHostT`, a network::CycleHost of the
// tutor's own) and of the family's main window: the session's message boxes,
// the hourglass, the shell's screen factors, and the calculator and its help
// from the menus and the tool bar. The tutor gives the rest of both.

#include <string>

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "tutors/network/lib/main_frame.h"

namespace network {

// The calculator, or a box titled `title` that says where it was not found.
void OpenCalculator(const char* title);
void OpenCalculatorHelp();

template <class SessionHostT>
class ProgramHost : public SessionHostT, public MainWindowHost {
 public:
  // `title`: the program's title, which its own messages carry.
  explicit ProgramHost(const char* title) : title_(title) {}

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
};

}  // namespace network
