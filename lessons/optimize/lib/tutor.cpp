// The formulation tutor: the main window's commands of a problem and the
// objective-sense and variable dialogs.
#include "lessons/optimize/lib/tutor.h"

#include <cstring>

#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_commands.h"
#include "lessons/lib/lesson_dialogs.h"
#include "lessons/lib/lesson_utils.h"
#include "lessons/optimize/lib/tutor_dialogs.rc.h"
#include "lessons/optimize/lib/tutor_procs.h"
#include "platform/base/transcript.h"
#include "platform/gui/script.h"
#include "platform/win/win32.h"
#include "shell/session/outside_records.h"

namespace formulation {

using namespace win32;
using lessons::LessonState;

namespace {
// Runs the first stages of a linear-programming exercise: building the problem, asking for
// minimize or maximize, and having the decision variables picked from a mixed list, before the
// typed-entry window takes over. Dialog procedures do not open the next stage themselves; they
// post a command to the main window, and DoMenuCommand chooses what follows from the entry count
// and the strikes. The main dialogs are modeless, made once and reset with kRestartDialog before
// being shown. Their state lives in one tutor object reached through this pointer. The script
// verbs drive the same dialogs with the same commands.
FormulationTutor* g_tutor = nullptr;
}  // namespace

// Dereferences without a check, so a tutor must be constructed before CreateLessonWindows, whose
// dialog procedures call this as early as WM_INITDIALOG.
FormulationTutor& tutor() { return *g_tutor; }

// A second tutor would take over the pointer, and the dialog procedures would then work on its
// state.
FormulationTutor::FormulationTutor() { g_tutor = this; }

void FormulationTutor::AddResources(HINSTANCE instance) {
  LessonProgram::AddResources(instance);
  std::string error;
  // A failure is reported on stderr and startup goes on; the dialogs of this resource text may
  // then be unavailable.
  if (!AddResourceText(instance, kTutorDialogs, &error))
    std::fprintf(stderr, "formulation tutor: %s\n", error.c_str());
}

// Sizes follow a 640 by 480 base scaled by the state's factors. With both factors at 1 the list is
// 608 wide and 168 high, with its left edge at (640 - 608) / 2 = 16.
void FormulationTutor::CreateLessonWindows() {
  const int mainWidth = static_cast<int>(640 * state.xFactor);
  const int mainHeight = static_cast<int>(480 * state.yFactor);
  const int width = static_cast<int>(0.95 * mainWidth);
  const int height = static_cast<int>(0.35 * mainHeight);
  state.problemList =
      CreateWindow("listbox", "", WS_CHILD | WS_BORDER | WS_VSCROLL, (mainWidth - width) / 2, 10,
                   width, height, state.mainWindow, nullptr, state.instance, nullptr);
  // The list's former window procedure is kept because ProbListCmd forwards its messages there;
  // without it the list would neither draw nor scroll.
  state.problemListProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(state.problemList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProbListCmd)));
  state.currentDialog = nullptr;
  // CreateDialog returns at once, unlike DialogBox, so these three windows live on between
  // problems and hold old content until kRestartDialog clears it.
  state.minMaxDialog = CreateDialog(state.instance, "MINMAX", state.mainWindow, MinMaxCmd);
  state.varSelectDialog =
      CreateDialog(state.instance, MAKEINTRESOURCE(2601), state.mainWindow, VarSelectCmd);
  state.problemDialog =
      CreateDialog(state.instance, MAKEINTRESOURCE(1603), state.mainWindow, ProbCmd);
}

void FormulationTutor::OnSessionStart() { entry.formulationOpen = 1; }

// The entry state is reset and the problem number put into the rules before BuildProblem runs. If
// the build fails, a box is shown and the state keeps its earlier problem text, since the copy at
// the end is skipped.
void FormulationTutor::ComposeProblem() {
  entry.reset();
  state.problemIndex = state.problemIndex;  // the position the session chose
  rules.problemNumber = CurrentProblemNumber();
  if (!BuildProblem()) {
    MessageBox(nullptr, "Error-Default", params.title.c_str(), MB_OK);
    return;
  }
  state.problemText = problem.problemText;
}

void FormulationTutor::BeginProblem() {
  state.currentDialog = state.minMaxDialog;
  // SendMessage finishes the reset before the dialog appears, so the student does not see the
  // previous problem's choice.
  SendMessage(state.minMaxDialog, WM_COMMAND, lessons::kRestartDialog, 0);
  ShowDialog(state.minMaxDialog, 0.5, 0.75);
}

