#include "tutors/controlchart/range/factor_table.h"

#include <QImage>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/forms/app.h"
#include "platform/forms/picture.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {
namespace {

const forms::Color kHeading = forms::RGB(192, 192, 192);

// The heading pictures of the table's columns in the program folder, each
// fitted to its cell; the texts of row 1 stay as they are (and show) where a
// picture is missing.
void ShowHeadingPictures(forms::Spread& grid, double rowPoints) {
  const double twips = forms::Screen().TwipsPerPixelX();
  const int height = static_cast<int>(rowPoints * 20 / forms::Screen().TwipsPerPixelY());
  for (int c = 1; c <= 4; ++c) {
    forms::Picture picture;
    try {
      picture = forms::LoadPicture(shell::state().ProgramFolder + "factorhd" + std::to_string(c) +
                                   ".bmp");
    } catch (const std::exception&) {
      continue;
    }
    const int width = static_cast<int>(grid.ColWidthToTwips(grid.ColWidth(c)) / twips);
    if (width <= 0 || height <= 0) continue;
    grid.SetCellPicture(c, 1,
                        forms::Picture(picture.image().scaled(width, height, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation)));
  }
}

}  // namespace

void FillFactorTable(forms::Spread& grid) {
  const shell::ShellState& s = shell::state();
  grid.MaxCols(4);
  grid.MaxRows(20);
  grid.SetCellColors(-1, -1, forms::vbWhite, forms::vbBlack);
  const char* headings[4] = {"Number of Observations in the Sample (Subgroup)",
                             "Factors for the Mean Chart A", "Range Chart Lower Control Limit D3",
                             "Range Chart Upper Control Limit D4"};
  const double widths[4] = {12, 10, 12, 12};
  for (int c = 1; c <= 4; ++c) {
    grid.SetText(c, 1, headings[c - 1]);
    grid.SetCellColors(c, 1, kHeading, forms::vbBlack);
    grid.ColWidth(c, widths[c - 1] * s.XFactor);
  }
  if (s.FontFactor == 1.28f || s.FontFactor == 1.25f)
    for (int c = 1; c <= 2; ++c) grid.SetCellFont(c, 1, forms::Font{"MS Sans Serif", 8.25, true});
  grid.HeadingWordWrap(true);
  grid.RowHeight(1, 40);
  ShowHeadingPictures(grid, 40);
  const std::vector<FactorRow>& table = FactorTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    grid.SetText(1, row, table[i].n);
    grid.SetText(2, row, table[i].a2);
    grid.SetText(3, row, table[i].d3);
    grid.SetText(4, row, table[i].d4);
  }
  grid.SetCellAlign(-1, -1, forms::vbCenter);
}

void ShowFactorTable(forms::Spread& grid) {
  grid.Lock(-1, -1, true);
  grid.Protect(true);
  grid.UserResizeCols(false);
  grid.UserResizeRows(false);
  FillFactorTable(grid);
  // The subgroup sizes and the headings stay in view while the factors
  // scroll, so that the row of a size can be found beside a factor shown.
  grid.ColsFrozen(1);
  grid.RowsFrozen(1);
  // No wider than its columns and the scroll bar, so that it keeps clear of
  // the page buttons; 450 pixels at the font factor 1.28.
  double width = 20 * forms::Screen().TwipsPerPixelX();
  for (int c = 1; c <= 4; ++c) width += grid.ColWidthToTwips(grid.ColWidth(c));
  if (shell::state().FontFactor == 1.28f) width = 450 * forms::Screen().TwipsPerPixelX();
  grid.setGeometryTwips(grid.leftTwips(), grid.topTwips(), std::min(width, grid.widthTwips()),
                        grid.heightTwips());
  grid.Visible(true);
}

void HighlightFactor(forms::Spread& grid, int column, int sampleSize, forms::Color back) {
  grid.SetCellColors(column, sampleSize, back, forms::vbWhite);
  grid.ShowCell(column, sampleSize);
  grid.Col(column);
  grid.Row(sampleSize);
}

}  // namespace controlchart::rchart
