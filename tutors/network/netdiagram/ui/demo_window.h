#pragma once
// frmDemo of netdiagram: the shell's demonstration frame with this tutor's
// six screens and two timers, staging the other windows for each screen
// (Problem Description, Status, the Work Area with its tools and length box,
// the demonstration's student's precedence table, the wrong-answer box and
// the Score Board shown disabled, the question labels, the level panel and
// the Practice twin), and End Demo tidying them away.

#include <array>
#include <cstdint>

#include "shell/pages/demo_frame.h"

namespace netdiagram::ui {

class NetdTutor;

class DemoWindow : public shell::DemoFrame {
 public:
  explicit DemoWindow(NetdTutor& app);

  // Which Work Area button Timer2 switched off last (1 Submit Answer, 2
  // Tutor, 3 End Practice; 0 none yet).
  std::int16_t LitWorkButton() const { return litWorkButton_; }
  // Timer1's caption counter (0..2).
  int CaptionCounter() const { return captionCounter_; }

  // Around a modal box of the main window: the three buttons saved and
  // disabled, then restored with the focus on the last one, and the
  // screen's own controls enabled again.
  void DisableControls();
  void EnableControls();

 protected:
  void design() override;

 private:
  void loaded();
  void show(int page);
  void arrange(int page);
  void tick(int timer);
  void end();
  NetdTutor& app_;
  std::int16_t litWorkButton_ = 0;
  int captionCounter_ = 0;
  std::array<bool, 3> savedButtons_{};
  bool locked_ = false;
};

}  // namespace netdiagram::ui
