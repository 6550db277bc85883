#pragma once
// One chart tutor of the control-chart template as the shell runs it: the
// template's row of the teaching cycle, and everything the tutor's folder
// gives the template, in one object. The profile (settings and hooks of the
// engine), the content of the help window, the lecture (menu tree, page table
// and pages), the tutor window's pages and the demonstration. A tutor's main
// is `return shell::RunTutor(argc, argv, X::Definition());`.

#include <string_view>

#include "shell/session/tutor_definition.h"

namespace controlchart {
class ChartProfile;
class PageContent;
struct Problem;
}  // namespace controlchart

namespace controlchart::ui {
class TutorContent;
class ChartTutor;
}  // namespace controlchart::ui

namespace controlchart::tutorwin {
class TutorPages;
class DemoScript;
class ChartTutorWindows;
}  // namespace controlchart::tutorwin

namespace controlchart {

class ChartTutorDefinition : public shell::TutorDefinition {
 public:
  // `program`: the tutor's program, as its row names it.
  explicit ChartTutorDefinition(const char* program) : program_(program) {}

  // The profile; its lecture pages are attached (Lecture()). It reads the
  // command line before the tutor is built.
  virtual ChartProfile& Profile() = 0;
  virtual const ChartProfile& Profile() const = 0;
  // What the help window and the idle main window show.
  virtual const ui::TutorContent& Content() const = 0;
  // The lecture of the tutor window.
  virtual const PageContent& Lecture() const = 0;
  // The hint, solution, explanation and information pages.
  virtual const tutorwin::TutorPages& TutorPages() const = 0;
  // The demonstration's script and its worked problem.
  virtual const tutorwin::DemoScript& Demo() const = 0;
  virtual const Problem& DemoProblem() const = 0;

  // The template's row with the profile's settings.
  shell::SessionSettings Settings() const override;
  // The tutor (the launch gate, the instance check, the main window), the
  // tutor window and the demonstration. MARLOWICK_SEED=N (or the older
  // MARLOWICK_CHART_SEED) seeds the problem generator.
  void Start(std::string_view commandLine, forms::RandomSource& random) override;
  // The template's window script and its "lecture N" verb.
  void StartScript() override;

 private:
  const char* program_;
  ui::ChartTutor* tutor_ = nullptr;
  tutorwin::ChartTutorWindows* windows_ = nullptr;
};

}  // namespace controlchart
