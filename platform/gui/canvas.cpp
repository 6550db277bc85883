/*
 * Draws text, lines, shapes and bitmaps on a pixel surface whose image is made only once real
 * pixels are needed. Until then the surface is blank: its back colour, its picture and at most one
 * stretched bitmap describe it, and paint draws these directly. The line and shape methods get the
 * image through pixels(), which ends the blank state, then move the current point and report the
 * changed area to the listener. Drawing also tells the layout check what was put down or covered.
 */
#include "platform/gui/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gui/layout_check.h"
#include "platform/gui/screen.h"

namespace platform::gui {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int px(double v) { return int(std::lround(v)); }

QPainter::CompositionMode compositionFor(DrawMode mode) {
  switch (mode) {
    case DrawMode::XorPen:
      return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::Invert:
      return QPainter::RasterOp_NotDestination;
    case DrawMode::MaskPen:
      return QPainter::RasterOp_SourceAndDestination;
    case DrawMode::MergePen:
      return QPainter::RasterOp_SourceOrDestination;
    case DrawMode::NotCopyPen:
      return QPainter::RasterOp_NotSource;
    // Blackness and Whiteness come here too; applyPen replaces the colour for them, so plain
    // painting is enough.
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

// Blackness, Whiteness and DestinationInvert use no source, and stretchImage deals with them
// before it asks for a mode here.
QPainter::CompositionMode compositionFor(RasterOp op) {
  switch (op) {
    case RasterOp::SourceAnd:
      return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SourcePaint:
      return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SourceInvert:
      return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::NotSourceCopy:
      return QPainter::RasterOp_NotSource;
    default:
      return QPainter::CompositionMode_Source;
  }
}

Qt::BrushStyle brushFor(FillStyle style) {
  switch (style) {
    case FillStyle::Solid:
      return Qt::SolidPattern;
    case FillStyle::HorizontalLine:
      return Qt::HorPattern;
    case FillStyle::VerticalLine:
      return Qt::VerPattern;
    case FillStyle::UpwardDiagonal:
      return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal:
      return Qt::FDiagPattern;
    case FillStyle::Cross:
      return Qt::CrossPattern;
    case FillStyle::DiagonalCross:
      return Qt::DiagCrossPattern;
    case FillStyle::Transparent:
      break;
  }
  return Qt::NoBrush;
}

// Splits text at CR LF, LF or a lone CR.
QStringList splitLines(const QString& text) {
  QString normalized = text;
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return normalized.split(QLatin1Char('\n'));
}

// Angle in 0..2pi of an arc end (its sign only says whether a radius is drawn).
double arcAngle(double angle) {
  double a = std::fmod(std::fabs(angle), kTwoPi);
  return a;
}

}  // namespace

// The size is held to at least 1 x 1, so an image of it can be made. The font comes last because
// it needs dpi_.
Canvas::Canvas(int width, int height, QColor backColor)
    : size_(std::max(1, width), std::max(1, height)),
      dpi_(screenMetrics().dpiY()),
      backColor_(backColor) {
  realizeFont();
}

// Makes the postponed image in the order paint uses: back colour, picture, then the stretched
// bitmap over both. It is const so that reading methods such as point and copyRegion can call it.
// The reference stays tied to image_, which resize replaces.
QImage& Canvas::pixels() const {
  if (blank_) {
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.fill(backColor_);
    if (!picture_.isNull() || !stretched_.isNull()) {
      QPainter p(&image_);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      if (!picture_.isNull()) p.drawImage(0, 0, picture_);
      drawStretched(p);
    }
    // Its pixels are now in the image, so the bitmap is let go. picture_ stays, because cls draws
    // it again.
    stretched_ = QImage();
    blank_ = false;
  }
  return image_;
}

Canvas::~Canvas() { forgetSurface(this); }

void Canvas::paint(QPainter& painter, const QRect& area) const {
  if (layoutRecording()) noteSurfaceShownBy(this, dynamic_cast<QWidget*>(painter.device()));
  if (!blank_) {
    painter.drawImage(area, image_, area);
    return;
  }
  // What the image would hold, drawn without making it.
  const QRect inside = area.intersected(QRect(QPoint(), size_));
  painter.fillRect(area, backColor_);
  if (!picture_.isNull()) {
    const QRect covered = inside.intersected(picture_.rect());
    if (!covered.isEmpty()) painter.drawImage(covered, picture_, covered);
  }
  if (const QRect covered = inside.intersected(stretchedTo_);
      !stretched_.isNull() && !covered.isEmpty()) {
    // drawStretched changes the painter's hint and mode, so the caller's state is saved. The whole
    // bitmap is drawn under a clip, rather than a scaled part of it, so that source pixels fall on
    // the same places whichever area is repainted. The clip is intersected to keep one the caller
    // has set.
    painter.save();
    painter.setClipRect(covered, Qt::IntersectClip);
    drawStretched(painter);
    painter.restore();
  }
}

void Canvas::drawStretched(QPainter& painter) const {
  if (stretched_.isNull()) return;
  // As the copy onto the image draws it: unsmoothed, the source's pixels as they are.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(stretchedTo_, stretched_);
}

void Canvas::resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == size_.width() && height == size_.height()) return;
  // A copied bitmap that the old or the new size cuts off is cut off for good,
  // as on the image.
  const QRect kept(0, 0, std::min(width, size_.width()), std::min(height, size_.height()));
  // Must run while size_ still holds the old size, which pixels() uses. A bitmap filling a surface
  // of 200 x 100 that shrinks to 100 x 100 is not inside `kept`, so the image is made and then
  // cut; growing back shows the back colour on the right, not the bitmap.
  if (!stretched_.isNull() && !kept.contains(stretchedTo_)) pixels();
  size_ = QSize(width, height);
  if (!blank_) {
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(backColor_);
    {
      // The inner block ends the painter before the image it draws on is moved.
      QPainter p(&next);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
  }
  markChanged();
}

void Canvas::markChanged(const QRect& area) {
  const QRect clipped = area.intersected(QRect(QPoint(), size_));
  // A change wholly off the surface is not reported.
  if (listener_ && !clipped.isEmpty()) listener_(clipped);
}

void Canvas::markChanged() { markChanged(QRect(QPoint(), size_)); }

void Canvas::setDpi(double dpi) {
  // A resolution of zero or less is ignored and the earlier one stays.
  if (dpi > 0) dpi_ = dpi;
  realizeFont();
}

void Canvas::setPicture(const QImage& picture) {
  // On a blank surface the new picture alone is what shows, unless an
  // earlier one reaches out beyond it.
  const bool staysBlank =
      blank_ && stretched_.isNull() &&
      (picture_.isNull() || QRect(QPoint(), picture.size()).contains(picture_.rect()));
  if (!staysBlank) pixels();  // made with the earlier picture
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  if (staysBlank) {
    markChanged(picture_.rect());
    return;
  }
  {
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture_);
  }
  markChanged(picture_.rect());
}

