#pragma once
// One policy structure per network tutor: every knob in which the tutors'
// use of the shared network code differs, gathered so that a tutor is
// configured in one place and the library holds no copy of a tutor's code.

#include "tutors/network/lib/generator.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/lib/paths.h"

namespace network {

struct NetworkPolicy {
  // Picking a node with the mouse, and the distance kept between nodes
  // (times XFactor when the tutor places nodes).
  PickRule pick;
  double keepApart = 25;
  // How the longest path is settled.
  TieRule tieRule = TieRule::RejectNearTie;
  float tieTolerance = 0.001f;
  // SameActivitySet removes the blanks of its first text.
  bool setsStripBlanks = true;
  // The erase test compares magnitudes.
  bool absoluteBetween = false;
  GeneratorPolicy generator;
  PainterPolicy painter;
};

}  // namespace network
