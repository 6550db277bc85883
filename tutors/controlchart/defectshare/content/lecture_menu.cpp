#include "tutors/controlchart/defectshare/content/lecture_menu.h"

#include <string>

namespace controlchart::pchart {

namespace {

LectureMenu MakeLectureMenu() {
  LectureMenu menu;
  auto add = [&menu](MenuItemRef item, std::string caption, MenuItemRef parent, int page) {
    menu.items.push_back({std::move(item), std::move(caption), std::move(parent), page, true});
  };
  // The items of a submenu: captions in order, showing pages first, first + 1, ...
  auto sub = [&add](const char* name, const MenuItemRef& parent,
                    std::initializer_list<const char*> captions, int first) {
    int i = 1;
    for (const char* caption : captions) {
      add({name, i}, caption, parent, first + i - 1);
      ++i;
    }
  };
  const MenuItemRef root = kLectureMenuRoot;
  add({"mnu1"}, "&Control Chart:  Definition", root, 1);
  add({"mnu2"}, "&Types of Charts", root, 0);
  sub("submnu2", {"mnu2"}, {"Page &1 of 2", "Page &2 of 2"}, 2);
  add({"mnu3"}, "C&ontrol Chart:  Construction", root, 4);
  add({"mnu4"}, "&Example:  Problem Description", root, 5);
  add({"mnu5"}, "Center &Line ", root, 0);
  sub("submnu5", {"mnu5"}, {"&Definition", "&Example"}, 6);
  add({"mnu6"}, "Co&ntrol Limits", root, 0);
  sub("submnu6", {"mnu6"}, {"&Definition", "&Graphical Representation", "&Formulas"}, 8);
  add({"mnu7"}, "Z-Value", {"mnu6"}, 0);
  sub("submnu7", {"mnu7"}, {"&Definition", "E&xample"}, 11);
  add({"mnu8"}, "Cont&rol Limits -- Example", root, 0);
  sub("submnu8", {"mnu8"}, {"&Example", "&Plotting", "&Usage"}, 13);
  add({"mnu9"}, "E&xamining Samples", root, 16);
  add({"mnu10"}, "T&ype I Error", root, 0);
  sub("submnu10", {"mnu10"}, {"&Definition", "E&xample"}, 17);
  add({"mnu11"}, "&Decision Making", root, 19);

  // Popup groups 1..7: the whole menu, Types of Charts, Center Line, Control
  // Limits, Z-Value, the limits' example and Type I error.
  menu.popupMenus = {root, {"mnu2"}, {"mnu5"}, {"mnu6"}, {"mnu7"}, {"mnu8"}, {"mnu10"}};
  // The three alpha buttons of the z-value example open pages 1..3; the one
  // button of the Type I error example page 4, that of decision making page 5.
  menu.informButtons = {{12, 1, true}, {18, 4, false}, {19, 5, false}};
  return menu;
}

}  // namespace

const LectureMenu& PChartLectureMenu() {
  static const LectureMenu menu = MakeLectureMenu();
  return menu;
}

}  // namespace controlchart::pchart
