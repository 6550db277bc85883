#pragma once
// A window that shows nothing but one colour (a backdrop) keeps no image of
// its pixels. It paints on the screen with no paint engine, so Qt makes no
// backing store for it (an image as large as the window); on X the server
// fills it with the window's background pixel at every exposure, and on the
// offscreen platform nothing is shown, so nothing needs painting. A grab or a
// render of the window still gets its colour.
//
// The layer's widget classes serve such a window: in one, a widget gives no
// paint engine (layerPaintEngine) and its paint event paints only into a grab
// (paintColourOnly).

class QColor;
class QPaintDevice;
class QPaintEngine;
class QWidget;

namespace platform::gui {

// Makes `window`, a top-level window that shows no control and has nothing
// drawn on it, one that shows only `colour` from now on. Called before the
// window is first shown.
void showColourOnly(QWidget* window, const QColor& colour);

// Whether `widget` stands in a window that shows only its colour.
bool inColourWindow(const QWidget* widget);

// The paint engine of a widget of the layer: none in such a window.
QPaintEngine* layerPaintEngine(const QWidget* widget);

// The paint event of a widget of the layer: false when the widget paints as
// usual; true when it stands in a window that shows only its colour, and then
// the display paints it, or, when the paint goes to `redirected` (a grab's
// image, not null), the colour is painted there.
bool paintColourOnly(QWidget* widget, const QPaintDevice* redirected);

}  // namespace platform::gui
