// Answering an inventory problem: the two sequences of modal dialogs, the
// model and holding-cost choices, the numeric answer dialogs with their
// checks, strikes and hint levels, the EOQ correction, the data box, the
// answer box's key filter and the problem-number dialog.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lessons/invent/engine/text_buffer.h"
#include "lessons/invent/frame/invent_parts.h"
#include "lessons/invent/frame/invent_state.h"
#include "lessons/lib/lesson_program.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/win/win32.h"

namespace inventory {

using namespace win32;

namespace {

lessons::LessonState& Lesson() { return lessons::lessonState(); }
bool Certifying() { return Lesson().mode == kCertification; }

// InvalidateRect merely queues the painting. With update set, UpdateWindow makes the window paint
// before this returns, so the new state is on screen before a modal box opens.
void RepaintMain(bool erase, bool update) {
  InvalidateRect(Lesson().mainWindow, nullptr, erase ? TRUE : FALSE);
  if (update) UpdateWindow(Lesson().mainWindow);
}

void ShowChart() { ShowWindow(inventState().graphWindow, SW_SHOW); }

// The box is modeless, so it is closed by a command that HintCmd answers with DestroyWindow.
// SendMessage returns after that, and clearing the handle then makes a second call do nothing.
void CloseHintBox() {
  InventState& s = inventState();
  if (s.hintBox != nullptr) {
    SendMessage(s.hintBox, WM_COMMAND, 1, 0);
    s.hintBox = nullptr;
  }
}

void CorrectBox(bool systemModal) {
  MessageBox(Lesson().mainWindow, "    Correct Answer!", kTitle,
             MB_OK | MB_ICONEXCLAMATION | (systemModal ? MB_SYSTEMMODAL : 0));
}

// An answer dialog stands below the problem statement, at its left: the
// statement, and the problem list and score board at the right, stay in view.
void PlaceBelowStatement(HWND dialog) {
  // The position is worked out in client pixels of the main window and then converted to screen
  // coordinates. With a text height of 16 and a factor of 1 the dialog's top is at 160 + 8 = 168;
  // with a factor of 2 it is at 80 + 8 = 88.
  HWND main = Lesson().mainWindow;
  HDC dc = GetDC(main);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  ReleaseDC(main, dc);
  // A factor that is zero or negative is replaced by 1, so the division below stays defined.
  const float u = Lesson().uniformFactor > 0 ? Lesson().uniformFactor : 1.0f;
  // The statement's frame ends at ten lines over the factor (the paint's rule).
  POINT at{tm.tmAveCharWidth + 2, static_cast<int>(10 * tm.tmHeight / u) + tm.tmHeight / 2};
  ClientToScreen(main, &at);
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Yes to the quit question ends the problem and the session.
bool AskQuit(HWND dialog) {
  // The mode is read before it is set to kIdle further down, because both the question and the
  // caption depend on it.
  const bool cert = Certifying();
  const char* text = cert ? "Are you sure you want to exit Certification Mode?"
                          : "Are you sure you want to exit Practice Mode?";
  const char* caption = cert ? "End Certification" : "End Practice";
  if (MessageBox(dialog, text, caption, MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL) != IDYES) {
    return false;
  }
  lessons::LessonState& l = Lesson();
  // RunStepDialog looks at this flag once its modal dialog has returned, and that is what stops
  // the sequence. EndDialog alone would let the next step open.
  l.quitRequested = 1;
  EndDialog(dialog, 0);
  CloseHintBox();
  l.paintBackground = 1;
  // The repaint is queued and not forced, so the window is painted after the mode below has become
  // kIdle.
  RepaintMain(true, false);
  l.mode = kIdle;
  SetWindowText(l.mainWindow, kTitle);
  return true;
}

std::string DialogText(HWND dialog, int id) {
  char text[512] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

// The prompt as the dialog shows it, for the transcript.
std::string Prompt(HWND dialog) {
  // Some templates keep the prompt in item 1000, others split it over two items. A missing item
  // leaves the zeroed buffer of DialogText empty, so it leads to the second form just as an empty
  // item does.
  std::string p = DialogText(dialog, 1000);
  if (p.empty()) p = DialogText(dialog, kTextItem) + " " + DialogText(dialog, 1256);
  return p;
}

// The box after a wrong holding-cost choice: why the other kind is right.
INT_PTR HoldingTypeSolutionProc(HWND box, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) {
    std::string text = "Your answer is incorrect.\n\n";
    // modelChoice still holds the rejected choice here, since this box opens straight after the
    // choice dialog ends. The text is therefore picked by the wrong answer: 3002 after the
    // constant kind, 3001 after the other.
    text += lessons::GetResString(inventState().modelChoice == kConstantHolding ? 3002 : 3001);
    SetDlgItemText(box, kTextItem, text.c_str());
    lessons::PositionDialog(Lesson().mainWindow, box, true, 0, 0);
    return 1;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(box, 1);
    return 1;
  }
  return 0;
}

void ShowHoldingTypeSolution() {
  DialogBox(Lesson().instance, "INCORRECT2", Lesson().mainWindow, HoldingTypeSolutionProc);
}

// Adds a strike and paints at once. The count is compared with the allowed number in RunStepDialog
// when the current dialog has returned.
void Strike() {
  ++Lesson().strikes;
  RepaintMain(true, true);
}

// The choice dialogs: the model (1651 EOQ, 1652 discount) and the kind of
// holding cost (2010, 2011).
INT_PTR ChoiceDialog(HWND dialog, UINT msg, WPARAM wParam, int first, int second, bool holding) {
  // Both choice dialogs share this procedure. modelChoice holds the selected button's id, which is
  // a model button in the first dialog and a holding-cost kind in the second, so its meaning
  // depends on choiceHolding. The ids double as the values RightChoice returns.
  InventState& s = inventState();
  switch (msg) {
    case WM_INITDIALOG:
      PlaceBelowStatement(dialog);
      EnableWindow(GetDlgItem(dialog, kHintButton), Certifying() ? FALSE : TRUE);
      CheckRadioButton(dialog, first, second, first);
      SetFocus(GetDlgItem(dialog, first));
      s.modelChoice = first;
      s.choiceDialog = dialog;
      s.choiceHolding = holding;
      if (holding) ShowStepChart(s.step);
      // Returning 0 tells the dialog manager to keep the focus set above; returning 1 would let it
      // move the focus to its default control.
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == first || id == second) {
        CheckRadioButton(dialog, first, second, id);
        SetFocus(GetDlgItem(dialog, id));
        s.modelChoice = id;
        return 1;
      }
      if (id == kHintButton || id == kHintButton2) {
        // A choice dialog has a single hint level. The button is disabled afterwards and the focus
        // goes back to the selected radio button, since a disabled button should not keep it.
        s.hintLevel = 1;
        EnableWindow(GetDlgItem(dialog, kHintButton), FALSE);
        SetFocus(GetDlgItem(dialog, s.modelChoice));
        RepaintMain(false, false);
        return 1;
      }
      if (id == IDOK) {
        // The radio buttons may have been set without a command (a test's answer).
        if (IsDlgButtonChecked(dialog, second) == BST_CHECKED) s.modelChoice = second;
        // The first button is tested last, so it would win if both were checked. If neither is,
        // the choice recorded by the last command stands.
        if (IsDlgButtonChecked(dialog, first) == BST_CHECKED) s.modelChoice = first;
        const InventoryProblem& p = s.problem.problem;
        const bool right = s.modelChoice == RightChoice(p, holding);
        const std::string question =
            holding ? "What type of holding cost is involved?" : "Select the Appropriate Model:";
        const std::string typed = std::to_string(s.modelChoice);
        if (!right) {
          // Strikes are counted in certification only. A wrong choice still ends the dialog, and
          // the sequence goes on to its next step unless this strike reaches the limit.
          if (Certifying()) Strike();
          std::string message = "Your answer is incorrect.";
          if (holding) {
            message += "\n\n";
            message += lessons::GetResString(s.modelChoice == kConstantHolding ? 3002 : 3001);
          }
          WriteJudged(question, typed, platform::transcript::Verdict::Wrong, message);
          // The choice dialog is ended before the explanation opens, so the explanation is owned
          // by the main window and not by a dialog that is going away.
          EndDialog(dialog, 1);
          if (holding) {
            ShowHoldingTypeSolution();
          } else {
            DialogBox(Lesson().instance, "INCORRECT1", Lesson().mainWindow, About2);
          }
        } else {
          if (Certifying()) ++s.correctCount;
          WriteJudged(question, typed, platform::transcript::Verdict::Correct,
                      "    Correct Answer!");
          MessageBox(dialog, "    Correct Answer!", kTitle,
                     MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
          EndDialog(dialog, 1);
        }
        return 1;
      }
      if (id == IDCANCEL) {
        AskQuit(dialog);
        return 1;
      }
      if (id == kHelpCommand || id == kCalculator) {
        // Posting returns at once, and the dialog's own modal loop later delivers the command to
        // the main window. The choice dialog stays open meanwhile.
        PostMessage(Lesson().mainWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
        return 1;
      }
      return 0;
    }
    case WM_DESTROY:
      // The handle is cleared only if it is still this dialog's, so AnswerOpenDialogRight does not
      // use a destroyed window and a newer dialog's handle is kept.
      if (s.choiceDialog == dialog) s.choiceDialog = nullptr;
      return 0;
    default:
      return 0;
  }
}

INT_PTR WhichModelCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  return ChoiceDialog(dialog, msg, wParam, 1651, 1652, false);
}

INT_PTR Quantity1Cmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  return ChoiceDialog(dialog, msg, wParam, kConstantHolding, kPriceHolding, true);
}

// CheckAnswer raises hintLevel through HandleHint before it creates this box, so level 1 or 2 is
// already the hint to name. Any command destroys it; DestroyWindow is used because the box is
// modeless and EndDialog is for modal ones.
INT_PTR HintCmd(HWND dialog, UINT msg, WPARAM, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG: {
      const double down = Lesson().uniformFactor == 1.6f ? 0.4 : 0.5;
      lessons::PositionDialog(Lesson().mainWindow, dialog, false, 0.75, down);
      SetDlgItemText(dialog, 1551,
                     inventState().hintLevel == 1 ? "The first hint" : "The second hint");
      return 1;
    }
    case WM_COMMAND:
      DestroyWindow(dialog);
      return 1;
    default:
      return 0;
  }
}

