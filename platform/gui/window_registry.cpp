#include "platform/gui/window_registry.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <map>

#include "platform/base/lock_file.h"
#include "platform/base/private_folder.h"
#include "platform/base/process.h"
#include "platform/base/processinfo.h"
#include "platform/base/runtime_folder.h"
#include "platform/gui/in_place_file.h"
#include "platform/gui/local_channel.h"

namespace platform::gui {
namespace {

QString escapeField(QString s) {
  s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
  s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  return s;
}

QString unescapeField(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
      const QChar c = s[++i];
      out += c == QLatin1Char('t')   ? QChar('\t')
             : c == QLatin1Char('n') ? QChar('\n')
             : c == QLatin1Char('r') ? QChar('\r')
                                     : c;
    } else {
      out += s[i];
    }
  }
  return out;
}

struct Row {
  WindowEntry entry;
  std::uint64_t startTime = 0;  // of the owning process: a reused pid is not the same process
};

bool rowAlive(const Row& row) {
  return platform::process::isAlive(int(row.entry.pid)) &&
         platform::process_info::startTime(int(row.entry.pid)) == row.startTime;
}

// One line a window: pid, process start time, window number, socket, class, title.
QString formatRow(const Row& row) {
  return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
      .arg(row.entry.pid)
      .arg(row.startTime)
      .arg(row.entry.id)
      .arg(escapeField(row.entry.socketName), escapeField(row.entry.className),
           escapeField(row.entry.title));
}

std::optional<Row> parseRow(const QString& line) {
  const QStringList parts = line.split(QLatin1Char('\t'));
  if (parts.size() != 6) return std::nullopt;
  Row row;
  bool ok1 = false, ok2 = false, ok3 = false;
  row.entry.pid = parts[0].toLongLong(&ok1);
  row.startTime = parts[1].toULongLong(&ok2);
  row.entry.id = parts[2].toULongLong(&ok3);
  if (!ok1 || !ok2 || !ok3 || row.entry.pid <= 0) return std::nullopt;
  row.entry.socketName = unescapeField(parts[3]);
  row.entry.className = unescapeField(parts[4]);
  row.entry.title = unescapeField(parts[5]);
  return row;
}

class RegistryFilter;
void removeStaleSocket(const QString& path, const QString& folder);

// The process's part of the registry: its windows, its server, and the table file.
struct Registry {
  struct Local {
    std::uint64_t id = 0;
    QString className;
    QPointer<QWidget> widget;
    bool listed = false;
  };
  std::map<QWidget*, Local> windows;
  std::uint64_t nextId = 1;
  QPointer<LocalServer> server;
  QString socketName;
  QPointer<RegistryFilter> filter;
  std::uint64_t ownStart = 0;

