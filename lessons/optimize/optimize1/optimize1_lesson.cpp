#include "lessons/optimize/optimize1/optimize1_lesson.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "lessons/shell/ledger.h"
#include "lessons/shell/lesson_commands.h"
#include "platform/win/win32.h"

namespace optimize1 {

Optimize1Lesson::Optimize1Lesson() {
  params.className = "optimize1";
  params.title = "Linear Programming I";
  params.icon = "optimize1";
  params.mcode = 54;
  params.startMode = 0;
  params.strikesAllowed = 5;
  params.shortStrikesAllowed = 3;
  params.problemsRequired = 3;
  params.shortProblemsRequired = 1;
  params.problemCount = 6;
  params.helpFile = "optimize1.hlp";
  params.helpWindowTitle = "Linear Programming Help";
  params.welcomeButton = "LP1BUT_BMP";
  params.welcomeButtonSelected = "LP1SBUT_BMP";
  params.lastMenuPosition = 5;
  // Quit stays open during a session; the picture's paint names the lesson.
  params.greyQuitInSession = false;
  params.paintTitle = params.title + std::string(20, ' ');
  rules.title = params.title;
  rules.keyboardVariables = 3;
  rules.anySecondLetterIsError = true;
  rules.constantTerms = true;
  rules.constraintTolerance = 0.01;
  rules.exactRhs = true;
  rules.contractKind = true;
  rules.firstLessonTexts = true;
  rules.senseCorrectText = "    Correct Answer";
}

void Optimize1Lesson::ChooseProblemOrder() {
  // The program's generator was seeded at start-up; its first value is thrown away.
  if (!ownGeneratorStarted_) {
    (void)std::rand();
    ownGeneratorStarted_ = true;
  }
  bank.ChooseProblemOrder();
}

int Optimize1Lesson::CurrentProblemNumber() const {
  const int i = state.problemIndex;
  return i >= 0 && i < 6 ? bank.problemOrder[static_cast<std::size_t>(i)] : -1;
}

bool Optimize1Lesson::BuildProblem() {
  rules.problemNumber = CurrentProblemNumber();
  return bank.ComposeProblem(state.problemIndex, problem);
}

std::string Optimize1Lesson::ExplainRow(int row, int level) const {
  return optimize1::ExplainRow(bank, problem, CurrentProblemNumber(), row, level, rules);
}

std::string Optimize1Lesson::SenseExplanation() const {
  switch (CurrentProblemNumber()) {
    case 0:
    case 1:
    case 4:
    case 5:
      return "The problem is asking for the solution which will generate the largest profit.  "
             "This signifies that you should maximize the objective function.";
    case 2:
    case 3:
      return "The problem is asking for the solution which will produce the smallest cost.  This "
             "signifies that you should minimize the objective function.";
    default:
      return "";
  }
}

void Optimize1Lesson::ShowProblemStatus() {
  char text[128] = "Problem: ";
  lessons::CatInt(text, state.problemIndex + 1);
  std::strcat(text, "  Strikes Allowed: ");
  lessons::CatInt(text, state.strikesAllowed - 1);
  std::strcat(text, "  Strikes: ");
  lessons::CatInt(text, state.strikes);
  lessons::SetStatusItem(win32::GetMenu(state.mainWindow), text);
  win32::DrawMenuBar(state.mainWindow);
}

}  // namespace optimize1
