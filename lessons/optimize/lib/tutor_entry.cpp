// The formulation tutor's problem window (dialog 1603): entries of the
// objective function and the constraints, their check, explanation and
// hints, and the small dialogs it opens.
#include <cstdio>
#include <cstring>
#include <string>

#include "lessons/lib/lesson_commands.h"
#include "lessons/lib/lesson_dialogs.h"
#include "lessons/lib/lesson_utils.h"
#include "lessons/optimize/lib/tutor.h"
#include "lessons/optimize/lib/tutor_procs.h"
#include "platform/win/win32.h"

namespace formulation {

using namespace win32;
using lessons::LessonState;

namespace {

// Runs the window where the student types the objective function and then the constraints, one
// entry per round. ProbCmd receives the commands: a restart begins the next entry, OK sends the
// text through format check, parser and answer check, and a wrong answer leads to an explanation
// or a solution. A round ends by posting kEntryDone or kEndProblem to the main window, which
// restarts this dialog or closes the problem. Progress is shared through the tutor's entry state,
// where a row's entered flag takes it off the list of open rows. This pointer holds the edit
// field's former window procedure, to which TsbChildProc forwards.
WNDPROC g_editProc = nullptr;
// Handed from the parser's callbacks in submit to the notice boxes, whose WM_INITDIALOG reads
// them; they must be set before DialogBox is called.
char g_tooLongLetter = 0;
unsigned g_keptLength = 0;

void focusEdit(HWND dialog) { SetFocus(GetDlgItem(dialog, 1610)); }

void hideAndPost(HWND dialog, int command, LPARAM argument) {
  FormulationTutor& t = tutor();
  // Posted so that the main window acts after the dialog is hidden. If it were sent, kEntryDone
  // would show this dialog for the next entry and HideCurrent would hide it again.
  PostMessage(t.state.mainWindow, WM_COMMAND, static_cast<WPARAM>(command), argument);
  t.HideCurrent(dialog);
}

void listText(HWND list, const std::string& text, HFONT font) {
  lessons::WrapTextToList(list, -99, text, font);
}

void addLine(HWND list, const std::string& line) {
  SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

// The hint text of the current row into the list.
void buildHintText(HWND list, int level, int row) {
  // Level 1 writes guiding questions; higher levels write the solution. The row is -1 for the
  // objective, which has no name to look up.
  FormulationTutor& t = tutor();
  auto& e = t.entry;
  const std::string name = row >= 0 ? NamePhrase(t.problem, row, t.rules) : "";
  // The sentence about what the student seemed to be entering is written only when the text
  // follows a wrong answer, not when the Hint button was pressed.
  auto framing = [&] {
    if (e.hintFromError != 1) return;
    if (row >= 0) {
      addLine(list, "It appears that you were entering the constraint for");
      addLine(list, "the " + name + ".");
    } else {
      addLine(list, "Your formulation for the objective function is incorrect.");
    }
    addLine(list, "");
  };
  if (level == 1) {
    addLine(list, "Hint 1:");
    addLine(list, "");
    framing();
    addLine(list, "If you can answer the following question(s), you can formulate");
    addLine(list, row < 0 ? "the objective function." : "the constraint for the " + name + ".");
    addLine(list, "");
  } else {
    // A row whose solution has been shown counts as entered, so it is not offered for entry again.
    // The objective has no such flag.
    if (row >= 0) e.entered[static_cast<std::size_t>(row)] = 1;
    addLine(list, "Solution:");
    addLine(list, "");
    framing();
  }
  listText(list, t.ExplainRow(row, level), t.state.lessonFont);
  addLine(list, " ");
  addLine(list, " ");
  addLine(list, "NOTE : All Constraints must be on Right hand side");
}

}  // namespace

// Filters typing in the answer field. Return submits, F1 to F3 insert the relation signs, and
// characters that cannot occur in an answer are swallowed before the edit control sees them.
LRESULT TsbChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  FormulationTutor& t = tutor();
  if (msg == WM_KEYDOWN) {
    switch (wParam) {
      case VK_RETURN:
        SendMessage(GetParent(hwnd), WM_COMMAND, IDOK, 0);
        SetFocus(hwnd);
        break;
      case VK_F1:
        // The cast to unsigned char matters where plain char is signed: a sign above 127 would
        // otherwise be widened to a negative value and reach the edit control as a different code.
        // The message comes back through this procedure and passes the filter below.
        SendMessage(hwnd, WM_CHAR, static_cast<unsigned char>(kAtMostChar), 0);
        return 0;
      case VK_F2:
        SendMessage(hwnd, WM_CHAR, static_cast<unsigned char>(kAtLeastChar), 0);
        return 0;
      case VK_F3:
        SendMessage(hwnd, WM_CHAR, static_cast<unsigned char>(kThirdSignChar), 0);
        return 0;
      default:
        break;
    }
  } else if (msg == WM_CHAR) {
    const auto c = static_cast<char>(wParam & 0xFF);
    const bool digit = c >= '0' && c <= '9';
    // Code 8 is backspace, without which nothing could be erased. Tab, return and Ctrl+V, codes 9,
    // 13 and 22, pass only when keyboardVariables is 3.
    const bool allowed = digit || c == 8 || c == ' ' || c == '+' || c == '-' || c == '.' ||
                         c == '<' || c == '=' || c == '>' || IsKeyLetter(c, t.rules) ||
                         c == kAtMostChar || c == kAtLeastChar || c == kThirdSignChar ||
                         (t.rules.keyboardVariables == 3 && (c == 9 || c == 13 || c == 22));
    if (!allowed) return 0;
  }
  return CallWindowProc(g_editProc, hwnd, msg, wParam, lParam);
}

INT_PTR TooLongCmd(HWND dialog, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    // SetDlgItemText needs a zero-terminated string, so the single letter gets its own terminator.
    const char letter[2] = {g_tooLongLetter, 0};
    SetDlgItemText(dialog, 1650, letter);
    return 1;
  }
  if (msg == WM_COMMAND) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

INT_PTR TooManyCmd(HWND dialog, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    SetDlgItemInt(dialog, 2310, g_keptLength, FALSE);
    return 1;
  }
  if (msg == WM_COMMAND) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

// The box of a constraint entered a second time (Linear Programming I).
INT_PTR CorrectConstrCmd(HWND dialog, UINT msg, WPARAM, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    // lastMatched is -1 until a constraint has been matched, and row 0 then keeps the index valid.
    // For a repeated constraint submit has turned the check's -3 into 2.
    const int row = t.lastMatched < 0 ? 0 : t.lastMatched;
    const std::string text =
        "the " + t.problem.constraintName[static_cast<std::size_t>(row)] +
        KindWord(t.problem.constraintKind[static_cast<std::size_t>(row)], t.rules) + ".";
    SetDlgItemText(dialog, 1490, text.c_str());
    lessons::PositionDialog(t.state.mainWindow, dialog, true, 0, 0);
    return 1;
  }
  if (msg == WM_COMMAND) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

// The box of a problem finished with every constraint in (Linear Programming I).
INT_PTR Correct1Cmd(HWND dialog, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    lessons::PositionDialog(tutor().state.mainWindow, dialog, true, 0, 0);
    return 1;
  }
  if (msg == WM_COMMAND) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

INT_PTR DoExplanCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  // Static because the choice must survive between messages of the same box. It is set back at
  // each opening, so an earlier choice does not carry over.
  static int checked = 2410;
  if (msg == WM_INITDIALOG) {
    lessons::PositionDialog(t.state.mainWindow, dialog, false, 0.5, 0.75);
    checked = 2410;
    CheckDlgButton(dialog, 2410, BST_CHECKED);
    CheckDlgButton(dialog, 2420, BST_UNCHECKED);
    return 1;
  }
  if (msg != WM_COMMAND) return 0;
  const int id = LOWORD(wParam);
  if (id == 2410 || id == 2420) {
    checked = id;
    CheckDlgButton(dialog, id, BST_CHECKED);
    CheckDlgButton(dialog, id == 2410 ? 2420 : 2410, BST_UNCHECKED);
    return 1;
  }
  if (id == IDOK) {
    EndDialog(dialog, checked);
    return 1;
  }
  if (id == IDCANCEL) {
    // Cancel counts as the first button, which submit takes as going back to the answer field with
    // the entry still open.
    EndDialog(dialog, 2410);
    return 1;
  }
  return 0;
}