INT_PTR EOQCorrectCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  InventState& s = inventState();
  const LedgerMath& m = inventLedger();
  switch (msg) {
    case WM_INITDIALOG: {
      char text[64] = "Q   =   ";
      // An EOQ problem gets the value from step 1, a discount problem from step 3, even where the
      // sequence skipped the step 3 dialog. It is rounded to four decimals and then shown without
      // any, so 447.2136 reads as 447.
      const double q = s.problem.problem.model == kEoqModel
                           ? m.round(EoqStepValue(s.problem.problem, m, 1), 4)
                           : m.round(DiscountStepValue(s.problem, m, 3), 4);
      AppendNumber(text, m, q, 0, true);
      SetDlgItemText(dialog, kTextItem, text);
      return 1;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

// The Hint command of an answer dialog.
void HandleHint(HWND dialog) {
  InventState& s = inventState();
  // Level 1 is the first hint and level 2 the second; a third request ends the step. Besides the
  // Hint command, CheckAnswer calls this after each judged answer, and presets hintLevel to steer
  // which branch runs.
  ++s.hintLevel;
  SetFocus(GetDlgItem(dialog, kAnswerEdit));
  CloseHintBox();
  if (s.hintLevel > 2) {
    // Running out of hints is not quitting: with the flag at 0, RunStepDialog lets the sequence
    // continue, unless the strikes have reached their limit.
    Lesson().quitRequested = 0;
    EndDialog(dialog, 1);
    ShowChart();
    RepaintMain(true, true);
  } else {
    RepaintMain(false, false);
  }
}

// The EOQ that later steps use is fixed by this step.
bool FixesTheEoq(const InventoryProblem& p, int step) {
  if (p.model == kEoqModel) return step == 1;
  // The sequence asks step 3 only when the holding cost is a rate of the price. For a constant
  // holding cost it goes from step 2 to step 4, so the EOQ has to be shown after step 2.
  return (p.holdingType == kPriceHolding && step == 3) ||
         (p.holdingType == kConstantHolding && step == 2);
}

// The feasible EOQ's cost is checked to five decimals, the others to their step's.
int FeasibleCostDecimals(bool feasibleCost) { return feasibleCost ? 5 : -1; }

// Judges one press of OK. Blank or refused input returns with the dialog open; an accepted answer
// ends it. A wrong one moves practice to the next hint or the solution, and ends the dialog in
// certification after one strike.
void CheckAnswer(HWND dialog, bool feasibleCost) {
  InventState& s = inventState();
  lessons::LessonState& l = Lesson();
  const LedgerMath& m = inventLedger();
  const std::string question = Prompt(dialog);
  char raw[20] = {};
  // At most 19 characters are read, the same length TrimAnswer cuts to.
  GetDlgItemText(dialog, kAnswerEdit, raw, sizeof raw);
  s.answerInvalid = 0;
  std::string text = raw;
  const std::size_t lead = text.find_first_not_of(' ');
  text = lead == std::string::npos ? "" : text.substr(lead);
  // An answer of spaces alone counts as blank. It is sent back in both modes without a strike, a
  // hint or a format error, and it must be caught here because AnswerWellFormed accepts empty
  // text.
  if (text.empty()) {
    WriteJudged(question, raw, platform::transcript::Verdict::Refused,
                "Your answer is blank.  Please enter an answer.");
    MessageBox(dialog, "Your answer is blank.  Please enter an answer.", kTitle,
               MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, kAnswerEdit));
    return;
  }
  text = TrimAnswer(text);
  const bool malformed = !AnswerWellFormed(text);
  if (malformed) {
    if (Certifying()) {
      // Certification gives no second try for a malformed answer: the mark makes the acceptance
      // test below fail, and the answer takes the path of a wrong one.
      s.answerInvalid = 1;
    } else {
      ++s.formatErrors;
      // In practice the first three malformed answers are sent back with a message. The fourth
      // raises the count to 4 and offers the solution instead.
      if (s.formatErrors < 4) {
        const char* message =
            "The answer which you have submitted is not in the proper format.  Please correct "
            "your answer and submit it again.";
        WriteJudged(question, text, platform::transcript::Verdict::Refused, message);
        MessageBox(dialog, message, "Improper Format", MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
        SetFocus(GetDlgItem(dialog, kAnswerEdit));
        return;
      }
      const int choice = MessageBox(dialog,
                                    "You have submitted your answer in an improper format several "
                                    "times.  Do you wish to have the answer displayed?",
                                    kTitle, MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL);
      if (choice != IDYES) {
        // Declining restarts the count, so three more malformed answers are sent back before the
        // offer returns.
        s.formatErrors = 0;
        WriteJudged(question, text, platform::transcript::Verdict::Refused, "improper format");
        SetFocus(GetDlgItem(dialog, kAnswerEdit));
        return;
      }
      s.answerInvalid = 1;
      // The value -1 is a marker and not a count. It tells the practice branch below to show the
      // solution at once instead of the next hint, and that branch resets it to 0.
      s.formatErrors = -1;
    }
  }
  SetText(s.lastAnswerText, text.c_str());
  const double value = AnswerValue(text);
  // answerInvalid is tested first, so a malformed answer is not compared with the step's value
  // even if its leading digits would match.
  const bool accepted = s.answerInvalid == 0 && AnswerAccepted(s.problem, m, s.step, value,
                                                               FeasibleCostDecimals(feasibleCost));
  if (accepted) {
    l.quitRequested = 0;
    if (Certifying()) ++s.correctCount;
    WriteJudged(question, text, platform::transcript::Verdict::Correct, "    Correct Answer!");
    // EndDialog hides the dialog and marks it for closing, but the window exists until its
    // procedure returns. The calls below can therefore still use the handle.
    EndDialog(dialog, 1);
    CloseHintBox();
    // HandleHint raises this to 0, which is below its limit, so the call clears the hint level and
    // queues a repaint without ending the step as unsolved.
    s.hintLevel = -1;
    HandleHint(dialog);
    CorrectBox(!feasibleCost);
    s.formatErrors = 0;
    if (FixesTheEoq(s.problem.problem, s.step)) {
      DialogBox(l.instance, "EOQCORRECTION", l.mainWindow, EOQCorrectCmd);
    }
    return;
  }
  s.answerInvalid = 1;
  CloseHintBox();
  if (Certifying()) {
    // HandleHint raises this to 2, still under its limit, so in certification it only repaints.
    // The dialog is ended further down, after the explanation has been shown.
    s.hintLevel = 1;
    ++l.strikes;
  }
  WriteJudged(
      question, text,
      malformed ? platform::transcript::Verdict::Refused : platform::transcript::Verdict::Wrong,
      malformed ? "improper format" : "Your answer is incorrect.");
  HandleHint(dialog);
  if (!Certifying()) {
    if (s.formatErrors == -1) {
      s.formatErrors = 0;
      EndDialog(dialog, 1);
      s.hintLevel = 3;
      ShowChart();
      RepaintMain(true, true);
    } else if (s.hintLevel >= 3) {
      // The Hint command has ended the step and shown its solution.
    } else {
      // The level is now 1 or 2. The box is shown without activation and disabled, so it cannot
      // take input from the answer dialog. The message CloseHintBox sends still reaches it,
      // because disabling blocks only mouse and keyboard input.
      s.hintBox = CreateDialog(l.instance, MAKEINTRESOURCE(1550), l.mainWindow, HintCmd);
      if (s.hintBox != nullptr) {
        ShowWindow(s.hintBox, SW_SHOWNOACTIVATE);
        EnableWindow(s.hintBox, FALSE);
      }
      SetFocus(GetDlgItem(dialog, kAnswerEdit));
    }
    return;
  }
  if (malformed) {
    MessageBox(dialog,
               "The answer which you have submitted is not in the proper format.  Click on "
               "\"OK\" to have the answer displayed.",
               "Improper Format", MB_OK | MB_ICONINFORMATION);
  } else {
    DialogBox(l.instance, MAKEINTRESOURCE(1470), l.mainWindow, InventAbout);
  }
  EndDialog(dialog, 1);
  // Level 3 is the state HandleHint reaches when the hints are used up, so a certification error
  // leaves the step in the same solved state as practice does.
  s.hintLevel = 3;
  ShowChart();
  RepaintMain(true, true);
}

// Upper bounds are exclusive and shown less one: bounds of 100 and 500 read as 100 to 499 units.
// The last interval has no upper end, so a lower bound of 500 reads as more than 499 units.
std::string IntervalRangeText(int k) {
  const InventState& s = inventState();
  const LedgerMath& m = inventLedger();
  const InventoryProblem& p = s.problem.problem;
  const IntervalRange r = IntervalBounds(p, k);
  char text[128] = {};
  if (IsLastInterval(p, k)) {
    SetText(text, "more than ");
    AppendNumber(text, m, r.lower - 1, 2, true);
    AppendText(text, " units.");
  } else {
    if (k == 0) {
      SetText(text, "0");
    } else {
      AppendNumber(text, m, r.lower, 2, true);
    }
    AppendText(text, " to ");
    AppendNumber(text, m, r.upper - 1, 2, true);
    AppendText(text, " units.");
  }
  return text;
}

// The range of order sizes of the current interval, after the prompt of
// the dialog that asks for its cost.
void AppendIntervalText(HWND dialog) {
  // For discount problems this runs for each numeric dialog except the feasible cost's, so
  // templates without the text item are skipped here.
  if (GetDlgItem(dialog, kTextItem) == nullptr) return;
  const std::string prompt =
      DialogText(dialog, kTextItem) + IntervalRangeText(inventState().problem.currentInterval);
  SetDlgItemText(dialog, kTextItem, prompt.c_str());
}

INT_PTR AnswerDialogProc(HWND dialog, UINT msg, WPARAM wParam, bool feasibleCost) {
  InventState& s = inventState();
  switch (msg) {
    case WM_INITDIALOG: {
      PlaceBelowStatement(dialog);
      s.answerDialog = dialog;
      s.answerFeasibleCost = feasibleCost;
      HWND edit = GetDlgItem(dialog, kAnswerEdit);
      // The edit control is subclassed so that AnswerEditProc sees its keys first. The previous
      // procedure is kept in one shared slot, so one answer dialog at a time can be open.
      s.editProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWLP_WNDPROC));
      SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswerEditProc));
      ShowWindow(s.graphWindow, SW_HIDE);
      ShowStepChart(s.step);
      SetDlgItemText(dialog, kAnswerEdit, "");
      s.hintBox = nullptr;
      if (s.problem.problem.model == kDiscountModel) {
        if (!feasibleCost) AppendIntervalText(dialog);
        // DataBoxText has nothing to list for a discount problem at step 2, so the button is off
        // there.
        EnableWindow(GetDlgItem(dialog, kDataCommand), s.step == 2 ? FALSE : TRUE);
      }
      if (Certifying()) EnableWindow(GetDlgItem(dialog, kHintButton), FALSE);
      SetFocus(edit);
      return 0;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          CheckAnswer(dialog, feasibleCost);
          return 1;
        case kHintButton:
        case kHintButton2:
          HandleHint(dialog);
          return 1;
        case kDataCommand:
          // SendMessage waits until the main window has handled the command, so the focus returns
          // to the answer box afterwards and not before.
          SendMessage(Lesson().mainWindow, WM_COMMAND, kDataCommand, 0);
          SetFocus(GetDlgItem(dialog, kAnswerEdit));
          return 1;
        case IDCANCEL:
          AskQuit(dialog);
          return 1;
        case kHelpCommand:
        case kCalculator:
          PostMessage(Lesson().mainWindow, WM_COMMAND, LOWORD(wParam), 0);
          return 1;
        default:
          return 0;
      }
    case WM_DESTROY: {
      // A dialog gets WM_DESTROY before its child windows are destroyed, so the edit control still
      // exists. Its own procedure is put back for the messages it has yet to receive.
      HWND edit = GetDlgItem(dialog, kAnswerEdit);
      if (edit != nullptr && s.editProc != nullptr) {
        SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.editProc));
      }
      if (s.answerDialog == dialog) s.answerDialog = nullptr;
      return 0;
    }
    default:
      return 0;
  }
}

