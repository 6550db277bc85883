// The shell's contract for a chart tutor, the same for every tutor of the template.
#include <cstdio>
#include <cstdlib>

#include "platform/base/seed.h"
#include "platform/gui/script.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_definition.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/lib/tutorwin/tutor_window.h"
#include "tutors/controlchart/lib/ui/chart_script.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart {

shell::SessionSettings ChartTutorDefinition::Settings() const {
  shell::SessionSettings rules = SessionRules(Profile().Settings());
  rules.tutor = program_;
  return rules;
}

void ChartTutorDefinition::Start(std::string_view commandLine, forms::RandomSource& random) {
  // The process's generator takes MARLOWICK_SEED; the chart tutors' older
  // name of it seeds a generator of the tutor's own.
  RandomSource* source = &random;
  if (!platform::seedFromEnvironment())
    if (const auto older = platform::seedFromEnvironment({"MARLOWICK_CHART_SEED"}))
      source = new TwisterRandom(*older);  // lives with the tutor
  Profile().ReadCommandLine(commandLine);
  // The tutor lives until the process ends, as its windows do.
  tutor_ = new ui::ChartTutor(Profile(), Content(), *source);
  tutor_->Start(commandLine);
  // The tutor window, its pages and the demonstration (the lecture's example is read now).
  windows_ = new tutorwin::ChartTutorWindows(*tutor_, TutorPages(), Demo(), DemoProblem());
}

void ChartTutorDefinition::StartScript() {
  tutorwin::ChartTutorWindows* windows = windows_;
  ui::startChartScript(*tutor_, [windows](platform::gui::Script& script) {
    script.add("lecture", [windows](const platform::gui::ScriptStep& step) {
      tutorwin::TutorWindow& w = windows->Tutor();
      if (!w.IsLoaded() || !w.Visible()) {
        std::fprintf(stderr, "script: lecture %s: the Tutor window is not open\n",
                     step.rest.c_str());
        return;
      }
      w.ChooseLecturePage(std::atoi(step.word(0).c_str()));
    });
  });
}

}  // namespace controlchart
