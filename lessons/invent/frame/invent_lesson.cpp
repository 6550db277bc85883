/*
 * Runs an inventory word-problem lesson on top of the shared lesson shell: it registers the window
 * classes, builds the chart window and drives practice and certification sessions. Messages arrive
 * in the window procedure, commands go on to the command handler, and a session then runs there as
 * an ordinary loop until it ends. The session code and the painting do not call each other
 * directly. They share the shell's state and the lesson's own state object, so the loop sets
 * fields such as the hint level, step and score-board flag and then forces a repaint that reads
 * them. Mode and the idle flag must be settled before queued script requests are looked at.
 */
#include "lessons/invent/frame/invent_lesson.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "lessons/invent/frame/invent_parts.h"
#include "lessons/invent/frame/invent_resources.h"
#include "lessons/invent/frame/invent_state.h"
#include "lessons/invent/graph/line_graph.h"
#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_commands.h"
#include "lessons/lib/lesson_dialogs.h"
#include "lessons/lib/lesson_pictures.h"
#include "platform/gui/script.h"
#include "platform/win/win32.h"

namespace inventory {

using namespace win32;

// The one lesson state, built on first call and handed out by reference, so the session loop, the
// painting and the command handler work on the same values.
InventState& inventState() {
  static InventState state;
  return state;
}

// Adapter table that lets the problem generator and the graph call the lesson library's arithmetic
// through function members. It is filled once, on first use, and stays constant afterwards. Note
// that randint takes the high bound before the low one.
const LedgerMath& inventLedger() {
  static const LedgerMath m = [] {
    LedgerMath l;
    l.randint = [](std::int32_t high, std::int32_t low) -> std::int32_t {
      return lessons::RandInt(high, low);
    };
    l.round = [](double v, std::int32_t d) { return lessons::Round(v, d); };
    l.catdbl = [](char* text, double v, std::int32_t d, std::int32_t trim) {
      lessons::CatDbl(text, v, d, trim);
    };
    return l;
  }();
  return m;
}

// Fills in the parameters the shell works from. The class name must stay equal to the one
// registered in RegisterLessonClasses, and the help window title equal to the caption CloseLesson
// searches for. The length of a practice session does not come from here: RunSession has its own
// limit of five.
InventLesson::InventLesson() {
  params.className = "Invent";
  params.title = kTitle;
  params.icon = "HOUSEICON";
  params.blueScrollBars = false;  // the scroll-bar colour is left alone
  params.acceleratorTables = {"Invent"};
  params.mcode = kMcode;
  params.practiceCommand = kPractice;
  params.certificationCommand = kCertification;
  params.calculatorCommand = kCalculator;
  params.startMode = kIdle;
  params.strikesAllowed = 5;
  params.problemsRequired = 6;
  params.shortStrikesAllowed = 2;
  params.shortProblemsRequired = 2;
  params.problemCount = 6;
  params.helpFile = "invent.hlp";
  params.helpWindowTitle = "Inventory Word Problems Help";
  params.welcomeButton = "INVBUT_BMP";
  params.welcomeButtonSelected = "INVSBUT_BMP";
}

void InventLesson::AddResources(HINSTANCE instance) {
  LessonProgram::AddResources(instance);
  AddInventResources(instance);
}

// Registers the main and graph window classes and returns false as soon as a registration fails,
// after a message box for these two. Accelerators are loaded last; a null table is not treated as
// a failure, because RouteMessage tests for it.
bool InventLesson::RegisterLessonClasses(HINSTANCE instance) {
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = lessons::TsbWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(instance, "HOUSEICON");
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszMenuName = "Invent";
  wc.lpszClassName = "Invent";
  if (RegisterClass(&wc) == 0) {
    MessageBox(nullptr, "Main Windows Class failed registration.", "ERROR", MB_OK | MB_ICONSTOP);
    return false;
  }
  // The graph code gets its arithmetic and its data callback before its window class exists, so no
  // graph window can be created without them.
  SetGraphLedger(inventLedger());
  SetGraphItemProvider(&GetGraphItem);
  if (RegisterGraphClass(instance) == 0) {
    MessageBox(nullptr, "Graphing Windows Class was not registration.", "ERROR",
               MB_OK | MB_ICONSTOP);
    return false;
  }
  if (state.bigScreen == 1 && !lessons::RegisterBkWndClass(instance)) return false;
  state.accelerators = LoadAccelerators(instance, "Invent");
  return true;
}

// Sizes are scaled from a 640 by 480 layout and truncated to whole pixels. With both factors at 1
// the chart is 339 wide (0.53 * 640 = 339.2), 264 high, and starts 33 from the top (0.07 * 480 =
// 33.6). It is created without WS_VISIBLE, so it stays hidden until shown.
void InventLesson::CreateLessonWindows() {
  InventState& s = inventState();
  s.mainWidth = static_cast<int>(640 * state.xFactor);
  s.mainHeight = static_cast<int>(480 * state.yFactor);
  s.rangeCostMode = 0;
  s.graphWindow =
      CreateWindow("LnGrph", "", WS_CHILD, CostChartLeft(), static_cast<int>(0.07 * s.mainHeight),
                   static_cast<int>(0.53 * s.mainWidth), static_cast<int>(0.55 * s.mainHeight),
                   state.mainWindow, nullptr, state.instance, nullptr);
  if (s.graphWindow != nullptr) {
    // The class's own procedure is saved before it is replaced, because DestroyLessonWindows needs
    // it to undo the subclassing.
    s.graphProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(s.graphWindow, GWLP_WNDPROC));
    SetWindowLongPtr(s.graphWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LnGrphSubProc));
  }
  s.firstFont =
      CreateFont(static_cast<int>(15 * state.fontFactor), static_cast<int>(state.fontFactor), 0, 0,
                 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_ROMAN, "Tms Rmn");
  if (s.firstFont == nullptr) {
    MessageBeep(0);
    MessageBox(state.mainWindow, "Error creating bold Tms Rmn font - defaulting to system font",
               "Font Creation Error!", MB_OK);
    // A stock font stands in, so that firstFont still holds a usable handle when RunOneProblem
    // passes it to the graph.
    s.firstFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  }
  // The problem-number dialog, asked for the target interval of a
  // discount table when the marker file lies in the current folder.
  s.bank.askTargetNumber = [this]() -> int {
    // DialogBox is modal, so the bank waits here; the result is the value the dialog procedure
    // ended the box with, narrowed to int.
    return static_cast<int>(
        DialogBox(state.instance, "GETPROBNUM", state.mainWindow, GetProbNumCmd));
  };
}