INT_PTR ProbCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  return AnswerDialogProc(dialog, msg, wParam, false);
}

INT_PTR FeasibleCostCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  return AnswerDialogProc(dialog, msg, wParam, true);
}

// One dialog of a sequence; false when the sequence stops after it.
bool RunStepDialog(LPCSTR name, DLGPROC proc) {
  InventState& s = inventState();
  lessons::LessonState& l = Lesson();
  // State of the previous step is cleared before the dialog opens, and the main window is painted
  // without old hints or solution marks. The step number must be set by the caller first, since
  // the dialog reads it while it initializes.
  s.answerInvalid = 0;
  s.hintLevel = 0;
  s.solutionBoxShown = false;
  RepaintMain(true, true);
  DialogBox(l.instance, name, l.mainWindow, proc);
  // DialogBox returns after the dialog has ended, so both tests see its outcome. A wrong answer or
  // a shown solution does not stop the sequence; quitting does, and so does the last allowed
  // strike: with three allowed, the third one.
  return !(l.quitRequested == 1 || l.strikes >= l.strikesAllowed);
}

INT_PTR DataBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      lessons::PositionDialog(Lesson().mainWindow, dialog, false, 0.7, 0.5);
      SetDlgItemText(dialog, kTextItem, DataBoxText(inventState().step).c_str());
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// Finds the open choice or answer dialog, enters the right answer and presses OK; returns false
// when neither can take input. A dialog whose message box is open is disabled, so it is not
// answered twice.
bool AnswerOpenDialogRight() {
  InventState& s = inventState();
  // Only a dialog a student could answer: shown (an ended one is hidden
  // while it waits to be destroyed) and taking input.
  const auto open = [](HWND dialog) {
    return dialog != nullptr && IsWindowVisible(dialog) && IsWindowEnabled(dialog);
  };
  // OK pressed as a student presses it.
  const auto pressOk = [](HWND dialog) {
    // BM_CLICK is sent and not posted, so this returns only after the answer has been judged and
    // the message boxes it opened have been closed.
    if (HWND ok = GetDlgItem(dialog, IDOK); ok != nullptr && IsWindowEnabled(ok))
      SendMessage(ok, BM_CLICK, 0, 0);
  };
  if (HWND dialog = s.choiceDialog; open(dialog)) {
    const int choice = RightChoice(s.problem.problem, s.choiceHolding);
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(choice), 0);
    pressOk(dialog);
    return true;
  }
  HWND dialog = s.answerDialog;
  if (!open(dialog)) return false;
  const LedgerMath& m = inventLedger();
  // A step value of 1234.56789 is entered as 1234.5679 where four decimals apply, and as
  // 1234.56789 for the feasible EOQ's cost. Setting the text directly sends no WM_CHAR, so the key
  // filter is not involved.
  const int decimals = AnswerDecimals(s.step, FeasibleCostDecimals(s.answerFeasibleCost));
  char text[48] = {};
  std::snprintf(text, sizeof text, "%.*f", decimals,
                m.round(StepAnswer(s.problem, m, s.step), decimals));
  SetDlgItemText(dialog, kAnswerEdit, text);
  pressOk(dialog);
  return true;
}

