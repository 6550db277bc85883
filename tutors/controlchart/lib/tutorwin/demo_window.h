#pragma once
// The demonstration window `demo` (caption "Demo") of the control-chart
// template: the narration picture, "&Prior Step", "&Next Step" and
// "&End Demo", and the two timers of screens 5 and 6. Each screen clears the
// narration, sets the buttons, has the tutor's demonstration script stage the
// tutor's windows (through the host) and draw its narration.

#include <cstdint>
#include <memory>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "tutors/controlchart/lib/pages/page_surface_fwd.h"
#include "tutors/controlchart/lib/tutorwin/demo_staging.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart {
class ChartSession;
}  // namespace controlchart

namespace controlchart::tutorwin {

// What the demonstration asks of the program's windows.
class DemoStageHost {
 public:
  virtual ~DemoStageHost() = default;
  // The main window (the demonstration window's parent).
  virtual forms::Form* MainWindow() = 0;
  // Stages the main window, the Problem Description and Control Chart
  // windows and the wrong-answer box for a screen.
  virtual void Apply(const DemoStaging& staging) = 0;
  // The first timer moved the highlight among Submit, Tutor and End.
  virtual void ApplyRotatingButtons(const RotatingButtons& buttons) = 0;
  // End Demo: the backdrop shows, the problem, step and score frames hide,
  // the Problem Description, Control Chart, wrong-answer and score windows
  // are parked and unloaded, the toolbar takes the focus.
  virtual void EndDemo() = 0;
};

struct DemoState {
  std::int16_t DemoStep = 1;
  std::int16_t DemoFocusButton = 2;  // 1 Prior Step, 2 Next Step, 3 End Demo
  std::int16_t ReturnFocusToNext = 0;
  std::int16_t ReturnFocusToPrior = 0;
  RotatingButtons buttons;  // screen 5's highlight
};

class DemoWindow : public forms::Form {
 public:
  DemoWindow(ChartSession& engine, const DemoScript& script, DemoStageHost& host);
  ~DemoWindow() override;

  forms::PictureBox Picture1{*this, "Picture1"};
  forms::CommandButton cmdprior{*this, "cmdprior"};
  forms::CommandButton cmdnext{*this, "cmdnext"};
  forms::CommandButton cmdend{*this, "cmdend"};
  forms::Timer Timer1{*this, "Timer1"};
  forms::Timer Timer2{*this, "Timer2"};

  // The Demonstration menu: the engine enters demonstration mode, the window
  // loads (screen 1), is placed at left 5325 x XFactor and enabled.
  void Start();
  void NextStep();
  void PriorStep();
  void EndDemo();
  // Draws screen DemoStep.
  void RunDemoStep();

  DemoState& State() { return state_; }
  const DemoState& State() const { return state_; }
  // The staging of the screen on view.
  const DemoStaging& Staging() const { return staging_; }
  PageSurface& Narration();

 protected:
  void design() override;

 private:
  void Loaded();
  void Tick1();
  void Tick2();

  ChartSession& engine_;
  const DemoScript& script_;
  DemoStageHost& host_;
  DemoState state_;
  DemoStaging staging_;
  std::unique_ptr<PageSurface> narration_;
};

}  // namespace controlchart::tutorwin
