#pragma once
// The activity-on-arc drawing of a problem on a picture box in pixels:
// circles for the nodes with their numbers, lines with arrowheads for the
// activities with their letters and durations, a dotted line for the dummy;
// the student's choice, the critical path and the flashing activity.

#include "platform/forms/picturebox.h"
#include "tutors/network/model.h"
#include "tutors/network/critical_selection.h"

namespace pathanalysis::ui {

// The colours of the drawings (16-colour palette numbers).
inline constexpr int kOutline = 0;
inline constexpr int kPlain = 9;
inline constexpr int kChosen = 12;
inline constexpr int kPlainNode = 13;
inline constexpr int kNodeNumber = 15;

struct DrawScale {
  float x = 1, y = 1, font = 1;
  int shiftLeft = 0;  // pixels every x is taken further left (the answer window of small networks)
};

// The two barbs of the head of the line (x1, y1)-(x2, y2) near (x2, y2).
void DrawArrowHead(forms::PictureBox& box, double x1, double y1, double x2, double y2, int colour,
                   const DrawScale& scale);
void DrawNode(forms::PictureBox& box, const network::NetNode& node, int fill,
              const DrawScale& scale);
void DrawActivity(forms::PictureBox& box, const network::Network& net, int activity, int colour,
                  const DrawScale& scale);

// What the critical path is: its letters and whether it passes the dummy.
struct CriticalPath {
  std::string_view activities;
  bool throughDummy = false;
};

// The whole network cleared and drawn: activities red where the student
// chose them (or, with `critical`, where they are on the critical path),
// nodes red where selected.
void DrawNetwork(forms::PictureBox& box, const network::Network& net,
                 const network::CriticalSelection& selection, const CriticalPath* critical,
                 const DrawScale& scale);

// One tick of the flashing of the asked activity: blank (phase 0) or in
// the colour the critical path gives it (phase 1).
void FlashActivity(forms::PictureBox& box, const network::Network& net,
                   const network::CriticalSelection& selection, const CriticalPath& critical, int activity,
                   int phase, const DrawScale& scale);

}  // namespace pathanalysis::ui
