#include "tutors/controlchart/lib/ui/chart_script.h"

#include <cstdlib>

#include "platform/gui/script.h"
#include "shell/session/tutorscript.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tool_windows.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"

namespace controlchart::ui {
namespace {

using platform::gui::ScriptStep;

int number(const ScriptStep& step, std::size_t i) { return std::atoi(step.word(i).c_str()); }

}  // namespace

void startChartScript(ChartTutor& app, const std::function<void(platform::gui::Script&)>& more) {
  // The script lives as long as the program, as the tutor does.
  static platform::gui::Script script;
  ChartTutor* a = &app;
  script.mainWindow = [a] { return a->parentqty().frame(); };
  shell::AddTutorVerbs(
      script, {[a] { a->parentqty().mnupract.click(); }, [a] { a->parentqty().mnucertify.click(); },
               [a] { a->limits().submit.click(); }, [a] { a->limits().Endpract.click(); },
               [a] { a->parentqty().mnuquit.click(); }});
  auto verb = [](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  verb("type", [a](const ScriptStep& s) { a->limits().TypeKeys(s.rest); });
  verb("clear", [a](const ScriptStep&) { a->limits().solution.Text(""); });
  verb("option", [a](const ScriptStep& s) {
    const int n = number(s, 0);
    if (n == 0 || n == 1) a->limits().option3d1[n].Value(true);
  });
  // The open step answered as the engine has it (`right`), or wrongly
  // (`wrong`: the other option of a next sample, else the number one more):
  // the number typed into the emptied answer box or the option chosen, for
  // `submit` to hand in, so that a walk goes through a whole problem.
  auto answer = [a](bool right) {
    if (!a->started()) return;
    const ChartSession& engine = a->Engine();
    const Problem& problem = engine.CurrentProblem();
    const int step = engine.CurrentStep();
    if (step == 4) {
      const int option = engine.Extra().correctOption;
      a->limits().option3d1[right ? option : 1 - option].Value(true);
      return;
    }
    const Single value = step == 1   ? problem.centerLine
                         : step == 2 ? problem.limits.upper
                         : step == 3 ? problem.limits.lower
                                     : problem.typeOneErrorProbability;
    a->limits().solution.Text("");
    a->limits().TypeKeys(Format(right ? value : value + 1, "0.000"));
  };
  verb("right", [answer](const ScriptStep&) { answer(true); });
  verb("wrong", [answer](const ScriptStep&) { answer(false); });
  verb("ztable", [a](const ScriptStep&) { a->parentqty().Command3D1.click(); });
  verb("closetable", [a](const ScriptStep&) {
    if (TableWindow* own = a->Content().OwnTable(*a))
      own->CloseTable();
    else
      a->frmTable().Close();
  });
  verb("data", [a](const ScriptStep&) { a->parentqty().Command3D3.click(); });
  verb("closedata", [a](const ScriptStep&) { a->frmdata().mnuclose.click(); });
  verb("select", [a](const ScriptStep& s) {
    a->Sample().data.SetSelection(number(s, 0), number(s, 1), number(s, 2), number(s, 3));
  });
  // The Demonstration menu, as the other tutors' `demo` (a grayed menu does nothing).
  verb("demo", [a](const ScriptStep&) {
    if (a->parentqty().mnudemo.Enabled()) a->parentqty().mnudemo.click();
  });
  verb("mean", [a](const ScriptStep&) { a->parentqty().Command3D2.click(); });
  verb("closemean", [a](const ScriptStep&) { a->Average().mnuclose.click(); });
  if (more) more(script);
  script.startFromEnvironment({"MARLOWICK_CHART_SCRIPT"});
}

}  // namespace controlchart::ui
