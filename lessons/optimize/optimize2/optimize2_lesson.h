#pragma once
// Linear Programming II on the lesson shell.

#include "lessons/shell/lesson_program.h"

namespace optimize2 {

class Optimize2Lesson : public lessons::LessonProgram {
 public:
  Optimize2Lesson();
  void CreateLessonWindows() override;
  void ComposeProblem() override;
  void BeginProblem() override;
  void AddScriptVerbs(platform::gui::Script& script) override;
};

}  // namespace optimize2
