/*
 * Serves a lecture from a table whose rows pair a page's title and menu data with the function
 * that draws it. Page numbers start at 1 and are checked against the table's size before a row is
 * read, so page 0 draws nothing and has a null row.
 */
#include "tutors/controlchart/lib/pages/page_content.h"

#include <utility>

#include "tutors/controlchart/lib/pages/lecture_dispatch.h"

namespace controlchart {

std::string PageContent::CompleteExample(forms::GridData&) const { return {}; }

TableLecture::TableLecture(std::vector<LecturePageEntry> pages, std::string exampleFile,
                           ExampleCheck check)
    : TableLecture(std::move(pages), std::move(exampleFile), check, Settings{}) {}

TableLecture::TableLecture(std::vector<LecturePageEntry> pages, std::string exampleFile,
                           ExampleCheck check, Settings settings)
    : pages_(std::move(pages)),
      exampleFile_(std::move(exampleFile)),
      check_(check),
      settings_(settings) {}

int TableLecture::LecturePageCount() const { return static_cast<int>(pages_.size()); }

const LecturePageInfo* TableLecture::LecturePageRow(int page) const {
  if (page < 1 || page > LecturePageCount()) return nullptr;
  return &pages_[static_cast<std::size_t>(page - 1)].info;
}

void TableLecture::DrawLecturePage(LecturePageContext& context, int page) const {
  if (page < 1 || page > LecturePageCount()) return;
  const LecturePageEntry& entry = pages_[static_cast<std::size_t>(page - 1)];
  // A row with a null drawing still gets the title and paging steps below.
  if (entry.draw) entry.draw(context);
  // Set after the drawing, so the row's title has the last word over one the drawing sets.
  if (settings_.setTitle) context.host.SetTitle(entry.info.title);
  if (settings_.lastPageHasNoNext && page == LecturePageCount()) context.host.EnableNextPage(false);
}

std::string TableLecture::CompleteExample(forms::GridData& grid) const {
  // Without a check the grid counts as usable, since an empty string means no objection.
  return check_ ? check_(grid) : std::string{};
}

}  // namespace controlchart
