#include "platform/forms/detail/input_block.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace forms::detail {

namespace {

std::vector<QPointer<QWidget>>& blocked() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

// A modal window inside another one, and the top-level windows up when it came.
struct ModalScope {
  QPointer<QWidget> frame;
  std::vector<QPointer<QWidget>> before;
};

std::vector<ModalScope>& scopes() {
  static std::vector<ModalScope> list;
  return list;
}

bool outsideModalScope(const QWidget* widget) {
  auto& list = scopes();
  while (!list.empty() && list.back().frame.isNull()) list.pop_back();
  if (list.empty() || widget == nullptr) return false;
  const ModalScope& scope = list.back();
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (w == scope.frame) return false;
  const QWidget* top = widget->window();
  for (const QPointer<QWidget>& b : scope.before)
    if (b == top) return true;
  return false;
}

// A menu item's key reaches the item itself: it is blocked with the windows
// that show the item.
bool actionBlocked(const QAction* action) {
  bool any = false;
  for (const QObject* o : action->associatedObjects()) {
    if (!o->isWidgetType()) continue;
    any = true;
    if (!inputBlocked(static_cast<const QWidget*>(o))) return false;
  }
  return any;
}

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

class InputFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!isInput(event->type())) return false;
    if (auto* action = qobject_cast<QAction*>(watched)) return actionBlocked(action);
    if (!watched->isWidgetType()) return false;
    return inputBlocked(static_cast<QWidget*>(watched));
  }
};

// The widgets that had the focus last, the latest at the end.
std::vector<QPointer<QWidget>>& focusHistory() {
  static std::vector<QPointer<QWidget>> history;
  return history;
}

// Gives the focus back to the latest widget of the history that can take it
// (outside a blocked window, shown), after the current event.
void focusBack() {
  auto& history = focusHistory();
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    QPointer<QWidget> back = *it;
    if (!back || inputBlocked(back) || !back->isVisible()) continue;
    QMetaObject::invokeMethod(
        back,
        [back] {
          if (back && !inputBlocked(back) && back->isVisible())
            back->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    return;
  }
}

// A blocked window takes no focus either: focus that lands in one (an MDI
// area activating a window just shown) goes back to where it last was
// outside a blocked window. With nowhere to go back to, the focus stays
// (taking it away would only make an MDI area hand it back at once); the
// window takes no keys anyway.
void refuseFocus(QWidget*, QWidget* now) {
  if (now == nullptr) return;
  if (inputBlocked(now)) {
    focusBack();
    return;
  }
  auto& history = focusHistory();
  history.erase(std::remove_if(history.begin(), history.end(),
                               [now](const QPointer<QWidget>& w) { return !w || w == now; }),
                history.end());
  history.emplace_back(now);
  if (history.size() > 16) history.erase(history.begin());
}

void ensureFilter() {
  static QPointer<InputFilter> filter;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (filter || app == nullptr) return;
  // Owned by the application, so it ends with it.
  filter = new InputFilter(app);
  app->installEventFilter(filter);
  QObject::connect(app, &QApplication::focusChanged, filter, &refuseFocus);
  refuseFocus(nullptr, QApplication::focusWidget());
}

}  // namespace

void watchFocus() { ensureFilter(); }

void blockInput(QWidget* window, bool on) {
  auto& list = blocked();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [window](const QPointer<QWidget>& w) { return !w || w == window; }),
             list.end());
  if (!on || window == nullptr) return;
  list.emplace_back(window);
  ensureFilter();
  // The window that holds the focus gives it back to where it was before.
  if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && inputBlocked(focus))
    focusBack();
}

bool inputBlocked(const QWidget* widget) {
  if (outsideModalScope(widget)) return true;
  const auto& list = blocked();
  if (list.empty()) return false;
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    for (const QPointer<QWidget>& b : list)
      if (b == w) return true;
  return false;
}

void beginModalScope(QWidget* frame) {
  if (frame == nullptr) return;
  ModalScope scope{frame, {}};
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() || w == frame->window())
      scope.before.emplace_back(w);
  scopes().push_back(std::move(scope));
  ensureFilter();
  if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && inputBlocked(focus))
    frame->setFocus(Qt::OtherFocusReason);
}

void endModalScope(QWidget* frame) {
  auto& list = scopes();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [frame](const ModalScope& s) { return s.frame.isNull() || s.frame == frame; }),
             list.end());
}

}  // namespace forms::detail
