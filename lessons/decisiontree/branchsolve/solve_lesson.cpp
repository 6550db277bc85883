/*
 * Runs a lesson in which the student works through a given tree one node at a time, typing payoffs
 * and expected values or picking the best decision. NewProblem composes the tree, and PresentNode
 * shows the panel that suits the current node's kind. The panel procedures store the answer in the
 * lesson's members and post a command to the main window, which DoMenuCommand passes to
 * CheckAnswer. NextNode then moves to another node, to the second phase, or to Evaluate, which may
 * certify and closes the session. The members must be filled before the command is posted, because
 * the check reads them and not the message.
 */
#include "lessons/decisiontree/branchsolve/solve_lesson.h"

#include <algorithm>
#include <cstdio>

#include "lessons/decisiontree/lib/panel_place.h"
#include "lessons/decisiontree/lib/problem_strings.h"
#include "lessons/lib/lesson_commands.h"
#include "lessons/lib/lesson_dialogs.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/gui/script.h"
#include "platform/win/win32.h"

namespace decisiontree {

using namespace win32;

namespace {

// Private commands posted to the main window: the first is sent by the payoff panel's Ok, the
// third by the other two panels' Ok, and the second by NextNode when the first phase is done.
// DoMenuCommand drops all three while no session runs.
constexpr int kCheckPayoff = 2500;
constexpr int kSecondPhase = 2600;
constexpr int kCheckNode = 2610;
constexpr const char* kCaption = "Decision Tree Solving";

// The panel procedures are plain callbacks with no object passed in, so they reach the lesson
// through this pointer. The constructor sets it, and each procedure that uses it returns 0 while
// it is null.
SolveLesson* g_solve = nullptr;

// The code below repeats these control numbers as literals: 1680 is the answer field, 1575 the
// decision list and 1610 the second question line, rewritten for each node. A number changed here
// must be changed there too. The list needs LBS_NOTIFY, or a double click would never reach
// DecisionCmd. The answer panels have no WS_VISIBLE, so they stay hidden after creation until they
// are shown.
const char* const kSolveDialogs = R"(
DIALOG 1900 0 0 62 78
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  PUSHBUTTON "&Problem" 1650 6 4 50 14 WS_TABSTOP
  PUSHBUTTON "&Help" 9 6 22 50 14 WS_TABSTOP
  PUSHBUTTON "&Calculator" 131 6 40 50 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 6 58 50 14 WS_TABSTOP
END
DIALOG ENTERPAYOFF 0 0 156 66
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "What is the payoff" 1609 6 4 144 10
  LTEXT "at point A?" 1610 6 14 144 10
  EDITTEXT 1680 6 28 144 12 WS_TABSTOP
  DEFPUSHBUTTON "&Ok" 1 6 46 44 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 56 46 44 14 WS_TABSTOP
  PUSHBUTTON "&Problem" 1650 106 46 44 14 WS_TABSTOP
END
DIALOG EXPECTED 0 0 156 84
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "What is the expected value" 1609 6 4 144 10
  LTEXT "at point A?" 1610 6 14 144 10
  EDITTEXT 1680 6 28 144 12 WS_TABSTOP
  DEFPUSHBUTTON "&Ok" 1 6 46 44 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 56 46 44 14 WS_TABSTOP
  PUSHBUTTON "&Problem" 1650 106 46 44 14 WS_TABSTOP
  PUSHBUTTON "H&int" 1660 56 64 44 14 WS_TABSTOP
END
DIALOG DECISIONLIST 0 0 176 120
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "Which of these is the best" 1609 6 4 164 10
  LTEXT "decision on node A?" 1610 6 14 164 10
  LISTBOX 1575 6 26 164 56 WS_VSCROLL WS_TABSTOP LBS_NOTIFY
  DEFPUSHBUTTON "&Ok" 1 6 86 38 14 WS_TABSTOP
  PUSHBUTTON "&Problem" 1650 48 86 38 14 WS_TABSTOP
  PUSHBUTTON "H&int" 1660 90 86 38 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 132 86 38 14 WS_TABSTOP
END
DIALOG ABOUTBOX2 0 0 200 96
CAPTION "About"
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Marlowick Courseware" 100 10 8 180 10
  CTEXT "Decision Tree Solving" 101 10 22 180 10
  CTEXT "Version 1.00" 102 10 36 180 10
  CTEXT "Production Planning and Management Science" 103 10 50 180 10
  DEFPUSHBUTTON "OK" 1 75 72 50 14 WS_TABSTOP
END
DIALOG 1460 0 0 150 60
CAPTION "Decision Tree Solving"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "  Your answer is correct." -1 10 8 130 10
  LTEXT "Press <Enter> to continue." -1 10 20 130 10
  DEFPUSHBUTTON "OK" 1 50 38 50 14 WS_TABSTOP
END
DIALOG EXPECTEDTUTOR 0 0 190 60
CAPTION "Expected Value Hint"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "The formula for the expected value is:" -1 10 8 170 10
  LTEXT "the sum of each arc's payoff times its probability" -1 10 20 170 10
  DEFPUSHBUTTON "OK" 1 70 38 50 14 WS_TABSTOP
END
DIALOG DECISIONTUTOR 0 0 190 60
CAPTION "Decision Hint"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "The best decision is the arc with the" -1 10 8 170 10
  LTEXT "largest expected value." -1 10 20 170 10
  DEFPUSHBUTTON "OK" 1 70 38 50 14 WS_TABSTOP
END
DIALOG SCROLLITBOX 0 0 200 60
CAPTION "Problem Finished"
STYLE WS_POPUP WS_CAPTION
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "When you are ready to practice another problem," -1 10 8 180 10
  LTEXT "click 'OK' then 'Practice' from the menu." -1 10 20 180 10
  DEFPUSHBUTTON "OK" 1 75 38 50 14 WS_TABSTOP
END
)";

// The answer fields: digits, backspace, tab, Enter and Ctrl+V pass; one '-'
// and one '.'; everything else is refused with its box.
bool SolveFieldKey(HWND edit, WPARAM key) {
  // The text is read before the key takes effect, so the verdict rests on what the field already
  // holds: with "1.5" in it, another '.' is a second point, while in an empty field it is the
  // first.
  char text[64] = {};
  GetWindowText(edit, text, sizeof text);
  switch (SolveKey(text, static_cast<char>(key))) {
    case KeyVerdict::kPass:
      return true;
    case KeyVerdict::kDrop:
      return false;
    case KeyVerdict::kSecondPoint:
      MessageBox(edit, kSecondPointText, kCaption, MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
      return false;
    case KeyVerdict::kNotANumber:
      MessageBox(edit, kNotANumberText, kCaption, MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
      return false;
  }
  return true;
}

// The buttons the answer panels share: Cancel (after its question), Problem
// and Hint (the box `hint`); true when `id` is one of them.
bool PanelButton(SolveLesson& s, HWND panel, int id, const char* hint) {
  // Ending the session is posted, not called, so this procedure has returned before the session's
  // windows are dealt with. If the student declines the question, the button still counts as
  // handled and the panel stays up.
  if (id == IDCANCEL) {
    if (s.ConfirmEnd()) PostMessage(s.state.mainWindow, WM_COMMAND, kCancelSession, 0);
    return true;
  }
  if (id == kProblemCommand) {
    PostMessage(s.state.mainWindow, WM_COMMAND, kProblemCommand, 0);
    return true;
  }
  if (id == kHintCommand) {
    DialogBox(s.state.instance, hint, panel, About2);
    return true;
  }
  return false;
}

// The payoff and expected-value panels.
INT_PTR AnswerPanelCmd(HWND panel, UINT msg, WPARAM wParam, LPARAM) {
  if (!g_solve) return 0;
  SolveLesson& s = *g_solve;
  switch (msg) {
    case WM_INITDIALOG:
      // Puts SolveFieldKey in front of the answer field's typing. This runs while the panel is
      // being created, so g_solve has to be set by then; otherwise the early return above would
      // leave the field unfiltered.
      SubclassNumberField(panel, SolveFieldKey);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // Both panels share this procedure, and only the window handle tells them apart. It decides
      // the length read and the command posted.
      const bool payoff = panel == s.payoffPanel;
      if (id == IDOK) {
        char text[16] = {};
        // The limit includes the terminating null, so at most 14 characters are read for a payoff
        // and 13 for an expected value.
        GetDlgItemText(panel, 1680, text, payoff ? 15 : 14);
        const std::string t = text;
        if (!IsProperAnswer(t)) {
          // Improper text is passed to Judge as not correct, but AddStrike is not called here and
          // the panel stays open, so the student can mend the entry. The step is given as 1
          // whatever node is current.
          s.Judge(s.Question(), t, false, kImproperText, s.state.problemIndex + 1, 1);
          MessageBox(panel, kImproperText, kCaption, MB_OK | MB_ICONEXCLAMATION);
          return 1;
        }
        if (t.empty()) {
          MessageBox(panel, kBlankText, kCaption, MB_OK | MB_ICONEXCLAMATION);
          return 1;
        }
        // CheckAnswer takes the answer from these three members; DoMenuCommand does not hand it
        // the whole number carried in the message. They are therefore set before the post, and the
        // panel is hidden so that Ok cannot be clicked again while the check is waiting.
        s.AnswerGiven = true;
        s.TypedAnswer = ReadReal(t);
        s.typedText = t;
        ShowWindow(panel, SW_HIDE);
        PostMessage(s.state.mainWindow, WM_COMMAND, payoff ? kCheckPayoff : kCheckNode,
                    static_cast<LPARAM>(ReadWhole(t)));
        return 1;
      }
      return PanelButton(s, panel, id, "ExpectedTutor") ? 1 : 0;
    }
    default:
      return 0;
  }
}

INT_PTR DecisionCmd(HWND panel, UINT msg, WPARAM wParam, LPARAM) {
  if (!g_solve) return 0;
  SolveLesson& s = *g_solve;
  switch (msg) {
    case WM_INITDIALOG:
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || (id == 1575 && HIWORD(wParam) == LBN_DBLCLK)) {
        const LRESULT sel = SendDlgItemMessage(panel, 1575, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives a negative value when nothing is selected, and that is taken as the
        // first entry.
        s.chosenIndex = sel < 0 ? 0 : static_cast<int>(sel);
        s.solve.decisionList.clear();
        const LRESULT count = SendDlgItemMessage(panel, 1575, LB_GETCOUNT, 0, 0);
        // Keeps the choices as they stood when the answer was given: at most five entries, each
        // cut to 35 characters. CheckAnswer does not use this list for the recorded text; it asks
        // DecisionChoices again.
        for (int i = 0; i < count && i < 5; ++i) {
          char text[256] = {};
          SendDlgItemMessage(panel, 1575, LB_GETTEXT, static_cast<WPARAM>(i),
                             reinterpret_cast<LPARAM>(text));
          std::string t = text;
          if (t.size() > 35) t.resize(35);
          s.solve.decisionList.push_back(t);
        }
        ShowWindow(panel, SW_HIDE);
        PostMessage(s.state.mainWindow, WM_COMMAND, kCheckNode, s.chosenIndex);
        return 1;
      }
      return PanelButton(s, panel, id, "DecisionTutor") ? 1 : 0;
    }
    default:
      return 0;
  }
}

// The button strip: the problem box, the help, the calculator (started here)
// and ending the session without a question.
INT_PTR StripCmd(HWND, UINT msg, WPARAM wParam, LPARAM) {
  if (!g_solve) return 0;
  SolveLesson& s = *g_solve;
  if (msg == WM_INITDIALOG) return 1;
  if (msg != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case kProblemCommand:
    case kHelpCommand:
    case kCancelSession:
      // The command number is passed on unchanged, so the main window handles a strip button just
      // as it does the same command from elsewhere.
      PostMessage(s.state.mainWindow, WM_COMMAND, LOWORD(wParam), 0);
      return 1;
    case kCalculatorCommand:
      s.StartCalculator();
      return 1;
    default:
      return 0;
  }
}

// Writes a number with four decimals, so 2.5 becomes "2.5000". ModelAnswer uses it to make text
// that can be put into an answer field.
std::string Fixed(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.4f", v);
  return b;
}

}  // namespace

