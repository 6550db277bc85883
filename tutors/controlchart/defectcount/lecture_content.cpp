/*
 * Assembles the c-chart lecture as one table that pairs each page's title and menu entry with the
 * function that draws it, and checks the grid behind the worked example. The table carries the
 * grid's file name and passes the check along as a callback. The check matters because the drawing
 * functions print results such as 12 and 1.645 as fixed text while reading the counts from the
 * grid.
 */
#include <cstdlib>
#include <string>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectcount/lecture_pages.h"

namespace controlchart::cchart {
// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const PageContent& LecturePages() {
  static const TableLecture lecture(
      {
          {{"Control Chart:  Definition", {"mnu1"}, 1}, DrawDefinitionPage},
          {{"Types of Charts--Page 1 of 2", {"submnu2", 1}, 2}, DrawTypesPage1},
          {{"Types of Charts--Page 2 of 2", {"submnu2", 2}, 2}, DrawTypesPage2},
          {{"Control Chart -- Construction", {"mnu3"}, 1}, DrawConstructionPage},
          {{"Example", {"mnu4"}, 1}, DrawExamplePage},
          {{"Center Line -- Definition", {"submnu5", 1}, 3}, DrawCenterLineDefinitionPage},
          {{"Center Line--Example", {"submnu5", 2}, 3}, DrawCenterLineExamplePage},
          {{"Control Limits--Definition", {"submnu6", 1}, 4}, DrawLimitsDefinitionPage},
          {{"Control Limits--Graphical Representation", {"submnu6", 2}, 4},
           DrawLimitsGraphicalPage},
          {{"Control Limits--Formulas", {"submnu6", 3}, 4}, DrawLimitsFormulasPage},
          {{"Z Value--Definition", {"submnu7", 1}, 5}, DrawZDefinitionPage},
          {{"Z-Value--Example", {"submnu7", 2}, 5}, DrawZExamplePage},
          {{"Control Limits--Example", {"submnu8", 1}, 6}, DrawLimitsExamplePage},
          {{"Control Limits--Plotting on Control Chart", {"submnu8", 2}, 6},
           DrawLimitsPlottingPage},
          {{"Control Limits--Usage", {"submnu8", 3}, 6}, DrawLimitsUsagePage},
          {{"Examining Samples", {"mnu9"}, 1}, DrawExaminingSamplesPage},
          {{"Type I error--Definition", {"submnu10", 1}, 7}, DrawTypeOneDefinitionPage},
          {{"Type I error--Example", {"submnu10", 2}, 7}, DrawTypeOneExamplePage},
          {{"Decision Making--Example", {"mnu11"}, 1}, DrawDecisionMakingPage},
      },
      "Tutor5.SS", [](forms::GridData& grid) { return CheckExampleGrid(grid); },
      {.setTitle = true, .lastPageHasNoNext = true});
  return lecture;
}

// Returns the first problem found; the size is tested before any cell is read.
std::string CheckExampleGrid(const forms::GridData& grid) {
  if (grid.maxCols < 2 || grid.maxRows < 16) return "the grid has fewer than 2 columns or 16 rows";
  int sum = 0, last = 0;
  for (int row = 1; row <= 16; ++row) {
    const std::string text = grid.text(2, row);
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    // strtol reads an empty cell as 0, hence the separate test; "12a" fails because reading stops
    // at the "a". Twenty is the top of the example chart's scale.
    if (text.empty() || *end != '\0' || count < 0 || count > 20)
      return "row " + std::to_string(row) + " of column 2 is not a count from 0 to 20";
    sum += static_cast<int>(count);
    last = static_cast<int>(count);
  }
  // 192 over 16 samples gives the center line of 12 that the pages state.
  if (sum != 192) return "the 16 counts add up to " + std::to_string(sum) + ", not 192";
  if (last != 13) return "the 16th count is " + std::to_string(last) + ", not 13";
  return {};
}

}  // namespace controlchart::cchart
