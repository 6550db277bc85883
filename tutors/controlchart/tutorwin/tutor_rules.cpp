/*
 * Turns hint counts, menu groups and lecture items into button states, captions, a popup choice or
 * a page number. The functions keep no state and do not call one another, so they can be called in
 * any order.
 */
#include "tutors/controlchart/tutorwin/tutor_rules.h"

namespace controlchart::tutorwin {

HintButtons HintButtonRule(int hintCount, int page) {
  HintButtons b;
  b.prevEnabled = page > 1;
  b.nextEnabled = page < hintCount;
  return b;
}

HintMenuItems HintItemsFor(int hintCount) {
  HintMenuItems items;
  if (hintCount >= 3) {
    items.captions = {"Hint &1 of 3", "Hint &2 of 3", "Hint &3 of 3"};
    items.thirdVisible = true;
  } else {
    // Every count below 3 lands here. The third caption is still filled, but thirdVisible keeps it
    // out of the menu.
    items.captions = {"Hint &1 of 2", "Hint &2 of 2", "Hint &3 of 3"};
    items.thirdVisible = false;
  }
  return items;
}

PopupChoice PopupFor(int popupMenuGroup, SessionMode mode, int currentStep, int mouseButton) {
  if (mode != SessionMode::Practice || mouseButton != 2) return PopupChoice::None;
  if (popupMenuGroup < 1 || popupMenuGroup > kHintsPopupGroup) return PopupChoice::None;
  if (popupMenuGroup == kHintsPopupGroup && currentStep > 4) return PopupChoice::None;
  // The range check above makes this cast land on a named value: group 3 gives CenterLine.
  return static_cast<PopupChoice>(popupMenuGroup);
}

int LecturePageOf(LectureItem item, int index) {
  switch (item) {
    case LectureItem::mnu1:
      return 1;
    case LectureItem::submnu2:
      return index + 1;
    case LectureItem::mnu3:
      return 4;
    case LectureItem::mnu4:
      return 5;
    case LectureItem::submnu5:
      return index + 5;
    case LectureItem::submnu6:
      // Indexes 1 to 3 give pages 8 to 10. Pages 11 and 12 belong to treemenu 1 and 2, so index 5
      // resumes at 13.
      if (index >= 1 && index <= 3) return index + 7;
      if (index == 5) return 13;
      if (index == 6) return 14;
      return 0;
    case LectureItem::treemenu:
      return index + 10;
    case LectureItem::submnu7:
      return index + 14;
    case LectureItem::submnu8:
      return index + 16;
    case LectureItem::mnu9:
      return 20;
  }
  return 0;
}

}  // namespace controlchart::tutorwin