// Explains a wrong answer: the typed line, markers under it, a lettered paragraph for each point
// and closing lines.
INT_PTR WrongCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    lessons::PositionDialog(t.state.mainWindow, dialog, false, 0, 0.1);
    t.SetLessonFont(dialog, 1710);
    HWND list = GetDlgItem(dialog, 1710);
    const int row = t.entry.askedConstraint;
    // The explanation ends this entry, so the row is marked as entered and WhichConstCmd does not
    // offer it again.
    if (row >= 0) t.entry.entered[static_cast<std::size_t>(row)] = 1;
    addLine(list, "");
    if (row >= 0) {
      listText(list,
               "It appears that you were entering the constraint for the " +
                   NamePhrase(t.problem, row, t.rules) + ".",
               nullptr);
      addLine(list, "");
    }
    Explanation e = BuildExplanation(t.problem, t.parsed, row, t.rules);
    const AnnotatedAnswer a = AnnotateAnswer(t.parsed, e, row >= 0);
    addLine(list, a.line);
    // The markers' columns are the answer line's characters, wherever the
    // list's font puts them.
    HDC dc = GetDC(list);
    // A fresh device context does not carry the list's font. Without this selection the widths
    // would be measured in another font and the markers would stand under the wrong characters.
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(list, WM_GETFONT, 0, 0)));
    const auto width = [dc](const std::string& text) {
      SIZE size{};
      GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
      return static_cast<int>(size.cx);
    };
    for (const std::string& m : a.markers) addLine(list, AlignMarkers(a.line, m, width));
    // The former font goes back before the context is released, since the list's font must not
    // stay selected in it.
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    addLine(list, "");
    for (std::size_t i = 0; i < e.paragraphs.size(); ++i) {
      // Paragraphs are lettered from A, so index 2 begins with "C. ".
      listText(list, std::string(1, static_cast<char>('A' + i)) + ". " + e.paragraphs[i],
               t.state.lessonFont);
      addLine(list, "");
    }
    for (const std::string& c : e.closing) {
      if (c.empty())
        addLine(list, "");
      else
        listText(list, c, t.state.lessonFont);
    }
    lessons::RefreshListBox(list);
    addLine(list, "");
    addLine(list, "");
    addLine(list, "NOTE : All Constraints must be on Right hand side");
    SetFocus(list);
    // The lines are read back after the closing note has been added, so the transcript has the
    // whole list.
    t.ShowLines("explanation", t.ListLines(list), t.entry.entryCount + 2);
    return 1;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