// Changing the colour wipes the drawing and returns the current point to the origin, as cls does.
void Canvas::setBackColor(const QColor& color) {
  backColor_ = color;
  cls();
}

void Canvas::setFont(const FontSpec& font) {
  font_ = font;
  realizeFont();
}
void Canvas::setFontName(std::string_view name) {
  font_.name = std::string(name);
  realizeFont();
}
void Canvas::setFontSize(double points) {
  font_.size = points;
  realizeFont();
}
void Canvas::setFontBold(bool on) {
  font_.bold = on;
  realizeFont();
}
void Canvas::setFontItalic(bool on) {
  font_.italic = on;
  realizeFont();
}
void Canvas::setFontUnderline(bool on) {
  font_.underline = on;
  realizeFont();
}

// Text is measured and drawn with qfont_ alone, so a change to font_ or dpi_ has no effect until
// this has run.
void Canvas::realizeFont() { qfont_ = makeFont(font_, dpi_); }

// The face name takes part in reading the bytes, so a string must be measured and printed under
// the same font.
QString Canvas::decode(std::string_view bytes) const { return decodeForFace(font_.name, bytes); }

// With smoothing off, a touched pixel gets the full colour and no blend. That lets point read back
// what was drawn, and lets a line drawn twice in XOR restore what was under it.
void Canvas::beginPainter(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setCompositionMode(compositionFor(drawMode_));
  painter.setBrush(Qt::NoBrush);
}

