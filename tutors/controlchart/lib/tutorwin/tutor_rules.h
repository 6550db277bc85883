#pragma once
// The rules of the tutor window that need no window: which hint buttons are
// enabled on a hint page, how the Hints menu is labelled at a step, which
// menu a right click pops up. The tutor window applies them; tests check them alone.

#include <QRectF>
#include <array>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/controls.h"

namespace controlchart::tutorwin {

// The two hint buttons on hint page `page` (1..hintCount) of a step with
// `hintCount` hint pages (2 or 3).
struct HintButtons {
  bool prevEnabled = false;
  bool nextEnabled = false;
};
HintButtons HintButtonRule(int hintCount, int page);

// The Hints menu of a step: item captions and whether the third is visible.
struct HintMenuItems {
  std::array<std::string, 3> captions;
  bool thirdVisible = false;
};
HintMenuItems HintItemsFor(int hintCount);

// The values of PopupMenuGroup: 1..7 the menus of the profile's lecture
// (LectureMenu::popupMenus, named here for the first chart tutor's), 8 Hints.
enum class PopupChoice {
  None = 0,
  Lecture = 1,        // the whole "&Lecture" menu
  TypesOfCharts = 2,  // "&Types of Charts"
  CenterLine = 3,     // "Center &Line "
  ControlLimits = 4,  // "Co&ntrol Limits"
  ZValue = 5,         // "Z-Value"
  Usage = 6,          // "Cont&rol Charts:  Usage"
  TypeOneError = 7,   // "T&ype I error"
  Hints = 8,          // "&Hints"
};
inline constexpr int kHintsPopupGroup = 8;

// What a mouse-down on the tutor window pops up: only the right button
// (2), only in practice, and the Hints menu only while the step is 4 or less.
PopupChoice PopupFor(int popupMenuGroup, SessionMode mode, int currentStep, int mouseButton);

// Where a page's chart, from `left` across and from `top` down to `bottom`
// (the row of its period numbers included), may end on the right: at
// `right`, or `margin` short of the nearest text printed beside it (one that
// starts right of the chart's left edge and stands within its height), such
// as a hint's table where the screen's type is wide for the page.
double ChartRightBeside(const std::vector<QRectF>& texts, double left, double top, double bottom,
                        double right, double margin);

}  // namespace controlchart::tutorwin
