// The command handler of a lesson's main window: practice and certification
// sessions, the end of a problem, certificates, the certification series,
// help, the calculator and quitting; and the status line in the menu.
#include "lessons/lib/lesson_commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_program.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/base/paths.h"
#include "platform/base/process.h"
#include "platform/base/transcript.h"
#include "platform/win/win32.h"
#include "shell/session/outside_records.h"

namespace lessons {

using namespace win32;

void LessonProgram::DoMenuCommand(HWND hwnd, int command, LPARAM argument) {
  const LessonParams& p = params;
  if (command == p.practiceCommand || command == p.certificationCommand) {
    StartSession(command);
  } else if (command == kNextProblem) {
    NextProblem();
  } else if (command == kEndProblem) {
    EndProblem(argument == 1);
  } else if (command == p.printCertificateCommand) {
    Certificate(static_cast<int>(argument));
  } else if (command == p.seriesCommand) {
    ChangeSeries();
  } else if (command == p.helpCommand) {
    OpenHelp();
  } else if (command == p.calculatorCommand) {
    StartCalculator();
  } else if (command == p.quitCommand) {
    PostMessage(hwnd, WM_CLOSE, 0, 0);
  }
}

void LessonProgram::StartSession(int command) {
  HWND main = state.mainWindow;
  if (command == params.practiceCommand) {
    SetWindowText(main, PracticeTitle().c_str());
    state.mode = params.practiceCommand;
    state.idle = 0;
    if (state.redrawOrder == 1) ChooseProblemOrder();
    state.problemIndex = (state.problemIndex + 1) % params.problemCount;
    state.redrawOrder = 0;
  } else {
    SetWindowText(main, CertificationTitle().c_str());
    state.mode = params.certificationCommand;
    state.problemIndex = 0;
    ChooseProblemOrder();
    state.redrawOrder = 1;
  }
  OnSessionStart();
  state.quitRequested = 0;
  state.strikes = 0;
  GreyMenu(0, 1, true);
  if (params.greyQuitInSession) GreyMenu(4, 4, true);
  state.idle = 0;
  DrawMenuBar(main);
  InvalidateRect(main, nullptr, TRUE);
  NextProblem();
}

void LessonProgram::ShowProblemInList() {
  HWND list = state.problemList;
  if (list == nullptr) return;
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  ShowWindow(list, SW_SHOW);
  WrapTextToList(list, -99, state.problemText, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  RefreshListBox(list);
}

void LessonProgram::NextProblem() {
  if (InCertification()) ShowProblemStatus();
  ComposeProblem();
  ShowProblemInList();
  // What the student reads: the problem text as the list shows it.
  std::string text = state.problemText;
  for (char& c : text)
    if (static_cast<unsigned char>(c) == kForcedBreak) c = '\n';
  std::vector<platform::transcript::Table> tables;
  if (state.problemList != nullptr) {
    platform::transcript::Table lines{"list", {}};
    const auto count = SendMessage(state.problemList, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char buffer[512] = {};
      SendMessage(state.problemList, LB_GETTEXT, static_cast<WPARAM>(i),
                  reinterpret_cast<LPARAM>(buffer));
      lines.rows.push_back({buffer});
    }
    tables.push_back(std::move(lines));
  }
  const auto shown = shell::OutsideShown(RecordAt(0), text, std::move(tables));
  platform::transcript::write(shown);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  UpdateWindow(state.mainWindow);
  BeginProblem();
}

void LessonProgram::AddStrike() {
  if (!InCertification()) return;
  ++state.strikes;
  ShowProblemStatus();
}

shell::RecordPlace LessonProgram::RecordAt(int step) const {
  return {.mode = ModeName(), .problem = state.problemIndex + 1, .step = step};
}

void LessonProgram::Judge(int step, const std::string& question, const std::string& typed,
                          platform::transcript::Verdict verdict, const std::string& message) {
  platform::transcript::write(shell::OutsideJudged(RecordAt(step), question, typed, verdict,
                                                   message, {.strikes = state.strikes}));
}

void LessonProgram::Strike(int step, const std::string& question, const std::string& typed,
                           const std::string& message) {
  AddStrike();
  Judge(step, question, typed, platform::transcript::Verdict::Wrong, message);
}

bool LessonProgram::StrikesExhausted() const {
  return InCertification() && state.strikes >= state.strikesAllowed;
}

void LessonProgram::EndProblem(bool completed) {
  HWND main = state.mainWindow;
  OnProblemEnd(completed);
  const bool certifying = InCertification();
  if (certifying) state.problemIndex = (state.problemIndex + 1) % params.problemCount;
  if (certifying && state.problemIndex < state.problemsRequired && state.quitRequested == 0 &&
      state.strikes < state.strikesAllowed) {
    PostMessage(main, WM_COMMAND, kNextProblem, 0);
    return;
  }
  // The session ends.
  if (state.problemList != nullptr) ShowWindow(state.problemList, SW_HIDE);
  InvalidateRect(main, nullptr, TRUE);
  UpdateWindow(main);
  if (certifying && state.quitRequested == 0 && state.strikes < state.strikesAllowed) {
    state.certified = 1;
    SendMessage(main, WM_COMMAND, static_cast<WPARAM>(params.printCertificateCommand), 1);
  }
  if (state.strikes >= state.strikesAllowed && certifying) {
    MessageBox(nullptr, params.failText.c_str(), params.title.c_str(),
               MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    state.mode = params.practiceCommand;
  }
  GreyMenu(0, 5, false);
  state.idle = 1;
  if (state.mode == params.certificationCommand || state.strikes >= state.strikesAllowed)
    SetStatusItem(GetMenu(main), "");
  DrawMenuBar(main);
  SetWindowText(main, params.title.c_str());
  SetFocus(main);
  state.paintBackground = 1;
  InvalidateRect(main, nullptr, FALSE);
}

void LessonProgram::Certificate(int firstDisplay) {
  HWND main = state.mainWindow;
  const Ledger& l = ledger();
  if (state.certified == 1) {
    ShowCertCode(firstDisplay);
    if (HMENU options = GetSubMenu(GetMenu(main), 2); options != nullptr)
      EnableMenuItem(options, static_cast<UINT>(params.seriesCommand), MF_BYCOMMAND | MF_GRAYED);
    state.seriesGreyed = true;
    DrawMenuBar(main);
    if (firstDisplay != 0 && l.register_cert_code != nullptr)
      l.register_cert_code(main, 29, params.mcode, state.series, state.studentName,
                           state.studentCode);
    SetFocus(main);
    return;
  }
  state.paintBackground = 0;
  InvalidateRect(main, nullptr, TRUE);
  UpdateWindow(main);
  GreyMenu(0, 5, true);
  DrawMenuBar(main);
  const bool dialogVisible = state.currentDialog != nullptr && IsWindowVisible(state.currentDialog);
  if (dialogVisible) EnableWindow(state.currentDialog, FALSE);
  if (l.PrintCertFromModule != nullptr)
    l.PrintCertFromModule(main, state.studentName, state.studentCode, state.dataPath, 29,
                          params.mcode, state.series);
  if (dialogVisible) EnableWindow(state.currentDialog, TRUE);
  MenuRestore();
}

void LessonProgram::ShowCertCode(int firstDisplay) {
  const Ledger& l = ledger();
  if (l.show_cert_code != nullptr)
    l.show_cert_code(state.mainWindow, state.studentName, state.studentCode, state.dataPath, 29,
                     params.mcode, state.series, 0, 0, firstDisplay);
}

void LessonProgram::ChangeSeries() {
  HWND main = state.mainWindow;
  state.paintBackground = 0;
  InvalidateRect(main, nullptr, TRUE);
  UpdateWindow(main);
  GreyMenu(0, 5, true);
  DrawMenuBar(main);
  const bool dialogVisible = state.currentDialog != nullptr && IsWindowVisible(state.currentDialog);
  if (dialogVisible) EnableWindow(state.currentDialog, FALSE);
  const Ledger& l = ledger();
  const std::int32_t chosen = l.CertificationSeries != nullptr ? l.CertificationSeries(main) : -1;
  if (chosen != -1) state.series = chosen;
  if (dialogVisible) EnableWindow(state.currentDialog, TRUE);
  MenuRestore();
}

void LessonProgram::MenuRestore() {
  HWND main = state.mainWindow;
  if (Idle()) {
    state.paintBackground = 1;
    InvalidateRect(main, nullptr, TRUE);
    GreyMenu(0, 5, false);
  } else {
    GreyMenu(2, 5, false);
  }
  // Certification Series stays grey once a certification has been passed.
  if (state.seriesGreyed)
    if (HMENU options = GetSubMenu(GetMenu(main), 2); options != nullptr)
      EnableMenuItem(options, static_cast<UINT>(params.seriesCommand), MF_BYCOMMAND | MF_GRAYED);
  DrawMenuBar(main);
}

void LessonProgram::OpenHelp() {
  if (Idle()) state.paintBackground = 1;
  OpenHelpContents(state.mainWindow, params.helpFile, params.helpWindowTitle);
}

void LessonProgram::StartCalculator() {
  if (Idle()) state.paintBackground = 1;
  StartCalculatorProgram(state.mainWindow);
}

void LessonProgram::ShowProblemStatus() {
  char text[128] = "Problem: ";
  CatInt(text, state.problemIndex + 1);
  std::strcat(text, "  Strikes Allowed: ");
  CatInt(text, state.strikesAllowed);
  std::strcat(text, "  Strikes: ");
  CatInt(text, state.strikes);
  SetStatusItem(GetMenu(state.mainWindow), text);
  DrawMenuBar(state.mainWindow);
}

void SetStatusItem(HMENU menu, const std::string& text, bool emptyTextItem) {
  LessonState& s = lessonState();
  s.statusText = text;
  // The status item is the separator of the Options menu: the item with command 0.
  HMENU options = GetSubMenu(menu, 2);
  if (options == nullptr) return;
  const int count = GetMenuItemCount(options);
  for (int i = 0; i < count; ++i) {
    if (GetMenuItemID(options, i) != 0) continue;
    if (text.empty() && !emptyTextItem)
      ModifyMenu(options, static_cast<UINT>(i), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    else
      ModifyMenu(options, static_cast<UINT>(i), MF_BYPOSITION | MF_STRING | MF_HELP, 0,
                 text.c_str());
    return;
  }
}

int StartCalculatorProgram(HWND owner) {
  if (HWND calc = FindWindow(nullptr, "Calculator"); calc != nullptr) {
    BringWindowToTop(calc);
    return 33;
  }
  auto start = [](UINT (*folder)(LPSTR, UINT)) {
    char directory[81] = {};
    folder(directory, sizeof directory);
    std::string path = directory;
    if (path.empty() || path.back() != '\\') path += '\\';
    path += kCalculatorProgram;
    const std::string native = platform::paths::programPath(path);
    if (native.empty() || !platform::paths::exists(native)) return 2;  // file not found
    const auto started = platform::process::start(native, {});
    return started.ok() ? 33 : 31;
  };
  int result = start(GetWindowsDirectory);
  if (result < 22) result = start(GetSystemDirectory);
  if (result < 22) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", result);
    MessageBox(owner, text, "Calculator error code:", MB_OK);
  }
  return result;
}

int OpenHelpContents(HWND owner, const std::string& helpFile, const std::string& windowTitle) {
  if (!windowTitle.empty())
    if (HWND help = FindWindow(nullptr, windowTitle.c_str()); help != nullptr) {
      BringWindowToTop(help);
      return 1;
    }
  return WinHelp(owner, helpFile.c_str(), HELP_CONTENTS, 0) ? 1 : 0;
}

}  // namespace lessons
