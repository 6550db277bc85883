#pragma once
// The Lecture menu of a chart tutor's tutor window as data: its items (design
// name, caption, where each opens and the lecture page it shows), the menus
// the right-click popup groups open, and the information page each
// information button opens on the lecture page that shows it. Each chart
// tutor's profile gives its own (ChartProfile::LectureMenuTree); the tutor
// window builds the menu from it and a tutor without a lecture has none.

#include <optional>
#include <string>
#include <vector>

namespace controlchart {

// A menu item of the tutor window by design name and array index (-1: not an array).
struct MenuItemRef {
  std::string name;
  int index = -1;
  bool operator==(const MenuItemRef&) const = default;
};

// The tutor window's own "&Lecture" menu, the root of every lecture item.
inline const MenuItemRef kLectureMenuRoot{"mnulecture"};

struct LectureMenuItem {
  MenuItemRef item;
  std::string caption;
  MenuItemRef parent = kLectureMenuRoot;  // the item it opens under
  int page = 0;                           // the lecture page it shows; 0 only opens a submenu
  bool visible = true;
};

// An information button on one lecture page: button i opens information
// page firstPage + i, or firstPage for every button when it is not per button.
struct InformButtonPage {
  int lecturePage = 0;
  int firstPage = 0;
  bool perButton = false;
};

struct LectureMenu {
  std::vector<LectureMenuItem> items;  // in design order
  // The menus popup groups 1..popupMenus.size() open on a right click.
  std::vector<MenuItemRef> popupMenus;
  std::vector<InformButtonPage> informButtons;

  // The information page button `index` opens on `lecturePage`; none when the
  // page shows no such button.
  std::optional<int> InformPageOf(int lecturePage, int index) const {
    for (const InformButtonPage& b : informButtons)
      if (b.lecturePage == lecturePage) return b.perButton ? b.firstPage + index : b.firstPage;
    return std::nullopt;
  }
  // The page a lecture item shows; 0 for an item that only opens a submenu or is no item.
  int PageOf(const MenuItemRef& ref) const {
    for (const LectureMenuItem& i : items)
      if (i.item == ref) return i.page;
    return 0;
  }
};

}  // namespace controlchart