std::string TrimAnswer(const std::string& typed) {
  // The cut to 19 characters comes first, so leading spaces use up part of that length. All
  // leading spaces are dropped but just one trailing space: two spaces after 12.5 leave one, which
  // AnswerWellFormed allows.
  std::string text = typed.substr(0, 19);
  const std::size_t lead = text.find_first_not_of(' ');
  text = lead == std::string::npos ? "" : text.substr(lead);
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Rejects a letter, a second space or a second decimal point. Empty text passes, so callers test
// for a blank answer first. The cast is needed because isalpha is undefined for negative char
// values.
bool AnswerWellFormed(const std::string& text) {
  int blanks = 0, points = 0;
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) return false;
    if (c == ' ' && ++blanks > 1) return false;
    if (c == '.' && ++points > 1) return false;
  }
  return true;
}

double AnswerValue(const std::string& text) {
  // Read as a decimal number after an optional dollar sign; reading stops
  // at the first character that cannot continue it.
  std::size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // For $-12.5 the dollar sign is skipped, the sign remembered, the digits build 1 and then 12,
  // and the 5 adds 5 * 0.1, giving -12.5. Text without digits gives 0. The point is the decimal
  // mark whatever the locale.
  double value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      value += (text[i] - '0') * scale;
      scale /= 10;
      ++i;
    }
  }
  return negative ? -value : value;
}

