#pragma once
// The demonstration of threepoint: frmDemo (the shell's demonstration frame
// with this tutor's eleven pages and two timers), its problem window, and
// the arrangement of the session windows that each page explains. The
// demonstration runs from the Demonstration menu to "End Demo".

#include <array>
#include <memory>

#include "platform/forms/buttons.h"
#include "platform/forms/drawn.h"
#include "shell/pages/demo_frame.h"
#include "tutors/network/threepoint/demo/demo_pages.h"
#include "tutors/network/threepoint/demo/demo_problem_window.h"

namespace threepoint::ui {
class ThreePointTutor;
}

namespace threepoint::demo {

class DemoWindow : public shell::DemoFrame {
 public:
  explicit DemoWindow(ui::ThreePointTutor& app);

  forms::Shape Shape1{*this, "Shape1"};
  forms::CommandButton dummy{*this, "dummy"};

  // Prints page `page` on the window after arranging the other windows for it.
  void PrintDemoPage(int page);

 protected:
  void design() override;

 private:
  void loaded();
  void arrange(int page);
  // The arrangement a page left for the transcript: the answer grid's cells
  // and active cell when it shows, the work area's buttons (whole or cut)
  // when their panel shows, the score board's figures when loaded, the
  // panel's inner top, right edge and bottom beside the page text's top,
  // right end and bottom.
  void recordArrangement(int page) const;
  void tick(int timer);
  void end();
  ui::ThreePointTutor& app_;
  // The panel's inner top, the top of the page's highest text, the panel's
  // inner right edge, the right end of the page's longest text, the bottom
  // the text keeps above (the panel's inner bottom, or the window's inside
  // bottom when higher) and the bottom of its lowest text, pixels.
  std::array<double, 6> panel_{};
};

// The demonstration of one program run: its two windows and the hooks the
// session's control locking calls while a demonstration runs.
class DemoSession {
 public:
  explicit DemoSession(ui::ThreePointTutor& app);
  ~DemoSession();

  // The demonstration's part of starting a session (the cycle in its demonstration):
  // caption, problem window shown, frmDemo loaded, the mode menus disabled.
  void Start();
  bool running() const;
  DemoWindow& frmDemo();
  DemoProblemWindow& frmProbDemo();
  // Around a modal box: the three buttons disabled and restored, Timer2 of
  // pages 1 and 8 stopped and restarted, the focus back on the last button.
  void DisableControls();
  void EnableControls();

 private:
  ui::ThreePointTutor& app_;
  std::unique_ptr<DemoWindow> window_;
  std::unique_ptr<DemoProblemWindow> problem_;
  std::array<bool, 3> savedButtons_{};
};

}  // namespace threepoint::demo
