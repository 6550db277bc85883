#pragma once
// The suite-wide window registry: a small shared table of every program's
// top-level windows (process, window number, class name, title, the process's
// local socket), so that a program can find another process's window by title
// or class, bring it to the front, and ask it to close.
//
// The table lives in the user's runtime folder (platform/base/runtime_folder.h:
// the folder the shared records use, passing over any that is not the user's
// own); entries of processes that have died are pruned whenever it is read or
// written.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace platform::gui {

struct WindowEntry {
  std::int64_t pid = 0;
  std::uint64_t id = 0;  // window number inside its process
  QString className;
  QString title;
  QString socketName;  // the owning process's local server

  bool isValid() const { return pid != 0; }
};

enum class TitleMatch {
  Exact,     // whole title, ignoring case (as FindWindow)
  Prefix,    // title begins with the pattern, ignoring case
  Wildcard,  // "*" any run, "?" any one character, ignoring case
};

struct WindowQuery {
  QString title;  // empty: any title
  TitleMatch match = TitleMatch::Exact;
  QString className;  // empty: any class; else exact, ignoring case
  bool otherProcessesOnly = false;
};

// Adds a top-level window (again: updates it). Title changes and destruction
// are followed automatically. The class name defaults to the widget's
// "marlowickClass" property, else its C++ class name.
void registerWindow(QWidget* window, const QString& className = {});
void unregisterWindow(QWidget* window);

// Registers every top-level window when it is first shown (installed by
// startApplication); popups, tooltips and menus are left out.
void enableAutoRegistration();

// This process's number for a registered window (0 when not registered).
std::uint64_t registeredId(QWidget* window);

// All live entries, in registration order.
std::vector<WindowEntry> listWindows();
std::vector<WindowEntry> findWindows(const WindowQuery& query);
std::optional<WindowEntry> findWindow(const WindowQuery& query);
// Title match by itself (for tests and callers with their own lists).
bool titleMatches(const QString& title, const QString& pattern, TitleMatch match);

enum class WindowCommand {
  Raise,    // show, restore if minimized, bring to front, activate
  Close,    // ask to close (the window may refuse, as with a close request)
  Restore,  // normal state
  Minimize,
  SetTopmost,  // stay on top of other windows
  ClearTopmost,
};

// Sends a command to the entry's process (or acts directly when it is ours).
// False when the process or window is gone or did not answer in time.
bool sendWindowCommand(const WindowEntry& entry, WindowCommand command, int timeoutMs = 3000);
inline bool bringToFront(const WindowEntry& entry) {
  return sendWindowCommand(entry, WindowCommand::Raise);
}
inline bool requestClose(const WindowEntry& entry) {
  return sendWindowCommand(entry, WindowCommand::Close);
}

// True while the entry is still in the table (its process lives and the
// window has not been destroyed).
bool windowExists(const WindowEntry& entry);

// The folder of the table.
QString registryFolder();

}  // namespace platform::gui