void Canvas::applyPen(QPainter& painter, const QColor& color) const {
  QColor c = color;
  if (drawMode_ == DrawMode::Blackness) c = Qt::black;
  if (drawMode_ == DrawMode::Whiteness) c = Qt::white;
  if (drawStyle_ == DrawStyle::Invisible) {
    painter.setPen(Qt::NoPen);
    return;
  }
  QPen pen(c);
  pen.setWidth(drawWidth_);
  // Dash lengths count in pen widths, so at one pixel they are pixels: Dash repeats every 24.
  if (drawWidth_ > 1) {
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else {
    // Dashed styles apply to one-pixel lines only, as in the old system.
    switch (drawStyle_) {
      case DrawStyle::Dash:
        pen.setDashPattern({18, 6});
        break;
      case DrawStyle::Dot:
        pen.setDashPattern({3, 3});
        break;
      case DrawStyle::DashDot:
        pen.setDashPattern({9, 6, 3, 6});
        break;
      case DrawStyle::DashDotDot:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
      default:
        break;
    }
    // The pen's default square cap would lengthen each dash at both ends and narrow the gaps.
    pen.setCapStyle(Qt::FlatCap);
  }
  painter.setPen(pen);
}

void Canvas::applyFillBrush(QPainter& painter) const {
  const Qt::BrushStyle style = brushFor(fillStyle_);
  if (style == Qt::NoBrush) {
    painter.setBrush(Qt::NoBrush);
    return;
  }
  painter.setBrush(QBrush(fillColor_, style));
  // Leaves what lies between the lines of a hatched fill as it was.
  painter.setBackgroundMode(Qt::TransparentMode);
}

// ---- text ----

void Canvas::drawTextRun(const QString& text) {
  if (text.isEmpty()) return;
  const QFontMetrics fm(qfont_);
  const int width = fm.horizontalAdvance(text);
  // The current point is the top left of the text, while drawText wants the baseline; hence the
  // ascent added below.
  const QRect area(px(currentX_), px(currentY_), width, int(std::ceil(lineHeight())));
  {
    QPainter p(&pixels());
    beginPainter(p);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!fontTransparent_) p.fillRect(area, backColor_);
    p.setFont(qfont_);
    p.setPen(foreColor_);
    p.drawText(QPoint(area.x(), area.y() + fm.ascent()), text);
  }
  if (layoutRecording()) {
    // An opaque background hides the texts under it. They are erased before the new one is noted,
    // or the new one would be erased with them.
    if (!fontTransparent_) eraseDrawnTexts(this, area);
    noteDrawnText(this, inkOfText(qfont_, text, area.topLeft()), text,
                  drawMode_ == DrawMode::XorPen || drawMode_ == DrawMode::Invert);
  }
  currentX_ += width;
  // Glyphs, slanted ones above all, can reach a little outside their advance box.
  markChanged(area.adjusted(-2, -2, 2, 2));
}

void Canvas::printUnicode(const QString& text, bool endLineAfter) {
  const QStringList lines = splitLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    drawTextRun(lines[i]);
    // No line ends after the last piece. "a\n" splits into "a" and an empty piece, so printing it
    // leaves the point at the start of the next line even without endLineAfter.
    if (i + 1 < lines.size()) endLine();
  }
  if (endLineAfter) endLine();
}

void Canvas::print(std::string_view bytes, bool endLineAfter) {
  printUnicode(decode(bytes), endLineAfter);
}

void Canvas::endLine() {
  currentX_ = 0;
  currentY_ += lineHeight();
}

void Canvas::tab(int column) {
  if (column < 1) column = 1;
  const double target = (column - 1) * averageCharWidth();
  // Columns count from 1. With an average width of 6, column 11 lies at 60: from 75 the point goes
  // to 60 on the next line, while from 60.3, within the half pixel allowed, it stays on this one.
  if (currentX_ > target + 0.5) endLine();
  currentX_ = target;
}

void Canvas::nextZone() {
  const double zone = 14 * averageCharWidth();
  if (zone <= 0) return;
  // With an average width of 6 a zone is 84 wide: 83 moves to 84, and 84 to 168. The tiny addend
  // keeps a point that rounding left just short of a boundary from being sent to that same
  // boundary.
  currentX_ = (std::floor(currentX_ / zone + 1e-9) + 1) * zone;
}

