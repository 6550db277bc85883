/*
 * Builds the settings the shared network library takes for this tutor, mixing fixed numbers with
 * the three factors passed in, and returns them by value without keeping any state.
 */
#include "tutors/netdiagram/engine/netdiagram_policy.h"

namespace netdiagram {

network::NetworkPolicy Policy(float xFactor, float yFactor, float fontFactor) {
  network::NetworkPolicy policy;
  // The pick distance is already scaled here, so with xFactor 2 it is 30, whereas keepApart stays
  // a plain 25.
  policy.pick = network::PickRule{15.0 * xFactor, false};
  policy.keepApart = 25;  // times XFactor where nodes are placed
  policy.tieRule = network::TieRule::LengthenUntilOne;
  policy.setsStripBlanks = true;
  policy.absoluteBetween = true;
  policy.generator.dropRedundantDummy = true;
  network::NodeLayout layout;
  layout.columnStep = 60;
  layout.firstX = 25;
  layout.roundEachTerm = true;
  layout.y = {{{120, 0, 0, 0}, {70, 170, 0, 0}, {70, 120, 170, 0}, {0, 0, 0, 0}}};
  policy.generator.layout = layout;
  policy.painter.xFactor = xFactor;
  policy.painter.yFactor = yFactor;
  policy.painter.fontFactor = fontFactor;
  policy.painter.arrow = network::ArrowStyle{network::ArrowScaling::None, xFactor, yFactor};
  policy.painter.headColour = network::kColourActivity;
  return policy;
}

}  // namespace netdiagram
