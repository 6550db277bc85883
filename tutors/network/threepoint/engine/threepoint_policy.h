#pragma once
// How the three-estimate tutor uses the shared network library: its node
// picking, tie rule, node layout and drawing sizes.

#include "tutors/network/lib/policy.h"

namespace threepoint {

// The policy at the screen's factors.
network::NetworkPolicy Policy(float xFactor, float yFactor, float fontFactor);

}  // namespace threepoint
