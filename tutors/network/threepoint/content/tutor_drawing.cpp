/*
 * Prints headings, formulas, a small activity network and a bell-shaped sketch of the three time
 * estimates straight onto the page surface it is given. The page's pen, ink, font size and bold
 * are shared state: most helpers that change them end with black ink, size 9.75 and no bold, so
 * the caller's text goes on as before. Font sizes are multiplied by the page's FF factor. The
 * network is built from the arc, arrow head and node helpers, and there the order of drawing
 * decides what covers what.
 */
#include "tutors/network/threepoint/content/tutor_drawing.h"

#include <cmath>
#include <string>

#include "shell/pages/page_printers.h"
#include "tutors/network/lib/tutor_page_kit.h"

namespace threepoint::content {

using shell::PageSurface;

void PrintHeading(PageSurface& page, std::string_view text, double size, int colour,
                  bool blankAfter) {
  shell::PrintTutorHeading(page, text, size, colour, blankAfter, shell::kFixedSizeHeading);
}

// The first row is printed piece by piece to measure where its "=" and its meaning begin. The
// other rows reuse those two places, so the columns line up although O, M and P differ in width.
void PrintTimeLegend(PageSurface& page) {
  ColPart(page, 8, "O  ");
  const double x1 = page.X();
  page.Print("=  ");
  const double x2 = page.X();
  page.PrintLine("Optimistic time");
  const auto row = [&](const char* letter, const char* meaning) {
    ColPart(page, 8, letter);
    page.X(x1);
    page.Print("=");
    page.X(x2);
    page.PrintLine(meaning);
  };
  row("M", "Most likely time");
  row("P", "Pessimistic time");
}

// Prints the 2 raised by 10 at the pen. Without endLine the pen comes back down, so text can go on
// along the same line. The small size and the light blue ink stay set either way, and the caller
// has to reset them.
void PrintSquareExponent(PageSurface& page, bool endLine) {
  page.FontSize(8.25 * page.FF());
  Ink(page, kLightBlue);
  page.Y(page.Y() - 10);
  if (endLine) {
    page.PrintLine("2");
  } else {
    page.Print("2");
    page.Y(page.Y() + 10);
  }
}

void PrintExpectedTimeFormula(PageSurface& page) {
  ColPart(page, 15, "E (Act) =   ");
  shell::PrintFraction(page, "O + 4M + P", "6", kLightBlue);
}

void PrintVarianceFormula(PageSurface& page) {
  ColPart(page, 15, "V (Act) =  ");
  shell::PrintFraction(page, "(P - O)", "36", kLightBlue);
  PrintSquareExponent(page, true);
  // The exponent leaves its ink and size behind, so they are put back here.
  Ink(page, kBlack);
  page.FontSize(9.75 * page.FF());
  page.Bold(false);
}

// textX is separate from the box's left edge, so the caller places the words within it. The box
// comes first, since the white text is printed over its black.
void ContinuationBox(PageSurface& page, double left, double top, double width, double textX) {
  page.FilledBox(left, top, left + width, top + 15 * page.YF(), shell::pagecolor::black);
  page.FontSize(8.25 * page.FF());
  page.Color(shell::pagecolor::white);
  page.MoveTo(textX, top);
  page.PrintLine("Continued on next page...");
  page.FontSize(9.75 * page.FF());
  Ink(page, kBlack);
}

// Fill and font are set first: the circle takes the current fill, and TW and TH measure the label
// in the current font to centre it. The fill is switched off at the end so that later shapes stay
// hollow.
void DrawTutorNode(PageSurface& page, std::string_view label, double x, double y) {
  page.SolidFill(shell::PaletteColor(kLightMagenta));
  Ink(page, kBlack);
  page.FontSize(8.25 * page.FF());
  page.Bold(true);
  page.Circle(x, y, 10 * page.XF(), shell::pagecolor::black);
  Ink(page, kWhite);
  page.MoveTo(x - page.TW(label) / 2, y - page.TH(label) / 2);
  page.PrintLine(label);
  page.MoveTo(x, y);
  Ink(page, kBlack);
  page.FontSize(9.75 * page.FF());
  page.Bold(false);
  page.NoFill();
}

void DrawTutorArc(PageSurface& page, std::string_view label, double x1, double y1, double x2,
                  double y2, int colour, const std::vector<network::Segment>& otherArcs) {
  const QColor line = shell::PaletteColor(colour);
  page.Color(line);
  page.FontSize(8.25 * page.FF());
  page.Bold(true);
  page.Line(x1, y1, x2, y2, line);
  // The label's length alone decides its ink: five characters give cyan, anything else black,
  // whatever the arc's colour.
  Ink(page, label.size() == 5 ? kCyan : kBlack);
  // Asks for a place centred over the arc's middle and one text height above it. From (105, 100)
  // to (175, 60) that middle is (140, 80). The sum expects arcs that run left to right, with x2
  // not below x1.
  network::MoveToArcLabel(page, label, x1 + std::abs(x2 - x1) / 2 - page.TW(label) / 2,
                          y1 + (y2 - y1) / 2 - page.TH(label), x1, y1, x2, y2, otherArcs);
  page.PrintLine(label);
  page.MoveTo(x2, y2);
  Ink(page, kBlack);
  page.FontSize(9.75 * page.FF());
  page.Bold(false);
}

void DrawTutorArrowHead(PageSurface& page, double x1, double y1, double x2, double y2, int colour) {
  shell::DrawArrowHead(page, x1, y1, x2, y2, colour, shell::ArrowTip::ShortOfNode);
}

void DrawExampleNetwork(PageSurface& page, double x, double y, bool pathColours) {
  struct Node {
    double x, y;
  };
  // Entry 0 is a filler, so that the index is the number printed in the node. The nodes stand 80
  // apart in two rows, 40 above and below y.
  const Node n[9] = {{0, 0},
                     {x, y},
                     {x + 80, y - 40},
                     {x + 80, y + 40},
                     {x + 160, y - 40},
                     {x + 160, y + 40},
                     {x + 240, y - 40},
                     {x + 240, y + 40},
                     {x + 320, y}};
  struct Arc {
    const char* label;
    int from, to;
    bool fromCentre, firstPath;
  };
  // The arcs marked firstPath are a, c, e and g, which lead through nodes 1, 2, 4, 6 and 8; with
  // pathColours they are light red and the others green.
  const Arc arcs[] = {{"a", 1, 2, false, true},  {"b", 1, 3, false, false},
                      {"d", 3, 5, false, false}, {"c", 2, 4, true, true},
                      {"e", 4, 6, false, true},  {"f", 5, 7, false, false},
                      {"h", 7, 8, false, false}, {"g", 6, 8, false, true}};
  const auto line = [&](const Arc& a) {
    return network::Segment{a.fromCentre ? n[a.from].x : n[a.from].x + 5, n[a.from].y,
                            n[a.to].x - 5, n[a.to].y};
  };
  // Each label keeps clear of every arc; the nodes go over the arcs' ends
  // (an arc from a node's centre would otherwise cross its number).
  std::vector<network::Segment> lines;
  // Gathered before anything is drawn, because the first label must already avoid arcs that come
  // later.
  for (const Arc& a : arcs) lines.push_back(line(a));
  for (const Arc& a : arcs) {
    const int arcColour = pathColours ? (a.firstPath ? kLightRed : kGreen) : kLightMagenta;
    const int headColour = pathColours ? arcColour : kLightBlue;
    const network::Segment s = line(a);
    DrawTutorArc(page, a.label, s.x1, s.y1, s.x2, s.y2, arcColour, lines);
    DrawTutorArrowHead(page, s.x1, s.y1, s.x2, s.y2, headColour);
  }
  for (int i = 1; i <= 8; ++i) DrawTutorNode(page, std::to_string(i), n[i].x, n[i].y);
}

// Only the starting point is scaled by XF and YF; the curve's width and height are fixed.
void DrawEstimateSketch(PageSurface& page, double x, double y, double share, int colour) {
  x *= page.XF();
  y *= page.YF();
  constexpr int n = 480;
  const QColor shade = shell::PaletteColor(colour);
  const QColor black = shell::pagecolor::black;
  double previousY = y;
  double lastX = x;
  const int width = page.DrawWidth();
  for (int i = 1; i <= n; ++i) {
    // t runs from about -3.33 to 3.32 and h peaks at 1, so the curve rises at most 50 above y.
    const double t = (i - 1 - n / 2.0) / 72.0;
    const double h = std::exp(-0.5 * t * t);
    const double px = x + i / 2.25;
    const double py = y - 50 * h;
    if (i > 1) page.Line(px, py, x + (i + 1) / 2.25, previousY, black);
    lastX = x + (i + 1) / 2.25;
    // Shades from the left up to the given share: 0.5 stops at step 239, just before the M at step
    // 240, and 0 shades nothing. The wider pen is for the shading alone, so the old width is
    // restored for the outline.
    if (i < n * share) {
      page.DrawWidth(2);
      page.Line(px, py + 2, px, y + 2, shade);
      page.DrawWidth(width);
    }
    if (i == 1) {
      page.MoveTo(px, y + 3);
      page.Print("O");
    } else if (i == 240) {
      page.MoveTo(px - 5, y + 3);
      page.Print("M");
      page.Line(px, py, px, y + 2, black);
    } else if (i == n) {
      page.MoveTo(px - 5, y + 3);
      page.Print("P");
    }
    previousY = py;
  }
  // The base line comes last, over the feet of the shading, and ends where the outline ended.
  page.Line(x, y + 2, lastX, y + 2, black);
}

}  // namespace threepoint::content
