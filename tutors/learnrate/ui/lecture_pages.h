#pragma once
// The twelve lecture pages of the Tutor window: the overview, the time of
// the kth unit, the total time of n units with three examples, the first
// unit found back from a unit or total time, the learning curve percent and
// the applications. Each page clears the window, prints in millimetres and
// captions the window last; the numbers of the examples are the LcTable's.

#include <string>

#include "tutors/learnrate/ui/lecture_writer.h"

namespace forms {
class Form;
}

namespace learnrate::ui {

inline constexpr int kLecturePages = 12;

// The caption page `page` (1..12) gives the window; "" outside.
const char* LecturePageCaption(int page);

// Draws lecture page `page` on the window and captions it; returns the
// page's plain text and reach, an empty text for a page outside 1..12
// (nothing drawn).
PrintedPage PrintLecturePage(forms::Form& window, int page);

// The pages 1 to 8 and 9 to 12 (PrintLecturePage chooses).
PrintedPage PrintUnitPage(forms::Form& window, int page);
PrintedPage PrintFirstUnitPage(forms::Form& window, int page);

}  // namespace learnrate::ui
