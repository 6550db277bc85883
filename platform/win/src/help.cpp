// WinHelp: the help viewer is a program of the layer; this side finds the
// file and the viewer, starts it and remembers it for HELP_QUIT.
#include "platform/win/help.h"

#include <map>
#include <string>

#include "platform/base/paths.h"
#include "platform/base/process.h"
#include "platform/gui/window_registry.h"
#include "platform/win/messagebox.h"

namespace win32 {
namespace {

namespace gui = platform::gui;
namespace paths = platform::paths;

// The viewers this program started, by the native path of their file.
std::map<std::string, int>& openViewers() {
  // Keyed by the resolved path, so a bare name and a full path that lead to the same file share
  // one viewer.
  static std::map<std::string, int> viewers;
  return viewers;
}

// A drive prefix counts as a folder too, so "C:a.hlp" is not looked for in the suite's folder.
bool hasFolder(const std::string& file) {
  return file.find('\\') != std::string::npos || file.find('/') != std::string::npos ||
         file.find(':') != std::string::npos;
}

// The viewer's top-level windows of a process.
std::vector<gui::WindowEntry> windowsOf(int pid) {
  // Stays empty when the process has no window listed, and raising or closing then does nothing.
  std::vector<gui::WindowEntry> found;
  for (const gui::WindowEntry& entry : gui::listWindows())
    if (entry.pid == pid) found.push_back(entry);
  return found;
}

// Asks the windows to close rather than ending the processes. The list is emptied whether or not
// they obey, so the next request starts a new viewer.
void quitViewers() {
  for (const auto& [file, pid] : openViewers()) {
    if (!platform::process::isAlive(pid)) continue;
    for (const gui::WindowEntry& entry : windowsOf(pid))
      gui::sendWindowCommand(entry, gui::WindowCommand::Close);
  }
  openViewers().clear();
}

}  // namespace

// Quitting is handled first because it needs no file. The other commands share one path: raise the
// viewer that already shows the file, or start one.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR /*data*/) {
  if (command == HELP_QUIT) {
    quitViewers();
    return TRUE;
  }
  const std::string file = helpFile != nullptr ? helpFile : "";
  const std::string suite = paths::windowsPath(paths::suiteFolder());
  const std::string native = paths::nativePath(hasFolder(file) ? file : suite + file);
  // The empty name needs its own test, since it would resolve to the suite folder itself, which
  // may well exist.
  if (file.empty() || !paths::exists(native)) {
    const std::string text = "Cannot find the help file " + file + ".";
    MessageBox(window, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // The process is checked as well as the entry, because a user may have closed the viewer since;
  // a dead one falls through to a new start.
  if (auto open = openViewers().find(native);
      open != openViewers().end() && platform::process::isAlive(open->second)) {
    for (const gui::WindowEntry& entry : windowsOf(open->second))
      gui::sendWindowCommand(entry, gui::WindowCommand::Raise);
    return TRUE;
  }
  const std::string viewer = paths::programPath(suite + kHelpViewerProgram);
  if (viewer.empty() || !paths::exists(viewer)) {
    const std::string text = "Cannot find the help viewer to open " + file + ".";
    MessageBox(window, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  const auto started = platform::process::start(viewer, {native});
  if (!started.ok()) {
    const std::string text = "The help viewer could not be started for " + file + ".";
    MessageBox(window, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // Assignment, not insertion, so the number of a viewer that has ended is replaced.
  openViewers()[native] = started.pid;
  return TRUE;
}

}  // namespace win32
