/*
 * Turns script verbs into what a user would do: they click buttons and menu items, fill boxes or
 * pass node clicks to the session, so a script runs through the windows' own handlers. Windows are
 * looked up when a verb runs, not when it is added, and the verbs for the Work Area and the Tutor
 * window do nothing while that window is not loaded. A choice for the SELECT question may come
 * before its window; it then waits in the app's pendingChoice, which the right answer to step 1
 * uses as well.
 */
#include "tutors/network/pathanalysis/ui/path_script.h"

#include <cstdlib>
#include <functional>

#include "platform/gui/script.h"
#include "shell/forms/menu_items.h"
#include "shell/session/tutorscript.h"
#include "tutors/network/lib/main_window.h"
#include "tutors/network/lib/right_answers.h"
#include "tutors/network/lib/schedule.h"
#include "tutors/network/pathanalysis/content/tutor_window.h"
#include "tutors/network/pathanalysis/ui/side_windows.h"
#include "tutors/network/pathanalysis/ui/tutor_app.h"
#include "tutors/network/pathanalysis/ui/work_area.h"

namespace pathanalysis::ui {

network::ScriptParts PathScriptParts(PathTutor& app) {
  // The lambdas copy this pointer, so they may outlive this call but not the app.
  PathTutor* a = &app;
  return {[a] { return a->frmMDI().frame(); },
          network::SessionVerbs(
              [a] { a->frmMDI().mPrac1.click(); },
              [a] { a->frmMDI().mCertify.click(); }, [a]() -> auto& { return a->frmWork(); },
              // As the window's close box does: Quit is greyed during a session.
              [a] { a->frmMDI().Unload(); })};
}

std::function<bool()> AddPathVerbs(platform::gui::Script& script, PathTutor& app) {
  PathTutor* a = &app;
  using platform::gui::ScriptStep;
  auto verb = [&script](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  verb("demo", [a](const ScriptStep&) {
    if (a->frmMDI().mDemo.Enabled()) a->frmMDI().mDemo.click();
  });
  verb("level", [a](const ScriptStep& s) {
    // Any first word other than B or b starts Level A.
    if (s.word(0) == "B" || s.word(0) == "b")
      a->frmMDI().mPrac2.click();
    else
      a->frmMDI().mPrac1.click();
  });
  verb("node", [a](const ScriptStep& s) {
    if (a->frmWork().IsLoaded()) a->Session().ClickNode(std::atoi(s.word(0).c_str()));
  });
  verb("choose", [a](const ScriptStep& s) {
    SelectWindow& w = a->frmsel();
    if (!w.IsLoaded()) {
      a->pendingChoice = s.rest;
      return;
    }
    // picked is set here as well, so the result does not depend on Value running the option's
    // click handler. A name that matches neither option still closes the window and leaves picked
    // as it was.
    if (network::SameName(w.opt0.Caption(), s.rest))
      w.opt0.Value(true), w.picked = w.opt0.Caption();
    if (network::SameName(w.opt1.Caption(), s.rest))
      w.opt1.Value(true), w.picked = w.opt1.Caption();
    w.cmdclose.click();
  });
  verb("type", [a](const ScriptStep& s) {
    if (a->frmWork().IsLoaded()) a->frmWork().TypeKeys(s.rest);
  });
  verb("length", [a](const ScriptStep& s) {
    if (a->frmWork().IsLoaded()) a->frmWork().UsrText.Text(s.rest);
  });
  verb("times", [a](const ScriptStep& s) {
    if (!a->frmWork().IsLoaded()) return;
    a->frmWork().step3UTxt0.Text(s.word(0));
    a->frmWork().step3UTxt1.Text(s.word(1));
  });
  // The open step answered right: the critical path's nodes clicked (each
  // question which of two activities is meant answered by the critical one),
  // the project length, or the asked activity's times.
  const std::function<bool()> right = [a] {
    if (!a->frmWork().IsLoaded() || !a->Session().Running()) return false;
    const PathState& st = a->Session().State();
    if (st.cycle.step() == 1) {
      network::ClickPath(st.net, st.criticalActivities, [a](int number, const std::string& choice) {
        // Set before the click, because the click itself can bring up the question, and cleared
        // after it, so that an unused choice cannot answer a later question.
        a->pendingChoice = choice;
        a->Session().ClickNode(number);
        a->pendingChoice.clear();
      });
    } else if (st.cycle.step() == 2) {
      // Steps 2 and 3 only fill their boxes; nothing here submits them.
      a->frmWork().UsrText.Text(std::to_string(st.projectLength));
    } else if (st.cycle.step() == 3) {
      const auto [first, second] = network::TimesAnswer(
          st.net.activities[static_cast<std::size_t>(st.askedActivity)], st.timesPhase);
      a->frmWork().step3UTxt0.Text(first);
      a->frmWork().step3UTxt1.Text(second);
    } else {
      // As with no running session, false tells the caller that no answer was entered.
      return false;
    }
    return true;
  };
  verb("previous", [a](const ScriptStep&) { a->frmMDI().Own.click(); });
  verb("closeprevious", [a](const ScriptStep&) {
    if (a->prevans().IsLoaded()) a->prevans().cmdclose.click();
  });
  // The Tutor window.
  auto tutorVerb = [&verb, a](const char* name, auto action) {
    // The stored handler keeps its own copy of action; verb is captured by reference because it is
    // needed only while the verbs are being added.
    verb(name, [a, action](const ScriptStep& s) {
      content::TutorWindow& w = a->hint();
      if (w.IsLoaded() && w.Visible()) action(w, s);
    });
  };
  verb("tutor", [a](const ScriptStep&) {
    if (a->frmWork().IsLoaded()) a->frmWork().Command5.click();
  });
  tutorVerb("lecture", [](content::TutorWindow& w, const ScriptStep& s) {
    const int page = std::atoi(s.word(0).c_str());
    // Pages count from 0, so a number equal to kLecturePages is already refused. Text that is not
    // a number becomes 0 in atoi and so means the first page.
    if (page >= 0 && page < content::kLecturePages && w.PageItem(page).Enabled())
      w.PageItem(page).click();
  });
  tutorVerb("nextpage", [](content::TutorWindow& w, const ScriptStep&) {
    // Button 1 pages forward and button 0 back. exists is tested first so that a missing button is
    // not indexed.
    if (w.CmdPage.exists(1) && w.CmdPage[1].Visible() && w.CmdPage[1].Enabled())
      w.CmdPage[1].click();
  });
  tutorVerb("prevpage", [](content::TutorWindow& w, const ScriptStep&) {
    if (w.CmdPage.exists(0) && w.CmdPage[0].Visible() && w.CmdPage[0].Enabled())
      w.CmdPage[0].click();
  });
  tutorVerb("hint1",
            [](content::TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mHint1); });
  tutorVerb("hint2",
            [](content::TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mHint2); });
  tutorVerb("hint",
            [](content::TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.hint11); });
  tutorVerb("solution",
            [](content::TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.ansmenu); });
  tutorVerb("explainerror",
            [](content::TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mExplain); });
  tutorVerb("closetutor",
            [](content::TutorWindow& w, const ScriptStep&) { shell::PickMenuItem(w.mClose); });
  // The function holds just the app pointer and reads the step and its answer each time it is
  // called, so one copy serves the whole session.
  return right;
}

}  // namespace pathanalysis::ui