INT_PTR Hint2Cmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    lessons::PositionDialog(t.state.mainWindow, dialog, false, 0, 0.1);
    t.SetLessonFont(dialog, 1710);
    // Raised before the text is built. The first press of Hint gives level 1, the questions; the
    // second gives level 2, the solution. After a wrong objective hintSequence presets 2, so
    // ExplainRow is called with 3, which also counts as a solution.
    ++t.entry.hintLevel;
    if (t.entry.hintLevel > 1 && t.entry.hintRow >= 0)
      t.entry.entered[static_cast<std::size_t>(t.entry.hintRow)] = 1;
    HWND list = GetDlgItem(dialog, 1710);
    buildHintText(list, t.entry.hintLevel, t.entry.hintRow);
    lessons::RefreshListBox(list);
    SetFocus(list);
    t.ShowLines(t.entry.hintLevel > 1 ? "solution" : "hint", t.ListLines(list),
                t.entry.entryCount + 2);
    return 1;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

// Asks which open constraint comes next and returns its row as the dialog's result. Cancel is not
// handled, so the box stays until a row is chosen.
INT_PTR WhichConstCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  HWND list = GetDlgItem(dialog, 2010);
  if (msg == WM_INITDIALOG) {
    const int n = t.ListOpenEntries(dialog, 2010);
    // Nothing is open: -20 tells startEntry so, and differs from the row numbers and from the
    // objective's -1. Ending the dialog during WM_INITDIALOG closes it before it is shown.
    if (n == 0) {
      t.entry.problemFinished = 1;
      EndDialog(dialog, -20);
      return 1;
    }
    // One open row leaves nothing to choose, so it is returned without showing the box.
    if (n == 1) {
      EndDialog(dialog, t.openEntries[0]);
      return 1;
    }
    SendMessage(list, LB_SETCURSEL, 0, 0);
    lessons::PositionDialog(t.state.mainWindow, dialog, false, 0.5, 0.75);
    SetFocus(list);
    return 1;
  }
  if (msg == WM_COMMAND &&
      (LOWORD(wParam) == IDOK || (LOWORD(wParam) == 2010 && HIWORD(wParam) == LBN_DBLCLK))) {
    int sel = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    if (sel < 0) sel = 0;
    // The list position is not the constraint's number; openEntries, filled with the list, holds
    // the number.
    EndDialog(dialog, t.openEntries[static_cast<std::size_t>(sel)]);
    return 1;
  }
  return 0;
}

