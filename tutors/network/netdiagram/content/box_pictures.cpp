/*
 * Chooses what the drawing box shows and in which colours, then passes the network to DrawNetwork.
 * Pictures that mark activities first work out one colour per activity, by index, and wrap the
 * list in a colouring function. The chosen-paths picture also selects nodes, so it works on its
 * own copy of the diagram. Inputs that a picture needs but does not get leave the box cleared.
 */
#include "tutors/network/netdiagram/content/box_pictures.h"

#include <vector>

namespace netdiagram::content {

namespace {

// Takes a node's number, not its index; a number that is not in the network counts as unselected.
bool selectedNode(const network::Network& net, int number) {
  const int i = net.findNodeIndex(number);
  return i >= 0 && net.nodes[static_cast<std::size_t>(i)].selected == 1;
}

void selectNode(network::Network& net, int number) {
  const int i = net.findNodeIndex(number);
  if (i >= 0) net.nodes[static_cast<std::size_t>(i)].selected = 1;
}

// The functions hold copies of the colour lists, so the colouring stays usable after this call and
// does not follow later changes to the selection. An index outside a list gets the ordinary
// colour.
network::Colouring bySelection(std::vector<int> activityColours, const network::Network& net) {
  std::vector<int> nodeColours;
  for (int i = 0; i < net.nodeCount; ++i)
    nodeColours.push_back(net.nodes[static_cast<std::size_t>(i)].selected == 1
                              ? network::kColourHighlight
                              : network::kColourNode);
  network::Colouring c;
  c.activity = [activityColours](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < activityColours.size()
               ? activityColours[static_cast<std::size_t>(i)]
               : network::kColourActivity;
  };
  c.node = [nodeColours](int i) {
    return i >= 0 && static_cast<std::size_t>(i) < nodeColours.size()
               ? nodeColours[static_cast<std::size_t>(i)]
               : network::kColourNode;
  };
  return c;
}

}  // namespace

SelectedPicture SelectedPathsPicture(const network::Network& drawing,
                                     const network::Selection& selection, const std::string& path) {
  // Selecting nodes below changes this copy, not the caller's diagram.
  SelectedPicture out{drawing, {}};
  network::Network& net = out.net;
  for (char letter : path) {
    const int a = net.activityIndexExact(network::ToUpper(std::string(1, letter)));
    if (a < 0) continue;
    selectNode(net, net.activities[static_cast<std::size_t>(a)].from);
    selectNode(net, net.activities[static_cast<std::size_t>(a)].to);
  }
  const std::string used = network::ToLower(selection.usedNames());
  const bool byNames = selection.triangleMode();
  std::vector<int> colours;
  for (int i = 0; i < net.activityCount; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    bool red = selectedNode(net, a.from) && selectedNode(net, a.to);
    // Two selected ends do not prove that an activity was chosen. With a from 1 to 2, c from 2 to
    // 4 and b from 1 to 4, the path "ac" selects all three nodes, so b would turn red too. In
    // triangle mode b must also be among the used names.
    if (red && byNames) red = used.find(network::PathLetterOf(a.name)) != std::string::npos;
    colours.push_back(red ? network::kColourHighlight : network::kColourActivity);
  }
  // Must follow the selecting loop, because the node colours are read from the nodes' selection
  // here.
  out.colouring = bySelection(std::move(colours), net);
  return out;
}

void DrawBoxPicture(network::NetSurface& surface, const BoxRequest& request, const PageInputs& in,
                    const network::PainterPolicy& policy) {
  // Clearing comes before the checks, so an early exit leaves no earlier picture standing.
  surface.clear();
  if (in.problem == nullptr) return;
  const PrecedenceProblem& p = *in.problem;
  switch (request.picture) {
    case BoxPicture::GivenNetwork:
      if (p.net.activityCount > 0)
        network::DrawNetwork(surface, p.net, network::kColourNode, policy);
      break;
    case BoxPicture::CriticalPath: {
      if (in.drawing == nullptr) break;
      // A critical path index outside the list gives an empty code instead of a read past its end.
      const std::string code = p.criticalPath >= 0 && p.criticalPath < p.paths.count
                                   ? p.paths.withDummy[static_cast<std::size_t>(p.criticalPath)]
                                   : std::string();
      network::DrawNetwork(surface, *in.drawing, network::kColourNode, policy,
                           network::PathColouring(*in.drawing, code));
      break;
    }
    case BoxPicture::WrongActivities: {
      if (in.drawing == nullptr) break;
      const network::Network& net = *in.drawing;
      std::vector<int> colours;
      for (int i = 0; i < net.activityCount; ++i) {
        const std::string& name = net.activities[static_cast<std::size_t>(i)].name;
        // The length test matters because a search for an empty name would succeed at position 0.
        // With "AC" to mark, activities a and C match and B does not.
        const bool wrong =
            name.size() == 1 && request.darkRed.find(network::ToUpper(name)) != std::string::npos;
        // The same number as the page kit's kDarkRed.
        colours.push_back(wrong ? 4 : network::kColourActivity);
      }
      network::Colouring c;
      c.activity = [colours](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < colours.size()
                   ? colours[static_cast<std::size_t>(i)]
                   : network::kColourActivity;
      };
      network::DrawNetwork(surface, net, network::kColourNode, policy, c);
      break;
    }
    case BoxPicture::SelectedPaths: {
      if (in.drawing == nullptr || in.selection == nullptr) break;
      // Just the first complete path is added; with none, the picture shows the student's own
      // selection alone.
      const std::string path =
          in.error.chosenPaths.empty() ? std::string() : in.error.chosenPaths.front();
      const SelectedPicture picture = SelectedPathsPicture(*in.drawing, *in.selection, path);
      network::DrawNetwork(surface, picture.net, network::kColourNode, policy, picture.colouring);
      break;
    }
  }
}

}  // namespace netdiagram::content
