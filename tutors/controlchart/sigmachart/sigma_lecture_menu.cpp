// The mean-chart tutor's Lecture menu: the items of its twenty lecture pages
// in the tutor window, the submenus its pages pop up on a right click and the
// information buttons of the z-value example and of the Type I error example.

#include <string>

#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {

namespace {

LectureMenu MakeLectureMenu() {
  LectureMenu menu;
  auto add = [&menu](MenuItemRef item, std::string caption, MenuItemRef parent, int page,
                     bool visible = true) {
    menu.items.push_back({std::move(item), std::move(caption), std::move(parent), page, visible});
  };
  const MenuItemRef root = kLectureMenuRoot;
  add({"mnu1"}, "&Control Chart:  Definition", root, 1);
  add({"mnu2"}, "&Types of Charts", root, 0);
  for (int i = 1; i <= 2; ++i)
    add({"submnu2", i}, "Page &" + std::to_string(i) + " of 2", {"mnu2"}, i + 1);
  add({"mnu3"}, "C&ontrol Chart:  Construction", root, 4);
  add({"mnu4"}, "&Example:  Problem Description", root, 5);
  add({"mnu5"}, "Center &Line ", root, 0);
  add({"submnu5", 1}, "&Definition", {"mnu5"}, 6);
  add({"submnu5", 2}, "&Example", {"mnu5"}, 7);
  add({"mnu6"}, "Co&ntrol Limits", root, 0);
  const char* limitItems[] = {
      "&Definition", "&Graphical Representation", "&Formulas", "Z-Value", "&Solution", "&Plotting"};
  const int limitPages[] = {8, 9, 10, 0, 13, 14};
  for (int i = 1; i <= 6; ++i) add({"submnu6", i}, limitItems[i - 1], {"mnu6"}, limitPages[i - 1]);
  add({"treemenu", 1}, "&Definition", {"submnu6", 4}, 11);
  add({"treemenu", 2}, "&Example", {"submnu6", 4}, 12);
  add({"mnu7"}, "Cont&rol Charts:  Usage", root, 0);
  const char* usageItems[] = {"&Definition", "&Example", "&Interpretation", "&Summary"};
  for (int i = 1; i <= 4; ++i) add({"submnu7", i}, usageItems[i - 1], {"mnu7"}, i + 14, i <= 2);
  add({"mnu8"}, "T&ype I error", root, 0);
  const char* errorItems[] = {"&Definition", "&Example", "Decision &Making"};
  for (int i = 1; i <= 3; ++i) add({"submnu8", i}, errorItems[i - 1], {"mnu8"}, i + 16);
  add({"mnu9"}, "Mean Chart:  &Application", root, 20);

  // Popup groups 1..7: the whole menu, Types of Charts, Center Line, Control
  // Limits, Z-Value, Usage and Type I error.
  menu.popupMenus = {root, {"mnu2"}, {"mnu5"}, {"mnu6"}, {"submnu6", 4}, {"mnu7"}, {"mnu8"}};
  // The three significance buttons of the z-value example open pages 1..3;
  // the one button of the Type I error example page 4.
  menu.informButtons = {{12, 1, true}, {18, 4, false}};
  return menu;
}

}  // namespace

const LectureMenu& SigmaProfile::LectureMenuTree() const {
  static const LectureMenu menu = MakeLectureMenu();
  return menu;
}

}  // namespace controlchart::sigma
