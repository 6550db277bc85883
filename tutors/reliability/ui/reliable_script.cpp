/*
 * Connects script verbs to the reliability tutor's windows and then starts the script set in the
 * environment. The lambdas ask the tutor for its windows each time they run, check that the box is
 * loaded, and click the real controls so that the usual handlers do the work. Answers are typed
 * key by key through the answer box's filter.
 */
#include "tutors/reliability/ui/reliable_script.h"

#include "platform/forms/app.h"
#include "platform/gui/script.h"
#include "shell/forms/wrongbox.h"
#include "shell/tutorscript.h"
#include "tutors/reliability/ui/reliable_app.h"
#include "tutors/reliability/ui/windows.h"

namespace reliable::ui {

namespace {

// Keys go through the box's key filter as typing does; what it accepts goes in.
void TypeInto(forms::TextBox& box, const std::string& text) {
  for (char c : text) {
    // The cast through unsigned char keeps characters above 127 from becoming negative key codes.
    int key = static_cast<unsigned char>(c);
    if (box.onKeyPress) box.onKeyPress(key);
    // The filter can change the key or set it to 0 to refuse it. If it refuses letters, "0.9x"
    // leaves "0.9" in the box.
    if (key != 0) box.SelText(std::string(1, static_cast<char>(key)));
  }
}

}  // namespace

void StartReliableScript(ReliableTutor& app) {
  // Static, because the verbs are needed after this function returns. One script serves the whole
  // process, so call this once; a second call would add the verbs to it again.
  static platform::gui::Script script;
  ReliableTutor* a = &app;
  script.mainWindow = [a] { return a->Form_StartUp().frame(); };
  // The actions are matched by position: practice, certification, submit, end, quit. Swapping two
  // would still compile.
  shell::AddTutorVerbs(script, {[a] { a->Form_StartUp().mnuLevelA.click(); },
                                [a] { a->Form_StartUp().mnuCertify.click(); },
                                [a] {
                                  AnswerBox& b = a->ReliabilityBox();
                                  if (b.IsLoaded() && b.okbutn.Enabled()) b.okbutn.click();
                                },
                                [a] {
                                  AnswerBox& b = a->ReliabilityBox();
                                  if (b.IsLoaded() && b.killbutn.Enabled()) b.killbutn.click();
                                },
                                [a] { a->Form_StartUp().Unload(); }});
  using platform::gui::ScriptStep;
  auto verb = [](const char* name, auto action) {
    script.add(name, [action](const ScriptStep& step) { action(step); });
  };
  verb("level", [a](const ScriptStep& s) {
    const std::string w = s.word(0);
    MainWindow& m = a->Form_StartUp();
    // Any word other than B or C, in either case, selects level A.
    forms::Menu& item = w == "C" || w == "c"   ? m.mnuLevelC
                        : w == "B" || w == "b" ? m.mnuLevelB
                                               : m.mnuLevelA;
    if (item.Enabled()) item.click();
  });
  verb("answer", [a](const ScriptStep& s) {
    AnswerBox& b = a->ReliabilityBox();
    if (!b.IsLoaded() || !b.answerbox1.Enabled()) return;
    // Emptied first, so that the typed text replaces the old answer instead of adding to it.
    b.answerbox1.Text("");
    TypeInto(b.answerbox1, s.rest);
  });
  verb("paste", [a](const ScriptStep& s) {
    AnswerBox& b = a->ReliabilityBox();
    if (!b.IsLoaded() || !b.answerbox1.Enabled()) return;
    // The clipboard must be filled before the key is sent. Nothing is inserted here, so what
    // reaches the box is up to its key handler.
    forms::Clipboard().SetText(s.rest);
    int key = 22;
    if (b.answerbox1.onKeyPress) b.answerbox1.onKeyPress(key);
  });
  verb("tryagain", [](const ScriptStep&) {
    if (shell::wrongbox().IsLoaded()) shell::wrongbox().tryagain.click();
  });
  verb("explain", [](const ScriptStep&) {
    if (shell::wrongbox().IsLoaded() && shell::wrongbox().Command2.Enabled())
      shell::wrongbox().Command2.click();
  });
  // Comes last so that every verb is known before the script starts.
  script.startFromEnvironment();
}

}  // namespace reliable::ui