void FormulationTutor::ShowDialog(HWND dialog, double x, double y) {
  lessons::PositionDialog(state.mainWindow, dialog, false, x, y);
  ShowWindow(dialog, SW_SHOW);
  SetFocus(dialog);
}

// Clears currentDialog whichever dialog is passed in. A caller that has just made another dialog
// current must therefore not call this afterwards.
void FormulationTutor::HideCurrent(HWND dialog) {
  ShowWindow(dialog, SW_HIDE);
  state.currentDialog = nullptr;
}

// Certification is tested first and gets its own wording. A mode that is neither certification nor
// practice returns true without a question, so callers treat true as leave to go.
bool FormulationTutor::AskExit() {
  if (InCertification())
    return MessageBox(state.mainWindow, "Are you sure you want to exit Certification Mode?",
                      "End Certification", MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDYES;
  if (state.mode == params.practiceCommand)
    return MessageBox(state.mainWindow, "Are you sure you want to exit Practice Mode?",
                      "End Practice", MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL) == IDYES;
  return true;
}

void FormulationTutor::CorrectBox(const std::string& caption) {
  MessageBox(state.mainWindow, "Correct Answer!", caption.c_str(),
             MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
}

void FormulationTutor::SetLessonFont(HWND dialog, int item) {
  // The lesson font may not exist yet, and a dialog may lack the item; both cases leave the
  // control with the font it has.
  if (state.lessonFont == nullptr) return;
  if (HWND control = GetDlgItem(dialog, item); control != nullptr)
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.lessonFont), TRUE);
}

// Reads the list box back as the student sees it, wrapped lines included. A failed count comes
// back negative and gives an empty result.
std::vector<std::string> FormulationTutor::ListLines(HWND list) const {
  std::vector<std::string> lines;
  const auto count = SendMessage(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // LB_GETTEXT is given no buffer size, so an entry must stay below 1024 characters to leave
    // room for the terminating zero.
    char buffer[1024] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
    lines.emplace_back(buffer);
  }
  return lines;
}

// Joins the lines with newlines and writes them to the transcript under the given step. Step 1 is
// the sense question, step 2 the variable choice, and typed entries use entryCount + 2, so the
// objective function is step 3 and the first constraint entry step 4.
void FormulationTutor::ShowLines(const std::string& what, const std::vector<std::string>& lines,
                                 int step) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  platform::transcript::write(
      shell::OutsideShown(RecordAt(step), text, {platform::transcript::Table{"window", {{what}}}}));
}

std::string FormulationTutor::EntryQuestion() const {
  // A negative row stands for the objective function throughout the tutor; constraints count from
  // 0.
  if (entry.askedConstraint < 0) return "Enter the Objective Function:";
  return "Enter the " + NamePhrase(problem, entry.askedConstraint, rules) + " constraint:";
}

