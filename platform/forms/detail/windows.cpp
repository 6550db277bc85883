#include "platform/forms/detail/windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "platform/forms/form.h"
#include "platform/gui/colour_window.h"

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
  if (bar != nullptr) bar->installEventFilter(this);
  layoutParts();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // The bar's items change size with its font (the form's font reaches it
  // later than its items) and with their texts: the bar is laid out again.
  if (watched == menuBar_ && menuBar_ != nullptr) {
    switch (event->type()) {
      case QEvent::FontChange:
      case QEvent::ActionChanged:
      case QEvent::ActionAdded:
      case QEvent::ActionRemoved:
        if (!relayoutPending_) {
          relayoutPending_ = true;
          QTimer::singleShot(0, this, [this] {
            relayoutPending_ = false;
            if (menuBar_ != nullptr && menuBar_->height() != menuBarHeight()) layoutParts();
          });
        }
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

int FormWindow::menuBarHeight() const {
  if (!menuBar_ || menuBar_->isHidden()) return 0;
  // The size hint can be too short for one line of items once the leading
  // menus are hidden (the bar then shows only its extension arrow), so the
  // bar is never lower than its font's line with the item margins.
  const int itemHeight = menuBar_->fontMetrics().height() + 8;
  int height = std::max(menuBar_->sizeHint().height(), itemHeight);
  // Nor lower than its items as it lays them out: an item that reaches below
  // the bar would go behind the bar's extension button.
  const int margin =
      menuBar_->style()->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, menuBar_) +
      menuBar_->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, menuBar_);
  for (QAction* a : menuBar_->actions())
    if (a->isVisible() && !a->isSeparator())
      height = std::max(height, menuBar_->actionGeometry(a).bottom() + 1 + margin);
  return height;
}

QPaintEngine* FormWindow::paintEngine() const { return platform::gui::layerPaintEngine(this); }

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
  // The window manager's close box is input: a window that takes none (the
  // answer window behind the wrong-answer box) does not close by it.
  if (event->spontaneous() && !form->takesInput()) {
    event->ignore();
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
