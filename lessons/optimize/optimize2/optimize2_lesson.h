#pragma once
// Linear Programming II: the formulation tutor with the five problems of
// its bank.

#include "lessons/optimize/lib/tutor.h"
#include "lessons/optimize/optimize2/problem_bank.h"

namespace optimize2 {

class Optimize2Lesson : public formulation::FormulationTutor {
 public:
  Optimize2Lesson();
  ProblemBank bank{nullptr};

  void ChooseProblemOrder() override { bank.ChooseProblemOrder(); }
  int CurrentProblemNumber() const override;
  bool BuildProblem() override;
  std::string ExplainRow(int row, int level) const override;
  std::string SenseExplanation() const override;
};

}  // namespace optimize2
