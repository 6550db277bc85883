/*
 * Turns drawing calls in the owner's scale into pixel calls on a canvas held by a CanvasWidget
 * that comes and goes. Property setters store their value in State and pass it on when a canvas
 * exists, so surfaceAttach can replay the settings into a new one and surfaceDetach need only save
 * the print position. Drawing calls are not queued: without a canvas they do nothing, while text
 * metrics fall back to Qt font metrics. Properties and drawing calls run the owner's surfaceTouch
 * before they look up the canvas, so one attached during that call is already used.
 */
#include "platform/forms/surface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/fonts.h"

namespace forms {

namespace gui = platform::gui;

// Settings that outlive the window. The defaults are what a new surface reports and what
// surfaceReset returns to. The user fields count only while scaleMode is vbUser; in other modes
// they may hold values of an earlier scale.
struct Surface::State {
  QPointer<gui::CanvasWidget> widget;
  int scaleMode = vbTwips;
  double userLeft = 0, userTop = 0, userWidth = 1, userHeight = 1;
  double currentX = 0, currentY = 0;  // pixels, while no window exists
  int drawWidth = 1;
  int drawStyle = 0;
  int drawMode = 13;
  Color fillColor = vbBlack;
  int fillStyle = 1;
  bool fontTransparent = true;
  bool autoRedraw = false;
  Picture picture;

