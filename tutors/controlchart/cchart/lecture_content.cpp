/*
 * Serves the nineteen lecture pages from one ordered table and checks the grid of the worked
 * example. A page's number is its position in the table counted from 1, so its title, menu item
 * and drawing function stay together in one row. LecturePages hands out a single shared object
 * without state, which looks rows up and passes the example grid on to CheckExampleGrid.
 */
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/cchart/lecture_pages.h"

namespace controlchart::cchart {
namespace {

struct PageRow {
  LecturePageInfo info;
  PageProc draw;
};

// Row order is the page numbering: inserting or moving a row renumbers the pages after it, and the
// page numbers in the Lecture menu must follow. Control Limits--Definition, for instance, is row 8
// and item 1 of submnu6.
const std::vector<PageRow>& PageTable() {
  static const std::vector<PageRow> table = {
      {{"Control Chart:  Definition", {"mnu1"}, 1}, DrawDefinitionPage},
      {{"Types of Charts--Page 1 of 2", {"submnu2", 1}, 2}, DrawTypesPage1},
      {{"Types of Charts--Page 2 of 2", {"submnu2", 2}, 2}, DrawTypesPage2},
      {{"Control Chart -- Construction", {"mnu3"}, 1}, DrawConstructionPage},
      {{"Example", {"mnu4"}, 1}, DrawExamplePage},
      {{"Center Line -- Definition", {"submnu5", 1}, 3}, DrawCenterLineDefinitionPage},
      {{"Center Line--Example", {"submnu5", 2}, 3}, DrawCenterLineExamplePage},
      {{"Control Limits--Definition", {"submnu6", 1}, 4}, DrawLimitsDefinitionPage},
      {{"Control Limits--Graphical Representation", {"submnu6", 2}, 4}, DrawLimitsGraphicalPage},
      {{"Control Limits--Formulas", {"submnu6", 3}, 4}, DrawLimitsFormulasPage},
      {{"Z Value--Definition", {"submnu7", 1}, 5}, DrawZDefinitionPage},
      {{"Z-Value--Example", {"submnu7", 2}, 5}, DrawZExamplePage},
      {{"Control Limits--Example", {"submnu8", 1}, 6}, DrawLimitsExamplePage},
      {{"Control Limits--Plotting on Control Chart", {"submnu8", 2}, 6}, DrawLimitsPlottingPage},
      {{"Control Limits--Usage", {"submnu8", 3}, 6}, DrawLimitsUsagePage},
      {{"Examining Samples", {"mnu9"}, 1}, DrawExaminingSamplesPage},
      {{"Type I error--Definition", {"submnu10", 1}, 7}, DrawTypeOneDefinitionPage},
      {{"Type I error--Example", {"submnu10", 2}, 7}, DrawTypeOneExamplePage},
      {{"Decision Making--Example", {"mnu11"}, 1}, DrawDecisionMakingPage},
  };
  return table;
}

class CChartLecture final : public PageContent {
 public:
  int LecturePageCount() const override { return static_cast<int>(PageTable().size()); }
  const LecturePageInfo* LecturePageRow(int page) const override {
    // Page numbers start at 1; zero, negative and too large numbers give null instead of a read
    // outside the table.
    if (page < 1 || page > LecturePageCount()) return nullptr;
    return &PageTable()[static_cast<std::size_t>(page - 1)].info;
  }
  void DrawLecturePage(LecturePageContext& context, int page) const override {
    if (page < 1 || page > LecturePageCount()) return;
    PageTable()[static_cast<std::size_t>(page - 1)].draw(context);
  }
  std::string ExampleFileName() const override { return "Tutor5.SS"; }
  std::string CompleteExample(forms::GridData& grid) const override {
    return CheckExampleGrid(grid);
  }
};

}  // namespace

const PageContent& LecturePages() {
  static const CChartLecture lecture;
  return lecture;
}

// Returns an empty string when the checks pass, otherwise a sentence on the first one that fails.
// It compares the range, the sum and the last count, not the order of the first fifteen.
std::string CheckExampleGrid(const forms::GridData& grid) {
  if (grid.maxCols < 2 || grid.maxRows < 16) return "the grid has fewer than 2 columns or 16 rows";
  int sum = 0, last = 0;
  for (int row = 1; row <= 16; ++row) {
    const std::string text = grid.text(2, row);
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12a" leaves end short of the
    // terminator and fails. Empty text needs its own test, because it would read as 0 with end
    // already at the terminator.
    if (text.empty() || *end != '\0' || count < 0 || count > 20)
      return "row " + std::to_string(row) + " of column 2 is not a count from 0 to 20";
    sum += static_cast<int>(count);
    last = static_cast<int>(count);
  }
  if (sum != 192) return "the 16 counts add up to " + std::to_string(sum) + ", not 192";
  if (last != 13) return "the 16th count is " + std::to_string(last) + ", not 13";
  return {};
}

}  // namespace controlchart::cchart
