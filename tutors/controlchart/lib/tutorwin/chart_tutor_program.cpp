// The program of a chart tutor, the same for every tutor of the template.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/base/seed.h"
#include "platform/forms/form.h"
#include "platform/gui/application.h"
#include "platform/gui/script.h"
#include "shell/startup.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_definition.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/lib/tutorwin/tutor_window.h"
#include "tutors/controlchart/lib/ui/chart_script.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart {

int RunChartTutor(int argc, char** argv, ChartTutorDefinition& definition) {
  auto app = platform::gui::startApplication(argc, argv);
  // The process's generator takes MARLOWICK_SEED; the chart tutors' older
  // name of it seeds a generator of the tutor's own.
  std::unique_ptr<TwisterRandom> seeded;
  RandomSource* random = &ProcessRandom();
  if (!platform::seedFromEnvironment())
    if (const auto older = platform::seedFromEnvironment({"MARLOWICK_CHART_SEED"})) {
      seeded = std::make_unique<TwisterRandom>(*older);
      random = seeded.get();
    }
  definition.Profile().ReadCommandLine(shell::commandLineText());
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new ui::ChartTutor(definition.Profile(), definition.Content(), *random);
  tutor->Start(shell::commandLineText());
  // The tutor window, its pages and the demonstration (the lecture's example is read now).
  static auto* windows = new tutorwin::ChartTutorWindows(
      *tutor, definition.TutorPages(), definition.Demo(), definition.DemoProblem());
  ui::startChartScript(*tutor, [](platform::gui::Script& script) {
    script.add("lecture", [](const platform::gui::ScriptStep& step) {
      tutorwin::TutorWindow& w = windows->Tutor();
      if (!w.IsLoaded() || !w.Visible()) {
        std::fprintf(stderr, "script: lecture %s: the Tutor window is not open\n",
                     step.rest.c_str());
        return;
      }
      w.ChooseLecturePage(std::atoi(step.word(0).c_str()));
    });
  });
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}

}  // namespace controlchart
