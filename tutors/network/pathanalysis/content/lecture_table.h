#pragma once
// The sixteen lecture pages of the Tutor window: each page's caption and the
// "&Lecture" menu item that shows it (a sub-menu and its page item, or a
// single item of the menu).

#include <array>

namespace pathanalysis::content {

inline constexpr int kLecturePages = 16;

struct LecturePageRow {
  const char* caption;
  const char* menu;  // the item of "&Lecture"
  const char* page;  // its page item, nullptr for a single item
};

inline constexpr std::array<LecturePageRow, kLecturePages> kLectureTable = {{
    {"Lecture--Critical Path--Page 1 of 2", "&Critical Path", "Page &1"},
    {"Lecture--Critical Path--Page 2 of 2", "&Critical Path", "Page &2"},
    {"Lecture--ES & EF", "&ES && EF", nullptr},
    {"Lecture--ES & EF--Example-Page 1 of 4", "E&xample", "Page &1"},
    {"Lecture--ES & EF--Example-Page 2 of 4", "E&xample", "Page &2"},
    {"Lecture--ES & EF--Example-Page 3 of 4", "E&xample", "Page &3"},
    {"Lecture--ES & EF--Example-Page 4 of 4", "E&xample", "Page &4"},
    {"Lecture--Rules for ES and EF", "&Rules for ES && EF", nullptr},
    {"Lecture--LS & LF--Page 1 of 2", "&LS && LF", "Page &1"},
    {"Lecture--LS & LF--Page 2 of 2", "&LS && LF", "Page &2"},
    {"Lecture--LS & LF--Example--Page 1 of 4", "Ex&ample", "Page &1"},
    {"Lecture--LS & LF--Example--Page 2 of 4", "Ex&ample", "Page &2"},
    {"Lecture--LS & LF--Example--Page 3 of 4", "Ex&ample", "Page &3"},
    {"Lecture--LS & LF--Example--Page 4 of 4", "Ex&ample", "Page &4"},
    {"Lecture--Rules for LS and LF", "R&ules for LS && LF", nullptr},
    {"Slack", "&Slack time", nullptr},
}};

}  // namespace pathanalysis::content