// g_solve is set here, before CreateLessonWindows can run, because the panels already need it
// while they are created.
SolveLesson::SolveLesson() : TreeFrame(2) {
  g_solve = this;
  params.className = "arborix";
  params.title = "Decision Tree Solving";
  params.icon = "solve";
  params.mcode = 94;
  params.startMode = kPracticeMode;
  // Three strikes are allowed, so the fourth ends a certification. The figure also stands as a
  // literal in ShowProblemStatus, CheckAnswer and Evaluate, and all of them must change together.
  params.strikesAllowed = 3;
  params.shortStrikesAllowed = 3;
  params.problemsRequired = 1;
  params.shortProblemsRequired = 1;
  params.problemCount = 3;
  params.helpFile = "branchsolve.hlp";
  params.helpWindowTitle = "Decision Tree Solving Help";
  params.welcomeButton = "DSBUT_BMP";
  params.welcomeButtonSelected = "DSSBUT_BMP";
  params.failText =
      "Sorry! You have made too many errors to certify at this time. Please try again.";
}

void SolveLesson::AddResources(HINSTANCE instance) { AddTreeResources(instance, kSolveDialogs); }

void SolveLesson::CreateLessonWindows() {
  // The strip's own procedure starts the calculator.
  CreateFrameWindows(GetSystemMetrics(SM_CXSCREEN) - 120, StripCmd, nullptr);
  // The three panels are created once, hidden, and reused for every node; PresentNode fills in,
  // places and shows the one that is needed.
  payoffPanel = CreateDialog(state.instance, "EnterPayoff", state.mainWindow, AnswerPanelCmd);
  expectedPanel = CreateDialog(state.instance, "Expected", state.mainWindow, AnswerPanelCmd);
  decisionPanel = CreateDialog(state.instance, "DecisionList", state.mainWindow, DecisionCmd);
}