void RunEoqSequence(HWND) {
  InventState& s = inventState();
  const struct {
    const char* name;
  } kSteps[] = {{"OPTIMALEOQ"},
                {"EOQORDERINGCOST"},
                {"EOQHOLDINGCOST"},
                {"EOQTOTALCOST"},
                {"EOQREORDERPOINT"}};
  s.step = 0;
  if (!RunStepDialog("WHICHMODEL", WhichModelCmd)) return;
  // Step 0 is the model choice and the five dialogs are steps 1 to 5. The number is raised before
  // each dialog because the chart, the check and the data box all depend on it.
  for (const auto& step : kSteps) {
    ++s.step;
    if (!RunStepDialog(step.name, ProbCmd)) return;
  }
}

void RunDiscountSequence(HWND) {
  InventState& s = inventState();
  s.step = 0;
  if (!RunStepDialog("WHICHMODEL", WhichModelCmd)) return;
  s.step = 1;
  if (!RunStepDialog("QUANTITY1", Quantity1Cmd)) return;
  s.step = 2;
  if (!RunStepDialog("QUANTITYFEASIBLE", ProbCmd)) return;
  s.step = 3;
  // The number 3 is passed over without a dialog for a constant holding cost, so that the cost
  // steps are numbered 4 and 5 for both kinds.
  if (s.problem.problem.holdingType == kPriceHolding) {
    if (!RunStepDialog("QUANTITYEOQ", ProbCmd)) return;
  }
  s.step = 4;
  const int f = FeasibleInterval(s.problem.problem);
  s.problem.feasibleInterval = f;
  const int prices = PriceCount(s.problem.problem);
  // Costs are asked from the feasible interval upwards, one dialog for each price and all of them
  // at step 4. With a feasible interval of 1 and three prices, interval 1 uses dialog 606 and
  // interval 2 the range dialog.
  for (int j = f; j < prices; ++j) {
    // This has to be set before the dialog opens: the prompt, the data box and the step value all
    // take their interval from it.
    s.problem.currentInterval = j;
    bool goOn = true;
    if (j == f) {
      goOn = RunStepDialog(MAKEINTRESOURCE(606), FeasibleCostCmd);
    } else {
      s.rangeCostMode = 1;
      goOn = RunStepDialog("QUANTITYTOTALCOST", ProbCmd);
      // The mode is cleared before goOn is tested, so quitting or striking out in the dialog does
      // not leave it set.
      s.rangeCostMode = 0;
    }
    if (!goOn) return;
  }
  s.step = 5;
  RunStepDialog("QUANTITY3", ProbCmd);
}

