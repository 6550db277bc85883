/*
 * Draws the normal curve with its shaded region and writes the probability statement under it, and
 * draws the schematic table excerpt. Both curve functions go through drawCurve, which switches the
 * surface to twips for the curve library and then puts the page's own scale and cursor line back.
 * They differ in how the left end is given and in how the caption is placed. The excerpt takes its
 * geometry from LayOutExcerpt, which draws nothing and can be checked on its own.
 */
#include "tutors/failuretime/gausslife/page_curves.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/stats/normal_curve.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/gausslife/rozur_labels.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace gausslife {

namespace {

std::string boundText(float v) { return forms::ShortestText(v); }

}  // namespace

std::string RegionStatement(const Region& r, const char* variable) {
  const std::string v = variable;
  switch (r.form) {
    case Region::Upper:
      return "P( " + v + " > " + boundText(r.a) + " )";
    case Region::Lower:
      return "P( " + v + " < " + boundText(r.a) + " )";
    case Region::Between:
      return "P( " + boundText(r.a) + " < " + v + " < " + boundText(r.b) + " )";
    case Region::Whole:
      break;
  }
  // Only the whole curve gets here; the other forms return from the switch.
  return "P( -inf < " + v + " < inf)";
}

namespace {

// Draws the curve with its axis from `left` (design twips) on the cursor's
// line; the cursor stays there. Returns the axis's right end in the
// surface's units.
double drawCurve(failuretime::PageWriter& w, double indent, const PageCurve& c) {
  forms::Form& f = w.surface();
  const shell::ShellState& s = shell::state();
  // The page keeps its own scale; the curve is drawn in twips.
  const double left = f.ScaleLeft(), top = f.ScaleTop(), width = f.ScaleWidth(),
               height = f.ScaleHeight();
  const double startY = f.CurrentY();
  // This must be converted before ScaleMode changes, because vbUser means the scale in force at
  // the time of the call. Taking off `top` makes it a distance from the surface's upper edge.
  const double yTwips = f.ScaleY(startY - top, forms::vbUser, forms::vbTwips);
  f.ScaleMode(forms::vbTwips);
  // The axis reaches four standard deviations to each side: a mean of 7.5 with 0.75 runs from 4.5
  // to 10.5.
  const float end = c.mean + 4 * c.sd, start = c.mean - 4 * c.sd;
  float lower = c.region.a, upper = c.region.b;
  if (c.region.form == Region::Upper) upper = end;
  // A one-sided region keeps its only bound in `a`, so for Lower it moves to the upper end and the
  // axis start takes its place.
  if (c.region.form == Region::Lower) {
    lower = start;
    upper = c.region.a;
  }
  if (c.region.form == Region::Whole) {
    lower = start;
    upper = end;
  }
  // The curve library sizes the curve to the screen itself, so it is given
  // the design scale; the labels go by the scale on this screen.
  const float m = c.scale > 0 ? c.scale : c.small ? 0.3f : 0.4f;
  shell::DrawNormalRozur(
      f, indent * s.XFactor, yTwips, m, m,
      {forms::vbWhite, c.small ? failuretime::kRed : failuretime::kGivenColour, forms::vbWhite},
      c.mean, end, lower, upper, "0", c.label, "0", {},
      GaussCurveStyle(m * s.XFactor, {c.marks, c.boundIsZ, c.boundIsMinusZ}));
  // Read after the drawing, which places the axis. The state is in pixels, hence twipsPerPixelX.
  const shell::RozurState& st = shell::rozurState();
  const double rightTwips = (st.originX + st.axisWidth) * forms::twipsPerPixelX();
  const double leftTwips = indent * s.XFactor;
  // The user scale has to be back before the cursor is set and the right end converted, as both
  // are in the page's units.
  f.Scale(left, top, left + width, top + height);
  f.CurrentY(startY);
  f.CurrentX(left + f.ScaleX(leftTwips, forms::vbTwips, forms::vbUser));
  return left + f.ScaleX(rightTwips, forms::vbTwips, forms::vbUser);
}

}  // namespace

double DrawPageCurve(failuretime::PageWriter& w, double indent, const PageCurve& c) {
  forms::Form& f = w.surface();
  const double curveLeft = f.ScaleX(indent * shell::state().XFactor, forms::vbTwips, forms::vbUser);
  const double right = drawCurve(w, indent, c);
  w.Down(350);
  if (c.caption) {
    const std::string statement = RegionStatement(c.region, c.captionInT ? "T" : "z");
    const double middle = f.ScaleLeft() + (curveLeft + right - 2 * f.ScaleLeft()) / 2;
    const double x = f.TextWidth("x");
    // The caption's start is rounded to a whole number of "x" widths, since Line is given a
    // column, and is held at 1 or more when the statement is wide.
    const int column = static_cast<int>(std::lround((middle - f.TextWidth(statement) / 2) / x));
    w.Line({failuretime::Black(statement)}, column < 1 ? 1 : column);
  }
  return right;
}

