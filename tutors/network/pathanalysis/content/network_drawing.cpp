/*
 * Draws a network on a picture box by handing the network library's painter a policy that places
 * the text and callbacks that choose the colours. DrawNetwork paints the whole network from a
 * shifted copy; FlashActivity paints one activity and its two end nodes over what is already
 * there. Both take their sizes from PainterFor. Critical nodes reach DrawNetwork as selected
 * flags, which WithCriticalNodes sets, whereas FlashActivity works them out from the path's
 * letters.
 */
#include "tutors/network/pathanalysis/content/network_drawing.h"

#include <cmath>
#include <set>
#include <string>

#include "shell/frame/state.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/lib/schedule.h"

namespace pathanalysis::content {

namespace {

// Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double cint(double v) { return std::nearbyint(v); }

// The flag alone decides for a dummy; any other activity matches when one character of the path
// equals its name.
bool isCriticalLetter(const CriticalPath& critical, const network::NetActivity& a) {
  if (network::IsDummyName(a.name)) return critical.throughDummy;
  for (char c : critical.activities)
    if (network::SameName(std::string_view(&c, 1), a.name)) return true;
  return false;
}

bool selected(const network::Network& net, int number) {
  const int i = net.findNodeIndex(number);
  return i >= 0 && net.nodes[static_cast<std::size_t>(i)].selected == 1;
}

// The x offsets (units of the x factor) of the letter and the duration by the
// line's direction (rising: its from-node lower on the screen) and the font factor.
double letterOffset(double y1, double y2, double ff) {
  // The factor was a float before it was widened to double, so it can equal 1.28f and 1.6f but
  // would not equal the double 1.28. A rising line at factor 1.25 falls through to -6.
  if (y1 > y2) return ff == 1.0 ? -12 : ff == 1.28f ? -10 : ff == 1.6f ? -8 : -6;
  if (y1 < y2) return ff == 1.0 ? 2 : ff == 1.28f ? 7 : 6;
  return ff == 1.28f ? -10 : -2;
}

double durationOffset(double y1, double y2, double ff) {
  if (y1 > y2) return ff == 1.28f ? -6 : -4;
  if (y1 < y2) return ff == 1.28f ? 4 : -5;
  return ff == 1.28f ? -7 : -3;
}

// The network with every x taken `shift` pixels further left.
network::Network shifted(network::Network net, int shift) {
  for (int i = 0; i < net.nodeCount; ++i)
    net.nodes[static_cast<std::size_t>(i)].x =
        static_cast<std::int16_t>(net.nodes[static_cast<std::size_t>(i)].x - shift);
  return net;
}

void finish(forms::PictureBox& box) { box.Refresh(); }

}  // namespace

// The label callback keeps the address of `net`, so the network must outlive the returned policy.
network::PainterPolicy PainterFor(const network::Network& net, const DrawScale& scale) {
  network::PainterPolicy policy;
  policy.xFactor = scale.x;
  policy.yFactor = scale.y;
  policy.fontFactor = scale.font;
  policy.nodeRadius = 10;
  policy.arrow = {network::ArrowScaling::ByFactors, scale.x, scale.y};
  policy.headColour = network::kColourActivity;
  const double size = 8.25 * scale.font;
  policy.numberStyle = network::TextStyle{size, true, network::kColourWhite};
  const double xf = scale.x, yf = scale.y, ff = scale.font;
  const network::Network* table = &net;
  policy.activityLabel = [table, size, xf, yf, ff](network::NetSurface& surface,
                                                   std::string_view name, double x1, double y1,
                                                   double x2, double y2) {
    if (name.empty()) return;
    // Subtracting the floored half difference gives the same whole-pixel middle in either
    // direction: ends 10 and 25 give 18, and so do 25 and 10.
    const double mx = x1 - std::floor((x1 - x2) / 2), my = y1 - std::floor((y1 - y2) / 2);
    const network::TextStyle style{size, true, network::kColourBlack};
    surface.text(mx + cint(letterOffset(y1, y2, ff) * xf), my - cint(12 * yf),
                 network::ToLower(name), style);
    // A name that is not in the table gets duration 0, and 0 is not printed, so such an activity
    // shows its letter alone.
    const int i = table->activityIndexExact(name);
    const int duration =
        i < 0 ? 0 : network::DurationOf(table->activities[static_cast<std::size_t>(i)]);
    if (duration != 0)
      surface.text(mx + cint(durationOffset(y1, y2, ff) * xf), my + cint(2 * yf),
                   std::to_string(duration), style);
  };
  return policy;
}

DrawScale ShellDrawScale() {
  const shell::ShellState& s = shell::state();
  return {s.XFactor, s.YFactor, s.FontFactor, 0};
}

// The flag of each node is written, 0 as well as 1, so a selection already in the copy does not
// survive.
network::Network WithCriticalNodes(network::Network net, std::string_view activities) {
  const std::set<int> critical = network::CriticalNodeNumbers(net, activities);
  for (int i = 0; i < net.nodeCount; ++i)
    net.nodes[i].selected = critical.count(net.nodes[i].number) ? 1 : 0;
  return net;
}

// With `critical` given, `selection` is not read and the nodes' selected flags must already mark
// the path. The node colours follow those flags either way.
void DrawNetwork(forms::PictureBox& box, const network::Network& net,
                 const network::CriticalSelection& selection, const CriticalPath* critical,
                 const DrawScale& scale) {
  if (box.canvas() == nullptr) return;
  // The painter, the policy and the colour callbacks all refer to this one copy, so it has to live
  // until the painter returns.
  const network::Network drawn = shifted(net, scale.shiftLeft);
  network::Colouring colouring;
  colouring.activity = [&](int i) {
    const network::NetActivity& a = drawn.activities[static_cast<std::size_t>(i)];
    const bool red = critical != nullptr ? selected(drawn, a.from) && selected(drawn, a.to) &&
                                               isCriticalLetter(*critical, a)
                                         : network::IsActivityChosen(drawn, selection, i);
    return red ? network::kColourHighlight : network::kColourActivity;
  };
  colouring.node = [&](int i) {
    return drawn.nodes[static_cast<std::size_t>(i)].selected == 1 ? network::kColourHighlight
                                                                  : network::kColourNode;
  };
  network::CanvasSurface surface(*box.canvas());
  network::DrawNetwork(surface, drawn, network::kColourNode, PainterFor(drawn, scale), colouring,
                       scale.headsAtFrom ? network::HeadAt::FromNode : network::HeadAt::ToNode);
  finish(box);
}

void FlashActivity(forms::PictureBox& box, const network::Network& net,
                   const CriticalPath& critical, int activity, int phase, const DrawScale& scale) {
  if (box.canvas() == nullptr || activity < 0 || activity >= net.activityCount) return;
  const network::NetActivity& a = net.activities[static_cast<std::size_t>(activity)];
  const int from = net.findNodeIndex(a.from), to = net.findNodeIndex(a.to);
  if (from < 0 || to < 0) return;
  const network::PainterPolicy policy = PainterFor(net, scale);
  const std::set<int> nodes = network::CriticalNodeNumbers(net, critical.activities);
  const network::NetNode& f = net.nodes[static_cast<std::size_t>(from)];
  const network::NetNode& t = net.nodes[static_cast<std::size_t>(to)];
  network::CanvasSurface surface(*box.canvas());
  // In both phases the line goes first, because the nodes are then redrawn over its ends.
  if (phase == 0) {
    surface.line(f.x, f.y, t.x, t.y, network::kColourWhite, false);
    network::DrawNode(surface, net, from, network::kColourNode, policy);
    network::DrawNode(surface, net, to, network::kColourNode, policy);
  } else {
    // Two critical ends are not enough: an activity that joins two path nodes without being on the
    // path keeps the ordinary colour.
    const bool both = nodes.count(a.from) && nodes.count(a.to) && isCriticalLetter(critical, a);
    surface.line(f.x, f.y, t.x, t.y, both ? network::kColourHighlight : network::kColourActivity,
                 network::IsDummyName(a.name));
    network::DrawNode(surface, net, from,
                      nodes.count(a.from) ? network::kColourHighlight : network::kColourNode,
                      policy);
    network::DrawNode(surface, net, to,
                      nodes.count(a.to) ? network::kColourHighlight : network::kColourNode, policy);
  }
  finish(box);
}

}  // namespace pathanalysis::content
