#include "platform/forms/detail/windows.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "platform/forms/form.h"

namespace forms::detail {

SurfaceWidget::SurfaceWidget(QWidget* parent) : platform::gui::CanvasWidget(parent) {}

void SurfaceWidget::scheduleExposed() {
  if (exposurePending_ || !onExposed) return;
  exposurePending_ = true;
  QTimer::singleShot(0, this, [this] {
    exposurePending_ = false;
    if (onExposed) onExposed();
  });
}

void SurfaceWidget::showEvent(QShowEvent* event) {
  platform::gui::CanvasWidget::showEvent(event);
  scheduleExposed();
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
  const bool grew = event->size().width() > event->oldSize().width() ||
                    event->size().height() > event->oldSize().height();
  platform::gui::CanvasWidget::resizeEvent(event);
  if (onResized) onResized();
  if (grew && isVisible()) scheduleExposed();
}

FormWindow::FormWindow(Form* f)
    : QWidget(nullptr, Qt::Window), form(f), client_(new SurfaceWidget(this)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFocusPolicy(Qt::StrongFocus);
}

void FormWindow::setMenuBar(QMenuBar* bar) {
  menuBar_ = bar;
  layoutParts();
}

int FormWindow::menuBarHeight() const {
  if (!menuBar_ || menuBar_->isHidden()) return 0;
  // The size hint can be too short for one line of items once the leading
  // menus are hidden (the bar then shows only its extension arrow), so the
  // bar is never lower than its font's line with the item margins.
  const int itemHeight = menuBar_->fontMetrics().height() + 8;
  return std::max(menuBar_->sizeHint().height(), itemHeight);
}

void FormWindow::layoutParts() {
  const int top = menuBarHeight();
  if (menuBar_ && !menuBar_->isHidden()) menuBar_->setGeometry(0, 0, width(), top);
  client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!form) {
    event->accept();
    return;
  }
  bool accept = true;
  form->windowClosing(accept);
  if (accept)
    event->accept();
  else
    event->ignore();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (form) form->windowMovedOrResized();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutParts();
  if (form) form->windowMovedOrResized();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (!form) return;
  if (event->type() == QEvent::ActivationChange) form->windowActivated(isActiveWindow());
  if (event->type() == QEvent::WindowStateChange) form->windowMovedOrResized();
}

}  // namespace forms::detail