void ShowDataBox(HWND owner, int, int) {
  DialogBox(Lesson().instance, "DATA1", owner != nullptr ? owner : Lesson().mainWindow,
            DataBoxProc);
}

// Lists the values the given step is worked out from. Combinations without a branch give an empty
// string, such as steps 1 and 2 of a discount problem.
std::string DataBoxText(int step) {
  InventState& s = inventState();
  const LedgerMath& m = inventLedger();
  InventoryProblem& p = s.problem.problem;
  char text[1024] = {};
  auto add = [&](const char* label, double v, int d, bool trim) {
    AppendText(text, label);
    AppendNumber(text, m, v, d, trim);
  };
  if (p.model == kEoqModel) {
    switch (step) {
      case 1:
      case 2:
      case 3:
        add("D = ", p.demand, 3, true);
        add("\nS = ", p.orderCost, 3, true);
        add("\nH = ", p.holdingCost, 3, true);
        if (step == 2) add("\nQ* = ", p.eoq[0], 1, true);
        if (step == 3) add("\nQ* = ", p.eoq[0], 0, true);
        break;
      case 4:
        // The total cost of step 4 is the sum of the two costs asked before it, so their computed
        // values are listed, whatever the student entered.
        add("Annual ordering cost for\nthe EOQ = ", EoqStepValue(p, m, 2), 2, true);
        add("\nAnnual holding cost for\nthe EOQ = ", EoqStepValue(p, m, 3), 2, true);
        break;
      case 5:
        add("Units produced annually = ", p.demand, 3, true);
        add("\nWork days per year = ", p.workDays, 3, true);
        add("\nLead time = ", p.leadTime, 3, true);
        AppendText(text, " days");
        break;
      default:
        break;
    }
    return text;
  }
  const bool rate = p.holdingType == kPriceHolding;
  const int f = FeasibleInterval(p);
  const int j = s.problem.currentInterval;
  // The feasible interval is costed at its own EOQ, the intervals above it at their lower end, the
  // smallest order that gets their price. If interval 2 starts at 1000, its Q is 1000.
  auto orderQ = [&](int k) { return k == f ? p.eoq[f] : IntervalBounds(p, k).lower; };
  if (!rate && step == 4) {
    add("D = ", p.demand, 3, true);
    add("\nS = ", p.orderCost, 2, true);
    add("\nH = ", p.holdingCost, 3, true);
    add("\nPrice for EOQ = ", p.price[f], 2, true);
    add("\nQ = ", orderQ(j), 0, false);
    add("\nP = ", p.price[j], 2, true);
  } else if (rate && (step == 3 || step == 4)) {
    add("D = ", p.demand, 3, true);
    add("\nS = ", p.orderCost, 2, true);
    add("\nI = ", p.holdingCost, 3, true);
    if (step == 3) {
      add("\nP = ", p.price[f], 3, true);
    } else {
      add("\nP = ", p.price[j], 3, true);
      add("\nQ = ", orderQ(j), 0, false);
    }
  } else if (step == 5) {
    const int prices = PriceCount(p);
    // The limit of 5 keeps k inside the six price slots.
    for (int k = f; k < prices && k <= 5; ++k) {
      // DiscountStepValue takes its interval from the context and not from an argument, so the
      // loop has to move currentInterval. It stays at the last interval listed when this returns.
      s.problem.currentInterval = k;
      const IntervalRange r = IntervalBounds(p, k);
      AppendText(text, "\nTC [");
      if (IsLastInterval(p, k)) {
        AppendNumber(text, m, r.lower, 0, true);
        AppendText(text, " or more");
      } else {
        if (k == 0) {
          AppendText(text, rate ? "1" : "0");
        } else {
          AppendNumber(text, m, r.lower, 0, true);
        }
        AppendText(text, ", ");
        AppendNumber(text, m, r.upper - 1, 0, true);
      }
      AppendText(text, "] = ");
      AppendNumber(text, m, DiscountStepValue(s.problem, m, 4), 0, false);
    }
  }
  return text;
}

