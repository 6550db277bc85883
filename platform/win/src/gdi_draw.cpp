// GDI drawing: lines, shapes, text and bitmap copies, exact to the pixel
// (no anti-aliasing), with the figure rules of the classic GDI: a line
// leaves out its last point, a rectangle and an ellipse leave out their
// right and bottom edges.
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "platform/gui/fonts.h"
#include "platform/gui/layout_check.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/src/state.h"

namespace win32::detail {
namespace {

// Pen modes other than the three listed draw as a plain overwrite.
QPainter::CompositionMode modeOfRop2(int rop2) {
  switch (rop2) {
    case R2_XORPEN:
      return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN:
      return QPainter::RasterOp_NotSourceXorDestination;
    case R2_NOT:
      return QPainter::RasterOp_NotDestination;
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

// A painter on the DC's target, in the DC's logical coordinates and clip.
class DcPainter {
 public:
  // Without a target image the painter is never begun. Callers must test ok() before they use p();
  // the destructor then does nothing either.
  explicit DcPainter(HDC dc) : dc_(dc), image_(targetImage(dc)) {
    if (image_ == nullptr || image_->isNull()) {
      image_ = nullptr;
      return;
    }
    painter_.begin(image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The clip is set before the translation because its region is in image pixels; set
    // afterwards, it would be shifted by the origins.
    if (const std::optional<QRegion> clip = drawingClip(dc)) painter_.setClipRegion(*clip);
    // With a viewport origin of (10, 0) and a window origin of (0, 5) the offset is (10, -5), so
    // the logical point (0, 5) lands on pixel (10, 0).
    offset_ = dc->state.viewportOrg - dc->state.windowOrg;
    painter_.translate(offset_);
    // This is only the starting mode. Text, brush fills through FillRect and bitmap copies set
    // their own, so the DC's pen mode does not affect them.
    painter_.setCompositionMode(modeOfRop2(dc->state.rop2));
  }
  // Painting must be finished before the change is announced, so that whoever reads the image then
  // finds it complete. The whole image is reported, however small the drawing was.
  ~DcPainter() {
    if (image_ == nullptr) return;
    painter_.end();
    targetChanged(dc_, image_->rect());
  }
  DcPainter(const DcPainter&) = delete;
  DcPainter& operator=(const DcPainter&) = delete;

  bool ok() const { return image_ != nullptr; }
  QPainter& p() { return painter_; }
  const DcState& state() const { return dc_->state; }

 private:
  HDC dc_;
  QImage* image_;
  QPainter painter_;
  QPoint offset_;
};

// The layout check's record of texts drawn on a window's picture (device pixels).
// An owner-drawn button's picture is recorded as its own surface.
const void* layoutSurface(HDC dc) {
  // A null result means there is nothing to record, and the note and erase helpers all return on
  // it. That keeps ordinary drawing free of the extra work.
  if (!platform::gui::layoutRecording() || !liveDc(dc)) return nullptr;
  Window* w = find(dc->hwnd);
  if (w == nullptr) return nullptr;
  if (dc->target == HDC__::Target::Window) return w->canvas ? w->canvas.get() : nullptr;
  if (dc->target == HDC__::Target::Scratch && w->ownerDrawn && w->control)
    return ownerSurface(*w->control);
  return nullptr;
}

// A text drawn wholly outside the DC's clip (a paint of another part of the
// window) is not on the screen: the window still shows what was there.
void noteLayoutText(HDC dc, platform::gui::TextInk ink, const QString& text) {
  const void* surface = layoutSurface(dc);
  if (surface == nullptr) return;
  const QPoint by = dc->state.viewportOrg - dc->state.windowOrg;
  // Area, words and glyphs all move from logical to device coordinates, which the clip test below
  // and the record both use.
  ink.area.translate(by);
  for (QRect& w : ink.words) w.translate(by);
  for (QRect& g : ink.glyphs) g.translate(by);
  if (const std::optional<QRegion> clip = drawingClip(dc); clip && !clip->intersects(ink.area))
    return;
  platform::gui::noteDrawnText(surface, ink, text);
}

// What a fill of the area paints over: only what the DC's clip lets through.
void eraseLayoutTexts(HDC dc, const QRegion& area) {
  const void* surface = layoutSurface(dc);
  if (surface == nullptr) return;
  // The area comes in logical coordinates and is moved to device pixels first, since the clip it
  // is cut with is in those.
  QRegion painted(area.translated(dc->state.viewportOrg - dc->state.windowOrg));
  if (const std::optional<QRegion> clip = drawingClip(dc)) painted &= *clip;
  platform::gui::eraseDrawnTexts(surface, painted);
}

// If the selected handle is not a pen, the stock black pen stands in. Callers rely on this and use
// the result without a null test.
PenObject* currentPen(HDC dc) {
  if (PenObject* p = penOf(dc->state.pen); p != nullptr) return p;
  return penOf(GetStockObject(BLACK_PEN));
}

bool penIsNull(HDC dc) { return currentPen(dc)->style == PS_NULL; }

// A null brush gives Qt::NoBrush, a hatched one its line pattern, and the rest a solid brush of
// the brush's colour.
QBrush qbrushOf(HDC dc, HBRUSH brush) {
  bool none = false;
  const QColor c = brushColor(brush, &none);
  if (none) return Qt::NoBrush;
  if (BrushObject* b = brushOf(brush); b != nullptr && b->style == BS_HATCHED) {
    // Horizontal lines are the starting value, kept for HS_HORIZONTAL and for a hatch the switch
    // does not list.
    Qt::BrushStyle style = Qt::HorPattern;
    switch (b->hatch) {
      case HS_VERTICAL:
        style = Qt::VerPattern;
        break;
      case HS_FDIAGONAL:
        style = Qt::FDiagPattern;
        break;
      case HS_BDIAGONAL:
        style = Qt::BDiagPattern;
        break;
      case HS_CROSS:
        style = Qt::CrossPattern;
        break;
      case HS_DIAGCROSS:
        style = Qt::DiagCrossPattern;
        break;
      default:
        break;
    }
    (void)dc;
    return QBrush(c, style);
  }
  return QBrush(c);
}

// The background goes down first because a hatch paints only its lines; in OPAQUE mode the gaps
// must show the background colour. Only a solid fill removes recorded texts, since text can still
// be seen between hatch lines.
void fillBrushArea(HDC dc, QPainter& p, const QPainterPath& path, HBRUSH brush) {
  const QBrush b = qbrushOf(dc, brush);
  if (b.style() == Qt::NoBrush) return;
  if (b.style() != Qt::SolidPattern && dc->state.bkMode == OPAQUE)
    p.fillPath(path, colorOf(dc->state.bkColor));
  p.fillPath(path, b);
  if (b.style() == Qt::SolidPattern && platform::gui::layoutRecording())
    eraseLayoutTexts(dc, QRegion(path.toFillPolygon().toPolygon()));
}

// Dash patterns of the styled one-pixel pens (on, off, ...).
std::vector<int> patternOf(int style) {
  // Even positions are drawn pixels and odd ones gaps. PS_DASH repeats every 24 pixels: 18 on, 6
  // off. An empty list makes thinLine draw an unbroken line.
  switch (style) {
    case PS_DASH:
      return {18, 6};
    case PS_DOT:
      return {3, 3};
    case PS_DASHDOT:
      return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

// A one-pixel line from a to b without its last point (Bresenham).
void thinLine(HDC dc, QPainter& p, QPoint a, QPoint b, int& patternPos) {
  // Going from (0, 0) to (3, 1), dx is 3, dy is -1 and err starts at 2. The points painted are (0,
  // 0), (1, 0) and (2, 1); the loop ends on reaching (3, 1) without painting it.
  PenObject* pen = currentPen(dc);
  const QColor color = colorOf(pen->color);
  const QColor back = colorOf(dc->state.bkColor);
  const std::vector<int> pattern = patternOf(pen->style);
  int total = 0;
  for (int v : pattern) total += v;
  int x = a.x();
  int y = a.y();
  const int dx = std::abs(b.x() - x);
  const int dy = -std::abs(b.y() - y);
  const int sx = x < b.x() ? 1 : -1;
  const int sy = y < b.y() ? 1 : -1;
  int err = dx + dy;
  // The test comes before the drawing, so equal end points paint nothing.
  while (x != b.x() || y != b.y()) {
    bool on = true;
    if (total > 0) {
      // Walks the pattern to find the run this pixel falls in. For PS_DASH at position 20, 20 is
      // past the first 18, which leaves 2; that is inside the 6 of the second run, an odd index,
      // so the pixel is a gap.
      int at = patternPos % total;
      for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) {
          on = i % 2 == 0;
          break;
        }
        at -= pattern[i];
      }
      // The position belongs to the caller, so dashes carry on from one segment to the next
      // instead of starting again at each corner.
      ++patternPos;
    }
    if (on) {
      p.setPen(color);
      p.drawPoint(x, y);
    } else if (dc->state.bkMode == OPAQUE) {
      p.setPen(back);
      p.drawPoint(x, y);
    }
    // Both tests use the same doubled error taken before either step. A pixel may therefore move
    // in x and y at once, which gives the diagonal steps.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Lines and pictures go to the same record, as the check reads them.
void noteLayoutLine(HDC dc, QPoint a, QPoint b, int width) {
  const void* surface = layoutSurface(dc);
  if (surface == nullptr) return;
  const QPoint by = dc->state.viewportOrg - dc->state.windowOrg;
  // The record is told when the line's mode depends on the pixels already there, since such a line
  // can be removed by drawing it again.
  const int rop2 = dc->state.rop2;
  const std::optional<QRegion> clip = drawingClip(dc);
  platform::gui::noteDrawnLine(surface, a + by, b + by, width,
                               rop2 == R2_XORPEN || rop2 == R2_NOTXORPEN || rop2 == R2_NOT,
                               clip ? &*clip : nullptr);
}

// A picture copied through a clip shows only within it.
void noteLayoutPicture(HDC dc, const QRect& area) {
  const void* surface = layoutSurface(dc);
  if (surface == nullptr) return;
  QRect shown = area.translated(dc->state.viewportOrg - dc->state.windowOrg);
  // Only the bounding box of the visible part is kept, so a clip of several pieces is recorded as
  // one rectangle around them.
  if (const std::optional<QRegion> clip = drawingClip(dc))
    shown = (QRegion(shown) & *clip).boundingRect();
  platform::gui::noteDrawnPicture(surface, shown);
}

// Every straight pen line goes through here. A null pen leaves neither pixels nor a record, and
// the caller's dash position moves only for thin pens.
void drawSegment(HDC dc, QPainter& p, QPoint a, QPoint b, int& patternPos) {
  PenObject* pen = currentPen(dc);
  if (pen->style == PS_NULL) return;
  noteLayoutLine(dc, a, b, pen->width);
  // Width 0 counts as one pixel too. Wider pens go to Qt and are drawn solid with round ends,
  // whatever dash style the pen has.
  if (pen->width <= 1) {
    thinLine(dc, p, a, b, patternPos);
    return;
  }
  QPen qpen(colorOf(pen->color), pen->width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(qpen);
  p.drawLine(a, b);
}

// Corners may come in either order. QRect's second corner is inclusive while GDI's right and
// bottom are not, hence the minus one: (2, 3, 12, 8) becomes columns 2 to 11 and rows 3 to 7, 10
// by 5. Equal edges give an empty rectangle.
QRect normalized(int l, int t, int r, int b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// Serves the curved shapes, which Qt outlines itself; straight edges use drawSegment and its own
// dash patterns instead.
QPen outlinePen(HDC dc) {
  PenObject* pen = currentPen(dc);
  if (pen->style == PS_NULL) return Qt::NoPen;
  QPen q(colorOf(pen->color), std::max(1, pen->width));
  // Width 0 is Qt's cosmetic pen, one device pixel wide under any transform.
  if (pen->width <= 1) q.setWidth(0);
  switch (pen->style) {
    case PS_DASH:
      q.setStyle(Qt::DashLine);
      break;
    case PS_DOT:
      q.setStyle(Qt::DotLine);
      break;
    case PS_DASHDOT:
      q.setStyle(Qt::DashDotLine);
      break;
    case PS_DASHDOTDOT:
      q.setStyle(Qt::DashDotDotLine);
      break;
    default:
      break;
  }
  return q;
}

// The byte text of a DC's font as Unicode.
QString textOf(HDC dc, LPCSTR text, int length) {
  if (text == nullptr) return {};
  // A negative length means the text ends at its null byte; otherwise exactly that many bytes are
  // read and no terminator is needed.
  const std::size_t n = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
  return toQt(std::string_view(text, n), dc->state.font);
}

QFont fontOfDc(HDC dc) { return qfontOf(dc->state.font); }

int escapementOf(HDC dc) {
  if (FontObject* f = fontOf(dc->state.font); f != nullptr) return f->lf.lfEscapement;
  return 0;
}

// Splits a raster operation into a Qt mode and the kind of input it takes: either source pixels or
// a fill with one colour. The destination must already be known to be live, because the pattern
// operations read its brush.
QPainter::CompositionMode modeOfRop(DWORD rop, bool& useSource, bool& fill, QColor& fillColor,
                                    HDC dest) {
  useSource = true;
  fill = false;
  switch (rop) {
    case SRCCOPY:
      return QPainter::CompositionMode_Source;
    case SRCAND:
      return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT:
      return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT:
      return QPainter::RasterOp_SourceXorDestination;
    case NOTSRCCOPY:
      return QPainter::RasterOp_NotSource;
    case DSTINVERT:
      useSource = false;
      fill = true;
      // The colour has no effect here, as this mode looks only at the destination; the fill merely
      // marks the area.
      fillColor = Qt::black;
      return QPainter::RasterOp_NotDestination;
    case BLACKNESS:
      useSource = false;
      fill = true;
      fillColor = Qt::black;
      return QPainter::CompositionMode_Source;
    case WHITENESS:
      useSource = false;
      fill = true;
      fillColor = Qt::white;
      return QPainter::CompositionMode_Source;
    case PATCOPY:
    case PATINVERT: {
      useSource = false;
      fill = true;
      bool none = false;
      fillColor = brushColor(dest->state.brush, &none);
      if (none) fillColor = Qt::white;
      return rop == PATCOPY ? QPainter::CompositionMode_Source
                            : QPainter::RasterOp_SourceXorDestination;
    }
    default:
      return QPainter::CompositionMode_Source;
  }
}

// Shared by all bitmap copies and pattern fills. Fill operations never look at the source DC, so
// it may be null for them; the others fail unless it is live and has an image.
BOOL blit(HDC dest, const QRect& target, HDC src, const QRect& source, DWORD rop,
          bool ground = false) {
  if (!liveDc(dest)) return FALSE;
  bool useSource = true;
  bool fill = false;
  QColor fillColor;
  const QPainter::CompositionMode mode = modeOfRop(rop, useSource, fill, fillColor, dest);
  QImage piece;
  if (useSource) {
    if (!liveDc(src)) return FALSE;
    QImage* srcImage = targetImage(src);
    if (srcImage == nullptr) return FALSE;
    const QPoint srcOffset = src->state.viewportOrg - src->state.windowOrg;
    QRect s = source.normalized().translated(srcOffset);
    // The pixels are copied out before the painter opens on the destination. A scroll within one
    // surface therefore reads its source before any of it is overwritten.
    piece = srcImage->copy(s);
    if (source.width() < 0 || source.height() < 0 || target.width() < 0 || target.height() < 0) {
      // A picture is mirrored along an axis only if exactly one of the two sizes is negative. A
      // source width of -10 onto a target of 10 flips it; two negative widths cancel out.
      const bool flipX = (source.width() < 0) != (target.width() < 0);
      const bool flipY = (source.height() < 0) != (target.height() < 0);
      piece = piece.mirrored(flipX, flipY);
    }
  }
  DcPainter dp(dest);
  if (!dp.ok()) return FALSE;
  QPainter& p = dp.p();
  // Replaces the pen mode that DcPainter set from the DC.
  p.setCompositionMode(mode);
  const QRect t = target.normalized();
  // A picture copied in from another surface (not a copy within one, a
  // scroll, nor the ground a window shows through).
  if (!fill && src != dest && !ground) noteLayoutPicture(dest, t);
  if (fill) {
    // Equal sizes are drawn pixel for pixel; only a real change of size reaches the scaling
    // branch, where the stretch mode matters.
    p.fillRect(t, fillColor);
  } else if (t.size() == piece.size()) {
    p.drawImage(t.topLeft(), piece);
  } else {
    // HALFTONE averages the pixels a stretched picture takes from, as the
    // window system's own mode does; the others pick one pixel each.
    p.setRenderHint(QPainter::SmoothPixmapTransform, dest->state.stretchMode == HALFTONE);
    p.drawImage(t, piece);
  }
  return TRUE;
}

}  // namespace

// The source takes the target's size, so nothing is stretched, and the last argument keeps the
// copy out of the layout record.
BOOL copyGround(HDC dest, const QRect& target, HDC src, const QPoint& from) {
  return blit(dest, target, src, QRect(from, target.size()), SRCCOPY, true);
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
  if (!liveDc(dc)) return FALSE;
  // The old position must be stored before the next line replaces it.
  if (old != nullptr) *old = POINT{dc->state.position.x(), dc->state.position.y()};
  dc->state.position = QPoint(x, y);
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* out) {
  if (!liveDc(dc) || out == nullptr) return FALSE;
  *out = POINT{dc->state.position.x(), dc->state.position.y()};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  if (!liveDc(dc)) return FALSE;
  const QPoint from = dc->state.position;
  // The position moves even when the DC has no image to draw on, so a following LineTo still
  // starts from the right point.
  dc->state.position = QPoint(x, y);
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  // Each call starts its dash pattern afresh, unlike Polyline, which carries one position through
  // all its segments.
  int pattern = 0;
  drawSegment(dc, dp.p(), from, QPoint(x, y), pattern);
  return TRUE;
}

// Each thin segment leaves out its end, which the next one paints as its start. Joints are so
// painted once, which matters in the XOR modes, and only the last point of the whole line is
// missing. The DC's current position is neither used nor moved.
BOOL Polyline(HDC dc, const POINT* points, int count) {
  if (!liveDc(dc) || points == nullptr || count < 2) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  int pattern = 0;
  for (int i = 1; i < count; ++i)
    drawSegment(dc, dp.p(), QPoint(points[i - 1].x, points[i - 1].y),
                QPoint(points[i].x, points[i].y), pattern);
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  if (!liveDc(dc) || points == nullptr || count < 2) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
  QPainterPath path;
  path.addPolygon(poly);
  // With the odd-even rule, a part the outline encloses twice stays unfilled, such as the middle
  // of a five-pointed star drawn in one stroke.
  path.setFillRule(Qt::OddEvenFill);
  // The fill comes before the outline, which would otherwise be partly painted over.
  fillBrushArea(dc, dp.p(), path, dc->state.brush);
  int pattern = 0;
  for (int i = 0; i < count; ++i) {
    const QPoint a = poly[i];
    // The remainder closes the figure: with three points the last segment runs from point 2 back
    // to point 0. The caller need not repeat the first point.
    const QPoint b = poly[(i + 1) % count];
    drawSegment(dc, dp.p(), a, b, pattern);
  }
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!liveDc(dc)) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  QPainter& p = dp.p();
  const QRect box = normalized(left, top, right, bottom);
  const bool nullPen = penIsNull(dc);
  // Without a pen the filled area is one pixel smaller on the right and bottom.
  QRect inside = nullPen ? box.adjusted(0, 0, -1, -1) : box;
  QPainterPath path;
  path.addRect(inside);
  fillBrushArea(dc, p, path, dc->state.brush);
  if (!nullPen) {
    PenObject* pen = currentPen(dc);
    const int w = std::max(1, pen->width);
    // The four edges run round the box in one direction, each leaving its last corner to the next,
    // and share one dash position so that the pattern turns the corners unbroken.
    if (w == 1) {
      int pattern = 0;
      drawSegment(dc, p, box.topLeft(), box.topRight(), pattern);
      drawSegment(dc, p, box.topRight(), box.bottomRight(), pattern);
      drawSegment(dc, p, box.bottomRight(), box.bottomLeft(), pattern);
      drawSegment(dc, p, box.bottomLeft(), box.topLeft(), pattern);
    } else {
      // A wide pen grows inwards, so the figure never leaves its box. With width 3 on rows 0 to 9
      // the bottom band starts at 9 - 3 + 1 = 7 and covers rows 7 to 9.
      const QColor c = colorOf(pen->color);
      p.fillRect(QRect(box.left(), box.top(), box.width(), w), c);
      p.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), c);
      p.fillRect(QRect(box.left(), box.top(), w, box.height()), c);
      p.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), c);
    }
  }
  return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  if (!liveDc(dc)) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  QPainter& p = dp.p();
  const QRect box = normalized(left, top, right, bottom);
  p.setPen(outlinePen(dc));
  p.setBrush(qbrushOf(dc, dc->state.brush));
  // Qt's outline of a rectangle reaches one pixel beyond its width and height, so the size is cut
  // by one: a box of columns 0 to 9 is passed as 9 wide. The corner width and height are full
  // ellipse axes, while Qt takes radii, hence the halves.
  p.drawRoundedRect(QRect(box.topLeft(), box.size() - QSize(1, 1)), width / 2.0, height / 2.0);
  return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  if (!liveDc(dc)) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  QPainter& p = dp.p();
  const QRect box = normalized(left, top, right, bottom);
  p.setPen(outlinePen(dc));
  p.setBrush(qbrushOf(dc, dc->state.brush));
  p.drawEllipse(QRect(box.topLeft(), box.size() - QSize(1, 1)));
  // As in fillBrushArea, only a solid fill hides recorded texts. The region is an ellipse, so
  // texts in the corners of the box are left alone.
  if (qbrushOf(dc, dc->state.brush).style() == Qt::SolidPattern && platform::gui::layoutRecording())
    eraseLayoutTexts(dc, QRegion(box, QRegion::Ellipse));
  // The record holds the outline, so an ellipse drawn without a pen is not noted.
  if (const void* surface = layoutSurface(dc); surface != nullptr && !penIsNull(dc)) {
    const std::optional<QRegion> clip = drawingClip(dc);
    platform::gui::noteDrawnEllipse(surface,
                                    box.translated(dc->state.viewportOrg - dc->state.windowOrg),
                                    std::max(1, currentPen(dc)->width), clip ? &*clip : nullptr);
  }
  return TRUE;
}

namespace {

// The two points only give directions from the centre and need not lie on the curve. The arc runs
// counter-clockwise from the first to the second.
BOOL arcShape(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye,
              bool pie) {
  if (!liveDc(dc)) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  QPainter& p = dp.p();
  const QRect box = normalized(left, top, right, bottom);
  const QRect r(box.topLeft(), box.size() - QSize(1, 1));
  // The one makes up for the inclusive right edge: columns 0 to 9 have their centre at 5.0, not
  // 4.5.
  const double cx = (box.left() + box.right() + 1) / 2.0;
  const double cy = (box.top() + box.bottom() + 1) / 2.0;
  // The y difference is negated because screen rows grow downwards while Qt's angles grow
  // counter-clockwise. A start point straight above the centre gives 90 degrees.
  const double a0 = std::atan2(-(ys - cy), xs - cx) * 180.0 / std::numbers::pi;
  const double a1 = std::atan2(-(ye - cy), xe - cx) * 180.0 / std::numbers::pi;
  // A span that is not positive is raised by full turns: from 90 to 0 degrees gives -90, then 270.
  // Equal directions give 360, the whole ellipse.
  double span = a1 - a0;
  while (span <= 0) span += 360.0;
  p.setPen(outlinePen(dc));
  if (pie) {
    p.setBrush(qbrushOf(dc, dc->state.brush));
    // Qt counts angles in sixteenths of a degree, so 90 degrees is passed as 1440.
    p.drawPie(r, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
  } else {
    p.drawArc(r, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
  }
  return TRUE;
}

}  // namespace

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
  return arcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, false);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
  return arcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, true);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!liveDc(dc) || rect == nullptr) return 0;
  const QRect area(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
  // Done here because the shortcut below returns without reaching fillBrushArea, and the old texts
  // would then stay in the record.
  eraseLayoutTexts(dc, area);
  // Erasing a window nothing has been drawn on makes no image for it.
  if (const QBrush b = qbrushOf(dc, brush);
      b.style() == Qt::SolidPattern && fillBlankTarget(dc, area, b.color()))
    return 1;
  DcPainter dp(dc);
  if (!dp.ok()) return 1;
  QPainter& p = dp.p();
  // A rectangle fill ignores the DC's pen mode, so an XOR mode left selected does not turn it into
  // an inversion.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QPainterPath path;
  path.addRect(area);
  fillBrushArea(dc, p, path, brush);
  return 1;
}

// Draws a border one pixel thick in the brush's colour, inside the rectangle; pen and hatch
// pattern play no part. A null brush or an empty rectangle counts as success with nothing drawn.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!liveDc(dc) || rect == nullptr) return 0;
  bool none = false;
  const QColor c = brushColor(brush, &none);
  if (none) return 1;
  DcPainter dp(dc);
  if (!dp.ok()) return 1;
  const QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
  if (r.isEmpty()) return 1;
  QPainter& p = dp.p();
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
  return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  if (!liveDc(dc) || rect == nullptr) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  // The mode reads only the destination, so the black passed below does not show, and a second
  // call on the same rectangle restores the picture.
  dp.p().setCompositionMode(QPainter::RasterOp_NotDestination);
  dp.p().fillRect(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)),
                  Qt::black);
  return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  // The source is null, which suits the operations that only fill, such as PATCOPY, BLACKNESS and
  // DSTINVERT.
  return blit(dc, QRect(x, y, width, height), nullptr, QRect(), rop);
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  if (!liveDc(dc) || rect == nullptr) return FALSE;
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  QPainter& p = dp.p();
  // White combined by XOR inverts each dot, so drawing the same rectangle again removes it. For
  // that reason a dot must not be painted twice in one call.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.setPen(Qt::white);
  const QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
  for (int x = r.left(); x <= r.right(); x += 2) {
    p.drawPoint(x, r.top());
    p.drawPoint(x, r.bottom());
  }
  // Starts two below the top and stops short of the bottom, since the rows above and below already
  // hold the corner dots. For a rectangle of 0 to 4, the top and bottom get columns 0, 2 and 4,
  // and the sides only row 2.
  for (int y = r.top() + 2; y < r.bottom(); y += 2) {
    p.drawPoint(r.left(), y);
    p.drawPoint(r.right(), y);
  }
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  if (!liveDc(dc)) return CLR_INVALID;
  DcPainter dp(dc);
  if (!dp.ok()) return CLR_INVALID;
  dp.p().setPen(colorOf(color));
  dp.p().drawPoint(x, y);
  // The top byte is cleared, so the result holds just the three colour bytes and cannot equal
  // CLR_INVALID.
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  QImage* img = targetImage(dc);
  if (img == nullptr) return CLR_INVALID;
  // No painter is involved, so the origins are applied by hand, as DcPainter's translation does
  // for drawing.
  const QPoint at = QPoint(x, y) + dc->state.viewportOrg - dc->state.windowOrg;
  if (!img->rect().contains(at)) return CLR_INVALID;
  return colorRefOf(QColor(img->pixel(at)));
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
  if (!liveDc(dc) || text == nullptr) return FALSE;
  const QString s = textOf(dc, text, length);
  const QFont font = fontOfDc(dc);
  const QFontMetrics fm(font);
  const int width = fm.horizontalAdvance(s);
  const UINT align = dc->state.textAlign;
  QPoint at(x, y);
  // In this mode the x and y arguments are ignored and the DC's current position is used.
  if ((align & TA_UPDATECP) != 0) at = dc->state.position;
  int left = at.x();
  // TA_CENTER contains the bit of TA_RIGHT, so it is compared as a whole and tested first; the
  // same holds for TA_BASELINE and TA_BOTTOM below. With x at 100 and a width of 40, centred text
  // starts at 80 and right-aligned text at 60.
  if ((align & TA_CENTER) == TA_CENTER)
    left -= width / 2;
  else if ((align & TA_RIGHT) != 0)
    left -= width;
  int top = at.y();
  if ((align & TA_BASELINE) == TA_BASELINE)
    top -= fm.ascent();
  else if ((align & TA_BOTTOM) != 0)
    top -= fm.height();
  if ((align & TA_UPDATECP) != 0) dc->state.position.setX(at.x() + width);
  DcPainter dp(dc);
  if (!dp.ok()) return TRUE;
  QPainter& p = dp.p();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setFont(font);
  const int esc = escapementOf(dc);
  if (esc != 0) {
    // Moving to the reference point, turning and moving back makes the text turn about that point
    // and not about the origin. The angle is in tenths of a degree counter-clockwise, Qt's is
    // clockwise, so 900 becomes -90.
    p.translate(at);
    p.rotate(-esc / 10.0);
    p.translate(-at);
  }
  if (dc->state.bkMode == OPAQUE) {
    p.fillRect(QRect(left, top, width, fm.height()), colorOf(dc->state.bkColor));
    // Must come before noteLayoutText below, or the background box would wipe out the record of
    // the very text being drawn.
    eraseLayoutTexts(dc, QRect(left, top, width, fm.height()));
  }
  p.setPen(colorOf(dc->state.textColor));
  // Qt places text by its baseline, so the ascent is added to the top edge.
  p.drawText(QPoint(left, top + fm.ascent()), s);
  // Turned text is not recorded, as the ink is worked out for an upright line.
  if (esc == 0 && platform::gui::layoutRecording())
    noteLayoutText(dc, platform::gui::inkOfText(font, s, QPoint(left, top)), s);
  return TRUE;
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                const int* dx) {
  if (!liveDc(dc)) return FALSE;
  constexpr UINT kOpaque = 2;
  constexpr UINT kClipped = 4;
  if (rect != nullptr && (options & kOpaque) != 0) {
    const QRect box(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    // The painter lives only in this block. TextOut opens one of its own on the same image, and Qt
    // allows one active painter per image.
    DcPainter dp(dc);
    if (dp.ok()) dp.p().fillRect(box, colorOf(dc->state.bkColor));
    eraseLayoutTexts(dc, box);
  }
  // A call without text is a valid way to fill just the rectangle.
  if (text == nullptr || length == 0) return TRUE;
  // Clipping narrows the DC's own clip region, so the state is saved here and put back after the
  // text.
  const int saved = SaveDC(dc);
  if (rect != nullptr && (options & kClipped) != 0)
    IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
  if (dx == nullptr) {
    TextOut(dc, x, y, text, static_cast<int>(length));
  } else {
    // Given spacings replace the font's own advances, and each byte is drawn alone. With x at 100
    // and spacings 8 and 6, the first two go to 100 and 108. The array must hold one entry per
    // byte of text.
    int at = x;
    for (UINT i = 0; i < length; ++i) {
      TextOut(dc, at, y, text + i, 1);
      at += dx[i];
    }
  }
  RestoreDC(dc, saved);
  return TRUE;
}

// The GDI format bits become Qt alignment flags, used for both measuring and drawing so that the
// two agree. The result is the text height, also when there is no image to draw on.
int DrawText(HDC dc, LPCSTR text, int length, RECT* rect, UINT format) {
  if (!liveDc(dc) || text == nullptr || rect == nullptr) return 0;
  const QString s = textOf(dc, text, length);
  const QFont font = fontOfDc(dc);
  const QFontMetrics fm(font);
  int flags = 0;
  if ((format & DT_CENTER) != 0)
    flags |= Qt::AlignHCenter;
  else if ((format & DT_RIGHT) != 0)
    flags |= Qt::AlignRight;
  else
    flags |= Qt::AlignLeft;
  // Vertical centring and bottom alignment count only for a single line; other text starts at the
  // top.
  if ((format & DT_SINGLELINE) != 0) {
    flags |= Qt::TextSingleLine;
    if ((format & DT_VCENTER) != 0)
      flags |= Qt::AlignVCenter;
    else if ((format & DT_BOTTOM) != 0)
      flags |= Qt::AlignBottom;
    else
      flags |= Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;
  }
  if ((format & DT_WORDBREAK) != 0) flags |= Qt::TextWordWrap;
  if ((format & DT_EXPANDTABS) != 0) flags |= Qt::TextExpandTabs;
  // Ampersand prefixes are interpreted unless the caller turns them off, so this flag is set when
  // the bit is absent.
  if ((format & DT_NOPREFIX) == 0) flags |= Qt::TextShowMnemonic;
  QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
  // A rectangle without width is common when only measuring. With word wrap it becomes 1 wide,
  // which breaks the text wherever it can; without, it is wide enough to set no limit.
  if (r.width() <= 0) r.setWidth((format & DT_WORDBREAK) != 0 ? 1 : 100000);
  // Measured in a very tall box, so the rectangle's own height does not limit the result. The
  // vertical flags are dropped, since they would only move the text within that box.
  const QRect bound = fm.boundingRect(QRect(r.left(), r.top(), r.width(), 100000),
                                      flags & ~(Qt::AlignVCenter | Qt::AlignBottom), s);
  // Never less than one line, so empty text still has a height.
  const int height =
      (format & DT_SINGLELINE) != 0 ? fm.height() : std::max(fm.height(), bound.height());
  // Only measures: the right and bottom edges are rewritten, the left and top stay, and nothing is
  // drawn.
  if ((format & DT_CALCRECT) != 0) {
    const bool oneLine =
        (format & DT_SINGLELINE) != 0 || (!s.contains(u'\n') && (format & DT_WORDBREAK) == 0);
    QString shown = s;
    // Prefix marks are not drawn as characters, so they must not add to the width.
    if ((format & DT_NOPREFIX) == 0) shown = stripMnemonic(shown);
    rect->right = rect->left + (oneLine ? fm.horizontalAdvance(shown) : bound.width());
    rect->bottom = rect->top + height;
    return height;
  }
  DcPainter dp(dc);
  if (!dp.ok()) return height;
  QPainter& p = dp.p();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setFont(font);
  // The intersection keeps the DC's clip in force; replacing it would let text out of the area
  // being painted.
  if ((format & DT_NOCLIP) == 0) p.setClipRect(r, Qt::IntersectClip);
  if (dc->state.bkMode == OPAQUE) {
    QRect shown = p.boundingRect(r, flags, s);
    p.fillRect(shown, colorOf(dc->state.bkColor));
  }
  p.setPen(colorOf(dc->state.textColor));
  p.drawText(r, flags, s);
  if (platform::gui::layoutRecording()) {
    QString shown = s;
    if ((format & DT_NOPREFIX) == 0) shown = stripMnemonic(shown);
    // The place the text really took after alignment, from which its ink or, for several lines,
    // its whole box is recorded.
    const QRect drawn = p.boundingRect(r, flags, s);
    // A clipped text shows only inside its rectangle; what is cut is what the check wants to see.
    // A line alone is measured by its ink, as a text drawn at a point is.
    if (!shown.contains(u'\n') && fm.horizontalAdvance(shown) <= r.width())
      noteLayoutText(dc, platform::gui::inkOfText(font, shown, drawn.topLeft()), shown);
    else
      noteLayoutText(dc, platform::gui::TextInk{drawn, {}}, shown);
  }
  return height;
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size) {
  if (!liveDc(dc) || size == nullptr) return FALSE;
  const QFontMetrics fm(fontOfDc(dc));
  // Null text counts as empty and gives width 0, while the height is the font's line height
  // whatever the text.
  size->cx = fm.horizontalAdvance(textOf(dc, text, length));
  size->cy = fm.height();
  return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int length, SIZE* size) {
  return GetTextExtentPoint32(dc, text, length, size);
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  if (!liveDc(dc) || metrics == nullptr) return FALSE;
  const QFont font = fontOfDc(dc);
  const QFontMetrics fm(font);
  *metrics = TEXTMETRIC{};
  metrics->tmHeight = fm.height();
  metrics->tmAscent = fm.ascent();
  metrics->tmDescent = fm.descent();
  metrics->tmInternalLeading = std::max(0, fm.height() - font.pixelSize());
  metrics->tmExternalLeading = std::max(0, fm.leading());
  const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The 52 letters are averaged with rounding: a sample of 364 pixels gives 364 / 26 = 14, then
  // (14 + 1) / 2 = 7; one of 390 gives 15, then 8. In a fixed-pitch font one letter is enough.
  metrics->tmAveCharWidth =
      font.fixedPitch() ? fm.horizontalAdvance(u'x') : (fm.horizontalAdvance(sample) / 26 + 1) / 2;
  metrics->tmMaxCharWidth = fm.maxWidth();
  metrics->tmWeight = font.weight();
  metrics->tmItalic = font.italic() ? 1 : 0;
  metrics->tmUnderlined = font.underline() ? 1 : 0;
  metrics->tmStruckOut = font.strikeOut() ? 1 : 0;
  metrics->tmPitchAndFamily = font.fixedPitch() ? 0 : 1;  // the low bit set means variable pitch
  FontObject* f = fontOf(dc->state.font);
  metrics->tmCharSet = f != nullptr ? f->lf.lfCharSet : ANSI_CHARSET;
  return TRUE;
}

int GetTextFace(HDC dc, int size, LPSTR out) {
  if (!liveDc(dc)) return 0;
  const std::string face = faceOf(dc->state.font);
  // Without a buffer the result is the room needed, terminator included; with one it is the number
  // of bytes copied, without it. For a face named Arial that is 6, or 3 when the buffer holds 4
  // bytes.
  if (out == nullptr || size <= 0) return static_cast<int>(face.size()) + 1;
  const std::size_t n = std::min<std::size_t>(face.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(out, face.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

BOOL GetCharWidth32(HDC dc, UINT first, UINT last, int* widths) {
  if (!liveDc(dc) || widths == nullptr || last < first) return FALSE;
  // Outline faces advance by fractions of a pixel, so a width rounded to the
  // nearest pixel can be less than the character takes: a line wrapped by
  // summing such widths would then run past the box it was fitted to. Each
  // width is the advance rounded up, so that a sum is never short of the
  // text's drawn width.
  const QFontMetricsF fm(fontOfDc(dc));
  // The array needs last - first + 1 entries. An advance of 6.2 becomes 7, while the small amount
  // taken off keeps a 7 with a tiny rounding error from becoming 8. Only the low byte of each code
  // is used.
  for (UINT c = first; c <= last; ++c) {
    const char byte = static_cast<char>(c & 0xFF);
    widths[c - first] = static_cast<int>(
        std::ceil(fm.horizontalAdvance(toQt(std::string_view(&byte, 1), dc->state.font)) - 1e-6));
  }
  return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
  // Both rectangles get the same size, so nothing is scaled, and negative sizes cancel out without
  // mirroring.
  return blit(dest, QRect(x, y, width, height), src, QRect(xSrc, ySrc, width, height), rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int srcWidth, int srcHeight, DWORD rop) {
  // A zero size leaves no ratio to scale by and is refused; negative sizes pass and mirror the
  // picture.
  if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return FALSE;
  return blit(dest, QRect(x, y, width, height), src, QRect(xSrc, ySrc, srcWidth, srcHeight), rop);
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dest, const RECT* src) {
  if (dest == nullptr || src == nullptr) return FALSE;
  *dest = *src;
  return TRUE;
}

// Each edge moves by the full amount, so the width grows by twice dx: 10 to 20 by 3 becomes 7 to
// 23. Negative amounts shrink the rectangle.
BOOL InflateRect(RECT* rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

// Null and reversed edges count as empty too; IntersectRect and UnionRect build on this.
BOOL IsRectEmpty(const RECT* rect) {
  return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top ? TRUE : FALSE;
}

// The left and top edges belong to the rectangle, the right and bottom do not. Of two rectangles
// meeting at x = 10, only the right one holds a point there.
BOOL PtInRect(const RECT* rect, POINT point) {
  return rect != nullptr && point.x >= rect->left && point.x < rect->right &&
                 point.y >= rect->top && point.y < rect->bottom
             ? TRUE
             : FALSE;
}

BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
  if (dest == nullptr || a == nullptr || b == nullptr) return FALSE;
  // Worked out in a local, so dest may be the same rectangle as a or b. Spans 0 to 10 and 10 to 20
  // give 10 to 10, which is empty: dest is zeroed and the result is FALSE.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(dest);
    return FALSE;
  }
  *dest = r;
  return TRUE;
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
  if (dest == nullptr || a == nullptr || b == nullptr) return FALSE;
  // An empty rectangle adds nothing, so its coordinates must not stretch the result; the other is
  // taken as it is. With both empty the result is FALSE.
  if (IsRectEmpty(a)) {
    *dest = *b;
  } else if (IsRectEmpty(b)) {
    *dest = *a;
  } else {
    *dest = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                 std::max(a->bottom, b->bottom)};
  }
  return IsRectEmpty(dest) ? FALSE : TRUE;
}

// Compares the edges only, so two empty rectangles at different places are not equal, and neither
// are two null pointers.
BOOL EqualRect(const RECT* a, const RECT* b) {
  return a != nullptr && b != nullptr && a->left == b->left && a->top == b->top &&
                 a->right == b->right && a->bottom == b->bottom
             ? TRUE
             : FALSE;
}

}  // namespace win32
