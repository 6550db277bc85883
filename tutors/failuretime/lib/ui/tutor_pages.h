#pragma once
// What a failure-time tutor's Tutor window draws: the tutor's lecture pages
// and, for the question of the current part, its two hints and its worked
// solution. The window (tutor_window.h) is the template's; the pages are
// the tutor's own.

#include <string>
#include <vector>

namespace failuretime {

class PageWriter;

class TutorPages {
 public:
  virtual ~TutorPages() = default;
  virtual int LecturePageCount() const = 0;
  // Lecture page `page` (1 ..); returns the window's caption.
  virtual std::string DrawLecture(PageWriter& page, int number) const = 0;
  // Whether lecture page `page` goes on over the next ("Continued on the
  // next page..." at its foot).
  virtual bool LectureContinues(int) const { return false; }
  // The current part's hint 1 or 2 (level 1, 2) or worked solution (level 0).
  virtual void DrawPart(PageWriter& page, int level) const = 0;

  // Hooks of a tutor whose window differs (their defaults are the first
  // tutor's): the lecture items' captions; the hint levels of the current
  // part, their captions and items; the pages of the worked solution.
  virtual std::string LectureMenuCaption(int page) const { return "Page &" + std::to_string(page); }
  virtual int HintLevels() const { return 2; }
  virtual std::string HintCaption(int level) const { return "Hint " + std::to_string(level); }
  virtual std::string HintMenuCaption(int level) const { return "Hint &" + std::to_string(level); }
  virtual int SolutionPages() const { return 1; }
  virtual void DrawSolutionPage(PageWriter& page, int number) const {
    (void)number;
    DrawPart(page, 0);
  }
  // The wrong-answer box's "Display Hint" opens the first level of the part
  // not yet seen (nothing when all were seen, and its button then reads
  // "Display Solution"); otherwise it opens the session's hint level.
  virtual bool HintsFollowSeen() const { return false; }

  // A row of table buttons at the foot of the page last drawn: each
  // button's picture (a file of the program folder), its left in design
  // twips, and whether it is the chosen one (shown picked out, disabled).
  // A lecture may put pages in a submenu of the Lecture menu: its caption
  // (empty: every page an item of the Lecture menu), the group of page
  // `page` in it (1 to 3; 0: an item of the Lecture menu) and the groups'
  // captions.
  virtual std::string LectureSubmenuCaption() const { return {}; }
  virtual int LectureGroup(int page) const {
    (void)page;
    return 0;
  }
  virtual std::string LectureGroupCaption(int group) const {
    (void)group;
    return {};
  }
  // The window's Table menu; and whether the page button (Next Page, then
  // "&Next Hint") browses the hint levels instead of a Next Hint button.
  virtual bool TableMenu() const { return true; }
  virtual bool HintsOnPageButton() const { return false; }
  struct TableButton {
    std::string picture;
    double left = 0;
    bool chosen = false;
    // The top on the page (the surface's units); below 0 the row at the
    // page's foot.
    double top = -1;
  };
  virtual std::vector<TableButton> PageTableButtons() const { return {}; }
  // Button `index` was clicked: 0 when the page is to be drawn again (the
  // tutor took another table for it), a table (1 ..) to open the table
  // window on, -1 for nothing.
  virtual int TableButtonClicked(int index) const {
    (void)index;
    return -1;
  }
  // The table-reading icons of the page last drawn (at most two): each
  // icon's picture, its top left corner on the page (the surface's units),
  // the table it opens and the z value whose reading it explains there.
  struct LookupIcon {
    std::string picture;
    double left = 0, top = 0;
    int table = 1;
    std::string zText;
  };
  virtual std::vector<LookupIcon> PageLookupIcons() const { return {}; }
};

}  // namespace failuretime
