/*
 * Keeps the p-chart lecture as one ordered table that ties each page's title and menu entry to the
 * procedure that draws it, and serves it through PageContent. Callers count pages from 1, while
 * the table counts from 0, so each lookup checks the range and subtracts one. The page count is
 * the table's size, so the order of rows is the order of the lecture. The same object names the
 * example's grid file and checks the grid once it is read.
 */
#include "tutors/controlchart/pchart/content/lecture_content.h"

#include <vector>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/pchart/content/lecture_pages.h"

namespace controlchart::pchart {

namespace {

struct PageRow {
  LecturePageInfo info;
  PageProc draw;
};

// The table is built on the first call and doesn't change afterwards, so pointers to its rows stay
// valid. Rows that share a submenu carry the same last number, and rows of a plain menu entry
// carry 1.
const std::vector<PageRow>& PageTable() {
  static const std::vector<PageRow> table = {
      {{"Control Chart: Definition", {"mnu1"}, 1}, DrawDefinitionPage},
      {{"Types of Charts--Page 1 of 2", {"submnu2", 1}, 2}, DrawTypesOfChartsPage1},
      {{"Types of Charts--Page 2 of 2", {"submnu2", 2}, 2}, DrawTypesOfChartsPage2},
      {{"Control Chart: Construction", {"mnu3"}, 1}, DrawConstructionPage},
      {{"Example: Problem Description", {"mnu4"}, 1}, DrawProblemDescriptionPage},
      {{"Center Line -- Definition", {"submnu5", 1}, 3}, DrawCenterLineDefinitionPage},
      {{"Center Line--Example", {"submnu5", 2}, 3}, DrawCenterLineExamplePage},
      {{"Control Limits--Definition", {"submnu6", 1}, 4}, DrawLimitsDefinitionPage},
      {{"Control Limits--Graphical Representation", {"submnu6", 2}, 4}, DrawLimitsGraphicalPage},
      {{"Control Limits--Formulas", {"submnu6", 3}, 4}, DrawLimitsFormulasPage},
      {{"Control Limits--Z-Value--Definition", {"submnu7", 1}, 5}, DrawZValueDefinitionPage},
      {{"Control Limits--Z-Value--Example", {"submnu7", 2}, 5}, DrawZValueExamplePage},
      {{"Control Limits--Example", {"submnu8", 1}, 6}, DrawLimitsExamplePage},
      {{"Control Limits--Plotting", {"submnu8", 2}, 6}, DrawLimitsPlottingPage},
      {{"Control Limits--Usage", {"submnu8", 3}, 6}, DrawLimitsUsagePage},
      {{"Examining Samples", {"mnu9"}, 1}, DrawExaminingSamplesPage},
      {{"Type I error--Definition", {"submnu10", 1}, 7}, DrawTypeOneDefinitionPage},
      {{"Type I error--Example", {"submnu10", 2}, 7}, DrawTypeOneExamplePage},
      {{"Decision Making of Samples", {"mnu11"}, 1}, DrawDecisionMakingPage},
  };
  return table;
}

class PChartLecture final : public PageContent {
 public:
  int LecturePageCount() const override { return static_cast<int>(PageTable().size()); }
  // Gives null for a page outside the lecture. Otherwise the pointer leads into the static table,
  // and the caller must not delete it.
  const LecturePageInfo* LecturePageRow(int page) const override {
    if (page < 1 || page > LecturePageCount()) return nullptr;
    return &PageTable()[static_cast<std::size_t>(page - 1)].info;
  }
  // A page outside the lecture leaves the host untouched. The next-page button is only ever
  // switched off here, so switching it on again for earlier pages is up to the caller.
  void DrawLecturePage(LecturePageContext& context, int page) const override {
    if (page < 1 || page > LecturePageCount()) return;
    const PageRow& row = PageTable()[static_cast<std::size_t>(page - 1)];
    row.draw(context);
    context.host.SetTitle(row.info.title);
    // The last page has no next one.
    if (page == LecturePageCount()) context.host.EnableNextPage(false);
  }
  std::string ExampleFileName() const override { return "Tutor4.SS"; }
  std::string CompleteExample(forms::GridData& grid) const override {
    return CheckExampleGrid(grid);
  }
};

}  // namespace

const PageContent& LecturePages() {
  static const PChartLecture lecture;
  return lecture;
}

// Returns an empty string when the grid is usable, otherwise a message about the first problem
// found. The size is checked first, so the loop reads only cells within the grid's stated bounds.
std::string CheckExampleGrid(const forms::GridData& grid) {
  if (grid.maxCols < 2 || grid.maxRows < example::kSamples)
    return "the grid has fewer than 2 columns or 16 rows";
  for (int row = 1; row <= example::kSamples; ++row) {
    const std::string count = Trim(grid.text(2, row));
    // One to three digits and nothing else: that keeps std::stoi from throwing, and it runs only
    // when this test has passed. An empty cell, "-5" and "1000" are all turned down here, before
    // any comparison with the sample size.
    bool digits = !count.empty() && count.size() <= 3;
    for (char ch : count) digits = digits && ch >= '0' && ch <= '9';
    if (!digits || std::stoi(count) > example::kSampleSize)
      return "the count of sample " + std::to_string(row) + " is not a number of defectives";
  }
  return {};
}

// Does no checking of its own, so the grid should have passed CheckExampleGrid. Samples count from
// 1.
std::string ExampleCount(const forms::GridData& example, int sample) {
  return Trim(example.text(2, sample));
}

}  // namespace controlchart::pchart
