#include "platform/gui/real_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <cstdio>

#include "platform/gui/script.h"

namespace platform::gui {

namespace {

// How long one call of the X tools may take.
constexpr int kToolLimitMs = 5000;

void warn(const QString& text) { std::fprintf(stderr, "script: %s\n", qPrintable(text)); }

// Runs an X tool and waits for it without running this program's event loop:
// the events it sends are the program's to take after the step.
bool runTool(const QString& tool, const QStringList& arguments) {
  if (!realInputAvailable()) {
    warn(QStringLiteral("real input needs an X display and xdotool; step left out"));
    return false;
  }
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForStarted(kToolLimitMs)) {
    warn(QStringLiteral("cannot start ") + tool);
    return false;
  }
  if (!process.waitForFinished(kToolLimitMs)) {
    process.kill();
    process.waitForFinished(1000);
    warn(tool + QStringLiteral(" did not end"));
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString windowId(const QWidget* window) {
  return QStringLiteral("0x") + QString::number(static_cast<qulonglong>(window->winId()), 16);
}

// The point of a subwindow's title-bar button, in the subwindow's pixels.
QPoint titleButton(QMdiSubWindow* sub, QStyle::SubControl control) {
  QStyleOptionTitleBar option;
  option.initFrom(sub);
  option.subControls = QStyle::SC_All;
  option.titleBarFlags = sub->windowFlags();
  option.titleBarState = static_cast<int>(sub->windowState());
  const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub);
  option.rect = QRect(0, 0, sub->width(), height);
  const QRect r = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, control, sub);
  return r.isValid() ? r.center() : QPoint(-1, -1);
}

}  // namespace

bool realInputAvailable() {
  static const bool available =
      QGuiApplication::platformName() == QLatin1String("xcb") &&
      !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
  return available;
}

QWidget* realTarget(const QString& target) {
  const QString want = target.trimmed();
  if (want.isEmpty()) return nullptr;
  auto plain = [](QString s) {
    s.remove(QLatin1Char('&'));
    return s.trimmed();
  };
  QWidget* named = nullptr;
  for (QWidget* window : visibleWindowsTopFirst()) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->isVisible() && plain(b->text()).compare(want, Qt::CaseInsensitive) == 0) return b;
    if (named == nullptr)
      for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->objectName() == want) {
          named = w;
          break;
        }
  }
  if (named != nullptr) return named;
  if (QWidget* w = windowNamed(want); w != nullptr && w->isVisible()) return w;
  // A window by its title as shown: a top-level window, or an MDI child's frame.
  for (QWidget* window : visibleWindowsTopFirst()) {
    if (plain(window->windowTitle()).compare(want, Qt::CaseInsensitive) == 0) return window;
    for (QMdiSubWindow* sub : window->findChildren<QMdiSubWindow*>())
      if (sub->isVisible() && plain(sub->windowTitle()).compare(want, Qt::CaseInsensitive) == 0)
        return sub;
  }
  return nullptr;
}

bool realClickAt(QWidget* widget, int x, int y, int count) {
  if (widget == nullptr || !widget->isVisible()) return false;
  const QPoint at = widget->mapToGlobal(QPoint(x, y));
  // A point off the screen is one no pointer reaches.
  if (const QScreen* screen = widget->screen();
      screen != nullptr && !screen->geometry().contains(at)) {
    warn(QStringLiteral("the point %1,%2 is off the screen; no click").arg(at.x()).arg(at.y()));
    return false;
  }
  // The server takes the motion and the clicks in order (no --sync: it waits
  // for a motion that never comes when the pointer is there already).
  QStringList args{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                   QStringLiteral("click")};
  if (count > 1)
    args << QStringLiteral("--repeat") << QString::number(count) << QStringLiteral("--delay")
         << QStringLiteral("60");
  args << QStringLiteral("1");
  return runTool(QStringLiteral("xdotool"), args);
}

bool realClick(QWidget* widget, int count) {
  if (widget == nullptr) return false;
  return realClickAt(widget, widget->width() / 2, widget->height() / 2, count);
}

bool realKeys(const QStringList& keys) {
  if (keys.isEmpty()) return true;
  QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
  args += keys;
  return runTool(QStringLiteral("xdotool"), args);
}

bool realType(const QString& text) {
  return runTool(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool realHold(const QString& key, int presses) {
  // A held key as the X server repeats it: press and release again and
  // again, 30 ms apart (the test server repeats no key of its own).
  return runTool(QStringLiteral("xdotool"),
                 {QStringLiteral("key"), QStringLiteral("--repeat"),
                  QString::number(std::max(1, presses)), QStringLiteral("--delay"),
                  QStringLiteral("30"), key});
}

namespace {

// A title-bar button of the window: an MDI child's own (clicked where the
// style draws it), else the window manager's, asked for by the X tool.
bool titleBarAction(QWidget* window, QStyle::SubControl button, Qt::WindowType hint,
                    const char* what, const QString& tool, const QStringList& arguments) {
  if (window == nullptr) return false;
  auto* sub = qobject_cast<QMdiSubWindow*>(window);
  if (sub == nullptr) return runTool(tool, arguments + QStringList{windowId(window->window())});
  const QPoint p = titleButton(sub, button);
  if (p.x() < 0 || !(sub->windowFlags() & hint)) {
    warn(QStringLiteral("the window has no %1 button").arg(QLatin1String(what)));
    return false;
  }
  return realClickAt(sub, p.x(), p.y(), 1);
}

}  // namespace

bool realClose(QWidget* window) {
  return titleBarAction(window, QStyle::SC_TitleBarCloseButton, Qt::WindowCloseButtonHint,
                        "close", QStringLiteral("wmctrl"),
                        {QStringLiteral("-i"), QStringLiteral("-c")});
}

bool realMinimize(QWidget* window) {
  return titleBarAction(window, QStyle::SC_TitleBarMinButton, Qt::WindowMinimizeButtonHint,
                        "minimize", QStringLiteral("xdotool"), {QStringLiteral("windowminimize")});
}

bool realActivate(QWidget* window) {
  if (window == nullptr) return false;
  return runTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"),
                                            windowId(window->window())});
}

}  // namespace platform::gui
