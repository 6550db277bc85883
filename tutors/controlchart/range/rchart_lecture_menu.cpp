// The R-chart's Lecture menu: the items of its eighteen lecture pages in the
// tutor window and the submenus its pages pop up on a right click.
#include <string>

#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {
namespace {

LectureMenu MakeLectureMenu() {
  LectureMenu menu;
  auto add = [&menu](MenuItemRef item, std::string caption, MenuItemRef parent, int page) {
    menu.items.push_back({std::move(item), std::move(caption), std::move(parent), page, true});
  };
  const MenuItemRef root = kLectureMenuRoot;
  add({"mnu1"}, "&Control Chart:  Definition", root, 1);
  add({"mnu2"}, "&Types of Charts", root, 0);
  for (int i = 1; i <= 2; ++i)
    add({"submnu2", i}, "Page &" + std::to_string(i) + " of 2", {"mnu2"}, i + 1);
  add({"mnu4"}, "C&ontrol Chart:  Construction", root, 4);
  add({"mnu5"}, "&Example:  Problem Description", root, 5);
  add({"mnu6"}, "Center &Line ", root, 0);
  add({"submnu6", 1}, "&Definition", {"mnu6"}, 6);
  add({"submnu6", 2}, "&Example", {"mnu6"}, 7);
  add({"mnu7"}, "Co&ntrol Limits", root, 0);
  const char* limitItems[] = {
      "&Definition", "&Graphical Representation", "&Formulas", "&Example", "&Plotting", "&Usage"};
  for (int i = 1; i <= 6; ++i) add({"submnu7", i}, limitItems[i - 1], {"mnu7"}, i + 7);
  add({"mnu8"}, "E&xamining Samples", root, 14);
  add({"mnu9"}, "T&ype I Error", root, 0);
  add({"submnu9", 1}, "&Definition", {"mnu9"}, 15);
  add({"submnu9", 2}, "&Error Probability", {"mnu9"}, 16);
  add({"mnu10"}, "&Decision Making", root, 17);
  add({"mnu3"}, "&Range Charts:  Applications", root, 18);
  // Popup groups 1..5: the whole menu, Types of Charts, Center Line, Control
  // Limits and Type I Error.
  menu.popupMenus = {root, {"mnu2"}, {"mnu6"}, {"mnu7"}, {"mnu9"}};
  return menu;
}

}  // namespace

const LectureMenu& RChartProfile::LectureMenuTree() const {
  static const LectureMenu menu = MakeLectureMenu();
  return menu;
}

}  // namespace controlchart::rchart
