#include "lessons/optimize/optimize1/problem_bank.h"

namespace optimize1 {

std::string ExplainRow(const ProblemBank&, const formulation::LpProblem&, int, int, int,
                       const formulation::TutorRules&) {
  return "No information available.";
}

}  // namespace optimize1