// Puts the lesson in its idle state with the background picture showing. Clearing certified makes
// InventCertificate take its printing path until a certification session is passed.
void InventLesson::InitLessonState() {
  state.paintBackground = 1;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  state.mode = kIdle;
  state.idle = 1;
  state.certified = 0;
  if (lessons::ledger().seed_random != nullptr) lessons::ledger().seed_random(state.studentName);
}

// True means the key was an accelerator and its command has already been carried out:
// TranslateAccelerator sends WM_COMMAND straight to the window procedure and returns after it is
// handled.
bool InventLesson::RouteMessage(MSG& msg) {
  return state.accelerators != nullptr &&
         TranslateAccelerator(state.mainWindow, state.accelerators, &msg) != 0;
}

void InventLesson::SetTitle(const char* title) { SetWindowText(state.mainWindow, title); }

// UpdateWindow makes the paint happen before this returns. The session code relies on that, since
// it holds the thread and changes the state again right after a repaint.
void InventLesson::Repaint(bool erase) {
  InvalidateRect(state.mainWindow, nullptr, erase ? TRUE : FALSE);
  UpdateWindow(state.mainWindow);
}

// What is drawn depends on the shared state. From hint level 3 on, the worked solution and chart
// legend replace the problem; below that the statement, list and hints appear while scoreBoardOn
// is 1. A step of -1 means no question has begun, so no hints are drawn. The score board itself is
// limited to certification.
void InventLesson::Paint(HWND hwnd) {
  InventState& s = inventState();
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd, &ps);
  if (state.paintBackground == 1 && state.backgroundBitmap != nullptr) {
    SetTitle(kTitle);
    RECT client{};
    GetClientRect(hwnd, &client);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, state.backgroundBitmap);
    StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, state.backgroundWidth,
               state.backgroundHeight, SRCCOPY);
    // The bitmap is selected out before the memory DC is deleted, as it belongs to the shell's
    // state and is needed again for the next paint.
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  const PaintMetrics m{tm.tmAveCharWidth, tm.tmHeight};
  SetBkMode(dc, TRANSPARENT);
  if (state.mode == kCertification && s.scoreBoardOn == 1 && s.hintLevel < 3) {
    DrawScoreBoard(dc, hwnd, state.strikes);
  }
  if (s.hintLevel >= 3) {
    DrawSolution(dc, m, s.step, s.problem.problem.model);
    DrawChartLegend(hwnd, dc);
    s.formatErrors = 0;
  } else if (s.scoreBoardOn == 1) {
    DrawProblemStatement(dc, m);
    DrawProblemList(dc, hwnd, m, state.problemIndex);
    if (s.step >= 0) {
      DrawHints(dc, m, s.hintLevel, state.mode, s.problemNumber, s.step);
    }
  }
  ValidateRect(hwnd, nullptr);
  EndPaint(hwnd, &ps);
  // The worked solution's box, once for the step that ended.
  if (s.hintLevel > 2 && !s.solutionBoxShown) {
    // Set before the box opens: the modal loop dispatches messages, so another WM_PAINT can
    // re-enter Paint while the box is up and would otherwise open a second one.
    s.solutionBoxShown = true;
    DialogBox(state.instance, MAKEINTRESOURCE(1450), hwnd, InventAbout);
  }
}

