#pragma once
// What the host of a script run gives the interpreter: the wizard's pages,
// boxes and dialogs, the event pump and the watchdog timers. Every run sets
// the event pump, the waits on a worker and the error box (setup/main_block.cpp);
// a run with windows sets the rest (setup/ui/run_windows.cpp). A callback left
// unset shows nothing and takes the default answer.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "setup/actions/web_download.h"
#include "setup/core/page_file.h"
#include "setup/script/worker.h"

namespace setup::script {

struct ScriptHost {
  // Pumps the application's events (between lines and during long scans).
  std::function<void()> pumpEvents;
  // Shows an error box (text, caption); a silent run never calls it.
  std::function<void(const QString&, const QString&)> showError;
  // Shows a message box (text, caption, icon and button flags of the old
  // interface) and returns the button pressed (1 OK ... 7 No).
  std::function<int(const QString&, const QString&, quint32)> askUser;
  // Shows a wizard page (its name, its file, whether it waits) whose texts are
  // filled in by expand; a page that waits gives back its result code (2
  // cancel, 6 next, 7 back) and the values of its controls by variable.
  struct PageShown {
    int code = 0;
    std::vector<std::pair<QString, QString>> values;
    QString returnText;  // the name of the button that ended the page with its own result
  };
  using Expand = std::function<QString(const QString&)>;
  std::function<PageShown(const QString&, const PageFile&, bool, const Expand&)> showPage;
  // Takes the page on screen away.
  std::function<void()> hidePage;
  // The language-choice window: the languages the setup carries and the one
  // chosen beforehand; gives the language chosen, nullopt for Cancel.
  std::function<std::optional<QString>(const QStringList&, int)> chooseLanguage;
  // Brings the page on screen up to date with the progress variables.
  std::function<void()> refreshPage;
  // A balloon is up for that many milliseconds: resumes the progress after it
  // (none given: the progress goes on at once).
  std::function<void(int)> balloonEnds;
  // Waiting for a worker thread: handles one application message, waiting for
  // one if none is queued; wakeEvents, callable from any thread, posts one.
  // Without them the wait polls the worker and pumpEvents.
  std::function<void()> waitEvents;
  std::function<void()> wakeEvents;
  // The host form's watchdog timers; without them the wait loop times its
  // watchdog itself, every watchdogInterval milliseconds.
  WatchdogTimers* watchdogs = nullptr;
  int watchdogInterval = kWatchdogMs;
  // Asked when a block download failed (the proxy settings may be changed):
  // true tries again. Never asked in a silent run; unset counts as no.
  std::function<bool(ProxySettings&)> askRetryDownload;
  // Asked when unpacking a block failed: 0 cancel, 1 download a fresh copy,
  // 2 unpack again. Never asked in a silent run; unset counts as cancel.
  std::function<int()> askRetryExtraction;
  // Asked for the folder of the setup sources when a plug-in library is not
  // found (the text to show); empty when the user cancels.
  std::function<QString(const QString&)> askSourceFolder;
};

}  // namespace setup::script
