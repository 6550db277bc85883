#pragma once
// Draws a product tree into a picture box: boxes filled with a colour of the
// 16-colour palette (3 an ordinary node, 12 the selection and the solution
// window's trees, 13 the review window's), white names ("?" for an unnamed
// node), black outlines, bars and lines, at a scale of the tree's twips.

#include <QRect>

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
// The scale of the tool bar's Product Tree window.
inline constexpr double kReviewScale = 0.75;

void DrawTree(forms::PictureBox& picture, const TreeTable& table, int last, int fill, double scale,
              int selected = -1);

// The middle of the row of boxes of a tree level drawn (at scale 1) into a
// picture box that sits on the window, in the window's drawing units.
double TreeRowMiddle(const forms::Form& window, const forms::PictureBox& picture, int level);

// The height, in the window's units, that a picture box on the window needs
// for the tree drawn into it at scale 1: down to its lowest row of boxes and
// a little room below (the picture's units are its own, the window's may be
// squeezed where the window was made smaller to fit the screen).
inline constexpr int kTreeFoot = 45;
double TreeHeightOn(const forms::Form& window, const forms::PictureBox& picture,
                    const TreeTable& table, int last);

// Where the tree drawn into a picture box at a scale (its boxes, nodes 0 to
// `last`) shows on the screen, in pixels: the part of it in the picture's
// view; empty while the picture is hidden.
QRect TreeOnScreen(const forms::PictureBox& picture, const TreeTable& table, int last,
                   double scale);

}  // namespace bomplanner::ui
