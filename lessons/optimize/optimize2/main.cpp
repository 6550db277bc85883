// optimize2: Linear Programming II. Started by the index program with the
// launch token; the student formulates linear programmes from word problems
// in practice and certification.
#include "lessons/optimize/optimize2/optimize2_lesson.h"
#include "platform/gui/application.h"
#include "shell/frame/startup.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  static optimize2::Optimize2Lesson lesson;
  return lesson.Run(shell::commandLineText());
}
