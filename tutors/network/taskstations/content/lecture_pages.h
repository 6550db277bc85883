#pragma once
// The line-balancing lecture: 23 fixed pages (0..22) on seven topics in the
// order of a problem's steps, each with a definition, a worked example and
// its solution on fixed numbers (a bicycle of five tasks for most of them).

#include <string>

#include "shell/pages/page_surface.h"

namespace taskstations::content {

inline constexpr int kLecturePages = 23;

// The caption of lecture page n.
std::string LectureCaption(int page);
// Prints lecture page n on a cleared surface.
void PrintLecturePage(shell::PageSurface& page, int n);
// The first page of the lecture topic of a step (1..7).
int FirstPageOfStep(int step);

}  // namespace taskstations::content
