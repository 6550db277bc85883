// The c-chart's Lecture menu: the items of its nineteen lecture pages, the
// submenus the right mouse button pops up and the information buttons of the
// z-value pages and of the Type I error and decision pages.

#include <string>
#include <vector>

#include "tutors/controlchart/defectcount/cchart_profile.h"

namespace controlchart::cchart {
namespace {

struct Group {
  const char* name;
  const char* caption;
  std::vector<const char*> items;  // "" for a single page
  int firstPage;
};

LectureMenu MakeLectureMenu() {
  static const Group groups[] = {
      {"mnu1", "&Control Chart:  Definition", {}, 1},
      {"mnu2", "&Types of Charts", {"Page &1 of 2", "Page &2 of 2"}, 2},
      {"mnu3", "C&ontrol Chart:  Construction", {}, 4},
      {"mnu4", "&Example:  Problem Description", {}, 5},
      {"mnu5", "Center &Line ", {"&Definition", "&Example"}, 6},
      {"mnu6", "Co&ntrol Limits", {"&Definition", "&Graphical Representation", "&Formulas"}, 8},
      {"mnu7", "&Z-Value", {"&Definition", "E&xample"}, 11},
      {"mnu8", "Cont&rol Limits -- Example", {"&Example", "&Plotting", "&Usage"}, 13},
      {"mnu9", "E&xamining Samples", {}, 16},
      {"mnu10", "T&ype I Error", {"&Definition", "E&xample"}, 17},
      {"mnu11", "&Decision Making", {}, 19},
  };
  LectureMenu menu;
  for (const Group& g : groups) {
    const MenuItemRef group{g.name};
    menu.items.push_back({group, g.caption, kLectureMenuRoot, g.items.empty() ? g.firstPage : 0});
    const std::string sub = "sub" + std::string(g.name);
    for (std::size_t i = 0; i < g.items.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      menu.items.push_back({{sub, index}, g.items[i], group, g.firstPage + index - 1});
    }
  }
  // Popup groups 1..7: the whole menu, Types of Charts, Center Line, Control
  // Limits, Z-Value, Control Limits -- Example and Type I Error.
  menu.popupMenus = {kLectureMenuRoot, {"mnu2"}, {"mnu5"}, {"mnu6"}, {"mnu7"}, {"mnu8"}, {"mnu10"}};
  // The buttons of page 12 open pages 1..3; the one of page 18 page 4, of page 19 page 5.
  menu.informButtons = {{12, 1, true}, {18, 4, false}, {19, 5, false}};
  return menu;
}

}  // namespace

const LectureMenu& CChartProfile::LectureMenuTree() const {
  static const LectureMenu menu = MakeLectureMenu();
  return menu;
}

}  // namespace controlchart::cchart
