#pragma once
// The check of a drawn activity-on-arc network against the problem's own:
// node positions, numbers and drawing order do not matter. The drawing is
// right when it has the problem's numbers of nodes and of activities (dummies
// included) and every lettered activity of the problem is followed by the
// same set of activities in the student's precedence table as in the
// problem's. The codes are those Explain Error speaks of.

#include <string>

#include "tutors/network/lib/model.h"

namespace network {

enum DrawingCode {
  kDrawingRight = 0,
  kNodeCountWrong = 11,
  kActivityCountWrong = 12,
  kSuccessorsWrong = 13,
};

struct DrawingVerdict {
  bool correct = false;
  int code = kDrawingRight;
  // 11: the nodes drawn; 12: the activities drawn; 13: how many letters are wrong.
  int count = 0;
  // 11 and 12: the problem's count as text; 13: the wrong letters (upper
  // case, in the problem's table order, which is alphabetical).
  std::string detail;
};

DrawingVerdict CheckDrawing(const Network& drawing, const Network& problem);

// The drawing as the transcript lists it: one "name from-to" a line, the
// letters in lower case and the dummy as "dummy".
std::string DrawingListing(const Network& drawing);

}  // namespace network
