#pragma once
// What the Work Area shows while a node is dragged with the Move tool: dotted
// lines in XOR pen from the nodes at the other ends of its activities (which
// ones, the tutor's editor policy says) to the pointer, each drawn once more
// at the next move so that it disappears, and the dotted square that follows
// the pointer.

#include "platform/forms/drawn.h"
#include "platform/forms/picturebox.h"
#include "tutors/network/lib/editor.h"

namespace network {

class MoveFeedback {
 public:
  // A drag begins: no line is on the drawing yet.
  void Begin() { lastX_ = lastY_ = kNone; }
  // The pointer at (x, y) while `node` (a number) is dragged: the lines to
  // the last point drawn again (removed), the lines to (x, y), the square
  // shown and placed around it.
  void Show(forms::PictureBox& area, forms::Shape& square, const Network& drawing, int node,
            double x, double y, const EditorPolicy& policy);
  // The drag ends: the square is hidden.
  void End(forms::Shape& square);

 private:
  static constexpr double kNone = -10000;
  double lastX_ = kNone, lastY_ = kNone;
};

}  // namespace network
