/*
 * Registers named script verbs that work the tutor through its own menus, buttons, text boxes and
 * drawing calls, so a scripted run goes through the same handlers as a user. Most verbs first look
 * at whether the window is loaded and the control enabled, and do nothing when it is not. Submit,
 * end and tutor verbs choose their window by the session's level at the moment they run. Drawing
 * verbs queue the text a dialog will ask for, then imitate a press, move and release.
 */
#include "tutors/reliable/ui/reliable_script.h"

#include <cstdlib>

#include "platform/forms/app.h"
#include "platform/gui/script.h"
#include "shell/session/tutorscript.h"
#include "tutors/reliable/ui/demonstration.h"
#include "tutors/reliable/ui/help_window.h"
#include "tutors/reliable/ui/reliable_app.h"
#include "tutors/reliable/ui/tutor_window.h"
#include "tutors/reliable/ui/windows.h"
#include "tutors/reliable/ui/work_area.h"

namespace reliable::ui {

namespace {

// Keys go through the box's key filter as typing does; what it accepts goes in.
void TypeInto(forms::TextBox& box, const std::string& text) {
  // The cast through unsigned char keeps bytes above 127 from becoming negative key codes. The
  // filter gets key as a variable it can change: zero drops the character, and another value is
  // what goes in.
  for (char c : text) {
    int key = static_cast<unsigned char>(c);
    if (box.onKeyPress) box.onKeyPress(key);
    if (key != 0) box.SelText(std::string(1, static_cast<char>(key)));
  }
}

}  // namespace

// The script is static and its verbs keep the pointer to app, so app must stay alive for as long
// as the script can run a step.
void StartReliableScript(ReliableTutor& app) {
  static platform::gui::Script script;
  ReliableTutor* a = &app;
  script.mainWindow = [a] { return a->Form_StartUp().frame(); };
  // A button of the level's window: the work area's at level C, else the answer box's.
  auto press = [a](forms::CommandButton WorkArea::*work, forms::CommandButton AnswerBox::*box) {
    WorkArea& w = a->frmAnswer();
    AnswerBox& b = a->ReliabilityBox();
    // The level is read at each press, not at registration, so one verb follows the session from
    // the answer box to the work area. Level 3 is level C.
    if (a->session().State().level == 3) {
      if (w.IsLoaded() && (w.*work).Enabled()) (w.*work).click();
    } else if (b.IsLoaded() && (b.*box).Enabled()) {
      (b.*box).click();
    }
  };
  // These actions are matched by position, so their order matters: level A, certification, submit,
  // end, and last the unloading of the main window.
  shell::AddTutorVerbs(script, {[a] { a->Form_StartUp().mnuLevelA.click(); },
                                [a] { a->Form_StartUp().mnuCertify.click(); },
                                [press] { press(&WorkArea::cmdSubmit, &AnswerBox::okbutn); },
                                [press] { press(&WorkArea::cmdExit, &AnswerBox::killbutn); },
                                [a] { a->Form_StartUp().Unload(); }});
  using platform::gui::ScriptStep;
  auto verb = [](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  verb("level", [a](const ScriptStep& s) {
    const std::string w = s.word(0);
    MainWindow& m = a->Form_StartUp();
    // Any word other than B or C, in either case, selects level A, so "level b" clicks mnuLevelB
    // and a bare "level" clicks mnuLevelA.
    forms::Menu& item = w == "C" || w == "c"   ? m.mnuLevelC
                        : w == "B" || w == "b" ? m.mnuLevelB
                                               : m.mnuLevelA;
    if (item.Enabled()) item.click();
  });
  verb("answer", [a](const ScriptStep& s) {
    AnswerBox& b = a->ReliabilityBox();
    if (!b.IsLoaded() || !b.answerbox1.Enabled()) return;
    // Emptied first so that the new text replaces the old answer instead of joining it.
    b.answerbox1.Text("");
    TypeInto(b.answerbox1, s.rest);
  });
  verb("paste", [a](const ScriptStep& s) {
    AnswerBox& b = a->ReliabilityBox();
    if (!b.IsLoaded() || !b.answerbox1.Enabled()) return;
    forms::Clipboard().SetText(s.rest);
    // 22 is the character code of Ctrl+V. The verb inserts nothing itself: the box's key filter
    // has to take the text from the clipboard, which is why the clipboard is set first.
    int key = 22;
    if (b.answerbox1.onKeyPress) b.answerbox1.onKeyPress(key);
  });
  verb("tutor", [press](const ScriptStep&) { press(&WorkArea::cmdTutor, &AnswerBox::tutrbutn); });
  verb("solution", [a](const ScriptStep&) {
    TutorWindow& t = a->tutor();
    if (t.IsLoaded() && t.Visible() && t.answerMnuOpt.Enabled()) t.answerMnuOpt.click();
  });
  // The lecture page N (1-based item of the Lecture menu), hint page K, the page buttons.
  verb("lecture", [a](const ScriptStep& s) {
    TutorWindow& t = a->tutor();
    // Script numbers start at 1 and the menu array at 0, so "lecture 3" clicks mnuPg[2]. Text that
    // is no number gives -1, and exists() is asked before the array is indexed.
    const int item = std::atoi(s.word(0).c_str()) - 1;
    if (t.IsLoaded() && t.Visible() && t.nexthintMnuOpt.Enabled() && t.mnuPg.exists(item) &&
        t.mnuPg[item].Visible() && t.mnuPg[item].Enabled())
      t.mnuPg[item].click();
  });
  verb("hint", [a](const ScriptStep& s) {
    TutorWindow& t = a->tutor();
    // Unlike the lecture number, this one is used unshifted: "hint 2" clicks mnuHint[2].
    const int k = std::atoi(s.word(0).c_str());
    if (t.IsLoaded() && t.Visible() && t.mnuHints.Enabled() && t.mnuHint.exists(k) &&
        t.mnuHint[k].Visible() && t.mnuHint[k].Enabled())
      t.mnuHint[k].click();
  });
  verb("nextpage", [a](const ScriptStep&) {
    TutorWindow& t = a->tutor();
    if (t.IsLoaded() && t.Visible() && t.Command1.Visible() && t.Command1.Enabled())
      t.Command1.click();
  });
  verb("prevpage", [a](const ScriptStep&) {
    TutorWindow& t = a->tutor();
    if (t.IsLoaded() && t.Visible() && t.Command2.Visible() && t.Command2.Enabled())
      t.Command2.click();
  });
  // The work area's Help and the help window's buttons and Close.
  verb("help", [a](const ScriptStep&) {
    WorkArea& w = a->frmAnswer();
    if (w.IsLoaded() && w.cmdHelp.Enabled()) w.cmdHelp.click();
  });
  auto helpButton = [a](forms::CommandButton HelpWindow::*button) {
    HelpWindow& h = a->Help();
    if (h.IsLoaded() && (h.*button).Enabled()) (h.*button).click();
  };
  verb("helpnext", [helpButton](const ScriptStep&) { helpButton(&HelpWindow::Command1); });
  verb("helpprev", [helpButton](const ScriptStep&) { helpButton(&HelpWindow::Command2); });
  verb("closehelp", [a](const ScriptStep&) {
    if (a->Help().IsLoaded()) a->Help().closemnuopt.click();
  });
  // The Demonstration menu and the demonstration window's buttons.
  verb("demo", [a](const ScriptStep&) {
    if (a->Form_StartUp().mnuDemo.Enabled()) a->Form_StartUp().mnuDemo.click();
  });
  auto demoButton = [a](int index) {
    DemoWindow& d = a->demo();
    if (d.IsLoaded() && d.cmddemo[index].Enabled()) d.cmddemo[index].click();
  };
  verb("demoprior", [demoButton](const ScriptStep&) { demoButton(shell::DemoFrame::kPrior); });
  verb("demonext", [demoButton](const ScriptStep&) { demoButton(shell::DemoFrame::kNext); });
  verb("demoend", [demoButton](const ScriptStep&) { demoButton(shell::DemoFrame::kEnd); });
  verb("closetutor", [a](const ScriptStep&) {
    TutorWindow& t = a->tutor();
    if (t.IsLoaded() && t.Visible()) t.closeMnuOpt.click();
  });
  // The work area's tools, as the mouse uses them.
  auto number = [](const ScriptStep& s, std::size_t i) { return std::atof(s.word(i).c_str()); };
  auto gesture = [a](int tool, double x1, double y1, double x2, double y2) {
    if (!a->frmAnswer().IsLoaded()) return;
    // Choosing a tool can be refused, so the tool is compared again afterwards; without the second
    // test the gesture would be drawn with whichever tool was still active.
    if (a->Editor().tool != tool) a->ChooseTool(tool);
    if (a->Editor().tool != tool) return;
    a->DrawingPress(1, x1, y1);
    a->DrawingMove(1, x2, y2);
    a->DrawingRelease(1, x2, y2);
  };
  auto place = [a, number, gesture](int tool) {
    return [a, number, gesture, tool](const ScriptStep& s) {
      // The optional third word answers the input dialog and must be queued before the gesture
      // that opens it. "component 3 4 x" presses and releases at (3, 4) with "x" waiting. Clearing
      // the queue afterwards keeps an unused answer from reaching a later verb's dialog.
      if (!s.word(2).empty()) a->pendingInputs.push_back(s.word(2));
      gesture(tool, number(s, 0), number(s, 1), number(s, 0), number(s, 1));
      a->pendingInputs.clear();
    };
  };
  verb("component", place(kComponent));
  verb("backup", place(kBackUp));
  verb("edit", place(kEdit));
  auto link = [a, number, gesture](int tool) {
    return [a, number, gesture, tool](const ScriptStep& s) {
      if (!s.word(4).empty()) a->pendingInputs.push_back(s.word(4));
      gesture(tool, number(s, 0), number(s, 1), number(s, 2), number(s, 3));
      a->pendingInputs.clear();
    };
  };
  verb("switch", link(kSwitch));
  verb("line", link(kLine));
  verb("erase", link(kErase));
  verb("move", link(kMove));
  verb("tool", [a](const ScriptStep& s) { a->ChooseTool(std::atoi(s.word(0).c_str())); });
  // Undo is itself a tool number, so choosing it is the whole action and no gesture follows.
  verb("undo", [a](const ScriptStep&) { a->ChooseTool(kUndo); });
  verb("clearwork", [a](const ScriptStep&) {
    if (a->frmAnswer().IsLoaded() && a->frmAnswer().cmdClear.Enabled())
      a->frmAnswer().cmdClear.click();
  });
  verb("axes", [a](const ScriptStep&) { a->ToggleAxes(); });
  verb("workanswer", [a](const ScriptStep& s) {
    WorkArea& w = a->frmAnswer();
    if (!w.IsLoaded() || !w.txtAns.Enabled() || !w.txtAns.Visible()) return;
    w.txtAns.Text("");
    TypeInto(w.txtAns, s.rest);
  });
  // Comes last so that all the verbs are registered before any step is looked up.
  script.startFromEnvironment();
}

}  // namespace reliable::ui
