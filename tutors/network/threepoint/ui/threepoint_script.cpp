#include "tutors/network/threepoint/ui/threepoint_script.h"

#include <QTableView>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/forms/language/format.h"
#include "platform/gui/script.h"
#include "shell/session/tutorscript.h"
#include "tutors/network/lib/right_answers.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/problem_window.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"
#include "tutors/network/threepoint/ui/tool_help.h"
#include "tutors/network/threepoint/ui/tutor_link.h"
#include "tutors/network/threepoint/ui/work_window.h"
#include "tutors/network/threepoint/ztable/ztable_script.h"
#include "tutors/network/threepoint/ztable/ztable_window.h"

namespace threepoint::ui {

network::ScriptParts ScriptParts(ThreePointTutor& app) {
  ThreePointTutor* a = &app;
  return {[a] { return a->frmMDI().frame(); },
          network::SessionVerbs(
              [a] { a->frmMDI().mPractice.click(); },
              [a] { a->frmMDI().mCertify.click(); }, [a]() -> auto& { return a->frmWork(); },
              [a] { a->frmMDI().mQuit.click(); })};
}

std::function<bool()> AddVerbs(platform::gui::Script& script, ThreePointTutor& app) {
  ThreePointTutor* a = &app;
  using platform::gui::ScriptStep;
  script.add("ztable", [a](const ScriptStep&) { a->frmMDI().Command3D3.click(); });
  script.add("closetable", [a](const ScriptStep&) { a->frmTable().Close(); });
  AddZTableVerbs(script, [a]() -> ZTableWindow& { return a->frmTable(); });
  // The Demonstration menu, as the other tutors' `demo` (a grayed menu does nothing).
  script.add("demo", [a](const ScriptStep&) {
    if (a->frmMDI().mDemo.Enabled()) a->frmMDI().mDemo.click();
  });
  // The open step answered right: the problem's network drawn afresh with
  // the Circle and Line tools (step 1), the first path not yet entered or the
  // critical path picked node by node with the select tool (steps 3 and 5),
  // or, for the steps answered in the answer box (2 the activities' times, 4
  // the paths' times, 6 the paths' probability figures, 7 the project's),
  // the value the engine checks the asked row against, as its grid writes it.
  const std::function<bool()> right = [a] {
    WorkWindow& w = a->frmWork();
    if (!w.IsLoaded() || a->session.cycle.idle()) return false;
    const int step = a->session.currentStep;
    const FlowState& f = a->flow().State();
    const network::PathSet& paths = a->problem.paths;
    if (step == 1) {
      if (w.Command2.Enabled()) w.Command2.click();
      for (const network::DrawingStroke& s :
           network::NetworkStrokes(a->problem.network(), a->editor().policy().nodeArea)) {
        if (s.line) a->pendingName = s.name;
        w.ChooseTool(s.line ? Tool::Line : Tool::Circle);
        w.Press(s.x1, s.y1);
        if (s.line) w.Drag(s.x2, s.y2);
        w.Release(s.x2, s.y2);
        a->pendingName.reset();
      }
    } else if (step == 3 || step == 5) {
      std::string path;
      if (step == 5 && a->problem.criticalIndex >= 0)
        path = paths.withDummy[static_cast<std::size_t>(a->problem.criticalIndex)];
      for (int k = 0; step == 3 && k < paths.count && path.empty(); ++k) {
        const std::string& p = paths.withDummy[static_cast<std::size_t>(k)];
        if (std::find(f.enteredPaths.begin(), f.enteredPaths.end(), p) == f.enteredPaths.end())
          path = p;
      }
      network::ClickPath(a->drawing, path, [a, &w](int number, const std::string& choice) {
        const int i = a->drawing.findNodeIndex(number);
        const network::NetNode& n = a->drawing.nodes[static_cast<std::size_t>(i)];
        a->pendingChoice = choice;
        w.ChooseTool(Tool::Select);
        w.Press(n.x, n.y);
        w.Release(n.x, n.y);
        a->pendingChoice.clear();
      });
    } else if (step == 7) {
      w.pnltxtans.Text(forms::Format(a->problem.completionProbability, "0.0000"));
    } else if (step == 2 || step == 4 || step == 6) {
      const ItemValue c =
          CorrectItemValue(a->problem, a->flow().View().grid, step, f.stepPart, f.stepItem);
      w.pnltxtans.Text(c.text);
    } else {
      return false;
    }
    return true;
  };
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
  // A click with the select tool on the node numbered N of the drawing.
  script.add("picknode", [a](const ScriptStep& s) {
    WorkWindow& w = a->frmWork();
    const int i = a->drawing.findNodeIndex(std::atoi(s.word(0).c_str()));
    if (!w.IsLoaded() || i < 0) return;
    const network::NetNode& n = a->drawing.nodes[static_cast<std::size_t>(i)];
    w.ChooseTool(Tool::Select);
    w.Press(n.x, n.y);
    w.Release(n.x, n.y);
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
  return right;
}

}  // namespace threepoint::ui