void SolveLesson::InitLessonState() {
  LessonProgram::InitLessonState();
  // An idle value of 1 means that no session is running. DoMenuCommand then ignores the commands
  // that belong to a session.
  state.idle = 1;
  solve.ledger = &ledgerServices;
}

void SolveLesson::DestroyLessonWindows() {
  DestroyWindows({&payoffPanel, &expectedPanel, &decisionPanel});
  TreeFrame::DestroyLessonWindows();
}

LRESULT SolveLesson::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The solving lesson's About box is its own plain box, centred over the
  // main window.
  if (msg == WM_SYSCOMMAND && wParam == lessons::kAboutSystemCommand) {
    DialogBox(state.instance, "AboutBox2", hwnd, About2);
    return 0;
  }
  return TreeFrame::WindowProc(hwnd, msg, wParam, lParam);
}

// Builds a line such as "Problem: 1  Strikes Allowed: 3  Strikes: 0". The problem index counts
// from zero, hence the 1 added for display.
void SolveLesson::ShowProblemStatus() {
  std::string t = "Problem: ";
  ledgerServices.CatInt(t, state.problemIndex + 1);
  t += "  Strikes Allowed: ";
  ledgerServices.CatInt(t, 3);
  t += "  Strikes: ";
  ledgerServices.CatInt(t, state.strikes);
  SetStatus(t);
}

