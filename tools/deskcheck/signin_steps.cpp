/*
 * Plays a case's list of text steps against the sign-in box on an X display, running xdotool and
 * xprop as child processes. The box is found first, and its window id is what later checks compare
 * with. Ids are kept as decimal text, the form xdotool prints. Steps run in order, and one that
 * fails is noted without stopping those after it.
 */
#include "tools/deskcheck/signin_steps.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>

namespace deskcheck {

namespace {

// What an X tool prints on the run's display.
QString xTool(const std::string& display, const QString& program, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", QString::fromStdString(display));
  p.setProcessEnvironment(env);
  p.start(program, args);
  // A tool that cannot start or overruns ten seconds gives the same empty text as one that prints
  // nothing, so callers treat empty as "no answer".
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(2000);
    return {};
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString activeWindow(const std::string& display) {
  return xTool(display, "xdotool", {"getactivewindow"});
}

// The window manager's managed windows, bottom to top.
QStringList stacking(const std::string& display) {
  const QString line = xTool(display, "xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  // The ids follow the '#' in xprop's line, in hexadecimal: "# 0x1a, 0x2b" becomes "26", "43",
  // which can then be compared with xdotool's ids.
  const qsizetype hash = line.indexOf('#');
  if (hash < 0) return {};
  QStringList ids;
  for (const QString& id : line.mid(hash + 1).split(',', Qt::SkipEmptyParts))
    ids.push_back(QString::number(id.trimmed().toULongLong(nullptr, 16)));
  return ids;
}

// The box: once the program shows two windows, the one that has the focus
// and is not the first shown (the index window).
QString waitForBox(const std::string& display) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 30000) {
    const QStringList shown =
        xTool(display, "xdotool", {"search", "--onlyvisible", "--name", "^Marlowick$"})
            .split('\n', Qt::SkipEmptyParts);
    const QString active = activeWindow(display);
    // An empty answer for the active window never passes, since the list holds no empty entries.
    if (shown.size() >= 2 && shown.contains(active) && active != shown.front()) {
      QThread::msleep(800);  // laid out and framed
      return activeWindow(display);
    }
    QThread::msleep(200);
  }
  return {};
}

}  // namespace

std::vector<std::string> runSignInSteps(const std::string& display,
                                        const std::vector<std::string>& steps) {
  std::vector<std::string> failures;
  if (steps.empty()) return failures;
  const QString box = waitForBox(display);
  if (box.isEmpty()) return {"the sign-in box never came up with the focus"};
  int number = 0;
  for (const std::string& step : steps) {
    ++number;
    const QString s = QString::fromStdString(step);
    const qsizetype space = s.indexOf(' ');
    // Without a space the index is -1, for which left() returns the whole text: "ontop" is then
    // all verb.
    const QString verb = s.left(space), rest = space < 0 ? QString() : s.mid(space + 1);
    if (verb == "click") {
      const QStringList at = rest.split(' ', Qt::SkipEmptyParts);
      if (at.size() == 2) xTool(display, "xdotool", {"mousemove", at[0], at[1], "click", "1"});
    } else if (verb == "key") {
      xTool(display, "xdotool", QStringList{"key", "--delay", "80"} + rest.split(' '));
    } else if (verb == "type") {
      // The text goes as one argument, so the spaces in it are typed too.
      xTool(display, "xdotool", {"type", "--delay", "60", rest});
    } else if (verb == "wait") {
      // The common pause below comes on top: "wait 500" takes 800 ms.
      QThread::msleep(rest.toULong());
    } else if (verb == "ontop") {
      const QStringList order = stacking(display);
      const QString active = activeWindow(display);
      if (active != box || order.isEmpty() || order.back() != box)
        failures.push_back("sign-in step " + std::to_string(number) +
                           ": the sign-in box is not on top with the focus (active " +
                           active.toStdString() + ", top " +
                           (order.isEmpty() ? std::string("none") : order.back().toStdString()) +
                           ", box " + box.toStdString() + ")");
      // Nothing was sent to the program, so there is nothing to let settle.
      continue;
    } else {
      failures.push_back("sign-in step " + std::to_string(number) + ": unknown step \"" + step +
                         "\"");
      continue;
    }
    QThread::msleep(300);
  }
  return failures;
}

}  // namespace deskcheck
