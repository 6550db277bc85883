#pragma once
// Canvas: a persistent drawing surface over an image, the model of a picture
// box or form with AutoRedraw on. It keeps the current print position
// (CurrentX/CurrentY), colours, draw width and style, fill colour and style,
// and font; it prints text with and without a line end, measures text, draws
// points, lines, boxes, circles and arcs, and copies and stretch-copies images.
// Coordinates are pixels (doubles, rounded to whole pixels when drawn); use
// the twips helpers of screen.h to convert. Drawing is never anti-aliased, so
// results are exact and repeatable. A Canvas needs the running application
// (startApplication) for its fonts.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/gui/fonts.h"

class QPainter;

namespace platform::gui {

// DrawStyle values of the old interface.
enum class DrawStyle {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Invisible = 5,
  InsideSolid = 6
};
// FillStyle values of the old interface.
enum class FillStyle {
  Solid = 0,
  Transparent = 1,
  HorizontalLine = 2,
  VerticalLine = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7
};
// DrawMode values of the old interface (the ones the suite uses).
enum class DrawMode {
  Blackness = 1,
  NotCopyPen = 4,
  Invert = 6,
  XorPen = 7,
  MaskPen = 9,
  CopyPen = 13,
  MergePen = 15,
  Whiteness = 16
};
// Raster operations of bitmap copies.
enum class RasterOp {
  SourceCopy,
  SourceAnd,
  SourcePaint,
  SourceInvert,
  NotSourceCopy,
  DestinationInvert,
  Blackness,
  Whiteness
};

class Canvas {
 public:
  explicit Canvas(int width = 1, int height = 1, QColor backColor = Qt::white);
  Canvas(const Canvas&) = default;
  Canvas& operator=(const Canvas&) = default;
  // The layout check forgets the texts drawn on it.
  ~Canvas();

  int width() const { return size_.width(); }
  int height() const { return size_.height(); }
  QSize size() const { return size_; }
  // Grows or shrinks the surface; the drawing is kept, new area is back colour.
  // A surface nothing has been drawn on yet only notes its size.
  void resize(int width, int height);

  // The pixels. A surface holds no image until something is drawn on it or
  // its pixels are asked for: until then it is its back colour with the
  // picture at (0, 0) (and a bitmap copied onto it, at the bitmap's size), and windows are sized, moved and laid out without
  // allocating, filling or copying an image at every step.
  const QImage& image() const { return pixels(); }
  // For direct painting by other layers: call markChanged() afterwards.
  QImage& image() { return pixels(); }
  // True while nothing has been drawn since it was made or cleared.
  bool blank() const { return blank_ && stretched_.isNull(); }
  // Whether the full-size image is held (what the surface costs in memory).
  bool imageMade() const { return !blank_; }
  // Paints the area of the surface with the painter, at the same place.
  void paint(QPainter& painter, const QRect& area) const;
  void markChanged(const QRect& area);
  void markChanged();

  // Dots per inch of the surface, for font sizes (default: screen DPI).
  double dpi() const { return dpi_; }
  void setDpi(double dpi);

  // The picture (background image): drawn at (0, 0) and restored by cls().
  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }

