#pragma once
// Draws a product tree into a picture box: boxes filled with a colour of the
// 16-colour palette (3 an ordinary node, 12 the selection and the solution
// window's trees, 13 the review window's), white names ("?" for an unnamed
// node), black outlines, bars and lines, at a scale of the tree's twips.

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "tutors/bomplanner/core/tree.h"

namespace bomplanner::ui {

inline constexpr int kFillNode = 3;
inline constexpr int kFillSelected = 12;
inline constexpr int kFillReview = 13;
// The design's type of a reduced drawing's labels (Small Fonts), raised to
// the least a student reads on the screen.
inline constexpr double kReducedNodePoints = 6;

void DrawTree(forms::PictureBox& picture, const TreeTable& table, int last, int fill, double scale,
              int selected = -1);

// The middle of the row of boxes of a tree level drawn (at scale 1) into a
// picture box that sits on the window, in the window's drawing units.
double TreeRowMiddle(const forms::Form& window, const forms::PictureBox& picture, int level);

}  // namespace bomplanner::ui
