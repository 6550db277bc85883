// branchdraw: Decision Tree Building. Started by the index program with the
// launch token; the student draws the decision trees of word problems in
// practice and certification.
#include "lessons/decisiontree/branchdraw/build_lesson.h"
#include "platform/gui/application.h"
#include "shell/frame/startup.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  static decisiontree::BuildLesson lesson;
  return lesson.Run(shell::commandLineText());
}