void SolveLesson::StartSolveSession(int command) {
  const bool cert = command == kCertificationMode;
  SetWindowText(state.mainWindow, cert ? CertificationTitle().c_str() : PracticeTitle().c_str());
  // Evaluate certifies when this count is at least 1, so it is cleared at each start; a problem
  // finished in an earlier practice must not count towards a certification.
  ProblemsSolved = 0;
  BeginSession(command);
  bank.ChooseProblemOrder(cert, state.shortTest);
  NewProblem();
}

void SolveLesson::NewProblem() {
  // The bank writes the tree, names, notes, text and payoff word straight into the members through
  // these pointers. This comes before solve.NewProblem, as do the certification flag and the
  // ledger, so that the new problem starts with all of them in place.
  bank.ComposeProblem(state.problemIndex,
                      {&solve.model, &solve.names, &solve.notes, &ProblemText, &solve.PayoffWord});
  state.problemText = ProblemText;
  solve.certification = Certifying();
  solve.ledger = &ledgerServices;
  solve.NewProblem();
  view.ViewX = 0;
  view.ViewY = kNewProblemViewY;
  // The rectangles still belong to the previous tree and scroll position, so they are reset before
  // the new tree is marked as shown.
  ResetNodeRects(NodeRects);
  TreeShown = true;
  activePanel = payoffPanel;
  ShowProblemText(ProblemText, state.problemIndex + 1);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  PresentNode();
  ShowProblemBox();
}

