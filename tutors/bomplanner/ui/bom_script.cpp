#include "tutors/bomplanner/ui/bom_script.h"

#include <cstdlib>

#include "platform/gui/script.h"
#include "shell/session/tutorscript.h"
#include "tutors/bomplanner/core/right_answers.h"
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {
namespace {

using platform::gui::ScriptStep;

int wordNumber(const ScriptStep& step, std::size_t i) { return std::atoi(step.word(i).c_str()); }

}  // namespace

void startBomScript(BomTutor& tutor) {
  static platform::gui::Script script;
  BomTutor* t = &tutor;
  script.mainWindow = [t] { return t->formMDI().frame(); };
  shell::AddTutorVerbs(
      script, {[t] { t->formMDI().mnupract.click(); }, [t] { t->formMDI().mnucert.click(); },
               [t] { t->user().cmdsubmit.click(); }, [t] { t->user().CMDEND.click(); },
               [t] { t->formMDI().mnuquit.click(); }});
  auto verb = [](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  verb("pick", [t](const ScriptStep& s) { t->PickCell(wordNumber(s, 0), wordNumber(s, 1)); });
  verb("node", [t](const ScriptStep& s) { t->ClickNode(wordNumber(s, 0)); });
  verb("branches", [t](const ScriptStep& s) {
    const int k = wordNumber(s, 0);
    if (k >= 1 && k <= 4) t->user().Command1[k].click();
  });
  verb("delete", [t](const ScriptStep&) { t->user().cmddelete.click(); });
  verb("undo", [t](const ScriptStep&) { t->user().CmdUndo.click(); });
  verb("clear", [t](const ScriptStep&) { t->user().cmdreset.click(); });
  verb("up", [t](const ScriptStep&) { t->user().up3d.click(); });
  verb("down", [t](const ScriptStep&) { t->user().down3d.click(); });
  verb("cell", [t](const ScriptStep& s) {
    std::string text;
    for (std::size_t i = 2; i < s.words.size(); ++i) text += (i > 2 ? " " : "") + s.words[i];
    t->SetCell(wordNumber(s, 0), wordNumber(s, 1), text);
  });
  // A key in the tree picture (Enter also submits, as its key press does) or
  // in the answer grid, by key code (13 Enter, 37 to 40 the arrows, ...).
  verb("treekey", [t](const ScriptStep& s) {
    const int key = wordNumber(s, 0);
    t->TreeKey(key);
    if (key == 13) t->user().cmdsubmit.click();
  });
  verb("gridkey", [t](const ScriptStep& s) {
    int key = wordNumber(s, 0);
    t->GridKey(key);
  });
  // Types into the answer grid's active cell.
  verb("typecell", [t](const ScriptStep& s) {
    std::string text;
    for (std::size_t i = 0; i < s.words.size(); ++i) text += (i > 0 ? " " : "") + s.words[i];
    t->SetCell(t->user().bill.Col(), t->user().bill.Row(), text);
  });
  // The Demonstration menu (its buttons: `click Next Step`, `click Prior
  // Step`, `click End Demo`) and the work area's Help button.
  verb("demo", [t](const ScriptStep&) {
    if (t->formMDI().mnudemo.Enabled()) t->formMDI().mnudemo.click();
  });
  verb("help", [t](const ScriptStep&) {
    WorkArea& u = t->user();
    if (u.IsLoaded() && u.cmdhelp.Visible() && u.cmdhelp.Enabled()) u.cmdhelp.click();
  });
  // The open step answered as the engine has it, on the step as it opened:
  // the steps that build, code or fill its right answer, for `submit` to
  // hand in, so that a walk goes through a whole certification.
  verb("right", [t](const ScriptStep&) {
    if (!t->Session().running()) return;
    for (const ScriptStep& s :
         platform::gui::parseScript(RightAnswerSteps(t->Problem(), t->CurrentStep())))
      script.perform(s);
  });
  verb("tree", [t](const ScriptStep&) { t->formMDI().Command3D1.click(); });
  verb("bill", [t](const ScriptStep&) { t->formMDI().Command3D3.click(); });
  verb("plan", [t](const ScriptStep&) { t->formMDI().Command3D2.click(); });
  script.startFromEnvironment();
}

}  // namespace bomplanner::ui
