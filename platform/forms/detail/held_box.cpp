#include "platform/forms/detail/held_box.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/forms/detail/input_block.h"
#include "platform/gui/box_hints.h"
#include "platform/gui/desk_check.h"

namespace forms::detail {

namespace {

constexpr const char* kHoldsInput = platform::gui::kHoldsInputMark;

// Shows a held box again, unminimized and in front; a modal one also takes
// the activation (nothing else of the program takes input then).
void bringBack(QWidget* box) {
  QPointer<QWidget> guard(box);
  QTimer::singleShot(0, box, [guard] {
    if (!guard || !holdsInput(guard)) return;
    if (guard->windowState() & Qt::WindowMinimized) {
      guard->setWindowState(guard->windowState() & ~Qt::WindowMinimized);
      guard->show();
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(guard.data()))
      if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    guard->raise();
    if (guard->isModal() || guard->windowModality() != Qt::NonModal ||
        qobject_cast<QMdiSubWindow*>(guard.data()) != nullptr)
      guard->activateWindow();
  });
}

// The window a held box stands over: its owner's window, or for an MDI child
// the main window around it.
QWidget* ownerWindow(const QWidget* box) {
  if (box->parentWidget() == nullptr) return nullptr;
  return box->parentWidget()->window();
}

// Every held box over `window`, and the modal box that blocks it.
void bringBackOver(QWidget* window) {
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == window || !holdsInput(w)) continue;
    if (ownerWindow(w) == window || w == modal) bringBack(w);
  }
  for (QMdiSubWindow* sub : window->findChildren<QMdiSubWindow*>())
    if (holdsInput(sub) && sub->isVisible()) bringBack(sub);
}

class HeldBoxFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow()) return false;
    switch (event->type()) {
      case QEvent::WindowStateChange:
        if ((w->windowState() & Qt::WindowMinimized) && holdsInput(w)) bringBack(w);
        break;
      case QEvent::WindowActivate:
        if (!holdsInput(w)) bringBackOver(w);
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

void watchHeldBoxes() {
  // The desktop check asks the forms runtime what input it holds back.
  static const bool probed = [] {
    platform::gui::setInputBlockedProbe([](const QWidget* w) { return inputBlocked(w); });
    return true;
  }();
  (void)probed;
  static QPointer<HeldBoxFilter> filter;
  auto* app = QCoreApplication::instance();
  if (filter || app == nullptr) return;
  filter = new HeldBoxFilter(app);
  app->installEventFilter(filter);
}

void markHoldsInput(QWidget* window, bool holds) {
  if (window == nullptr) return;
  window->setProperty(kHoldsInput, holds);
  watchHeldBoxes();
}

bool holdsInput(const QWidget* window) {
  if (window == nullptr) return false;
  if (!window->isVisible() && !(window->windowState() & Qt::WindowMinimized)) return false;
  if (window->isWindow() && window->windowModality() != Qt::NonModal) return true;
  return window->property(kHoldsInput).toBool();
}

}  // namespace forms::detail
