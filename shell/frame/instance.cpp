// The hidden application window, the previous-instance check and the system
// menu model, apart from any form.
#include "shell/frame/instance.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <optional>
#include <QPointer>
#include <QWidget>

#include "platform/base/lock_file.h"
#include "platform/base/text.h"
#include "platform/gui/message_box.h"
#include "platform/gui/window_registry.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

namespace gui = platform::gui;

constexpr const char* kAlreadyRunning =
    "The application that you have selected is already running.  You cannot have two instances of "
    "the same lesson open simultaneously.";

QPointer<QWidget>& applicationWindow() {
  static QPointer<QWidget> window;
  return window;
}

bool isOurApplicationWindow(const gui::WindowEntry& entry) {
  QWidget* window = applicationWindow().data();
  return window != nullptr && entry.pid == ::getpid() && entry.id == gui::registeredId(window);
}

}  // namespace

std::string applicationWindowTitle() { return defaultTitle(); }

void ensureApplicationWindow() {
  QPointer<QWidget>& window = applicationWindow();
  if (window || QApplication::instance() == nullptr) return;
  // A hidden top-level window that stands for the program, as the runtime's
  // application window does; it is never shown.
  window = new QWidget(nullptr, Qt::Tool);
  window->setAttribute(Qt::WA_DontShowOnScreen);
  window->setWindowTitle(platform::text::fromCp1252(applicationWindowTitle()));
  gui::registerWindow(window, QString::fromLatin1(kApplicationWindowClass));
}

namespace {

// The instance lock: one lock file per application title in the runtime
// folder, taken at the first check and held until the process ends (the
// system lets it go with the process, also a killed one). Taking it is one
// atomic step, so of copies started in the same instant exactly one runs.
// Empty when the lock could not be used at all (no private runtime folder).
std::optional<bool>& instanceLockHeld() {
  static std::optional<bool> held;
  return held;
}

std::optional<bool> takeInstanceLock() {
  static platform::LockFile lock;
  const QString folder = gui::registryFolder();
  if (folder.isEmpty()) return std::nullopt;
  const QByteArray digest =
      QCryptographicHash::hash(
          platform::text::fromCp1252(applicationWindowTitle()).toCaseFolded().toUtf8(),
          QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  const std::string path =
      QFile::encodeName(folder + QStringLiteral("/instance-") + QString::fromLatin1(digest) +
                        QStringLiteral(".lock"))
          .toStdString();
  std::string error;
  lock = platform::LockFile::acquire(path, std::chrono::milliseconds(0), &error);
  if (lock.held()) return true;
  // Held by another copy; any other failure leaves the check to the window table.
  if (error.find("held by another process") != std::string::npos) return false;
  return std::nullopt;
}

}  // namespace

bool previousInstanceRunning() {
  ensureApplicationWindow();
  static bool tried = false;
  std::optional<bool>& held = instanceLockHeld();
  if (!tried) {
    tried = true;
    held = takeInstanceLock();
  }
  if (held) return !*held;
  const QString title = platform::text::fromCp1252(applicationWindowTitle());
  for (const gui::WindowEntry& entry : gui::listWindows()) {
    // Entries come in registration order: only a copy registered before this one counts.
    if (isOurApplicationWindow(entry)) return false;
    if (entry.pid != ::getpid() && entry.className == QLatin1String(kApplicationWindowClass) &&
        entry.title == title)
      return true;
  }
  return false;
}

void CheckPrevInstance() {
  CheckPrevInstanceWithTitle(state().ProgramTitle.empty() ? defaultTitle() : state().ProgramTitle);
}

void CheckPrevInstanceWithTitle(const std::string& title) {
  if (!previousInstanceRunning()) return;
  gui::MessageBox(nullptr, std::string(kAlreadyRunning), title, gui::Buttons::OK,
                  gui::Icon::Information, 0, true);
  endQuietly(1);
}

void SystemMenu::removeCommand(int command) { std::erase(items, command); }

void SystemMenu::removePosition(std::size_t position) {
  if (position < items.size()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
}

void TrimSystemMenu(SystemMenu& menu) {
  ShellState& s = state();
  if (s.FactorSnapped == 0) return;
  menu.maximizeBox = false;
  for (int command : {kScMaximize, kScRestore, kScMove, kScSize}) menu.removeCommand(command);
  if (!s.systemMenuTrimmedOnce) {
    s.systemMenuTrimmedOnce = true;
    menu.removePosition(1);
  }
}

}  // namespace shell
