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
#include "shell/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart {

// The shell's printers the template's pages use under the template's names.
using shell::DrawArrowHead;
using shell::FontKeeper;
using shell::PrintInColor;
using shell::PrintRaisedComma;
using shell::PrintUnderlinedQuestion;
using shell::UnderlineFrom;

// The type of a chart's scale numbers and of the small labels on it: "Small
// Fonts" at 7 points scaled with the screen as the chart is (the type of the
// answer window's chart axes), so that at every screen class it stays above
// the least type a student reads.
inline constexpr double kChartLabelPoints = 7;
void ChartLabelFont(PageSurface& page);
// The least type a student reads, in points at any screen class's dots per
// inch (9 pixels at 96, 12 at 120).
inline constexpr double kLeastReadablePoints = 7;
// The type of a subscript hung from text in `points`: seven parts in ten
// (7 points under body type), never below the least a student reads.
double SubscriptPoints(double points);

// Prints a label that stands inside a chart's grid at the print position, on
// a ground of white a character wider than its line on each side and a
// quarter of a line higher above and below, so that the grid lines behind
// it stop short of its letters. The line a label names (a limit) is drawn
// after it, over the ground's edge. The ground reaches no further left than
// `groundLeft` (right of the chart's vertical axis): a label nearer to it
// moves right.
void PrintOnGrid(PageSurface& page, std::string_view text, double groundLeft = -1e9);

// The type of a symbol: its size in body type, scaled with the type in force
// (so that symbols inside small text stay in proportion).
double SymbolSize(const PageSurface& page, const platform::gui::FontSpec& inForce,
                  double bodyPoints);

void PrintRedOnForm(PageSurface& page, std::string_view text, bool endLine = false);
void PrintRedOnPicture(PageSurface& page, std::string_view text, bool endLine = false);
void PrintGreenOnForm(PageSurface& page, std::string_view text, bool endLine = false);
void PrintBlueOnForm(PageSurface& page, std::string_view text, bool endLine = false);
void PrintBlueOnPicture(PageSurface& page, std::string_view text, bool endLine = false);
void PrintMagentaOnForm(PageSurface& page, std::string_view text, bool endLine = false);

// The print position's x so that `text` in the current font is centred on the surface.
void CenterTextOnForm(PageSurface& page, std::string_view text);
void CenterTextOnPicture(PageSurface& page, std::string_view text);

// x-bar (the sample mean) and x double bar (the Center Line), in the current colour.
void PrintXBarSymbol(PageSurface& page);
void PrintXDoubleBarSymbol(PageSurface& page);

// "s" s-bar, "R" R-bar, "z" italic z, "n" italic n, "a" alpha, "b" beta,
// "=" approximately equal. Only the print position's x changes.
void PrintMathSymbol(PageSurface& page, std::string_view key);

// Numerator over a rule over denominator; the position ends at the rule's right end.
// Returns the lower edge of the denominator, where a line under the fraction may begin.
double PrintStackedFraction(PageSurface& page, std::string_view numerator,
                            std::string_view denominator);

// Width and line height of a symbol as PrintMathSymbol prints it.
struct SymbolBox {
  double width = 0, height = 0;
};
SymbolBox MeasureSymbol(PageSurface& page, std::string_view key);
// How far a symbol printed as PrintMathSymbol prints it reaches above the
// top of the line it stands on (0 when it stays within the line).
double SymbolRise(PageSurface& page, std::string_view key);

}  // namespace controlchart
