/*
 * Builds the lecture's table of pages once and prepares the example grid those pages show.
 * LecturePages pairs each page's title and menu entry with the procedure that draws it, and hands
 * CompleteExampleGrid to the table beside the grid file's name. That function checks the
 * observations through ReadNumber and fills the two calculated columns row by row. An empty result
 * means success; otherwise the text says what stopped it.
 */
#include "tutors/controlchart/sigmachart/lecture_content.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/sigmachart/lecture_pages.h"

namespace controlchart::sigma {

namespace {

// A number the way the grid's text reads; false when the text is not one.
bool ReadNumber(const std::string& text, double& value) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  // strtod stops at the first character it cannot use, so only a text read to its terminator
  // counts: "15.02" passes, "15.02 oz" fails. isfinite also turns away "inf", "nan" and overflows
  // such as "1e999".
  return end && *end == '\0' && std::isfinite(value);
}

}  // namespace

const PageContent& LecturePages() {
  static const TableLecture lecture(
      {
          {{"Control Chart:  Definition", {"mnu1"}, 1}, DrawDefinitionPage},
          {{"Types of Charts--Page 1 of 2", {"submnu2", 1}, 2}, DrawTypesOfChartsPage1},
          {{"Types of Charts--Page 2 of 2", {"submnu2", 2}, 2}, DrawTypesOfChartsPage2},
          {{"Control Chart:  Construction", {"mnu3"}, 1}, DrawConstructionPage},
          {{"Example:  Problem Description", {"mnu4"}, 1}, DrawProblemDescriptionPage},
          {{"Center Line:  Definition", {"submnu5", 1}, 3}, DrawCenterLineDefinitionPage},
          {{"Center Line:  Example", {"submnu5", 2}, 3}, DrawCenterLineExamplePage},
          {{"Control Limits--Definition", {"submnu6", 1}, 4}, DrawLimitsDefinitionPage},
          {{"Control Limits--Graphical Representation", {"submnu6", 2}, 4},
           DrawLimitsGraphicalPage},
          {{"Control Limits--Formulas", {"submnu6", 3}, 4}, DrawLimitsFormulasPage},
          {{"Contol Limits - Z-Value-Definition", {"treemenu", 1}, 5}, DrawZValueDefinitionPage},
          {{"Contol Limits - Z-Value-Example", {"treemenu", 2}, 5}, DrawZValueExamplePage},
          {{"Control Limits--Example", {"submnu6", 5}, 4}, DrawLimitsExamplePage},
          {{"Control Limits--Plotting", {"submnu6", 6}, 4}, DrawLimitsPlottingPage},
          {{"Control Chart:  Usage--Definition", {"submnu7", 1}, 6}, DrawUsageDefinitionPage},
          {{"Control Chart:  Usage--Example", {"submnu7", 2}, 6}, DrawUsageExamplePage},
          {{"Type I error--Definition", {"submnu8", 1}, 7}, DrawTypeOneDefinitionPage},
          {{"Type I error--Example", {"submnu8", 2}, 7}, DrawTypeOneExamplePage},
          {{"Type I error--Example", {"submnu8", 3}, 7}, DrawDecisionMakingPage},
          {{"Application of Dira Zorovu:  Rirur izi Zuziz", {"mnu9"}, 1}, DrawApplicationPage},
      },
      "Tutor2.SS", CompleteExampleGrid);
  return lecture;
}

std::string CompleteExampleGrid(forms::GridData& grid) {
  if (grid.maxCols < 8 || grid.maxRows < 17) return "the grid has fewer than 8 columns or 17 rows";
  // A bad cell ends the work at once: if it lies in row 9, rows 3 to 8 are already filled.
  for (int row = 3; row <= 17; ++row) {
    std::array<double, 5> x{};
    for (int col = 2; col <= 6; ++col) {
      if (!ReadNumber(grid.text(col, row), x[static_cast<std::size_t>(col - 2)]))
        return "column " + std::to_string(col) + " of row " + std::to_string(row) +
               " is not a number";
    }
    double sum = 0;
    for (double v : x) sum += v;
    const std::string meanText = Format(sum / 5, "0.0000");
    // The deviations are taken from the mean as its four-decimal text reads back.
    const double mean = static_cast<Single>(Val(meanText));
    // For 15.01, 14.99, 15.02, 14.98 and 15.03 the sum is 75.03 and the mean text "15.0060"; the
    // squares add up to 0.00172, and the root of 0.00172 / 4 gives "0.0207".
    double squares = 0;
    for (double v : x) squares += (v - mean) * (v - mean);
    grid.cells[{7, row}] = meanText;
    grid.cells[{8, row}] = Format(std::sqrt(squares / 4), "0.0000");
  }
  return {};
}

}  // namespace controlchart::sigma
