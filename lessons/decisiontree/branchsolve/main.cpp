// branchsolve: Decision Tree Solving. Started by the index program with the
// launch token; the student works out the payoffs, expected values and best
// decisions of a given tree in practice and certification.
#include "lessons/decisiontree/branchsolve/solve_lesson.h"
#include "platform/gui/application.h"
#include "shell/frame/startup.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  static decisiontree::SolveLesson lesson;
  return lesson.Run(shell::commandLineText());
}
