#pragma once
// The thirteen pages of the Tutor window's Lecture menu: the five lecture
// pages (Introduction, Product Tree, Bill of Materials, Master Schedule &
// BOMPLANNER pages 1 and 2) and the eight pages of the worked example on the
// desk problem. Each page's caption, the menu a right-click on it pops up,
// and its writer.

#include <string>

#include "tutors/bomplanner/content/page_writer.h"

namespace bomplanner::content {

inline constexpr int kLecturePages = 13;

// The menus a right-click on a page pops up (at most one is named).
enum class PagePopup { None, Lecture, Example, Hints, MasterSchedule, BomSolution, PlanSolution };

struct LecturePageInfo {
  std::string caption;
  PagePopup popup = PagePopup::None;
};
// Page 1..13; any other number gives an empty caption.
LecturePageInfo LecturePageOf(int page);

// What a lecture page shows beside its text.
struct LectureView {
  std::string stepPicture;       // the picture file of Image1 ("" none)
  bool computerExample = false;  // the six pictures and eight lines of page 2
};
// Pages 1 to 5.
LectureView WriteLecturePage(PageWriter& w, int page);

}  // namespace bomplanner::content
