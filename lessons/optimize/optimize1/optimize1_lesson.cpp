/*
 * Fits the formulation tutor to Linear Programming I: the constructor fills the settings, and the
 * other methods supply problems, texts, status and the course of a session. The bank holds an
 * order of problems, state.problemIndex is the position in it, and CurrentProblemNumber turns that
 * position into the number on which the rules and explanations depend. BuildProblem composes the
 * problem at that position. When a problem ends, EndLessonProblem either posts the command for the
 * next one or closes the session with a certificate, a failure message or a plain return to the
 * picture.
 */
#include "lessons/optimize/optimize1/optimize1_lesson.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_commands.h"
#include "platform/win/win32.h"

namespace optimize1 {

using namespace win32;

// The title is copied into paintTitle and rules.title, so it has to be assigned before them.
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
  // CurrentProblemNumber checks against the same count with its own literal 6, so the two must
  // change together.
  params.problemCount = 6;
  params.helpFile = "optimize1.hlp";
  params.helpWindowTitle = "Linear Programming Help";
  params.welcomeButton = "LP1BUT_BMP";
  params.welcomeButtonSelected = "LP1SBUT_BMP";
  params.lastMenuPosition = 5;
  // Quit stays open during a session; the picture's paint names the lesson.
  params.greyQuitInSession = false;
  params.busyCloseKeepsPicture = true;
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

// Draws a new order. The flag makes the discarded value a one-time step for this object, so later
// calls go straight to the bank.
void Optimize1Lesson::ChooseProblemOrder() {
  // The program's generator was seeded at start-up; its first value is thrown away.
  if (!ownGeneratorStarted_) {
    (void)std::rand();
    ownGeneratorStarted_ = true;
  }
  // A practice session on a new order starts at its first problem.
  if (state.mode == params.practiceCommand) state.problemIndex = -1;
  bank.ChooseProblemOrder();
}

// For example, if the order begins 3, 0 then index 1 gives problem 0. An index outside 0 to 5,
// such as the -1 set for a new practice order, gives -1, which the explanations answer with an
// empty text.
int Optimize1Lesson::CurrentProblemNumber() const {
  const int i = state.problemIndex;
  return i >= 0 && i < 6 ? bank.problemOrder[static_cast<std::size_t>(i)] : -1;
}

// The rules take the number first, so that they already match the problem being composed.
bool Optimize1Lesson::BuildProblem() {
  rules.problemNumber = CurrentProblemNumber();
  return bank.ComposeProblem(state.problemIndex, problem);
}

// The namespace qualifier is needed: without it the name would resolve to this member instead of
// the function that writes the texts.
std::string Optimize1Lesson::ExplainRow(int row, int level) const {
  return optimize1::ExplainRow(bank, problem, CurrentProblemNumber(), row, level, rules);
}

// Problems 0, 1, 4 and 5 have a profit as objective, 2 and 3 a cost.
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

void Optimize1Lesson::ShowProblemStatus() { ShowProblemStatus(0); }

// A value of 1 empties the status item; any other value writes it. The item is part of the menu,
// so the bar has to be redrawn after each change.
void Optimize1Lesson::ShowProblemStatus(int clear) {
  if (clear == 1) {
    lessons::SetStatusItem(win32::GetMenu(state.mainWindow), "");
    win32::DrawMenuBar(state.mainWindow);
    return;
  }
  // With index 0, a limit of 5 and 2 strikes this reads "Problem: 1  Strikes Allowed: 4  Strikes:
  // 2". The limit is shown one lower because reaching it already ends the session.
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

namespace optimize1 {

// Handles the commands this lesson treats in its own way and leaves the rest to FormulationTutor.
void Optimize1Lesson::DoMenuCommand(HWND hwnd, int command, LPARAM argument) {
  if (command == lessons::kEndProblem) {
    EndLessonProblem(argument == 1);
  } else if (command == params.printCertificateCommand) {
    // Read before the certificate is shown, so that clearing the status depends on how things
    // stood when the command arrived.
    const bool certified = state.certified == 1;
    Certificate(static_cast<int>(argument));
    if (certified) ShowProblemStatus(1);
  } else if (command == params.helpCommand) {
    // Help leaves the picture as it is.
    lessons::OpenHelpContents(hwnd, params.helpFile, params.helpWindowTitle);
  } else if (command == params.calculatorCommand) {
    if (HWND calc = FindWindow(nullptr, "Calculator"); calc != nullptr)
      ShowWindow(calc, SW_SHOWNORMAL);
    StartCalculator();
  } else {
    FormulationTutor::DoMenuCommand(hwnd, command, argument);
  }
}

void Optimize1Lesson::ShowCertCode(int firstDisplay) {
  // The name goes to the library in a scratch copy, which comes back afterwards.
  char name[sizeof state.studentName] = {};
  std::memcpy(name, state.studentName, sizeof name);
  const lessons::Ledger& l = lessons::ledger();
  if (l.show_cert_code != nullptr)
    l.show_cert_code(state.mainWindow, name, state.studentCode, state.dataPath, 29, params.mcode,
                     state.series, 0, 0, firstDisplay);
  // Guarantees a terminated name whatever the library left in the buffer.
  name[sizeof name - 1] = '\0';
  std::memcpy(state.studentName, name, sizeof name);
}

void Optimize1Lesson::OnQuitProblem() {
  SetWindowText(state.mainWindow, params.title.c_str());
  if (InCertification()) ShowProblemStatus(1);
  state.paintBackground = 1;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  state.mode = 0;
}

// Closes one problem and decides whether the session goes on. A quit or too many strikes stops a
// certification early.
void Optimize1Lesson::EndLessonProblem(bool completed) {
  HWND main = state.mainWindow;
  OnProblemEnd(completed);
  const bool certifying = InCertification();
  // Counted up first, so the index equals the number of problems done: with 3 required, finishing
  // index 1 gives 2 and continues, finishing index 2 gives 3 and ends.
  if (certifying) ++state.problemIndex;
  if (certifying && state.problemIndex < state.problemsRequired && state.quitRequested == 0 &&
      state.strikes < state.strikesAllowed) {
    // Posted rather than sent, so this call returns before the next problem starts.
    PostMessage(main, WM_COMMAND, lessons::kNextProblem, 0);
    return;
  }
  // The session ends.
  if (state.problemList != nullptr) ShowWindow(state.problemList, SW_HIDE);
  if (state.strikes < state.strikesAllowed - 1) {
    InvalidateRect(main, nullptr, TRUE);
    UpdateWindow(main);
  }
  auto showPicture = [&] {
    state.paintBackground = 1;
    InvalidateRect(main, nullptr, TRUE);
    UpdateWindow(main);
  };
  if (certifying && state.quitRequested == 0 && state.strikes < state.strikesAllowed) {
    // Must be set before the command is sent, since DoMenuCommand reads it to decide whether to
    // clear the status. SendMessage returns only when the certificate command has been handled, so
    // the mode is reset after it.
    state.certified = 1;
    SendMessage(main, WM_COMMAND, static_cast<WPARAM>(params.printCertificateCommand), 1);
    state.mode = 0;
    showPicture();
  }
  if (state.strikes >= state.strikesAllowed) {
    // The picture and the menu wait behind the box.
    GreyMenu(0, 5, true);
    DrawMenuBar(main);
    state.paintBackground = 0;
    InvalidateRect(main, nullptr, TRUE);
    // Forces the repaint now, before the message box holds up this function.
    UpdateWindow(main);
    MessageBox(main, params.failText.c_str(), params.title.c_str(),
               MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    state.mode = 0;
    showPicture();
    lessons::SetStatusItem(GetMenu(main), "", true);
  }
  // A practice problem ends the practice session: Practice poses the next one.
  if (state.mode == params.practiceCommand) {
    state.mode = 0;
    showPicture();
  }
  GreyMenu(0, 5, false);
  DrawMenuBar(main);
  SetWindowText(main, params.title.c_str());
  SetFocus(main);
  state.paintBackground = 1;
  InvalidateRect(main, nullptr, FALSE);
}

}  // namespace optimize1
