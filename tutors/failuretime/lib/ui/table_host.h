#pragma once
// What a failure-time tutor's table windows need of the template, and what
// the template needs of them: the tables are the tutor's own (the
// exponential table, the normal tables), opened from the Options menu, the
// tool bar, the answer Help window and the Tutor window.

#include <string>

#include "shell/session/session_driver.h"

namespace forms {
class Form;
}

namespace failuretime {

class TableHost {
 public:
  virtual ~TableHost() = default;
  virtual forms::Form& Owner() = 0;  // the main window
  virtual void DisableControls() = 0;
  virtual void EnableControls() = 0;
  // -1 while the Tutor window is open, 1 while the answer Help window opened
  // the table, 0 otherwise (the table then frames itself with Disable and
  // EnableControls).
  virtual int ChildWindowOpen() const = 0;
  // The table closed over the Tutor window: its menus come back.
  virtual void RestoreTutorMenus() = 0;
  // A `shown` record of what a table put up, under the session's mode,
  // problem and part.
  virtual void WriteShown(const shell::ShownPiece& piece) = 0;
};

class TableSet {
 public:
  virtual ~TableSet() = default;
  // Loads the windows without showing them (before the first opening).
  virtual void Load(TableHost& host) = 0;
  // Opens table `which` (1 for a tutor of one table) modally; returns when it closes.
  virtual void Open(TableHost& host, int which) = 0;
  // The open table window's view toggle and close, for the window script.
  virtual void ToggleHelp() = 0;
  // The walkthrough's page button, for a table whose walkthrough has two pages.
  virtual void NextHelpPage() {}
  virtual void Close() = 0;
  // Opens table `which` modally on the explanation of how the area for the
  // z value `zText` is read there (a Tutor page's table-reading icon).
  virtual void OpenLookup(TableHost& host, int which, const std::string& zText) {
    (void)host;
    (void)which;
    (void)zText;
  }
};

}  // namespace failuretime