LRESULT InventLesson::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_COMMAND:
      // Unlike the shell's frame, a command leaves the background picture as it is.
      DoMenuCommand(hwnd, LOWORD(wParam), lParam);
      return 0;
    case WM_SYSCHAR:
      return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_SYSCOMMAND:
      if (wParam == lessons::kAboutSystemCommand) {
        DialogBox(state.instance, MAKEINTRESOURCE(1), hwnd, InventAbout);
        return 0;
      }
      return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
      return LessonProgram::WindowProc(hwnd, msg, wParam, lParam);
  }
}

// Returns 1 once the window is destroyed and 0 when the user cancels. In idle mode the picture and
// menu are switched off while the question is up and restored on cancel; during a session both are
// left as the session set them.
LRESULT InventLesson::CloseLesson(HWND hwnd) {
  if (state.mode == kIdle) {
    state.paintBackground = 0;
    InvalidateRect(hwnd, nullptr, TRUE);
    GreyMenu(0, 4, true);
    DrawMenuBar(hwnd);
  }
  if (MessageBox(hwnd, "You are about to quit Inventory Word Problems.", "Quit Module",
                 MB_OKCANCEL | MB_ICONINFORMATION | MB_SYSTEMMODAL) == IDOK) {
    // The graph window's procedure has to be restored while that child still exists; DestroyWindow
    // takes the child down with its parent.
    DestroyLessonWindows();
    DestroyWindow(hwnd);
    if (HWND calc = FindWindow(nullptr, "Calculator"); calc != nullptr) {
      SendMessage(calc, WM_CLOSE, 0, 0);
    }
    if (HWND help = FindWindow(nullptr, "Inventory Word Problems Help"); help != nullptr) {
      SendMessage(help, WM_CLOSE, 0, 0);
    }
    return 1;
  }
  if (state.mode == kIdle) {
    GreyMenu(0, 4, false);
    DrawMenuBar(hwnd);
    state.paintBackground = 1;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return 0;
}

void InventLesson::DestroyLessonWindows() {
  InventState& s = inventState();
  if (s.graphWindow != nullptr && s.graphProc != nullptr) {
    SetWindowLongPtr(s.graphWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.graphProc));
  }
}

// Carries out menu commands as well as those sent or posted by the lesson itself. The two session
// commands do not return until the session is over.
void InventLesson::DoMenuCommand(HWND hwnd, int command, LPARAM argument) {
  InventState& s = inventState();
  switch (command) {
    case kHelpCommand:
      lessons::OpenHelpContents(hwnd, params.helpFile, params.helpWindowTitle);
      break;
    case 101: {
      state.paintBackground = 0;
      Repaint(true);
      const lessons::Ledger& l = lessons::ledger();
      // A missing ledger function and a result of -1 are treated alike: the current series is
      // kept.
      const std::int32_t chosen =
          l.CertificationSeries != nullptr ? l.CertificationSeries(hwnd) : -1;
      if (chosen != -1) state.series = chosen;
      state.paintBackground = 1;
      Repaint(true);
      break;
    }
    case kDataCommand:
      ShowDataBox(s.answerDialog, s.step, s.problem.problem.model);
      break;
    case 135:
      // RunSession sends 1 here after a pass; a menu choice carries an lParam of 0, which shows
      // the certificate code without registering it.
      InventCertificate(static_cast<int>(argument));
      break;
    case 140:
      // Posted, not sent, so the close is handled after this command has returned.
      PostMessage(hwnd, WM_CLOSE, 0, 0);
      break;
    case kPractice:
    case kCertification:
      // A session runs inside this handler; a second one is not started
      // from within it (the menu is grey then, but a posted command is not).
      if (state.mode == kIdle) RunSession(command);
      break;
    case kCalculator:
      lessons::StartCalculatorProgram(hwnd);
      break;
    default:
      break;
  }
}

