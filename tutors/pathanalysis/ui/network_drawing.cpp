/*
 * Draws an activity network into a picture box, with arrows for activities and numbered circles
 * for nodes. DrawNetwork repaints the whole picture through DrawActivity and DrawNode, while
 * FlashActivity repaints one activity and its two nodes over what is there. Lines run from centre
 * to centre, so nodes must be drawn after them to cover the ends. Node positions are used as they
 * are, apart from a shift to the left; the scale factors apply to the circle, arrow head, label
 * offsets and font.
 */
#include "tutors/pathanalysis/ui/network_drawing.h"

#include <cctype>
#include <cmath>

#include "platform/forms/types.h"
#include "tutors/network/geometry.h"
#include "tutors/network/schedule.h"

namespace pathanalysis::ui {

namespace {

// Rounds halves to the even neighbour, so 2.5 gives 2.
double cint(double v) { return std::nearbyint(v); }

// Lines and circles both take their x from here, which keeps them aligned when the picture is
// shifted.
double xOf(const network::NetNode& n, const DrawScale& s) { return n.x - s.shiftLeft; }

bool isCriticalLetter(const CriticalPath& critical, const network::NetActivity& a) {
  // Dummies carry no letter of their own, so they are all judged by the one flag for the path.
  if (network::IsDummyName(a.name)) return critical.throughDummy;
  for (char c : critical.activities)
    if (network::SameName(std::string_view(&c, 1), a.name)) return true;
  return false;
}

bool selected(const network::Network& net, int number) {
  const int i = net.findNodeIndex(number);
  return i >= 0 && net.nodes[i].selected == 1;
}

// The label's x offset (units of the x factor) by the line's direction and the font factor.
double letterOffset(double y1, double y2, float ff) {
  // y grows downwards, so y1 > y2 is a line that rises towards its end. At factor 1.0 its letter
  // moves 12 to the left, against 2 for a level line. The factors are compared exactly, and the
  // last value serves all others.
  if (y1 > y2) return ff == 1.0f ? -12 : ff == 1.28f ? -10 : ff == 1.6f ? -8 : -6;
  if (y1 < y2) return ff == 1.0f ? 2 : ff == 1.28f ? 7 : 6;
  return ff == 1.28f ? -10 : -2;
}

double durationOffset(double y1, double y2, float ff) {
  if (y1 > y2) return ff == 1.28f ? -6 : -4;
  if (y1 < y2) return ff == 1.28f ? 4 : -5;
  return ff == 1.28f ? -7 : -3;
}

}  // namespace

void DrawArrowHead(forms::PictureBox& box, double x1, double y1, double x2, double y2, int colour,
                   const DrawScale& scale) {
  const network::ArrowStyle style{network::ArrowScaling::ByFactors, scale.x, scale.y};
  for (const network::Segment& s : network::ArrowHeadSegments(x1, y1, x2, y2, style))
    box.Line(s.x1, s.y1, s.x2, s.y2, forms::QBColor(colour));
}

void DrawNode(forms::PictureBox& box, const network::NetNode& node, int fill,
              const DrawScale& scale) {
  const int style = box.FillStyle();
  const forms::Color fillColour = box.FillColor();
  // Style 0 is solid; without it the fill colour might not show and the line ends would stay
  // visible inside the circle.
  box.FillStyle(0);
  box.FillColor(forms::QBColor(fill));
  const double x = xOf(node, scale);
  box.Circle(x, node.y, 10 * scale.x, forms::QBColor(kOutline));
  box.FillStyle(style);
  box.FillColor(fillColour);
  // The number in white inside the circle.
  const forms::Color fore = box.ForeColor();
  box.FontSize(8.25f * scale.font);
  box.FontBold(true);
  box.ForeColor(forms::QBColor(kNodeNumber));
  // Centres the number roughly: 4 to the left for one digit, 8 for two.
  box.CurrentX(x - (node.number < 10 ? 4 : 8));
  box.CurrentY(node.y - 7);
  box.PrintPart(std::to_string(node.number));
  box.ForeColor(fore);
}

void DrawActivity(forms::PictureBox& box, const network::Network& net, int activity, int colour,
                  const DrawScale& scale) {
  const network::NetActivity& a = net.activities[static_cast<std::size_t>(activity)];
  const int from = net.findNodeIndex(a.from), to = net.findNodeIndex(a.to);
  // An activity whose node is not in the network is skipped.
  if (from < 0 || to < 0) return;
  const double x1 = xOf(net.nodes[from], scale), y1 = net.nodes[from].y;
  const double x2 = xOf(net.nodes[to], scale), y2 = net.nodes[to].y;
  const bool dummy = network::IsDummyName(a.name);
  const int style = box.DrawStyle();
  // Style 2 draws a dotted line. The old style returns before the arrow head, so the head of a
  // dummy is not dotted.
  if (dummy) box.DrawStyle(2);
  box.Line(x1, y1, x2, y2, forms::QBColor(colour));
  box.DrawStyle(style);
  DrawArrowHead(box, x1, y1, x2, y2, kPlain, scale);
  if (dummy || a.name.empty()) return;
  // The middle of the line in whole steps from x1: 25 to 95 gives 60, and 25 to 96 gives 61,
  // because floor takes -35.5 to -36.
  const double mx = x1 - std::floor((x1 - x2) / 2), my = y1 - std::floor((y1 - y2) / 2);
  const forms::Color fore = box.ForeColor();
  box.FontSize(8.25f * scale.font);
  box.FontBold(true);
  box.ForeColor(forms::QBColor(kOutline));
  box.CurrentX(mx + cint(letterOffset(y1, y2, scale.font) * scale.x));
  box.CurrentY(my - cint(12 * scale.y));
  box.PrintPart(network::ToLower(a.name));
  // A duration of 0 is left out, so only the letter shows.
  if (network::DurationOf(a) != 0) {
    box.CurrentX(mx + cint(durationOffset(y1, y2, scale.font) * scale.x));
    box.CurrentY(my + cint(2 * scale.y));
    box.PrintPart(std::to_string(network::DurationOf(a)));
  }
  box.ForeColor(fore);
}

void DrawNetwork(forms::PictureBox& box, const network::Network& net,
                 const network::CriticalSelection& selection, const CriticalPath* critical,
                 const DrawScale& scale) {
  box.Cls();
  box.DrawStyle(0);
  // Mode 13 paints colours as given, without mixing them with what is already in the box.
  box.DrawMode(13);
  for (int i = 0; i < net.activityCount; ++i) {
    const network::NetActivity& a = net.activities[static_cast<std::size_t>(i)];
    // With a critical path given, an activity is red only if it lies on that path and both its end
    // nodes are selected. Without one, the student's own selection decides.
    const bool red =
        critical ? selected(net, a.from) && selected(net, a.to) && isCriticalLetter(*critical, a)
                 : network::IsActivityChosen(net, selection, i);
    DrawActivity(box, net, i, red ? kChosen : kPlain, scale);
  }
  for (int i = 0; i < net.nodeCount; ++i)
    DrawNode(box, net.nodes[i], net.nodes[i].selected == 1 ? kChosen : kPlainNode, scale);
}

// Draws one phase of a blinking activity: 0 paints the line white and its nodes plain, any other
// value paints the colours back. The caller must finish on a nonzero phase, or the activity stays
// blanked.
void FlashActivity(forms::PictureBox& box, const network::Network& net,
                   const network::CriticalSelection& selection, const CriticalPath& criticalPath,
                   int activity, int phase, const DrawScale& scale) {
  if (activity < 0 || activity >= net.activityCount) return;
  const network::NetActivity& a = net.activities[static_cast<std::size_t>(activity)];
  const int from = net.findNodeIndex(a.from), to = net.findNodeIndex(a.to);
  if (from < 0 || to < 0) return;
  // Node colours here come from the critical path, not from the selected marks that DrawNetwork
  // uses.
  const std::set<int> critical = network::CriticalNodeNumbers(net, criticalPath.activities);
  const double x1 = xOf(net.nodes[from], scale), y1 = net.nodes[from].y;
  const double x2 = xOf(net.nodes[to], scale), y2 = net.nodes[to].y;
  if (phase == 0) {
    box.Line(x1, y1, x2, y2, forms::QBColor(kNodeNumber));
    DrawNode(box, net.nodes[from], kPlainNode, scale);
    DrawNode(box, net.nodes[to], kPlainNode, scale);
    return;
  }
  // Two critical end nodes are not enough for red; the activity must also be part of the
  // selection.
  const bool both = critical.count(a.from) && critical.count(a.to);
  box.Line(x1, y1, x2, y2,
           forms::QBColor(both && network::IsActivityChosen(net, selection, activity) ? kChosen
                                                                                      : kPlain));
  DrawNode(box, net.nodes[from], critical.count(a.from) ? kChosen : kPlainNode, scale);
  DrawNode(box, net.nodes[to], critical.count(a.to) ? kChosen : kPlainNode, scale);
}

}  // namespace pathanalysis::ui
