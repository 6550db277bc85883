#pragma once
// The share of the session driver's view (shell/session/session_driver.h)
// that every decision tutor shows alike through its frame: the cycle's boxes
// inside the frame's bracket, the lock of the work, the strikes on the score
// board, Submit's caption, the end of a set and the library's calls of a
// hand-over. A tutor adds its question, its steps and problems, the answer
// shown and its wrong-answer box.

#include <string>

#include "shell/session/session_driver.h"
#include "tutors/payoff/lib/ui/payoff_frame.h"

namespace payoff::ui {

class CycleView : public shell::SessionView {
 public:
  explicit CycleView(PayoffFrame& frame) : frame_(frame) {}

  // A question asks Yes or No, a box with neither mark is an information.
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override;
  void ShowStatus() override;
  // Submit takes the caption; one that moves on is pressed next.
  void ShowSubmitCaption(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override;
  shell::CertificateCalls Certificate() override;

 private:
  PayoffFrame& frame_;
};

}  // namespace payoff::ui