LRESULT AnswerEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  InventState& s = inventState();
  // Character 22 is what Ctrl+V sends, so pasting is let through. Pasted text does not pass this
  // filter character by character, which is why CheckAnswer tests the format again.
  if (msg == WM_CHAR && wParam != 22) {
    const int c = static_cast<int>(wParam);
    // Codes 8, 9 and 13 are Backspace, Tab and Enter, which arrive as characters too and must
    // reach the control.
    if (std::isdigit(c) || c == 8 || c == 9 || c == 13) {
      // allowed
    } else if (c == '.') {
      char text[16] = {};
      GetWindowText(hwnd, text, 10);
      if (std::strchr(text, '.') != nullptr) {
        MessageBox(GetParent(hwnd),
                   "Sorry, once a decimal point is entered, another decimal point cannot be "
                   "entered.",
                   kTitle, MB_OK | MB_ICONEXCLAMATION);
        return 0;
      }
    } else {
      MessageBox(GetParent(hwnd),
                 "Sorry, letters or symbols ( except for a decimal point ) cannot be entered into "
                 "the answer box.",
                 kTitle, MB_OK | MB_ICONEXCLAMATION);
      return 0;
    }
  }
  // Everything not refused goes on to the saved procedure, which does the actual editing.
  // Returning 0 above without this call is what drops a character.
  return CallWindowProc(s.editProc, hwnd, msg, wParam, lParam);
}

