#pragma once
// The right answers of the network tutors' drawing and picking steps as a
// student enters them, for the script verb `right`: the problem's network
// drawn with the Circle and Line tools (nodes placed, lines named), and a
// path's activities picked by clicking their nodes (a triangle's question
// answered with the path's activity). Pure logic: the tutor performs the
// strokes and clicks with its own tools.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tutors/network/lib/editor.h"
#include "tutors/network/lib/model.h"

namespace network {

// A node placed at (x1, y1), or a line dragged from (x1, y1) to (x2, y2)
// whose name dialog takes `name`.
struct DrawingStroke {
  bool line = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  NameAnswer name;
};

// The problem's network as strokes on a drawing area: every node, its place
// scaled from the problem's layout into `area` less a tenth of it at each
// edge, then every activity in table order as a line from its tail's centre
// to its head's.
std::vector<DrawingStroke> NetworkStrokes(const Network& problem, const Area& area);

// Clicks `click(node, choice)` on the nodes of `drawing` that the path
// `letters` (path letters, "z" the dummy, in any case) passes, in the order
// it passes them, each while it is not yet selected (`drawing` is the live
// drawing the clicks change); `choice` names the path's activity a
// triangle's question is answered with: the one entering the node, else one
// leaving it.
void ClickPath(const Network& drawing, std::string_view letters,
               const std::function<void(int node, const std::string& choice)>& click);

}  // namespace network