  QString folder() const;
  void ensureServer();
  bool pending = false;
  void publish();
  // Publishes on the next turn of the event loop, so that showing a window
  // is not held up by the table; reading the table first publishes what waits.
  void schedulePublish();
  QWidget* widgetFor(std::uint64_t id) const {
    for (const auto& [w, local] : windows)
      if (local.id == id && local.listed) return local.widget.data();
    return nullptr;
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

// How long a process waits for another's turn on the window table.
constexpr std::chrono::milliseconds kTableLockLimit{5000};

// Says TEXT on the error output, the first time only for each `said`.
void sayOnce(bool& said, const QString& text) {
  if (said) return;
  said = true;
  std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Whether the folder of the sockets is this user's own (created when missing):
// whoever owns the folder could put another socket in a socket's place, so a
// folder of another user is not used; the first refusal is said on the error
// output.
bool usableFolder(const QString& folder) {
  std::string why;
  if (ensurePrivateFolder(QFile::encodeName(folder).toStdString(), &why)) return true;
  static bool said = false;
  sayOnce(said, QStringLiteral("The window registry does not use %1 (%2); other programs cannot "
                               "reach these windows.")
                    .arg(folder, QString::fromStdString(why)));
  return false;
}

// Reads the table under its lock, drops rows of dead processes, lets `change`
// edit the rows, and writes the table back when anything changed.
template <typename Change>
std::vector<Row> withTable(Change change) {
  std::vector<Row> rows;
  const QString dir = registry().folder();
  if (dir.isEmpty()) return rows;
  LockFile lock = LockFile::acquire(
      QFile::encodeName(dir + QStringLiteral("/windows.lock")).toStdString(), kTableLockLimit);
  const bool locked = lock.held();
  // Written in place, not replaced, and not synced to disk: the table
  // describes live processes only and means nothing after a restart, and a
  // wait for the disk would hold up every window shown.
  InPlaceFile file(dir + QStringLiteral("/windows.tbl"), locked);
  bool dirty = false;
  for (const QByteArray& raw : file.read().split('\n')) {
    if (raw.isEmpty()) continue;
    if (auto row = parseRow(QString::fromUtf8(raw))) {
      if (rowAlive(*row)) {
        rows.push_back(*row);
      } else {
        removeStaleSocket(row->entry.socketName, dir);
        dirty = true;
      }
    } else {
      dirty = true;
    }
  }
  if (change(rows)) dirty = true;
  if (locked && rows.empty()) {
    // No window of any process is left: the table and its lock go.
    file.remove();
    lock.removeAndRelease();
  } else if (dirty && locked) {
    QByteArray table;
    for (const Row& row : rows) table += formatRow(row).toUtf8();
    file.write(table);
  }
  return rows;
}

// The user's runtime folder, as every shared object of the layer finds it; the
// first time no folder can be used is said on the error output.
QString Registry::folder() const {
  std::string passed;
  const std::string folder = platform::runtimeFolder(&passed);
  if (folder.empty()) {
    static bool said = false;
    sayOnce(said, QStringLiteral("The window registry has no private folder (%1); other programs "
                                 "cannot find these windows.")
                      .arg(QString::fromStdString(passed)));
    return {};
  }
  return QFile::decodeName(QByteArray::fromStdString(folder));
}

void Registry::schedulePublish() {
  if (pending) return;
  if (QCoreApplication::instance() == nullptr) {
    publish();
    return;
  }
  pending = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    if (registry().pending) registry().publish();
  });
}

void Registry::publish() {
  pending = false;
  ensureServer();
  const std::int64_t pid = ::getpid();
  if (ownStart == 0) ownStart = platform::process_info::startTime(int(pid));
  withTable([&](std::vector<Row>& rows) {
    std::erase_if(rows, [&](const Row& r) { return r.entry.pid == pid; });
    for (const auto& [w, local] : windows) {
      if (!local.listed || local.widget.isNull()) continue;
      Row row;
      row.entry = {pid, local.id, local.className, local.widget->windowTitle(), socketName};
      row.startTime = ownStart;
      rows.push_back(row);
    }
    return true;
  });
}

void act(QWidget* w, WindowCommand command) {
  switch (command) {
    case WindowCommand::Raise:
      if (w->isMinimized())
        w->showNormal();
      else
        w->show();
      w->raise();
      w->activateWindow();
      break;
    case WindowCommand::Close:
      // After the reply: the window's close handler may run a box of its own.
      QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
      break;
    case WindowCommand::Restore:
      w->showNormal();
      break;
    case WindowCommand::Minimize:
      w->showMinimized();
      break;
    case WindowCommand::SetTopmost:
    case WindowCommand::ClearTopmost: {
      const bool on = command == WindowCommand::SetTopmost;
      if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
        const bool visible = w->isVisible();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) w->show();
      }
      break;
    }
  }
}

const char* commandWord(WindowCommand c) {
  switch (c) {
    case WindowCommand::Raise:
      return "RAISE";
    case WindowCommand::Close:
      return "CLOSE";
    case WindowCommand::Restore:
      return "RESTORE";
    case WindowCommand::Minimize:
      return "MINIMIZE";
    case WindowCommand::SetTopmost:
      return "TOPMOST";
    case WindowCommand::ClearTopmost:
      return "NOTOPMOST";
  }
  return "";
}