double DrawShadedRozur(failuretime::PageWriter& w, double left, const PageCurve& c) {
  forms::Form& f = w.surface();
  // drawCurve multiplies the indent by XFactor, so it is divided out here and the axis starts
  // exactly at `left`.
  const double indent =
      f.ScaleX(left - f.ScaleLeft(), forms::vbUser, forms::vbTwips) / shell::state().XFactor;
  const double right = drawCurve(w, indent, c);
  if (!c.caption) return right;
  // Centred by the width of a template statement of the form.
  const std::string statement = RegionStatement(c.region, c.captionInT ? "T" : "z");
  // With a fixed template the caption starts at the same place whatever digits the bounds have; a
  // longer statement runs further to the right.
  const double templateWidth =
      f.TextWidth(c.region.form == Region::Between ? "P( b.02 < z < a.03 )" : "P( z < a.0 )");
  w.Down(500);
  w.LineAt(left + (right - left - templateWidth) / 2, {failuretime::Black(statement)});
  return right;
}

void DrawTableExcerpt(failuretime::PageWriter& w, float column, float row, double value) {
  forms::Form& f = w.surface();
  // Cursor, font and ink are saved here and put back at the end, so the page goes on printing as
  // before.
  const double x0 = f.CurrentX(), y0 = f.CurrentY();
  const std::string face = f.FontName();
  const float size = f.FontSize();
  const forms::Color ink = f.ForeColor();
  const auto box = [&f](double x, double y, double width, double height) {
    f.Line(x, y, x + width, y + height, forms::vbBlack, forms::LineShape::Box);
  };
  // The frame is a 300 wide heading column beside a body of ten 400 wide columns, and a 200 high
  // heading row above 2000 of rows.
  box(x0, y0, 4300, 2200);
  box(x0, y0, 300, 200);
  box(x0 + 300, y0 + 200, 4000, 2000);
  f.FontName("MS Serif");
  f.FontSize(failuretime::kSmallPrintPoints * shell::state().FontFactor);
  // Measured only after the small font is set, because the layout and the centring depend on that
  // font's widths and height.
  const double h = f.TextHeight("0");
  const auto centred = [&f](const std::string& t, double cx, double top) {
    f.CurrentX(cx - f.TextWidth(t) / 2);
    f.CurrentY(top);
    f.PrintPart(t);
  };
  f.ForeColor(failuretime::kBlue);
  centred("z", x0 + 150, y0 + (200 - h) / 2);
  const std::string cellText = forms::ShortestText(static_cast<float>(value));
  const ExcerptCell cell =
      LayOutExcerpt(x0, y0, column, row, h, f.TextWidth(cellText), f.TextWidth("0") / 2);
  const double columnLeft = cell.left, rowTop = cell.top, columnMiddle = cell.left + cell.width / 2;
  const std::string columnText = forms::Format(column, "0.00");
  centred(columnText, columnMiddle, y0 + (200 - h) / 2);
  const std::string rowText = forms::Format(row, "0.0");
  centred(rowText, x0 + 200, rowTop + (200 - h) / 2);
  box(x0, rowTop, 4300, 200);
  box(columnLeft, y0, cell.width, 2200);
  const int fillStyle = f.FillStyle();
  const forms::Color fill = f.FillColor();
  f.FillStyle(0);
  f.FillColor(forms::RGB(192, 192, 192));
  // The grey goes on after the row and column outlines and would cover their lines, so the cell's
  // border is drawn again and its value printed last.
  f.Line(columnLeft, rowTop, columnLeft + cell.width, rowTop + 200, forms::RGB(192, 192, 192),
         forms::LineShape::BoxFill);
  f.FillStyle(fillStyle);
  f.FillColor(fill);
  box(columnLeft, rowTop, cell.width, 200);
  centred(cellText, columnMiddle, rowTop + (200 - h) / 2);
  f.ForeColor(ink);
  f.FontName(face);
  f.FontSize(size);
  f.CurrentX(x0);
  f.CurrentY(y0);
  // Puts the drawn figures into the page's text, where the program test looks for them, for
  // example "row 1.2, column 0.08: 0.3997".
  w.Note("Table excerpt: row " + rowText + ", column " + columnText + ": " + cellText);
}

ExcerptCell LayOutExcerpt(double x, double y, float column, float row, double textHeight,
                          double valueWidth, double blank) {
  // Rounding is needed because a float such as 0.08 times 100 may fall just short of 8, and a
  // plain cast would then pick the column before.
  const long k = std::lround(column * 100);
  // The share of the way down the body: 1.2 gives 12 / 30 = 0.4, and -1.2 gives (30 - 12) / 30 =
  // 0.6.
  const double share = row > 0 ? row * 10 / 30 : (30 + row * 10) / 30;
  // The cap at 4000 also keeps the lower limit of the clamp below from passing its upper one,
  // which std::clamp does not allow.
  const double width = std::min(std::max(400.0, valueWidth + 2 * blank), 4000.0);
  const double middle = x + 300 + 400.0 * static_cast<double>(k) + 200;
  // A widened column is pushed back inside the body. For column 0.09 and width 600 the middle is x
  // + 4100, so the left would be x + 3800 but is held at x + 3700.
  const double left = std::clamp(middle - width / 2, x + 300, x + 4300 - width);
  return {left, y + 200 + (2000 - textHeight) * share, width};
}

}  // namespace gausslife
