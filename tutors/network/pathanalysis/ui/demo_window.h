#pragma once
// frmDemo of pathanalysis: the shell's demonstration frame with this tutor's
// nine screens on the sample problem and its three timers, and the staging
// of the other windows that each screen explains (Problem Description,
// Status, Work Area, the wrong-answer box, the Score Board, the question
// labels, the Practice menu and its twin, the level panel). Every screen is
// staged whole, so Prior and Next give the same windows. End Demo puts the
// main window back as it was before the demonstration.

#include <array>
#include <vector>

#include "platform/base/transcript.h"
#include "shell/pages/demo_frame.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/pathanalysis/content/demo_logic.h"
#include "tutors/network/pathanalysis/engine/texts.h"

namespace pathanalysis::ui {

class PathTutor;

// The frame's settings at the screen class of this run.
shell::DemoFrameSettings DemoWindowSettings();
// Places the frame and its buttons for a screen: the welcome screen right of
// the Problem Description with wide gaps between the buttons, the others at
// the left edge beside the Work Area; the buttons in a row under the text.
void PlaceDemoWindow(shell::DemoFrame& frame, int screen);
// Clears the frame and prints the screen's text with the session's numbers.
void PrintDemoScreen(shell::DemoFrame& frame, int screen, const SessionNumbers& numbers);

class DemoWindow : public shell::DemoFrame {
 public:
  explicit DemoWindow(PathTutor& app);

  // Around a modal window of the main window: the three buttons and what the
  // screen animates (the Work Area's buttons on screen 6, the wrong-answer
  // box on screen 7, the Practice twin on screen 8) disabled, then restored
  // with the focus back on the button pressed last.
  void DisableControls();
  void EnableControls();
  // One tick of the Work Area's flashing of activity a (screens 3 to 5).
  void FlashTick();
  // The sample network as the Work Area draws it (at the screen's factors).
  const network::Network& Sample() const { return sample_; }
  // Which Work Area button Timer2 lit last: 1 Submit Answer, 2 Tutor, 3 End Practice.
  int LitWorkButton() const { return timers_.litWorkButton; }

 private:
  void loaded();
  void showStep(int screen);
  void arrange(int screen);
  void fillTable();
  void arrangeWorkArea(const content::DemoWorkArea& w, int screen);
  void drawSample(bool criticalPath);
  void tick(int timer);
  void end();
  void describe(std::vector<platform::transcript::Table>& tables);

  PathTutor& app_;
  network::Network sample_;
  content::DemoTimers timers_;
  std::array<bool, 3> savedButtons_{};
  bool savedTwin_ = false;
};

}  // namespace pathanalysis::ui
