// netdiagram: the precedence-diagram tutor. Started by the index program with
// the launch token; practice at Level 1 or 2 (five questions a session) and
// certification (five questions, one in the short test mode), each question
// in three steps: draw the network of a precedence table, choose its critical
// activities, give the length of the critical path.
//
// MARLOWICK_SEED=N seeds the problems; MARLOWICK_SCRIPT drives the windows
// (tutors/network/netdiagram/ui/netdiagram_script.h).
#include <QApplication>

#include "platform/forms/form.h"
#include "platform/forms/language/random.h"
#include "platform/gui/application.h"
#include "shell/startup.h"
#include "tutors/network/netdiagram/ui/netdiagram_app.h"
#include "tutors/network/netdiagram/ui/netdiagram_script.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new netdiagram::ui::NetdTutor(forms::ProcessRandom());
  tutor->Start(shell::commandLineText());
  netdiagram::ui::StartNetdScript(*tutor);
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
