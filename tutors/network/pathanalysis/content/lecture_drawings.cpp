/*
 * Draws the two lecture example networks on a page surface and reports the rectangle they cover.
 * DrawLectureExample chooses the figure and puts back the pen position and bold setting
 * afterwards. The figure functions work out the node positions, draw the arcs and then the nodes
 * on top. Drawing a node or an arc ends by resetting the type to the body font, so neither leaves
 * its own font behind.
 */
#include "tutors/network/pathanalysis/content/lecture_drawings.h"

#include <cmath>

#include "shell/pages/page_printers.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/schedule.h"
#include "tutors/network/lib/tutor_page_kit.h"
#include "tutors/network/pathanalysis/content/examples.h"

namespace pathanalysis::content {

namespace {

namespace pagecolor = shell::pagecolor;

void bodyType(shell::PageSurface& w) {
  w.Color(pagecolor::black);
  w.FontName("MS Sans Serif");
  w.FontSize(9.75 * w.FF());
  w.Bold(false);
}

// An example arc's label: its letter and duration from the example network.
std::string labelOf(const network::Network& net, const char* letter) {
  const network::NetActivity* a = Find(net, letter);
  if (a == nullptr) return letter;
  // A dummy keeps its bare name, because DrawExampleActivity recognises it by testing the label
  // itself. Other activities get the duration appended, so a with 3 days becomes "a3".
  if (network::IsDummyName(a->name)) return a->name;
  return network::ToLower(a->name) + std::to_string(network::DurationOf(*a));
}

}  // namespace

void DrawExampleNode(shell::PageSurface& w, double x, double y, const std::string& label) {
  w.SolidFill(shell::PaletteColor(13));
  w.Circle(x, y, 10 * w.XF(), pagecolor::black);
  w.Color(pagecolor::white);
  w.FontSize(8.25 * w.FF());
  w.Bold(true);
  // Printing starts at the pen position, so the pen is moved left and up from the centre to put a
  // one-digit number in the middle of the circle.
  w.MoveTo(x - 4 * w.XF(), y - 6 * w.YF());
  w.Print(label);
  bodyType(w);
  w.MoveTo(x, y);
}

// Draws the shaft, the arrow head and the label of one arc. When forward is false the ends are
// swapped for the head only, so the arrow points at x1, y1 while the line stays where it was.
void DrawExampleActivity(shell::PageSurface& w, const std::string& label, double x1, double y1,
                         double x2, double y2, bool forward,
                         const std::vector<network::Segment>& otherLines) {
  const bool dummy = network::IsDummyName(label);
  const QColor magenta = shell::PaletteColor(13);
  w.SolidFill(magenta);
  w.FontSize(8.25 * w.FF());
  w.Bold(true);
  w.DrawStyle(dummy ? platform::gui::DrawStyle::DashDotDot : platform::gui::DrawStyle::Solid);
  w.Line(x1, y1, x2, y2, magenta);
  // The dashed style is meant for a dummy's shaft only; without this reset its arrow head would be
  // dashed too.
  w.DrawStyle(platform::gui::DrawStyle::Solid);
  const network::ArrowStyle style{network::ArrowScaling::ByFactorsOnForm, w.XF(), w.YF()};
  const auto head = forward ? network::ArrowHeadSegments(x1, y1, x2, y2, style)
                            : network::ArrowHeadSegments(x2, y2, x1, y1, style);
  for (const network::Segment& s : head) w.Line(s.x1, s.y1, s.x2, s.y2, magenta);
  if (!dummy && !label.empty()) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    w.Color(pagecolor::black);
    w.FontName("MS Serif");
    network::MoveToArcLabel(w, label.substr(0, 1), mx + 2 * w.XF(), my - 14 * w.YF(), x1, y1, x2,
                            y2, otherLines);
    w.Print(label.substr(0, 1));
    // A label such as "a3" prints the letter above the middle of the arc and the digit below it.
    // The critical path figure passes bare letters, so nothing is printed below there.
    if (label.size() == 2) {
      network::MoveToArcLabel(w, label.substr(1), mx + 2 * w.XF(), my + 3 * w.YF(), x1, y1, x2, y2,
                              otherLines);
      w.Print(label.substr(1));
    }
  }
  bodyType(w);
}

