/*
 * Lets a script work the tutor by name: verbs are turned into tool drags, key presses, button
 * clicks and menu picks on the tutor's own windows, so the tutor's usual handling follows. The
 * small helpers for dragging, finding a circle and framing a station are shared by the drawing
 * verbs and by the function that enters the open step's right answer, which is handed back to the
 * caller. The stored actions keep a plain pointer to the tutor, so it has to outlive the script.
 * Many verbs quietly do nothing when their window is not loaded or their control is disabled.
 */
#include "tutors/network/taskstations/ui/tasks_script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <sstream>

#include "platform/gui/script.h"
#include "shell/forms/menu_items.h"
#include "shell/frame/state.h"
#include "shell/session/tutorscript.h"
#include "tutors/network/taskstations/content/tutor_window.h"
#include "tutors/network/taskstations/engine/grouping.h"
#include "tutors/network/taskstations/engine/step_rules.h"
#include "tutors/network/taskstations/ui/tasks_app.h"
#include "tutors/network/taskstations/ui/windows.h"

namespace taskstations::ui {

namespace {

// A word that is missing or is not a number counts as 0, as atof has it, so a drag verb given too
// few words still runs, with 0 for the rest.
double number(const platform::gui::ScriptStep& s, std::size_t i) {
  return std::atof(s.word(i).c_str());
}

}  // namespace

network::ScriptParts TasksScriptParts(TsTutor& app) {
  TsTutor* a = &app;
  // The windows are reached through functions, so they are looked up when a verb runs and not when
  // the parts are put together. Work() is passed on by reference, which is why that lambda spells
  // out auto&.
  return {[a] { return a->Main().frame(); },
          network::SessionVerbs(
              [a] { a->Main().pracmenu.click(); },
              [a] { a->Main().certmode.click(); }, [a]() -> auto& { return a->Work(); },
              [a] { a->Main().Unload(); })};
}

std::function<bool()> AddTasksVerbs(platform::gui::Script& script, TsTutor& app) {
  TsTutor* a = &app;
  using platform::gui::ScriptStep;
  // The action is copied into the stored function, and with it the helpers it captured by value,
  // so the verbs go on working after AddTasksVerbs has returned.
  auto verb = [&script](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  // A drag with a tool on the drawing area, as the mouse does it.
  auto drag = [a](Tool tool, double x1, double y1, double x2, double y2) {
    if (!a->Work().IsLoaded()) return;
    a->SelectDrawTool(tool);
    a->Press(x1, y1);
    // The pointer passes through the midpoint, so the tool sees movement before it reaches the
    // end: from (10, 10) to (50, 30) it goes by way of (30, 20). The release is at the last
    // dragged point.
    a->Drag((x1 + x2) / 2, (y1 + y2) / 2);
    a->Drag(x2, y2);
    a->Release(x2, y2);
  };
  auto centre = [a](char letter) -> std::pair<double, double> {
    const TaskDiagram& d = a->State().drawing;
    const int i = d.NodeIndex(letter);
    // A letter without a circle gives a point at negative coordinates instead of stopping the
    // verb; the drag is still made from or to that point.
    if (i < 0) return {-100, -100};
    return {d.nodes[static_cast<std::size_t>(i)].x, d.nodes[static_cast<std::size_t>(i)].y};
  };
  verb("line", [a, drag](const ScriptStep& s) {
    // The optional fifth word is stored before the drag, so that it is already in place while the
    // line is being drawn.
    if (!s.word(4).empty()) a->pendingLetters = s.word(4);
    drag(Tool::Line, number(s, 0), number(s, 1), number(s, 2), number(s, 3));
  });
  verb("link", [drag, centre](const ScriptStep& s) {
    // Just the first character of a word counts. A missing word becomes a blank, which avoids
    // indexing an empty string and is looked up like any other letter.
    const auto [x1, y1] = centre(s.word(0).empty() ? ' ' : s.word(0)[0]);
    const auto [x2, y2] = centre(s.word(1).empty() ? ' ' : s.word(1)[0]);
    drag(Tool::Line, x1, y1, x2, y2);
  });
  verb("erase", [drag](const ScriptStep& s) {
    drag(Tool::Erase, number(s, 0), number(s, 1), number(s, 2), number(s, 3));
  });
  verb("rect", [drag](const ScriptStep& s) {
    drag(Tool::Rect, number(s, 0), number(s, 1), number(s, 2), number(s, 3));
  });
  verb("move", [drag, centre](const ScriptStep& s) {
    const auto [x, y] = centre(s.word(0).empty() ? ' ' : s.word(0)[0]);
    drag(Tool::Move, x, y, number(s, 1), number(s, 2));
  });
  // A station drawn with the Rect tool around the circles of its tasks, a
  // few pixels clear of them, as a student draws one.
  auto station = [drag, centre](const std::string& letters) {
    // The margin around a circle's centre grows with the screen factor; at factor 1 it is 14.
    // Circles at (100, 80) and (160, 80) then give a rectangle from (86, 66) to (174, 94).
    const double m = 10 * shell::state().XFactor + 4;
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (char letter : letters) {
      const auto [x, y] = centre(letter);
      x1 = std::min(x1, x - m), y1 = std::min(y1, y - m);
      x2 = std::max(x2, x + m), y2 = std::max(y2, y + m);
    }
    drag(Tool::Rect, x1, y1, x2, y2);
  };
  verb("station", [station](const ScriptStep& s) { station(s.word(0)); });
  // `type` is the same for the walks' tables, where `answer` gives a line of
  // the answers file.
  for (const char* name : {"answer", "type"})
    verb(name, [a](const ScriptStep& s) {
      // The whole rest of the line replaces the text in the box, blanks included; nothing is
      // submitted yet.
      if (a->Work().IsLoaded()) a->Work().submitText.Text(s.rest);
    });
  verb("idle", [a](const ScriptStep& s) {
    if (!a->IdleTable().IsLoaded()) return;
    // The words go down column 4 from row 1, since row 0 holds the headings: "idle 3 0 5" fills
    // the first three stations. They are not checked until the table is entered.
    for (std::size_t i = 0; i < s.words.size(); ++i)
      a->IdleTable().grid1.SetText(4, static_cast<int>(i) + 1, s.words[i]);
  });
  verb("idleenter", [a](const ScriptStep&) { a->IdleTableEnter(); });
  verb("undo", [a](const ScriptStep&) {
    if (a->Work().IsLoaded() && a->Work().cmdUndo.Enabled()) a->Work().cmdUndo.click();
  });
  verb("clearwork", [a](const ScriptStep&) {
    if (a->Work().IsLoaded() && a->Work().Command3.Enabled()) a->Work().Command3.click();
  });
  // The open step answered right, as the tutor's own rules have it: step 1
  // every precedence drawn as an arrow from circle to circle (the arrows
  // drawn before cleared first), step 4 the tasks packed into stations in
  // letter order up to the cycle time, one rectangle around each station's
  // circles (the stations drawn before cleared first), step 5 each station's
  // idle time put into the idle-time table, and the numbers of steps 2, 3, 6
  // and 7 put into the answer box, for `submit` to hand in.
  const std::function<bool()> right = [a, drag, centre, station] {
    // False tells the caller that nothing was entered. A step whose answer is on display is
    // refused as well, because it no longer takes one of its own.
    if (!a->Work().IsLoaded() || !a->Session().running() || a->State().answerDisplayed)
      return false;
    const TsState& st = a->State();
    const BalancingProblem& p = st.problem;
    const double cycle = CycleTimeOf(p);
    // The stations, idle times and percent are worked out afresh from the problem and not from the
    // drawing, so the answers of steps 5 to 7 go with a step 4 that was grouped in this same way.
    const std::vector<StationRect> stations = GroupTasksInOrder(p, cycle);
    std::vector<int> times;
    for (const StationRect& r : stations) times.push_back(r.time);
    const std::vector<int> idle = StationIdleTimes(times, cycle);
    const double idlePercent = IdlePercentOf(idle, cycle, static_cast<int>(stations.size()));
    auto put = [a](double value, int decimals) {
      std::ostringstream text;
      // Fixed notation keeps exponents out of the text; numberLetThrough accepts nothing but
      // digits and a point.
      text << std::fixed << std::setprecision(decimals) << value;
      a->Work().submitText.Text(text.str());
    };
    switch (a->Session().step()) {
      case 1:
      case 4:
        if (a->Work().Command3.Enabled()) a->Work().Command3.click();
        if (a->Session().step() == 1) {
          for (const BalancingTask& t : p.tasks)
            for (char from : t.predecessors) {
              // The predecessors are single letters parted by commas: a task C with "A,B" gets one
              // arrow from A and one from B.
              if (from == ',') continue;
              const auto [x1, y1] = centre(from);
              const auto [x2, y2] = centre(t.name);
              drag(Tool::Line, x1, y1, x2, y2);
            }
          return true;
        }
        for (const StationRect& r : stations) station(r.tasks);
        return true;
      case 2:
        // A whole cycle time is entered without decimals, 12 as "12", any other with two, 12.5 as
        // "12.50".
        put(cycle, cycle == std::floor(cycle) ? 0 : 2);
        return true;
      case 3:
        put(MinStationsOf(p.totalTaskTime, cycle), 0);
        return true;
      case 5:
        // The idle times have nowhere to go without the table, which beginStep opens for this
        // step.
        if (!a->IdleTable().IsLoaded()) return false;
        for (std::size_t i = 0; i < idle.size(); ++i)
          a->IdleTable().grid1.SetText(4, static_cast<int>(i) + 1, std::to_string(idle[i]));
        return true;
      case 6:
        put(idlePercent, 1);
        return true;
      case 7:
        // The subtraction uses the unrounded percent, so rounding happens once: 12.34 idle is
        // entered as 12.3 in step 6 and gives 87.7 here, from 87.66.
        put(100 - idlePercent, 1);
        return true;
      default:
        return false;
    }
  };
  verb("data", [a](const ScriptStep&) {
    if (a->Main().cmdStepAns.Enabled()) a->Main().cmdStepAns.click();
  });
  // The keyboard's drawing: the Axes item and keys on the drawing area.
  verb("axes", [a](const ScriptStep&) {
    if (a->Main().mnuAxes.Enabled()) a->Main().mnuAxes.click();
  });
  verb("tool", [a](const ScriptStep& s) {
    const std::string n = s.word(0);
    // Any other word, or none, selects Tool::None.
    a->SelectDrawTool(n == "move"    ? Tool::Move
                      : n == "line"  ? Tool::Line
                      : n == "rect"  ? Tool::Rect
                      : n == "erase" ? Tool::Erase
                                     : Tool::None);
  });
  verb("key", [a](const ScriptStep& s) {
    const std::string n = s.word(0);
    const int code = n == "left"    ? kKeyLeft
                     : n == "right" ? kKeyRight
                     : n == "up"    ? kKeyUp
                     : n == "down"  ? kKeyDown
                     : n == "pgup"  ? kKeyPageUp
                     : n == "pgdn"  ? kKeyPageDown
                     : n == "home"  ? kKeyHome
                     : n == "end"   ? kKeyEnd
                     : n == "enter" ? 13
                     : n == "esc"   ? 27
                                    : 0;
    // The second word repeats the key, once if it is missing. The count is held to 1 to 500, so
    // "key left 0" still presses once and "key left 900" presses 500 times.
    const int times = s.word(1).empty() ? 1 : std::clamp(std::atoi(s.word(1).c_str()), 1, 500);
    if (code == 0 || !a->Work().IsLoaded()) return;
    for (int i = 0; i < times; ++i) a->DrawingKey(code);
  });
  // The drawing tools' Help window.
  verb("help", [a](const ScriptStep&) {
    if (a->Work().IsLoaded() && a->Work().Command1.Enabled()) a->Work().Command1.click();
  });
  verb("helptool", [a](const ScriptStep& s) {
    const int i = std::atoi(s.word(0).c_str());
    HelpWindow& h = a->Help();
    // The range is tested before tool1 is indexed, and a hidden button cannot be chosen. A word
    // that is not a number reads as 0 and so picks the first button.
    if (h.IsLoaded() && i >= 0 && i < 6 && h.tool1[i].Visible()) h.tool1[i].Value(true);
  });
  verb("closehelp", [a](const ScriptStep&) {
    if (a->Help().IsLoaded()) shell::PickMenuItem(a->Help().mnuClose);
  });
  // The demonstration.
  verb("demo", [a](const ScriptStep&) {
    if (a->Main().demomenu.Enabled()) a->Main().demomenu.click();
  });
  auto demoButton = [a](int i) {
    DemoWindow* d = a->Demo();
    // Demo() may give a null pointer, so that is tested before the window and the button are asked
    // anything.
    if (d != nullptr && d->IsLoaded() && d->cmddemo[i].Enabled()) d->cmddemo[i].click();
  };
  verb("demoprior", [demoButton](const ScriptStep&) { demoButton(DemoWindow::kPrior); });
  verb("demonext", [demoButton](const ScriptStep&) { demoButton(DemoWindow::kNext); });
  verb("demoend", [demoButton](const ScriptStep&) { demoButton(DemoWindow::kEnd); });
  verb("hintbutton", [a](const ScriptStep&) { a->HintButton(); });
  verb("chart", [a](const ScriptStep&) { a->Main().mnuPreChart.click(); });
  // The Tutor window.
  verb("tutor", [a](const ScriptStep&) {
    if (a->Work().IsLoaded() && a->Work().Command5.Enabled()) a->Work().Command5.click();
  });
  auto tutorVerb = [&verb, a](const char* name, auto action) {
    // The reference to verb is used during registration alone; the stored function takes copies of
    // the pointer and the action. The window is looked up again at each run, and must be both
    // loaded and visible.
    verb(name, [a, action](const ScriptStep& s) {
      content::TutorWindow& w = a->Tutor();
      if (w.IsLoaded() && w.Visible()) action(w, s);
    });
  };
  using content::TutorWindow;
  tutorVerb("hint1", [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mHints1); });
  tutorVerb("hint2", [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mHints2); });
  tutorVerb("nexthint", [](TutorWindow& w, const ScriptStep&) {
    if (w.cmdNextHint.Visible() && w.cmdNextHint.Enabled()) w.cmdNextHint.click();
  });
  tutorVerb("prevhint", [](TutorWindow& w, const ScriptStep&) {
    if (w.cmdprevHint.Visible() && w.cmdprevHint.Enabled()) w.cmdprevHint.click();
  });
  tutorVerb("lecture", [](TutorWindow& w, const ScriptStep& s) {
    if (w.mLecture.Enabled()) w.ShowLecturePage(std::atoi(s.word(0).c_str()));
  });
  tutorVerb("nextpage", [](TutorWindow& w, const ScriptStep&) {
    if (w.CmdPage[1].Visible() && w.CmdPage[1].Enabled()) w.CmdPage[1].click();
  });
  tutorVerb("prevpage", [](TutorWindow& w, const ScriptStep&) {
    if (w.CmdPage[0].Visible() && w.CmdPage[0].Enabled()) w.CmdPage[0].click();
  });
  tutorVerb("solution", [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.ansmenu); });
  tutorVerb("explainerror",
            [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mnuExpErr); });
  tutorVerb("closetutor",
            [](TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.closemenu); });
  return right;
}

}  // namespace taskstations::ui
