/*
 * Gives a window script the words it needs to drive the learning-curve tutor as a user would, by
 * menu picks, button clicks and typed keys. One function fills a single script object with the
 * shared verbs and then this tutor's own, and starts it at the very end. Each verb looks up its
 * window when it runs, and button verbs do nothing if the window isn't loaded or the button is
 * disabled. A script can therefore name a step that isn't possible at the moment without forcing
 * it.
 */
#include "tutors/learnrate/ui/learnrate_script.h"

#include <cstdlib>

#include "platform/forms/language/format.h"
#include "platform/gui/script.h"
#include "shell/forms/menu_items.h"
#include "shell/session/tutorscript.h"
#include "tutors/learnrate/ui/learnrate_app.h"
#include "tutors/learnrate/ui/lecture_pages.h"

namespace learnrate::ui {

using platform::gui::ScriptStep;

void StartLearnrateScript(LearnrateTutor& tutor) {
  // Static because the actions run after this function has returned. They hold a plain pointer to
  // the tutor, which must live as long as the script is used.
  static platform::gui::Script script;
  LearnrateTutor* t = &tutor;
  script.mainWindow = [t] { return t->frmparent().frame(); };
  // The shared verbs are matched by position: practice, certification, submit, end of practice,
  // quit.
  shell::AddTutorVerbs(script, {[t] { shell::PickMenuItem(t->frmparent().mnupractice); },
                                [t] { shell::PickMenuItem(t->frmparent().mnucertify); },
                                [t] {
                                  AnswerForm& a = t->ansfrm();
                                  if (a.IsLoaded() && a.submit.Enabled()) a.submit.click();
                                },
                                [t] {
                                  AnswerForm& a = t->ansfrm();
                                  if (a.IsLoaded() && a.Endpractice.Enabled())
                                    a.Endpractice.click();
                                },
                                [t] { shell::PickMenuItem(t->frmparent().mnuquit); }});
  // Wraps each action in the signature the script expects.
  auto verb = [](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  verb("type", [t](const ScriptStep& s) {
    std::string text;
    // The words are joined again with one space between them, so TEXT may hold several words.
    for (std::size_t i = 0; i < s.words.size(); ++i) text += (i > 0 ? " " : "") + s.words[i];
    // The cast keeps characters above 127 from turning negative where char is signed.
    for (char c : text) t->TypeKey(static_cast<unsigned char>(c));
  });
  verb("clear", [t](const ScriptStep&) {
    // Sets the box directly, without going through TypeKey.
    if (t->ansfrm().IsLoaded()) t->ansfrm().answerbox.Text("");
  });
  // The open question answered as the engine has it: its correct answer
  // typed into the emptied answer box, for `submit` to hand in, so that a
  // walk goes through a whole certification.
  verb("right", [t](const ScriptStep&) {
    if (!t->ansfrm().IsLoaded()) return;
    t->ansfrm().answerbox.Text("");
    // The answer is typed with three decimals, so 12.5 goes in as 12.500.
    for (char c : forms::Format(t->State().question.correctAnswer, "0.000"))
      t->TypeKey(static_cast<unsigned char>(c));
  });
  verb("demo", [t](const ScriptStep&) { shell::PickMenuItem(t->frmparent().mnudemo); });
  verb("lctable", [t](const ScriptStep&) { shell::PickMenuItem(t->frmparent().mnutable); });
  verb("closetable", [t](const ScriptStep&) {
    TableForm& f = t->tablefrm();
    if (f.IsLoaded() && f.tableclose.Enabled()) f.tableclose.click();
  });
  // The Tutor window.
  verb("tutor", [t](const ScriptStep&) {
    AnswerForm& a = t->ansfrm();
    if (a.IsLoaded() && a.tutor.Enabled()) a.tutor.click();
  });
  verb("hint", [t](const ScriptStep& s) {
    // A word that isn't a number gives 0, which fails the range test, so the verb does nothing.
    const int k = std::atoi(s.word(0).c_str());
    if (k >= 1 && k <= 3 && t->tutorfrm().IsLoaded())
      shell::PickMenuItem(t->tutorfrm().hintItem(k));
  });
  verb("lecture", [t](const ScriptStep& s) {
    const int page = std::atoi(s.word(0).c_str());
    // Page 7 can't be asked for by number; it carries the same caption as page 6.
    if (page >= 1 && page <= kLecturePages && page != 7 && t->tutorfrm().IsLoaded())
      shell::PickMenuItem(t->tutorfrm().pageItem(page));
  });
  verb("nextpage", [t](const ScriptStep&) {
    TutorWindow& w = t->tutorfrm();
    if (w.IsLoaded() && w.cmdnext.Visible() && w.cmdnext.Enabled()) w.cmdnext.click();
  });
  verb("prevpage", [t](const ScriptStep&) {
    TutorWindow& w = t->tutorfrm();
    if (w.IsLoaded() && w.cmdprev.Visible() && w.cmdprev.Enabled()) w.cmdprev.click();
  });
  // Presses the same button as nextpage, under a name that reads better in a walk through the
  // hints.
  verb("nexthint", [t](const ScriptStep&) {
    TutorWindow& w = t->tutorfrm();
    if (w.IsLoaded() && w.cmdnext.Visible() && w.cmdnext.Enabled()) w.cmdnext.click();
  });
  verb("solution", [t](const ScriptStep&) {
    if (t->tutorfrm().IsLoaded()) shell::PickMenuItem(t->tutorfrm().answer);
  });
  verb("closetutor", [t](const ScriptStep&) {
    if (t->tutorfrm().IsLoaded()) shell::PickMenuItem(t->tutorfrm().mnuclose);
  });
  verb("tutortable", [t](const ScriptStep&) {
    if (t->tutorfrm().IsLoaded()) shell::PickMenuItem(t->tutorfrm().table);
  });
  // Closes the second table window, tablefrm2; closetable acts on the main one.
  verb("closetable2", [t](const ScriptStep&) {
    TableForm& f = t->tablefrm2();
    if (f.IsLoaded() && f.tableclose.Enabled()) f.tableclose.click();
  });
  verb("toolbar", [t](const ScriptStep&) { shell::PickMenuItem(t->frmparent().mnutoolbar); });
  // Must stay last: a verb added after the start could be missing when the script asks for it.
  script.startFromEnvironment();
}

}  // namespace learnrate::ui