// Words the question for the current node; it is empty when there is no current node. Any kind
// other than an end of path or a chance node is worded as a decision. Since the text depends on
// solve.Current(), it must be asked for before Advance moves on.
std::string SolveLesson::Question() const {
  const int n = solve.Current();
  if (n < 0) return {};
  const std::string letter = LetterText(solve.student[n].letter);
  switch (solve.student[n].kind) {
    case kEndOfPath:
      return "What is the payoff at point " + letter + "?";
    case kChanceNode:
      return "What is the expected value at point " + letter + "?";
    default:
      return "Which of these is the best decision on node " + letter + "?";
  }
}

// Prepares the panel for the current node: scrolls the tree so the node is in view, writes its
// letter, clears the old answer and places the panel. It is also called after a wrong answer when
// the student tries again, so everything left from the last attempt is reset here.
void SolveLesson::PresentNode() {
  const int n = solve.Current();
  if (n < 0) return;
  const DecisionNode& node = solve.student[n];
  const std::string letter = LetterText(node.letter);
  SyncView();
  HWND panel = node.kind == kEndOfPath   ? payoffPanel
               : node.kind == kChanceNode ? expectedPanel
                                          : decisionPanel;
  // The panel's size is needed before scrolling, since the width left open for the tree depends on
  // it.
  RECT frame{};
  GetWindowRect(panel, &frame);
  // What the question asks about stays clear of the panel at the right edge.
  const int open = OpenWidth(view, frame.right - frame.left);
  if (node.kind == kEndOfPath) {
    ViewEndPoint(view, node, solve.student.Extreme('x', true), open);
    SetDlgItemText(panel, 1610, ("at point " + letter + "?").c_str());
  } else {
    ViewInnerNode(view, node, open);
    if (node.kind == kChanceNode) {
      SetDlgItemText(panel, 1610, ("at point " + letter + "?").c_str());
    } else {
      SetDlgItemText(panel, 1610, ("decision on node " + letter + "?").c_str());
      // The list is reused between decision nodes, so the previous node's choices must go before
      // the new ones are added.
      SendDlgItemMessage(panel, 1575, LB_RESETCONTENT, 0, 0);
      for (const std::string& c : solve.DecisionChoices())
        SendDlgItemMessage(panel, 1575, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.c_str()));
      // The first choice is selected beforehand, so pressing Ok at once answers with entry 0.
      SendDlgItemMessage(panel, 1575, LB_SETCURSEL, 0, 0);
    }
  }
  // The decision panel has no 1680 field to clear.
  if (panel != decisionPanel) SetDlgItemText(panel, 1680, "");
  // The hints help only outside a certification.
  if (HWND hint = GetDlgItem(panel, kHintCommand)) EnableWindow(hint, !Certifying());
  // Cleared for each presentation and set again by the panel's Ok; the payoff and expected-value
  // checks receive it along with the number.
  AnswerGiven = false;
  activePanel = panel;
  // At the right edge of the client area, level with the node.
  RECT r{};
  GetWindowRect(panel, &r);
  // The spot is in client coordinates, but the panel is a popup window and is moved in screen
  // coordinates, hence the conversion.
  const PanelSpot spot = PlaceSolvePanel(view, node, r.right - r.left, r.bottom - r.top);
  POINT at{spot.x, spot.y};
  ClientToScreen(state.mainWindow, &at);
  SetWindowPos(panel, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  // While the problem box is up, the panel is filled in and placed but not shown. activePanel
  // already names it, so the rest of the code knows which panel is due.
  if (problemBox && IsWindowVisible(problemBox)) return;
  for (HWND other : {payoffPanel, expectedPanel, decisionPanel})
    if (other != panel && other) ShowWindow(other, SW_HIDE);
  ShowWindow(panel, SW_SHOW);
  SetFocus(panel == decisionPanel ? GetDlgItem(panel, 1575) : GetDlgItem(panel, 1680));
}

