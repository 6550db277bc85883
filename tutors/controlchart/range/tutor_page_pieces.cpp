// The small printing pieces the R-chart's pages share.
#include <cmath>

#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {

// A count of zero or less prints nothing.
void BlankLines(PageSurface& page, int count) {
  for (int i = 0; i < count; ++i) page.EndLine();
}

void PrintAt(PageSurface& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
}

void LineAt(PageSurface& page, int column, std::string_view text) {
  PrintAt(page, column, text);
  page.EndLine();
}

void Lines(PageSurface& page, int column, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) LineAt(page, column, line);
}

int ColumnsToFit(const PageSurface& page, int column, std::string_view widest) {
  const double cw = page.CharWidth();
  // Measures how far the table would run past the right edge, with one spare column added. For
  // column 50, a character width of 100, a widest text of 800 and a page 5500 wide, that is 5100 +
  // 800 - 5500 = 400, so 4 columns.
  const double over = (column + 1) * cw + page.TW(widest) - page.Width();
  // Rounds up, since part of a column would still stick out; a zero character width gives 0 and is
  // never divided by.
  return over > 0 && cw > 0 ? static_cast<int>(std::ceil(over / cw)) : 0;
}

void XLines(PageSurface& page, double x, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    page.X(x);
    page.PrintLine(line);
  }
}

void Lower(PageSurface& page, double textHeights) { page.Y(page.Y() + textHeights * page.TH()); }

}  // namespace controlchart::rchart
