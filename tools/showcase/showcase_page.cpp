#include "tools/showcase/showcase_page.h"

#include <numbers>
#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/palette.h"

namespace showcase {

using platform::gui::Canvas;
using platform::gui::DrawStyle;
using platform::gui::FillStyle;
using platform::gui::qbColor;

namespace {

void drawPalette(Canvas& c, int left, int top) {
  c.setFont({"Small Fonts", 6});
  for (int n = 0; n < 16; ++n) {
    const int x = left + (n % 8) * 34, y = top + (n / 8) * 34;
    c.filledBox(x, y, x + 24, y + 20, qbColor(n));
    c.box(x, y, x + 24, y + 20, qbColor(0));
    c.moveTo(x + 8, y + 22);
    c.print(std::to_string(n), false);
  }
}

void drawFonts(Canvas& c, int left, int top) {
  const char* faces[] = {"MS Sans Serif", "Small Fonts", "Arial", "Times New Roman", "Courier New"};
  c.moveTo(left, top);
  for (const char* face : faces) {
    c.setFont({face, face == std::string("Small Fonts") ? 6.0 : 9.75});
    c.setCurrentX(left);
    c.print(std::string(face) + ": Aa Bb Cc 012345");
  }
  c.setFont({"Times New Roman", 12, false, true});
  c.setCurrentX(left);
  c.print("Symbol: ", false);
  c.setFont({"Symbol", 12});
  c.print("abgdsmpS \xE5\xD6\xB1\xA3\xB3@\xBB\xA5",
          true);  // Greek letters, sum, root, signs, infinity
  c.setFont({"MS Sans Serif", 9.75, true});
  c.setCurrentX(left);
  c.setForeColor(qbColor(12));
  c.print("Red ", false);
  c.setForeColor(qbColor(9));
  c.print("blue ", false);
  c.setForeColor(qbColor(13));
  c.print("magenta", true);
  c.setForeColor(qbColor(0));
}

void drawPrimitives(Canvas& c, int left, int top) {
  const DrawStyle styles[] = {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dot, DrawStyle::DashDot,
                              DrawStyle::DashDotDot};
  for (int i = 0; i < 5; ++i) {
    c.setDrawStyle(styles[i]);
    c.line(left, top + 6 * i, left + 110, top + 6 * i, qbColor(1 + i));
  }
  c.setDrawStyle(DrawStyle::Solid);
  c.setDrawWidth(3);
  c.line(left + 120, top, left + 220, top + 24, qbColor(12));
  c.setDrawWidth(1);
  c.box(left, top + 40, left + 50, top + 80);
  c.setFillStyle(FillStyle::DiagonalCross);
  c.setFillColor(qbColor(9));
  c.box(left + 60, top + 40, left + 110, top + 80);
  c.filledBox(left + 120, top + 40, left + 170, top + 80, qbColor(3));
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(qbColor(14));
  c.circle(left + 205, top + 60, 20, qbColor(0));
  c.setFillColor(qbColor(10));
  c.arc(left + 255, top + 60, 20, -std::numbers::pi / 4, -7 * std::numbers::pi / 4, qbColor(0));
  c.setFillStyle(FillStyle::Transparent);
  c.circle(left + 310, top + 60, 26, qbColor(5), 0.5);
  c.arc(left + 370, top + 70, 22, 0, std::numbers::pi, qbColor(8));
}

}  // namespace

void drawShowcasePage(Canvas& c) {
  c.setBackColor(qbColor(15));
  c.setFont({"Times New Roman", 15.75, true});
  c.setForeColor(qbColor(1));
  c.moveTo(12, 8);
  c.print("Marlowick layer showcase");
  c.setForeColor(qbColor(0));
  c.line(12, c.currentY() + 2, c.width() - 12, c.currentY() + 2, qbColor(12));
  drawPalette(c, 12, 48);
  drawFonts(c, 300, 48);
  drawPrimitives(c, 12, 200);
}

}  // namespace showcase
