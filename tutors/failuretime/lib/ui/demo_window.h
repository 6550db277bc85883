#pragma once
// frmDemo, "Demo": the demonstration of a failure-time tutor. The shell's
// demonstration frame with the buttons along the bottom, one timer and the
// two icons a page may place in its text; it walks through the tutor's
// eight pages (demo_content.h), staging the Data and Answer windows, the
// wrong-answer box and the Score Board beside them. End Demo ends the
// session.

#include <cstdint>

#include "platform/forms/controlarray.h"
#include "platform/forms/picturebox.h"
#include "shell/pages/demo_frame.h"
#include "tutors/failuretime/lib/ui/demo_content.h"

namespace failuretime::ui {

class FailureTutor;

// The icons stand a line and a half high, their middle on the line's.
inline constexpr double kIconTwips = 330;

class DemoWindow : public shell::DemoFrame, private DemoIcons {
 public:
  DemoWindow(FailureTutor& app, const DemoContent& content);

  forms::ControlArray<forms::Image> Picture1{*this, "Picture1"};

  // DemoPage: 1 to 8.
  int DemoPage() const { return Page() + 1; }
  // Which Answer-window button the next tick of page 6 lights (1 to 3), and
  // which caption pair of the wrong-answer box page 7 shows next (0 to 2).
  int DemoBlinkStep = 2;
  int DemoCaptionStep = 0;
  // The Answer-window button that a modal step turned off on page 6 (1
  // Submit Answer, 2 Tutor, 4 End Practice).
  int DemoSavedButton = 1;

  // Around a modal step (the session's Disable/EnableControls).
  void DisableControls();
  void EnableControls();
  // A timer tick (the window script's way to step the timer).
  void Tick() { tick(); }

 protected:
  void design() override;

 private:
  void loaded();
  void showPage(int page);
  void stage(int page);
  void record(platform::transcript::Shown& r) const;
  void tick();
  void Place(int index, double x, double y) override;
  FailureTutor& app_;
  const DemoContent& content_;
};

}  // namespace failuretime::ui
