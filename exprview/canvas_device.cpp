/*
 * Adapts a Canvas to handle-based drawing calls: fonts and pens are stored under integer handles,
 * selected, used and deleted, with 0 standing for none. Measuring and printing follow the canvas's
 * current font, so selectFont has to come before any measuring or text output that depends on it.
 * Lines and arcs take their colour from the selected pen, or from the canvas's foreground when
 * there is none. The device tracks its own line position and puts the canvas's print position back
 * after drawing.
 */
#include "exprview/canvas_device.h"

#include <QFontMetrics>
#include <cmath>
#include <numbers>

namespace exprview {

using platform::gui::FontSpec;

// Red sits in the lowest byte: 0xFF8040 gives red 64, green 128, blue 255. Bits above the low 24
// are dropped.
QColor toQColor(Colour colour) {
  const auto c = std::uint32_t(colour);
  return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

Colour fromQColor(const QColor& colour) { return rgb(colour.red(), colour.green(), colour.blue()); }

CanvasDevice::CanvasDevice(platform::gui::Canvas& canvas, std::function<void()> invalidate)
    : canvas_(canvas), invalidate_(std::move(invalidate)), ownFont_(canvas.font()) {}

TextMetrics CanvasDevice::textMetrics() const {
  const QFontMetrics fm(canvas_.qfont());
  TextMetrics m;
  m.height = fm.height();
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.averageWidth = int(canvas_.averageCharWidth());
  const FontSpec& spec = canvas_.font();
  m.weight = spec.bold ? 700 : 400;
  m.italic = spec.italic;
  m.underline = spec.underline;
  m.strikeOut = spec.strikeout;
  return m;
}

std::string CanvasDevice::textFace() const { return canvas_.font().name; }

std::optional<int> CanvasDevice::charWidth(unsigned char ch) const {
  const char byte = char(ch);
  // The byte is decoded for the current face first, since the same byte can mean different
  // characters in different faces; an empty result means there is no width to report.
  const QString text = platform::gui::decodeForFace(canvas_.font().name, {&byte, 1});
  if (text.isEmpty()) return std::nullopt;
  return QFontMetrics(canvas_.qfont()).horizontalAdvance(text);
}

FontHandle CanvasDevice::createFont(const FontRequest& request) {
  FontSpec spec;
  spec.name = request.face.empty() ? canvas_.font().name : request.face;
  // Weight shrinks to a flag here, so textMetrics later reports only 400 or 700, whatever was
  // asked for.
  spec.bold = request.weight >= 600;
  spec.italic = request.italic;
  spec.underline = request.underline;
  spec.strikeout = request.strikeOut;
  // The largest pixel size whose cell is no taller than asked for.
  const double dpi = canvas_.dpi() > 0 ? canvas_.dpi() : 96;
  // Counts down from the requested height, because a font's full height usually exceeds its pixel
  // size. It stops at 1 even if that is still too tall, and a zero or negative request also yields
  // 1.
  int pixels = std::max(1, request.height);
  for (; pixels > 1; --pixels) {
    spec.size = pixels * 72.0 / dpi;
    if (QFontMetrics(platform::gui::makeFont(spec, dpi)).height() <= request.height) break;
  }
  // Needed when the loop ends at 1 without a break: spec.size then still holds the size for 2
  // pixels, or none. At 96 dpi, 16 pixels become 12 points.
  spec.size = pixels * 72.0 / dpi;
  // Fonts and pens draw from one counter starting at 1, so their handles never coincide or equal
  // 0.
  const FontHandle handle = nextHandle_++;
  fonts_[handle] = spec;
  return handle;
}

FontHandle CanvasDevice::selectFont(FontHandle font) {
  const FontHandle previous = selectedFont_;
  // Captured again whenever no created font is selected, so selecting 0 later brings back the
  // canvas's latest own font.
  if (previous == 0) ownFont_ = canvas_.font();
  if (font == 0) {
    canvas_.setFont(ownFont_);
  } else if (const auto it = fonts_.find(font); it != fonts_.end()) {
    canvas_.setFont(it->second);
  } else {
    // An unknown handle leaves both the canvas font and the selection as they were.
    return previous;
  }
  selectedFont_ = font;
  return previous;
}

void CanvasDevice::deleteFont(FontHandle font) {
  // Deleting the selected font does nothing; select another one first, then delete.
  if (font != selectedFont_) fonts_.erase(font);
}

PenHandle CanvasDevice::createPen(Colour colour) {
  const PenHandle handle = nextHandle_++;
  pens_[handle] = colour;
  return handle;
}

PenHandle CanvasDevice::selectPen(PenHandle pen) {
  const PenHandle previous = selectedPen_;
  if (pen == 0 || pens_.count(pen)) selectedPen_ = pen;
  return previous;
}

void CanvasDevice::deletePen(PenHandle pen) {
  if (pen != selectedPen_) pens_.erase(pen);
}

Colour CanvasDevice::textColour() const { return fromQColor(canvas_.foreColor()); }

void CanvasDevice::setTextColour(Colour colour) { canvas_.setForeColor(toQColor(colour)); }

void CanvasDevice::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void CanvasDevice::lineTo(int x, int y) {
  const auto pen = pens_.find(selectedPen_);
  const QColor colour = pen != pens_.end() ? toQColor(pen->second) : canvas_.foreColor();
  const double keepX = canvas_.currentX(), keepY = canvas_.currentY();
  canvas_.line(x_, y_, x, y, colour);
  canvas_.moveTo(keepX, keepY);
  x_ = x;
  y_ = y;
}

void CanvasDevice::arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                       int yEnd) {
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  // The radius comes from the width alone and the height only sets the centre, so callers pass a
  // square box, as drawParen does.
  const double radius = (right - left) / 2.0;
  if (radius <= 0) return;
  const auto angle = [&](int x, int y) {
    // Screen y grows downwards, hence cy - y. A point straight below the centre gives -pi/2, which
    // is shifted to 3pi/2 to keep angles from 0 up to 2pi.
    double a = std::atan2(cy - y, x - cx);
    if (a < 0) a += 2 * std::numbers::pi;
    return a;
  };
  const auto pen = pens_.find(selectedPen_);
  const QColor colour = pen != pens_.end() ? toQColor(pen->second) : canvas_.foreColor();
  const double keepX = canvas_.currentX(), keepY = canvas_.currentY();
  canvas_.arc(cx, cy, radius, angle(xStart, yStart), angle(xEnd, yEnd), colour);
  canvas_.moveTo(keepX, keepY);
}

void CanvasDevice::textOut(int x, int y, std::string_view bytes) {
  const double keepX = canvas_.currentX(), keepY = canvas_.currentY();
  const double width = canvas_.textWidth(bytes);
  // With right alignment x is the right end, so printing starts one text width, measured in the
  // current font, further left.
  canvas_.moveTo(alignRight_ ? x - width : x, y);
  canvas_.print(bytes, false);
  canvas_.moveTo(keepX, keepY);
}

int CanvasDevice::pixelsPerInchX() const { return int(std::lround(canvas_.dpi())); }
int CanvasDevice::pixelsPerInchY() const { return int(std::lround(canvas_.dpi())); }

void CanvasDevice::invalidateWindow() {
  if (invalidate_)
    invalidate_();
  else
    canvas_.markChanged();
}

}  // namespace exprview