int FormulationTutor::ListOpenEntries(HWND dialog, int item) {
  int n = 0;
  auto add = [&](const std::string& text, int rowIndex) {
    SendDlgItemMessage(dialog, item, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    openEntries[static_cast<std::size_t>(n++)] = rowIndex;
  };
  // The objective is open only during the first entry; from the second on, the count alone marks
  // it as done.
  if (entry.entryCount == 1) add("Objective Function", -1);
  // The limit of 16 is the size of openEntries, and the objective line counts toward it.
  for (int c = 0; c < problem.constraintCount && n < 16; ++c)
    if (entry.entered[static_cast<std::size_t>(c)] == 0)
      add(NamePhrase(problem, c, rules) + " constraint", c);
  return n;
}

// Lists the rows whose entered flag equals the given flag and returns the number of rows, not of
// lines. With flag 1, three entries begun and flags 1, 0, 1, it writes the objective and
// constraints 0 and 2 and returns 3. ConstListCmd takes a return of 0 to mean there is nothing to
// show.
int FormulationTutor::ListFormulation(HWND dialog, int flag, int objectiveToo) {
  int n = 0;
  auto add = [&](const std::string& text) {
    SendDlgItemMessage(dialog, 1710, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  };
  if ((entry.entryCount > 1 && flag != 0) || (entry.entryCount == 1 && objectiveToo != 0)) {
    add("Objective function:");
    std::string row;
    FormatRow(problem, -1, row, true);
    // Drops the first three characters of the formatted objective; substr throws if the row is
    // shorter than that.
    add(row.substr(3));
    ++n;
  }
  for (int c = 0; c < problem.constraintCount; ++c) {
    if (entry.entered[static_cast<std::size_t>(c)] != flag) continue;
    // The blank separator goes between rows, so the first one listed gets none.
    if (n > 0) add(" ");
    add(NamePhrase(problem, c, rules) + " constraint:");
    std::string row;
    FormatRow(problem, c, row, false);
    add(row);
    ++n;
  }
  return n;
}

// Mixes the real decision variables with distractors and stores a mark for each line that says
// what it is. A right-hand side of constraint c gets -(c + 1), variable v gets v + 1, and
// objective coefficient v gets -(2000 + v). Two constraints and two variables give -1, -2, 1, 2,
// -2000, -2001 before the shuffle. A positive mark is thus a right pick, and BadVarCmd decodes the
// negative ones.
int FormulationTutor::FillVariableChoices(HWND dialog, int item) {
  struct Choice {
    std::string text;
    int mark;
  };
  std::vector<Choice> choices;
  for (int c = 0; c < problem.constraintCount; ++c)
    choices.push_back(
        {ValueMeaning(problem, problem.constraint[static_cast<std::size_t>(c)].rhs), -(c + 1)});
  for (int v = 0; v < problem.variableCount; ++v)
    choices.push_back({problem.variableText[static_cast<std::size_t>(v)], v + 1});
  for (int v = 0; v < problem.variableCount; ++v)
    choices.push_back(
        {ValueMeaning(problem, problem.objective.coef[static_cast<std::size_t>(v)]), -(2000 + v)});
  // 20 is the size of choiceMark. The coefficients were added last, so they are the first to be
  // cut, ahead of the variables.
  if (choices.size() > 20) choices.resize(20);
  const int m = static_cast<int>(choices.size()) - 1;
  // Text and mark sit in one Choice and are swapped together, which keeps them paired. The range
  // test on j skips a swap that would fall outside the vector, and an empty or one-element list
  // makes no swaps.
  for (int pass = 0; pass < 3; ++pass)
    for (int i = 0; i < m; ++i) {
      const int j = lessons::RandInt(m, i + 1);
      if (j >= 0 && j <= m)
        std::swap(choices[static_cast<std::size_t>(i)], choices[static_cast<std::size_t>(j)]);
    }
  int n = 0;
  for (const Choice& c : choices) {
    // rfind with position 0 tests for a prefix, so a text that already begins with "the " does not
    // get a second one.
    const std::string text = c.text.rfind("the ", 0) == 0 ? c.text : "the " + c.text;
    SendDlgItemMessage(dialog, item, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    choiceMark[static_cast<std::size_t>(n++)] = c.mark;
  }
  return n;
}

void FormulationTutor::OnProblemEnd(bool completed) {
  // Cleared before the list dialog opens, because ConstListCmd reads it to choose between the
  // headings "so far" and "complete formulation".
  entry.formulationOpen = 0;
  if (completed) {
    if (DialogBox(state.instance, "PROBCOMPLETE", state.mainWindow, ProbCompleteCmd) == IDYES)
      DialogBox(state.instance, MAKEINTRESOURCE(8700), state.mainWindow, ConstListCmd);
  }
  entry.hintLevel = 0;
}

// Moves the lesson from one stage to the next on the commands the dialogs post. Commands it does
// not know go to the base class.
void FormulationTutor::DoMenuCommand(HWND hwnd, int command, LPARAM argument) {
  switch (command) {
    case kSenseAnswered: {
      const char* question = "Do you wish to minimize or maximize the objective function?";
      const char* typed = argument == kMinimize ? "Minimize" : "Maximize";
      // The argument is the control id of the chosen button, and the problem stores its sense as
      // the same id, so the two compare directly.
      if (argument == problem.sense) {
        Judge(1, question, typed, platform::transcript::Verdict::Correct, rules.senseCorrectText);
        MessageBox(hwnd, rules.senseCorrectText.c_str(), params.title.c_str(),
                   MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
      } else {
        Strike(1, question, typed, "Your answer is incorrect.");
        // The error box returns 0 for Cancel and 1 for OK. Cancel followed by Yes to the exit
        // question ends the problem; Cancel followed by No falls through and carries on as OK
        // does.
        if (DialogBox(state.instance, MAKEINTRESOURCE(2000), hwnd, MinMaxErrorCmd) == 0 &&
            AskExit()) {
          state.quitRequested = 1;
          if (InCertification()) ShowProblemStatus();
          state.paintBackground = 1;
          PostMessage(hwnd, WM_COMMAND, lessons::kEndProblem, 0);
          OnQuitProblem();
          return;
        }
        // Tested after the explanation has been read, so the last strike still shows why the
        // answer was wrong.
        if (StrikesExhausted()) {
          PostMessage(hwnd, WM_COMMAND, lessons::kEndProblem, 0);
          return;
        }
      }
      // Reached after a right answer and after a wrong one with strikes left: the sense is asked
      // once per problem.
      state.currentDialog = state.varSelectDialog;
      SendMessage(state.varSelectDialog, WM_COMMAND, lessons::kRestartDialog, 0);
      ShowDialog(state.varSelectDialog, 0.5, 0.75);
      return;
    }
    case kVariablesDone:
    case kEntryDone:
      // entryCount includes the objective, so a problem with three constraints is complete once
      // the count is 4. After the variable dialog no entry has been started, and this leads to the
      // first one.
      if (entry.entryCount > problem.constraintCount) {
        PostMessage(hwnd, WM_COMMAND, lessons::kEndProblem, 1);
      } else if (StrikesExhausted()) {
        PostMessage(hwnd, WM_COMMAND, lessons::kEndProblem, 0);
      } else {
        // Each new entry begins with no hints taken, so its first hint gives questions rather than
        // the solution.
        entry.hintLevel = 0;
        state.currentDialog = state.problemDialog;
        SendMessage(state.problemDialog, WM_COMMAND, lessons::kRestartDialog, 0);
        // The restart runs to its end before this line and may itself hide the dialog, when a quit
        // was requested or no row is left to enter. HideCurrent has then cleared currentDialog,
        // and showing the window here would bring a finished dialog back.
        if (IsWindow(state.problemDialog) && state.currentDialog == state.problemDialog)
          ShowDialog(state.problemDialog, 0.5, 0.85);
      }
      return;
    default:
      LessonProgram::DoMenuCommand(hwnd, command, argument);
  }
}

// --- the objective-sense dialog ---

INT_PTR MinMaxCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) return 1;
  if (msg != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case lessons::kRestartDialog:
      CheckDlgButton(dialog, kMinimize, BST_CHECKED);
      CheckDlgButton(dialog, kMaximize, BST_UNCHECKED);
      // Set together with the button, so pressing OK without a click answers Minimize.
      t.senseChoice = kMinimize;
      SetFocus(GetDlgItem(dialog, kMinimize));
      return 1;
    case kMinimize:
    case kMaximize: {
      const int id = LOWORD(wParam);
      CheckDlgButton(dialog, id, BST_CHECKED);
      CheckDlgButton(dialog, id == kMinimize ? kMaximize : kMinimize, BST_UNCHECKED);
      SetFocus(GetDlgItem(dialog, id));
      t.senseChoice = id;
      return 1;
    }
    case IDOK:
      // Posted, not sent: the main window handles it after this procedure returns. A sent message
      // would make the variable dialog current, and HideCurrent below would then clear that.
      PostMessage(t.state.mainWindow, WM_COMMAND, kSenseAnswered, t.senseChoice);
      t.HideCurrent(dialog);
      return 1;
    case IDCANCEL:
      if (t.AskExit()) {
        t.state.quitRequested = 1;
        PostMessage(t.state.mainWindow, WM_COMMAND, lessons::kEndProblem, -1);
        t.HideCurrent(dialog);
        t.OnQuitProblem();
      }
      return 1;
    default:
      return 0;
  }
}

INT_PTR MinMaxErrorCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    SetWindowText(dialog, "Your answer is incorrect.");
    // The explanation is wrapped into the list first and read back from it for the transcript,
    // which therefore records the lines as broken on screen.
    lessons::WrapTextToList(dialog, 2010, t.SenseExplanation(), nullptr);
    lessons::RefreshListBox(GetDlgItem(dialog, 2010));
    lessons::PositionDialog(t.state.mainWindow, dialog, true, 0, 0);
    SetFocus(GetDlgItem(dialog, 2010));
    t.ShowLines("senseexplanation", t.ListLines(GetDlgItem(dialog, 2010)), 1);
    return 1;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // Enter gives 1 and Cancel gives 0; DoMenuCommand asks about leaving on 0.
    EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
    return 1;
  }
  return 0;
}

