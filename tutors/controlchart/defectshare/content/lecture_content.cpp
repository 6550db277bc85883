/*
 * Binds the lecture's titles, menu items and drawing procedures into one table and guards the grid
 * data that the pages print and plot. The position of a row in the table is its lecture page
 * number, the same number the Lecture menu and the chart code use. CheckExampleGrid is handed to
 * the table together with the grid's file name, and ExampleCount then reads single counts for the
 * pages.
 */
#include "tutors/controlchart/defectshare/content/lecture_content.h"

#include <vector>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectshare/content/lecture_pages.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::pchart {

// Built on the first call and shared afterwards. The number closing each title entry matches the
// popup groups of the Lecture menu, such as 5 for the Z-Value pages, so a row that is moved or
// added needs the menu changed as well.
const PageContent& LecturePages() {
  // The pages draw their content only: the table sets each page's title, and
  // the last page has no next one.
  static const TableLecture lecture(
      {
          {{"Control Chart: Definition", {"mnu1"}, 1}, DrawDefinitionPage},
          {{"Types of Charts--Page 1 of 2", {"submnu2", 1}, 2}, DrawTypesOfChartsPage1},
          {{"Types of Charts--Page 2 of 2", {"submnu2", 2}, 2}, DrawTypesOfChartsPage2},
          {{"Control Chart: Construction", {"mnu3"}, 1}, DrawConstructionPage},
          {{"Example: Problem Description", {"mnu4"}, 1}, DrawProblemDescriptionPage},
          {{"Center Line -- Definition", {"submnu5", 1}, 3}, DrawCenterLineDefinitionPage},
          {{"Center Line--Example", {"submnu5", 2}, 3}, DrawCenterLineExamplePage},
          {{"Control Limits--Definition", {"submnu6", 1}, 4}, DrawLimitsDefinitionPage},
          {{"Control Limits--Graphical Representation", {"submnu6", 2}, 4},
           DrawLimitsGraphicalPage},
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
      },
      "Tutor4.SS", [](forms::GridData& grid) { return CheckExampleGrid(grid); },
      {.setTitle = true, .lastPageHasNoNext = true});
  return lecture;
}

// The size is tested first so that the loop reads cells inside the grid. The first bad sample ends
// the check.
std::string CheckExampleGrid(const forms::GridData& grid) {
  if (grid.maxCols < 2 || grid.maxRows < example::kSamples)
    return "the grid has fewer than 2 columns or 16 rows";
  for (int row = 1; row <= example::kSamples; ++row) {
    const std::string count = Trim(grid.text(2, row));
    bool digits = !count.empty() && count.size() <= 3;
    for (char ch : count) digits = digits && ch >= '0' && ch <= '9';
    // The digit test must come first: std::stoi throws on empty or non-numeric text, and three
    // digits cannot overflow. "100" passes, "101" and "-1" are refused.
    if (!digits || std::stoi(count) > example::kSampleSize)
      return "the count of sample " + std::to_string(row) + " is not a number of defectives";
  }
  return {};
}

// Stays a text because the example page aligns it by its printed width; the chart converts it
// itself.
std::string ExampleCount(const forms::GridData& example, int sample) {
  return Trim(example.text(2, sample));
}

}  // namespace controlchart::pchart
