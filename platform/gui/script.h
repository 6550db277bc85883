#pragma once
// The window script of a whole-program test: MARLOWICK_SCRIPT lists, separated
// by ";", what the test does in a program's windows once its main window is
// up (boxes and dialogs the steps bring up are answered from
// MARLOWICK_ANSWERS). The layer knows the verbs every program has; a program
// adds its own (or gives a shared verb its own meaning) before it starts.
//
//   wait MS               lets MS milliseconds pass
//   shot FILE             a PNG picture of the program's main window
//   shotwindow NAME FILE  a PNG of the window named NAME (its form name or its
//                         title, which may have blanks)
//   menu PATH             opens the menus of PATH ("Options/Print Certificate")
//                         and chooses its last item (a menu's title opens it);
//                         captions without "&", any letter case, trailing dots
//                         left out
//   click CAPTION         presses the visible, enabled button with CAPTION
//                         (the modal window's buttons first)
//   key KEYS              presses keys on the window with the focus: names as
//                         Qt writes them ("Return", "Escape", "Tab", "Ctrl+P"),
//                         several separated by blanks
//   type TEXT             types TEXT key by key on the window with the focus
//   layout STATE          the layout check of the windows shown now, written to
//                         MARLOWICK_LAYOUT under the name STATE (layout_check.h)
//   xclick, xdoubleclick, xkey, xtype, xhold, xclose, xminimize, xactivate
//                         real input through the X server (real_input.h)
//   monkey SEED STEPS     a seeded random walk of real input (desk_check.h)
//   reads WHAT, ...       what the states checked from now on ask the student
//                         to read: windows or controls by their report path
//                         (`*` and `?` as in file names), a grid's with
//                         "key N" after it (the column the asked row is found
//                         by); "reads" alone: nothing more
//
// Each step runs 60 ms after the one before, and not before the windows
// shown by then are on the screen (on a real display the window system
// exposes them a little later; two seconds at most). A step that opens a
// modal window returns when it closes; the next step is set going first, so
// that it runs inside that window's loop.

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform::gui {

struct ScriptStep {
  std::string verb;
  std::string rest;                // everything after the verb, trimmed ("type", "menu", "click")
  std::vector<std::string> words;  // the same split at blanks
  // Word i, or "" when there is none.
  std::string word(std::size_t i) const { return i < words.size() ? words[i] : std::string(); }
};

std::vector<ScriptStep> parseScript(std::string_view text);

// The script of this run: MARLOWICK_SCRIPT, else the first of `aliases` that is set.
std::string scriptFromEnvironment(std::initializer_list<const char*> aliases = {});

class Script {
 public:
  using Verb = std::function<void(const ScriptStep&)>;

  // The script lives as long as its steps run (the program's own object).
  Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  // A program's own verb; it takes the place of a shared verb of that name.
  void add(const std::string& verb, Verb action);
  // The window "shot" takes (default: the active window).
  std::function<QWidget*()> mainWindow;

  // Runs one step now; false (with a line on standard error) for an unknown verb.
  bool perform(const ScriptStep& step) const;
  // Runs the steps one after another on the event loop, starting after the first pause.
  void start(std::vector<ScriptStep> steps) const;
  // Starts the script of this run when there is one; true when it started.
  bool startFromEnvironment(std::initializer_list<const char*> aliases = {}) const;

 private:
  // The x-verbs of real input and the monkey (real_input.h, desk_check.h).
  void addRealInputVerbs();
  std::map<std::string, Verb> verbs_;
};

// The shared verbs, each usable on its own (tests, a program's own verbs).
bool saveWindowShot(QWidget* window, const QString& file);
// The shown top-level windows, the modal one first, then the active one,
// then the others from the one shown or activated last.
std::vector<QWidget*> visibleWindowsTopFirst();
QWidget* windowNamed(const QString& name);
// False when no menu item of the path can be chosen (missing, hidden or grayed).
bool chooseMenu(const QString& path);
// False when no such button is visible and enabled.
bool clickButton(const QString& caption);
// False when a key name is not understood.
bool pressKeys(const QString& keys);
void typeText(const QString& text);

}  // namespace platform::gui
