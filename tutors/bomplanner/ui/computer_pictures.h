#pragma once
// The six small pictures of the Product Tree lecture page's computer
// example, kept with the Tutor window: a computer, a keyboard, a monitor, a
// CPU, a hard disk and a drive, in the order of the window's images.

#include "platform/forms/picture.h"

namespace bomplanner::ui {

inline constexpr int kComputerPictures = 6;

// Picture `index` (0 to 5) drawn `pixels` wide and high.
forms::Picture ComputerExamplePicture(int index, int pixels);

}  // namespace bomplanner::ui
