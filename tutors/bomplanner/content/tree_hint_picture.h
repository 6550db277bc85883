#pragma once
// The first tree hint's picture ("st1_ht1.bmp", drawn by the build): the work
// area's product box over its row of branch buttons 1 to 4. The window loads
// it after it was scaled, so it shows at its own size at every screen class;
// the product's name (a label of the window) lies over the picture's box in
// the picture's own pixels.

namespace bomplanner::content {

struct PicturePixels {
  int left, top, width, height;
};
inline constexpr int kTreeHintPictureWidth = 360, kTreeHintPictureHeight = 173;
// Wide and high enough for the longest product name in the window's largest
// type (8.25 point bold at the font factor 1.6).
inline constexpr PicturePixels kTreeHintProductBox{6, 6, 124, 30};

}  // namespace bomplanner::content
