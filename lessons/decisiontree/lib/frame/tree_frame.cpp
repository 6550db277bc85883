#include "lessons/decisiontree/lib/frame/tree_frame.h"

#include <algorithm>
#include <cstdlib>

#include "lessons/decisiontree/lib/problem_strings.h"
#include "lessons/lib/lesson_commands.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/base/transcript.h"
#include "platform/gui/script.h"
#include "platform/win/win32.h"

namespace decisiontree {

using namespace win32;

namespace {

TreeFrame* g_frame = nullptr;

INT_PTR ProbBoxCmd(HWND, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK && g_frame)
        PostMessage(g_frame->state.mainWindow, WM_COMMAND, kProblemBoxOk, 0);
      return 1;
    default:
      return 0;
  }
}

// The explanation box: the text in the list, placed at half the free width
// and three quarters of the free height over the main window.
INT_PTR ErrorCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG: {
      const auto* text = reinterpret_cast<const std::string*>(lParam);
      if (g_frame) lessons::PositionDialog(g_frame->state.mainWindow, dialog, false, 0.5, 0.75);
      if (text) lessons::WrapTextToList(dialog, 1575, *text, nullptr);
      return 1;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

INT_PTR TryAgainCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      if (g_frame) lessons::PositionDialog(g_frame->state.mainWindow, dialog, true, 0, 0);
      CheckRadioButton(dialog, 101, 102, 101);
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK)
        EndDialog(dialog, IsDlgButtonChecked(dialog, 102) == BST_CHECKED ? 2 : 1);
      return 1;
    default:
      return 0;
  }
}

// The box that ends a practice problem: any command (its OK, Escape) hides
// it and goes on.
INT_PTR FinishedCmd(HWND box, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) return 1;
  if (msg == WM_COMMAND && g_frame) {
    ShowWindow(box, SW_HIDE);
    PostMessage(g_frame->state.mainWindow, WM_COMMAND, kFinishedBoxClosed, 0);
    return 1;
  }
  return 0;
}

}  // namespace

const char* const kSharedDialogs = R"(
DIALOG 2100 0 0 150 44
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "Would you like to make any changes?" -1 6 6 140 10
  DEFPUSHBUTTON "&No" 1 20 22 50 14 WS_TABSTOP
  PUSHBUTTON "&Yes" 2 80 22 50 14 WS_TABSTOP
END
DIALOG 1570 0 0 300 150
CAPTION "Problem Box"
STYLE WS_POPUP WS_CAPTION
FONT 8 "MS Sans Serif"
BEGIN
  LISTBOX 1575 6 6 288 118 WS_VSCROLL WS_TABSTOP
  DEFPUSHBUTTON "&Ok" 1 125 130 50 14 WS_TABSTOP
END
DIALOG TRYAGAIN 0 0 150 74
CAPTION "Incorrect Answer"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  AUTORADIOBUTTON " &Try Again" 101 30 10 100 12 WS_TABSTOP
  AUTORADIOBUTTON " &Solution" 102 30 26 100 12 WS_TABSTOP
  DEFPUSHBUTTON "&Ok" 1 50 50 50 14 WS_TABSTOP
END
)";

TreeFrame* currentTreeFrame() { return g_frame; }

void PostToFrame(int command, LPARAM argument) {
  if (g_frame)
    PostMessage(g_frame->state.mainWindow, WM_COMMAND, static_cast<WPARAM>(command), argument);
}

namespace {

WNDPROC g_editProc = nullptr;
FieldKeyFilter g_keyFilter = nullptr;

// The scroll command of a key pressed with Ctrl; 0 for any other key.
int ScrollKeyCommand(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return kScrollLeft;
    case VK_RIGHT:
      return kScrollRight;
    case VK_UP:
      return kScrollUp;
    case VK_DOWN:
      return kScrollDown;
    case VK_PRIOR:
      return kScrollPageUp;
    case VK_NEXT:
      return kScrollPageDown;
    case VK_HOME:
      return kScrollHome;
    case VK_END:
      return kScrollEnd;
    default:
      return 0;
  }
}

LRESULT NumberFieldCmd(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CHAR && g_keyFilter && !g_keyFilter(edit, wParam)) return 0;
  if (msg == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) != 0 && g_frame) {
    if (const int command = ScrollKeyCommand(wParam); command != 0) {
      PostToFrame(command);
      return 0;
    }
  }
  return CallWindowProc(g_editProc, edit, msg, wParam, lParam);
}

}  // namespace

void SubclassNumberField(HWND panel, FieldKeyFilter filter) {
  HWND edit = GetDlgItem(panel, 1680);
  if (!edit) return;
  g_keyFilter = filter;
  const auto old = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NumberFieldCmd)));
  if (!g_editProc) g_editProc = old;
}

