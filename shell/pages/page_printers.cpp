/*
 * Prints small pieces of tutor text by setting the page surface's font, colour and print position,
 * printing, and then putting some of that state back. All state lives in the surface, so the order
 * of calls matters. PrintTutorHeading and PrintFraction bring back the former colour, while
 * PrintInColor and PrintCaptionAccessKey end in black. Colours given as numbers go through
 * PaletteColor, which turns a number out of range into black.
 */
#include "shell/pages/page_printers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gui/palette.h"
#include "platform/gui/screen.h"

namespace shell {

namespace gui = platform::gui;

// The font is kept as a copy, so later changes on the page do not reach it. The page is held by
// reference and must outlive the keeper.
FontKeeper::FontKeeper(PageSurface& page, bool keepY)
    : page_(page), font_(page.CurrentFont()), y_(page.Y()), keepY_(keepY) {}

FontKeeper::~FontKeeper() {
  // The whole font goes back in one call; x and the text colour stay as the printing left them.
  page_.canvas().setFont(font_);
  if (keepY_) page_.Y(y_);
}

QColor PaletteColor(int n) {
  if (n < 0 || n > 15) return pagecolor::black;
  return gui::qbColor(n);
}

void PrintInColor(PageSurface& page, const QColor& color, std::string_view text, bool endLine) {
  page.Color(color);
  page.Print(text);
  page.Color(pagecolor::black);
  if (endLine) page.EndLine();
}

void CenterText(PageSurface& page, std::string_view text) {
  // The width is measured in the font in force, so set the font first. A text wider than the
  // surface starts left of it: 240 on 200 pixels gives x = -20.
  page.X(page.Width() / 2.0 - page.TW(text) / 2.0);
}

double HeadingPoints(double size, float fontFactor) {
  // Plain scaling would give 19.2 here and 15.36 below. The f suffix matters, since a float
  // holding 1.6f does not equal the double 1.6.
  if (size == 12 && fontFactor == 1.6f) return 24;
  if (size == 12 && fontFactor == 1.28f) return 18;
  return size * fontFactor;
}

void PrintTutorHeading(PageSurface& page, std::string_view text, double size, int colour,
                       bool blankAfter, HeadingRule rule) {
  const double former = page.CurrentFont().size;
  const QColor formerColor = page.Color();
  page.FontSize(rule.scaleByFontFactor ? HeadingPoints(size, page.factors().font) : size);
  page.Underline(true);
  page.Bold(true);
  page.Color(PaletteColor(colour));
  // The column is counted in the current font, so the tab comes after the heading's size and bold
  // are set.
  page.Tab(4);
  page.PrintLine(text);
  if (blankAfter) page.EndLine();
  page.Underline(false);
  page.Bold(false);
  // With rounding, a body size of 9.75 comes back as 10.
  page.FontSize(rule.roundFormerSize ? std::round(former) : former);
  page.Color(formerColor);
}

void PrintFraction(PageSurface& page, std::string_view numerator, std::string_view denominator,
                   int colour) {
  const double former = page.CurrentFont().size;
  const QColor formerColor = page.Color();
  const QColor color = PaletteColor(colour);
  // The fraction's places are whole twips of this screen.
  const double twips = gui::screenMetrics().twipsPerPixelY;
  // At 15 twips a pixel, 10.03 pixels are 150.45 twips, rounded to 150 and so to 10 pixels.
  auto whole = [twips](double px) { return std::round(px * twips) / twips; };
  const double x0 = whole(page.X());
  const double y0 = whole(page.Y());
  page.Y(y0 - 100 / twips);
  const double wn = page.TW(numerator);
  const double wd = page.TW(denominator);
  const double w = std::max(wn, wd);
  const double xEnd = whole(x0 + w);
  page.Color(color);
  // The narrower text is centred in the wider one's width: widths 10 and 20 start the numerator 5
  // pixels in.
  page.X(x0 + (w - wn) / 2);
  page.PrintLine(numerator);
  const double barY = page.Y();
  page.Line(x0, barY, x0 + w, barY, color);
  page.FontName("Ms Sans serif");
  // Drawing the bar left the print position at its right end, so the denominator needs its own
  // move.
  page.MoveTo(x0 + (w - wd) / 2, barY);
  page.Print(denominator);
  // Going back to y0 also undoes the 100 twips by which the numerator was raised.
  page.MoveTo(xEnd, y0);
  page.Color(formerColor);
  page.FontSize(former);
}

void PrintCaptionText(PageSurface& page, std::string_view text, const QColor& color) {
  PrintInColor(page, color, text);
}

void PrintCaptionAccessKey(PageSurface& page, std::string_view text, const QColor& color) {
  // Needed because substr(1) throws std::out_of_range on an empty view.
  if (text.empty()) return;
  page.Color(color);
  page.Underline(true);
  page.Print(text.substr(0, 1));
  page.Underline(false);
  page.Print(text.substr(1));
  page.Color(pagecolor::black);
}

void UnderlineFrom(PageSurface& page, double x1, double x2) {
  // The line is ended first, so that Y is the top of the next line, where the rule is drawn.
  page.EndLine();
  const double y = page.Y();
  page.Line(x1, y, x2, y, pagecolor::black);
  page.MoveTo(0, y);
}

void PrintUnderlinedQuestion(PageSurface& page, std::string_view text) {
  const double x1 = page.X();
  page.Print(text);
  // The end x is read before UnderlineFrom ends the line and the position leaves the text.
  UnderlineFrom(page, x1, page.X());
}

void PrintRaisedComma(PageSurface& page) {
  // The comma of a larger type, raised so that it sits on the line's baseline;
  // the type in force before comes back (small and body text alike).
  const double size = page.CurrentFont().size;
  // Body type of 9.75 points gives a comma of 13.5, and other sizes scale alike.
  page.FontSize(size * 13.5 / 9.75);
  page.Y(page.Y() - 5);
  page.Print(",");
  page.Y(page.Y() + 5);
  page.FontSize(size);
}

void DrawArrowHead(PageSurface& page, double x1, double y1, double x2, double y2, int colour,
                   ArrowTip tip) {
  const QColor c = PaletteColor(colour);
  const double halfAngle = 0.2619047619047619;  // pi / 12 with pi taken as 22 / 7
  // Vertical and horizontal lines are handled first, which also keeps the division for the slope
  // away from zero. Both ignore `tip`. From (50, 0) to (50, 100) the tip is at y 91 and the
  // strokes end at (47, 81) and (53, 81).
  if (x1 == x2) {
    const double dir = y2 > y1 ? 1 : -1;
    const double tipY = y2 - 9 * dir;
    page.Line(x2, tipY, x2 - 3, tipY - 10 * dir, c);
    page.Line(x2, tipY, x2 + 3, tipY - 10 * dir, c);
  } else if (y1 == y2) {
    const double dir = x2 > x1 ? 1 : -1;
    const double tipX = x2 - 9 * dir;
    page.Line(tipX, y2, tipX - 10 * dir, y2 - 3, c);
    page.Line(tipX, y2, tipX - 10 * dir, y2 + 3, c);
  } else {
    const double theta = std::atan((y2 - y1) / (x2 - x1));
    // Dividing by the cosine makes each stroke reach 10 pixels back when measured along the line,
    // before rounding.
    const double length = 10 / std::cos(halfAngle);
    // atan gives the same angle for both directions of a line, so the sign turns the strokes back
    // towards (x1, y1).
    const double sign = x2 > x1 ? -1 : 1;
    double tx = x2, ty = y2;
    if (tip == ArrowTip::ShortOfNode) {
      // For a line from (0, 0) to (30, 40) the cosine is 0.6 and the sine 0.8, so the tip moves to
      // (24, 32).
      tx = x2 + sign * std::round(10 * std::cos(theta));
      ty = y2 + sign * std::round(10 * std::sin(theta));
    }
    const double d1x = std::round(length * std::cos(theta + halfAngle));
    const double d1y = std::round(length * std::sin(theta + halfAngle));
    const double d2x = std::round(length * std::cos(theta - halfAngle));
    const double d2y = std::round(length * std::sin(theta - halfAngle));
    page.Line(tx, ty, tx + sign * d1x, ty + sign * d1y, c);
    page.Line(tx, ty, tx + sign * d2x, ty + sign * d2y, c);
  }
  // The strokes moved the print position; this returns it to the line's end, so that a following
  // LineTo goes on from there.
  page.MoveTo(x2, y2);
}

}  // namespace shell
