/*
 * Gives a page its drawing context by forwarding to a canvas, which holds the print position,
 * font, colours and fill. The surface itself keeps the factors, the visible size and two records:
 * the extents of texts, added by Print and NoteText, and the x ranges of dividers, added by
 * Divider. TextOutside and TextAcrossDividers compare those records afterwards without drawing.
 * Text put straight on the canvas therefore takes part in these checks only when NoteText is
 * called for it.
 */
#include "shell/pages/page_surface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/forms/surface.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"

namespace shell {

namespace gui = platform::gui;

PageFactors PageFactors::FromShell() {
  const shell::ShellState& s = shell::state();
  // The values are matched by position, so their order must follow the fields of PageFactors.
  return {s.XFactor, s.YFactor, s.FontFactor, s.XPixelFactor, s.YPixelFactor};
}

PageFactors PageFactors::InScreenPixels() {
  PageFactors f = FromShell();
  const gui::ScreenMetrics screen = gui::screenMetrics();
  // At 12 twips a pixel a factor of 1 becomes 1.25: 100 design pixels are 1500 twips, which are
  // 125 pixels there. At 15 twips nothing changes. The font and pixel factors are left alone.
  f.x = static_cast<float>(f.x * 15.0 / screen.twipsPerPixelX);
  f.y = static_cast<float>(f.y * 15.0 / screen.twipsPerPixelY);
  return f;
}

// The comparisons are exact in single precision, so pass the literals with their f suffix. Any
// other value, 1 included, falls through to factors that are all 1.
PageFactors PageFactors::ForFontFactor(float fontFactor) {
  // The standard screen classes: 640 x 480 at 15 twips, 800 x 600 at 12,
  // 800 x 600 at 15, 1024 x 768 at 12 and 1024 x 768 at 15.
  if (fontFactor == 1.05f) return {1.0f, 1.0f, 1.05f, 1.0f, 1.0f};
  if (fontFactor == 1.25f) return {1.25f, 1.25f, 1.25f, 1.25f, 1.25f};
  if (fontFactor == 1.28f) return {1.28f, 1.28f, 1.28f, 1.6f, 1.6f};
  if (fontFactor == 1.6f) return {1.6f, 1.6f, 1.6f, 1.6f, 1.6f};
  return {};
}

// The canvas is not owned and must outlive the surface. Any negative width or height stands for
// the canvas's own.
PageSurface::PageSurface(gui::Canvas& canvas, const PageFactors& factors, int visibleWidth,
                         int visibleHeight)
    : canvas_(&canvas),
      factors_(factors),
      width_(visibleWidth < 0 ? canvas.width() : visibleWidth),
      height_(visibleHeight < 0 ? canvas.height() : visibleHeight) {}

PageSurface::PageSurface(forms::Surface& surface, const PageFactors& factors) : factors_(factors) {
  canvas_ = surface.canvas();
  // The scratch canvas takes the drawing calls when there is no real one, so the other methods
  // need no null check. It belongs to this surface and goes with it.
  if (!canvas_) {
    scratch_ = std::make_unique<gui::Canvas>(1, 1);
    canvas_ = scratch_.get();
  }
  // The size comes from the surface's scale and not from the canvas, so layout and TextOutside
  // still work with the real size over the 1 x 1 scratch canvas.
  width_ = static_cast<int>(std::lround(surface.toPixelsW(surface.ScaleWidth())));
  height_ = static_cast<int>(std::lround(surface.toPixelsH(surface.ScaleHeight())));
}

PageSurface::~PageSurface() = default;

double PageSurface::X() const { return canvas_->currentX(); }
double PageSurface::Y() const { return canvas_->currentY(); }
void PageSurface::X(double x) { canvas_->setCurrentX(x); }
void PageSurface::Y(double y) { canvas_->setCurrentY(y); }
void PageSurface::MoveTo(double x, double y) { canvas_->moveTo(x, y); }

// Replaces the whole font: a style left out of the call is turned off, whereas the setters below
// change one attribute each.
void PageSurface::Font(std::string_view name, double points, bool bold, bool italic,
                       bool underline) {
  gui::FontSpec spec;
  spec.name = std::string(name);
  spec.size = points;
  spec.bold = bold;
  spec.italic = italic;
  spec.underline = underline;
  canvas_->setFont(spec);
}
void PageSurface::FontName(std::string_view name) { canvas_->setFontName(name); }
void PageSurface::FontSize(double points) { canvas_->setFontSize(points); }
void PageSurface::Bold(bool on) { canvas_->setFontBold(on); }
void PageSurface::Italic(bool on) { canvas_->setFontItalic(on); }
void PageSurface::Underline(bool on) { canvas_->setFontUnderline(on); }
const gui::FontSpec& PageSurface::CurrentFont() const { return canvas_->font(); }

// At FontFactor 1.6 this is 15.6 points. Going through Font also clears bold, italic and
// underline.
void PageSurface::BodyFont() { Font("MS Sans Serif", 9.75 * FF()); }

void PageSurface::SmallFont(bool boldAt105) {
  Font("MS Sans Serif", 8.25 * FF(), boldAt105 && At(1.05f));
}

void PageSurface::Color(const QColor& color) { canvas_->setForeColor(color); }
QColor PageSurface::Color() const { return canvas_->foreColor(); }

// Neither draws nor moves the print position; the caller does the drawing.
void PageSurface::NoteText(const QRectF& rect, std::string_view text, std::string_view shown) {
  extents_.push_back({rect, std::string(text), std::string(shown)});
}

void PageSurface::Print(std::string_view text) {
  // An empty text leaves no extent, so PrintLine with no text adds nothing to the record.
  if (text.empty()) return;
  const double w = canvas_->textWidth(text);
  const double h = canvas_->lineHeight();
  // Recorded before printing, because printing moves the position that the rectangle starts from.
  // The raw bytes are kept beside their decoded form, which depends on the face in force now.
  extents_.push_back({QRectF(X(), Y(), w, h), std::string(text),
                      gui::decodeForFace(canvas_->font().name, text).toStdString()});
  canvas_->print(text, false);
}

void PageSurface::PrintLine(std::string_view text) {
  Print(text);
  EndLine();
}

void PageSurface::EndLine() { canvas_->endLine(); }
void PageSurface::Tab(int column) { canvas_->tab(column); }
double PageSurface::TW(std::string_view text) const { return canvas_->textWidth(text); }
double PageSurface::TH(std::string_view text) const { return canvas_->textHeight(text); }
double PageSurface::LineHeight() const { return canvas_->lineHeight(); }
double PageSurface::CharWidth() const { return canvas_->averageCharWidth(); }
double PageSurface::Ascent() const { return QFontMetricsF(canvas_->qfont()).ascent(); }
double PageSurface::XHeight() const { return QFontMetricsF(canvas_->qfont()).xHeight(); }
double PageSurface::CapHeight() const { return QFontMetricsF(canvas_->qfont()).capHeight(); }

void PageSurface::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  canvas_->line(x1, y1, x2, y2, color);
  // The position is set to the line's end explicitly; LineTo builds on this to chain strokes.
  canvas_->moveTo(x2, y2);
}
void PageSurface::LineTo(double x2, double y2, const QColor& color) {
  Line(X(), Y(), x2, y2, color);
}
void PageSurface::Box(double x1, double y1, double x2, double y2, const QColor& color) {
  canvas_->box(x1, y1, x2, y2, color);
}
void PageSurface::FilledBox(double x1, double y1, double x2, double y2, const QColor& color) {
  canvas_->filledBox(x1, y1, x2, y2, color);
}
void PageSurface::Circle(double cx, double cy, double radius, const QColor& color) {
  canvas_->circle(cx, cy, radius, color);
}
void PageSurface::DrawWidth(int pixels) { canvas_->setDrawWidth(pixels); }
int PageSurface::DrawWidth() const { return canvas_->drawWidth(); }
void PageSurface::DrawStyle(gui::DrawStyle style) { canvas_->setDrawStyle(style); }
void PageSurface::FillColor(const QColor& color) { canvas_->setFillColor(color); }
void PageSurface::FillStyle(gui::FillStyle style) { canvas_->setFillStyle(style); }
// Sets both colour and style, and later boxes keep this fill until it is changed. NoFill changes
// the style alone, so the colour stays set.
void PageSurface::SolidFill(const QColor& color) {
  FillColor(color);
  FillStyle(gui::FillStyle::Solid);
}
void PageSurface::NoFill() { FillStyle(gui::FillStyle::Transparent); }

