#include "setup/actions/system_places.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/process.h"

namespace setup {
namespace {

QString placeFromEnvironment(const char* name, const QString& fallback) {
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? fallback : value;
}

QString userConfigFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void closePipe(int fds[2]) {
  for (int i = 0; i < 2; ++i)
    if (fds[i] >= 0) ::close(fds[i]);
}

}  // namespace

QString EtcFolder() { return placeFromEnvironment("MARLOWICK_SETUP_ETC", QStringLiteral("/etc")); }

QString UnitFolder(bool system) {
  if (system) return EtcFolder() + QStringLiteral("/systemd/system");
  const QString config = userConfigFolder();
  return config.isEmpty() ? QString() : config + QStringLiteral("/systemd/user");
}

QString GlobalUserUnitFolder() { return EtcFolder() + QStringLiteral("/systemd/user"); }

QString CronFolder() { return EtcFolder() + QStringLiteral("/cron.d"); }

QString OdbcDriverFile() {
  return placeFromEnvironment("ODBCSYSINI", QStringLiteral("/etc")) + u'/' +
         placeFromEnvironment("ODBCINSTINI", QStringLiteral("odbcinst.ini"));
}

QString OdbcDataSourceFile(bool system) {
  if (system)
    return placeFromEnvironment("ODBCSYSINI", QStringLiteral("/etc")) + QStringLiteral("/odbc.ini");
  return placeFromEnvironment("ODBCINI", QDir::homePath() + QStringLiteral("/.odbc.ini"));
}

QString AccountsRoot() { return qEnvironmentVariable("MARLOWICK_SETUP_ACCOUNTS_ROOT"); }

ServiceManager SystemdState() {
  const QString told = qEnvironmentVariable("MARLOWICK_SETUP_SYSTEMD").toLower();
  if (told == u"running") return ServiceManager::Running;
  if (told == u"present") return ServiceManager::Present;
  if (told == u"absent") return ServiceManager::Absent;
  if (QFileInfo(QStringLiteral("/run/systemd/system")).isDir()) return ServiceManager::Running;
  return ToolPath(QStringLiteral("systemctl")).isEmpty() ? ServiceManager::Absent
                                                         : ServiceManager::Present;
}

QString ToolPath(const QString& name) {
  if (name.isEmpty() || name.contains(u'/')) return {};
  QStringList folders;
  const QString own = qEnvironmentVariable("MARLOWICK_SETUP_TOOLS");
  if (!own.isEmpty()) folders << own;
  folders << qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
  folders << QStringLiteral("/usr/sbin") << QStringLiteral("/sbin") << QStringLiteral("/usr/bin")
          << QStringLiteral("/bin");
  for (const QString& folder : folders) {
    if (!folder.startsWith(u'/')) continue;  // never a tool of the current folder
    const QFileInfo tool(folder + u'/' + name);
    if (tool.isFile() && tool.isExecutable()) return tool.absoluteFilePath();
  }
  return {};
}

ToolResult RunTool(const QString& name, const QStringList& arguments, const QByteArray& input,
                   int timeoutMs) {
  ToolResult result;
  const QString program = ToolPath(name);
  if (program.isEmpty()) {
    result.output = QStringLiteral("%1 is not installed").arg(name);
    return result;
  }
  std::vector<std::string> argv;
  for (const QString& a : arguments) argv.push_back(a.toStdString());

  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
    closePipe(in);
    closePipe(out);
    result.output = QStringLiteral("%1 cannot be started").arg(name);
    return result;
  }
  platform::process::StartOptions options;
  options.inputFd = in[0];
  options.outputFd = out[1];
  const platform::process::StartResult started =
      platform::process::start(program.toStdString(), argv, options);
  ::close(in[0]);
  ::close(out[1]);
  if (!started.ok()) {
    ::close(in[1]);
    ::close(out[0]);
    result.output = QStringLiteral("%1 cannot be started").arg(name);
    return result;
  }
  // The input is a line or two: it fits the pipe, so writing it cannot block.
  // A tool that ends before reading it must not end this program with SIGPIPE.
  if (!input.isEmpty()) {
    sigset_t pipeSignal;
    sigset_t before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    if (::write(in[1], input.constData(), static_cast<size_t>(input.size())) < 0 &&
        errno == EPIPE) {
      const timespec none{0, 0};
      ::sigtimedwait(&pipeSignal, nullptr, &none);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  ::close(in[1]);

  QElapsedTimer clock;
  clock.start();
  QByteArray output;
  bool timedOut = false;
  for (;;) {
    const qint64 left = timeoutMs - clock.elapsed();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (output.size() < (1 << 16)) output.append(buffer, n);
  }
  ::close(out[0]);
  const std::optional<int> code = platform::process::waitForExitWithin(
      started.pid,
      timedOut ? 0 : static_cast<int>(std::max<qint64>(0, timeoutMs - clock.elapsed())));
  if (!code) {
    ::kill(started.pid, SIGKILL);
    platform::process::waitForExitWithin(started.pid, timeoutMs);
    result.output = QStringLiteral("%1 was ended after %2 s").arg(name).arg(timeoutMs / 1000);
    return result;
  }
  result.exitCode = *code;
  result.output = QString::fromLocal8Bit(output).trimmed();
  return result;
}

}  // namespace setup