  // The QPointer turns null when Qt destroys the widget, so this gives null rather than a dangling
  // canvas even if surfaceDetach was not called. Callers test the result each time instead of
  // keeping it.
  gui::Canvas* canvas() const { return widget ? &widget->canvas() : nullptr; }
};

namespace {

// A negative number means "no colour given", because 0 is a real colour, black. The wide signed
// type lets a 32-bit colour with its top bit set, such as 0x80000000, stay positive and so not be
// mistaken for the marker.
QColor colorArg(long long color, Color fallback) {
  return toQColor(color < 0 ? fallback : static_cast<Color>(color));
}

// Twips of one unit of a standard scale mode, horizontally or vertically.
double twipsPerUnit(int mode, bool vertical) {
  switch (mode) {
    case vbPoints:
      return 20.0;
    case vbPixels:
      return vertical ? twipsPerPixelY() : twipsPerPixelX();
    case vbCharacters:
      // A character unit is twice as high as it is wide, so a conversion must pass the right axis;
      // pixels are the other unit that can differ by axis.
      return vertical ? 240.0 : 120.0;
    case vbInches:
      return 1440.0;
    case vbMillimeters:
      return 1440.0 / 25.4;
    case vbCentimeters:
      return 1440.0 / 2.54;
    case vbTwips:
    default:
      return 1.0;
  }
}

}  // namespace

Surface::Surface() : s_(std::make_unique<State>()) {}
// Defined here, where State is complete: the unique_ptr in the header can not delete a type that
// is only declared there.
Surface::~Surface() = default;

double Surface::unitsPerPixelX(int mode) const {
  // A user scale is spread over the present pixel width, so the same user coordinate moves to
  // another pixel when the owner's size changes. The minimum of 1 keeps a surface of no width from
  // dividing by zero.
  if (mode == vbUser) {
    const int px = std::max(1, surfacePixelWidth());
    return s_->userWidth / px;
  }
  // Twips cancel out: at 15 twips per pixel, vbPoints gives 15 / 20 = 0.75 points per pixel, and
  // vbPixels gives 1.
  return twipsPerPixelX() / twipsPerUnit(mode, false);
}

double Surface::unitsPerPixelY(int mode) const {
  if (mode == vbUser) {
    const int px = std::max(1, surfacePixelHeight());
    return s_->userHeight / px;
  }
  return twipsPerPixelY() / twipsPerUnit(mode, true);
}

// Positions subtract the scale's origin; the W and H versions below convert lengths and must not.
// A user scale may run backwards: with Scale (0, 100)-(200, 0) on 200 pixels of height, one pixel
// is -0.5 units, so y = 100 lands on pixel 0 and y = 0 on pixel 200.
double Surface::toPixelsX(double v) const {
  const double left = s_->scaleMode == vbUser ? s_->userLeft : 0.0;
  return (v - left) / unitsPerPixelX(s_->scaleMode);
}
double Surface::toPixelsY(double v) const {
  const double top = s_->scaleMode == vbUser ? s_->userTop : 0.0;
  return (v - top) / unitsPerPixelY(s_->scaleMode);
}
double Surface::toPixelsW(double v) const { return v / unitsPerPixelX(s_->scaleMode); }
double Surface::toPixelsH(double v) const { return v / unitsPerPixelY(s_->scaleMode); }
double Surface::fromPixelsX(double px) const {
  const double left = s_->scaleMode == vbUser ? s_->userLeft : 0.0;
  return px * unitsPerPixelX(s_->scaleMode) + left;
}
double Surface::fromPixelsY(double py) const {
  const double top = s_->scaleMode == vbUser ? s_->userTop : 0.0;
  return py * unitsPerPixelY(s_->scaleMode) + top;
}
double Surface::fromPixelsW(double px) const { return px * unitsPerPixelX(s_->scaleMode); }
double Surface::fromPixelsH(double py) const { return py * unitsPerPixelY(s_->scaleMode); }

int Surface::ScaleMode() const {
  surfaceTouch();
  return s_->scaleMode;
}

void Surface::ScaleMode(int mode) {
  surfaceTouch();
  // Asking for the user mode keeps a user scale that is already set, and otherwise freezes the
  // present scale as one.
  if (mode == vbUser) {
    toUserScale();
    return;
  }
  // An unknown mode becomes twips instead of raising an error.
  if (mode < vbTwips || mode > vbCentimeters) mode = vbTwips;
  s_->scaleMode = mode;
}

void Surface::toUserScale() {
  // An existing user scale must be left alone, as the Scale property setters call this before
  // changing just one of its four values.
  if (s_->scaleMode == vbUser) return;
  const int mode = s_->scaleMode;
  s_->userLeft = 0;
  s_->userTop = 0;
  // The new user scale covers the same extent as the old mode, so coordinates keep their meaning
  // at this size: 300 pixels at 15 twips each give a width of 4500.
  s_->userWidth = std::max(1, surfacePixelWidth()) * unitsPerPixelX(mode);
  s_->userHeight = std::max(1, surfacePixelHeight()) * unitsPerPixelY(mode);
  s_->scaleMode = vbUser;
}

double Surface::ScaleLeft() const {
  surfaceTouch();
  return s_->scaleMode == vbUser ? s_->userLeft : 0.0;
}
double Surface::ScaleTop() const {
  surfaceTouch();
  return s_->scaleMode == vbUser ? s_->userTop : 0.0;
}
double Surface::ScaleWidth() const {
  surfaceTouch();
  if (s_->scaleMode == vbUser) return s_->userWidth;
  return surfacePixelWidth() * unitsPerPixelX(s_->scaleMode);
}
double Surface::ScaleHeight() const {
  surfaceTouch();
  if (s_->scaleMode == vbUser) return s_->userHeight;
  return surfacePixelHeight() * unitsPerPixelY(s_->scaleMode);
}
void Surface::ScaleLeft(double v) {
  surfaceTouch();
  toUserScale();
  s_->userLeft = v;
}
void Surface::ScaleTop(double v) {
  surfaceTouch();
  toUserScale();
  s_->userTop = v;
}
void Surface::ScaleWidth(double v) {
  surfaceTouch();
  toUserScale();
  // A width of 0 would make later conversions divide by zero, so it is ignored; the switch to a
  // user scale has happened by then and stays. Negative widths are accepted and mirror the axis.
  if (v != 0) s_->userWidth = v;
}
void Surface::ScaleHeight(double v) {
  surfaceTouch();
  toUserScale();
  if (v != 0) s_->userHeight = v;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  surfaceTouch();
  // Checked before anything is stored, so a rejected call leaves the former scale in force.
  if (x2 == x1 || y2 == y1) throw RuntimeError(5, "Invalid procedure call");
  s_->scaleMode = vbUser;
  s_->userLeft = x1;
  s_->userTop = y1;
  s_->userWidth = x2 - x1;
  s_->userHeight = y2 - y1;
}

void Surface::Scale() {
  surfaceTouch();
  s_->scaleMode = vbTwips;
}

double Surface::ScaleX(double value, int fromMode, int toMode) const {
  surfaceTouch();
  // Converts through pixels, without any origin, since the value is a length. vbUser stands for
  // whatever scale the surface has now, even a standard one. At 15 twips per pixel, 1440 twips
  // become 96 pixels.
  const double px =
      value / (fromMode == vbUser ? unitsPerPixelX(s_->scaleMode) : unitsPerPixelX(fromMode));
  return px * (toMode == vbUser ? unitsPerPixelX(s_->scaleMode) : unitsPerPixelX(toMode));
}

double Surface::ScaleY(double value, int fromMode, int toMode) const {
  surfaceTouch();
  const double py =
      value / (fromMode == vbUser ? unitsPerPixelY(s_->scaleMode) : unitsPerPixelY(fromMode));
  return py * (toMode == vbUser ? unitsPerPixelY(s_->scaleMode) : unitsPerPixelY(toMode));
}

double Surface::CurrentX() const {
  surfaceTouch();
  const auto* c = s_->canvas();
  // The canvas moves its own position while drawing, so it is asked first; the stored copy may be
  // out of date until surfaceDetach refreshes it.
  return fromPixelsX(c ? c->currentX() : s_->currentX);
}
double Surface::CurrentY() const {
  surfaceTouch();
  const auto* c = s_->canvas();
  return fromPixelsY(c ? c->currentY() : s_->currentY);
}
void Surface::CurrentX(double v) {
  surfaceTouch();
  // Kept in pixels, so a later change of scale leaves the position at the same spot and CurrentX
  // then reads as a different number.
  s_->currentX = toPixelsX(v);
  if (auto* c = s_->canvas()) c->setCurrentX(s_->currentX);
}
void Surface::CurrentY(double v) {
  surfaceTouch();
  s_->currentY = toPixelsY(v);
  if (auto* c = s_->canvas()) c->setCurrentY(s_->currentY);
}

int Surface::DrawWidth() const {
  surfaceTouch();
  return s_->drawWidth;
}
void Surface::DrawWidth(int px) {
  surfaceTouch();
  s_->drawWidth = std::max(1, px);
  if (auto* c = s_->canvas()) c->setDrawWidth(s_->drawWidth);
}
int Surface::DrawStyle() const {
  surfaceTouch();
  return s_->drawStyle;
}
void Surface::DrawStyle(int style) {
  surfaceTouch();
  // Clamped before the cast, so the number handed to the canvas stays within 0 to 6; DrawMode and
  // FillStyle do the same with their own ranges.
  s_->drawStyle = std::clamp(style, 0, 6);
  if (auto* c = s_->canvas()) c->setDrawStyle(static_cast<gui::DrawStyle>(s_->drawStyle));
}
int Surface::DrawMode() const {
  surfaceTouch();
  return s_->drawMode;
}
void Surface::DrawMode(int mode) {
  surfaceTouch();
  s_->drawMode = std::clamp(mode, 1, 16);
  if (auto* c = s_->canvas()) c->setDrawMode(static_cast<gui::DrawMode>(s_->drawMode));
}
Color Surface::FillColor() const {
  surfaceTouch();
  return s_->fillColor;
}
void Surface::FillColor(Color color) {
  surfaceTouch();
  s_->fillColor = color;
  if (auto* c = s_->canvas()) c->setFillColor(toQColor(color));
}
int Surface::FillStyle() const {
  surfaceTouch();
  return s_->fillStyle;
}
void Surface::FillStyle(int style) {
  surfaceTouch();
  s_->fillStyle = std::clamp(style, 0, 7);
  if (auto* c = s_->canvas()) c->setFillStyle(static_cast<gui::FillStyle>(s_->fillStyle));
}
bool Surface::FontTransparent() const {
  surfaceTouch();
  return s_->fontTransparent;
}
void Surface::FontTransparent(bool v) {
  surfaceTouch();
  s_->fontTransparent = v;
  if (auto* c = s_->canvas()) c->setFontTransparent(v);
}
bool Surface::AutoRedraw() const {
  surfaceTouch();
  return s_->autoRedraw;
}
void Surface::AutoRedraw(bool v) {
  surfaceTouch();
  // Only remembered here; surfaceExposed reads it to decide whether the paint event runs.
  s_->autoRedraw = v;
}

void Surface::Print(const std::string& text) {
  surfaceTouch();
  if (auto* c = s_->canvas()) c->print(text, true);
}

void Surface::PrintPart(const std::string& text) {
  surfaceTouch();
  if (auto* c = s_->canvas()) c->print(text, false);
}

void Surface::Tab(int column) {
  surfaceTouch();
  if (auto* c = s_->canvas()) c->tab(column);
}

void Surface::Spc(int count) {
  // The test also protects the cast: a negative count turned into size_t would ask for an enormous
  // string.
  if (count > 0) PrintPart(std::string(static_cast<std::size_t>(count), ' '));
}

double Surface::TextWidth(const std::string& text) const {
  surfaceTouch();
  if (const auto* c = s_->canvas()) return fromPixelsW(c->textWidth(text));
  // With no canvas the owner's font is measured directly. The bytes are decoded for that font's
  // face first, since the width depends on the characters they stand for.
  const Font& f = surfaceFont();
  QFontMetricsF fm(gui::makeFont(f));
  return fromPixelsW(fm.horizontalAdvance(gui::decodeForFace(f.name, text)));
}

double Surface::TextHeight(const std::string& text) const {
  surfaceTouch();
  if (const auto* c = s_->canvas()) return fromPixelsH(c->textHeight(text));
  QFontMetricsF fm(gui::makeFont(surfaceFont()));
  // Counts line feeds only, so CR LF is one break. "a\nb" is two lines high, and an empty text
  // still has the height of one.
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return fromPixelsH(fm.height() * static_cast<double>(lines));
}

void Surface::Cls() {
  surfaceTouch();
  // Pixel 0, not coordinate 0: with no canvas and a ScaleLeft of 10, CurrentX reads 10 after this.
  s_->currentX = s_->currentY = 0;
  if (auto* c = s_->canvas()) c->cls();
}

void Surface::Line(double x1, double y1, double x2, double y2, long long color, LineShape shape) {
  surfaceTouch();
  auto* c = s_->canvas();
  if (!c) return;
  const QColor qc = colorArg(color, surfaceForeColor());
  const double px1 = toPixelsX(x1), py1 = toPixelsY(y1), px2 = toPixelsX(x2), py2 = toPixelsY(y2);
  switch (shape) {
    case LineShape::Line:
      c->line(px1, py1, px2, py2, qc);
      break;
    case LineShape::Box:
      c->box(px1, py1, px2, py2, qc);
      break;
    case LineShape::BoxFill:
      c->filledBox(px1, py1, px2, py2, qc);
      break;
  }
  // Done after the shape whichever it was, so that a following LineTo starts from this end point.
  c->moveTo(px2, py2);
}

void Surface::LineTo(double x2, double y2, long long color, LineShape shape) {
  surfaceTouch();
  auto* c = s_->canvas();
  if (!c) return;
  // The position goes from pixels to the owner's scale because Line converts it back; passing
  // pixels straight on would scale them twice.
  Line(fromPixelsX(c->currentX()), fromPixelsY(c->currentY()), x2, y2, color, shape);
}

void Surface::Circle(double x, double y, double radius, long long color, double start, double end,
                     double aspect) {
  surfaceTouch();
  auto* c = s_->canvas();
  if (!c) return;
  const QColor qc = colorArg(color, surfaceForeColor());
  // The radius is measured in horizontal units, which matters when the two axes have different
  // scales.
  const double r = toPixelsW(radius);
  // Both angles at 0 are the defaults and mean a full circle, not an arc of no length.
  if (start == 0 && end == 0)
    c->circle(toPixelsX(x), toPixelsY(y), r, qc, aspect);
  else
    c->arc(toPixelsX(x), toPixelsY(y), r, start, end, qc, aspect);
  // The print position ends at the centre, not on the outline.
  c->moveTo(toPixelsX(x), toPixelsY(y));
}

void Surface::PSet(double x, double y, long long color) {
  surfaceTouch();
  if (auto* c = s_->canvas())
    c->pset(toPixelsX(x), toPixelsY(y), colorArg(color, surfaceForeColor()));
}

Color Surface::Point(double x, double y) const {
  surfaceTouch();
  const auto* c = s_->canvas();
  if (!c) return vbBlack;
  const QColor qc = c->point(toPixelsX(x), toPixelsY(y));
  // An invalid colour from the canvas is reported as 0xFFFFFFFF, the bits of -1, which keeps it
  // apart from the black returned when there is no canvas.
  return qc.isValid() ? fromQColor(qc) : static_cast<Color>(0xFFFFFFFFu);
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double w, double h,
                           double sx, double sy, double sw, double sh) {
  surfaceTouch();
  auto* c = s_->canvas();
  if (!c || picture.isNull()) return;
  const QImage& img = picture.image();
  // A negative size takes the picture's own pixels unscaled, while a given one is in the owner's
  // scale: at 15 twips per pixel, 1500 becomes 100 pixels.
  const int tw = w < 0 ? img.width() : static_cast<int>(std::lround(toPixelsW(w)));
  const int th = h < 0 ? img.height() : static_cast<int>(std::lround(toPixelsH(h)));
  const int srcW = sw < 0 ? img.width() : static_cast<int>(std::lround(toPixelsW(sw)));
  const int srcH = sh < 0 ? img.height() : static_cast<int>(std::lround(toPixelsH(sh)));
  const QRect target(static_cast<int>(std::lround(toPixelsX(x))),
                     static_cast<int>(std::lround(toPixelsY(y))), tw, th);
  // The source offset is converted as a length, because it counts from the picture's corner and
  // the surface's ScaleLeft and ScaleTop have no bearing on it.
  const QRect source(static_cast<int>(std::lround(toPixelsW(sx))),
                     static_cast<int>(std::lround(toPixelsH(sy))), srcW, srcH);
  c->stretchImage(target, img, source);
}

void Surface::stretchPixels(const QImage& image, int x, int y, int w, int h) {
  surfaceTouch();
  if (auto* c = s_->canvas()) c->stretchImage(QRect(x, y, w, h), image, image.rect());
}

void Surface::invalidatePixels(int x, int y, int w, int h) {
  // QWidget::update only schedules a repaint, so several calls in a row may be drawn together
  // later.
  if (s_->widget) s_->widget->update(QRect(x, y, w, h));
}

Picture Surface::Image() const {
  surfaceTouch();
  const auto* c = s_->canvas();
  return c ? Picture(c->image()) : Picture();
}

Picture Surface::surfacePicture() const {
  surfaceTouch();
  return s_->picture;
}

void Surface::surfacePicture(const Picture& p) {
  surfaceTouch();
  s_->picture = p;
  // Setting an empty picture must still reach the canvas, as a null image, or the former
  // background would stay.
  if (auto* c = s_->canvas()) c->setPicture(p.isNull() ? QImage() : p.image());
}

gui::Canvas* Surface::canvas() const {
  surfaceTouch();
  return s_->canvas();
}

// Also forgets the widget without deleting it or changing its canvas; a surface still shown needs
// surfaceAttach again to draw.
void Surface::surfaceReset() { *s_ = State{}; }

void Surface::surfaceAttach(gui::CanvasWidget* widget) {
  s_->widget = widget;
  auto* c = s_->canvas();
  if (!c) return;
  // The canvas gets its size before the stored look is replayed. The print position comes last, so
  // none of the settings before it can disturb it.
  c->resize(std::max(1, surfacePixelWidth()), std::max(1, surfacePixelHeight()));
  c->setBackColor(toQColor(surfaceBackColor()));
  c->setForeColor(toQColor(surfaceForeColor()));
  c->setFont(surfaceFont());
  c->setDrawWidth(s_->drawWidth);
  c->setDrawStyle(static_cast<gui::DrawStyle>(s_->drawStyle));
  c->setDrawMode(static_cast<gui::DrawMode>(s_->drawMode));
  c->setFillColor(toQColor(s_->fillColor));
  c->setFillStyle(static_cast<gui::FillStyle>(s_->fillStyle));
  c->setFontTransparent(s_->fontTransparent);
  if (!s_->picture.isNull()) c->setPicture(s_->picture.image());
  c->moveTo(s_->currentX, s_->currentY);
}

void Surface::surfaceDetach() {
  // Must run while the widget is still alive: once it is destroyed there is no canvas to ask, and
  // the older stored position remains.
  if (auto* c = s_->canvas()) {
    s_->currentX = c->currentX();
    s_->currentY = c->currentY();
  }
  s_->widget = nullptr;
}

void Surface::surfaceResized() {
  auto* c = s_->canvas();
  if (!c) return;
  // The surface grows with its window and never shrinks, so a drawing survives
  // the window being made smaller and larger again.
  const int w = std::max(c->width(), surfacePixelWidth());
  const int h = std::max(c->height(), surfacePixelHeight());
  // Each direction grows by itself: a 200 x 100 canvas in a window now 150 x 120 becomes 200 x
  // 120. When neither grows, the canvas is not touched.
  if (w != c->width() || h != c->height()) c->resize(w, h);
}

void Surface::surfaceSyncFont() {
  if (auto* c = s_->canvas()) c->setFont(surfaceFont());
}

void Surface::surfaceSyncForeColor() {
  // Line, Circle and PSet read the owner's colour at each call, but print is given none, so the
  // canvas has to be told of a change.
  if (auto* c = s_->canvas()) c->setForeColor(toQColor(surfaceForeColor()));
}

void Surface::surfaceSyncBackColor() {
  if (auto* c = s_->canvas()) c->setBackColor(toQColor(surfaceBackColor()));
}

void Surface::surfaceExposed() {
  if (!s_->autoRedraw) surfacePaintEvent();
}

}  // namespace forms