INT_PTR GetProbNumCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      SetDlgItemText(dialog, kAnswerEdit, "");
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char text[80] = {};
        GetDlgItemText(dialog, kAnswerEdit, text, sizeof text);
        int n = 0;
        // The bound on n stops the reading before the number can overflow: 123456 is read as far
        // as 1234 and then refused as out of range.
        for (const char* c = text; std::isdigit(static_cast<unsigned char>(*c)) && n < 1000; ++c) {
          n = n * 10 + (*c - '0');
        }
        if (text[0] != '\0' && n >= 0 && n < 20) {
          // The number itself is the dialog's result. Since 0 is a valid problem number, closing
          // the box needs a result outside 0 to 19, hence the -1 below.
          EndDialog(dialog, n);
          return 1;
        }
        MessageBox(dialog, "Enter a problem number between 0 and 19.", "Invalid Problem Number!",
                   MB_OK);
        SetDlgItemText(dialog, kAnswerEdit, "");
        SetFocus(GetDlgItem(dialog, kAnswerEdit));
        return 1;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        // Closing the box asks for no particular interval.
        EndDialog(dialog, -1);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

INT_PTR About2(HWND box, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    lessons::PositionDialog(Lesson().mainWindow, box, true, 0, 0);
    return 1;
  }
  if (msg == WM_COMMAND) {
    EndDialog(box, 1);
    return 1;
  }
  return 0;
}

INT_PTR InventAbout(HWND dialog, UINT msg, WPARAM, LPARAM) {
  InventState& s = inventState();
  switch (msg) {
    case WM_INITDIALOG:
      // The flag lets one of these boxes be open at a time. A second one ends itself while
      // initializing and leaves the flag set, because the first is still open; a command in the
      // open box clears it.
      if (s.aboutOpen == 0) {
        lessons::PositionDialog(Lesson().mainWindow, dialog, false, 0.1, 0.95);
        s.aboutOpen = 1;
      } else {
        EndDialog(dialog, 0);
      }
      return 1;
    case WM_COMMAND:
      s.aboutOpen = 0;
      EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace inventory
