/*
 * Connects the shared formulation tutor to this lesson's problem bank. The constructor sets the
 * limits and names, and the tutor's problemIndex becomes a problem number that selects the hints
 * and the reason for minimizing or maximizing. BuildProblem must run before ExplainRow, which
 * reads the values it leaves in bank and problem.
 */
#include "lessons/optimize/optimize2/optimize2_lesson.h"

namespace optimize2 {

Optimize2Lesson::Optimize2Lesson() {
  params.className = "Linear";
  params.title = "Linear Programming II";
  params.icon = "linear";
  params.mcode = 230;
  params.startMode = 110;
  params.strikesAllowed = 4;
  params.shortStrikesAllowed = 3;
  params.problemsRequired = 3;
  params.shortProblemsRequired = 1;
  params.problemCount = 5;
  params.helpFile = "optimize1.hlp";
  params.helpWindowTitle = "Linear Programming Help";
  params.welcomeButton = "LP2BUT_BMP";
  params.welcomeButtonSelected = "LP2SBUT_BMP";
  rules.title = params.title;
}

// The index is a place in the chosen order, not a problem number. Outside 0 to 4 the result is 0,
// for which ExplainRow and SenseExplanation return an empty text.
int Optimize2Lesson::CurrentProblemNumber() const {
  const int i = state.problemIndex;
  return i >= 0 && i < 5 ? bank.problemOrder[static_cast<std::size_t>(i)] : 0;
}

bool Optimize2Lesson::BuildProblem() { return bank.ComposeProblem(state.problemIndex, problem); }

std::string Optimize2Lesson::ExplainRow(int row, int level) const {
  return optimize2::ExplainRow(bank, problem, CurrentProblemNumber(), row, level);
}

std::string Optimize2Lesson::SenseExplanation() const {
  switch (CurrentProblemNumber()) {
    case 3:
    case 6:
      return "The problem is asking for the solution which will produce the smallest cost.  This "
             "signifies that you should minimize the objective function.";
    case 4:
    case 5:
      return "The problem is asking for the solution which will generate the largest revenue.  "
             "This signifies that you should maximize the objective function.";
    case 7:
      return "The problem is asking for the solution which will generate the largest profit.  "
             "This signifies that you should maximize the objective function.";
    default:
      return "";
  }
}

}  // namespace optimize2