INT_PTR FinishedCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    t.ListOpenEntries(dialog, 1910);
    lessons::RefreshListBox(GetDlgItem(dialog, 1910));
    SetFocus(GetDlgItem(dialog, 1910));
    return 1;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // ProbCmd reads this flag after the box closes, rather than the box's result, to decide
    // whether the problem ends with entries still open.
    t.entry.problemFinished = LOWORD(wParam) == IDOK ? 1 : 0;
    EndDialog(dialog, LOWORD(wParam));
    return 1;
  }
  return 0;
}

INT_PTR ConstListCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  FormulationTutor& t = tutor();
  if (msg == WM_INITDIALOG) {
    lessons::PositionDialog(t.state.mainWindow, dialog, true, 0, 0);
    t.SetLessonFont(dialog, 1710);
    HWND list = GetDlgItem(dialog, 1710);
    addLine(list, t.entry.formulationOpen == 1
                      ? "This is your formulation of the problem so far:"
                      : "This is the complete formulation of the problem:");
    addLine(list, " ");
    // Counts rows listed, not the heading already added. With none, a notice is shown and this
    // dialog ends before it appears.
    if (t.ListFormulation(dialog, 1, 0) == 0) {
      DialogBox(t.state.instance, MAKEINTRESOURCE(2110), t.state.mainWindow, lessons::About);
      EndDialog(dialog, 1);
      return 1;
    }
    lessons::RefreshListBox(list);
    SetFocus(list);
    t.ShowLines("formulation", t.ListLines(list), t.entry.entryCount + 2);
    return 1;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, 1);
    return 1;
  }
  return 0;
}

INT_PTR ProbCompleteCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) return 1;
  if (msg == WM_COMMAND) {
    // Cancel becomes No; other buttons return their own id, and OnProblemEnd looks for IDYES.
    EndDialog(dialog, LOWORD(wParam) == IDCANCEL ? IDNO : LOWORD(wParam));
    return 1;
  }
  return 0;
}

