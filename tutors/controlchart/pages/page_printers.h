#pragma once
// The template's printers for pages drawn as text: coloured words inside a
// sentence, centred text, the raised comma, the statistical symbols (x-bar,
// x double bar, s-bar, R-bar, z, n, alpha, beta, approximately equal), the
// stacked fraction, underlined questions and the arrow head, and the parts a
// tutor's own formula printers are built from. Each prints at the surface's
// print position and moves it as printing does.

#include <QColor>
#include <string_view>

#include "platform/gui/canvas.h"
#include "tutors/controlchart/pages/page_surface.h"

namespace controlchart {

// Keeps the font and the print position's y of a printer and puts them back.
class FontKeeper {
 public:
  explicit FontKeeper(PageSurface& page, bool keepY = true);
  ~FontKeeper();
  FontKeeper(const FontKeeper&) = delete;
  FontKeeper& operator=(const FontKeeper&) = delete;
  double startY() const { return y_; }
  const platform::gui::FontSpec& font() const { return font_; }

 private:
  PageSurface& page_;
  platform::gui::FontSpec font_;
  double y_;
  bool keepY_;
};

// The type of a symbol: its size in body type, scaled with the type in force
// (so that symbols inside small text stay in proportion).
double SymbolSize(const PageSurface& page, const platform::gui::FontSpec& inForce,
                  double bodyPoints);

// Prints text in a colour without ending the line, then black again; ends the
// line when endLine is set.
void PrintInColor(PageSurface& page, const QColor& color, std::string_view text,
                  bool endLine = false);
void PrintRedOnForm(PageSurface& page, std::string_view text, bool endLine = false);
void PrintRedOnPicture(PageSurface& page, std::string_view text, bool endLine = false);
void PrintGreenOnForm(PageSurface& page, std::string_view text, bool endLine = false);
void PrintBlueOnForm(PageSurface& page, std::string_view text, bool endLine = false);
void PrintBlueOnPicture(PageSurface& page, std::string_view text, bool endLine = false);
void PrintMagentaOnForm(PageSurface& page, std::string_view text, bool endLine = false);

// The print position's x so that `text` in the current font is centred on the surface.
void CenterTextOnForm(PageSurface& page, std::string_view text);
void CenterTextOnPicture(PageSurface& page, std::string_view text);

// A larger comma raised 5 pixels (after a coloured term, a symbol or a clause).
void PrintRaisedComma(PageSurface& page);

// x-bar (the sample mean) and x double bar (the Center Line), in the current colour.
void PrintXBarSymbol(PageSurface& page);
void PrintXDoubleBarSymbol(PageSurface& page);

// "s" s-bar, "R" R-bar, "z" italic z, "n" italic n, "a" alpha, "b" beta,
// "=" approximately equal. Only the print position's x changes.
void PrintMathSymbol(PageSurface& page, std::string_view key);

// Numerator over a rule over denominator; the position ends at the rule's right end.
void PrintStackedFraction(PageSurface& page, std::string_view numerator,
                          std::string_view denominator);

// Width and line height of a symbol as PrintMathSymbol prints it.
struct SymbolBox {
  double width = 0, height = 0;
};
SymbolBox MeasureSymbol(PageSurface& page, std::string_view key);

// Prints text and draws a one-pixel black line under it, from where it began
// to where it ended, at the top of the next line; ends the line.
void PrintUnderlinedQuestion(PageSurface& page, std::string_view text);
// The line under a question printed in parts: from x1 to x2 at the y of the
// line below the print position's line (the position moves to the next line).
void UnderlineFrom(PageSurface& page, double x1, double x2);

// The two strokes of an arrow head at (x2, y2) of a line from (x1, y1), in
// palette colour `colour`.
void DrawArrowHead(PageSurface& page, double x1, double y1, double x2, double y2, int colour);

}  // namespace controlchart