double Canvas::textWidthUnicode(const QString& text) const {
  const QFontMetrics fm(qfont_);
  int widest = 0;
  for (const QString& line : splitLines(text))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

double Canvas::textWidth(std::string_view bytes) const { return textWidthUnicode(decode(bytes)); }

double Canvas::textHeightUnicode(const QString& text) const {
  // Empty text splits into one empty line, so it is one line high.
  return double(splitLines(text).size()) * lineHeight();
}

double Canvas::textHeight(std::string_view bytes) const { return textHeightUnicode(decode(bytes)); }

double Canvas::averageCharWidth() const { return platform::gui::averageCharWidth(qfont_); }

double Canvas::lineHeight() const {
  const QFontMetrics fm(qfont_);
  // Some fonts give a negative leading, which would make the lines overlap.
  return fm.height() + std::max(0, fm.leading());
}

// ---- points and lines ----

void Canvas::pset(double x, double y, std::optional<QColor> color) {
  const QPoint at(px(x), px(y));
  {
    QPainter p(&pixels());
    beginPainter(p);
    QColor c = color.value_or(foreColor_);
    if (drawWidth_ <= 1) {
      QPen pen(c);
      pen.setWidth(1);
      p.setPen(pen);
      p.drawPoint(at);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      // A width of 4 at (10, 10) gives a disc over columns and rows 8 to 11.
      const int r = drawWidth_ / 2;
      p.drawEllipse(QRect(at.x() - r, at.y() - r, drawWidth_, drawWidth_));
    }
  }
  currentX_ = x;
  currentY_ = y;
  markChanged(QRect(at, QSize(1, 1)).adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

QColor Canvas::point(double x, double y) const {
  const QPoint at(px(x), px(y));
  // Outside the surface the answer is an invalid colour, given before pixels() would make the
  // image for nothing.
  if (!QRect(QPoint(), size_).contains(at)) return {};
  return pixels().pixelColor(at);
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
  const QPoint a(px(x1), px(y1)), b(px(x2), px(y2));
  {
    QPainter p(&pixels());
    beginPainter(p);
    applyPen(p, color.value_or(foreColor_));
    p.drawLine(a, b);
  }
  if (drawStyle_ != DrawStyle::Invisible)
    noteDrawnLine(this, a, b, drawWidth_,
                  drawMode_ == DrawMode::XorPen || drawMode_ == DrawMode::Invert);
  currentX_ = x2;
  currentY_ = y2;
  markChanged(QRect(a, b).normalized().adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

void Canvas::lineTo(double x, double y, std::optional<QColor> color) {
  // The current point is kept unrounded, so rounding errors do not add up along a chain of calls.
  line(currentX_, currentY_, x, y, color);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
  const QRect corners = QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
  // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's size. Corners (10, 10)
  // and (20, 20) span 11 pixels, so a rectangle of 10 ends its outline exactly on 20.
  QRect outline(corners.topLeft(), QSize(corners.width() - 1, corners.height() - 1));
  if (drawStyle_ == DrawStyle::InsideSolid && drawWidth_ > 1) {
    // Moves the middle of a thick pen inwards so its outer edge stays within the corners; a width
    // of 5 moves it by 2.
    const int inset = drawWidth_ / 2;
    outline.adjust(inset, inset, -inset, -inset);
  }
  {
    QPainter p(&pixels());
    beginPainter(p);
    applyPen(p, color.value_or(foreColor_));
    applyFillBrush(p);
    p.drawRect(outline);
  }
  // Only a solid fill hides texts; a hatched one lets them show through. The area leaves out the
  // top and left border.
  if (layoutRecording() && brushFor(fillStyle_) == Qt::SolidPattern)
    eraseDrawnTexts(this, QRegion(outline.adjusted(1, 1, 0, 0)));
  if (layoutRecording() && drawStyle_ != DrawStyle::Invisible) {
    // In these two modes a second drawing of the same line takes it off again.
    const bool toggles = drawMode_ == DrawMode::XorPen || drawMode_ == DrawMode::Invert;
    noteDrawnLine(this, outline.topLeft(), outline.topRight(), drawWidth_, toggles);
    noteDrawnLine(this, outline.topRight(), outline.bottomRight(), drawWidth_, toggles);
    noteDrawnLine(this, outline.bottomRight(), outline.bottomLeft(), drawWidth_, toggles);
    noteDrawnLine(this, outline.bottomLeft(), outline.topLeft(), drawWidth_, toggles);
  }
  currentX_ = x2;
  currentY_ = y2;
  markChanged(corners.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

void Canvas::filledBox(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
  const QRect corners = QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
  const QColor c = color.value_or(foreColor_);
  {
    QPainter p(&pixels());
    beginPainter(p);
    p.fillRect(corners, c);
    eraseDrawnTexts(this, corners);
    // At width 1 the fill already covers the whole box. A thicker pen adds the part of its border
    // that stands outside the corners, which InsideSolid does not want.
    if (drawWidth_ > 1 && drawStyle_ != DrawStyle::Invisible &&
        drawStyle_ != DrawStyle::InsideSolid) {
      applyPen(p, c);
      p.drawRect(QRect(corners.topLeft(), QSize(corners.width() - 1, corners.height() - 1)));
    }
  }
  currentX_ = x2;
  currentY_ = y2;
  markChanged(corners.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

namespace {
struct Radii {
  int rx;
  int ry;
};
// The given radius is the longer one: 100 with aspect 0.5 gives 100 across and 50 down, with
// aspect 2 it gives 50 and 100. An aspect of zero or less, or not a number, counts as 1.
Radii radiiFor(double radius, double aspect) {
  if (!(aspect > 0)) aspect = 1;
  double rx = radius, ry = radius;
  if (aspect < 1)
    ry = radius * aspect;
  else if (aspect > 1)
    rx = radius / aspect;
  return {px(std::fabs(rx)), px(std::fabs(ry))};
}
}  // namespace

void Canvas::circle(double cx, double cy, double radius, std::optional<QColor> color,
                    double aspect) {
  const Radii r = radiiFor(radius, aspect);
  const QRect bounds(px(cx) - r.rx, px(cy) - r.ry, 2 * r.rx, 2 * r.ry);
  {
    QPainter p(&pixels());
    beginPainter(p);
    applyPen(p, color.value_or(foreColor_));
    applyFillBrush(p);
    p.drawEllipse(bounds);
  }
  // A solid fill hides what it is drawn over (a node over the ends of its lines).
  if (brushFor(fillStyle_) == Qt::SolidPattern)
    eraseDrawnTexts(this, QRegion(bounds, QRegion::Ellipse));
  if (drawStyle_ != DrawStyle::Invisible) noteDrawnEllipse(this, bounds, drawWidth_);
  currentX_ = cx;
  currentY_ = cy;
  // The outline runs through the column and row just past `bounds` on the right and bottom, hence
  // the extra pixel there.
  markChanged(bounds.adjusted(-drawWidth_, -drawWidth_, drawWidth_ + 1, drawWidth_ + 1));
}

void Canvas::arc(double cx, double cy, double radius, double start, double end,
                 std::optional<QColor> color, double aspect) {
  const Radii r = radiiFor(radius, aspect);
  const QPoint centre(px(cx), px(cy));
  const QRect bounds(centre.x() - r.rx, centre.y() - r.ry, 2 * r.rx, 2 * r.ry);
  // Read from the signs before arcAngle drops them.
  const bool startRadius = start < 0, endRadius = end < 0;
  const double a0 = arcAngle(start), a1 = arcAngle(end);
  double span = a1 - a0;
  // The arc runs anticlockwise from start to end. From 3π/2 to π/2 the difference is -π, which
  // becomes π; equal ends give the full ellipse.
  if (span <= 0) span += kTwoPi;
  // Qt counts arcs in sixteenths of a degree, so π/2 becomes 1440.
  const int qtStart = int(std::lround(a0 * 180 / std::numbers::pi * 16));
  const int qtSpan = int(std::lround(span * 180 / std::numbers::pi * 16));
  const auto endPoint = [&](double a) {
    // The sine is subtracted because rows grow downwards.
    return QPoint(centre.x() + px(r.rx * std::cos(a)), centre.y() - px(r.ry * std::sin(a)));
  };
  {
    QPainter p(&pixels());
    beginPainter(p);
    applyPen(p, color.value_or(foreColor_));
    // Only two radii close the shape, so only then is it filled.
    if (startRadius && endRadius) {
      applyFillBrush(p);
      p.drawPie(bounds, qtStart, qtSpan);
    } else {
      p.drawArc(bounds, qtStart, qtSpan);
      if (startRadius) p.drawLine(centre, endPoint(a0));
      if (endRadius) p.drawLine(centre, endPoint(a1));
    }
  }
  currentX_ = cx;
  currentY_ = cy;
  markChanged(bounds.adjusted(-drawWidth_, -drawWidth_, drawWidth_ + 1, drawWidth_ + 1));
}

void Canvas::cls() {
  // A blank surface already shows its back colour and picture.
  stretched_ = QImage();
  // An image once made is refilled here, not dropped; the surface does not turn blank again.
  if (!blank_) {
    image_.fill(backColor_);
    if (!picture_.isNull()) {
      QPainter p(&image_);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, picture_);
    }
  }
  currentX_ = 0;
  currentY_ = 0;
  clearDrawnTexts(this);
  markChanged();
}

// ---- bitmaps ----

void Canvas::stretchImage(const QRect& target, const QImage& source, const QRect& sourceRect,
                          RasterOp op) {
  QRect dest = target;
  // The whole picture is shared rather than copied: a picture box's bitmap,
  // decoded and handed over, is then held once, not twice for a moment.
  QImage src = sourceRect == source.rect() ? source : source.copy(sourceRect);
  src = std::move(src).convertToFormat(QImage::Format_RGB32);
  // A negative width or height mirrors the picture, as a stretch copy does.
  const bool mirrorX = dest.width() < 0, mirrorY = dest.height() < 0;
  if (mirrorX || mirrorY) {
    // A left edge of 50 with width -20 becomes a left edge of 30 with width 20, and the source is
    // mirrored to match.
    dest = QRect(QPoint(std::min(dest.left(), dest.left() + dest.width()),
                        std::min(dest.top(), dest.top() + dest.height())),
                 QSize(std::abs(dest.width()), std::abs(dest.height())));
    src = src.mirrored(mirrorX, mirrorY);
  }
  if (dest.isEmpty()) return;
  // A copy onto the blank surface (a picture drawn to fill a box) is kept at
  // the picture's own size, unless it would cover less than an earlier one.
  if (op == RasterOp::SourceCopy && blank_ && !src.isNull() && !scrolling_ &&
      (stretched_.isNull() || dest.contains(stretchedTo_))) {
    stretched_ = std::move(src);
    stretchedTo_ = dest;
    eraseDrawnTexts(this, dest);
    noteDrawnPicture(this, dest);
    markChanged(dest);
    return;
  }
  {
    QPainter p(&pixels());
    beginPainter(p);
    switch (op) {
      case RasterOp::Blackness:
        p.fillRect(dest, Qt::black);
        break;
      case RasterOp::Whiteness:
        p.fillRect(dest, Qt::white);
        break;
      case RasterOp::DestinationInvert:
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        // This mode inverts what is there and ignores the source, so the black has no effect.
        p.fillRect(dest, Qt::black);
        break;
      default:
        // Only these operations need a bitmap; the three above work with a null one.
        if (src.isNull()) return;
        p.setCompositionMode(compositionFor(op));
        p.drawImage(dest, src);
        break;
    }
    // These operations replace what was there. The others combine with it, so the texts beneath
    // stay on record.
    if (op == RasterOp::SourceCopy || op == RasterOp::Blackness || op == RasterOp::Whiteness ||
        op == RasterOp::NotSourceCopy)
      eraseDrawnTexts(this, dest);
    const bool picture =
        op != RasterOp::Blackness && op != RasterOp::Whiteness && op != RasterOp::DestinationInvert;
    // Pixels moved by copyWithin are no new picture; it carries the existing marks along itself.
    if (picture && !scrolling_) noteDrawnPicture(this, dest);
  }
  markChanged(dest);
}

void Canvas::drawImage(double x, double y, const QImage& source, RasterOp op) {
  stretchImage(QRect(px(x), px(y), source.width(), source.height()), source, source.rect(), op);
}

void Canvas::copyWithin(const QRect& target, const QRect& source, RasterOp op) {
  // Taken as a separate copy first, because source and target may overlap.
  const QImage part = pixels().copy(source);
  // Texts copied whole to the new place stand there now (a window scrolled).
  std::vector<DrawnText> carried;
  // Collected before stretchImage runs, which erases the records of texts under the target,
  // possibly including some of these. Only a plain copy of equal size keeps texts readable, so
  // only then do they move along.
  if (layoutRecording() && op == RasterOp::SourceCopy && target.size() == source.size())
    carried = drawnTextsInside(this, source);
  scrolling_ = true;
  stretchImage(target, part, part.rect(), op);
  scrolling_ = false;
  const QPoint by = target.topLeft() - source.topLeft();
  if (layoutRecording() && op == RasterOp::SourceCopy && target.size() == source.size())
    carryDrawnMarks(this, source, by);
  // Texts that have moved wholly off the surface are dropped. Scrolling up by 20 takes a text 12
  // high at row 5 to row -15, where nothing of it shows.
  for (const DrawnText& t : carried)
    if (t.area.translated(by).intersects(QRect(QPoint(), size_)))
      noteDrawnText(this, t.translated(by));
}

// An area that reaches past the surface keeps its full size, with black in the part outside.
QImage Canvas::copyRegion(const QRect& area) const { return pixels().copy(area); }

}  // namespace platform::gui