namespace {

// Begins the next entry: raises the count, clears the field and settles which row is asked. The
// first entry is the objective; later ones ask WhichConstCmd.
void startEntry(HWND dialog) {
  FormulationTutor& t = tutor();
  auto& e = t.entry;
  e.problemFinished = 0;
  // Must come before the steps below, which read it: 1 selects the objective and larger values a
  // constraint.
  ++e.entryCount;
  e.hintFromError = 0;
  // In certification submit gives a strike and goes straight to the explanation, without offering
  // another try, and the Hint button is disabled.
  t.noChoiceDialog = t.InCertification() ? 1 : 0;
  EnableWindow(GetDlgItem(dialog, kHintCommand), t.InCertification() ? FALSE : TRUE);
  if (t.rules.firstLessonTexts)
    EnableWindow(GetDlgItem(dialog, kFinishedCommand), t.InCertification() ? FALSE : TRUE);
  SetDlgItemText(dialog, 1610, "");
  if (e.entryCount == 1) {
    // The list of symbols is modal and comes up once per problem, before the objective is typed,
    // so the student knows which letters to use.
    SendMessage(dialog, WM_COMMAND, kVariablesCommand, 0);
    e.askedConstraint = -1;
  } else {
    e.askedConstraint = static_cast<int>(
        DialogBox(t.state.instance, MAKEINTRESOURCE(2500), t.state.mainWindow, WhichConstCmd));
  }
  SetDlgItemText(dialog, 1650, t.EntryQuestion().c_str());
  // A quit may have been requested before this entry began; the problem is then ended instead of
  // asking.
  if (t.state.quitRequested != 0) {
    hideAndPost(dialog, lessons::kEndProblem, 0);
    return;
  }
  // The lParam of 1 marks this as the tutor's own call. ProbCmd then posts kEntryDone without the
  // question about unfinished entries.
  if (e.askedConstraint == -20 && !t.InCertification())
    SendMessage(dialog, WM_COMMAND, kFinishedCommand, 1);
}

// Takes one answer through refusal, correct or wrong. A refused answer costs no strike and leaves
// the entry open.
void submit(HWND dialog) {
  FormulationTutor& t = tutor();
  LessonState& s = t.state;
  auto& e = t.entry;
  char buffer[80] = {};
  // The size of 78 includes the terminating zero, so at most 77 characters are read, the same as
  // the limit set on the edit field. Text put in by a script is not held by that limit and is cut
  // here.
  GetDlgItemText(dialog, 1610, buffer, 78);
  buffer[77] = '\0';
  t.answerText = buffer;
  // Question and step are taken before the check, so the transcript records them as they stood
  // when the answer was given.
  const std::string question = t.EntryQuestion();
  const int step = e.entryCount + 2;
  if (t.answerText.find_first_not_of(' ') == std::string::npos) {
    const char* text = "Your answer is blank.  Please enter an answer.";
    t.Judge(step, question, t.answerText, platform::transcript::Verdict::Refused, text);
    MessageBox(dialog, text, t.params.title.c_str(), MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    focusEdit(dialog);
    return;
  }
  if (ValidateAnswerFormat(t.answerText, t.rules) == 0) {
    const char* text = "Your answer is in improper format.";
    t.Judge(step, question, t.answerText, platform::transcript::Verdict::Refused, text);
    MessageBox(dialog, text, t.params.title.c_str(), MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
    focusEdit(dialog);
    return;
  }
  ParserBoxes boxes;
  // The parser reports overlong input through these callbacks, and the notice appears while
  // parsing is still under way.
  boxes.sectionTooLong = [&](char letter) {
    g_tooLongLetter = letter;
    DialogBox(s.instance, MAKEINTRESOURCE(2350), dialog, TooLongCmd);
  };
  boxes.answerTooLong = [&](unsigned kept) {
    g_keptLength = kept;
    DialogBox(s.instance, MAKEINTRESOURCE(2300), dialog, TooManyCmd);
  };
  const int errors = ParseAnswer(t.answerText, t.parsed, t.rules, boxes);
  const int asked = e.askedConstraint;
  const CheckResult check = CheckAnswer(t.problem, e, t.parsed, t.InCertification(), t.rules);
  // A constraint typed again is told by -(c + 1): the box that cautions names c.
  if (check.result == -1)
    t.lastMatched = -check.found - 1;
  else if (check.found >= 0)
    t.lastMatched = check.found;
  if (EntryCorrect(check, errors, t.InCertification(), e)) {
    s.quitRequested = 0;
    // True when the student typed a correct constraint other than the one asked, for example row 2
    // when row 0 was asked. It is still accepted and affects only the box's caption.
    const bool other =
        !t.InCertification() && check.result == 0 && e.entryCount > 1 && check.found != asked;
    t.Judge(step, question, t.answerText, platform::transcript::Verdict::Correct,
            "Correct Answer!");
    if (t.rules.firstLessonTexts && check.result == -1)
      DialogBox(s.instance, MAKEINTRESOURCE(1495), s.mainWindow, CorrectConstrCmd);
    else
      t.CorrectBox(other && t.rules.keyboardVariables == 6 ? "Linear Programmig II"
                                                           : t.params.title);
    hideAndPost(dialog, kEntryDone, 0);
    return;
  }
  if (t.noChoiceDialog == 0) {
    t.Judge(step, question, t.answerText, platform::transcript::Verdict::Wrong, "Incorrect Answer");
    // Choosing another try returns here with the entry open and its count unchanged; the other
    // choice goes on to the explanation.
    if (DialogBox(s.instance, MAKEINTRESOURCE(2400), s.mainWindow, DoExplanCmd) == 2410) {
      focusEdit(dialog);
      return;
    }
  } else {
    t.Strike(step, question, t.answerText, "Explanation of Error");
  }
  // hintSequence sets the row itself only for the Hint button, so after an error it must be set
  // before kExplainCommand is sent.
  if (e.entryCount == 1)
    e.hintRow = -1;
  else
    e.hintRow = asked;
  // Sent, so the modal explanation has been read and closed before the strikes are tested.
  SendMessage(dialog, WM_COMMAND, kExplainCommand, 1);
  if (t.StrikesExhausted()) {
    // Goes through the Cancel branch of ProbCmd, which skips the exit question when certification
    // strikes are used up.
    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  hideAndPost(dialog, kEntryDone, 0);
}

void hintSequence(HWND dialog, bool fromError) {
  FormulationTutor& t = tutor();
  LessonState& s = t.state;
  auto& e = t.entry;
  if (!fromError) e.hintRow = e.entryCount > 1 ? e.askedConstraint : -1;
  t.GreyMenu(2, 4, true);
  DrawMenuBar(s.mainWindow);
  if (fromError) {
    e.hintFromError = 1;
    // Constraints get the marked-up explanation. The objective does too, unless the problem sets
    // objectiveBySolution, in which case its solution is shown instead.
    if (e.hintRow >= 0 || t.problem.objectiveBySolution == 0) {
      DialogBox(s.instance, MAKEINTRESOURCE(1700), s.mainWindow, WrongCmd);
    } else {
      e.hintLevel = 2;
      DialogBox(s.instance, MAKEINTRESOURCE(9700), s.mainWindow, Hint2Cmd);
    }
  } else {
    e.hintFromError = 0;
    DialogBox(s.instance, MAKEINTRESOURCE(7700), s.mainWindow, Hint2Cmd);
  }
  t.GreyMenu(2, 3, false);
  DrawMenuBar(s.mainWindow);
  focusEdit(dialog);
  // Cleared so that a later press of Hint does not speak of an error.
  e.hintFromError = 0;
}

}  // namespace

INT_PTR ProbCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  FormulationTutor& t = tutor();
  LessonState& s = t.state;
  auto& e = t.entry;
  if (msg == WM_INITDIALOG) {
    HWND edit = GetDlgItem(dialog, 1610);
    // Done once, when the dialog is created. Repeating it would store TsbChildProc as its own
    // successor, and each message would then call itself without end.
    g_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TsbChildProc)));
    SendMessage(edit, EM_LIMITTEXT, 77, 0);
    SetDlgItemText(dialog, 2700, std::string(1, kAtMostChar).c_str());
    SetDlgItemText(dialog, 2710, std::string(1, kAtLeastChar).c_str());
    SetDlgItemText(dialog, 2720, std::string(1, kThirdSignChar).c_str());
    return 1;
  }
  if (msg != WM_COMMAND) return 0;
  switch (LOWORD(wParam)) {
    case lessons::kRestartDialog:
      // The lesson font comes after the dialog was made: give it on every start.
      for (int item : {1610, 2700, 2710, 2720}) t.SetLessonFont(dialog, item);
      startEntry(dialog);
      return 1;
    case IDOK:
      submit(dialog);
      return 1;
    case kHintCommand:
      hintSequence(dialog, false);
      return 1;
    case kExplainCommand:
      // submit sends 1 after a wrong answer; another value makes this the same as the Hint button.
      hintSequence(dialog, lParam == 1);
      return 1;
    case kConstraintsCommand:
      DialogBox(s.instance, MAKEINTRESOURCE(8700), s.mainWindow, ConstListCmd);
      focusEdit(dialog);
      return 1;
    case kVariablesCommand:
      DialogBox(s.instance, MAKEINTRESOURCE(1800), s.mainWindow, VarListCmd);
      focusEdit(dialog);
      return 1;
    case kFinishedCommand:
      // Three cases: the tutor's own call moves on as after an entry, a full set of constraints
      // ends the problem as completed, and otherwise FinishedCmd asks whether to stop with entries
      // open.
      if (lParam == 1) {
        e.problemFinished = 1;
        hideAndPost(dialog, kEntryDone, 1);
      } else if (CountEntered(t.problem, e) >= t.problem.constraintCount) {
        if (t.rules.firstLessonTexts)
          DialogBox(s.instance, MAKEINTRESOURCE(1460), s.mainWindow, Correct1Cmd);
        else
          t.CorrectBox(t.params.title);
        e.problemFinished = 1;
        // The argument 1 reports completion; the branch for an unfinished problem posts 0.
        hideAndPost(dialog, lessons::kEndProblem, 1);
      } else {
        DialogBox(s.instance, MAKEINTRESOURCE(1900), s.mainWindow, FinishedCmd);
        if (e.problemFinished) {
          hideAndPost(dialog, lessons::kEndProblem, 0);
          SetFocus(s.mainWindow);
          t.OnQuitProblem();
        } else {
          focusEdit(dialog);
        }
      }
      return 1;
    case IDCANCEL: {
      bool yes = true;
      // With the certification strikes used up the problem must end, so the student is not asked
      // and cannot stay by answering No.
      if (!(t.InCertification() && s.strikes >= s.strikesAllowed)) yes = t.AskExit();
      if (yes) {
        s.quitRequested = 1;
        hideAndPost(dialog, lessons::kEndProblem, 0);
        SetFocus(s.mainWindow);
        t.OnQuitProblem();
      }
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace formulation
