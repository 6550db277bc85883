#include "tools/layoutcheck/x_server.h"

#include <sys/prctl.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <csignal>

namespace layoutcheck {

namespace {

QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

}  // namespace

bool XServer::available() { return !program().isEmpty(); }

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
  process_.start(xvfb, {"-displayfd", "1", "-screen", "0",
                        QStringLiteral("%1x%2x24").arg(width).arg(height), "-nolisten", "tcp"});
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
}

XServer::~XServer() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

}  // namespace layoutcheck
