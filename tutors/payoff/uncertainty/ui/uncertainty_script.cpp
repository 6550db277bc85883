/*
 * Adds this tutor's own verbs to a window script, each one a lambda that acts through the tutor
 * object. Verbs that press a button first check that it could be used at that moment, and
 * otherwise do nothing. The hint, solution, lecture and closing verbs call the tutor directly and
 * leave such checks to it.
 */
#include "tutors/payoff/uncertainty/ui/uncertainty_script.h"

#include <cstdlib>

#include "platform/gui/script.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"

namespace uncertainty::ui {

namespace {

using platform::gui::ScriptStep;

std::string withoutAmpersands(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '&') out += c;
  return out;
}

}  // namespace

void AddUncertaintyVerbs(platform::gui::Script& script, UncertaintyTutor& tutor) {
  // The lambdas keep this pointer, so the tutor must outlive the script.
  UncertaintyTutor* t = &tutor;
  // The Demonstration menu; its buttons are pressed with "click Next Step" ...
  script.add("demo", [t](const ScriptStep&) {
    if (t->parent().mnuDemo.Enabled()) t->parent().mnuDemo.click();
  });
  script.add("choose", [t](const ScriptStep& s) {
    AnswerWindow& a = t->Answer();
    if (!a.IsLoaded()) return;
    // Only visible buttons count, and the first match wins. A caption "&Large" is matched by
    // "choose Large" or by its index; the comparison is exact, case included.
    for (int i = 0; i < 3; ++i)
      if (a.cmdbut[i].Visible() &&
          (withoutAmpersands(a.cmdbut[i].Caption()) == s.rest || s.rest == std::to_string(i))) {
        t->ChooseAlternative(i);
        return;
      }
  });
  script.add("regrets", [t](const ScriptStep&) {
    AnswerWindow& a = t->Answer();
    if (a.IsLoaded() && a.pan1.Visible() && a.pan1.Enabled()) a.pan1.click();
  });
  script.add("tutor", [t](const ScriptStep&) {
    AnswerWindow& a = t->Answer();
    if (a.IsLoaded() && a.cmdTutor.Enabled()) a.cmdTutor.click();
  });
  script.add("hint", [t](const ScriptStep&) { t->TutorHint(); });
  script.add("solution", [t](const ScriptStep&) { t->TutorSolution(); });
  // The lecture: page N from the Lecture menu, the page buttons, the reveal button.
  script.add("lecture",
             [t](const ScriptStep& s) { t->LecturePageItem(std::atoi(s.rest.c_str())); });
  script.add("nextpage", [t](const ScriptStep&) { t->NextLecturePage(1); });
  script.add("prevpage", [t](const ScriptStep&) { t->NextLecturePage(-1); });
  script.add("reveal", [t](const ScriptStep&) { t->RevealNextResult(); });
  script.add("closetutor", [t](const ScriptStep&) { t->TutorClose(); });
  script.add("closeregrets", [t](const ScriptStep&) { t->CloseRegretWindow(); });
}

}  // namespace uncertainty::ui
