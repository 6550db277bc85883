// sigmachart: the mean-chart tutor using the standard deviation, the first
// tutor on the control-chart template. Started by the index program with the
// launch token; practice and certification sets of five problems.
//
// MARLOWICK_SEED=N seeds the problem generator (whole-program tests draw the
// same problems in process); MARLOWICK_SCRIPT drives the windows (see
// tutors/controlchart/ui/chart_script.h).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/controlchart/engine/random.h"
#include "tutors/controlchart/sigma/demo_script.h"
#include "tutors/controlchart/sigma/hints_pages.h"
#include "tutors/controlchart/sigma/lecture_content.h"
#include "tutors/controlchart/sigma/sigma_content.h"
#include "tutors/controlchart/sigma/sigma_profile.h"
#include "tutors/controlchart/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/ui/chart_script.h"
#include "tutors/controlchart/ui/tutor_app.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  static controlchart::sigma::SigmaProfile profile;
  static controlchart::sigma::SigmaContent content;
  profile.SetPages(&controlchart::sigma::LecturePages());
  // The tutor lives until the process ends, as its windows do.
  auto* tutor = new controlchart::ui::ChartTutor(profile, content, controlchart::ProcessRandom());
  tutor->Start(shell::commandLineText());
  // The tutor window, its pages and the demonstration (the lecture's example is read now).
  static controlchart::sigma::SigmaTutorPages pages(profile);
  static controlchart::sigma::SigmaDemoScript demo(profile);
  static auto* windows =
      new controlchart::tutorwin::ChartTutorWindows(*tutor, pages, demo, demo.DemoProblem());
  (void)windows;
  controlchart::ui::startChartScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
