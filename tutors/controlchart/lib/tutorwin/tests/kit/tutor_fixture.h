#pragma once
// What the tutor-window tests of the template and of every chart tutor share:
// a session engine on a chart profile with recording stand-ins of the message
// boxes, the certificate library, the other windows and the page content.

#include <QColor>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"
#include "tutors/controlchart/lib/tutorwin/tutor_host.h"
#include "tutors/controlchart/lib/tutorwin/tutor_window.h"

namespace controlchart::tutorwin::testing {

// Whether the control has the keyboard focus of its own window (whichever
// window is active on the offscreen platform).
inline bool HasFocusInItsWindow(const forms::Control& control) {
  QWidget* window = control.parentForm().window();
  QWidget* focus = window ? window->focusWidget() : nullptr;
  return focus && control.widget() &&
         (focus == control.widget() || control.widget()->isAncestorOf(focus));
}

// The suite's program folder as drive Z, so that the picture library loads,
// for a program of the title.
inline void UseSuiteFolderAs(const std::string& title) {
  if (const char* suite = std::getenv("MARLOWICK_SUITE")) ::setenv("MARLOWICK_DRIVE_Z", suite, 1);
  shell::state().ProgramFolder = "Z:\\";
  shell::state().ProgramTitle = title;
}

class Boxes final : public SessionHost {
 public:
  std::vector<std::string> texts;
  std::vector<Event> events;
  std::function<void(const Event&)> onEvent;
  Reply Show(const Message& m) override {
    texts.push_back(m.text);
    return m.buttons == Buttons::YesNo ? Reply::Yes : Reply::Ok;
  }
  void Notify(const Event& e) override {
    events.push_back(e);
    if (onEvent) onEvent(e);
  }
};

class NoLibrary final : public CertificateLibrary {
 public:
  std::vector<std::string> calls;
  void ShowCertCode(StudentDetails&, int, int, int) override { calls.push_back("show_cert_code"); }
  bool RegisterCertCode(StudentDetails&, int, int) override {
    calls.push_back("register_cert_code");
    return true;
  }
  void PrintCertFromModule(StudentDetails&, int, int) override {
    calls.push_back("PrintCertFromModule");
  }
  std::int32_t CertificationSeries() override { return -1; }
};

inline StudentDetails Student() {
  StudentDetails s;
  std::strcpy(s.name, "Ada Byron");
  std::strcpy(s.code, "S-1001");
  return s;
}

// The other windows of the program, as the tutor window sees them.
class RecordingTutorHost final : public TutorWindowHost {
 public:
  explicit RecordingTutorHost(ChartSession& engine) : engine_(engine) {}
  std::vector<std::string> calls;
  bool sessionWindowsEnabled = true;
  bool answerBoxDisabled = false;

  forms::Form* MainWindow() override { return nullptr; }
  void SetSessionWindowsEnabled(bool enabled) override {
    sessionWindowsEnabled = enabled;
    calls.push_back(enabled ? "enable windows" : "disable windows");
  }
  void TutorClosed() override {
    calls.push_back("tutor closed");
    engine_.TutorClosed();
  }
  void DisableAnswerBox() override {
    answerBoxDisabled = true;
    calls.push_back("answer box off");
  }
  void FocusAfterTutorClose() override { calls.push_back("focus answer"); }
  // A plain frame between the axes stands in for the chart.
  void DrawChartGrid(forms::Form& surface, const ChartAxes& axes) override {
    calls.push_back("chart grid");
    surface.Line(axes.vertical.X1(), axes.vertical.Y1(), axes.horizontal.X2(), axes.horizontal.Y2(),
                 0x808080, forms::LineShape::Box);
  }
  void ShowStepAnswer(forms::Form&, const ChartAxes&, int step) override {
    calls.push_back("step answer " + std::to_string(step));
  }
  void PlotChartPoint(forms::Form&, const ChartAxes&, double period, double, bool ring,
                      const QColor&) override {
    calls.push_back("point " + std::to_string(static_cast<int>(period)) + (ring ? " ringed" : ""));
  }
  void DrawChartSegment(forms::Form&, const ChartAxes&, double, double, double, double,
                        const QColor&) override {
    ++segments;
  }
  void ShowZTableWindow() override { calls.push_back("z table"); }
  int segments = 0;

  bool Called(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }

 private:
  ChartSession& engine_;
};

// Page content that records what it was asked to draw.
class RecordingPages final : public TutorPages {
 public:
  mutable std::vector<std::string> drawn;
  void DrawHintPage(TutorPageTarget&, const ChartSession&, int step, int page) const override {
    drawn.push_back("hint " + std::to_string(step) + "." + std::to_string(page));
  }
  void DrawStepSolution(TutorPageTarget&, const ChartSession&, int step) const override {
    drawn.push_back("solution " + std::to_string(step));
  }
  void DrawExplanation(TutorPageTarget&, const ChartSession&, int step) const override {
    drawn.push_back("explain " + std::to_string(step));
  }
  void DrawInformationPage(PageSurface&, int selector) const override {
    drawn.push_back("information " + std::to_string(selector));
  }
  std::string TutorPicture() const override { return "zephtutm.bmp"; }
};

// The screen of a set: the standard 1024 x 768 class, on which the tutor
// window's design fits (the test platform's own screen is 800 x 800).
struct StandardScreen {
  StandardScreen() {
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{1024, 768, 15, 15});
  }
  ~StandardScreen() { platform::gui::setScreenMetricsOverride(std::nullopt); }
  StandardScreen(const StandardScreen&) = delete;
  StandardScreen& operator=(const StandardScreen&) = delete;
};

// A practice or certification set of a chart tutor with its tutor window.
template <class Profile>
struct TutorSetOf {
  StandardScreen screen;
  Profile profile;
  Boxes boxes;
  NoLibrary library;
  TwisterRandom random{17};
  ChartSession engine{profile, boxes, library, random, Student()};
  RecordingTutorHost host{engine};
  RecordingPages recorded;
  const TutorPages* pages = &recorded;
  std::unique_ptr<TutorWindow> window;

  explicit TutorSetOf(const TutorPages* content = nullptr) {
    UseSuiteFolderAs(profile.Settings().title);
    if (content) pages = content;
    window = std::make_unique<TutorWindow>(engine, *pages, host);
    // The wrong-answer box's Explain Error opens the tutor window on the explanation.
    boxes.onEvent = [this](const Event& e) {
      if (e.kind == EventKind::ExplainError) window->OpenOnExplanation();
      if (e.kind == EventKind::StepPrepared && window->IsLoaded())
        window->SetHintItems(engine.CurrentStep());
    };
  }
  ~TutorSetOf() {
    if (window && window->IsLoaded()) window->Unload();
  }

  void Start(SessionMode mode) {
    if (mode == SessionMode::Practice)
      engine.Commands().StartPractice();
    else
      engine.Commands().StartCertification();
    window->LoadForSet();
  }

  // Answers the current step rightly or wrongly and submits it.
  void Answer(bool right) {
    kit::GiveStepAnswer(engine, right);
    engine.Submit();
  }
  // Right answers up to `step`.
  void GoToStep(int step) {
    while (engine.CurrentStep() < step) Answer(true);
  }
  // The answer box as the answer window would show it.
  bool AnswerShown(int step) const { return engine.AnswerShown(step); }
};

}  // namespace controlchart::tutorwin::testing
