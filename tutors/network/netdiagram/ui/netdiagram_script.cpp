/*
 * Turns script steps into clicks on the tutor's own controls and into presses, drags and releases
 * on its Work Area. AddNetdVerbs registers one action per verb. The drawing verbs share one helper
 * that goes through the Work Area's mouse methods, and the Tutor window's verbs share a wrapper
 * that checks the window first. Answers to dialogs are not typed: they are left in pendingName or
 * pendingPick before the step that asks for them.
 */
#include "tutors/network/netdiagram/ui/netdiagram_script.h"

#include <cstdlib>
#include <functional>

#include "platform/gui/script.h"
#include "shell/forms/menu_items.h"
#include "shell/session/tutorscript.h"
#include "tutors/network/lib/main_window.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/right_answers.h"
#include "tutors/network/netdiagram/content/lecture_pages.h"
#include "tutors/network/netdiagram/content/tutor_window.h"
#include "tutors/network/netdiagram/ui/netdiagram_app.h"
#include "tutors/network/netdiagram/ui/work_area.h"

namespace netdiagram::ui {

namespace {

// atof gives 0 for text that does not begin with a number, so a mistyped coordinate raises no
// error.
double number(const platform::gui::ScriptStep& s, std::size_t i) {
  return std::atof(s.word(i).c_str());
}

}  // namespace

network::ScriptParts NetdScriptParts(NetdTutor& app) {
  NetdTutor* a = &app;
  return {[a] { return a->frmMDI().frame(); },
          network::SessionVerbs(
              [a] {
                if (a->Session().State().numbers.shortMode)
                  a->PracticeMenu();
                else
                  a->frmMDI().mPrac1.click();
              },
              [a] { a->frmMDI().mCertify.click(); }, [a]() -> auto& { return a->frmWork(); },
              [a] { a->frmMDI().Unload(); })};
}

std::function<bool()> AddNetdVerbs(platform::gui::Script& script, NetdTutor& app) {
  // The actions run long after this function has returned, so they hold this pointer by value. The
  // tutor has to outlive the script.
  NetdTutor* a = &app;
  using platform::gui::ScriptStep;
  // `script` is captured by reference, which is sound because `verb` itself is used only during
  // this call. The action is copied into the script.
  auto verb = [&script](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  // A drag with a tool on the drawing area, as the mouse does it.
  auto drag = [a](Tool tool, double x1, double y1, double x2, double y2) {
    WorkArea& w = a->frmWork();
    if (!w.IsLoaded()) return;
    // The tool has to be chosen before Press, which reads it to decide whether a drag begins.
    w.ChooseTool(tool);
    w.Press(x1, y1);
    w.Drag(x2, y2);
    w.Release(x2, y2);
  };
  verb("level", [a](const ScriptStep& s) {
    if (s.word(0) == "2")
      a->frmMDI().mPrac2.click();
    else
      a->frmMDI().mPrac1.click();
  });
  verb("node", [drag](const ScriptStep& s) {
    drag(Tool::Circle, number(s, 0), number(s, 1), number(s, 0), number(s, 1));
  });
  verb("line", [a, drag](const ScriptStep& s) {
    const std::string name = s.word(4);
    // The name has to be waiting before the drag, since its release draws the line. "dummy"
    // becomes the flag with an empty name; "B" is kept as the name. Without a NAME, pendingName is
    // left as it is.
    if (!name.empty()) {
      network::NameAnswer answer;
      answer.dummy = network::IsDummyName(name);
      answer.name = answer.dummy ? std::string() : name;
      a->pendingName = answer;
    }
    drag(Tool::Line, number(s, 0), number(s, 1), number(s, 2), number(s, 3));
  });
  verb("erase", [drag](const ScriptStep& s) {
    drag(Tool::Erase, number(s, 0), number(s, 1), number(s, 2), number(s, 3));
  });
  verb("move", [drag](const ScriptStep& s) {
    drag(Tool::Move, number(s, 0), number(s, 1), number(s, 2), number(s, 3));
  });
  verb("undo", [a](const ScriptStep&) {
    // A grayed or unloaded control is passed over in silence, so the step does nothing.
    if (a->frmWork().IsLoaded() && a->frmWork().undoTool.Enabled()) a->frmWork().undoTool.click();
  });
  verb("clearwork", [a](const ScriptStep&) {
    if (a->frmWork().IsLoaded() && a->frmWork().Command2.Enabled()) a->frmWork().Command2.click();
  });
  verb("pick", [a](const ScriptStep& s) {
    WorkArea& w = a->frmWork();
    if (!w.IsLoaded()) return;
    w.ChooseTool(Tool::Select);
    w.Press(number(s, 0), number(s, 1));
    // Select does its work in Press and starts no drag, so no Drag call is needed between the two.
    w.Release(number(s, 0), number(s, 1));
  });
  verb("choose", [a](const ScriptStep& s) { a->pendingPick = s.rest; });
  verb("length", [a](const ScriptStep& s) {
    if (a->frmWork().IsLoaded()) a->frmWork().Text1.Text(s.rest);
  });
  verb("spt", [a](const ScriptStep&) { a->frmMDI().Own.click(); });
  // The open step answered right: the problem's network drawn afresh with
  // the Circle and Line tools (step 1), its critical path picked node by
  // node (step 2), or the project length typed (step 3).
  const std::function<bool()> right = [a, drag] {
    WorkArea& w = a->frmWork();
    if (!w.IsLoaded() || !a->Session().Running() || a->Editor() == nullptr) return false;
    const NetdState& st = a->Session().State();
    const PrecedenceProblem& p = st.problem;
    if (st.cycle.step() == 1) {
      a->ClearDrawing();
      for (const network::DrawingStroke& s :
           network::NetworkStrokes(p.net, a->Editor()->policy().nodeArea)) {
        // The name is set for each line just before its drag and reset after it, so one left
        // unused cannot answer for the next line.
        if (s.line) a->pendingName = s.name;
        drag(s.line ? Tool::Line : Tool::Circle, s.x1, s.y1, s.x2, s.y2);
        a->pendingName.reset();
      }
    } else if (st.cycle.step() == 2) {
      // A negative criticalPath is no index into withDummy, so the path then comes from
      // criticalActivities.
      const std::string path = p.criticalPath >= 0
                                   ? p.paths.withDummy[static_cast<std::size_t>(p.criticalPath)]
                                   : p.criticalActivities;
      network::ClickPath(st.drawing, path, [a](int number, const std::string& choice) {
        // The choice is in place only while its node is selected, so it cannot carry over to the
        // next one.
        a->pendingPick = choice;
        a->Session().SelectNode(number);
        a->pendingPick.clear();
      });
    } else if (st.cycle.step() == 3) {
      w.Text1.Text(std::to_string(p.projectLength));
    } else {
      return false;
    }
    return true;
  };
  // The Tutor window.
  verb("tutor", [a](const ScriptStep&) {
    if (a->frmWork().IsLoaded() && a->frmWork().Command5.Enabled()) a->frmWork().Command5.click();
  });
  auto tutorVerb = [&verb, a](const char* name, auto action) {
    verb(name, [a, action](const ScriptStep& s) {
      // The window is fetched at each run, not at registration, and the action is skipped unless
      // it is loaded and visible.
      content::TutorWindow& w = a->hint();
      if (w.IsLoaded() && w.Visible()) action(w, s);
    });
  };
  using content::TutorWindow;
  tutorVerb("lecture", [](TutorWindow& w, const ScriptStep& s) {
    const int page = std::atoi(s.word(0).c_str());
    // atoi reads text without a number as 0, which picks page 0. A page outside the range is
    // ignored.
    if (page >= 0 && page < content::kLecturePages) shell::PickMenuItem(w.PageItem(page));
  });
  tutorVerb("nextpage", [](TutorWindow& w, const ScriptStep&) {
    if (w.CmdPage[1].Visible() && w.CmdPage[1].Enabled()) w.CmdPage[1].click();
  });
  tutorVerb("prevpage", [](TutorWindow& w, const ScriptStep&) {
    if (w.CmdPage[0].Visible() && w.CmdPage[0].Enabled()) w.CmdPage[0].click();
  });
  tutorVerb("nexthint", [](TutorWindow& w, const ScriptStep&) {
    if (w.Command2.Visible() && w.Command2.Enabled()) w.Command2.click();
  });
  tutorVerb("hint1", [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mHint1); });
  tutorVerb("hint2", [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mHint2); });
  tutorVerb("hint", [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mnuhint); });
  tutorVerb("solution", [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.ansmenu); });
  tutorVerb("explainerror",
            [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mnuExpErr); });
  tutorVerb("closetutor",
            [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.closemenu); });
  verb("demo", [a](const ScriptStep&) { a->frmMDI().mDemo.click(); });
  return right;
}

}  // namespace netdiagram::ui