// --- the variable-choice dialog ---

namespace {

constexpr const char* kVariableQuestion = "Select a variable from the following list:";
constexpr const char* kNotSelected = "These variables were not selected:";

void removeChoice(HWND dialog, int s) {
  FormulationTutor& t = tutor();
  HWND list = GetDlgItem(dialog, 2010);
  SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(s), 0);
  for (int i = s; i + 1 < t.choiceCount; ++i)
    t.choiceMark[static_cast<std::size_t>(i)] = t.choiceMark[static_cast<std::size_t>(i + 1)];
  --t.choiceCount;
}

std::string choiceText(HWND dialog, int s) {
  char buffer[512] = {};
  SendDlgItemMessage(dialog, 2010, LB_GETTEXT, static_cast<WPARAM>(s),
                     reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

void variablesShown(HWND dialog, const char* what) {
  FormulationTutor& t = tutor();
  t.ShowLines(what, t.ListLines(GetDlgItem(dialog, 2010)), 2);
}

}  // namespace

// Lets the student pick variables one by one, then closes in two steps. While choicesDone is 0, OK
// judges the selected line and removes it, right or wrong. Finished drops the remaining
// distractors and sets choicesDone to 1; if variables were missed they stay listed, and the next
// OK moves on to the entries.
INT_PTR VarSelectCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  LessonState& s = t.state;
  if (msg == WM_INITDIALOG) return 1;
  if (msg != WM_COMMAND) return 0;
  const int id = LOWORD(wParam);
  // The list also reports events other than a double click; only that one counts as a pick.
  if (id == 2010 && HIWORD(wParam) != LBN_DBLCLK) return 0;
  HWND list = GetDlgItem(dialog, 2010);
  if (id == lessons::kRestartDialog) {
    t.choicesDone = 0;
    t.choiceMark.fill(0);
    EnableWindow(GetDlgItem(dialog, kFinishedCommand), TRUE);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SetDlgItemText(dialog, 1650, kVariableQuestion);
    t.choiceCount = t.FillVariableChoices(dialog, 2010);
    SendMessage(list, LB_SETCURSEL, 0, 0);
    lessons::RefreshListBox(list);
    SetFocus(list);
    variablesShown(dialog, "variables");
    return 1;
  }
  if (id == IDOK || id == 2010) {
    if (t.choicesDone == 1) {
      PostMessage(s.mainWindow, WM_COMMAND, kVariablesDone, 1);
      t.HideCurrent(dialog);
      return 1;
    }
    // Every line has been picked away, so OK has nothing left to judge. noVarsShown makes Finished
    // skip its congratulation after this notice.
    if (t.choiceCount == 0) {
      t.noVarsShown = 1;
      DialogBox(s.instance, "NOVARSLEFT", dialog, lessons::About);
      SetFocus(list);
      return 1;
    }
    int sel = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    // No selection is reported as a negative index; the first line is taken instead.
    if (sel < 0) sel = 0;
    const std::string picked = choiceText(dialog, sel);
    const int mark = t.choiceMark[static_cast<std::size_t>(sel)];
    if (mark < 1) {
      t.Strike(2, kVariableQuestion, picked, "Your answer is incorrect.");
      // The box reads the text and mark of line sel from the list behind it, so the line may be
      // removed only after the box has closed.
      DialogBoxParam(s.instance, MAKEINTRESOURCE(2620), s.mainWindow, BadVarCmd,
                     static_cast<LPARAM>(sel));
      // A posted end command leaves the list as it is; the restart for the next problem refills
      // it.
      if (t.StrikesExhausted()) {
        PostMessage(s.mainWindow, WM_COMMAND, lessons::kEndProblem, 0);
        t.HideCurrent(dialog);
        return 1;
      }
    } else {
      t.Judge(2, kVariableQuestion, picked, platform::transcript::Verdict::Correct,
              "Correct Answer!");
      t.CorrectBox(t.params.title);
    }
    removeChoice(dialog, sel);
    if (t.choiceCount > 0)
      SendMessage(list, LB_SETCURSEL,
                  static_cast<WPARAM>(sel < t.choiceCount ? sel : t.choiceCount - 1), 0);
    SetFocus(list);
    return 1;
  }
  if (id == kFinishedCommand) {
    // The index does not advance after a removal, because the next line has slid into its place.
    // Marks -1, 2, -2000 lose the first and last lines, and the variable marked 2 remains with a
    // strike.
    for (int i = 0; i < t.choiceCount;) {
      const int mark = t.choiceMark[static_cast<std::size_t>(i)];
      if (mark < 0) {
        removeChoice(dialog, i);
        continue;
      }
      // A decision variable left unpicked: a strike, judged as the list
      // shows it under "These variables were not selected:".
      t.Strike(2, kVariableQuestion, "", kNotSelected + std::string(" ") + choiceText(dialog, i));
      ++i;
    }
    if (t.choiceCount == 0) {
      if (t.noVarsShown != 1) t.CorrectBox(t.params.title);
      t.noVarsShown = 0;
      t.choicesDone = 1;
      // With choicesDone at 1 this takes the closing branch above, which posts kVariablesDone and
      // hides the dialog.
      SendMessage(dialog, WM_COMMAND, IDOK, 0);
    } else {
      SetDlgItemText(dialog, 1650, kNotSelected);
      // Disabled so that the missed variables cannot be judged a second time. Strikes used up by
      // them are acted on when kVariablesDone reaches DoMenuCommand.
      EnableWindow(GetDlgItem(dialog, kFinishedCommand), FALSE);
      SendMessage(list, LB_SETTOPINDEX, 0, 0);
      t.choicesDone = 1;
      SetFocus(list);
      variablesShown(dialog, "notselected");
    }
    return 1;
  }
  if (id == IDCANCEL) {
    if (t.AskExit()) {
      s.quitRequested = 1;
      t.HideCurrent(dialog);
      PostMessage(s.mainWindow, WM_COMMAND, lessons::kEndProblem, -1);
      t.OnQuitProblem();
    }
    return 1;
  }
  return 0;
}