// Judges the stored answer against the current node and decides what follows. A right answer moves
// on. A wrong one costs a strike and leads either to a second attempt at the same node or to the
// solution with its explanation.
void SolveLesson::CheckAnswer(int command) {
  const int n = solve.Current();
  if (n < 0) return;
  const int kind = solve.student[n].kind;
  bool right = false;
  std::string typed = typedText;
  if (command == kCheckPayoff && kind == kEndOfPath) {
    right = solve.CheckPayoff(TypedAnswer, AnswerGiven);
  } else if (kind == kChanceNode) {
    right = solve.CheckExpected(TypedAnswer, AnswerGiven);
  } else {
    right = solve.CheckDecision(chosenIndex);
    // For a decision the record holds the wording of the choice, not its index; an index outside
    // the list gives an empty text.
    const std::vector<std::string> choices = solve.DecisionChoices();
    typed = chosenIndex >= 0 && chosenIndex < static_cast<int>(choices.size())
                ? choices[At(chosenIndex)]
                : std::string();
  }
  // Steps count from 1 within a phase, and 100 is added outside phase 1 to keep the phases apart:
  // order position 2 is step 3 in the first phase and step 103 in the second.
  const int step = (solve.phase == 1 ? 0 : 100) + solve.OrderPosition + 1;
  if (right) {
    // Judge comes before NextNode because Question() describes the current node, and NextNode
    // would change it.
    Judge(Question(), typed, true, "  Your answer is correct.", state.problemIndex + 1, step);
    DialogBox(state.instance, MAKEINTRESOURCE(1460), state.mainWindow, About2);
    InvalidateRect(state.mainWindow, nullptr, TRUE);
    NextNode();
    return;
  }
  bool tryAgain = false;
  // The offer is marked as used even when the student declines it, so no further offer is made
  // while the flag stays set.
  if (!solve.TryAgainOffered) {
    tryAgain = AskTryAgain();
    solve.TryAgainOffered = true;
  }
  // The strike is added for any wrong answer that gets here, whether or not the student tries
  // again.
  AddStrike();
  Judge(Question(), typed, false,
        tryAgain ? "Incorrect Answer" : "Solution:", state.problemIndex + 1, step);
  if (tryAgain) {
    PresentNode();
    return;
  }
  // The correct value is put in before the redraw is requested and the explanation opens. The
  // student's own answer is still in TypedAnswer or chosenIndex, from which the explanation is
  // made.
  solve.PutCorrectValue();
  InvalidateRect(state.mainWindow, nullptr, TRUE);
  ShowExplanation(solve.Explain(TypedAnswer, chosenIndex));
  // Strikes 1 to 3 let a certification go on to the next node; the fourth posts the evaluation,
  // and NextNode is skipped, so the problem is not counted as solved.
  if (Certifying() && state.strikes > 3) {
    PostMessage(state.mainWindow, WM_COMMAND, kEvaluate, 0);
    return;
  }
  NextNode();
}