// Has two paths. Without a pass since InitLessonState, it calls the module printing function and
// returns with the menu enabled again. After a pass, it shows the code, greys the series item,
// registers the code if firstDisplay is nonzero, and returns the lesson to idle.
void InventLesson::InventCertificate(int firstDisplay) {
  HWND main = state.mainWindow;
  const lessons::Ledger& l = lessons::ledger();
  if (state.certified == 0) {
    GreyMenu(0, 4, true);
    DrawMenuBar(main);
    state.paintBackground = 0;
    Repaint(true);
    if (l.PrintCertFromModule != nullptr) {
      l.PrintCertFromModule(main, state.studentName, state.studentCode, state.dataPath, 29, kMcode,
                            state.series);
    }
    state.paintBackground = 1;
    Repaint(true);
    GreyMenu(0, 4, false);
    DrawMenuBar(main);
    return;
  }
  if (l.show_cert_code != nullptr) {
    l.show_cert_code(main, state.studentName, state.studentCode, state.dataPath, 29, kMcode,
                     state.series, 0, 0, firstDisplay);
  }
  if (HMENU options = GetSubMenu(GetMenu(main), 2); options != nullptr) {
    EnableMenuItem(options, 3, MF_BYPOSITION | MF_GRAYED);
  }
  // Remembered because RunSession enables the menu again when it finishes and must then grey this
  // item once more.
  state.seriesGreyed = true;
  DrawMenuBar(main);
  if (firstDisplay != 0 && l.register_cert_code != nullptr) {
    l.register_cert_code(main, 29, kMcode, state.series, state.studentName, state.studentCode);
  }
  state.paintBackground = 1;
  Repaint(true);
  SetTitle(kTitle);
  state.mode = kIdle;
  state.idle = 1;
  SetFocus(main);
}

// Composes one problem, shows it and runs its question sequence to the end. The position is copied
// into the bank first, since the problem is composed from the bank.
void InventLesson::RunOneProblem() {
  InventState& s = inventState();
  HWND main = state.mainWindow;
  s.hintLevel = 0;
  s.step = -1;
  s.bank.problemIndex = state.problemIndex;
  s.problemNumber = inventory::ComposeProblem(s.problem, s.bank, inventLedger());
  // With the flag at 0 and the hint level at 0, this repaint erases the previous problem and draws
  // none of the new one. The flag goes back to 1 before the second repaint, after the chart has
  // been reset and filled.
  s.scoreBoardOn = 0;
  Repaint(true);
  SetTitle(state.mode == kCertification ? "Inventory Word Problems--Certification Mode"
                                        : "Inventory Word Problems--Practice Mode");
  UpdateWindow(main);
  s.scoreBoardOn = 1;
  ShowWindow(s.graphWindow, SW_HIDE);
  ResetGraph(s.graphWindow);
  SetGraphFont(s.graphWindow, s.firstFont);
  SetUpCostChart();
  Repaint(true);
  WriteShownProblem();
  if (s.problem.problem.model == kEoqModel) {
    RunEoqSequence(main);
  } else {
    RunDiscountSequence(main);
  }
}

