#pragma once
// The rules of the tutor window that need no window: which hint buttons are
// enabled on a hint page, how the Hints menu is labelled at a step, which
// menu a right click pops up, and which lecture page each item of the Lecture
// menu shows. The tutor window applies them; tests check them alone.

#include <array>
#include <string>

#include "tutors/controlchart/engine/controls.h"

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

// The values of PopupMenuGroup and the menus they pop up.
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

// The lecture menu items and the page each one shows.
enum class LectureItem {
  mnu1,
  submnu2,
  mnu3,
  mnu4,
  submnu5,
  submnu6,
  treemenu,
  submnu7,
  submnu8,
  mnu9
};
// The page a lecture item (with its array index, 1-based, for the arrays)
// shows; 0 for an item that only opens a submenu (submnu6(4)).
int LecturePageOf(LectureItem item, int index = 0);

}  // namespace controlchart::tutorwin
