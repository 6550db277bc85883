// Ending other programs, closing their windows, starting one as another user,
// and the restart commands. Only the setup user's own processes are ever
// ended, and only by their program's name: first asked politely (SIGTERM),
// then killed when they are still there after the wait.
// A program is never started as another user, and the machine is never
// restarted by the setup: the person is told to restart it.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "setup/actions/gui_module.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

// The program file name a process runs: the target of its exe link, else the
// first word of its command line.
QString programOf(const QString& pid) {
  const QString exe =
      QFileInfo(QStringLiteral("/proc/") + pid + QStringLiteral("/exe")).symLinkTarget();
  if (!exe.isEmpty()) return QFileInfo(exe).fileName();
  QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
  if (!cmdline.open(QIODevice::ReadOnly)) return {};
  const QByteArray first = cmdline.readAll().split('\0').value(0);
  return QFileInfo(QString::fromLocal8Bit(first)).fileName();
}

struct Found {
  std::vector<pid_t> own;
  int others = 0;
};

// The processes whose program matches, this user's apart from the others'.
Found processesMatching(const std::function<bool(const QString&)>& matches) {
  Found found;
  const uid_t me = ::geteuid();
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numeric = false;
    const pid_t pid = entry.toInt(&numeric);
    if (!numeric || pid == ::getpid()) continue;
    const QString program = programOf(entry);
    if (program.isEmpty() || !matches(program)) continue;
    struct stat st {};
    if (::stat(QFile::encodeName(QStringLiteral("/proc/") + entry).constData(), &st) != 0) continue;
    QFile status(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
    if (status.open(QIODevice::ReadOnly)) {
      const QByteArray text = status.readAll();
      const qsizetype close = text.lastIndexOf(')');
      if (close > 0 && text.mid(close + 2, 1) == "Z") continue;  // already ended
    }
    if (st.st_uid == me)
      found.own.push_back(pid);
    else
      ++found.others;
  }
  return found;
}

bool nameMatches(const QString& wanted, const QString& program) {
  if (program.compare(wanted, Qt::CaseInsensitive) == 0) return true;
  return wanted.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && wanted.size() > 4 &&
         program.compare(wanted.chopped(4), Qt::CaseInsensitive) == 0;
}

// Ends the processes: SIGTERM, up to the wait for them to go, then SIGKILL.
// True when none of them is left.
bool endProcesses(const std::function<bool(const QString&)>& matches, SetupLog& log) {
  Found found = processesMatching(matches);
  for (const pid_t pid : found.own) {
    ::kill(pid, SIGTERM);
    log.append(QStringLiteral("      asked process %1 to end").arg(pid));
  }
  QElapsedTimer waited;
  waited.start();
  while (!processesMatching(matches).own.empty() && waited.elapsed() < 3141) QThread::msleep(50);
  found = processesMatching(matches);
  for (const pid_t pid : found.own) {
    ::kill(pid, SIGKILL);
    log.append(QStringLiteral("      killed process %1").arg(pid));
  }
  waited.restart();
  while (!processesMatching(matches).own.empty() && waited.elapsed() < 1000) QThread::msleep(20);
  found = processesMatching(matches);
  if (found.others)
    log.append(QStringLiteral("      %1 matching processes of other users are not ended")
                   .arg(found.others));
  return found.own.empty() && found.others == 0;
}

}  // namespace

void Interpreter::cmdTerminateProcess() {
  const QString name = vars_.ExpandVariables(f(1)).trimmed();
  const QString result = f(2);
  if (!result.isEmpty()) vars_.EnsureDefined(result, writer());
  bool ended = true;
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\')) {
    state_.log.append(QStringLiteral("      Terminate Process: \"%1\" names no program").arg(name));
  } else {
    state_.log.append(QStringLiteral("      Terminate Process: %1").arg(name));
    ended = endProcesses([&](const QString& p) { return nameMatches(name, p); }, state_.log);
  }
  if (!result.isEmpty()) vars_.SetVariable(result, BoolToText(ended), writer());
}

