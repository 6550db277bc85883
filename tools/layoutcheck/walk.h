#pragma once
// The layout walk of a program: the window script that opens its windows,
// pages and boxes one after another (with a `layout STATE` step wherever the
// check is to look), the answers its boxes take, and the lists of findings
// that are meant or still being mended.
#include <filesystem>
#include <string>
#include <vector>

namespace layoutcheck {

namespace fs = std::filesystem;

// A walk file: one item a line, `#` starts a comment line.
//   module N        the index program's module button that starts the program
//                   (signed in as a new student); without it the program
//                   starts alone with `args`
//   program NAME    the program the walk runs, when it is not the one the
//                   walk is named for (a second walk of one program, started
//                   with other arguments); its reports keep the walk's name
//   as NAME         the program is installed under the program name NAME
//                   (the name a module button starts; a program the menu has
//                   no button of its own for takes a name the suite leaves free)
//   args WORDS      the program's command line (blank-separated); "{programs}"
//                   in a word is the run's program folder
//   runs N          the program runs N times one after the other, each run
//                   taking the answers where the one before stopped (a setup
//                   that installs, then finds the installation and removes it)
//   seed N          MARLOWICK_SEED
//   pause MS        MARLOWICK_SCRIPT_PAUSE, the pause between two steps (a
//                   long walk takes a short one)
//   step STEP       a step of the window script (steps run in file order)
//   answer LINE     a line of the answers file (answers are taken in file order)
//   short [lesson]  the program runs in its short test mode (a certification
//                   of one problem): the short-test token after the index
//                   program's arguments, or for a lesson as its command line
//   table FILE      the rows of the family's table FILE (beside the walk file)
//                   that name this program, in the table's order, in place
//                   of this line
//
// A family's table drives the walks of its programs: one row a state,
//   PROGRAMS | STATE | STEPS
// PROGRAMS a comma-separated list of patterns (with * and ?) of the program
// names the row is for; STEPS the items that reach the state from the row
// before, separated by `;`, each a window-script step or `answer LINE` (and
// `step STEP` for a step that would read as an answer: `step answer 12`); then
// the check looks at the windows as `layout STATE` (an empty STATE: the row
// only moves on).
struct Walk {
  std::string name;  // the walk's own (the name its reports are written under)
  std::string program;
  int module = -1;
  std::string installedAs;  // empty: the program's own name
  std::vector<std::string> args;
  int runs = 1;
  bool shortTest = false, shortLesson = false;
  std::string seed = "7";
  std::string pause;  // empty: the script's own
  std::vector<std::string> steps;
  std::vector<std::string> answers;
  std::vector<std::string> states;  // the names of its `layout` steps, in order
};
Walk readWalk(const fs::path& file, const std::string& program);
// A line without its leading and trailing blanks (the walk files' and the
// desktop check's cases').
std::string trimmed(const std::string& s);
// The name the program runs under (and writes its reports as).
inline const std::string& runName(const Walk& walk) {
  return walk.installedAs.empty() ? walk.program : walk.installedAs;
}
// The script as MARLOWICK_SCRIPT takes it.
std::string scriptOf(const Walk& walk);

// One finding of a run: the program, the screen class, and the check's line.
struct Finding {
  std::string program, screen, state, kind, window, what;
  std::string line() const;
};
// The findings of a report file (and the states it checked, with their window counts).
struct Report {
  std::vector<Finding> findings;
  std::vector<std::pair<std::string, int>> checked;
};
Report readReport(const fs::path& file, const std::string& program, const std::string& screen);

// A list of findings: one pattern a line,
//   PROGRAM | SCREEN | STATE | KIND | WINDOW | WHAT | REASON
// each of the first six a pattern with `*` and `?` as in file names; the
// reason says why the finding is meant (or who mends it).
struct Pattern {
  std::string fields[6];
  std::string reason;
  int line = 0;
};
std::vector<Pattern> readPatterns(const fs::path& file, std::string& error);
bool matches(const Pattern& p, const Finding& f);

}  // namespace layoutcheck
