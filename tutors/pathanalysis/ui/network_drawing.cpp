#include "tutors/pathanalysis/ui/network_drawing.h"

#include <cctype>
#include <cmath>

#include "platform/forms/types.h"

namespace pathanalysis::ui {

namespace {

double cint(double v) { return std::nearbyint(v); }

double xOf(const network::CpmNode& n, const DrawScale& s) { return n.x - s.shiftLeft; }

bool isCriticalLetter(const network::CpmNetwork& net, const network::CpmActivity& a) {
  if (network::isDummyName(a.name)) return net.criticalThroughDummy;
  for (char c : net.criticalActivities)
    if (std::tolower(static_cast<unsigned char>(c)) == network::pathLetter(a)) return true;
  return false;
}

bool selected(const network::CpmNetwork& net, int number) {
  const int i = net.nodeIndex(number);
  return i >= 0 && net.nodes[i].selected == 1;
}

// The label's x offset (units of the x factor) by the line's direction and the font factor.
double letterOffset(double y1, double y2, float ff) {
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
  const double xf = scale.x, yf = scale.y;
  const long long c = forms::QBColor(colour);
  if (x2 == x1) {
    const double sign = y2 > y1 ? 1 : -1;
    const double tipY = y2 - sign * 9 * yf;
    box.Line(x2, tipY, x2 - 3 * xf, tipY - sign * 10 * yf, c);
    box.Line(x2, tipY, x2 + 3 * xf, tipY - sign * 10 * yf, c);
    return;
  }
  if (y2 == y1) {
    const double sign = x2 > x1 ? 1 : -1;
    const double tipX = x2 - sign * 9 * xf;
    box.Line(tipX, y2, tipX - sign * 10 * xf, y2 - 3 * yf, c);
    box.Line(tipX, y2, tipX - sign * 10 * xf, y2 + 3 * yf, c);
    return;
  }
  constexpr double alpha = 0.2619047619047619;  // pi / 12 with pi taken as 22 / 7
  const double length = 10 / std::cos(alpha);
  const double theta = std::atan((y2 - y1) / (x2 - x1));
  const double dx1 = cint(std::cos(theta + alpha) * length) * xf;
  const double dy1 = cint(std::sin(theta + alpha) * length) * yf;
  const double dx2 = cint(std::cos(theta - alpha) * length) * xf;
  const double dy2 = cint(cint(std::sin(theta - alpha) * length) * yf);
  const double sign = x2 > x1 ? 1 : -1;
  const double tipX = x2 - sign * cint(10 * std::cos(theta)) * xf;
  const double tipY = y2 - sign * cint(10 * std::sin(theta)) * yf;
  box.Line(tipX, tipY, tipX - sign * dx1, tipY - sign * dy1, c);
  box.Line(tipX, tipY, tipX - sign * dx2, tipY - sign * dy2, c);
}

void DrawNode(forms::PictureBox& box, const network::CpmNode& node, int fill,
              const DrawScale& scale) {
  const int style = box.FillStyle();
  const forms::Color fillColour = box.FillColor();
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
  box.CurrentX(x - (node.number < 10 ? 4 : 8));
  box.CurrentY(node.y - 7);
  box.PrintPart(std::to_string(node.number));
  box.ForeColor(fore);
}

void DrawActivity(forms::PictureBox& box, const network::CpmNetwork& net, int activity, int colour,
                  const DrawScale& scale) {
  const network::CpmActivity& a = net.activities[activity];
  const int from = net.nodeIndex(a.from), to = net.nodeIndex(a.to);
  if (from < 0 || to < 0) return;
  const double x1 = xOf(net.nodes[from], scale), y1 = net.nodes[from].y;
  const double x2 = xOf(net.nodes[to], scale), y2 = net.nodes[to].y;
  const bool dummy = network::isDummyName(a.name);
  const int style = box.DrawStyle();
  if (dummy) box.DrawStyle(2);
  box.Line(x1, y1, x2, y2, forms::QBColor(colour));
  box.DrawStyle(style);
  DrawArrowHead(box, x1, y1, x2, y2, kPlain, scale);
  if (dummy || a.name.empty()) return;
  const double mx = x1 - std::floor((x1 - x2) / 2), my = y1 - std::floor((y1 - y2) / 2);
  const forms::Color fore = box.ForeColor();
  box.FontSize(8.25f * scale.font);
  box.FontBold(true);
  box.ForeColor(forms::QBColor(kOutline));
  box.CurrentX(mx + cint(letterOffset(y1, y2, scale.font) * scale.x));
  box.CurrentY(my - cint(12 * scale.y));
  box.PrintPart(std::string(1, network::pathLetter(a)));
  if (a.duration != 0) {
    box.CurrentX(mx + cint(durationOffset(y1, y2, scale.font) * scale.x));
    box.CurrentY(my + cint(2 * scale.y));
    box.PrintPart(std::to_string(a.duration));
  }
  box.ForeColor(fore);
}

void DrawNetwork(forms::PictureBox& box, const network::CpmNetwork& net,
                 const network::Selection& selection, bool critical, const DrawScale& scale) {
  box.Cls();
  box.DrawStyle(0);
  box.DrawMode(13);
  for (int i = 0; i < net.activityCount; ++i) {
    const network::CpmActivity& a = net.activities[i];
    const bool red = critical
                         ? selected(net, a.from) && selected(net, a.to) && isCriticalLetter(net, a)
                         : network::IsActivityChosen(net, selection, i);
    DrawActivity(box, net, i, red ? kChosen : kPlain, scale);
  }
  for (int i = 0; i < net.nodeCount; ++i)
    DrawNode(box, net.nodes[i], net.nodes[i].selected == 1 ? kChosen : kPlainNode, scale);
}

void FlashActivity(forms::PictureBox& box, const network::CpmNetwork& net,
                   const network::Selection& selection, int activity, int phase,
                   const DrawScale& scale) {
  if (activity < 0 || activity >= net.activityCount) return;
  const network::CpmActivity& a = net.activities[activity];
  const int from = net.nodeIndex(a.from), to = net.nodeIndex(a.to);
  if (from < 0 || to < 0) return;
  const std::set<int> critical = network::CriticalNodeNumbers(net);
  const double x1 = xOf(net.nodes[from], scale), y1 = net.nodes[from].y;
  const double x2 = xOf(net.nodes[to], scale), y2 = net.nodes[to].y;
  if (phase == 0) {
    box.Line(x1, y1, x2, y2, forms::QBColor(kNodeNumber));
    DrawNode(box, net.nodes[from], kPlainNode, scale);
    DrawNode(box, net.nodes[to], kPlainNode, scale);
    return;
  }
  const bool both = critical.count(a.from) && critical.count(a.to);
  box.Line(x1, y1, x2, y2,
           forms::QBColor(both && network::IsActivityChosen(net, selection, activity) ? kChosen
                                                                                      : kPlain));
  DrawNode(box, net.nodes[from], critical.count(a.from) ? kChosen : kPlainNode, scale);
  DrawNode(box, net.nodes[to], critical.count(a.to) ? kChosen : kPlainNode, scale);
}

}  // namespace pathanalysis::ui
