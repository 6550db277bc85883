#pragma once
// The sixteen lecture pages of threepoint's tutor window: an introduction,
// the three time estimates, the worked example and its solution in the seven
// steps the student practises. The figures come from the example's own
// arithmetic (lecture_example.h).

#include <string>

#include "tutors/network/threepoint/content/page_tools.h"

namespace threepoint::content {

inline constexpr int kLecturePages = 16;

// The window caption of lecture page n (0..15).
std::string LectureCaption(int page);

// Prints page n on a cleared surface: black, 9.75 x XFactor points, bold
// off; leaves the surface bold again.
void PrintLecturePage(PageTools& tools, int page);

}  // namespace threepoint::content
