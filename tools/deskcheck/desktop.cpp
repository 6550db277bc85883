/*
 * Finds out beforehand whether a run can have a desktop: the tools must be installed, and a given
 * display must answer.
 */
#include "tools/deskcheck/desktop.h"

#include <QProcess>
#include <QStandardPaths>

namespace deskcheck {

bool Desktop::available(std::string* missing) {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "wmctrl"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      if (missing) *missing = tool;
      return false;
    }
  return true;
}

bool Desktop::answers(const std::string& display) {
  QProcess ask;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", QString::fromStdString(display));
  ask.setProcessEnvironment(env);
  ask.start("xdotool", {"getdisplaygeometry"});
  if (!ask.waitForFinished(10000)) {
    // Also reached when xdotool never started. After the kill it is waited for, so `ask` is not
    // destroyed with its process running.
    ask.kill();
    ask.waitForFinished(1000);
    return false;
  }
  return ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0;
}

}  // namespace deskcheck