INT_PTR BadVarCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    const auto sel = static_cast<int>(lParam);
    HWND list = GetDlgItem(t.state.varSelectDialog, 2010);
    char buffer[512] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buffer));
    SetDlgItemText(dialog, 2622, buffer);
    const int mark = t.choiceMark[static_cast<std::size_t>(sel)];
    // Separates the two kinds of distractor. Mark -3 gives c = 2, the third constraint, while
    // -2000 and below are objective coefficients.
    if (mark > -2000) {
      const int c = -mark - 1;
      SetDlgItemText(dialog, 2623, "is the RHS of the");
      SetDlgItemText(dialog, 2624, (NamePhrase(t.problem, c, t.rules) + " constraint.").c_str());
    } else {
      SetDlgItemText(dialog, 2623, "is a coefficient of the");
      SetDlgItemText(dialog, 2624, " objective function.");
    }
    lessons::PositionDialog(t.state.mainWindow, dialog, true, 0, 0);
    return 1;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

INT_PTR VarListCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    SetDlgItemText(dialog, 1650, "The symbols used for the decision variables are given below:");
    HWND list = GetDlgItem(dialog, 1810);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    for (int v = 0; v < t.problem.variableCount; ++v) {
      const std::string line = std::string("   ") + VariableLetter(v) + "   =   " +
                               t.problem.variableText[static_cast<std::size_t>(v)];
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    lessons::PositionDialog(t.state.mainWindow, dialog, false, 0.5, 0.6);
    SetFocus(list);
    lessons::RefreshListBox(list);
    return 1;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

// --- the main window's problem list ---

LRESULT ProbListCmd(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LessonState& s = lessons::lessonState();
  // The focus is moved by a posted message, after the list has dealt with the click itself, so the
  // open dialog gets the keyboard back.
  if (msg == WM_LBUTTONUP) PostMessage(hwnd, 205, 0, 0);
  if (msg == 205 && s.currentDialog != nullptr) SetFocus(s.currentDialog);
  return CallWindowProc(s.problemListProc, hwnd, msg, wParam, lParam);
}

// --- the script verbs of the formulation tutor ---

void FormulationTutor::AddScriptVerbs(platform::gui::Script& script) {
  using platform::gui::ScriptStep;
  // `sense right` and `pick right` answer from the problem itself, as the
  // checks judge it: its own sense, the first decision variable left.
  script.add("sense", [this](const ScriptStep& step) {
    // The value is sent as a button id, which works for "right" because the problem's sense is
    // such an id. Words starting with "max" choose maximize, and other words fall back to
    // minimize.
    const int id = step.word(0) == "right"             ? problem.sense
                   : step.word(0).rfind("max", 0) == 0 ? kMaximize
                                                       : kMinimize;
    SendMessage(state.minMaxDialog, WM_COMMAND, static_cast<WPARAM>(id), 0);
    SendMessage(state.minMaxDialog, WM_COMMAND, IDOK, 0);
  });
  script.add("pick", [this](const ScriptStep& step) {
    HWND list = GetDlgItem(state.varSelectDialog, 2010);
    const std::string what = step.rest;
    int index = -1;
    if (!what.empty() && what[0] == '#') {
      // The number after # is a zero-based line index; atoi turns text that is not a number into
      // 0.
      index = std::atoi(what.c_str() + 1);
    } else if (what == "right") {
      // Runs downward so that the lowest matching line wins: marks -1, 2, -2000, 1 give index 1.
      for (int i = choiceCount - 1; i >= 0; --i)
        if (choiceMark[static_cast<std::size_t>(i)] >= 1) index = i;
    } else {
      const auto lines = ListLines(list);
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == what || lines[i] == "the " + what) index = static_cast<int>(i);
    }
    // An unknown choice is reported and skipped, leaving the dialog and the strikes untouched.
    if (index < 0) {
      std::fprintf(stderr, "script: no variable choice '%s'\n", what.c_str());
      return;
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessage(state.varSelectDialog, WM_COMMAND, IDOK, 0);
  });
  script.add("varok", [this](const ScriptStep&) {
    SendMessage(state.varSelectDialog, WM_COMMAND, IDOK, 0);
  });
  script.add("varfinished", [this](const ScriptStep&) {
    SendMessage(state.varSelectDialog, WM_COMMAND, kFinishedCommand, 0);
  });
  script.add("answer", [this](const ScriptStep& step) {
    SetDlgItemText(state.problemDialog, 1610, DecodeScriptAnswer(step.rest).c_str());
    SendMessage(state.problemDialog, WM_COMMAND, IDOK, 0);
  });
  // The open entry answered with the model's row (`right N`: constraint N's
  // row, 0 the first), or with a coefficient of it wrong.
  auto typeRow = [this](const ScriptStep& step, bool wrong) {
    // Defaults to the row being asked, with -1 for the objective; a number in the step overrides
    // it, so "right 0" types the first constraint.
    int row = entry.entryCount <= 1 ? -1 : entry.askedConstraint;
    if (!step.word(0).empty()) row = std::atoi(step.word(0).c_str());
    SetDlgItemText(state.problemDialog, 1610, TypedRow(problem, row, wrong).c_str());
    SendMessage(state.problemDialog, WM_COMMAND, IDOK, 0);
  };
  script.add("right", [typeRow](const ScriptStep& step) { typeRow(step, false); });
  script.add("wrong", [typeRow](const ScriptStep& step) { typeRow(step, true); });
  script.add("hint", [this](const ScriptStep&) {
    SendMessage(state.problemDialog, WM_COMMAND, kHintCommand, 0);
  });
  script.add("finished", [this](const ScriptStep&) {
    SendMessage(state.problemDialog, WM_COMMAND, kFinishedCommand, 0);
  });
  script.add("constraints", [this](const ScriptStep&) {
    SendMessage(state.problemDialog, WM_COMMAND, kConstraintsCommand, 0);
  });
  script.add("variables", [this](const ScriptStep&) {
    SendMessage(state.problemDialog, WM_COMMAND, kVariablesCommand, 0);
  });
  script.add("quitproblem", [this](const ScriptStep&) {
    SendMessage(state.problemDialog, WM_COMMAND, IDCANCEL, 0);
  });
}

// Replaces the three key names with the sign characters the edit field uses and copies the rest
// unchanged. A name cut off at the end of the text does not match and is copied as typed.
std::string DecodeScriptAnswer(const std::string& text) {
  // The relation keys as a script writes them: {F1} at most, {F2} at least, {F3} the third sign.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 4, "{F1}") == 0) {
      out += kAtMostChar;
      // Together with the loop's own increment this passes the four characters of the name. In
      // "2X{F1}5" the match at index 2 continues at index 6, the digit 5.
      i += 3;
    } else if (text.compare(i, 4, "{F2}") == 0) {
      out += kAtLeastChar;
      i += 3;
    } else if (text.compare(i, 4, "{F3}") == 0) {
      out += kThirdSignChar;
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace formulation
