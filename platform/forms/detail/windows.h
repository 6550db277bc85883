#pragma once
// The windows behind forms and drawing surfaces.

#include <QMenuBar>
#include <QWidget>
#include <functional>

#include "platform/gui/canvas_widget.h"

namespace forms {
class Form;
}

namespace forms::detail {

// A drawing surface window (the inside of a form or picture box). It tells
// its owner when it is shown or grows (Paint without AutoRedraw) and when its
// size changes.
class SurfaceWidget : public platform::gui::CanvasWidget {
 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);
  std::function<void()> onExposed;
  std::function<void()> onResized;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void scheduleExposed();
  bool exposurePending_ = false;
};

// The top-level window of a form: a menu bar over the drawing surface.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form* form);
  Form* form = nullptr;  // nullptr once the form has let the window go
  SurfaceWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }
  void setMenuBar(QMenuBar* bar);
  // Places the menu bar and the surface inside the window.
  void layoutParts();
  int menuBarHeight() const;
  // None in a window that shows only its colour (the backdrop).
  QPaintEngine* paintEngine() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  SurfaceWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  bool relayoutPending_ = false;
};

}  // namespace forms::detail
