#pragma once
// pathanalysis's drawing of a problem on a picture box in pixels, through the
// network library's painter: its policy (node radius and arrowheads scaled by
// the screen factors, the node number and the activity's letter and duration
// placed as this tutor places them) and the colourings of the student's
// choice, the critical path and the flashing activity.

#include <string_view>

#include "platform/forms/picturebox.h"
#include "tutors/network/lib/critical_selection.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/painter.h"

namespace pathanalysis::content {

struct DrawScale {
  float x = 1, y = 1, font = 1;
  int shiftLeft = 0;  // pixels every x is taken further left (the answer window of small networks)
  bool headsAtFrom = false;  // the backwards graph: arrowheads at the from-nodes
};

// The screen factors of the shell.
DrawScale ShellDrawScale();

// The network with exactly the nodes of these critical activities selected.
network::Network WithCriticalNodes(network::Network net, std::string_view activities);

// The painter policy of pathanalysis for a network (the durations printed
// under the letters are read from it).
network::PainterPolicy PainterFor(const network::Network& net, const DrawScale& scale);

// What the critical path is: its letters and whether it passes the dummy.
struct CriticalPath {
  std::string_view activities;
  bool throughDummy = false;
};

// The whole network cleared and drawn: activities light red where the
// student chose them (with `critical`: where they are on the critical path,
// both their nodes selected), nodes light red where selected.
void DrawNetwork(forms::PictureBox& box, const network::Network& net,
                 const network::CriticalSelection& selection, const CriticalPath* critical,
                 const DrawScale& scale);

// One tick of the flashing of the asked activity: blank (phase 0) or in the
// colour the critical path gives it (phase 1).
void FlashActivity(forms::PictureBox& box, const network::Network& net,
                   const CriticalPath& critical, int activity, int phase, const DrawScale& scale);

}  // namespace pathanalysis::content
