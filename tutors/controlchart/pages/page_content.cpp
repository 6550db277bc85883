/*
 * Serves lecture pages and an example check from a table handed over at construction, with pages
 * counted from 1.
 */
#include "tutors/controlchart/pages/page_content.h"

#include <utility>

namespace controlchart {

std::string PageContent::CompleteExample(forms::GridData&) const { return {}; }

TableLecture::TableLecture(std::vector<LecturePageEntry> pages, std::string exampleFile,
                           ExampleCheck check)
    : pages_(std::move(pages)), exampleFile_(std::move(exampleFile)), check_(check) {}

int TableLecture::LecturePageCount() const { return static_cast<int>(pages_.size()); }

// Page 1 is entry 0. The pointer leads into pages_, so it must not outlive this object.
const LecturePageInfo* TableLecture::LecturePageRow(int page) const {
  if (page < 1 || page > LecturePageCount()) return nullptr;
  return &pages_[static_cast<std::size_t>(page - 1)].info;
}

void TableLecture::DrawLecturePage(LecturePageContext& context, int page) const {
  if (page < 1 || page > LecturePageCount()) return;
  // An entry may lack a draw procedure; its page is then left undrawn.
  if (const LecturePageProc draw = pages_[static_cast<std::size_t>(page - 1)].draw) draw(context);
}

std::string TableLecture::CompleteExample(forms::GridData& grid) const {
  // Without a check the answer is empty, as in the base class.
  return check_ ? check_(grid) : std::string{};
}

}  // namespace controlchart
