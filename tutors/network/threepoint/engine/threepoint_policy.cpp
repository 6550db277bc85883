/*
 * Fills in the network library's policy with the tutor's fixed rules and passes the caller's
 * screen factors on to the painter.
 */
#include "tutors/network/threepoint/engine/threepoint_policy.h"

namespace threepoint {

network::NetworkPolicy Policy(float xFactor, float yFactor, float fontFactor) {
  network::NetworkPolicy policy;
  policy.pick = network::PickRule{15, false};  // 15 pixels at every scale
  policy.keepApart = 25;                       // times XFactor
  policy.tieRule = network::TieRule::RejectNearTie;
  // The generator test holds the critical path to this same distance of 0.001 from the others, so
  // change both together.
  policy.tieTolerance = 0.001f;
  policy.setsStripBlanks = true;
  policy.generator.dropRedundantDummy = true;
  policy.generator.layout = network::NodeLayout{};  // x = (50 s + 25) XFactor, y by width
  policy.painter.xFactor = xFactor;
  policy.painter.yFactor = yFactor;
  policy.painter.fontFactor = fontFactor;
  policy.painter.arrow = network::ArrowStyle{network::ArrowScaling::None, xFactor, yFactor};
  policy.painter.headColour = network::kColourActivity;
  return policy;
}

}  // namespace threepoint