// Other programs' windows whose title and class name hold the parts are asked
// to close, the first match each time, ten times in a row; no process is
// ended here. The windows are found by the window module.
void Interpreter::cmdTerminateProgram() {
  const QString title = vars_.NormalizePath(vars_.ExpandVariables(f(1)));
  const QString kind = vars_.NormalizePath(vars_.ExpandVariables(f(2)));
  if (title.isEmpty() && kind.isEmpty()) {
    state_.log.append(QStringLiteral("      Terminate Program: nothing to look for"));
    return;
  }
  QString error;
  const GuiModule* module = LoadGuiModule(&error);
  if (module == nullptr) {
    state_.log.append(
        QStringLiteral("      Terminate Program: windows cannot be looked for: %1").arg(error));
    return;
  }
  state_.log.append(
      QStringLiteral("      Terminate Program: windows titled like \"%1\" of a class like \"%2\"")
          .arg(title, kind));
  for (int i = 0; i < 10; ++i) {
    QString closed;
    if (!module->closeFirstWindow(title, kind, &closed)) break;
    state_.log.append(QStringLiteral("      asked the window %1 to close").arg(closed));
    // A window closes a moment after it is asked: the next look comes then.
    QThread::msleep(100);
  }
}

// Starts the program as the setup's own user only; another user's start is
// refused with exit code -1 (no logon start here).
void Interpreter::cmdRunProgramAs() {
  const QString program = vars_.NormalizePath(vars_.ExpandVariables(f(1)));
  const QString folder = vars_.NormalizePath(vars_.ExpandVariables(f(2)));
  const QString parameters = vars_.NormalizePath(vars_.ExpandVariables(f(3)));
  const QString user = vars_.NormalizePath(f(5));
  const bool wait = TextToBool(f(9));
  int code = -1;
  const QString me = state_.system.userName;
  if (user.isEmpty() || user.compare(me, Qt::CaseInsensitive) == 0 ||
      (user == u"$ZORB_UAC$" && !state_.system.administrator)) {
    state_.log.append(QStringLiteral("      Run Program As: %1 %2").arg(program, parameters));
    const QString previous = QDir::currentPath();
    if (!folder.isEmpty()) QDir::setCurrent(nativeFile(folder));
    code = RunProgram(nativeProgram(program), SplitCommandLine(parameters), wait);
    QDir::setCurrent(previous);
  } else {
    state_.log.append(QStringLiteral("      Run Program As: %1 is not started as %2: this setup "
                                     "starts programs only as its own user (%3)")
                          .arg(program, user, me));
    vars_.SetVariable(QStringLiteral("LASTERROR"),
                      QStringLiteral("Programs are started only as the setup's own user."),
                      writer());
  }
  const QString result = ResultVariableName(f(8));
  if (result.isEmpty()) return;
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result, QString::number(code), writer());
}

// The machine is not restarted from here: the person is told to restart it,
// and the resume commands first arrange for the setup to start again.
void Interpreter::cmdReboot() {
  const QString command = lines_.command(current_);
  if (command == u"Reboot and Resume") writeRestartEntry(false);
  if (command == u"Reboot and Login") writeRestartEntry(true);
  const QString text =
      QStringLiteral("Please restart the computer to complete the setup of %1.")
          .arg(state_.title.isEmpty() ? state_.payload.productTitle : state_.title);
  state_.log.append(
      QStringLiteral("      %1: the setup does not restart the computer; %2").arg(command, text));
  vars_.SetVariable(QStringLiteral("REBOOTCOMPUTER"), QStringLiteral("TRUE"), writer());
  if (!state_.silent && host.askUser) host.askUser(text, state_.wizardTitle(), 0x40u);
  ended_ = true;
}

}  // namespace setup::script