// Clears the canvas but neither record: text extents stay until ClearTextExtents, and dividers
// stay as long as the surface does.
void PageSurface::Cls() { canvas_->cls(); }

void PageSurface::Divider(double xTop, double xBottom) {
  // Leaves the print position at the divider's foot, so set it again before printing a column.
  Line(xTop, 0, xBottom, height_, pagecolor::black);
  // A divider may lean either way, so its ends are sorted: from 300 at the top to 280 at the
  // bottom is kept as 280 to 300.
  dividers_.emplace_back(std::min(xTop, xBottom), std::max(xTop, xBottom));
}

std::vector<TextExtent> PageSurface::TextAcrossDividers() const {
  std::vector<TextExtent> out;
  for (const TextExtent& e : extents_)
    for (const auto& [x1, x2] : dividers_)
      if (e.rect.left() < x2 + 1 && e.rect.right() > x1 - 1) {
        // The range is widened by a pixel on each side: with a divider at 300, a text ending at
        // 299.5 counts and one ending at 299 does not. A leaning divider is tested over its full x
        // range, whatever the text's height on the page.
        out.push_back(e);
        // Stops at the first hit, so that a text crossing two dividers is listed once.
        break;
      }
  return out;
}

std::vector<TextExtent> PageSurface::TextOutside() const {
  std::vector<TextExtent> out;
  // Half a pixel of slack for positions that are not whole pixels.
  const QRectF inside(-0.5, -0.5, width_ + 1.0, height_ + 1.0);
  for (const TextExtent& e : extents_)
    if (!inside.contains(e.rect)) out.push_back(e);
  return out;
}

}  // namespace shell
