/*
 * Draws the coloured text, headings and small network pictures that the pages are built from. Ink,
 * font, fill and line style belong to the surface and outlast a call, so Part returns to black ink
 * and the two drawing functions end through Body with bold off. A caller that wants bold or
 * another size after a drawing has to set it again.
 */
#include "tutors/network/netdiagram/content/page_kit.h"

#include <cmath>

#include "shell/pages/page_printers.h"
#include "tutors/network/lib/tutor_page_kit.h"
#include "tutors/network/lib/geometry.h"

namespace netdiagram::content {

using shell::PageSurface;

void Part(PageSurface& page, std::string_view text, int colour) {
  Ink(page, colour);
  page.Print(text);
  Ink(page, kBlack);
}

void Heading(PageSurface& page, std::string_view text, double size, bool blankAfter) {
  shell::PrintTutorHeading(page, text, size, kLightBlue, blankAfter);
}

void Body(PageSurface& page, bool bold) {
  page.Font("MS Sans Serif", 9.75 * page.FF(), bold);
  Ink(page, kBlack);
}

std::string Joined(std::string_view letters, std::string_view joint) {
  std::string out;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) out += joint;
    out += letters[i];
  }
  return out;
}

void DrawExampleNode(PageSurface& page, std::string_view label, double x, double y) {
  page.SolidFill(shell::PaletteColor(kLightMagenta));
  page.Font("MS Sans Serif", 8.25 * page.FF(), true);
  page.Circle(x, y, 10 * page.XF(), shell::pagecolor::black);
  Ink(page, kWhite);
  page.MoveTo(x - 4 * page.XF(), y - 6 * page.YF());
  page.Print(label);
  page.MoveTo(x, y);
  // Without this, shapes drawn later would be filled in the node's colour.
  page.NoFill();
  Body(page, false);
}

void DrawExampleActivity(PageSurface& page, std::string_view label, double x1, double y1, double x2,
                         double y2, bool dotted, const std::vector<network::Segment>& otherLines) {
  page.Font("MS Sans Serif", 8.25 * page.FF(), true);
  if (dotted) page.DrawStyle(platform::gui::DrawStyle::DashDotDot);
  page.Line(x1, y1, x2, y2, shell::pagecolor::black);
  // Back to solid before the arrow head, whose strokes are not dotted even on a dotted line.
  page.DrawStyle(platform::gui::DrawStyle::Solid);
  const network::ArrowStyle style{network::ArrowScaling::ByFactorsOnForm, page.XF(), page.YF()};
  const auto head = network::ArrowHeadSegments(x1, y1, x2, y2, style);
  if (!label.empty()) {
    // The label keeps clear of the arrow head too.
    std::vector<network::Segment> avoid = otherLines;
    avoid.insert(avoid.end(), head.begin(), head.end());
    // Told by length alone: a label of five characters is treated as "dummy".
    const bool dummy = label.size() == 5;
    page.FontName("MS serif");
    Ink(page, dummy ? kCyan : kBlack);
    // For a line from 30 to 75 at XFactor 1 this gives 30 + 22.5 + 2 = 54.5, or 34.5 for a dummy.
    const double x = x1 + std::abs(x2 - x1) / 2 + 2 * page.XF() - (dummy ? 20 * page.XF() : 0);
    network::MoveToArcLabel(page, label, x, y1 + (y2 - y1) / 2 - 14 * page.YF(), x1, y1, x2, y2,
                            avoid);
    page.Print(label);
    page.FontName("MS Sans Serif");
  }
  for (const network::Segment& s : head)
    page.Line(s.x1, s.y1, s.x2, s.y2, shell::PaletteColor(kLightMagenta));
  page.MoveTo(x2, y2);
  Body(page, false);
}

}  // namespace netdiagram::content
