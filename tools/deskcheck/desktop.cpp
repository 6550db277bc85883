#include "tools/deskcheck/desktop.h"

#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

namespace deskcheck {

namespace {

// Whether a window manager has taken the display (it names itself on the root window).
bool managed(const std::string& display) {
  QProcess xprop;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", QString::fromStdString(display));
  xprop.setProcessEnvironment(env);
  xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  if (!xprop.waitForFinished(5000)) return false;
  return xprop.readAllStandardOutput().contains("window id");
}

}  // namespace

bool Desktop::available(std::string* missing) {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "wmctrl", "xprop"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      if (missing) *missing = tool;
      return false;
    }
  return true;
}

Desktop::Desktop(int width, int height) : x_(width, height) {
  if (!x_.ok()) {
    error_ = x_.error();
    return;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", QString::fromStdString(x_.display()));
  manager_.setProcessEnvironment(env);
  manager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  manager_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  manager_.start("openbox", {"--sm-disable"});
  if (!manager_.waitForStarted(10000)) {
    error_ = "openbox did not start";
    return;
  }
  QElapsedTimer timer;
  timer.start();
  while (!managed(x_.display())) {
    if (timer.elapsed() > 15000 || manager_.state() != QProcess::Running) {
      error_ = "openbox did not take the display";
      return;
    }
    QThread::msleep(50);
  }
}

Desktop::~Desktop() {
  if (manager_.state() == QProcess::NotRunning) return;
  manager_.terminate();
  if (!manager_.waitForFinished(5000)) {
    manager_.kill();
    manager_.waitForFinished(5000);
  }
}

}  // namespace deskcheck
