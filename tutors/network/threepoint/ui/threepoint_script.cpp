#include "tutors/network/threepoint/ui/threepoint_script.h"

#include <QTableView>
#include <cstdlib>

#include "platform/forms/language/format.h"
#include "platform/gui/script.h"
#include "shell/session/tutorscript.h"
#include "tutors/network/lib/answer_verb.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/problem_window.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"
#include "tutors/network/threepoint/ui/tool_help.h"
#include "tutors/network/threepoint/ui/tutor_link.h"
#include "tutors/network/threepoint/ui/work_window.h"
#include "tutors/network/threepoint/ztable/ztable_script.h"
#include "tutors/network/threepoint/ztable/ztable_window.h"

namespace threepoint::ui {

void StartScript(ThreePointTutor& app) {
  // The script lives as long as the program, as the tutor does.
  static platform::gui::Script script;
  ThreePointTutor* a = &app;
  script.mainWindow = [a] { return a->frmMDI().frame(); };
  shell::AddTutorVerbs(
      script, {[a] { a->frmMDI().mPractice.click(); }, [a] { a->frmMDI().mCertify.click(); },
               [a] {
                 if (a->frmWork().IsLoaded()) a->frmWork().Command4.click();
               },
               [a] {
                 if (a->frmWork().IsLoaded()) a->frmWork().Command6.click();
               },
               [a] { a->frmMDI().mQuit.click(); }});
  using platform::gui::ScriptStep;
  script.add("ztable", [a](const ScriptStep&) { a->frmMDI().Command3D3.click(); });
  script.add("closetable", [a](const ScriptStep&) { a->frmTable().Close(); });
  AddZTableVerbs(script, [a]() -> ZTableWindow& { return a->frmTable(); });
  // The Demonstration menu, as the other tutors' `demo` (a grayed menu does nothing).
  script.add("demo", [a](const ScriptStep&) {
    if (a->frmMDI().mDemo.Enabled()) a->frmMDI().mDemo.click();
  });
  // The open step answered right, for the steps answered in the answer box
  // (2 the activities' times, 4 the paths' times, 6 the paths' probability
  // figures, 7 the project's): the value the engine checks the asked row
  // against, as its grid writes it. The drawing and picking steps (1, 3, 5)
  // are left to the drawing verbs.
  network::AddRightVerb(script, [a] {
    if (!a->frmWork().IsLoaded()) return false;
    const int step = a->session.currentStep;
    const FlowState& f = a->flow().State();
    if (step == 7) {
      a->frmWork().pnltxtans.Text(forms::Format(a->problem.completionProbability, "0.0000"));
    } else if (step == 2 || step == 4 || step == 6) {
      const ItemValue c =
          CorrectItemValue(a->problem, a->flow().View().grid, step, f.stepPart, f.stepItem);
      a->frmWork().pnltxtans.Text(c.text);
    } else {
      return false;
    }
    return true;
  });
  script.add("calculator", [a](const ScriptStep&) { a->frmMDI().Command3D1.click(); });
  script.add("problem", [a](const ScriptStep&) { a->OpenProblem(); });
  script.add("closeproblem", [a](const ScriptStep&) {
    if (a->frmProblem().IsLoaded()) a->frmProblem().mClose.click();
  });
  script.add("scroll", [a](const ScriptStep& s) {
    if (a->frmProblem().IsLoaded()) a->frmProblem().VScroll1.Value(std::atoi(s.word(0).c_str()));
  });
  // The work area: each verb presses, drags and releases on the drawing area
  // with the tool it needs, as the mouse does.
  auto number = [](const ScriptStep& s, std::size_t i) { return std::atof(s.word(i).c_str()); };
  auto drag = [a, number](Tool tool, const ScriptStep& s) {
    WorkWindow& w = a->frmWork();
    if (!w.IsLoaded()) return;
    w.ChooseTool(tool);
    w.Press(number(s, 0), number(s, 1));
    w.Drag(number(s, 2), number(s, 3));
    w.Release(number(s, 2), number(s, 3));
  };
  script.add("node", [a, number](const ScriptStep& s) {
    WorkWindow& w = a->frmWork();
    if (!w.IsLoaded()) return;
    w.ChooseTool(Tool::Circle);
    w.Press(number(s, 0), number(s, 1));
    w.Release(number(s, 0), number(s, 1));
  });
  script.add("line", [drag](const ScriptStep& s) { drag(Tool::Line, s); });
  script.add("erase", [drag](const ScriptStep& s) { drag(Tool::Erase, s); });
  script.add("move", [drag](const ScriptStep& s) { drag(Tool::Move, s); });
  script.add("undo", [a](const ScriptStep&) {
    if (a->frmWork().IsLoaded()) a->frmWork().undoTool.click();
  });
  // A click on a cell of the work area's grid (columns and rows from 1).
  script.add("cell", [a](const ScriptStep& s) {
    WorkWindow& w = a->frmWork();
    auto* view = w.IsLoaded() ? qobject_cast<QTableView*>(w.Spread1.widget()) : nullptr;
    if (view == nullptr || !w.Spread1.Visible()) return;
    const QModelIndex cell =
        view->model()->index(std::atoi(s.word(1).c_str()) - 1, std::atoi(s.word(0).c_str()) - 1);
    if (cell.isValid()) emit view->clicked(cell);
  });
  // As a student presses it: not while it is disabled.
  script.add("clearwork", [a](const ScriptStep&) {
    WorkWindow& w = a->frmWork();
    if (w.IsLoaded() && w.Command2.Enabled()) w.Command2.click();
  });
  script.add("pick", [a, number](const ScriptStep& s) {
    WorkWindow& w = a->frmWork();
    if (!w.IsLoaded()) return;
    w.ChooseTool(Tool::Select);
    w.Press(number(s, 0), number(s, 1));
    w.Release(number(s, 0), number(s, 1));
  });
  // Typing into the answer box, key by key through its filter; `answer`
  // ends with Enter, which submits.
  script.add("type", [a](const ScriptStep& s) {
    if (a->frmWork().IsLoaded()) a->frmWork().TypeAnswer(s.word(0));
  });
  script.add("answer", [a](const ScriptStep& s) {
    if (a->frmWork().IsLoaded()) a->frmWork().TypeAnswer(s.word(0) + "\r");
  });
  script.add("toolhelp", [a](const ScriptStep&) {
    if (a->frmWork().IsLoaded()) a->frmWork().Command1.click();
  });
  script.add("helptool", [a](const ScriptStep& s) {
    if (a->frmHelp().IsLoaded()) a->frmHelp().Press(std::atoi(s.word(0).c_str()));
  });
  script.add("closehelp", [a](const ScriptStep&) {
    if (a->frmHelp().IsLoaded()) a->frmHelp().mClose.click();
  });
  // The Tutor window: its lecture entries, page buttons, hints, Solution,
  // Explain Error entry and Close, each pressed only when the student could
  // (the window shown, the entry and the menus above it enabled).
  auto hint = [a]() -> content::TutorWindow* {
    content::TutorWindow& w = a->tutor().window();
    return w.IsLoaded() && w.Visible() ? &w : nullptr;
  };
  auto press = [](forms::Control& c) {
    if (!c.Enabled() || !c.Visible()) return;
    c.click();
  };
  auto choose = [](forms::Menu& m) {
    for (const forms::Menu* up = &m; up != nullptr; up = up->parentMenu())
      if (!up->Enabled() || !up->Visible()) return;
    m.click();
  };
  script.add("tutor", [a, press](const ScriptStep&) {
    if (a->frmWork().IsLoaded()) press(a->frmWork().Command5);
  });
  script.add("lecture", [hint, choose](const ScriptStep& s) {
    if (auto* w = hint()) choose(w->PageEntry(std::atoi(s.word(0).c_str())));
  });
  script.add("nextpage", [hint, press](const ScriptStep&) {
    if (auto* w = hint()) press(w->CmdPage[1]);
  });
  script.add("prevpage", [hint, press](const ScriptStep&) {
    if (auto* w = hint()) press(w->CmdPage[0]);
  });
  script.add("hint", [hint, choose](const ScriptStep& s) {
    if (auto* w = hint()) choose(*w->mnuhint[s.word(0) == "2" ? 1 : 0]);
  });
  script.add("solution", [hint, choose](const ScriptStep&) {
    if (auto* w = hint()) choose(w->ansmenu);
  });
  script.add("explainerror", [hint, choose](const ScriptStep&) {
    if (auto* w = hint()) choose(w->mnuExpErr);
  });
  script.add("closetutor", [hint, choose](const ScriptStep&) {
    if (auto* w = hint()) choose(w->closemenu);
  });
  script.add("printcert", [a](const ScriptStep&) { a->frmMDI().mPrint.click(); });
  script.startFromEnvironment();
}

}  // namespace threepoint::ui
