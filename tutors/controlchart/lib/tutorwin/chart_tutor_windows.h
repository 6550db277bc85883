#pragma once
// The tutor window, the information window and the demonstration of a chart
// tutor, put into the template's windows: the hooks of the main window's
// Demonstration menu, the answer window's Tutor button and the wrong-answer
// box's Explain Error, and the tutor's windows as the tutor window and the
// demonstration see them (main window, Problem Description, Control Chart
// answer window, wrong-answer box, the chart routines and the z table).
//
// Make it after the tutor started (ChartTutor::Start): it reads the lecture's
// example grid then, before any session, and keeps it in memory.

#include <memory>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/lib/tutorwin/demo_window.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"
#include "tutors/controlchart/lib/tutorwin/tutor_host.h"
#include "tutors/controlchart/lib/tutorwin/tutor_window.h"

namespace controlchart {
struct Problem;
class LectureExample;
}  // namespace controlchart

namespace controlchart::ui {
class ChartTutor;
}

namespace controlchart::tutorwin {

class ChartTutorWindows final : public TutorWindowHost, public DemoStageHost {
 public:
  // `demoProblem` is the demonstration's problem (its grid, scenario and chart).
  ChartTutorWindows(ui::ChartTutor& tutor, const TutorPages& pages, const DemoScript& demo,
                    const Problem& demoProblem);
  ~ChartTutorWindows() override;
  ChartTutorWindows(const ChartTutorWindows&) = delete;
  ChartTutorWindows& operator=(const ChartTutorWindows&) = delete;

  TutorWindow& Tutor() { return *tutor_window_; }
  DemoWindow& Demo() { return *demo_window_; }

  // ---- TutorWindowHost
  forms::Form* MainWindow() override;
  void SetSessionWindowsEnabled(bool enabled) override;
  void TutorClosed() override;
  void DisableAnswerBox() override;
  void FocusAfterTutorClose() override;
  void DrawChartGrid(forms::Form& surface, const ChartAxes& axes) override;
  void ShowStepAnswer(forms::Form& surface, const ChartAxes& axes, int step) override;
  void PlotChartPoint(forms::Form& surface, const ChartAxes& axes, double period, double value,
                      bool ring, const QColor& fill) override;
  void DrawChartSegment(forms::Form& surface, const ChartAxes& axes, double period1, double value1,
                        double period2, double value2, const QColor& color) override;
  void ShowZTableWindow() override;

  // ---- DemoStageHost
  void Apply(const DemoStaging& staging) override;
  void ApplyRotatingButtons(const RotatingButtons& buttons) override;
  void EndDemo() override;

 private:
  void DrawDemoChart(const DemoStaging& staging);

  ui::ChartTutor& tutor_;
  const Problem& demoProblem_;
  std::unique_ptr<LectureExample> example_;
  std::unique_ptr<TutorWindow> tutor_window_;
  std::unique_ptr<DemoWindow> demo_window_;
};

}  // namespace controlchart::tutorwin