std::optional<WindowCommand> commandFromWord(const QByteArray& word) {
  for (WindowCommand c :
       {WindowCommand::Raise, WindowCommand::Close, WindowCommand::Restore, WindowCommand::Minimize,
        WindowCommand::SetTopmost, WindowCommand::ClearTopmost})
    if (word == commandWord(c)) return c;
  return std::nullopt;
}

// "CMD id" -> "OK" when the window exists and the command was carried out.
QByteArray handleRequest(const QByteArray& line) {
  const QList<QByteArray> parts = line.trimmed().split(' ');
  if (parts.size() == 1 && parts[0] == "PING") return "OK";
  if (parts.size() != 2) return "NO";
  bool ok = false;
  const std::uint64_t id = parts[1].toULongLong(&ok);
  const std::optional<WindowCommand> command = commandFromWord(parts[0]);
  if (!ok || !command) return "NO";
  QWidget* w = registry().widgetFor(id);
  if (w == nullptr) return "NO";
  act(w, *command);
  return "OK";
}

// Socket paths live in the registry folder, or in a short private folder
// when that path would be too long for a socket.
QString socketPathFor(const QString& folder) {
  const QString name = QStringLiteral("w%1-%2.sock")
                           .arg(::getpid())
                           .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
  QString path = folder + QLatin1Char('/') + name;
  if (QFile::encodeName(path).size() <= maxLocalPathLength()) return path;
  const QString shortFolder =
      QDir::tempPath() + QStringLiteral("/marlowick-sock-%1").arg(::getuid());
  if (!usableFolder(shortFolder)) return QString();
  return shortFolder + QLatin1Char('/') + name;
}

// A dead process's socket file, when it lies where this registry puts sockets.
void removeStaleSocket(const QString& path, const QString& folder) {
  const QFileInfo info(path);
  const QString shortFolder =
      QDir::tempPath() + QStringLiteral("/marlowick-sock-%1").arg(::getuid());
  if (!info.fileName().endsWith(QLatin1String(".sock"))) return;
  if (info.absolutePath() != QFileInfo(folder).absoluteFilePath() &&
      info.absolutePath() != shortFolder)
    return;
  QFile::remove(path);
}

void Registry::ensureServer() {
  if (server || QCoreApplication::instance() == nullptr) return;
  server = new LocalServer(QCoreApplication::instance());
  server->handler = handleRequest;
  const QString dir = folder();
  const QString socketPath = dir.isEmpty() ? QString() : socketPathFor(dir);
  if (socketPath.isEmpty() || !server->listen(socketPath)) {
    std::fprintf(
        stderr,
        "The window registry cannot listen in %s; other programs cannot reach these windows.\n",
        qPrintable(dir));
  }
  socketName = server->path();
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
    for (auto& [w, local] : registry().windows) local.listed = false;
    registry().publish();
  });
}

bool isRegistrable(QWidget* w) {
  if (w == nullptr || !w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

void list(QWidget* window, const QString& className, bool now) {
  Registry& r = registry();
  auto [it, added] = r.windows.try_emplace(window);
  Registry::Local& local = it->second;
  if (added) {
    local.id = r.nextId++;
    local.widget = window;
    QObject::connect(window, &QObject::destroyed, [window] {
      if (registry().windows.erase(window) != 0) registry().publish();
    });
  }
  if (!className.isEmpty()) local.className = className;
  if (local.className.isEmpty()) {
    const QVariant property = window->property("marlowickClass");
    local.className = property.isValid() ? property.toString()
                                         : QString::fromLatin1(window->metaObject()->className());
  }
  local.listed = true;
  if (now)
    r.publish();
  else
    r.schedulePublish();
}

// Follows top-level windows: listed when shown, titles kept current, and taken
// off when closed (a closed window is gone, as on the old system).
class RegistryFilter : public QObject {
 public:
  using QObject::QObject;
  bool auto_ = false;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!object->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(object);
    switch (event->type()) {
      case QEvent::Show:
        if (auto_ && isRegistrable(w)) {
          auto it = registry().windows.find(w);
          if (it == registry().windows.end() || !it->second.listed) list(w, {}, false);
        }
        break;
      case QEvent::WindowTitleChange:
        if (auto it = registry().windows.find(w);
            it != registry().windows.end() && it->second.listed)
          registry().schedulePublish();
        break;
      case QEvent::Close: {
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, [guard] {
          if (guard.isNull() || guard->isVisible()) return;
          auto it = registry().windows.find(guard.data());
          if (it != registry().windows.end() && it->second.listed) {
            it->second.listed = false;
            registry().publish();
          }
        });
        break;
      }
      default:
        break;
    }
    return false;
  }
};

