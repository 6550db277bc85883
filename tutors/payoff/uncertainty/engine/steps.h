#pragma once
// The steps of a decision-making problem without windows: the state of the
// current problem and step, the prompts, the checks of an answer against the
// solution within the tutor's tolerance.

#include <cstdint>
#include <string>
#include <vector>

#include "tutors/payoff/uncertainty/engine/criteria.h"

namespace uncertainty {

inline constexpr double kTolerance = 0.01;

struct ProblemState {
  DecisionProblem problem;
  CriterionDraw draw;
  std::int16_t StepsInProblem = 3;
  std::int16_t RegretTablePending = 0;  // 1 while the regret-table part is open
  std::int16_t RegretsOnProblem = 0;    // 1 while the problem grid shows the regrets
  std::int16_t HintShown = 0;           // -1 once a hint of the step was shown
  std::int16_t TutorMode = 0;
  std::int16_t WrongKind = 0;  // 1 improper format, 3 wrong value or choice
  std::string NextWhat = "next step";
};

// The step the student sees (1 to 3, or 1 to 4 for minimax regret).
int ShownStep(const ProblemState& p, int currentStep);

// The prompt lines of the step the student sees.
std::vector<std::string> StepPrompt(int criterion, int shownStep, int stepsInProblem,
                                    const std::string& chosenName);

// Step 1 of criteria 1 to 3: every alternative's value within the tolerance.
bool CheckCriterionColumn(const DecisionProblem& p, const std::vector<double>& given);
// The regret table, cell by cell ([alternative - 1][state - 1]).
bool CheckRegretTable(const DecisionProblem& p, const std::vector<std::vector<double>>& given);
// The maximum regrets.
bool CheckMaxRegrets(const DecisionProblem& p, const std::vector<double>& given);
// The last step: within the tolerance and of the same sign (or either 0).
bool CheckCriterionValue(const DecisionProblem& p, double given);

}  // namespace uncertainty
