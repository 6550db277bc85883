// Qt widgets that carry the layer's painted windows: the frame (caption of
// a child window, menu bar, window scroll bars, border) and the client area
// that shows the window's persistent picture.
#pragma once

#include <QWidget>

#include "platform/win/types.h"

class QScrollBar;

namespace win32::detail {

inline constexpr const char* kHandleProperty = "win32hwnd";

// Stamps a widget with the handle of the window it shows.
void tagWidget(QWidget* widget, HWND hwnd);

class FrameWidget : public QWidget {
  Q_OBJECT
 public:
  FrameWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags);
  HWND hwnd() const { return hwnd_; }
  int captionHeight() const;
  int borderWidth() const;
  // None in a window that shows only its colour (a backdrop).
  QPaintEngine* paintEngine() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool event(QEvent* event) override;

 private:
  HWND hwnd_;
};

class ClientWidget : public QWidget {
  Q_OBJECT
 public:
  ClientWidget(HWND hwnd, QWidget* parent);
  HWND hwnd() const { return hwnd_; }
  QPaintEngine* paintEngine() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void postMouse(UINT msg, QMouseEvent* event);
  HWND hwnd_;
};

// Connects a Qt scroll bar to WM_HSCROLL / WM_VSCROLL of a window (bar of
// the window) or of a scroll-bar control (sent to its parent).
void connectScrollBar(QScrollBar* bar, HWND target, UINT message, HWND control, bool vertical);

}  // namespace win32::detail
