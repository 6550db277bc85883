/*
 * Works out small decisions for the tutor window from plain arguments alone. It touches no widget
 * and keeps no state, so the functions may be called in any order.
 */
#include "tutors/controlchart/lib/tutorwin/tutor_rules.h"

#include <algorithm>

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
    items.captions = {"Hint &1 of 2", "Hint &2 of 2", "Hint &3 of 3"};
    items.thirdVisible = false;
  }
  return items;
}

PopupChoice PopupFor(int popupMenuGroup, SessionMode mode, int currentStep, int mouseButton) {
  if (mode != SessionMode::Practice || mouseButton != 2) return PopupChoice::None;
  if (popupMenuGroup < 1 || popupMenuGroup > kHintsPopupGroup) return PopupChoice::None;
  if (popupMenuGroup == kHintsPopupGroup && currentStep > 4) return PopupChoice::None;
  // The cast relies on PopupChoice numbering its menus as PopupMenuGroup does; the range check
  // above keeps 0 and 9 from reaching it.
  return static_cast<PopupChoice>(popupMenuGroup);
}

double ChartRightBeside(const std::vector<QRectF>& texts, double left, double top, double bottom,
                        double right, double margin) {
  double end = right;
  for (const QRectF& t : texts)
    if (t.left() > left && t.bottom() > top && t.top() < bottom)
      end = std::min(end, t.left() - margin);
  // With left 40, right 335 and margin 10, a text at 300 ends the chart at 290; one at 45 would
  // give 35, so left is returned.
  return std::max(end, left);
}

}  // namespace controlchart::tutorwin
