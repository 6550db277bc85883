#include "optimize2_lesson.h"

#include <string>

#include "lessons/shell/lesson_commands.h"
#include "platform/gui/script.h"
#include "platform/win/win32.h"

namespace optimize2 {

using namespace win32;

namespace {

// The problem dialog until the formulation tutor takes its place: the
// student marks the problem done, or takes a strike.
constexpr const char* kProblemDialog = R"(
DIALOG 1603 0 0 180 50
CAPTION "Problem"
STYLE WS_POPUP WS_CAPTION
FONT 8 "MS Sans Serif"
BEGIN
  DEFPUSHBUTTON "&Done" 1 20 18 60 14 WS_TABSTOP
  PUSHBUTTON "&Strike" 2 100 18 60 14 WS_TABSTOP
END
)";

INT_PTR ProbCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  auto* lesson = lessons::currentLesson();
  switch (msg) {
    case WM_INITDIALOG:
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == 1) {
        ShowWindow(dialog, SW_HIDE);
        PostMessage(lesson->state.mainWindow, WM_COMMAND, lessons::kEndProblem, 1);
        return 1;
      }
      if (LOWORD(wParam) == 2) {
        lesson->AddStrike();
        if (lesson->StrikesExhausted()) {
          ShowWindow(dialog, SW_HIDE);
          PostMessage(lesson->state.mainWindow, WM_COMMAND, lessons::kEndProblem, 0);
        }
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace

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
}

void Optimize2Lesson::CreateLessonWindows() {
  std::string error;
  AddResourceText(state.instance, kProblemDialog, &error);
  const int mainWidth = static_cast<int>(640 * state.xFactor);
  const int mainHeight = static_cast<int>(480 * state.yFactor);
  const int width = static_cast<int>(0.95 * mainWidth);
  const int height = static_cast<int>(0.35 * mainHeight);
  state.problemList =
      CreateWindow("listbox", "", WS_CHILD | WS_BORDER | WS_VSCROLL, (mainWidth - width) / 2, 10,
                   width, height, state.mainWindow, nullptr, state.instance, nullptr);
  state.problemDialog =
      CreateDialog(state.instance, MAKEINTRESOURCE(1603), state.mainWindow, ProbCmd);
}

void Optimize2Lesson::ComposeProblem() {
  state.problemText =
      "Problem " + std::to_string(state.problemIndex + 1) + " of the linear-programming lesson.";
}

void Optimize2Lesson::BeginProblem() {
  state.currentDialog = state.problemDialog;
  SendMessage(state.problemDialog, WM_COMMAND, lessons::kRestartDialog, 0);
  ShowWindow(state.problemDialog, SW_SHOW);
  SetFocus(state.problemDialog);
}

void Optimize2Lesson::AddScriptVerbs(platform::gui::Script& script) {
  script.add("done", [this](const platform::gui::ScriptStep&) {
    SendMessage(state.problemDialog, WM_COMMAND, 1, 0);
  });
  script.add("strike", [this](const platform::gui::ScriptStep&) {
    SendMessage(state.problemDialog, WM_COMMAND, 2, 0);
  });
}

}  // namespace optimize2
