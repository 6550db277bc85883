#pragma once
// Linear Programming I: the formulation tutor with the six two-variable
// problems of its bank, the letters P to R, constant terms, and a looser
// coefficient check with an exact right-hand side.

#include "lessons/optimize/lib/tutor.h"
#include "lessons/optimize/optimize1/problem_bank.h"

namespace optimize1 {

class Optimize1Lesson : public formulation::FormulationTutor {
 public:
  Optimize1Lesson();
  ProblemBank bank{nullptr, nullptr};

  void ChooseProblemOrder() override;
  int CurrentProblemNumber() const override;
  bool BuildProblem() override;
  std::string ExplainRow(int row, int level) const override;
  std::string SenseExplanation() const override;
  // The status counts one strike fewer than the lesson stores.
  void ShowProblemStatus() override;
  // With `clear` the status item turns back into a separator.
  void ShowProblemStatus(int clear);

  // `mode` 0 stands for idle: this lesson keeps no idle flag.
  bool Idle() const override { return state.mode == 0; }
  void DoMenuCommand(win32::HWND hwnd, int command, win32::LPARAM argument) override;
  void ShowCertCode(int firstDisplay) override;
  void OnQuitProblem() override;
  // The end of a problem (command 2660) as this lesson has it.
  void EndLessonProblem(bool completed);

 private:
  bool ownGeneratorStarted_ = false;
};

}  // namespace optimize1
