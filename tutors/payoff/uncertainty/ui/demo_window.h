#pragma once
// frmDemo, "Demo": the demonstration of the decision-making tutor. The
// shell's demonstration frame with nine pages on a fixed Maximax problem (a
// small or a large theater under high or low demand): the four criteria, the
// problem's three steps with their answers in the problem and answer
// windows, submitting, help and ending a session (the answer window's
// buttons lit in turn), the wrong-answer box in practice and in
// certification, the session rules beside the score board, and the toolbar.

#include <string>

#include "shell/pages/demo_frame.h"
#include "shell/pages/demo_page.h"

namespace uncertainty::ui {

class UncertaintyTutor;

inline constexpr int kDemoSteps = 9;

// The narration of page `step` (1 to 9).
shell::DemoPageText DemoNarration(int step, int questionsPerSession, int strikesAllowed,
                                  float fontFactor);

class DemoWindow : public shell::DemoFrame {
 public:
  explicit DemoWindow(UncertaintyTutor& app);

  // DemoStep: 1 to 9.
  int DemoStep() const { return Page() + 1; }
  // Which answer-window button the next tick of page 5 lights (1 to 3), and
  // which caption page 6's tick gives the wrong-answer box's second button
  // (kept for the program's life).
  int FlashPhase = 2;
  int CaptionPhase = 0;
  // The answer-window button that a dialog turned off on page 5 (1 Submit,
  // 2 Tutor, 4 End Practice).
  int DemoSavedButton = 1;

  void DisableControls();
  void EnableControls();

 protected:
  void design() override;

 private:
  void loaded();
  void showPage(int step);
  void drawDemoProblem(int step);
  void fitTableCaption();
  void setUpDemoAnswer(int step);
  void tick();
  void record(platform::transcript::Shown& r) const;
  UncertaintyTutor& app_;
};

}  // namespace uncertainty::ui
