#pragma once
// The drawing context of a tutor page: the persistent drawing surface of the
// tutor window (or of a picture box) in pixels, with its print position, text
// columns, fonts and colours, the screen factors the pages lay themselves out
// by, and a record of where every text was printed (so that a page can be
// checked for text that falls outside the surface).

#include <QColor>
#include <QRectF>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/fonts.h"
#include "shell/pages/page_colors.h"

namespace forms {
class Surface;
}

namespace shell {

// The screen factors of the shell: XFactor, YFactor, FontFactor,
// XPixelFactor and YPixelFactor.
struct PageFactors {
  float x = 1.0f;
  float y = 1.0f;
  float font = 1.0f;
  float xPixel = 1.0f;
  float yPixel = 1.0f;

  // The factors of this program (the shell's state).
  static PageFactors FromShell();
  // The same for a page drawn in the screen pixels of a window placed in
  // twips: XFactor and YFactor carried from design pixels (15 twips) to
  // this screen's pixels, so that what a page places at n x XF() keeps its
  // place in the window at 12 twips a pixel as at 15.
  static PageFactors InScreenPixels();
  // The factors of a standard screen class with this font factor (1, 1.05,
  // 1.25, 1.28 or 1.6).
  static PageFactors ForFontFactor(float fontFactor);
};

// One printed text and the pixel rectangle it covers.
struct TextExtent {
  QRectF rect;
  std::string text;
  // What the student sees, UTF-8: the bytes read through the table of the
  // face they were printed in (Windows-1252 for ordinary faces).
  std::string shown;
};

class PageSurface {
 public:
  // Over a canvas; the visible size defaults to the canvas's size.
  PageSurface(platform::gui::Canvas& canvas, const PageFactors& factors, int visibleWidth = -1,
              int visibleHeight = -1);
  // Over the drawing surface of a loaded form or picture box (its inner size
  // is the visible size). A surface without a window draws on a scratch canvas.
  PageSurface(forms::Surface& surface, const PageFactors& factors);
  ~PageSurface();
  PageSurface(const PageSurface&) = delete;
  PageSurface& operator=(const PageSurface&) = delete;

  // Factors.
  const PageFactors& factors() const { return factors_; }
  double XF() const { return factors_.x; }
  double YF() const { return factors_.y; }
  double FF() const { return factors_.font; }
  // XPixelFactor ("P" of the page layouts).
  double P() const { return factors_.xPixel; }
  double YP() const { return factors_.yPixel; }
  // True when FontFactor is this standard factor (single-precision compare).
  bool At(float fontFactor) const { return factors_.font == fontFactor; }

  // The visible surface in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  platform::gui::Canvas& canvas() { return *canvas_; }
  const platform::gui::Canvas& canvas() const { return *canvas_; }

  // Print position (pixels).
  double X() const;
  double Y() const;
  void X(double x);
  void Y(double y);
  void MoveTo(double x, double y);

  // Fonts. Sizes are points; the page fonts apply FontFactor themselves.
  void Font(std::string_view name, double points, bool bold = false, bool italic = false,
            bool underline = false);
  void FontName(std::string_view name);
  void FontSize(double points);
  void Bold(bool on);
  void Italic(bool on);
  void Underline(bool on);
  const platform::gui::FontSpec& CurrentFont() const;
  // "MS Sans Serif" at 9.75 x FontFactor, upright, not bold.
  void BodyFont();
  // "MS Sans Serif" at 8.25 x FontFactor; bold at FontFactor 1.05 when asked.
  void SmallFont(bool boldAt105 = false);

  // Text colour.
  void Color(const QColor& color);
  QColor Color() const;

  // Prints at the print position and leaves it behind the text.
  void Print(std::string_view text);
  // Prints and ends the line (an empty text only ends it).
  void PrintLine(std::string_view text = {});
  void EndLine();
  // Tab(n): x to text column n of the current font (a new line first when past it).
  void Tab(int column);
  // Text metrics in the current font (pixels).
  double TW(std::string_view text) const;
  double TH(std::string_view text = "X") const;
  double LineHeight() const;
  double CharWidth() const;
  // The current font's ascent, x-height and capital height (pixels).
  double Ascent() const;
  double XHeight() const;
  double CapHeight() const;

  // Graphics (pixels). A box's inside takes the fill style and colour; a
  // filled box takes the line's colour. Lines move the print position to
  // their end, boxes to their second corner, circles to their centre.
  void Line(double x1, double y1, double x2, double y2, const QColor& color = pagecolor::black);
  void LineTo(double x2, double y2, const QColor& color = pagecolor::black);
  void Box(double x1, double y1, double x2, double y2, const QColor& color = pagecolor::black);
  void FilledBox(double x1, double y1, double x2, double y2, const QColor& color);
  void Circle(double cx, double cy, double radius, const QColor& color = pagecolor::black);
  void DrawWidth(int pixels);
  int DrawWidth() const;
  void DrawStyle(platform::gui::DrawStyle style);
  void FillColor(const QColor& color);
  void FillStyle(platform::gui::FillStyle style);
  // Solid fill in a colour, or no fill.
  void SolidFill(const QColor& color);
  void NoFill();
  // Clears the surface: back colour, print position (0, 0).
  void Cls();
  // The black divider of a two-column page, from (xTop, 0) to (xBottom, bottom).
  void Divider(double xTop, double xBottom);

  // Records a text drawn at `rect` by other means than Print (a formula
  // drawn on the canvas), as the student reads it (UTF-8), so that what the
  // page shows is in its records.
  void NoteText(const QRectF& rect, std::string_view text, std::string_view shown);
  // Where texts were printed since the surface was made or last cleared of records.
  const std::vector<TextExtent>& TextExtents() const { return extents_; }
  void ClearTextExtents() { extents_.clear(); }
  // The printed texts that do not lie wholly inside the visible surface.
  std::vector<TextExtent> TextOutside() const;
  // The printed texts that a column divider runs through.
  std::vector<TextExtent> TextAcrossDividers() const;

 private:
  std::unique_ptr<platform::gui::Canvas> scratch_;
  platform::gui::Canvas* canvas_ = nullptr;
  PageFactors factors_;
  int width_ = 0;
  int height_ = 0;
  std::vector<TextExtent> extents_;
  std::vector<std::pair<double, double>> dividers_;
};

}  // namespace shell
