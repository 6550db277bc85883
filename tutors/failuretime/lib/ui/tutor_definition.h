#pragma once
// One failure-time tutor of the template: what the tutor's folder gives it,
// in one object. Its settings (names, title, module code) and its problem
// generator. The definition is a shell tutor definition: its row of the
// teaching cycle is the template's, and it starts the template's tutor and
// window script; a tutor's main is `return shell::RunTutor(argc, argv,
// Definition());`.

#include <string>
#include <string_view>
#include <vector>

#include "shell/session/tutor_definition.h"
#include "tutors/failuretime/lib/engine/session.h"
#include "tutors/failuretime/lib/ui/demo_content.h"
#include "tutors/failuretime/lib/ui/table_host.h"
#include "tutors/failuretime/lib/ui/tutor_pages.h"
#include "tutors/failuretime/lib/ui/tutor_window_place.h"

namespace failuretime {

// One entry of the tutor's tables in the Options menu and on the tool bar:
// the menu caption and key, the table it opens (TableSet::Open) and the
// tool-bar button's picture.
struct TableEntry {
  std::string caption;
  std::string shortcut;
  int which = 1;
  std::string picture;
};

// The answer box's refusals where the tutors differ ("" keeps the template's).
struct EntrySettings {
  std::string keyBadCharacter;     // a key other than a digit or the point
  std::string changeBadCharacter;  // the change check's refusal of another character
  bool pasteChecksPoint = true;    // a paste is refused for a second decimal point
  bool restoreKeepsCaret = false;  // a refused change leaves the caret where it was
};

// The main window's rules for switching controls where the tutors differ.
struct ControlRules {
  // In a session the Answer window's Help button is enabled only together
  // with the answer box (while Submit reads "&Submit Answer").
  bool helpOnlyWithAnswerBox = false;
  // Print Certificate leaves the session's windows enabled and hides the
  // background picture only when no session runs; otherwise it disables
  // them like every modal step and hides the picture in every mode.
  bool printKeepsSessionWindows = true;
};

struct TutorSettings {
  std::string formName;      // the main window's form name ("constlife")
  std::string programTitle;  // ProgramTitle: the main window's caption and every box's title
  int productCode = 29;
  int moduleCode = 0;
  int questionsPerSession = 5;
  int strikesAllowed = 2;
  // The session's texts and rules where the tutors differ; its title and
  // counts are taken from the fields above.
  SessionSettings session;
  EntrySettings entry;
  // The table entries, up to three, in menu and tool-bar order; empty: the
  // one entry "Ta&ble " (F1) of table 1.
  std::vector<TableEntry> tables;
  TutorWindowSettings tutorWindow;
  ControlRules controls;
};

// The session's settings of a tutor: its texts and rules with its title and counts.
SessionSettings SessionOf(const TutorSettings& settings);

namespace ui {
class AnswerHelpPage;
class FailureTutor;
}  // namespace ui

class TutorDefinition : public shell::TutorDefinition {
 public:
  virtual const TutorSettings& TemplateSettings() const = 0;
  virtual ProblemSource& Problems() = 0;
  // The tutor's table windows; nullptr when it has none.
  virtual TableSet* Tables() { return nullptr; }
  // The Tutor window's pages; nullptr: the tutor has no Tutor window.
  virtual const TutorPages* Pages() const { return nullptr; }
  // The Help window's own page; nullptr: the template's.
  virtual const ui::AnswerHelpPage* HelpPage() const { return nullptr; }
  // The demonstration's pages; nullptr: the Demonstration menu stays disabled.
  virtual const DemoContent* Demo() const { return nullptr; }

  // ---- the shell's definition ----
  shell::SessionSettings Settings() const override;
  void Start(std::string_view commandLine, forms::RandomSource& random) override;
  void StartScript() override;

 private:
  ui::FailureTutor* tutor_ = nullptr;
};

// A tutor's definition made of its parts: its generator (a ProblemSource
// that keeps its problem in `problem`), its table windows, its Tutor
// window's pages (built on that problem) and its demonstration. The tutor's
// constructor fills settings_.
template <class SourceT, class TablesT, class PagesT, class DemoT>
class DefinitionOf : public TutorDefinition {
 public:
  const TutorSettings& TemplateSettings() const override { return settings_; }
  ProblemSource& Problems() override { return problems_; }
  TableSet* Tables() override { return &tables_; }
  const TutorPages* Pages() const override { return &pages_; }
  const DemoContent* Demo() const override { return &demo_; }

 protected:
  TutorSettings settings_;
  SourceT problems_;
  TablesT tables_;
  PagesT pages_{problems_.problem};
  DemoT demo_;
};

}  // namespace failuretime
