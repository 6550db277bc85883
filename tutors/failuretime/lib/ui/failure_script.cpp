// The window script of the failure-time tutors (MARLOWICK_SCRIPT): the
// shared tutor verbs and the Answer window's and wrong-answer box's own.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/base/transcript.h"
#include "platform/forms/language/format.h"
#include "platform/gui/script.h"
#include "shell/forms/menu_items.h"
#include "shell/session/outside_records.h"
#include "shell/session/tutorscript.h"
#include "tutors/failuretime/lib/engine/answer_entry.h"
#include "tutors/failuretime/lib/ui/demo_window.h"
#include "tutors/failuretime/lib/ui/failure_tutor.h"
#include "tutors/failuretime/lib/ui/main_window.h"
#include "tutors/failuretime/lib/ui/session_windows.h"
#include "tutors/failuretime/lib/ui/tutor_window.h"

namespace failuretime::ui {

void StartScript(FailureTutor& app) {
  // The script lives as long as the program, as the tutor does.
  static platform::gui::Script script;
  FailureTutor* a = &app;
  script.mainWindow = [a] { return a->mainWindow().frame(); };
  // "quit" closes the main window as its close box does, so that it also
  // ends a run during a session (the Quit menu is grayed then).
  shell::AddTutorVerbs(script, {[a] { a->mainWindow().mnuPractice.click(); },
                                [a] { a->mainWindow().mnuCertify.click(); },
                                [a] {
                                  if (a->frmAnswer().IsLoaded()) a->frmAnswer().cmdSubmit.click();
                                },
                                [a] {
                                  if (a->frmAnswer().IsLoaded()) a->frmAnswer().cmdExit.click();
                                },
                                [a] { a->mainWindow().Unload(); }});
  using platform::gui::ScriptStep;
  // The Demonstration menu; its buttons are pressed with "click Next Step" ...
  script.add("demo", [a](const ScriptStep&) {
    if (a->mainWindow().mnuDemo.Enabled()) a->mainWindow().mnuDemo.click();
  });
  script.add("type", [a](const ScriptStep& s) {
    if (a->frmAnswer().IsLoaded()) a->frmAnswer().TypeKeys(s.rest);
  });
  script.add("clear", [a](const ScriptStep&) {
    if (a->frmAnswer().IsLoaded()) a->frmAnswer().txtAns.Text("");
  });
  // The open part answered as the engine has it: the correct value typed
  // into the emptied answer box as the check reads it (a tutor that rounds
  // through the text: its seven-digit text), for `submit` to hand in, so
  // that a walk goes through a whole certification.
  script.add("right", [a](const ScriptStep&) {
    if (!a->frmAnswer().IsLoaded()) return;
    const ProblemState& part = a->session().problem();
    std::string text = forms::Format(part.CorrectAnswer, CheckPattern(part.Kind));
    if (part.RoundThroughText) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(part.CorrectAnswer));
      text = buffer;
    }
    a->frmAnswer().txtAns.Text("");
    a->frmAnswer().TypeKeys(text);
  });
  script.add("help", [a](const ScriptStep&) {
    if (a->frmAnswer().IsLoaded()) a->frmAnswer().cmdHelp.click();
  });
  // The tutor's tables: a tool-bar button ("table N", the N-th from the
  // left, the first by default), the table's Help menu (and back), its Close.
  script.add("table", [a](const ScriptStep& s) {
    const int n = s.rest.empty() ? 1 : std::atoi(s.rest.c_str());
    if (a->HasTables() && n >= 1 && n <= static_cast<int>(a->mainWindow().Tables().size()))
      a->mainWindow().TableButton(static_cast<std::size_t>(n - 1)).click();
  });
  script.add("tablehelp", [a](const ScriptStep&) {
    if (TableSet* t = a->Tables()) t->ToggleHelp();
  });
  script.add("tablepage", [a](const ScriptStep&) {
    if (TableSet* t = a->Tables()) t->NextHelpPage();
  });
  script.add("closetable", [a](const ScriptStep&) {
    if (TableSet* t = a->Tables()) t->Close();
  });
  // The Tutor window.
  script.add("tutor", [a](const ScriptStep&) {
    if (a->frmAnswer().IsLoaded()) a->frmAnswer().cmdTutor.click();
  });
  const auto tutor = [a](const std::function<void(TutorWindow&)>& action) {
    TutorWindow* t = a->tutorWindow();
    if (t != nullptr && t->IsLoaded() && t->Visible()) action(*t);
  };
  const auto pick = [](forms::Menu& m) { shell::PickMenuItem(m); };
  script.add("lecture", [tutor, pick](const ScriptStep& s) {
    const int n = std::atoi(s.rest.c_str());
    if (n >= 1 && n <= TutorWindow::kLectureItems)
      tutor([&](TutorWindow& t) { pick(t.mnupg[static_cast<std::size_t>(n - 1)]); });
  });
  script.add("nextpage", [tutor](const ScriptStep&) {
    tutor([](TutorWindow& t) {
      if (t.Command1.Visible() && t.Command1.Enabled()) t.Command1.click();
    });
  });
  script.add("prevpage", [tutor](const ScriptStep&) {
    tutor([](TutorWindow& t) {
      if (t.Command2.Visible() && t.Command2.Enabled()) t.Command2.click();
    });
  });
  script.add("hint1", [tutor, pick](const ScriptStep&) {
    tutor([&](TutorWindow& t) { pick(t.mnuHPg[0]); });
  });
  script.add("hint2", [tutor, pick](const ScriptStep&) {
    tutor([&](TutorWindow& t) { pick(t.mnuHPg[1]); });
  });
  script.add("hint3", [tutor, pick](const ScriptStep&) {
    tutor([&](TutorWindow& t) { pick(t.mnuHPg[2]); });
  });
  script.add("nexthint", [tutor](const ScriptStep&) {
    tutor([](TutorWindow& t) {
      if (t.cmdNextHint.Visible())
        t.cmdNextHint.click();
      else if (t.Command1.Visible() && t.Command1.Enabled() && t.Command1.Caption() == "&Next Hint")
        t.Command1.click();
    });
  });
  script.add("solution", [tutor, pick](const ScriptStep&) {
    tutor([&](TutorWindow& t) { pick(t.mnuAnswer); });
  });
  // A table button at the foot of a Tutor page ("pagetable N", 1 the leftmost).
  script.add("pagetable", [tutor](const ScriptStep& s) {
    const int n = std::atoi(s.rest.c_str());
    tutor([n](TutorWindow& t) {
      if (n < 1 || n > 3) return;
      forms::PictureBox* b = t.tableButtons.get(n - 1);
      if (b != nullptr && b->Visible() && b->Enabled()) b->click();
    });
  });
  // A table-reading icon of a Tutor page ("lookup N", 1 the first z value's).
  script.add("lookup", [tutor](const ScriptStep& s) {
    const int n = s.rest.empty() ? 1 : std::atoi(s.rest.c_str());
    tutor([n](TutorWindow& t) {
      if (n < 1 || n > 2) return;
      for (int i = 0; i < 3; ++i) {
        forms::PictureBox* b = (n == 1 ? t.firstLookup : t.secondLookup).get(i);
        if (b != nullptr && b->Visible() && b->Enabled()) {
          b->click();
          return;
        }
      }
    });
  });
  script.add("tutortable", [tutor, pick](const ScriptStep&) {
    tutor([&](TutorWindow& t) { pick(t.mnutable); });
  });
  script.add("closetutor", [tutor, pick](const ScriptStep&) {
    tutor([&](TutorWindow& t) { pick(t.mnuClose); });
  });
  script.add("closehelp", [a](const ScriptStep&) { a->CloseAnswerHelp(); });
  // The Help window's table button ("helptable N": the button of table N, 1 by default).
  script.add("helptable", [a](const ScriptStep& s) {
    a->AnswerHelpTable(s.rest.empty() ? 1 : std::atoi(s.rest.c_str()));
  });
  // "controls": a record of the session's controls as they are now, whether
  // each is enabled and which has the focus.
  script.add("controls", [a](const ScriptStep&) {
    if (!platform::transcript::enabled()) return;
    platform::transcript::Table rows{"controls", {}};
    const auto add = [&rows](const std::string& name, forms::Control& c) {
      rows.rows.push_back(
          {name, c.Enabled() ? "enabled" : "disabled", c.hasFocus() ? "focus" : ""});
    };
    AnswerWindow& answer = a->frmAnswer();
    if (answer.IsLoaded()) {
      rows.rows.push_back({"frmAnswer", answer.Enabled() ? "enabled" : "disabled", ""});
      add("txtAns", answer.txtAns);
      add("cmdSubmit", answer.cmdSubmit);
      add("cmdHelp", answer.cmdHelp);
      add("cmdTutor", answer.cmdTutor);
      add("cmdExit", answer.cmdExit);
    }
    if (a->frmProblem().IsLoaded())
      rows.rows.push_back({"frmProblem", a->frmProblem().Enabled() ? "enabled" : "disabled", ""});
    if (DemoWindow* demo = a->demoWindow(); demo != nullptr && demo->IsLoaded()) {
      static const char* const kNames[] = {"Prior Step", "Next Step", "End Demo"};
      for (int i = 0; i < 3; ++i) add(kNames[i], demo->cmddemo[i]);
      rows.rows.push_back({"DemoFocusButton", kNames[demo->FocusButton() % 3], ""});
    }
    platform::transcript::write(shell::OutsideShown(
        {.mode = a->ModeName(), .problem = a->ProblemNumber(), .step = a->PartNumber()}, "controls",
        {rows}));
  });
  script.startFromEnvironment();
}

}  // namespace failuretime::ui