INT_PTR About2(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      if (g_frame) lessons::PositionDialog(g_frame->state.mainWindow, dialog, true, 0, 0);
      return 1;
    case WM_COMMAND:
      EndDialog(dialog, 1);
      (void)wParam;
      return 1;
    default:
      return 0;
  }
}

TreeFrame::TreeFrame(int lessonMode) : LessonMode(lessonMode) {
  g_frame = this;
  params.practiceCommand = kPracticeMode;
  params.certificationCommand = kCertificationMode;
  params.calculatorCommand = kCalculatorCommand;
  view.pageStep = lessonMode == 2 ? 1250 : 250;
  params.blueScrollBars = false;  // the tree lessons leave the scroll-bar colour alone
}

void TreeFrame::AddTreeResources(HINSTANCE instance, const char* dialogs) {
  LessonProgram::AddResources(instance);
  std::string error;
  AddResourceText(instance, kSharedDialogs, &error);
  AddResourceText(instance, dialogs, &error);
  for (const auto& [id, text] : LessonStrings(LessonMode))
    AddStringResource(instance, static_cast<UINT>(id), text);
}

void TreeFrame::CreateFrameWindows(int stripLeft, DLGPROC stripProc, DLGPROC yesNoProc) {
  pens.Create(LessonMode == 2, state.fontFactor);
  buttonStrip = CreateDialog(state.instance, MAKEINTRESOURCE(1900), state.mainWindow, stripProc);
  problemBox = CreateDialog(state.instance, MAKEINTRESOURCE(1570), state.mainWindow, ProbBoxCmd);
  yesNoPanel = CreateDialog(state.instance, MAKEINTRESOURCE(2100), state.mainWindow, yesNoProc);
  RECT r{};
  if (buttonStrip) {
    GetWindowRect(buttonStrip, &r);
    const int w = r.right - r.left;
    SetWindowPos(buttonStrip, nullptr,
                 stripLeft < 0 ? GetSystemMetrics(SM_CXSCREEN) - w - GetSystemMetrics(SM_CXVSCROLL)
                               : stripLeft,
                 55, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  if (problemBox) {
    GetWindowRect(problemBox, &r);
    const int h = r.bottom - r.top;
    SetWindowPos(problemBox, nullptr, 7,
                 GetSystemMetrics(SM_CYSCREEN) - h - GetSystemMetrics(SM_CYHSCROLL) - 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
  }
  HideScrollBars();
}

void TreeFrame::DestroyWindows(std::initializer_list<HWND*> windows) {
  for (HWND* w : windows)
    if (*w) {
      DestroyWindow(*w);
      *w = nullptr;
    }
}

void TreeFrame::BeginSession(int command) {
  state.mode = command;
  state.idle = 0;
  state.problemIndex = 0;
  state.strikes = 0;
  state.quitRequested = 0;
  GreyMenu(0, 1, true);
  GreyMenu(4, 4, true);
  DrawMenuBar(state.mainWindow);
  if (Certifying()) ShowProblemStatus();
}

void TreeFrame::CloseFrameSession(std::initializer_list<HWND> panels, int idleMode,
                                  int lastMenuItem) {
  HideAllPanels();
  for (HWND w : panels)
    if (w) ShowWindow(w, SW_HIDE);
  DestroyWindows({&finishedBox});
  activePanel = nullptr;
  TreeShown = false;
  HideScrollBars();
  state.mode = idleMode;
  state.idle = 1;
  SetStatus("");
  GreyMenu(0, lastMenuItem, false);
  DrawMenuBar(state.mainWindow);
  SetWindowText(state.mainWindow, params.title.c_str());
  state.paintBackground = 1;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
}

void TreeFrame::ShowFinishedBox(const char* name) {
  DestroyWindows({&finishedBox});
  finishedBox = CreateDialog(state.instance, name, state.mainWindow, FinishedCmd);
  if (!finishedBox) return;
  lessons::PositionDialog(state.mainWindow, finishedBox, true, 0, 0);
  ShowWindow(finishedBox, SW_SHOW);
  SetFocus(GetDlgItem(finishedBox, IDOK));
}

bool TreeFrame::ProblemBoxCommand(int command) {
  if (command == kProblemBoxOk) {
    HideProblemBox();
    return true;
  }
  if (command == kProblemCommand) {
    ShowProblemBox();
    return true;
  }
  return false;
}

void TreeFrame::AddFrameScriptVerbs(platform::gui::Script& script) {
  script.add("problemok", [this](const platform::gui::ScriptStep&) {
    if (problemBox && IsWindowVisible(problemBox)) SendMessage(problemBox, WM_COMMAND, IDOK, 0);
  });
  script.add("finished", [this](const platform::gui::ScriptStep&) {
    if (finishedBox && IsWindowVisible(finishedBox)) SendMessage(finishedBox, WM_COMMAND, IDOK, 0);
  });
  // vscroll N, hscroll N: a scroll bar's thumb dragged to N, or by N when it
  // is written with a sign ("+200").
  for (const bool vertical : {true, false})
    script.add(
        vertical ? "vscroll" : "hscroll", [this, vertical](const platform::gui::ScriptStep& s) {
          const std::string w = s.word(0);
          const int n = std::atoi(w.c_str());
          const int from = vertical ? view.ViewY : view.ViewX;
          const int to = !w.empty() && (w[0] == '+' || w[0] == '-') ? from + n : n;
          SendMessage(state.mainWindow, vertical ? WM_VSCROLL : WM_HSCROLL,
                      MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(static_cast<SHORT>(to))), 0);
        });
}

void TreeFrame::ShowProblemText(const std::string& text, int problemNumber) {
  if (problemBox) {
    SendDlgItemMessage(problemBox, 1575, LB_RESETCONTENT, 0, 0);
    lessons::WrapTextToList(problemBox, 1575, text, nullptr);
  }
  platform::transcript::Shown shown;
  shown.mode = Certifying() ? "certification" : "practice";
  shown.problem = problemNumber;
  shown.text = text;
  for (char& c : shown.text)
    if (c == kLineBreak) c = '\n';
  platform::transcript::Table list{"names", {}};
  const BranchNameTable& names = ShownNames();
  for (int i = 0; i < ListedNames(names); ++i) list.rows.push_back({names[At(i)]});
  shown.tables.push_back(std::move(list));
  platform::transcript::write(shown);
}

void TreeFrame::ShowProblemBox() {
  if (activePanel) ShowWindow(activePanel, SW_HIDE);
  if (buttonStrip) ShowWindow(buttonStrip, SW_HIDE);
  if (!problemBox) return;
  lessons::PositionDialog(state.mainWindow, problemBox, false, 0.5, 0.95);
  ShowWindow(problemBox, SW_SHOW);
  SetFocus(GetDlgItem(problemBox, IDOK));
}

bool TreeFrame::ProblemBoxShown() const {
  return (problemBox && IsWindowVisible(problemBox)) || explanationOpen;
}

void TreeFrame::HideProblemBox() {
  if (problemBox) ShowWindow(problemBox, SW_HIDE);
  if (activePanel) {
    ShowWindow(activePanel, SW_SHOW);
    SetFocus(activePanel);
  } else {
    ShowStrip();
  }
}

void TreeFrame::ShowStrip() {
  if (!buttonStrip) return;
  lessons::PositionDialog(state.mainWindow, buttonStrip, false, 0.95, 0.2);
  ShowWindow(buttonStrip, SW_SHOW);
}

void TreeFrame::HideAllPanels() {
  for (HWND w : {buttonStrip, problemBox, activePanel})
    if (w) ShowWindow(w, SW_HIDE);
}

void TreeFrame::SyncView() {
  RECT client{};
  GetClientRect(state.mainWindow, &client);
  view.clientWidth = std::max(1, static_cast<int>(client.right - client.left));
  view.clientHeight = std::max(1, static_cast<int>(client.bottom - client.top));
}

void TreeFrame::HideScrollBars() {
  SetScrollRange(state.mainWindow, SB_HORZ, 0, 0, TRUE);
  SetScrollRange(state.mainWindow, SB_VERT, 0, 0, TRUE);
}

void TreeFrame::PaintLesson(HDC dc) {
  if (!TreeShown) return;
  SyncView();
  const Tree& tree = ShownTree();
  const ScrollRange h = TreeView::HorizontalRange(tree);
  const ScrollRange v = TreeView::VerticalRange(tree);
  SetScrollRange(state.mainWindow, SB_HORZ, h.low, h.high, FALSE);
  SetScrollPos(state.mainWindow, SB_HORZ, view.ViewX, TRUE);
  SetScrollRange(state.mainWindow, SB_VERT, v.low, v.high, FALSE);
  SetScrollPos(state.mainWindow, SB_VERT, view.ViewY, TRUE);
  PaintInput in;
  in.tree = &tree;
  in.names = &ShownNames();
  in.view = &view;
  in.selectedNode = ShownSelection();
  in.solving = LessonMode == 2;
  in.ledger = &ledgerServices;
  PaintTree(dc, in, pens, NodeRects, &NameSpots);
}

void TreeFrame::Scroll(bool vertical, int code, int thumb) {
  ScrollAction action;
  switch (code) {
    case SB_LINEUP:
      action = ScrollAction::kLineBack;
      break;
    case SB_LINEDOWN:
      action = ScrollAction::kLineForward;
      break;
    case SB_PAGEUP:
      action = ScrollAction::kPageBack;
      break;
    case SB_PAGEDOWN:
      action = ScrollAction::kPageForward;
      break;
    case SB_THUMBPOSITION:
      action = ScrollAction::kThumb;
      break;
    case SB_TOP:
      action = ScrollAction::kTop;
      break;
    case SB_BOTTOM:
      action = ScrollAction::kBottom;
      break;
    default:
      return;
  }
  if (!TreeShown) return;
  const Tree& tree = ShownTree();
  const bool changed = vertical ? view.ScrollVertical(tree, action, thumb)
                                : view.ScrollHorizontal(tree, action, thumb);
  if (!changed) return;
  SetScrollPos(state.mainWindow, vertical ? SB_VERT : SB_HORZ, vertical ? view.ViewY : view.ViewX,
               TRUE);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
}

bool TreeFrame::ScrollCommand(int command) {
  switch (command) {
    case kScrollLeft:
      Scroll(false, SB_LINEUP, 0);
      return true;
    case kScrollRight:
      Scroll(false, SB_LINEDOWN, 0);
      return true;
    case kScrollUp:
      Scroll(true, SB_LINEUP, 0);
      return true;
    case kScrollDown:
      Scroll(true, SB_LINEDOWN, 0);
      return true;
    case kScrollPageUp:
      Scroll(true, SB_PAGEUP, 0);
      return true;
    case kScrollPageDown:
      Scroll(true, SB_PAGEDOWN, 0);
      return true;
    case kScrollHome:
      Scroll(false, SB_TOP, 0);
      return true;
    case kScrollEnd:
      Scroll(false, SB_BOTTOM, 0);
      return true;
    default:
      return false;
  }
}

LRESULT TreeFrame::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(msg == WM_VSCROLL, LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
      return 0;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED && (LOWORD(lParam) < 200 || HIWORD(lParam) < 200) &&
          LOWORD(lParam) > 0) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        SetWindowPos(hwnd, nullptr, 0, 0, std::max<int>(200, r.right - r.left),
                     std::max<int>(200, r.bottom - r.top), SWP_NOMOVE | SWP_NOZORDER);
      }
      return LessonProgram::WindowProc(hwnd, msg, wParam, lParam);
    default:
      return LessonProgram::WindowProc(hwnd, msg, wParam, lParam);
  }
}

