/*
 * Runs the demonstration as a numbered sequence of screens. The buttons change DemoStep and
 * RunDemoStep does the rest: it takes the script's staging, sets timers and focus rules, copies
 * the button states to the engine, has the host apply the staging, then draws and records the
 * narration. Loading the window runs screen 1, and the timers animate the buttons of other windows
 * between steps.
 */
#include "tutors/controlchart/lib/tutorwin/demo_window.h"

#include <algorithm>

#include "platform/forms/types.h"
#include "shell/forms/main_window.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/tutorwin/page_records.h"
#include "tutors/controlchart/lib/tutorwin/window_frame.h"

namespace controlchart::tutorwin {

namespace {

// The screens whose focus rules the window keeps: screen 5 (the answer
// window's buttons) and screen 7 (the sessions) tell screen 6 (wrong
// answers) which button to give the focus back to.
constexpr int kButtonsScreen = 5;
constexpr int kWrongAnswerScreen = 6;

}  // namespace

DemoWindow::DemoWindow(ChartSession& engine, const DemoScript& script, DemoStageHost& host)
    : forms::Form("demo"), engine_(engine), script_(script), host_(host) {
  onLoad = [this] { Loaded(); };
  // The timers stop before the narration surface goes, and the surface is dropped here because it
  // draws on this form's picture.
  onUnload = [this](int&) {
    Timer1.Enabled(false);
    Timer2.Enabled(false);
    narration_.reset();
  };
  cmdnext.onClick = [this] { NextStep(); };
  cmdprior.onClick = [this] { PriorStep(); };
  cmdend.onClick = [this] { EndDemo(); };
  // The focused button is kept twice, here and in the engine's controls, and both must change
  // together.
  auto focused = [this](std::int16_t button) {
    state_.DemoFocusButton = button;
    engine_.Controls().demo.focusButton = button;
  };
  cmdprior.onGotFocus = [focused] { focused(1); };
  cmdnext.onGotFocus = [focused] { focused(2); };
  cmdend.onGotFocus = [focused] { focused(3); };
  Timer1.onTimer = [this] { Tick1(); };
  Timer2.onTimer = [this] { Tick2(); };
}

DemoWindow::~DemoWindow() = default;

void DemoWindow::design() {
  DesignPageWindow(*this, "Demo", forms::vbWhite);
  MDIChild(forms::mdiForm() != nullptr);
  Move(30000, 25, 4250, 5900);

  Picture1.Move(90, 90, 3975, 4665);
  Picture1.BackColor(forms::vbWhite);
  Picture1.ForeColor(forms::vbBlack);
  Picture1.BorderStyle(0);
  Picture1.AutoRedraw(true);
  Picture1.Enabled(false);
  cmdprior.Caption("&Prior Step");
  cmdprior.Move(120, 4860, 1200, 400);
  cmdnext.Caption("&Next Step");
  cmdnext.Move(1440, 4845, 1200, 400);
  cmdend.Caption("&End Demo");
  cmdend.Move(2760, 4845, 1200, 400);
  for (forms::Timer* t : {&Timer1, &Timer2}) {
    t->Interval(7000);
    t->Enabled(false);
  }
}

// In demonstration mode the window stays disabled after loading; Start enables it once it is in
// place.
void DemoWindow::Loaded() {
  Move(30000, 25, 4250, 5900);
  shell::ScaleForm(*this);
  state_.DemoStep = 1;
  RunDemoStep();
  Enabled(engine_.Mode() != SessionMode::Demonstration);
}

// The engine must enter its mode before Load, because loading already runs screen 1 and reads that
// mode. If the engine does not enter it, no window is loaded.
void DemoWindow::Start() {
  engine_.StartDemonstration();
  if (engine_.Mode() != SessionMode::Demonstration) return;
  Load();
  Left(5325 * shell::state().XFactor);
  // At the right of the work area, by as much as its edge takes off the design.
  shell::KeepInWorkArea(*this);
  Enabled(true);
  Show(forms::vbModeless, forms::mdiForm() ? nullptr : host_.MainWindow());
}

PageSurface& DemoWindow::Narration() {
  if (!narration_) narration_ = std::make_unique<PageSurface>(Picture1, PageFactors::FromShell());
  return *narration_;
}

// The script must have at least one screen, since the clamp needs an upper bound of 1 or more. A
// step outside the range is pulled to the nearest end: 9 of 7 screens becomes 7.
void DemoWindow::RunDemoStep() {
  const int last = script_.ScreenCount();
  state_.DemoStep = static_cast<std::int16_t>(std::clamp<int>(state_.DemoStep, 1, last));
  const int screen = state_.DemoStep;
  engine_.SetDemoStep(screen);
  MousePointer(forms::vbHourglass);
  Picture1.Cls();
  cmdprior.Enabled(screen != 1);
  if (screen == last) {
    cmdnext.Enabled(false);
    cmdprior.SetFocus();
  } else {
    cmdnext.Enabled(true);
  }

  staging_ = script_.Stage(screen);
  // These flags remember the side from which screen 6 is entered. Coming from 5, Next Step gets
  // the focus there; coming back from the last screen, Prior Step does. Other screens leave the
  // flags alone.
  if (screen == kButtonsScreen) {
    state_.ReturnFocusToNext = -1;
    state_.ReturnFocusToPrior = 0;
  } else if (screen == last) {
    state_.ReturnFocusToNext = 0;
    state_.ReturnFocusToPrior = -1;
  }
  // Each visit to the rotating screen starts again at Submit, whatever the last tick left. This
  // comes before the copy to the engine below, which reads these buttons.
  if (staging_.rotatingButtons) state_.buttons = RotatingButtons{};
  Timer1.Enabled(staging_.timer1);
  Timer2.Enabled(staging_.timer2);
  DemoControls& demo = engine_.Controls().demo;
  demo.timer1 = staging_.timer1;
  demo.timer2 = staging_.timer2;
  demo.prior = cmdprior.Enabled();
  demo.next = cmdnext.Enabled();
  if (staging_.rotatingButtons) {
    demo.answerSubmit = state_.buttons.submit;
    demo.answerTutor = state_.buttons.tutor;
    demo.answerEnd = state_.buttons.end;
    // Entries 5, 6 and 7 mirror Submit, Tutor and End, with -1 for enabled and 0 for disabled, as
    // Tick1 writes them.
    engine_.Controls().savedControls[5] = -1;
    engine_.Controls().savedControls[6] = 0;
    engine_.Controls().savedControls[7] = 0;
  }
  host_.Apply(staging_);

  // A new surface for each screen takes the scale factors afresh. The record reads its texts from
  // this surface, so it has to follow Narrate.
  narration_ = std::make_unique<PageSurface>(Picture1, PageFactors::FromShell());
  script_.Narrate(*narration_, screen);
  RecordPageShown(Name(), Caption(), *narration_, &engine_);

  if (screen == kWrongAnswerScreen) {
    if (state_.ReturnFocusToPrior) cmdprior.SetFocus();
    if (state_.ReturnFocusToNext) cmdnext.SetFocus();
  }
  if (screen == last && cmdprior.Enabled() && cmdprior.Visible()) cmdprior.SetFocus();
  MousePointer(forms::vbDefault);
}

void DemoWindow::NextStep() {
  if (state_.DemoStep >= script_.ScreenCount()) return;
  ++state_.DemoStep;
  RunDemoStep();
}

void DemoWindow::PriorStep() {
  if (state_.DemoStep <= 1) return;
  --state_.DemoStep;
  RunDemoStep();
  // Screen 1 disables Prior Step, the button that was probably just pressed, so the focus moves to
  // Next Step.
  if (state_.DemoStep == 1 && cmdnext.Enabled() && cmdnext.Visible()) cmdnext.SetFocus();
}

// The timers stop first so that no tick reaches windows the host is putting away. The engine
// leaves the demonstration only after this window is unloaded.
void DemoWindow::EndDemo() {
  Timer1.Enabled(false);
  Timer2.Enabled(false);
  host_.EndDemo();
  Left(30000 * shell::state().YFactor);
  Unload();
  engine_.EndDemonstration();
}

// One step of the rotation goes to three places: the engine's demo controls, its saved controls
// and the host's window. Changing one alone would leave them disagreeing.
void DemoWindow::Tick1() {
  state_.buttons = RotateOnce(state_.buttons);
  DemoControls& demo = engine_.Controls().demo;
  demo.answerSubmit = state_.buttons.submit;
  demo.answerTutor = state_.buttons.tutor;
  demo.answerEnd = state_.buttons.end;
  std::array<int, 9>& saved = engine_.Controls().savedControls;
  saved[5] = state_.buttons.submit ? -1 : 0;
  saved[6] = state_.buttons.tutor ? -1 : 0;
  saved[7] = state_.buttons.end ? -1 : 0;
  host_.ApplyRotatingButtons(state_.buttons);
}

// The caption itself holds the state, so no flag is kept. The box may not be loaded when the timer
// fires, and then the tick does nothing.
void DemoWindow::Tick2() {
  shell::WrongBox& box = shell::wrongbox();
  if (!box.IsLoaded()) return;
  box.tryagain.Caption(AlternateWrongBoxCaption(box.tryagain.Caption()));
}

}  // namespace controlchart::tutorwin
