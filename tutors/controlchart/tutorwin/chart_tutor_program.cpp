// The program of a chart tutor, the same for every tutor of the template.
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/forms/form.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/tutorwin/chart_tutor_definition.h"
#include "tutors/controlchart/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/ui/chart_script.h"
#include "tutors/controlchart/ui/tutor_app.h"

namespace controlchart {

int RunChartTutor(int argc, char** argv, ChartTutorDefinition& definition) {
  auto app = platform::gui::startApplication(argc, argv);
  std::unique_ptr<TwisterRandom> seeded;
  RandomSource* random = &ProcessRandom();
  if (const char* seed = std::getenv("MARLOWICK_CHART_SEED"); seed && *seed) {
    seeded = std::make_unique<TwisterRandom>(
        static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)));
    random = seeded.get();
  }
  definition.Profile().ReadCommandLine(shell::commandLineText());
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new ui::ChartTutor(definition.Profile(), definition.Content(), *random);
  tutor->Start(shell::commandLineText());
  // The tutor window, its pages and the demonstration (the lecture's example is read now).
  static auto* windows = new tutorwin::ChartTutorWindows(
      *tutor, definition.TutorPages(), definition.Demo(), definition.DemoProblem());
  (void)windows;
  ui::startChartScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}

}  // namespace controlchart