void TreeFrame::DestroyLessonWindows() {
  DestroyWindows({&yesNoPanel, &finishedBox, &buttonStrip, &problemBox});
  activePanel = nullptr;
  pens.Delete();
  LessonProgram::DestroyLessonWindows();
}

bool TreeFrame::RouteMessage(MSG& msg) {
  for (HWND w : {buttonStrip, problemBox, activePanel})
    if (w && IsWindowVisible(w) && IsDialogMessage(w, &msg)) return true;
  if (state.accelerators != nullptr &&
      TranslateAccelerator(state.mainWindow, state.accelerators, &msg) != 0)
    return true;
  return false;
}

void TreeFrame::SetStatus(const std::string& text) {
  state.statusText = text;
  lessons::SetStatusItem(GetMenu(state.mainWindow), text);
  DrawMenuBar(state.mainWindow);
}

void TreeFrame::ShowExplanation(const std::string& text) {
  explanationOpen = true;
  DialogBoxParam(state.instance, MAKEINTRESOURCE(1570), state.mainWindow, ErrorCmd,
                 reinterpret_cast<LPARAM>(&text));
  explanationOpen = false;
}

bool TreeFrame::AskTryAgain() {
  return DialogBox(state.instance, "TryAgain", state.mainWindow, TryAgainCmd) != 2;
}

bool TreeFrame::ConfirmEnd() {
  const bool cert = Certifying();
  return MessageBox(state.mainWindow,
                    cert ? "Are you sure you want to exit Certification Mode?"
                         : "Are you sure you want to exit Practice Mode?",
                    cert ? "End Certification" : "End Practice",
                    MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDYES;
}

void TreeFrame::Judge(const std::string& question, const std::string& typed, bool right,
                      const std::string& message, int problem, int step) {
  platform::transcript::Judged j;
  j.mode = Certifying() ? "certification" : "practice";
  j.problem = problem;
  j.step = step;
  j.question = question;
  j.typed = typed;
  j.verdict = right ? platform::transcript::Verdict::Correct : platform::transcript::Verdict::Wrong;
  j.message = message;
  j.strikes = state.strikes;
  platform::transcript::write(j);
}

}  // namespace decisiontree