  // Print position.
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }
  void moveTo(double x, double y) {
    currentX_ = x;
    currentY_ = y;
  }

  // Colours and styles.
  QColor foreColor() const { return foreColor_; }
  void setForeColor(const QColor& color) { foreColor_ = color; }
  QColor backColor() const { return backColor_; }
  // Setting the back colour erases the surface, as in the old system.
  void setBackColor(const QColor& color);
  QColor fillColor() const { return fillColor_; }
  void setFillColor(const QColor& color) { fillColor_ = color; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle style) { fillStyle_ = style; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
  DrawStyle drawStyle() const { return drawStyle_; }
  void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
  DrawMode drawMode() const { return drawMode_; }
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }
  bool fontTransparent() const { return fontTransparent_; }
  void setFontTransparent(bool transparent) { fontTransparent_ = transparent; }

  // Font.
  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& font);
  void setFontName(std::string_view name);
  void setFontSize(double points);
  void setFontBold(bool on);
  void setFontItalic(bool on);
  void setFontUnderline(bool on);
  // The realized font for this surface.
  const QFont& qfont() const { return qfont_; }

  // Text. Bytes are 8-bit text in the current face's encoding (Windows-1252,
  // or the face's glyph table). Print "x" is print("x"); Print "x"; is
  // print("x", false). CR LF or LF inside the text starts a new line.
  void print(std::string_view bytes, bool endLine = true);
  void printUnicode(const QString& text, bool endLine = true);
  // Print with nothing: ends the line (x to 0, y one line down).
  void endLine();
  // Tab(n): x to text column n (column 1 is the left edge; a column is the
  // average character width); a position already past it goes to the next line first.
  void tab(int column);
  // Print ... , : x to the next print zone (every 14 columns).
  void nextZone();

  // Metrics in the current font (pixels).
  double textWidth(std::string_view bytes) const;
  double textWidthUnicode(const QString& text) const;
  double textHeight(std::string_view bytes = {}) const;
  double textHeightUnicode(const QString& text) const;
  double averageCharWidth() const;
  double lineHeight() const;

  // Points and lines. A colour left out is the fore colour.
  void pset(double x, double y, std::optional<QColor> color = std::nullopt);
  QColor point(double x, double y) const;  // invalid outside the surface
  void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt);
  // Line -(x, y): from the print position.
  void lineTo(double x, double y, std::optional<QColor> color = std::nullopt);
  // Line ..., B: an outline, the inside filled by the fill style and colour.
  void box(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt);
  // Line ..., BF: a box filled with the line colour.
  void filledBox(double x1, double y1, double x2, double y2,
                 std::optional<QColor> color = std::nullopt);
  // Circle (x, y), r: filled by the fill style and colour. aspect < 1 makes r
  // the horizontal radius, > 1 the vertical one.
  void circle(double cx, double cy, double radius, std::optional<QColor> color = std::nullopt,
              double aspect = 1.0);
  // Circle with start and end angles in radians (counter-clockwise from
  // 3 o'clock); a negative angle also draws the radius to that end, and an
  // arc with both radii drawn is filled like a circle.
  void arc(double cx, double cy, double radius, double start, double end,
           std::optional<QColor> color = std::nullopt, double aspect = 1.0);
  // Cls: back colour (and picture), print position to (0, 0).
  void cls();

  // Bitmap copies (to whole pixels).
  void drawImage(double x, double y, const QImage& source, RasterOp op = RasterOp::SourceCopy);
  void stretchImage(const QRect& target, const QImage& source, const QRect& sourceRect,
                    RasterOp op = RasterOp::SourceCopy);
  // Copies part of this surface to a rectangle of it (overlaps allowed).
  void copyWithin(const QRect& target, const QRect& source, RasterOp op = RasterOp::SourceCopy);
  QImage copyRegion(const QRect& area) const;

  // Called with the changed area after every drawing operation.
  void setChangeListener(std::function<void(const QRect&)> listener) {
    listener_ = std::move(listener);
  }

 private:
  void beginPainter(QPainter& painter) const;
  void applyPen(QPainter& painter, const QColor& color) const;
  void applyFillBrush(QPainter& painter) const;
  void drawTextRun(const QString& text);
  QString decode(std::string_view bytes) const;
  void realizeFont();

  // The image, made at the surface's size when first needed.
  QImage& pixels() const;
  // The picture copied onto the blank surface, at its place.
  void drawStretched(QPainter& painter) const;

  QSize size_;
  mutable QImage image_;
  mutable bool blank_ = true;
  bool scrolling_ = false;  // a copy within the surface: no new picture on it
  QImage picture_;
  // A picture copied onto the blank surface, kept at its own size and drawn
  // stretched to `stretchedTo_` when painted (a full-size image of the surface
  // is made only when something else is drawn on it).
  mutable QImage stretched_;
  mutable QRect stretchedTo_;
  double dpi_;
  double currentX_ = 0;
  double currentY_ = 0;
  QColor foreColor_ = Qt::black;
  QColor backColor_;
  QColor fillColor_ = Qt::black;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  DrawMode drawMode_ = DrawMode::CopyPen;
  bool fontTransparent_ = true;
  FontSpec font_;
  QFont qfont_;
  std::function<void(const QRect&)> listener_;
};

}  // namespace platform::gui
