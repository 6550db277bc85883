#pragma once
// What a chart tutor gives the template's tutor window: its lecture (the page
// table and one drawing per page) and the example grid the lecture reads.
// The frame (dispatcher, paging, popup groups, the drawing surface and the
// printers) is the template's; every chart tutor supplies its own content and
// attaches it to its profile (ChartProfile::SetPages).

#include <cstdint>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/lecture_menu.h"
#include "tutors/controlchart/lib/pages/page_surface_fwd.h"

namespace forms {
struct GridData;
}

namespace controlchart {

class TutorPageHost;
struct LectureState;

// One row of the lecture's page table.
struct LecturePageInfo {
  std::string title;            // the window title the page sets
  MenuItemRef menuItem;         // disabled while the page is shown
  std::int16_t popupGroup = 0;  // PopupMenuGroup while the page is shown
};

// Everything a lecture page draws with.
struct LecturePageContext {
  PageSurface& page;
  TutorPageHost& host;
  const LectureState& state;
  const forms::GridData& example;
};

class PageContent {
 public:
  virtual ~PageContent() = default;

  // Pages run from 1 to LecturePageCount().
  virtual int LecturePageCount() const = 0;
  // The page's row of the page table; nullptr outside 1..LecturePageCount().
  virtual const LecturePageInfo* LecturePageRow(int page) const = 0;
  // Draws one page (the window is cleared, the body font set) and sets its title.
  virtual void DrawLecturePage(LecturePageContext& context, int page) const = 0;

  // The lecture's example grid file in the program folder ("Tutor2.SS").
  virtual std::string ExampleFileName() const = 0;
  // Checks and completes the example grid after it is read (computed
  // columns). Returns why the grid cannot serve the lecture, "" when it can.
  virtual std::string CompleteExample(forms::GridData& grid) const;
};

// A lecture given as its page table: one row and one drawing a page, the
// example grid's file and the check that completes it after reading. By
// default each page's drawing sets the window's title and paging itself; the
// settings let the table do it for every page.
using LecturePageProc = void (*)(LecturePageContext&);
struct LecturePageEntry {
  LecturePageInfo info;
  LecturePageProc draw = nullptr;
};
class TableLecture final : public PageContent {
 public:
  using ExampleCheck = std::string (*)(forms::GridData&);
  struct Settings {
    bool setTitle = false;           // after drawing, the window's title is the page's row title
    bool lastPageHasNoNext = false;  // after drawing the last page, "&Next Page" is disabled
  };
  TableLecture(std::vector<LecturePageEntry> pages, std::string exampleFile, ExampleCheck check);
  TableLecture(std::vector<LecturePageEntry> pages, std::string exampleFile, ExampleCheck check,
               Settings settings);
  int LecturePageCount() const override;
  const LecturePageInfo* LecturePageRow(int page) const override;
  void DrawLecturePage(LecturePageContext& context, int page) const override;
  std::string ExampleFileName() const override { return exampleFile_; }
  std::string CompleteExample(forms::GridData& grid) const override;

 private:
  std::vector<LecturePageEntry> pages_;
  std::string exampleFile_;
  ExampleCheck check_;
  Settings settings_;
};

}  // namespace controlchart
