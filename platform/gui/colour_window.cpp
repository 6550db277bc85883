#include "platform/gui/colour_window.h"

#include <xcb/xcb.h>

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "platform/gui/x_properties.h"

namespace platform::gui {

namespace {

constexpr char kColourMark[] = "marlowickColourOnly";

// The X window's background: the server fills every exposed part of the
// window with it, so nothing of ours paints. A pixel of the screen's default
// colour map, which the toolkit's plain windows use.
void setBackgroundPixel(QWidget* window, const QColor& colour) {
  xcb_connection_t* c = x11::connection();
  if (c == nullptr) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (screen == nullptr) return;
  const auto channel = [](int value) { return static_cast<uint16_t>(value * 257); };
  const xcb_alloc_color_cookie_t cookie =
      xcb_alloc_color(c, screen->default_colormap, channel(colour.red()), channel(colour.green()),
                      channel(colour.blue()));
  std::unique_ptr<xcb_alloc_color_reply_t, decltype(&std::free)> reply(
      xcb_alloc_color_reply(c, cookie, nullptr), &std::free);
  const uint32_t pixel = reply ? reply->pixel : screen->black_pixel;
  const auto id = static_cast<xcb_window_t>(window->winId());
  xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &pixel);
  xcb_clear_area(c, 0, id, 0, 0, 0, 0);
  xcb_flush(c);
}

// Gives the window's native window its background as it is shown, and again
// whenever the toolkit makes it a new one.
class ColourWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->testAttribute(Qt::WA_WState_Created))
        setBackgroundPixel(window, window->property(kColourMark).value<QColor>());
    }
    return false;
  }
};

}  // namespace

void showColourOnly(QWidget* window, const QColor& colour) {
  if (window == nullptr || !window->isWindow()) return;
  window->setProperty(kColourMark, QVariant::fromValue(colour));
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, colour);
  window->setPalette(palette);
  window->setAttribute(Qt::WA_PaintOnScreen);
  // No part of the tree fills a background: the display does.
  window->setAttribute(Qt::WA_NoSystemBackground);
  window->setAttribute(Qt::WA_OpaquePaintEvent);
  for (QWidget* child : window->findChildren<QWidget*>()) {
    child->setAttribute(Qt::WA_NoSystemBackground);
    child->setAttribute(Qt::WA_OpaquePaintEvent);
  }
  window->installEventFilter(new ColourWatch(window));
  if (window->testAttribute(Qt::WA_WState_Created)) setBackgroundPixel(window, colour);
}

bool inColourWindow(const QWidget* widget) {
  return widget != nullptr && widget->window()->property(kColourMark).isValid();
}

QPaintEngine* layerPaintEngine(const QWidget* widget) {
  return inColourWindow(widget) ? nullptr : widget->QWidget::paintEngine();
}

bool paintColourOnly(QWidget* widget, const QPaintDevice* redirected) {
  if (!inColourWindow(widget)) return false;
  if (redirected != nullptr) {
    QPainter painter(widget);
    painter.fillRect(widget->rect(), widget->window()->property(kColourMark).value<QColor>());
  }
  return true;
}

}  // namespace platform::gui