void SolveLesson::NextNode() {
  // Advance gives 0 when another node follows in this phase, 1 when the second phase is due, and
  // another value when the problem is finished. A finished problem is counted even if some nodes
  // were wrong, since those were given their solution on the way: a certification with two strikes
  // still reaches a count of 1.
  switch (solve.Advance()) {
    case 0:
      PresentNode();
      break;
    case 1:
      PostMessage(state.mainWindow, WM_COMMAND, kSecondPhase, 0);
      break;
    default:
      ++ProblemsSolved;
      PostMessage(state.mainWindow, WM_COMMAND, kProblemFinished, 0);
      break;
  }
}

// Ends a problem and its session. A certification stopped by its fourth strike has a
// ProblemsSolved of 0, so it falls through to the failure box; one worked to its end has 1 and
// gets the certificate. Practice takes neither branch and simply closes.
void SolveLesson::Evaluate() {
  ++state.problemIndex;
  if (Certifying() && state.quitRequested == 0 && ProblemsSolved >= 1) {
    state.certified = 1;
    Certificate(1);
    state.quitRequested = 1;
  } else if (Certifying() && state.strikes > 3) {
    MessageBox(state.mainWindow, params.failText.c_str(), kCaption,
               MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
  }
  CloseSession();
}

void SolveLesson::CloseSession() {
  CloseFrameSession({payoffPanel, expectedPanel, decisionPanel}, kPracticeMode, 5);
}

void SolveLesson::DoMenuCommand(HWND hwnd, int command, LPARAM argument) {
  if (ScrollCommand(command)) return;
  switch (command) {
    // The session starts are handled ahead of the idle test, because they have to work when no
    // session is running.
    case kPracticeMode:
    case kCertificationMode:
      StartSolveSession(command);
      return;
    default:
      break;
  }
  // Commands are posted, so one may arrive after its session has closed, such as a check sent just
  // before. Dropping it here keeps it from acting on a problem that is over.
  if (state.idle == 1) {
    // Outside a session only the menu's own commands count.
    if (command == kProblemBoxOk || command == kCancelSession || command == kProblemCommand ||
        command == kCheckPayoff || command == kSecondPhase || command == kCheckNode ||
        command == kProblemFinished || command == kFinishedBoxClosed || command == kEvaluate ||
        command == kSessionClosed)
      return;
    LessonProgram::DoMenuCommand(hwnd, command, argument);
    return;
  }
  if (ProblemBoxCommand(command)) return;
  switch (command) {
    case kCancelSession:
      state.quitRequested = 1;
      CloseSession();
      return;
    case kCheckPayoff:
    case kCheckNode:
      CheckAnswer(command);
      return;
    case kSecondPhase:
      // The phase is switched first, since PresentNode shows whatever node solve.Current() then
      // gives.
      solve.StartSecondPhase();
      PresentNode();
      return;
    case kProblemFinished:
      // A certification is evaluated at once. In practice the Problem Finished box is shown first,
      // and the evaluation waits for kFinishedBoxClosed, so the student can still look over the
      // solved tree.
      if (Certifying()) {
        Evaluate();
        return;
      }
      HideAllPanels();
      activePanel = nullptr;
      ShowFinishedBox("ScrollitBox");
      return;
    case kFinishedBoxClosed:
      if (finishedBox) ShowWindow(finishedBox, SW_HIDE);
      Evaluate();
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

// Gives the right answer as the text the script's answer step expects: a number for a payoff or an
// expected value, or a list index for a decision. With children 4, 7 and 9 and node 7 the best,
// the result is "1". This relies on the list showing the choices in the order of the children.
std::string SolveLesson::ModelAnswer() {
  const int n = solve.Current();
  if (n < 0) return {};
  const DecisionNode& m = solve.model[n];
  if (m.kind == kEndOfPath) return Fixed(m.value);
  if (m.kind == kChanceNode) return Fixed(ExpectedValue(solve.model, n));
  // BestChildValue is given a copy, so the model that later answers are checked against stays as
  // it is.
  Tree copy = solve.model;
  int best = -1;
  BestChildValue(copy, n, &best);
  for (int i = 0; i < m.ChildCount(); ++i)
    if (m.children[At(i)] == best) return std::to_string(i);
  return "0";
}

void SolveLesson::AddScriptVerbs(platform::gui::Script& script) {
  // problemok: the problem box's Ok; answer TEXT: the text put into the
  // answer field and Ok pressed; choose N: the decision list's entry N and
  // Ok; right: the current node answered as the model has it (nothing while
  // no panel is up);
  // hint: the open panel's Hint (its box takes the next answer);
  // finished: the Problem Finished box's OK; cancel: the active panel's
  // Cancel (its question takes the next answer); about: the system menu's
  // About (its box takes the next answer).
  AddFrameScriptVerbs(script);
  // Answers through the panel's own controls and Ok, so a scripted answer takes the same path as a
  // student's. Text set this way does not pass through SolveFieldKey, which sees typed keys, so
  // improper text gets as far as the check behind Ok. The check itself is posted and runs after
  // this call returns.
  auto answer = [this](const std::string& text) {
    HWND panel = activePanel;
    if (!panel) return;
    if (panel == decisionPanel) {
      SendDlgItemMessage(panel, 1575, LB_SETCURSEL, static_cast<WPARAM>(std::atoi(text.c_str())),
                         0);
    } else {
      SetDlgItemText(panel, 1680, text.c_str());
    }
    SendMessage(panel, WM_COMMAND, IDOK, 0);
  };
  // Both verbs use the same function, and the active panel decides how the text is read. "answer"
  // passes the whole rest of the step, "choose" just its first word.
  script.add("answer", [answer](const platform::gui::ScriptStep& step) { answer(step.rest); });
  script.add("choose", [answer](const platform::gui::ScriptStep& step) { answer(step.word(0)); });
  script.add("right", [this, answer](const platform::gui::ScriptStep&) {
    if (state.idle == 0 && solve.Current() >= 0 && activePanel && IsWindowVisible(activePanel))
      answer(ModelAnswer());
  });
  script.add("about", [this](const platform::gui::ScriptStep&) {
    PostMessage(state.mainWindow, WM_SYSCOMMAND, lessons::kAboutSystemCommand, 0);
  });
  script.add("hint", [this](const platform::gui::ScriptStep&) {
    // As a student can press it: only on a panel that is shown, and not while
    // the button is grayed (in a certification) or absent (the payoff panel).
    HWND panel = activePanel;
    HWND button = panel ? GetDlgItem(panel, kHintCommand) : nullptr;
    if (!panel || !IsWindowVisible(panel) || !button || !IsWindowEnabled(button)) {
      std::fprintf(stderr, "script: \"hint\": no Hint button is shown\n");
      return;
    }
    SendMessage(panel, WM_COMMAND, kHintCommand, 0);
  });
  script.add("cancel", [this](const platform::gui::ScriptStep&) {
    if (activePanel) SendMessage(activePanel, WM_COMMAND, IDCANCEL, 0);
  });
}

}  // namespace decisiontree
