#pragma once
// The template's printers for pages drawn as text: coloured words inside a
// sentence, centred text, the raised comma, the statistical symbols (x-bar,
// x double bar, s-bar, R-bar, z, n, alpha, beta, approximately equal) and the
// formulas built from them (stacked fraction, Center Line, s-bar, control
// limits and their legend), underlined questions and the arrow head. Each
// prints at the surface's print position and moves it as printing does.

#include <QColor>
#include <string_view>

#include "platform/gui/canvas.h"
#include "tutors/controlchart/pages/page_surface.h"

namespace controlchart {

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

// Center Line = x double bar = (sum of mean x) / (# of Samples); with prefix,
// the blue "Center Line" label first.
void PrintCenterLineFormula(PageSurface& page, bool prefix);

// s-bar = (sum of standard deviations) / (# of Samples). With align, the
// " =  " starts at column x the width of "X" (the s-bar just before it).
void PrintSBarFormula(PageSurface& page, int column, bool align = false);

// x double bar +/- z s-bar over the square root of n: "UCL" gives plus, "LCL" minus.
void PrintControlLimitFormula(PageSurface& page, std::string_view which);

// The definition of the current limit and the legend of its symbols.
struct LegendContext {
  int step = 2;            // 2 upper limit, 3 lower limit
  int hintPage = 0;        // HintPage
  bool zFromTable = true;  // LimitKind is not 0: z from the z table
};
void PrintControlLimitLegend(PageSurface& page, int column, const LegendContext& context);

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
