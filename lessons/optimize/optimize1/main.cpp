// optimize1: Linear Programming I. Started by the index program with the
// launch token; the student formulates two-variable linear programmes from
// word problems in practice and certification.
#include "lessons/optimize/optimize1/optimize1_lesson.h"
#include "platform/gui/application.h"
#include "shell/frame/startup.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  static optimize1::Optimize1Lesson lesson;
  return lesson.Run(shell::commandLineText());
}