RegistryFilter* ensureFilter() {
  Registry& r = registry();
  if (!r.filter && QCoreApplication::instance() != nullptr) {
    r.filter = new RegistryFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(r.filter);
  }
  return r.filter.data();
}
}  // namespace

void registerWindow(QWidget* window, const QString& className) {
  if (window == nullptr) return;
  ensureFilter();
  list(window, className, true);
}

void unregisterWindow(QWidget* window) {
  if (registry().windows.erase(window) != 0) registry().publish();
}

void enableAutoRegistration() {
  if (RegistryFilter* f = ensureFilter()) f->auto_ = true;
}

std::uint64_t registeredId(QWidget* window) {
  auto it = registry().windows.find(window);
  return it == registry().windows.end() || !it->second.listed ? 0 : it->second.id;
}

std::vector<WindowEntry> listWindows() {
  if (registry().pending) registry().publish();
  std::vector<WindowEntry> out;
  for (const Row& row : withTable([](std::vector<Row>&) { return false; }))
    out.push_back(row.entry);
  return out;
}

bool titleMatches(const QString& title, const QString& pattern, TitleMatch match) {
  switch (match) {
    case TitleMatch::Exact:
      return title.compare(pattern, Qt::CaseInsensitive) == 0;
    case TitleMatch::Prefix:
      return title.startsWith(pattern, Qt::CaseInsensitive);
    case TitleMatch::Wildcard:
      break;
  }
  // "*" and "?" with backtracking to the last star.
  const QString t = title.toCaseFolded(), p = pattern.toCaseFolded();
  qsizetype ti = 0, pi = 0, star = -1, mark = 0;
  while (ti < t.size()) {
    if (pi < p.size() && (p[pi] == QLatin1Char('?') || p[pi] == t[ti])) {
      ++ti;
      ++pi;
    } else if (pi < p.size() && p[pi] == QLatin1Char('*')) {
      star = pi++;
      mark = ti;
    } else if (star >= 0) {
      pi = star + 1;
      ti = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == QLatin1Char('*')) ++pi;
  return pi == p.size();
}

std::vector<WindowEntry> findWindows(const WindowQuery& query) {
  std::vector<WindowEntry> out;
  const std::int64_t self = ::getpid();
  for (const WindowEntry& e : listWindows()) {
    if (query.otherProcessesOnly && e.pid == self) continue;
    if (!query.className.isEmpty() &&
        e.className.compare(query.className, Qt::CaseInsensitive) != 0)
      continue;
    if (!query.title.isEmpty() && !titleMatches(e.title, query.title, query.match)) continue;
    out.push_back(e);
  }
  return out;
}

std::optional<WindowEntry> findWindow(const WindowQuery& query) {
  std::vector<WindowEntry> all = findWindows(query);
  if (all.empty()) return std::nullopt;
  return all.front();
}

bool windowExists(const WindowEntry& entry) {
  for (const WindowEntry& e : listWindows())
    if (e.pid == entry.pid && e.id == entry.id) return true;
  return false;
}

bool sendWindowCommand(const WindowEntry& entry, WindowCommand command, int timeoutMs) {
  if (!entry.isValid()) return false;
  if (entry.pid == ::getpid()) {
    QWidget* w = registry().widgetFor(entry.id);
    if (w == nullptr) return false;
    act(w, command);
    return true;
  }
  const std::optional<QByteArray> reply = localRequest(
      entry.socketName, QByteArray(commandWord(command)) + ' ' + QByteArray::number(entry.id),
      timeoutMs);
  return reply && reply->trimmed() == "OK";
}

QString registryFolder() { return registry().folder(); }

}  // namespace platform::gui
