/*
 * Runs a lesson in which a student grows a decision tree node by node and has each answer compared
 * with a model tree. A click on an open leaf starts a chain of commands in DoMenuCommand. The
 * panel procedures test the input, hide their panel and post the result back as a command with one
 * number as its argument. The chain keeps its place in answering, CurrentBranch and BranchCount,
 * so one node is worked on at a time. CheckNode judges the node, GoOn takes the next one from a
 * queue, and ProblemFinished, NextProblem and Evaluate lead from problem to problem until
 * CloseSession.
 */
#include "lessons/decisiontree/branchdraw/build_lesson.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "lessons/decisiontree/lib/panel_place.h"
#include "lessons/decisiontree/lib/problem_strings.h"
#include "lessons/decisiontree/lib/solve_check.h"
#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_commands.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/gui/script.h"
#include "platform/win/win32.h"

namespace decisiontree {

using namespace win32;

namespace {

// The steps of answering one node, run by DoMenuCommand. The usual path is kStartNode, kKindPanel,
// kKindChosen, kNumberPanel, kBranchCount, then kBranchNamed and kNextBranch for each branch, with
// kProbPanel and kProbGiven between them on a chance node, and at the end kYesNoPanel and
// kConfirmNode. The root skips the kind question, and an end of path skips everything about
// branches.
enum BuildCommand : int {
  kStartNode = 1690,
  kKindPanel = 1691,
  kNumberPanel = 1692,
  kNameBranches = 1693,
  kKindChosen = 1694,
  kBranchCount = 1695,
  kBranchNamed = 1696,
  kNextBranch = 1697,
  kYesNoPanel = 1698,
  kConfirmNode = 1699,
  kProbPanel = 1700,
  kProbGiven = 1701,
};

constexpr const char* kCaption = "Decision Tree Building";
constexpr const char* kHintText =
    "Read the problem, click on 'OK', and start by left-clicking on this node.";
constexpr const char* kTooManyErrors =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";

// The dialog procedures are plain functions without an object, so they reach the lesson through
// this pointer. The constructor sets it; while it is null the procedures leave messages unhandled.
BuildLesson* g_build = nullptr;

// Control ids are shared with the code and between panels. 1680 is the edit field of both the
// number and the probability panel, so FieldText serves both. 1610 holds wording that is replaced
// at run time. The radio buttons 1620 to 1622 must stay in the order of the node kinds, because
// kKindChosen subtracts 1620 to get the kind.
const char* const kBuildDialogs = R"(
DIALOG 1900 0 0 62 60
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  PUSHBUTTON "&Problem" 1650 6 4 50 14 WS_TABSTOP
  PUSHBUTTON "Ca&lculator" 131 6 22 50 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 6 40 50 14 WS_TABSTOP
END
DIALOG 1600 0 0 150 96
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "What are the branches emanating" 1609 6 4 138 10
  LTEXT "from A?" 1610 6 14 138 10
  AUTORADIOBUTTON "&Decision Alternatives" 1620 10 28 130 12 WS_TABSTOP
  AUTORADIOBUTTON "&States of Nature" 1621 10 42 130 12
  AUTORADIOBUTTON "&End of Path" 1622 10 56 130 12
  DEFPUSHBUTTON "&Ok" 1 6 76 42 14 WS_TABSTOP
  PUSHBUTTON "&Problem" 1650 54 76 42 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 102 76 42 14 WS_TABSTOP
END
DIALOG 1790 0 0 150 72
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "How many" 1608 6 4 138 10
  LTEXT "decision alternatives" 1610 6 14 138 10
  LTEXT "are there?" 1609 6 24 100 10
  EDITTEXT 1680 110 22 20 12 WS_TABSTOP
  DEFPUSHBUTTON "&Ok" 1 6 52 42 14 WS_TABSTOP
  PUSHBUTTON "&Problem" 1650 54 52 42 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 102 52 42 14 WS_TABSTOP
END
DIALOG 1800 0 0 170 130
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "The line to &A" 1610 6 4 158 10
  LTEXT "represents" 1608 6 14 158 10
  LTEXT "which decision alternative?" 101 6 24 158 10
  LISTBOX 1575 6 36 158 70 WS_VSCROLL WS_TABSTOP LBS_NOTIFY
  DEFPUSHBUTTON "&Ok" 1 6 110 48 14 WS_TABSTOP
  PUSHBUTTON "&Problem" 1650 60 110 48 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 114 110 48 14 WS_TABSTOP
END
DIALOG ENTERPROB 0 0 150 60
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "What is the probability" 1608 6 4 138 10
  LTEXT "on this arc?" 1609 6 14 80 10
  EDITTEXT 1680 90 12 54 12 WS_TABSTOP
  DEFPUSHBUTTON "&Ok" 1 6 40 42 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 54 40 42 14 WS_TABSTOP
  PUSHBUTTON "&Problem" 1650 102 40 42 14 WS_TABSTOP
END
DIALOG 2000 0 0 150 56
CAPTION "Decision Tree Building"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "You must enter a value between" -1 10 8 130 10
  LTEXT "1 and 9.  Please try again." -1 10 20 130 10
  DEFPUSHBUTTON "OK" 1 50 36 50 14 WS_TABSTOP
END
DIALOG INVALIDPROB 0 0 150 56
CAPTION "Decision Tree Building"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "You must enter a value between" -1 10 8 130 10
  LTEXT "0 and 1.  Please try again." -1 10 20 130 10
  DEFPUSHBUTTON "OK" 1 50 36 50 14 WS_TABSTOP
END
DIALOG SCROLLITBOX1 0 0 160 56
CAPTION "Decision Tree Building"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "When you are ready to solve" -1 10 8 140 10
  LTEXT "another problem, click 'OK'" -1 10 20 140 10
  DEFPUSHBUTTON "OK" 1 55 36 50 14 WS_TABSTOP
END
DIALOG SCROLLITBOX 0 0 170 46
CAPTION "Decision Tree Building"
STYLE WS_POPUP WS_CAPTION
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "Are you ready to solve another problem?" -1 10 8 150 10
  DEFPUSHBUTTON "OK" 1 60 24 50 14 WS_TABSTOP
END
DIALOG SCROLLITBOX2 0 0 190 70
CAPTION "Decision Tree Building"
STYLE WS_POPUP WS_CAPTION
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "Practice session is completed..." -1 10 8 170 10
  LTEXT "To practice more, click on 'Practice', to certify," -1 10 20 170 10
  LTEXT "click on 'Certification'" -1 10 32 170 10
  DEFPUSHBUTTON "OK" 1 70 48 50 14 WS_TABSTOP
END
)";

// The number fields: backspace, digits and '.' pass, and Enter and Tab.
bool BuildFieldKey(HWND, WPARAM key) {
  return BuildKeyPasses(static_cast<char>(key)) || key == VK_RETURN || key == VK_TAB;
}

void Post(int command, LPARAM argument = 0) { PostToFrame(command, argument); }

// Reads at most 31 characters, since the buffer also holds the terminating zero. The buffer starts
// zeroed, so a panel without field 1680 gives an empty string.
std::string FieldText(HWND panel) {
  char text[32] = {};
  GetDlgItemText(panel, 1680, text, sizeof text);
  return text;
}

// The kind, number, naming and probability panels.
INT_PTR PanelCmd(HWND panel, UINT msg, WPARAM wParam, LPARAM) {
  if (!g_build) return 0;
  BuildLesson& b = *g_build;
  // This message arrives while CreateDialog is still running, before the lesson's panel handles
  // are assigned. It therefore has to be dealt with ahead of the comparisons with those handles
  // below, and every panel gets the same setup.
  if (msg == WM_INITDIALOG) {
    SubclassNumberField(panel, BuildFieldKey);
    return 1;
  }
  if (msg != WM_COMMAND) return 0;
  const int id = LOWORD(wParam);
  // Handled before the branches for the single panels because they share this button. The panel is
  // not hidden here, so the answer in progress is kept.
  if (id == kProblemCommand) {
    Post(kProblemCommand);
    return 1;
  }
  if (panel == b.kindPanel) {
    if (id == IDOK) {
      // Falls back to the first button if none is checked. The button id itself is posted: 1621,
      // for example, becomes kind 1, a chance node, in kKindChosen.
      int chosen = 1620;
      for (int k = 1620; k <= 1622; ++k)
        if (IsDlgButtonChecked(panel, k) == BST_CHECKED) chosen = k;
      ShowWindow(panel, SW_HIDE);
      Post(kKindChosen, chosen);
    } else if (id == IDCANCEL) {
      ShowWindow(panel, SW_HIDE);
      // 3 stands for Cancel and cannot be mistaken for a button id, which is 1620 or more.
      Post(kKindChosen, 3);
    }
    return 1;
  }
  if (panel == b.numberPanel) {
    if (id == IDOK) {
      const std::string t = FieldText(panel);
      const bool digits = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
      // The key filter lets '.' through, so the text is tested again here. "2.5" and "123" both
      // become 0 and are refused, "12" is converted but fails the upper limit, and "07" counts as
      // 7. The length test also keeps atoi away from numbers too big for an int. A refused entry
      // leaves the panel open for another try.
      const int n = digits && t.size() < 3 ? std::atoi(t.c_str()) : 0;
      if (n < 1 || n > 9) {
        DialogBox(b.state.instance, MAKEINTRESOURCE(2000), panel, About2);
        return 1;
      }
      ShowWindow(panel, SW_HIDE);
      Post(kBranchCount, n);
    } else if (id == IDCANCEL) {
      ShowWindow(panel, SW_HIDE);
      Post(kBranchCount, 0);
    }
    return 1;
  }
  if (panel == b.namingPanel) {
    // A double click on a name counts as Ok. HIWORD is the notification code, so other
    // notifications from the list, such as a change of selection, are passed over.
    if (id == IDOK || (id == 1575 && HIWORD(wParam) == LBN_DBLCLK)) {
      const LRESULT sel = SendDlgItemMessage(panel, 1575, LB_GETCURSEL, 0, 0);
      ShowWindow(panel, SW_HIDE);
      // With nothing selected LB_GETCURSEL gives -1, which would read as Cancel, so the first name
      // is taken instead.
      Post(kBranchNamed, sel < 0 ? 0 : sel);
    } else if (id == IDCANCEL) {
      ShowWindow(panel, SW_HIDE);
      Post(kBranchNamed, -1);
    }
    return 1;
  }
  if (panel == b.probPanel) {
    if (id == IDOK) {
      const std::string t = FieldText(panel);
      char* end = nullptr;
      const double p = std::strtod(t.c_str(), &end);
      // The whole text has to be a number: strtod stops at the second point of "0.2.5", leaving
      // end on a character other than the terminator, and a lone "." converts nothing. An empty
      // text needs its own test because end then already stands on the terminator.
      if (t.empty() || *end != '\0' || p < 0 || p > 1) {
        DialogBox(b.state.instance, "InvalidProb", panel, About2);
        return 1;
      }
      ShowWindow(panel, SW_HIDE);
      // A message argument is an integer, so the probability travels in ten-thousandths: 0.25 is
      // posted as 2500, and kProbGiven turns it back. Accepted values give 0 to 10000, which
      // leaves -10000 free to mean Cancel.
      Post(kProbGiven, static_cast<LPARAM>(p * 10000));
    } else if (id == IDCANCEL) {
      ShowWindow(panel, SW_HIDE);
      Post(kProbGiven, -10000);
    }
    return 1;
  }
  if (panel == b.yesNoPanel) {
    if (id == 1 || id == 2) {
      ShowWindow(panel, SW_HIDE);
      // Button 1 accepts the node as it stands and sends 0, which leads to CheckNode. Button 2
      // sends 1, which takes the branches away and asks for the kind again.
      Post(kConfirmNode, id == 1 ? 0 : 1);
    }
    return 1;
  }
  return 0;
}

// Ending the session is confirmed here, before the command is posted, because kCancelSession in
// DoMenuCommand ends the session without a question of its own. Ids not listed return 0 as
// unhandled.
INT_PTR StripCmd(HWND, UINT msg, WPARAM wParam, LPARAM) {
  if (!g_build) return 0;
  if (msg == WM_INITDIALOG) return 1;
  if (msg != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case kProblemCommand:
      Post(kProblemCommand);
      return 1;
    case kCalculatorCommand:
      Post(kCalculatorCommand);
      return 1;
    case kCancelSession:
      if (g_build->ConfirmEnd()) Post(kCancelSession);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

BuildLesson::BuildLesson() : TreeFrame(1) {
  g_build = this;
  params.className = "branchdraw";
  params.title = "Decision Tree Building";
  params.icon = "build";
  params.acceleratorTables = {"branchdraw", "child", "arrow"};
  params.mcode = 142;
  params.startMode = kIdleMode;
  params.strikesAllowed = 4;
  params.shortStrikesAllowed = 3;
  // These two limits count nodes, not problems: CheckNode and Evaluate compare NodesDone with
  // state.problemsRequired, and the status line shows it as "Nodes required".
  params.problemsRequired = 50;
  params.shortProblemsRequired = 20;
  params.problemCount = 6;
  params.helpFile = "branchdraw.hlp";
  params.helpWindowTitle = "Decision Tree Building Help";
  params.welcomeButton = "DBBUT_BMP";
  params.welcomeButtonSelected = "DBSBUT_BMP";
  params.failText = kTooManyErrors;
}

void BuildLesson::AddResources(HINSTANCE instance) {
  AddTreeResources(instance, kBuildDialogs);
  const BYTE v = FVIRTKEY;
  AddAcceleratorResource(instance, "branchdraw",
                         {{v, 'P', kPracticeMode},
                          {v, 'C', kCertificationMode},
                          {v, 'H', kHelpCommand},
                          {v, 'R', kPrintCertificate},
                          {v, 'Q', 140}});
  AddAcceleratorResource(instance, "child", {{v, 'Z', 145}});
  const BYTE c = FVIRTKEY | FCONTROL;
  // StartBuildSession puts this table in state.accelerators in place of the main one, and
  // CloseSession puts the main one back. The plain letters of the main table are thus not
  // shortcuts while a session runs; here each key needs Ctrl.
  AddAcceleratorResource(instance, "arrow",
                         {{c, VK_LEFT, kScrollLeft},
                          {c, VK_RIGHT, kScrollRight},
                          {c, VK_UP, kScrollUp},
                          {c, VK_DOWN, kScrollDown},
                          {c, VK_PRIOR, kScrollPageUp},
                          {c, VK_NEXT, kScrollPageDown},
                          {c, VK_HOME, kScrollHome},
                          {c, VK_END, kScrollEnd},
                          {c, VK_RETURN, kFinishedBoxClosed}});
}

bool BuildLesson::RegisterLessonClasses(HINSTANCE instance) {
  if (!LessonProgram::RegisterLessonClasses(instance)) return false;
  // The base class has to run first, since the value kept here is the table it leaves in
  // state.accelerators. CloseSession needs that value to undo the switch made for a session.
  mainAccelerators = state.accelerators;
  arrowAccelerators = LoadAccelerators(instance, "arrow");
  return true;
}

// The panels are made once and then hidden and shown again for each node. Their templates lack
// WS_VISIBLE, so they stay off the screen until ShowPanel. PanelCmd is also handed to
// CreateFrameWindows, as it answers for yesNoPanel too, which is not created here.
void BuildLesson::CreateLessonWindows() {
  CreateFrameWindows(-1, StripCmd, PanelCmd);
  kindPanel = CreateDialog(state.instance, MAKEINTRESOURCE(1600), state.mainWindow, PanelCmd);
  numberPanel = CreateDialog(state.instance, MAKEINTRESOURCE(1790), state.mainWindow, PanelCmd);
  namingPanel = CreateDialog(state.instance, MAKEINTRESOURCE(1800), state.mainWindow, PanelCmd);
  probPanel = CreateDialog(state.instance, "EnterProb", state.mainWindow, PanelCmd);
}

void BuildLesson::InitLessonState() {
  LessonProgram::InitLessonState();
  state.mode = kIdleMode;
  build.SelectedNode = 0;
  TreeShown = false;
}

void BuildLesson::DestroyLessonWindows() {
  DestroyWindows({&kindPanel, &numberPanel, &namingPanel, &probPanel});
  TreeFrame::DestroyLessonWindows();
}

void BuildLesson::ShowProblemStatus() {
  std::string t = "Strikes allowed: ";
  ledgerServices.CatInt(t, state.strikesAllowed);
  t += "  Strikes: ";
  ledgerServices.CatInt(t, state.strikes);
  t += "  Nodes required: ";
  ledgerServices.CatInt(t, state.problemsRequired);
  t += "  Nodes done: ";
  ledgerServices.CatInt(t, NodesDone);
  SetStatus(t);
}

void BuildLesson::PaintLesson(HDC dc) {
  // The tree has to be painted first, because the marks and the hint below are placed by
  // NodeRects, which follows the tree as it was last drawn.
  TreeFrame::PaintLesson(dc);
  if (!TreeShown) return;
  if (marksShown) {
    // By the nodes as the tree is drawn now (the view may have scrolled).
    PlaceMarks(marks, NodeRects, &NameSpots);
    PaintMarks(dc, marks);
  }
  // The callout points at the root and belongs to the first problem of a session. FirstNodeHint is
  // cleared as soon as the student answers, copies or closes a node, so it does not cover the
  // growing tree.
  if (FirstNodeHint && state.problemIndex == 0) {
    Callout hint;
    hint.shown = true;
    hint.text = kHintText;
    hint.anchor = NodeRects[0];
    PaintCallout(dc, hint, RGB(0, 0, 0), 60);
  }
}

LRESULT BuildLesson::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The cast to SHORT keeps the sign. While the mouse is captured for a copy it may leave the
  // window to the left or above, and 0xFFFE has to be read as -2, not 65534.
  const int x = static_cast<SHORT>(LOWORD(lParam));
  const int y = static_cast<SHORT>(HIWORD(lParam));
  switch (msg) {
    case WM_LBUTTONDOWN:
      LeftDown(x, y, (wParam & MK_CONTROL) != 0);
      return 0;
    case WM_LBUTTONUP:
      LeftUp(x, y);
      return 0;
    case WM_RBUTTONDOWN:
      RightDown(x, y);
      return 0;
    default:
      return TreeFrame::WindowProc(hwnd, msg, wParam, lParam);
  }
}

// The search starts at node index first: 0 includes the root and 1 leaves it out. The result is
// negative when the point is on no open leaf.
int BuildLesson::OpenLeafAt(int x, int y, int first) const {
  return NodeAtPoint(NodeRects, build.tree, x, y, first,
                     [this](int i) { return IsOpenLeaf(build.tree, i); });
}

// A plain click on an open leaf starts the questions about it, while Ctrl starts a copy that
// LeftUp completes. Clicks are ignored while a panel or the problem box is up, because the pending
// answer belongs to the node in answering and a second click would change that node under it.
void BuildLesson::LeftDown(int x, int y, bool control) {
  if (!TreeShown || ClicksBlocked || !InSession()) return;
  if (activePanel && IsWindowVisible(activePanel)) return;
  if (ProblemBoxShown()) return;
  if (control) {
    // A copy starts on a node that has branches and does not end a path.
    const int node = NodeAtPoint(NodeRects, build.tree, x, y, 0, [this](int i) {
      const DecisionNode& n = build.tree[i];
      return n.ChildCount() > 0 && n.kind != kEndOfPath;
    });
    if (node < 0) return;
    // Capture brings the button-up message to this window even if the mouse is released outside
    // it; without it Dragging could stay set.
    SetCapture(state.mainWindow);
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    Dragging = true;
    copySource = node;
    build.SelectedNode = node;
    if (buttonStrip) ShowWindow(buttonStrip, SW_HIDE);
    return;
  }
  const int node = OpenLeafAt(x, y, 0);
  if (node < 0) return;
  // Must be set before the command runs, since kStartNode takes the node to answer from
  // SelectedNode.
  build.SelectedNode = node;
  DoMenuCommand(state.mainWindow, kStartNode, 0);
}

// Finishes a copy: the target gets the source's kind and branches without the panels and then goes
// to the same confirmation as a node answered by hand. Releasing anywhere but on an open leaf
// gives the copy up and brings the strip back.
void BuildLesson::LeftUp(int x, int y) {
  if (!Dragging) return;
  ReleaseCapture();
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  const int source = copySource;
  const int target = OpenLeafAt(x, y, 0);
  if (source < 0 || target < 0) {
    Dragging = false;
    copySource = -1;
    ShowStrip();
    return;
  }
  // One level is copied: the source's kind, branches, names and probabilities.
  const DecisionNode src = build.tree[source];
  build.tree[target].kind = src.kind;
  build.SelectedNode = target;
  answering = target;
  // Preset so that certification gives no second try. In practice it starts false, and CheckNode
  // offers one retry and then sets it.
  TryAgainOffered = Certifying();
  FirstNodeHint = false;
  const int n = src.ChildCount();
  // Dragging is still true here on purpose: it makes kBranchCount add the branches without opening
  // the naming panel. The labels are copied by the loop below instead, and kYesNoPanel clears the
  // flag later.
  DoMenuCommand(state.mainWindow, kBranchCount, n);
  for (int i = 0; i < n && i < build.tree[target].ChildCount(); ++i)
    build.tree[build.tree[target].children[At(i)]].label = build.tree[src.children[At(i)]].label;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  // Probabilities matter for chance nodes alone. On Yes, kProbPanel and kProbGiven go through the
  // branches from the first to the last and then ask for confirmation; otherwise the source's
  // values are taken over as a set.
  if (src.kind == kChanceNode &&
      MessageBox(state.mainWindow, "Would you like to change the probabilities?", kCaption,
                 MB_YESNO) == IDYES) {
    copyProbabilities = true;
    CurrentBranch = 0;
    DoMenuCommand(state.mainWindow, kProbPanel, 0);
    return;
  }
  if (src.kind == kChanceNode) build.tree[target].branchProb = src.branchProb;
  DoMenuCommand(state.mainWindow, kYesNoPanel, 0);
}

// Closes an open leaf as an end of path. There is nothing more to ask about such a node, so it
// goes straight to checking, with no kind panel and no confirmation.
void BuildLesson::RightDown(int x, int y) {
  if (!TreeShown || ClicksBlocked || !InSession()) return;
  if (activePanel && IsWindowVisible(activePanel)) return;
  if (ProblemBoxShown()) return;
  const int node = OpenLeafAt(x, y, 1);  // the root cannot end a path
  if (node < 0) return;
  build.tree[node].kind = kEndOfPath;
  build.SelectedNode = node;
  answering = node;
  TryAgainOffered = Certifying();
  FirstNodeHint = false;
  if (buttonStrip) ShowWindow(buttonStrip, SW_HIDE);
  LayOut(build.tree);
  DoMenuCommand(state.mainWindow, kConfirmNode, 0);
}

// Places and shows one panel for a node. The number in which names the panel: it selects the
// placing rule and the control that gets the focus, and 1801 stands for the probability panel,
// which has no number of its own in the templates.
void BuildLesson::ShowPanel(HWND panel, int node, int which) {
  if (!panel) return;
  SyncView();
  if (which == 2100) {
    lessons::PositionDialog(state.mainWindow, panel, true, 0, 0);
  } else {
    RECT r{};
    GetWindowRect(panel, &r);
    const BuildPanel kind = which == 1600   ? BuildPanel::kKind
                            : which == 1790 ? BuildPanel::kNumber
                            : which == 1800 ? BuildPanel::kNaming
                                            : BuildPanel::kProbability;
    const PanelSpot at = PlaceBuildPanel(view, kind, build.tree[node], node == 0, r.right - r.left,
                                         r.bottom - r.top, GetSystemMetrics(SM_CXSCREEN));
    SetWindowPos(panel, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  // One panel is up at a time, so an answer cannot come from a panel left over from an earlier
  // step.
  for (HWND other : {kindPanel, numberPanel, namingPanel, probPanel, yesNoPanel})
    if (other && other != panel) ShowWindow(other, SW_HIDE);
  if (buttonStrip) ShowWindow(buttonStrip, SW_HIDE);
  activePanel = panel;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  // The panel is recorded in activePanel but kept hidden while the problem text is up, so the two
  // do not cover each other.
  if (problemBox && IsWindowVisible(problemBox)) return;
  ShowWindow(panel, SW_SHOW);
  // The list, the first radio button or the edit field gets the focus. A panel that has no such
  // control takes it itself.
  HWND focus = GetDlgItem(panel, which == 1800 ? 1575 : which == 1600 ? 1620 : 1680);
  SetFocus(focus ? focus : panel);
}

// Asks for the name of branch CurrentBranch of the node being answered. The panel is placed by the
// child at the end of that branch, not by the parent.
void BuildLesson::NameBranch() {
  const int child = build.tree[answering].children[At(CurrentBranch)];
  if (child < 0) return;
  // A negative value selects the branch that leads to a node instead of the node: -3 is the line
  // to node 3. The root, 0, is nobody's child, so the sign is never ambiguous. Code that needs a
  // node index has to guard against it, as kStartNode does with std::max.
  build.SelectedNode = -child;
  const bool chance = build.tree[answering].kind == kChanceNode;
  SetDlgItemText(namingPanel, 1610,
                 ("The line to &" + LetterText(build.tree[child].letter)).c_str());
  SetDlgItemText(namingPanel, 101,
                 chance ? "which state of nature?" : "which decision alternative?");
  // The same list serves each branch in turn, so it is emptied first or the names would pile up.
  // They are added in the order of names, and the list has no sorting style, so a position in the
  // list is also the label that kBranchNamed stores.
  SendDlgItemMessage(namingPanel, 1575, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < ListedNames(names); ++i)
    SendDlgItemMessage(namingPanel, 1575, LB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(names[At(i)].c_str()));
  SendDlgItemMessage(namingPanel, 1575, LB_SETCURSEL, 0, 0);
  ShowPanel(namingPanel, child, 1800);
}

// Drops a half-finished set of branches after Cancel in the naming or probability panel. The
// labels are cleared first, while the node still lists its children; -1 means no name and -1.0 no
// probability given. Both flags of a copy are cleared too, so that the next node is asked about in
// full.
void BuildLesson::CancelBranches() {
  DecisionNode& n = build.tree[answering];
  for (int i = 0; i < n.ChildCount(); ++i) build.tree[n.children[At(i)]].label = -1;
  n.branchProb.fill(-1.0);
  build.RemoveBranches(answering);
  build.SelectedNode = answering;
  copyProbabilities = false;
  Dragging = false;
  activePanel = nullptr;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  ShowStrip();
}

// Resets the counters, opens the session and puts up the first problem. BeginSession has to come
// before NextProblem, which asks Certifying(), and the problem order has to be chosen before
// NextProblem composes a problem from it.
void BuildLesson::StartBuildSession(int command) {
  const bool cert = command == kCertificationMode;
  if (cert) {
    SetWindowText(state.mainWindow, "Decision Tree Building--Certification Mode");
  } else {
    SetWindowText(state.mainWindow, "Decision Tree Building--Practice Mode");
    MessageBox(state.mainWindow,
               "This tutorial is primarily mouse-driven.  Once you have read the problem and "
               "have decided what the first decision alternatives are, click on the OK button.  "
               "The problem statement will disappear and you can begin to build the tree by "
               "clicking on the single red node.",
               "How to Use Decision Tree Building", MB_OK | MB_ICONINFORMATION);
  }
  FirstNodeHint = true;
  PracticeProblemsDone = 0;
  NodesDone = 0;
  BeginSession(command);
  TreeShown = true;
  if (arrowAccelerators) state.accelerators = arrowAccelerators;
  bank.ChooseProblemOrder(cert);
  NextProblem();
}

void BuildLesson::NextProblem() {
  // Practice ends after two finished problems. Certification has no such limit and goes on until
  // Evaluate finds enough nodes or too many strikes.
  if (!Certifying() && PracticeProblemsDone > 1) {
    Evaluate();
    return;
  }
  if (Certifying()) ShowProblemStatus();
  bank.ComposeProblem(state.problemIndex, state.shortTest, model, names, ProblemText);
  state.problemText = ProblemText;
  // Old rectangles would let a click hit nodes of the previous tree, so they are cleared along
  // with it. Painting is then forced below, so the single root is on the screen before the problem
  // box opens.
  ResetNodeRects(NodeRects);
  ClicksBlocked = false;
  marksShown = false;
  build.ResetStudentTree();
  answering = 0;
  ShowProblemText(ProblemText, state.problemIndex + 1);
  view.ViewX = 0;
  view.ViewY = kNewProblemViewY;
  activePanel = nullptr;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  UpdateWindow(state.mainWindow);
  ShowProblemBox();
}

// Called when the queue has no node left. Clicks stay blocked until NextProblem, as the tree is
// complete. In certification a modal box is followed by Evaluate; in practice the box stays open
// beside the tree, and closing it sends kFinishedBoxClosed.
void BuildLesson::ProblemFinished() {
  HideAllPanels();
  activePanel = nullptr;
  FirstNodeHint = false;
  ++PracticeProblemsDone;
  ClicksBlocked = true;
  if (Certifying()) {
    DialogBox(state.instance, "ScrollitBox1", state.mainWindow, About2);
    if (state.idle == 0) Evaluate();
    return;
  }
  // The count was raised above, so the first problem asks about another one and the second
  // announces the end. This must agree with the limit in NextProblem, which closes the session
  // after that second box.
  ShowFinishedBox(PracticeProblemsDone > 1 ? "ScrollitBox2" : "ScrollitBox");
}

// Decides what follows in certification: enough nodes bring the certificate, too many strikes end
// the session, and anything else leads to the next problem. With 4 strikes allowed, the fourth
// still goes on and the fifth ends it. Practice, and a session the student quits, fall through to
// the closing steps at the end.
void BuildLesson::Evaluate() {
  ++state.problemIndex;
  if (buttonStrip) ShowWindow(buttonStrip, SW_HIDE);
  if (Certifying() && state.quitRequested == 0) {
    if (NodesDone >= state.problemsRequired) {
      state.certified = 1;
      state.mode = kIdleMode;
      Certificate(1);
      CloseSession();
      return;
    }
    if (state.strikes > state.strikesAllowed) {
      state.mode = kIdleMode;
      state.quitRequested = 1;
    } else {
      NextProblem();
      return;
    }
  }
  state.paintBackground = 1;
  state.mode = kIdleMode;
  SetWindowText(state.mainWindow, params.title.c_str());
  CloseSession();
}

void BuildLesson::CloseSession() {
  marksShown = false;
  Dragging = false;
  state.accelerators = mainAccelerators;
  CloseFrameSession({kindPanel, numberPanel, namingPanel, probPanel, yesNoPanel}, kIdleMode, 4);
}

// Judges the node in answering. The tree is laid out and painted before the comparison is marked,
// since MarkNode places its marks by rectangles that exist only after painting. A right answer
// goes on to the next node; a wrong one costs a strike and then leads to a retry or to the
// explanation.
void BuildLesson::CheckNode() {
  const int s = answering;
  build.SelectedNode = s;
  LayOut(build.tree);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  UpdateWindow(state.mainWindow);  // the click rectangles of the new branches
  const NodeComparison cmp = CompareNode(build.tree, s, model);
  AssignModelNodes(build.tree, cmp, model);
  marks = MarkNode(build.tree, cmp, model, NodeRects);
  marksShown = true;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  UpdateWindow(state.mainWindow);
  // The answer is recorded as text: the kind on the first line, then a line per branch with its
  // name and, on a chance node, its probability.
  std::string typed = KindWord(build.tree[s].kind);
  for (int i = 0; i < cmp.nS; ++i) {
    const int c = build.tree[s].children[At(i)];
    typed += "\n" + NameOf(names, build.tree[c].label);
    if (build.tree[s].kind == kChanceNode) {
      typed += " ";
      ledgerServices.CatDbl(typed, build.tree[s].branchProb[At(i)], 2, 1);
    }
  }
  const std::string question = "The node " + LetterText(build.tree[s].letter);
  if (cmp.right) {
    if (Certifying()) {
      ++NodesDone;
      ShowProblemStatus();
    }
    Judge(question, typed, true, "Correct Answer!", state.problemIndex + 1, s);
    MessageBox(state.mainWindow, "Correct Answer!", kCaption,
               MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    marksShown = false;
    // The required number can be reached in the middle of a problem. Certification then ends at
    // once, without the remaining nodes.
    if (Certifying() && NodesDone >= state.problemsRequired) {
      Evaluate();
      return;
    }
    GoOn();
    return;
  }
  AddStrike();
  Judge(question, typed, false, "Incorrect Answer", state.problemIndex + 1, s);
  // On yes, kConfirmNode with 1 removes the branches and opens the kind panel again. That path
  // does not pass kStartNode, so TryAgainOffered stays true and a second wrong answer goes
  // directly to the explanation.
  if (!TryAgainOffered) {
    TryAgainOffered = true;
    if (AskTryAgain()) {
      marksShown = false;
      DoMenuCommand(state.mainWindow, kConfirmNode, 1);
      return;
    }
  }
  const std::string text = ComposeNodeExplanation(build.tree, cmp, model, names, ledgerServices);
  const int savedY = view.ViewY;
  // A node low in the tree is moved up for the time of the explanation: y = 5000 shifts the view
  // by 250 and y = 5300 by 500, because both tests then apply. The student's own scroll position
  // is put back afterwards.
  if (build.tree[s].kind != kEndOfPath) {
    if (build.tree[s].y > 4899) view.ViewY += 250;
    if (build.tree[s].y > 5200) view.ViewY += 250;
  }
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  ShowExplanation(text);
  view.ViewY = savedY;
  marksShown = false;
  // The session may have been ended while the explanation was up. Nothing more may then be done to
  // the tree, nor a next node taken.
  if (state.quitRequested == 1 || state.idle == 1) return;
  // Has to run before GoOn, which queues the branches of this node: they should be those of the
  // solution and not of the wrong answer.
  FillSolution(build, cmp, model);
  build.SelectedNode = s;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  if (Certifying() && state.strikes > state.strikesAllowed) {
    UpdateWindow(state.mainWindow);
    MessageBox(state.mainWindow, kTooManyErrors, kCaption,
               MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    SetWindowText(state.mainWindow, params.title.c_str());
    Evaluate();
    return;
  }
  GoOn();
}

// Queues the branches of the node just answered and selects the next one waiting. The selection is
// a suggestion, since LeftDown accepts any open leaf. An empty queue means the problem is done.
void BuildLesson::GoOn() {
  const int next = QueueBranchesAndTakeNext(build, answering);
  activePanel = nullptr;
  if (next == WorkQueue::kEmpty) {
    ProblemFinished();
    return;
  }
  build.SelectedNode = next;
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  ShowStrip();
}

// The order of the tests matters. Scrolling works in any mode, a session can start only from idle,
// and in idle mode few other commands get through, so a panel's command that arrives after the
// session has closed is dropped. The problem box then has its turn before the steps of the node.
void BuildLesson::DoMenuCommand(HWND hwnd, int command, LPARAM argument) {
  if (const lessons::Ledger& l = lessons::ledger(); l.dbug)
    l.dbug("serial = |%s|, id = %d, lid = %ld\n", state.studentCode, command,
           static_cast<long>(argument));
  if (ScrollCommand(command)) return;
  if (command == kPracticeMode || command == kCertificationMode) {
    if (state.mode == kIdleMode) StartBuildSession(command);
    return;
  }
  if (state.mode == kIdleMode) {
    if (command == kCalculatorCommand || command == kHelpCommand || command == kPrintCertificate ||
        command == 101 || command == 140)
      LessonProgram::DoMenuCommand(hwnd, command, argument);
    return;
  }
  if (ProblemBoxCommand(command)) return;
  // Bound to the node that was being answered when the command came in. kStartNode changes
  // answering, so it leaves n alone and continues through a new call, where n is bound again.
  DecisionNode& n = build.tree[std::max(0, answering)];
  switch (command) {
    case kCancelSession:
      if (problemBox) ShowWindow(problemBox, SW_HIDE);
      state.quitRequested = 1;
      FirstNodeHint = false;
      Evaluate();
      return;
    case kStartNode:
      if (buttonStrip) ShowWindow(buttonStrip, SW_HIDE);
      // The first click takes the start-up callout off the tree at once.
      if (FirstNodeHint) InvalidateRect(hwnd, nullptr, TRUE);
      FirstNodeHint = false;
      TryAgainOffered = Certifying();
      answering = std::max(0, build.SelectedNode);
      marksShown = false;
      DoMenuCommand(hwnd, kKindPanel, 0);
      return;
    case kKindPanel:
      // The root is a decision node in each problem, so its kind is not asked.
      if (answering == 0) {
        DoMenuCommand(hwnd, kNumberPanel, 0);
        return;
      }
      CheckRadioButton(kindPanel, 1620, 1622, 1620);
      SetDlgItemText(kindPanel, 1610, ("from " + LetterText(n.letter) + "?").c_str());
      ShowPanel(kindPanel, answering, 1600);
      return;
    case kNumberPanel:
      if (n.kind == kEndOfPath) {
        DoMenuCommand(hwnd, kYesNoPanel, 0);
        return;
      }
      SetDlgItemText(numberPanel, 1610,
                     n.kind == kChanceNode ? "states of nature" : "decision alternatives");
      SetDlgItemText(numberPanel, 1680, "");
      ShowPanel(numberPanel, answering, 1790);
      return;
    case kKindChosen:
      if (argument == 3) {
        // Cancel puts the kind back to what it was before the question: decision for the root,
        // undetermined for other nodes. The same is done when the number is cancelled or the tree
        // is full.
        n.kind = answering == 0 ? kDecisionNode : kUndetermined;
        activePanel = nullptr;
        ShowStrip();
        return;
      }
      n.kind = static_cast<int>(argument) - 1620;
      LayOut(build.tree);
      DoMenuCommand(hwnd, n.kind == kEndOfPath ? kYesNoPanel : kNumberPanel, 0);
      return;
    case kBranchCount:
      if (argument <= 0) {
        n.kind = answering == 0 ? kDecisionNode : kUndetermined;
        activePanel = nullptr;
        ShowStrip();
        return;
      }
      // The panel accepts up to 9, and a copy or script passes its own count, so the number is
      // held to what a node can store.
      BranchCount = static_cast<int>(std::min<LPARAM>(argument, kMaxChildren));
      if (!build.AddBranches(answering, BranchCount)) {
        MessageBox(hwnd, "The tree has no room for more branches.", kCaption, MB_OK);
        n.kind = answering == 0 ? kDecisionNode : kUndetermined;
        ShowStrip();
        return;
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      if (!Dragging) {
        CurrentBranch = 0;
        NameBranch();
      }
      return;
    case kNameBranches:
      CurrentBranch = 0;
      NameBranch();
      return;
    case kBranchNamed: {
      if (argument < 0) {
        CancelBranches();
        return;
      }
      const int child = n.children[At(CurrentBranch)];
      if (child >= 0) build.tree[child].label = static_cast<int>(argument);
      DoMenuCommand(hwnd, n.kind == kChanceNode ? kProbPanel : kNextBranch, 0);
      return;
    }
    case kNextBranch:
      ++CurrentBranch;
      // With three branches, CurrentBranch runs through 0, 1 and 2, and at 3 the whole set goes to
      // confirmation.
      if (CurrentBranch < BranchCount) {
        NameBranch();
        return;
      }
      build.SelectedNode = answering;
      InvalidateRect(hwnd, nullptr, TRUE);
      DoMenuCommand(hwnd, kYesNoPanel, 0);
      return;
    case kYesNoPanel:
      // Typed and copied answers meet here, so this is where a copy ends. Left set, Dragging would
      // keep kBranchCount from asking for names on the next node.
      Dragging = false;
      copySource = -1;
      build.SelectedNode = answering;
      ShowPanel(yesNoPanel, answering, 2100);
      return;
    case kConfirmNode:
      activePanel = nullptr;
      if (argument == 0) {
        CheckNode();
      } else {
        // The old branches go first, so the new count is applied to a bare node and not added to
        // them.
        if (n.ChildCount() > 0) build.RemoveBranches(answering);
        build.SelectedNode = answering;
        InvalidateRect(hwnd, nullptr, TRUE);
        DoMenuCommand(hwnd, kKindPanel, 0);
      }
      return;
    case kProbPanel: {
      const int child = n.children[At(CurrentBranch)];
      if (child >= 0) build.SelectedNode = -child;
      SetDlgItemText(probPanel, 1680, "");
      ShowPanel(probPanel, child >= 0 ? child : answering, 1801);
      return;
    }
    case kProbGiven:
      if (argument == -10000) {
        CancelBranches();
        return;
      }
      // Back from ten-thousandths to a fraction: 2500 becomes 0.25. Rounding to two places also
      // removes what the conversion to an integer may have cut off, so 2899 still gives 0.29.
      n.branchProb[At(CurrentBranch)] = ledgerServices.Round(argument * 0.0001, 2);
      // In a copy the names are already there, so the next probability is asked for directly;
      // kNextBranch would open the naming panel.
      if (copyProbabilities) {
        ++CurrentBranch;
        if (CurrentBranch < BranchCount) {
          DoMenuCommand(hwnd, kProbPanel, 0);
          return;
        }
        copyProbabilities = false;
        DoMenuCommand(hwnd, kYesNoPanel, 0);
        return;
      }
      DoMenuCommand(hwnd, kNextBranch, 0);
      return;
    case kNextProblem:
      NextProblem();
      return;
    case kProblemFinished:
      ProblemFinished();
      return;
    case kFinishedBoxClosed:
      // Also Ctrl+Enter: only while the practice box is up.
      if (!finishedBox) return;
      DestroyWindows({&finishedBox});
      ++state.problemIndex;
      NextProblem();
      return;
    case kEvaluate:
      Evaluate();
      return;
    case kSessionClosed:
      CloseSession();
      return;
    default:
      LessonProgram::DoMenuCommand(hwnd, command, argument);
      return;
  }
}

// Answers one open node from the model for a script by sending the commands the panels would send.
// It does nothing while the problem box or a panel is up, as a student could not click then
// either. The selected node is preferred, and if it is not open the first open one is used.
void BuildLesson::AnswerAsModel(bool wrong) {
  if (state.mode == kIdleMode || ClicksBlocked) return;
  if ((problemBox && IsWindowVisible(problemBox)) || (activePanel && IsWindowVisible(activePanel)))
    return;
  int target = build.SelectedNode;
  if (!IsOpenLeaf(build.tree, target)) {
    target = -1;
    for (int i = 0; i < build.tree.UsedCount() && target < 0; ++i)
      if (IsOpenLeaf(build.tree, i)) target = i;
  }
  if (target < 0) return;
  const int m = build.tree[target].modelNode;
  if (m < 0) return;
  const DecisionNode& mn = model[m];
  const HWND main = state.mainWindow;
  build.SelectedNode = target;
  // A wrong answer: a node the model goes on from is closed as an end of
  // path; the root and the model's ends are given one branch too many (or
  // too few when the model's node has all the branches a node can have).
  const bool closeIt =
      wrong ? (mn.kind != kEndOfPath && target != 0) : (mn.kind == kEndOfPath && target != 0);
  if (closeIt) {
    build.tree[target].kind = kEndOfPath;
    answering = target;
    TryAgainOffered = Certifying();
    FirstNodeHint = false;
    if (buttonStrip) ShowWindow(buttonStrip, SW_HIDE);
    LayOut(build.tree);
    // Posted, not called: checking the node opens message boxes that wait for an answer, and this
    // lets the function return to the script first.
    PostMessage(main, WM_COMMAND, kConfirmNode, 0);
    return;
  }
  DoMenuCommand(main, kStartNode, 0);
  const int kind = mn.kind == kEndOfPath ? kDecisionNode : mn.kind;
  // For the root, kStartNode has already gone on to the number panel, so no kind is sent.
  if (target != 0) DoMenuCommand(main, kKindChosen, 1620 + kind);
  int count = mn.ChildCount();
  // A model end of path gets 2 branches, and a root with 3 gets 4 as long as a node has room for
  // them, otherwise one fewer.
  if (wrong) count = mn.kind == kEndOfPath ? 2 : count < kMaxChildren ? count + 1 : count - 1;
  DoMenuCommand(main, kBranchCount, count);
  for (int i = 0; i < count; ++i) {
    const bool modelled = i < mn.ChildCount();
    DoMenuCommand(main, kBranchNamed, modelled ? model[mn.children[At(i)]].label : 0);
    // The name comes first and the probability second for each branch, as in the panels, because
    // kProbGiven moves on to the next branch. Adding 0.5 rounds to the nearest ten-thousandth
    // before the cast cuts the fraction. A branch beyond the model's gets label 0 and probability
    // 0.
    if (kind == kChanceNode)
      DoMenuCommand(main, kProbGiven,
                    modelled ? static_cast<LPARAM>(mn.branchProb[At(i)] * 10000 + 0.5) : 0);
  }
  // The last branch has opened the confirmation panel. The answer is confirmed by the posted
  // command instead, so the panel is taken away.
  if (activePanel == yesNoPanel && yesNoPanel) ShowWindow(yesNoPanel, SW_HIDE);
  PostMessage(main, WM_COMMAND, kConfirmNode, 0);
}

void BuildLesson::AddScriptVerbs(platform::gui::Script& script) {
  // problemok: the problem box's Ok; right: the suggested open node answered
  // as the model has it, through the panels' commands; wrong: the same node
  // answered wrongly; finished: the
  // practice box's OK after a problem; node L / endnode L: a left / right
  // click on the node lettered L ("root" for the root); copy L M: node L's
  // branches dragged with Ctrl onto node M; kind decision |
  // chance | end, count N, name TEXT, prob P: the open panel answered and its
  // Ok pressed; no, yes: the confirmation panel's buttons.
  using platform::gui::ScriptStep;
  AddFrameScriptVerbs(script);
  script.add("right", [this](const ScriptStep&) { AnswerAsModel(false); });
  script.add("wrong", [this](const ScriptStep&) { AnswerAsModel(true); });
  // Sends a mouse message to the middle of a node's rectangle as last painted, so the click goes
  // through WindowProc like a real one. The loop stops at kClickableNodes because NodeRects holds
  // no more than that. A letter that is not in the tree sends nothing.
  auto clickNode = [this](const std::string& letter, UINT message, WPARAM keys) {
    for (int i = 0; i < std::min(build.tree.UsedCount(), kClickableNodes); ++i) {
      const bool match = letter == "root" ? i == 0 : LetterText(build.tree[i].letter) == letter;
      if (!match) continue;
      const PixelRect& r = NodeRects[At(i)];
      SendMessage(state.mainWindow, message, keys,
                  MAKELPARAM(static_cast<WORD>((r.left + r.right) / 2),
                             static_cast<WORD>((r.top + r.bottom) / 2)));
      return;
    }
  };
  script.add("node", [clickNode](const ScriptStep& s) {
    clickNode(s.word(0), WM_LBUTTONDOWN, MK_LBUTTON);
  });
  script.add("endnode", [clickNode](const ScriptStep& s) {
    clickNode(s.word(0), WM_RBUTTONDOWN, MK_RBUTTON);
  });
  // copy L M: the branches of node L dragged with Ctrl held onto node M.
  script.add("copy", [this, clickNode](const ScriptStep& s) {
    clickNode(s.word(0), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL);
    if (Dragging)
      std::fprintf(stderr, "script: \"copy\": the cursor is the %s\n",
                   GetCursor() == LoadCursor(nullptr, IDC_CROSS) ? "cross" : "arrow");
    // If the first click started no drag, LeftUp returns at once and this release has no effect.
    clickNode(s.word(1), WM_LBUTTONUP, 0);
  });
  // A panel's verb works only while the panel is on the screen, as a student
  // can answer only a panel that is shown; else the step is reported and skipped.
  auto shown = [](HWND panel, const char* verb) {
    if (panel && IsWindowVisible(panel)) return true;
    std::fprintf(stderr, "script: \"%s\": its panel is not shown\n", verb);
    return false;
  };
  script.add("kind", [this, shown](const ScriptStep& s) {
    if (!shown(kindPanel, "kind")) return;
    const std::string k = s.word(0);
    // Words other than "chance" and "end" choose a decision node.
    const int button = k == "chance" ? 1621 : k == "end" ? 1622 : 1620;
    CheckRadioButton(kindPanel, 1620, 1622, button);
    SendMessage(kindPanel, WM_COMMAND, IDOK, 0);
  });
  script.add("count", [this, shown](const ScriptStep& s) {
    if (!shown(numberPanel, "count")) return;
    SetDlgItemText(numberPanel, 1680, s.rest.c_str());
    SendMessage(numberPanel, WM_COMMAND, IDOK, 0);
  });
  script.add("name", [this, shown](const ScriptStep& s) {
    if (!shown(namingPanel, "name")) return;
    // A name that is not in the list leaves the first entry selected, as NameBranch set it, and Ok
    // then answers with that one.
    for (int i = 0; i < ListedNames(names); ++i)
      if (names[At(i)] == s.rest) SendDlgItemMessage(namingPanel, 1575, LB_SETCURSEL, At(i), 0);
    SendMessage(namingPanel, WM_COMMAND, IDOK, 0);
  });
  script.add("prob", [this, shown](const ScriptStep& s) {
    if (!shown(probPanel, "prob")) return;
    SetDlgItemText(probPanel, 1680, s.rest.c_str());
    SendMessage(probPanel, WM_COMMAND, IDOK, 0);
  });
  script.add("no", [this, shown](const ScriptStep&) {
    if (shown(yesNoPanel, "no")) SendMessage(yesNoPanel, WM_COMMAND, 1, 0);
  });
  script.add("yes", [this, shown](const ScriptStep&) {
    if (shown(yesNoPanel, "yes")) SendMessage(yesNoPanel, WM_COMMAND, 2, 0);
  });
}

}  // namespace decisiontree
