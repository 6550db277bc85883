#pragma once
// Selecting activities by clicking their nodes. An activity counts as
// selected when both its nodes are selected; where that cannot tell two
// activities apart (a triangle: two activities into one node N from F1 and
// F2, and a connector joining F1 and F2), the triangle is recorded by its
// activities' indexes, and a click that completes it asks which of the
// triangle's activities meeting at the clicked node is meant. The chosen and
// otherwise selected activities are kept in the used-names text ("z" for
// the dummy).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tutors/network/lib/model.h"

namespace network {

struct Triangle {
  int first = -1;                          // the first activity into the join node, by index
  int second = -1;                         // the second activity into it
  int connector = -1;                      // the activity joining the two origins
  int origin1 = 0, origin2 = 0, join = 0;  // node numbers
  // The triangle's activities that touch node `number`.
  std::vector<int> activitiesAt(const Network& network, int number) const;
};

inline constexpr int kTriangleLimit = 5;

// The triangles of a network: for each node in table order with two or more
// activities into it, the first two and the first activity joining their
// origins in either direction. At most kTriangleLimit are kept.
std::vector<Triangle> FindTriangles(const Network& network);

// The select click without triangles: the node's flag is flipped; a node now
// selected pulls in its chain of single successors: while the current node
// sends exactly one activity, that activity's head is selected too. A chain
// that comes back to a node already passed stops there.
void SelectPathNode(Network& network, int number);

// Which activity of a completed triangle the student means: the candidates
// (activity indexes, all existing and meeting at the clicked node); nullopt
// or an index not among them ends the selection of this click.
using ActivityChooser = std::function<std::optional<int>(const std::vector<int>& candidates)>;

class Selection {
 public:
  // Sets up a step's selection: no node selected, nothing used, the triangles found
  // (none when `withTriangles` is false, so the plain rule applies).
  void Begin(Network& network, bool withTriangles);
  bool triangleMode() const { return !triangles_.empty(); }
  const std::vector<Triangle>& triangles() const { return triangles_; }
  const std::string& usedNames() const { return used_; }

  // A select click on node `number` (a number no node has changes nothing).
  // Returns false when the chooser ended the click without a choice.
  bool Click(Network& network, int number, const ActivityChooser& choose);

  // Whether activity i counts as selected.
  bool IsActivitySelected(const Network& network, int i) const;
  // The letters of the selected activities in table order ("z" for the dummy).
  std::string SelectedLetters(const Network& network) const;

 private:
  void touchActivities(const Network& network, int number, bool selected,
                       const std::vector<int>& skip);
  std::vector<Triangle> triangles_;
  std::string used_;
};

}  // namespace network
