#pragma once
// How netdiagram uses the shared network library: picking a node within 15 x
// XFactor pixels, nodes kept 25 x XFactor apart, the tie of two longest
// paths broken until one is left, the erase test on magnitudes, the needless
// dummy removed by the generator, and its node layout (60 pixels a layer
// from x 25, each term scaled and rounded on its own).

#include "tutors/network/policy.h"

namespace netdiagram {

network::NetworkPolicy Policy(float xFactor, float yFactor, float fontFactor);

}  // namespace netdiagram
