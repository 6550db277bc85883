#include "platform/gui/canvas_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/gui/colour_window.h"
#include "platform/gui/layout_check.h"

namespace platform::gui {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.setChangeListener([this](const QRect& area) { update(area); });
  noteSurfaceShownBy(&canvas_, this);
}

void CanvasWidget::setAutoRedraw(bool on) {
  autoRedraw_ = on;
  update();
}

QSize CanvasWidget::sizeHint() const { return canvas_.size(); }

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  // The surface grows with the widget and never shrinks, so a drawing survives
  // the window being made smaller and larger again.
  const QSize size = event->size().expandedTo(canvas_.size());
  canvas_.resize(size.width(), size.height());
  QWidget::resizeEvent(event);
}

QPaintEngine* CanvasWidget::paintEngine() const { return layerPaintEngine(this); }

void CanvasWidget::paintEvent(QPaintEvent* event) {
  if (paintColourOnly(this, redirected(nullptr))) return;
  if (!autoRedraw_) {
    // Without a persistent drawing the Paint handler draws afresh each time.
    canvas_.setChangeListener({});
    canvas_.cls();
    if (paintHandler_) paintHandler_(canvas_);
    canvas_.setChangeListener([this](const QRect& area) { update(area); });
  }
  QPainter painter(this);
  canvas_.paint(painter, event->rect());
}

}  // namespace platform::gui
