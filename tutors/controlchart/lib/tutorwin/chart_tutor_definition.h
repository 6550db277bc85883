#pragma once
// One chart tutor of the control-chart template: everything the tutor's
// folder gives the template, in one object. The profile (settings and hooks
// of the engine), the content of the help window, the lecture (menu tree,
// page table and pages), the tutor window's pages and the demonstration.
// A tutor's program hands its definition to RunChartTutor and does nothing
// else.

namespace controlchart {
class ChartProfile;
class PageContent;
struct Problem;
}  // namespace controlchart

namespace controlchart::ui {
class TutorContent;
}

namespace controlchart::tutorwin {
class TutorPages;
class DemoScript;
}  // namespace controlchart::tutorwin

namespace controlchart {

class ChartTutorDefinition {
 public:
  virtual ~ChartTutorDefinition() = default;

  // The profile; its lecture pages are attached (Lecture()). The program
  // lets it read the command line before the tutor is built.
  virtual ChartProfile& Profile() = 0;
  // What the help window and the idle main window show.
  virtual const ui::TutorContent& Content() const = 0;
  // The lecture of the tutor window.
  virtual const PageContent& Lecture() const = 0;
  // The hint, solution, explanation and information pages.
  virtual const tutorwin::TutorPages& TutorPages() const = 0;
  // The demonstration's script and its worked problem.
  virtual const tutorwin::DemoScript& Demo() const = 0;
  virtual const Problem& DemoProblem() const = 0;
};

// The whole program of a chart tutor: starts the application, the tutor (the
// launch gate, the instance check, the main window), the tutor window and the
// demonstration, and the window script of whole-program tests; returns the
// program's exit code. MARLOWICK_SEED=N (or the older MARLOWICK_CHART_SEED)
// seeds the problem generator.
int RunChartTutor(int argc, char** argv, ChartTutorDefinition& definition);

}  // namespace controlchart