// Runs a whole session synchronously: it resets the counters, fixes the problem order, loops over
// the problems and then restores the menu and idle state. Certification ends at the required
// number of problems, the strike limit or a quit request; practice ends after five problems (index
// 0 to 4) or a quit request.
void InventLesson::RunSession(int command) {
  InventState& s = inventState();
  HWND main = state.mainWindow;
  state.mode = command;
  state.idle = 0;
  if (command == kPractice) {
    state.paintBackground = 0;
    InvalidateRect(main, nullptr, TRUE);
  }
  GreyMenu(0, 4, true);
  DrawMenuBar(main);
  state.paintBackground = 0;
  InvalidateRect(main, nullptr, TRUE);
  state.problemIndex = 0;
  s.scoreBoardOn = 1;
  state.quitRequested = 0;
  state.strikes = 0;
  s.sessionPassed = 0;
  s.correctCount = 0;
  inventory::ChooseProblemOrder(s.bank, inventLedger());
  if (command == kCertification) {
    while (state.quitRequested == 0 && state.problemIndex < state.problemsRequired &&
           state.strikes < state.strikesAllowed) {
      RunOneProblem();
      ++state.problemIndex;
    }
    // Checked again because the loop may have ended on the strike limit. With 6 problems required
    // and 5 strikes allowed, finishing the sixth with 4 strikes passes, but with 5 it does not.
    if (state.strikes < state.strikesAllowed && state.quitRequested == 0) s.sessionPassed = 1;
  } else {
    while (state.quitRequested == 0 && state.problemIndex < 5) {
      s.formatErrors = 0;
      RunOneProblem();
      ++state.problemIndex;
    }
    if (state.quitRequested == 0) {
      MessageBox(main,
                 "You have completed this practice session.  Click on \"OK\" to return to the "
                 "main menu.",
                 kTitle, MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
      state.paintBackground = 1;
      Repaint(true);
      SetTitle(kTitle);
      state.mode = kIdle;
    }
  }
  // Both are cleared before the repaint, so that Paint draws neither a solution nor a problem in
  // the main window.
  s.hintLevel = 0;
  s.scoreBoardOn = 0;
  ShowWindow(s.graphWindow, SW_HIDE);
  Repaint(true);
  if (command == kCertification && state.quitRequested == 0 &&
      state.strikes < state.strikesAllowed && s.sessionPassed == 1) {
    // Must be set before the command is sent, as it selects the path in InventCertificate that
    // shows and registers the code. SendMessage waits for the handler, so the mode is already idle
    // again when the idle flag is derived from it below.
    state.certified = 1;
    SendMessage(main, WM_COMMAND, 135, 1);
  }
  if (state.strikes >= state.strikesAllowed) {
    MessageBox(main,
               "Sorry! You have made too many errors to certify at this time.  Please try again.",
               kTitle, MB_OK);
    state.mode = kIdle;
    state.paintBackground = 1;
    Repaint(true);
    SetTitle(kTitle);
  }
  // A session that was quit can skip the branches above that reset the mode, so it is reset here
  // before the idle flag is computed.
  if (state.quitRequested == 1) state.mode = kIdle;
  state.idle = state.mode == kIdle ? 1 : 0;
  GreyMenu(0, 4, false);
  if (state.seriesGreyed) {
    if (HMENU options = GetSubMenu(GetMenu(main), 2); options != nullptr) {
      EnableMenuItem(options, 3, MF_BYPOSITION | MF_GRAYED);
    }
  }
  DrawMenuBar(main);
  // Comes last because a queued request is taken up only in idle mode and with the menu already
  // restored.
  RunQueued();
}

// Takes at most one request per call and posts it, so a queued session starts from the message
// loop instead of nesting in the one just ending. If practice and quit are queued during a
// session, practice is posted when that session ends and quit when the practice ends. Any other
// word is removed without effect.
void InventLesson::RunQueued() {
  if (queued_.empty() || state.mode != kIdle) return;
  const std::string next = queued_.front();
  queued_.pop_front();
  if (next == "practice") PostMessage(state.mainWindow, WM_COMMAND, kPractice, 0);
  if (next == "certification") PostMessage(state.mainWindow, WM_COMMAND, kCertification, 0);
  if (next == "quit") PostMessage(state.mainWindow, WM_CLOSE, 0, 0);
}

void InventLesson::AddScriptVerbs(platform::gui::Script& script) {
  // queue practice|certification|quit: at once when no session runs, else
  // as soon as the running one has ended (its dialogs are answered from
  // MARLOWICK_ANSWERS, so a test cannot time the next step).
  script.add("queue", [this](const platform::gui::ScriptStep& step) {
    // Added at the back before RunQueued looks at the front, so earlier requests still waiting go
    // first.
    queued_.push_back(step.word(0));
    RunQueued();
  });
  // The question dialog up (left to the script by the answers file's "Real
  // input") answered as its check has it, and OK pressed.
  script.add("right", [](const platform::gui::ScriptStep&) {
    if (!AnswerOpenDialogRight()) std::fprintf(stderr, "script: right: no question dialog is up\n");
  });
}

}  // namespace inventory
