/*
 * Draws the drag lines and square for each pointer position, remembering the last point so that
 * the next call can erase its lines.
 */
#include "tutors/network/lib/move_feedback.h"

#include "platform/forms/types.h"

namespace network {

void MoveFeedback::Show(forms::PictureBox& area, forms::Shape& square, const Network& drawing,
                        int node, double x, double y, const EditorPolicy& policy) {
  const int mode = area.DrawMode(), style = area.DrawStyle();
  area.DrawMode(7);   // XOR: a second drawing of a line removes it
  area.DrawStyle(2);  // dotted
  square.Visible(true);
  const forms::Color white = forms::QBColor(15);
  for (const auto& [ax, ay] : MoveLineAnchors(drawing, node, policy.moveLines)) {
    // Both coordinates at kNone mean no lines are drawn yet. Erasing works only while the anchors
    // stay the same as in the previous call.
    if (lastX_ != kNone || lastY_ != kNone) area.Line(ax, ay, lastX_, lastY_, white);
    area.Line(ax, ay, x, y, white);
  }
  square.Move(x - policy.moveSquareHalfX, y - policy.moveSquareHalfY, 2 * policy.moveSquareHalfX,
              2 * policy.moveSquareHalfY);
  area.DrawStyle(style);
  area.DrawMode(mode);
  lastX_ = x;
  lastY_ = y;
}

void MoveFeedback::End(forms::Shape& square) {
  square.Visible(false);
  Begin();
}

}  // namespace network
