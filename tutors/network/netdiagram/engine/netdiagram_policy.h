#pragma once
// How netdiagram uses the shared network library: picking a node within 15 x
// XFactor pixels, nodes kept 25 x XFactor apart, the tie of two longest
// paths broken until one is left, the needless dummy removed by the
// generator, its node layout (60 pixels a layer from x 25, each term scaled
// and rounded on its own), the labels of its drawings (an activity's letter
// with the duration its problem shows), and the editor's bounds, pull-in
// margins, name range and message texts.

#include <string_view>

#include "tutors/network/lib/editor.h"
#include "tutors/network/lib/policy.h"

namespace netdiagram {

struct PrecedenceProblem;

// The policy at the screen's factors; with a problem, activity labels carry
// the durations of its precedence table.
network::NetworkPolicy Policy(float xFactor, float yFactor, float fontFactor,
                              const PrecedenceProblem* problem = nullptr);

// The editor of the Work Area's drawing area of `width` x `height` pixels
// for a problem of `realActivityCount` lettered activities (names A up to
// its last letter).
network::EditorPolicy EditorPolicyFor(float xFactor, float yFactor, double width, double height,
                                      int realActivityCount);

// Where the drawing puts an activity's letter and duration: the letter's and
// the duration's top left corners for a line from (x1, y1) to (x2, y2).
struct LabelPlaces {
  double letterX, letterY, durationX, durationY;
};
LabelPlaces ActivityLabelPlaces(double x1, double y1, double x2, double y2, float xFactor,
                                float yFactor);

}  // namespace netdiagram
