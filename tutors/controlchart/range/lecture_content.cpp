/*
 * Supplies the R-chart lecture's page table, passes each page number to the function that draws
 * it, checks the example's data and draws the example's chart. The order of the table gives the
 * page numbers, and the page ranges in the dispatch depend on it. Both the check and the chart
 * read cells through one strict number reader. Drawing the chart returns its box, which the limit
 * lines need to land on the same scale.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/lecture_pages.h"

namespace controlchart::rchart {
namespace {

// A row's position is its page number less one. Inserting or moving a row therefore also affects
// the split at page 7, the cases in DrawIntroPage and the ring on page 13. The table is static, so
// the row pointers handed out stay valid.
const std::vector<LecturePageInfo>& PageTable() {
  static const std::vector<LecturePageInfo> table = {
      {"Control Chart:  Definition", {"mnu1"}, 1},
      {"Types of Charts--Page 1 of 2", {"submnu2", 1}, 2},
      {"Types of Charts--Page 2 of 2", {"submnu2", 2}, 2},
      {"Control Chart:  Construction", {"mnu4"}, 1},
      {"Example:  Problem Description", {"mnu5"}, 1},
      {"Center Line--Definition", {"submnu6", 1}, 3},
      {"Center Line--Example", {"submnu6", 2}, 3},
      {"Control Limits--Definition", {"submnu7", 1}, 4},
      {"Control Limits--Graphical Representation", {"submnu7", 2}, 4},
      {"Control Limits--Formulas", {"submnu7", 3}, 4},
      {"Control Limits--Example", {"submnu7", 4}, 4},
      {"Control Limits--Plotting", {"submnu7", 5}, 4},
      {"Control Limits--Usage", {"submnu7", 6}, 4},
      {"Examining samples", {"mnu8"}, 1},
      {"Type I error--Definition", {"submnu9", 1}, 5},
      {"Type I error--Error Probability", {"submnu9", 2}, 5},
      {"Decision Making", {"mnu10"}, 1},
      {"Range Charts:  Applications", {"mnu3"}, 1},
  };
  return table;
}

class RChartLecture final : public PageContent {
 public:
  int LecturePageCount() const override { return static_cast<int>(PageTable().size()); }
  // Pages count from 1; a number outside the table gives null, and DrawLecturePage then leaves the
  // title alone.
  const LecturePageInfo* LecturePageRow(int page) const override {
    if (page < 1 || page > LecturePageCount()) return nullptr;
    return &PageTable()[static_cast<std::size_t>(page - 1)];
  }
  void DrawLecturePage(LecturePageContext& context, int page) const override {
    if (page >= 1 && page <= 7) DrawIntroPage(context, page);
    if (page >= 8 && page <= LecturePageCount()) DrawLimitsPage(context, page);
    // Each page captions the window with its title.
    if (const LecturePageInfo* row = LecturePageRow(page)) context.host.SetTitle(row->title);
  }
  std::string ExampleFileName() const override { return "Tutor3.SS"; }
  // Changes nothing in the grid: it returns the check's message, empty when the example can be
  // used.
  std::string CompleteExample(forms::GridData& grid) const override {
    return CheckExampleGrid(grid);
  }
};

// Accepts a cell when the whole trimmed text is one finite number. After a failure value may
// already be overwritten: "12x" leaves 12 in it and returns false.
bool ReadNumber(const std::string& text, double& value) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return end && *end == '\0' && std::isfinite(value);
}

}  // namespace

const PageContent& LecturePages() {
  static const RChartLecture lecture;
  return lecture;
}

// Sample 1 is in row 3 and sample 15 in row 17. The explicit 0 matters because a failed read can
// leave a partial number in v.
double ExampleRange(const forms::GridData& example, int sample) {
  double v = 0;
  return ReadNumber(example.text(7, sample + 2), v) ? v : 0;
}

std::string CheckExampleGrid(const forms::GridData& grid) {
  // Comes first so that the cells read below lie within the grid.
  if (grid.maxCols < 7 || grid.maxRows < 17) return "the grid has fewer than 7 columns or 17 rows";
  for (int row = 3; row <= 17; ++row) {
    // The starting values assume observations between 0 and 100.
    double largest = 0, smallest = 100;
    for (int col = 2; col <= 6; ++col) {
      double x = 0;
      if (!ReadNumber(grid.text(col, row), x))
        return "column " + std::to_string(col) + " of row " + std::to_string(row) +
               " is not a number";
      largest = std::max(largest, x);
      smallest = std::min(smallest, x);
    }
    double range = 0;
    // Compares the texts at two decimals, since a binary difference such as 15.08 - 15.01 is not
    // exactly 0.07.
    if (!ReadNumber(grid.text(7, row), range) ||
        Format(range, "0.00") != Format(largest - smallest, "0.00"))
      return "the range of row " + std::to_string(row) + " is not that of its observations";
  }
  return {};
}

RangeChartBox DrawRangeChart(PageSurface& page, const forms::GridData& example, double left,
                             double top, int kind, int lecturePage) {
  RangeChartBox b;
  b.left = std::round(left * page.P());
  b.top = std::round(top * page.YF());
  b.right = std::round(b.left + 269 * page.P());
  b.bottom = std::round(b.top + 170 * page.YF());
  // Eighteen columns for the periods 0 to 18 and eighteen rows of 0.01 each, the scale ValueY
  // relies on: 0.12 lies six rows below the top.
  b.cw = (b.right - b.left) / 18;
  b.rh = (b.bottom - b.top) / 18;
  page.SolidFill(pagecolor::white);
  page.Box(b.left, b.top, b.right, b.bottom, pagecolor::black);
  // Kept because the label font replaces it; it is put back once the initial dots are drawn.
  const platform::gui::FontSpec font = page.CurrentFont();
  ChartLabelFont(page);
  for (int i = 0; i <= 18; ++i) {
    const double x = b.left + i * b.cw;
    page.Line(x, b.top, x, b.bottom, pagecolor::silver);
    if (i % 2 == 0) {
      const std::string label = std::to_string(i);
      page.MoveTo(x - page.TW(label) / 2, b.bottom + 2);
      page.Print(label);
    }
  }
  for (int j = 0; j <= 17; ++j) {
    const double y = b.top + j * b.rh;
    page.Line(b.left, y, b.right, y, pagecolor::silver);
    // The red line stands at 11.9 rows, which is 0.18 - 0.119 = 0.061 on the scale.
    if (j == 12) {
      const double centre = b.top + 11.9 * b.rh;
      page.Line(b.left, centre, b.right, centre, pagecolor::red);
    }
    if (j % 2 == 0) {
      // The scale's labels end just left of the axis, centred on their lines.
      const std::string label = Format((18 - j) * 0.01, "0.00");
      page.MoveTo(b.left - 3 - page.TW(label), y - page.TH(label) / 2);
      page.Print(label);
    }
  }
  page.DrawWidth(2);
  page.Line(b.left, b.top, b.left, b.bottom, pagecolor::black);
  page.Line(b.left, b.bottom, b.right, b.bottom, pagecolor::black);
  page.DrawWidth(1);
  auto dot = [&](int i, double v, const QColor& colour) {
    page.SolidFill(colour);
    page.Circle(b.left + i * b.cw, b.ValueY(v), 2, pagecolor::black);
  };
  for (int i = 1; i <= 15; ++i) dot(i, ExampleRange(example, i), pagecolor::magenta);
  page.Font(font.name, font.size, font.bold, font.italic);
  if (kind == 7) {
    // Entry 0 is not drawn as a dot: it is the height at period 15 where the joining line starts,
    // so it has to match the grid's last range. The others are samples 16 to 18.
    const double next[4] = {0.08, 0.03, 0.14, 0.10};
    for (int i = 1; i <= 3; ++i) dot(15 + i, next[i], pagecolor::blue);
    if (lecturePage == 13) {
      page.NoFill();
      page.Circle(b.left + 17 * b.cw, b.ValueY(0.14), 6, pagecolor::red);
    }
    for (int i = 1; i < 15; ++i)
      page.Line(b.left + i * b.cw, b.ValueY(ExampleRange(example, i)), b.left + (i + 1) * b.cw,
                b.ValueY(ExampleRange(example, i + 1)), pagecolor::black);
    for (int i = 0; i < 3; ++i)
      page.Line(b.left + (15 + i) * b.cw, b.ValueY(next[i]), b.left + (16 + i) * b.cw,
                b.ValueY(next[i + 1]), pagecolor::black);
  }
  return b;
}

// The upper line lies (0.18 - 0.129) * 100 = 5.1 rows below the top, the lower one on the axis at
// 0. x2 is a page position, not a period. The style ends as solid whatever it was before.
void DrawExampleLimits(PageSurface& page, const RangeChartBox& chart, double x2, bool dotted) {
  page.DrawStyle(dotted ? platform::gui::DrawStyle::Dot : platform::gui::DrawStyle::Dash);
  page.Line(chart.left, chart.ValueY(0.129), x2, chart.ValueY(0.129), pagecolor::red);
  page.Line(chart.left, chart.bottom, x2, chart.bottom, pagecolor::red);
  page.DrawStyle(platform::gui::DrawStyle::Solid);
}

}  // namespace controlchart::rchart
