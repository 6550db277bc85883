#include "tools/layoutcheck/x_server.h"

#include <sys/prctl.h>

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <csignal>

namespace layoutcheck {

namespace {

QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

}  // namespace

bool XServer::available() { return !program().isEmpty(); }

bool XServer::managerAvailable() {
  return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

XServer::XServer(int width, int height) {
  const QString xvfb = program();
  if (xvfb.isEmpty()) {
    error_ = "Xvfb is not installed";
    return;
  }
  // The server writes the display number it took on its standard output once
  // it accepts connections; local connections only.
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  // A walk that is stopped (a test's time out) takes its server with it.
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // A white desktop (-wr), as many a student's is: a strip a backdrop leaves
  // bare shows.
  process_.start(
      xvfb, {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(width).arg(height),
             "-wr", "-nolisten", "tcp"});
  if (!process_.waitForStarted(10000)) {
    error_ = "Xvfb did not start: " + process_.errorString().toStdString();
    return;
  }
  QByteArray number;
  while (!number.contains('\n') && process_.state() == QProcess::Running &&
         process_.waitForReadyRead(30000))
    number += process_.readAllStandardOutput();
  number = number.trimmed();
  bool digits = !number.isEmpty();
  for (const char c : number) digits = digits && c >= '0' && c <= '9';
  if (!digits) {
    error_ = "Xvfb gave no display: " + process_.readAllStandardError().toStdString();
    return;
  }
  display_ = ":" + number.toStdString();
  startManager();
}

void XServer::startManager() {
  const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  if (openbox.isEmpty()) {
    error_ = "openbox is not installed";
    display_.clear();
    return;
  }
  // openbox runs its start-up command once it manages the screen: the word
  // that command prints says it is ready. Its own settings stay the
  // package's (no session, no user files written).
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display_));
  manager_.setProcessEnvironment(env);
  manager_.setProcessChannelMode(QProcess::SeparateChannels);
  manager_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  manager_.start(openbox, {"--sm-disable", "--startup", "echo marlowick-wm-ready"});
  if (!manager_.waitForStarted(10000)) {
    error_ = "openbox did not start: " + manager_.errorString().toStdString();
    display_.clear();
    return;
  }
  QByteArray said;
  while (!said.contains("marlowick-wm-ready") && manager_.state() == QProcess::Running &&
         manager_.waitForReadyRead(30000))
    said += manager_.readAllStandardOutput();
  if (!said.contains("marlowick-wm-ready")) {
    error_ = "openbox did not take the screen: " + manager_.readAllStandardError().toStdString();
    display_.clear();
  }
}

namespace {

void stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

}  // namespace

// The manager goes first: it is a client of the server.
XServer::~XServer() {
  stop(manager_);
  stop(process_);
}

}  // namespace layoutcheck
