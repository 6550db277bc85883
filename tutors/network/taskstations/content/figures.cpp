/*
 * Draws circles, arrows and built-up formulas on a page surface, whose print position and font are
 * the state that all the functions share. A function that changes the font notes it first and puts
 * it back, or ends in the body font. Positions needed later are read before anything is printed,
 * because printing moves them.
 */
#include "tutors/network/taskstations/content/figures.h"

#include <cmath>
#include <utility>

#include "shell/pages/page_printers.h"
#include "tutors/network/lib/tutor_page_kit.h"

namespace taskstations::content {

using network::kBlack;
using network::kBlue;
using network::kLightMagenta;

// The label ends its line, so the print position is lost; callers that still need the centre must
// have kept it.
void DrawNodeLabel(shell::PageSurface& page, double x, double y, char letter) {
  const double above = page.At(1.05f) || page.At(1.28f) ? 27 : 25;
  page.MoveTo(x - 4 * page.XF(), y - above * page.YF());
  page.PrintLine(std::string(1, letter));
}

namespace {

// The end to aim an arrow head at so that it touches a circle of radius
// 10 x XFactor centred at (x2, y2): the head's strokes stand about 10 pixels
// short of the point they are given.
std::pair<double, double> HeadTarget(const shell::PageSurface& page, double x1, double y1,
                                     double x2, double y2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // At XF 1.6 the radius is 16 and back is 6: on a line from 0 to 64 the head aims at 58 and stops
  // near 48, the circle's edge. Below 1 back is negative, so a zero length needs its own test
  // against dividing by zero.
  const double back = 10 * page.XF() - 10;
  if (length <= back || length == 0) return {x2, y2};
  return {x2 - (x2 - x1) / length * back, y2 - (y2 - y1) / length * back};
}

void Head(shell::PageSurface& page, double x1, double y1, double x2, double y2) {
  const auto [hx, hy] = HeadTarget(page, x1, y1, x2, y2);
  // Keep a horizontal or vertical line exactly so, as the head's rule asks.
  const double tx = x1 == x2 ? x2 : hx, ty = y1 == y2 ? y2 : hy;
  shell::DrawArrowHead(page, x1, y1, tx, ty, kLightMagenta, shell::ArrowTip::ShortOfNode);
}

}  // namespace

void DrawTaskNode(shell::PageSurface& page, char letter, bool withStub) {
  // Read first, as the circle and the label move the print position.
  const double x = page.X(), y = page.Y();
  const QColor magenta = shell::PaletteColor(kLightMagenta);
  page.SolidFill(magenta);
  page.Circle(x, y, 10 * page.XF(), shell::PaletteColor(kBlack));
  page.NoFill();
  DrawNodeLabel(page, x, y, letter);
  if (!withStub) return;
  const double end = x + 40 * page.XF();
  Head(page, x, y, end, y);
  // Drawn after the head so that the print position ends at the stub's tip, where a chain's next
  // circle is centred.
  page.Line(x, y, end, y, magenta);
}

void DrawTaskArrow(shell::PageSurface& page, double x1, double y1, double x2, double y2) {
  page.Line(x1, y1, x2, y2, shell::PaletteColor(kLightMagenta));
  Head(page, x1, y1, x2, y2);
  // Leaves the print position at the target's centre, whatever the head's strokes did to it.
  page.MoveTo(x2, y2);
}

void DrawDiagonalArrow(shell::PageSurface& page, double x, double y, double d) {
  Head(page, x, y, x + d, y + d);
  page.Line(x, y, x + d, y + d, shell::PaletteColor(kLightMagenta));
}

void DrawFraction(shell::PageSurface& page, std::string_view numerator,
                  std::string_view denominator, int colour) {
  shell::PrintFraction(page, numerator, denominator, colour);
}

void PrintSumOf(shell::PageSurface& page, std::string_view after) {
  const platform::gui::FontSpec font = page.CurrentFont();
  page.FontName("Symbol");
  page.Print("S");
  page.FontName(font.name);
  page.Print(after);
}

void PrintSumFraction(shell::PageSurface& page, double barWidth, double barDrop, double tDrop,
                      int colour) {
  const platform::gui::FontSpec font = page.CurrentFont();
  // The starting corner is kept because the bar and the denominator are placed from it after the
  // numerator has moved the position.
  const double top = page.Y(), barX = page.X(), barY = top + barDrop;
  page.Print("D x ");
  page.FontName("Symbol");
  page.Print("S ");
  page.Font("MS Sans Serif", 9.75 * page.FF(), font.bold, font.italic);
  page.Y(top + tDrop);
  page.Print("t");
  page.Line(barX, barY, barX + barWidth, barY, shell::PaletteColor(colour));
  // The font goes back before "OT" is measured, or the centring would use the wrong width. With a
  // bar of 60 and a text 20 wide, "OT" starts 20 in.
  page.Font(font.name, font.size, font.bold, font.italic);
  page.MoveTo(barX + (barWidth - page.TW("OT")) / 2, barY);
  page.PrintLine("OT");
}

void PrintMinStationsFormula(shell::PageSurface& page) {
  page.Font("MS Sans Serif", 12 * page.FF(), true);
  network::Ink(page, kBlue);
  network::ColPart(page, 15, "N");
  // The subscript, 10 pixels lower in the small size, then back up.
  const double top = page.Y();
  page.FontSize(8.25 * page.FF());
  page.Y(top + 10 * page.YF());
  page.Print("min");
  page.Y(top);
  page.FontSize(12 * page.FF());
  page.Print("  =  ");
  PrintSumFraction(page, 60 * page.XF(), 22 * page.YF(), 2 * page.YF(), kBlue);
  page.Font("MS Sans Serif", 9.75 * page.FF());
  network::Ink(page, kBlack);
}

}  // namespace taskstations::content
