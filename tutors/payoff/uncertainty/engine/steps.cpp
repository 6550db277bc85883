/*
 * Maps the stored step number to the one the student sees, words that step's prompt and tests
 * entered answers against the solution kept in the problem. StepPrompt expects a number on
 * ShownStep's scale, where minimax regret has one step more than the other criteria. The checks
 * return a plain yes or no and change nothing.
 */
#include "tutors/payoff/uncertainty/engine/steps.h"

#include "tutors/payoff/lib/engine/payoff_table.h"

namespace uncertainty {

using payoff::WithinTolerance;

int ShownStep(const ProblemState& p, int currentStep) {
  if (p.problem.CriterionKind != kMinimaxRegret) return currentStep;
  // For minimax regret, step 1 covers two shown steps: 1 while the regret table is pending, then 2
  // for the maximums. Steps 2 and 3 therefore show as 3 and 4.
  if (currentStep == 1) return p.RegretTablePending == 1 ? 1 : 2;
  return currentStep + 1;
}

std::vector<std::string> StepPrompt(int criterion, int shownStep, int stepsInProblem,
                                    const std::string& chosenName) {
  const bool regret = criterion == kMinimaxRegret;
  // Counting from the end lets both step scales share the last two prompts: 3 of 3 and 4 of 4 both
  // give 0. stepsInProblem must count shown steps, so 4 for minimax regret.
  const int fromEnd = stepsInProblem - shownStep;  // 0 the value, 1 the choice
  if (fromEnd == 0) {
    return {std::string("Input the ") + CriterionPromptWord(criterion) +
                " value that caused you to select the alternative,",
            chosenName + "."};
  }
  if (fromEnd == 1) {
    const char* using_ = criterion == kMaximax          ? "Using the maximax criterion,"
                         : criterion == kMaximin        ? "Using the maximin criterion,"
                         : criterion == kMaximumAverage ? "Using the Maximum Average,"
                                                        : "Using the minimax criterion,";
    return {std::string(using_) + " click on the appropriate alternative",
            "that you should select."};
  }
  if (regret && shownStep == 1) return {"Enter the values in the regret table given below."};
  if (regret)
    return {"Determine the maximum regrets for each alternative.",
            "Enter the values in the maximum column in the regret", "table given below."};
  const char* first =
      criterion == kMaximax   ? "Determine the maximum possible profits of each alternative."
      : criterion == kMaximin ? "Determine the minimum possible profits of each alternative."
                              : "Determine the average profits of each alternative.";
  return {first, "Enter your answer for each alternative in the table below."};
}

bool CheckCriterionColumn(const DecisionProblem& p, const std::vector<double>& given) {
  for (int a = 1; a <= p.table.AlternativeCount; ++a) {
    const std::size_t i = static_cast<std::size_t>(a - 1);
    // The size test comes first, so a short answer fails instead of being read past its end;
    // surplus entries are ignored.
    if (i >= given.size() || !WithinTolerance(p.solution.value(a), given[i], kTolerance))
      return false;
  }
  return true;
}

bool CheckRegretTable(const DecisionProblem& p, const std::vector<std::vector<double>>& given) {
  for (int a = 1; a <= p.table.AlternativeCount; ++a)
    for (int s = 1; s <= p.table.StateCount; ++s) {
      const std::size_t ai = static_cast<std::size_t>(a - 1), si = static_cast<std::size_t>(s - 1);
      if (ai >= given.size() || si >= given[ai].size()) return false;
      // The solution is asked by state first, while the student's table is indexed by alternative
      // first.
      if (!WithinTolerance(p.solution.regrets.regret(s, a), given[ai][si], kTolerance))
        return false;
    }
  return true;
}

bool CheckMaxRegrets(const DecisionProblem& p, const std::vector<double>& given) {
  for (int a = 1; a <= p.table.AlternativeCount; ++a) {
    const std::size_t i = static_cast<std::size_t>(a - 1);
    if (i >= given.size() ||
        !WithinTolerance(p.solution.regrets.maxRegret(a), given[i], kTolerance))
      return false;
  }
  return true;
}

bool CheckCriterionValue(const DecisionProblem& p, double given) {
  const double expected = p.solution.CriterionValue;
  // The product rejects opposite signs even very near zero: 0.004 against -0.004 fails, while a
  // zero on either side passes this part.
  return WithinTolerance(expected, given, kTolerance) && expected * given >= 0;
}

}  // namespace uncertainty