QRectF DrawTimesExample(shell::PageSurface& w, double x, double y, bool forward) {
  const double fx = w.XF(), fy = w.YF();
  const network::Network net = TimesExample().net;
  const double x1 = x + 20 * fx, y1 = y + 50 * fy;
  const double x2 = x1 + 60 * fx, y2 = y1;
  const double x3 = x2 + 40 * fx, y3 = y2 + 50 * fy;
  const double x4 = x2 + 70 * fx, y4 = y2;
  const double x5 = x4 + 60 * fx, y5 = y4;
  const double r = 10 * fx;
  // The arcs run between the circles' edges; the nodes go over their ends.
  auto arc = [&](const char* letter, double ax, double ay, double bx, double by) {
    // Both ends are pulled in by the node radius along the arc's direction, or the circles drawn
    // later would hide the arrow heads. At scale 1, arc d runs 40 across and 50 down, about 64
    // long, so each end moves by about 6.2 and 7.8. The zero test avoids a division when the ends
    // coincide.
    const double len = std::hypot(bx - ax, by - ay);
    const double ux = len > 0 ? (bx - ax) / len : 0, uy = len > 0 ? (by - ay) / len : 0;
    DrawExampleActivity(w, labelOf(net, letter), ax + ux * r, ay + uy * r, bx - ux * r, by - uy * r,
                        forward);
  };
  arc("a", x1, y1, x2, y2);
  arc("d", x2, y2, x3, y3);
  arc("b", x2, y2, x4, y4);
  arc("z", x3, y3, x4, y4);
  arc("c", x4, y4, x5, y5);
  const double xs[] = {x1, x2, x3, x4, x5}, ys[] = {y1, y2, y3, y4, y5};
  for (int i = 0; i < 5; ++i) DrawExampleNode(w, xs[i], ys[i], std::to_string(i + 1));
  // Node 3 is the lowest, so its y gives the bottom edge.
  return QRectF(QPointF(x1 - r, y1 - r), QPointF(x5 + r, y3 + r));
}

QRectF DrawCriticalPathExample(shell::PageSurface& w, double x, double y) {
  const double sixth = w.Width() / 6.0;
  const double cx[] = {x,
                       x + sixth,
                       x + sixth,
                       x + sixth,
                       x + sixth + 80,
                       x + sixth + 80,
                       x + sixth + 80,
                       x + sixth + 160};
  const double cy[] = {y, y - 50, y, y + 50, y - 100, y - 50, y, y};
  struct Arc {
    const char* letter;
    int from, to;
    bool centres;
  };
  // The from and to values are node numbers as printed, counted from 1, so the position arrays are
  // read at one less.
  const Arc arcs[] = {{"a", 1, 2, false}, {"d", 1, 3, false}, {"e", 1, 4, false}, {"b", 2, 5, true},
                      {"c", 2, 6, false}, {"h", 3, 7, false}, {"i", 4, 7, false}, {"f", 5, 8, true},
                      {"g", 6, 8, false}, {"j", 7, 8, false}};
  // Each label keeps clear of every arc, not only its own.
  std::vector<network::Segment> lines;
  // The complete list is built before the first arc is drawn, since each label is placed against
  // all of it. It keeps the order of arcs, which lets the next loop pair the two by index.
  for (const Arc& a : arcs) {
    const double inset = a.centres ? 0 : 5;
    lines.push_back({cx[a.from - 1] + inset, cy[a.from - 1], cx[a.to - 1] - inset, cy[a.to - 1]});
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    DrawExampleActivity(w, arcs[i].letter, lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2, true,
                        lines);
  for (int i = 0; i < 8; ++i) DrawExampleNode(w, cx[i], cy[i], std::to_string(i + 1));
  const double r = 10 * w.XF();
  // Index 4 is node 5, the highest, and index 3 is node 4, the lowest.
  return QRectF(QPointF(cx[0] - r, cy[4] - r), QPointF(cx[7] + r, cy[3] + r));
}

QRectF DrawLectureExample(shell::PageSurface& w, PageDrawing kind, double x, double y) {
  const double px = w.X(), py = w.Y();
  const bool bold = w.CurrentFont().bold;
  // Remembering the count marks where this figure's own texts begin, so labels that reach beyond
  // the nodes still widen the returned rectangle.
  const std::size_t textsBefore = w.TextExtents().size();
  QRectF covered;
  if (kind == Drawing::CriticalPathExample) covered = DrawCriticalPathExample(w, x, y);
  if (kind == Drawing::TimesForward) covered = DrawTimesExample(w, x, y, true);
  if (kind == Drawing::TimesBackward) covered = DrawTimesExample(w, x, y, false);
  // The nodes and the arcs' labels.
  const auto& texts = w.TextExtents();
  for (std::size_t i = textsBefore; i < texts.size(); ++i) covered |= texts[i].rect;
  w.Bold(bold);
  w.MoveTo(px, py);
  return covered;
}

}  // namespace pathanalysis::content
