/*
 * Fills in the settings that the shared network library works from: one policy for building,
 * tie-breaking and painting a network, another for editing one, and the arithmetic that places an
 * activity's labels beside its line. Both policies are plain values built from the screen factors,
 * so a change of factor needs a new policy. Only the painter's label callback runs later: for each
 * named activity it gets the positions from ActivityLabelPlaces and the number from
 * ProblemDuration.
 */
#include "tutors/network/netdiagram/engine/netdiagram_policy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tutors/network/lib/geometry.h"
#include "tutors/network/netdiagram/engine/problem.h"

namespace netdiagram {

namespace {

// Ties go to the even neighbour: 14 x 1.25 = 17.5 becomes 18, but 2 x 1.25 = 2.5 becomes 2.
double CInt(double v) { return network::RoundHalfEven(v); }

}  // namespace

LabelPlaces ActivityLabelPlaces(double x1, double y1, double x2, double y2, float xFactor,
                                float yFactor) {
  // The floor makes the midpoint of whole-number ends independent of the line's direction: 100 to
  // 151 gives 100 + 26 = 126, and 151 to 100 gives 151 - 25 = 126.
  const double mx = x1 - std::floor((x1 - x2) / 2);
  const double my = y1 - std::floor((y1 - y2) / 2);
  LabelPlaces p{};
  p.letterY = my - CInt(14 * yFactor);
  p.durationY = my + CInt(2 * yFactor);
  if (y1 == y2) {
    p.letterX = mx - CInt(6 * xFactor);
    p.durationX = mx - 6;
  } else if (y1 > y2) {
    // With y growing downwards, this line ends higher than it starts. From (100, 150) to (150,
    // 100) at factor 1 the middle is (125, 125), the letter goes to (117, 111) and the duration to
    // (119, 127).
    p.letterX = mx - CInt(8 * xFactor);
    p.durationX = mx - CInt(6 * xFactor);
  } else {
    p.letterX = mx + CInt(3 * yFactor);
    p.durationX = mx + CInt(4 * yFactor);
  }
  return p;
}

network::NetworkPolicy Policy(float xFactor, float yFactor, float fontFactor,
                              const PrecedenceProblem* problem) {
  network::NetworkPolicy policy;
  policy.pick = network::PickRule{15.0 * xFactor, false};
  policy.keepApart = 25;  // times XFactor where nodes are placed
  policy.tieRule = network::TieRule::LengthenUntilOne;
  policy.setsStripBlanks = true;
  // The erase test compares plain coordinates: compared as magnitudes, a
  // rectangle dragged past the drawing's edge erased lines it never touched.
  policy.absoluteBetween = false;
  policy.generator.dropRedundantDummy = true;
  network::NodeLayout layout;
  layout.columnStep = 60;
  layout.firstX = 25;
  layout.roundEachTerm = true;
  // The used heights of each row are centred on 120, which keeps layers of different width on one
  // axis.
  layout.y = {{{120, 0, 0, 0}, {70, 170, 0, 0}, {70, 120, 170, 0}, {0, 0, 0, 0}}};
  policy.generator.layout = layout;
  network::PainterPolicy& painter = policy.painter;
  painter.xFactor = xFactor;
  painter.yFactor = yFactor;
  painter.fontFactor = fontFactor;
  painter.arrow = network::ArrowStyle{network::ArrowScaling::None, xFactor, yFactor};
  painter.headColour = network::kColourActivity;
  const double size = 8.25 * fontFactor;
  painter.numberStyle = network::TextStyle{size, true, network::kColourWhite};
  // The factors and text size are copied into the callback, but the problem is held as a bare
  // pointer: it must outlive the policy and every painter that uses it.
  painter.activityLabel = [xFactor, yFactor, size, problem](network::NetSurface& surface,
                                                            std::string_view name, double x1,
                                                            double y1, double x2, double y2) {
    if (name.empty()) return;
    const LabelPlaces p = ActivityLabelPlaces(x1, y1, x2, y2, xFactor, yFactor);
    const network::TextStyle style{size, true, network::kColourBlack};
    surface.text(p.letterX, p.letterY, network::ToLower(name), style);
    // A dummy or unknown activity comes back as -1 and a missing problem counts as 0, so both draw
    // the letter without a number.
    const int d = problem != nullptr ? ProblemDuration(*problem, name) : 0;
    if (d > 0) surface.text(p.durationX, p.durationY, std::to_string(d), style);
  };
  return policy;
}

network::EditorPolicy EditorPolicyFor(float xFactor, float yFactor, double width, double height,
                                      int realActivityCount) {
  network::EditorPolicy p;
  p.pick = network::PickRule{15.0 * xFactor, false};
  // Already scaled here, unlike the bare 25 in Policy.
  p.keepApart = 25 * xFactor;
  // Six activities allow A to F; a count of 0 still leaves A.
  p.lastLetter = static_cast<char>('A' + std::max(0, realActivityCount - 1));
  p.nodeArea = {0, 0, width, height};
  p.moveArea = {0, 0, width, height};
  p.pullLeftWithin = 0;
  p.pullLeftTo = 8 * xFactor;
  p.pullRightWithin = 25 * xFactor;
  p.pullRightTo = 20 * xFactor;
  p.pullTopWithin = 2 * yFactor;
  p.pullTopTo = 8 * yFactor;
  p.pullBottomWithin = 20 * yFactor;
  p.pullBottomTo = 20 * yFactor;
  p.pullPlacedNodes = true;
  p.placeLeftWithin = 15;
  p.placeLeftTo = 20 * xFactor;
  p.placeRightWithin = 20;
  p.placeRightTo = 20 * xFactor;
  p.placeTopWithin = 15;
  p.placeTopTo = 20 * yFactor;
  p.placeBottomWithin = 20;
  p.placeBottomTo = 20 * yFactor;
  // While a node is dragged, dotted lines come from both ends' neighbours,
  // as every activity touching it follows the move.
  p.moveLines = network::MoveLines::Touching;
  p.moveSquareHalfX = 12 * xFactor;
  p.moveSquareHalfY = 12 * yFactor;
  network::EditorTexts& t = p.texts;
  t.nodeLimit = "You have reached the limit for the maximum number of nodes.";
  t.outsideArea = "You cannot place a node outside the work area";
  t.invalidName = "     Invalid activity name!";
  t.duplicateName = "The activity that you have entered already exists!";
  return p;
}

}  // namespace netdiagram
