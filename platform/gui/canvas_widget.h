#pragma once
// A widget that shows a Canvas: the drawing surface of a picture box or form.
// With autoRedraw on (the default) the canvas persists and the widget only
// shows it; with it off, each paint erases the canvas and calls the paint
// handler, which draws afresh.

#include <QWidget>
#include <functional>

#include "platform/gui/canvas.h"

namespace platform::gui {

class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CanvasWidget(QWidget* parent = nullptr);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on);

  // The Paint event of a surface without autoRedraw.
  void setPaintHandler(std::function<void(Canvas&)> handler) { paintHandler_ = std::move(handler); }

  QSize sizeHint() const override;
  // None in a window that shows only its colour (colour_window.h).
  QPaintEngine* paintEngine() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Canvas canvas_;
  bool autoRedraw_ = true;
  std::function<void(Canvas&)> paintHandler_;
};

}  // namespace platform::gui
