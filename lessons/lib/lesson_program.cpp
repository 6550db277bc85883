// The lesson frame: start-up, the main and background window procedures and
// the message loop.
#include "lessons/lib/lesson_program.h"

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_dialogs.h"
#include "lessons/lib/lesson_pictures.h"
#include "lessons/lib/lesson_script.h"
#include "lessons/lib/lesson_utils.h"
#include "lessons/lib/screen_factors.h"
#include "platform/base/seed.h"
#include "platform/gui/colour_window.h"
#include "platform/gui/fonts.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/win32.h"
#include "shell/frame/launch_token.h"

namespace lessons {

using namespace win32;

namespace {
LessonProgram* g_program = nullptr;
}  // namespace

LessonState& lessonState() {
  static LessonState state;
  return state;
}

LessonProgram* currentLesson() { return g_program; }

LessonProgram::LessonProgram() : state(lessonState()) { g_program = this; }
LessonProgram::~LessonProgram() {
  if (g_program == this) g_program = nullptr;
}

bool AcceptedCommandLine(std::string_view commandLine) {
  return commandLine == shell::kLaunchToken || commandLine == shell::kShortTestToken;
}

bool ShortTestCommandLine(std::string_view commandLine) {
  return commandLine == shell::kShortTestToken;
}

bool RegisterBkWndClass(HINSTANCE instance) {
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = BkWndProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = "BkWnd";
  return RegisterClass(&wc) != 0;
}

LRESULT BkWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      // Nothing of its own: the paint's erase fills the window with the
      // class brush (black) and the paint validates it.
      PAINTSTRUCT ps{};
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_INITDIALOG:
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

bool LessonProgram::RegisterLessonClasses(HINSTANCE instance) {
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = TsbWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(instance, params.icon.c_str());
  wc.hCursor = nullptr;
  wc.hbrBackground = CreateSolidBrush(RGB(0, 128, 128));
  wc.lpszMenuName = params.className.c_str();
  wc.lpszClassName = params.className.c_str();
  if (RegisterClass(&wc) == 0) return false;
  if (state.bigScreen == 1 && !RegisterBkWndClass(instance)) return false;
  state.accelerators = LoadAccelerators(instance, params.className.c_str());
  LoadAccelerators(instance, "ChildBox");
  return true;
}

void LessonProgram::AddResources(HINSTANCE instance) { AddShellResources(instance, params); }

void LessonProgram::InitLessonState() {
  state.mode = params.startMode;
  state.certified = 0;
  if (ledger().seed_random != nullptr) ledger().seed_random(state.studentName);
}

bool LessonProgram::RouteMessage(MSG& msg) {
  if (state.currentDialog != nullptr && IsDialogMessage(state.currentDialog, &msg)) return true;
  if (state.accelerators != nullptr &&
      TranslateAccelerator(state.mainWindow, state.accelerators, &msg) != 0)
    return true;
  return false;
}

int FontFunc(const LOGFONT* font, const TEXTMETRIC*, unsigned, LPARAM) {
  LessonState& s = lessonState();
  LOGFONT lf = *font;
  lf.lfHeight = static_cast<LONG>(14 * s.fontFactor);
  lf.lfWidth = 0;
  s.lessonFont = CreateFontIndirect(&lf);
  return 1;
}

void CreateLessonFont() {
  // The face "custom" is the suite's private face: its byte codes go through
  // the layer's table, so the relation signs and arrows draw as such.
  platform::gui::registerPrivateFont("custom", platform::gui::customFaceGlyphs(),
                                     QStringLiteral("DejaVu Sans"));
  if (!platform::gui::faceHasGlyphTable("custom")) return;
  LOGFONT lf{};
  std::strncpy(lf.lfFaceName, "custom", sizeof lf.lfFaceName - 1);
  TEXTMETRIC tm{};
  FontFunc(&lf, &tm, 0, 0);
}

void LessonProgram::GreyMenu(int first, int last, bool grey) {
  HMENU menu = GetMenu(state.mainWindow);
  const int count = GetMenuItemCount(menu);
  for (int p = first; p <= last; ++p) {
    if (p >= count) break;  // positions past the menu bar are ignored
    EnableMenuItem(menu, static_cast<UINT>(p), MF_BYPOSITION | (grey ? MF_GRAYED : MF_ENABLED));
  }
}

LRESULT TsbWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LessonProgram* program = currentLesson();
  if (program == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
  return program->WindowProc(hwnd, msg, wParam, lParam);
}

LRESULT LessonProgram::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: {
      int width = 0;
      int height = 0;
      state.backgroundBitmap = LoadVaultBitmap("rovozavc.bmp", &width, &height);
      state.backgroundWidth = width;
      state.backgroundHeight = height;
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      HDC dc = BeginPaint(hwnd, &ps);
      if (state.paintBackground == 1 && state.backgroundBitmap != nullptr) {
        RECT client{};
        GetClientRect(hwnd, &client);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, state.backgroundBitmap);
        StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, state.backgroundWidth,
                   state.backgroundHeight, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
        if (!params.paintTitle.empty() && Idle()) SetWindowText(hwnd, params.paintTitle.c_str());
      }
      PaintLesson(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SIZE:
      if (state.bigScreen == 1 && state.backgroundWindow != nullptr) {
        if (wParam == SIZE_MINIMIZED) {
          ShowWindow(state.backgroundWindow, SW_HIDE);
        } else if (!IsWindowVisible(state.backgroundWindow)) {
          // Back from being minimized, the backdrop is shown again; a window
          // only placed or sized again (once a window manager has framed
          // it) leaves the backdrop where it stands, below the window.
          UpdateWindow(state.backgroundWindow);
          ShowWindow(state.backgroundWindow, SW_SHOWMAXIMIZED);
        }
      }
      return 0;
    case WM_CLOSE:
      return CloseLesson(hwnd);
    case WM_DESTROY:
      if (state.backgroundBitmap != nullptr) {
        DeleteObject(state.backgroundBitmap);
        state.backgroundBitmap = nullptr;
      }
      PostQuitMessage(0);
      return 0;
    case WM_SYSCHAR: {
      const int c = static_cast<int>(wParam);
      switch (c) {
        case ' ':
        case 'C':
        case 'c':
        case 'H':
        case 'h':
        case 'O':
        case 'o':
        case 'P':
        case 'p':
        case 'Q':
        case 'q':
          return DefWindowProc(hwnd, msg, wParam, lParam);
        default:
          return 0;  // every other Alt combination is swallowed
      }
    }
    case WM_COMMAND:
      state.paintBackground = 0;
      DoMenuCommand(hwnd, LOWORD(wParam), lParam);
      return 0;
    case WM_SYSCOMMAND:
      if (wParam == kAboutSystemCommand) {
        DialogBox(state.instance, MAKEINTRESOURCE(1), hwnd, About);
        return 0;
      }
      return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

void LessonProgram::DestroyLessonWindows() {
  if (state.problemList != nullptr) {
    if (state.problemListProc != nullptr)
      SetWindowLongPtr(state.problemList, GWLP_WNDPROC,
                       reinterpret_cast<LONG_PTR>(state.problemListProc));
    DestroyWindow(state.problemList);
    state.problemList = nullptr;
  }
}

LRESULT LessonProgram::CloseLesson(HWND hwnd) {
  if (Idle() || !params.busyCloseKeepsPicture) state.paintBackground = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
  UpdateWindow(hwnd);
  GreyMenu(0, params.lastMenuPosition, true);
  DrawMenuBar(hwnd);
  const std::string question = "You are about to quit " + params.title + ".";
  if (MessageBox(nullptr, question.c_str(), "Quit Module",
                 MB_OKCANCEL | MB_ICONINFORMATION | MB_SYSTEMMODAL) == IDOK) {
    DestroyLessonWindows();
    DestroyWindow(hwnd);
    if (HWND calc = FindWindow(nullptr, "Calculator"); calc != nullptr)
      SendMessage(calc, WM_CLOSE, 0, 0);
    if (!params.helpWindowTitle.empty())
      if (HWND help = FindWindow(nullptr, params.helpWindowTitle.c_str()); help != nullptr)
        SendMessage(help, WM_CLOSE, 0, 0);
    return 1;
  }
  if (Idle()) {
    state.paintBackground = 1;
    InvalidateRect(hwnd, nullptr, TRUE);
    GreyMenu(0, 5, false);
  } else {
    // Options and Help return, and Quit too where it stays open in a session.
    GreyMenu(2, params.greyQuitInSession ? 3 : 5, false);
    state.paintBackground = 0;
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  DrawMenuBar(hwnd);
  return 0;
}

std::string LessonProgram::ModeName() const {
  return InCertification() ? "certification" : "practice";
}

int LessonProgram::Run(std::string_view commandLine) {
  // 1. The launch gate.
  const std::string line(commandLine);
  if (!AcceptedCommandLine(line)) {
    MessageBox(nullptr, kSignInRefusal, "Marlowick", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  // 2. The sign-in gate.
  const Ledger& l = ledger();
  std::int32_t result = 0;
  if (l.GetStudentDetails != nullptr)
    result =
        l.GetStudentDetails(state.studentName, state.studentCode, state.dataPath, &state.series);
  if (result == 0) {
    if (HWND index = FindWindow(nullptr, "Marlowick"); index != nullptr) BringWindowToTop(index);
    MessageBox(nullptr, kSignInRefusal, "Marlowick", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  // 3. The session limits of the mode.
  state.shortTest = ShortTestCommandLine(line);
  state.strikesAllowed = state.shortTest ? params.shortStrikesAllowed : params.strikesAllowed;
  state.problemsRequired = state.shortTest ? params.shortProblemsRequired : params.problemsRequired;
  // 4. The program's own generator, seeded from the clock (or the test seed).
  state.redrawOrder = 1;
  const auto seed = platform::seedFromEnvironment();
  std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
  // 5. The screen factors.
  GetScreenMetrics(nullptr, &state.xFactor, &state.yFactor, &state.uniformFactor, &state.fontFactor,
                   &state.largeFonts, &state.bigScreen);
  // 6. One copy of a lesson at a time.
  if (HWND running = FindWindow(params.className.c_str(), nullptr); running != nullptr) {
    MessageBox(nullptr,
               "The application that you have selected is already running.  You cannot have "
               "two instances of the same lesson open simultaneously.",
               params.title.c_str(), MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    BringWindowToTop(running);
    return 0;
  }
  state.instance = GetModuleHandle(nullptr);
  AddResources(state.instance);
  // A lesson's answers are given in its modeless dialogs and panels: while a
  // box is up (a verdict, an explanation, a question), none of them takes
  // input, so a second click or key press meant for the box is not judged
  // as a second answer.
  SetDialogBoxesHoldInput(true);
  // 7. The window classes.
  if (!RegisterLessonClasses(state.instance)) return 0;
  // 8. Blue scroll bars while the lesson runs (in this program's windows:
  // the desktop has no colours shared between programs).
  if (params.blueScrollBars) {
    state.savedScrollBarColour = GetSysColor(COLOR_SCROLLBAR);
    const int index = COLOR_SCROLLBAR;
    const COLORREF blue = RGB(0, 0, 255);
    SetSysColors(1, &index, &blue);
  }
  // 10. The black window behind the main window on big screens.
  // It paints nothing of its own: the display fills it with its class
  // brush's black, and the program keeps no image of it.
  if (state.bigScreen == 1) {
    state.backgroundWindow = CreateWindowEx(WS_EX_TOOLWINDOW, "BkWnd", "", WS_POPUP | WS_DISABLED,
                                            0, 0, 0, 0, nullptr, nullptr, state.instance, nullptr);
    platform::gui::showColourOnly(win32::WindowWidget(state.backgroundWindow), Qt::black);
  }
  // 11. The main window.
  const int width = static_cast<int>(640 * state.xFactor);
  const int height = static_cast<int>(480 * state.yFactor);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  state.mainWindow =
      CreateWindow(params.className.c_str(), params.title.c_str(),
                   WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_MAXIMIZE, x, y,
                   width, height, nullptr, nullptr, state.instance, nullptr);
  if (state.mainWindow == nullptr) return 0;
  // 12. No system menu and a grey menu while the welcome box runs.
  for (int i = 0; i < 10; ++i) RemoveMenu(GetSystemMenu(state.mainWindow, FALSE), 0, MF_BYPOSITION);
  GreyMenu(0, params.lastMenuPosition, true);
  // 13. Showing the windows.
  if (state.bigScreen == 1) {
    ShowWindow(state.backgroundWindow, SW_SHOWMAXIMIZED);
    ShowWindow(state.mainWindow, SW_SHOW);
    UpdateWindow(state.backgroundWindow);
  } else {
    ShowWindow(state.mainWindow, SW_SHOWMAXIMIZED);
  }
  UpdateWindow(state.mainWindow);
  DrawMenuBar(state.mainWindow);
  // The lesson's window is on the screen before the welcome box is made over
  // it: the student sees it at once, and the box's pictures wait for it.
  FlushShownWindows();
  // 14. The welcome box, when the picture library is there.
  if (TilesAvailable()) {
    state.pictilesLoaded = true;
    DialogBox(state.instance, "WELCOME", state.mainWindow, WelcomeProc);
  } else {
    MessageBox(nullptr, "PICTILES.DLL Not Found", nullptr, MB_OK);
  }
  // 15. The lesson font.
  CreateLessonFont();
  // 16-17. The lesson's own windows.
  state.currentDialog = nullptr;
  CreateLessonWindows();
  // 18. The menu comes alive: the standard system menu returns, with the
  // About box's command after it, so that the command can be given.
  GetSystemMenu(state.mainWindow, TRUE);
  if (HMENU system = GetSystemMenu(state.mainWindow, FALSE); system != nullptr) {
    AppendMenu(system, MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_STRING, kAboutSystemCommand, "&About...");
  }
  BringWindowToTop(state.mainWindow);
  GreyMenu(0, params.lastMenuPosition, false);
  DrawMenuBar(state.mainWindow);
  state.paintBackground = 1;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  // 19. The start state and the message loop.
  InitLessonState();
  SetFocus(state.mainWindow);
  static platform::gui::Script* script = StartLessonScript(*this);
  (void)script;
  MSG msg{};
  while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    if (RouteMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // 20. Clean-up: the scroll-bar colour goes back.
  if (params.blueScrollBars) {
    const int index = COLOR_SCROLLBAR;
    SetSysColors(1, &index, &state.savedScrollBarColour);
  }
  state.pictilesLoaded = false;
  return static_cast<int>(msg.wParam);
}

}  // namespace lessons
