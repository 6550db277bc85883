/*
 * Fills and places the widgets of the side windows. Grids and labels are set through the forms
 * layer in its own units, while the box placement takes a screen position in pixels from Qt and
 * converts it to twips.
 */
#include "tutors/network/lib/side_window_parts.h"

#include <QPoint>
#include <QWidget>
#include <algorithm>

namespace network {

void FillTableGrid(forms::Spread& grid, const TableRows& rows) {
  // Redrawing is off while the cells are filled and must be turned on again at the end.
  grid.ReDraw(false);
  grid.ClearAll();
  const int columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  grid.MaxCols(columns);
  // The heading row is not counted; the clamp keeps an empty table at 0 instead of -1.
  grid.MaxRows(std::max(0, static_cast<int>(rows.size()) - 1));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // Grid columns count from 1 and row 0 is the heading: three rows of four cells give MaxCols
      // 4 and MaxRows 2, and rows[2][3] goes to column 4, row 2.
      grid.SetText(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
      grid.SetCellAlign(static_cast<int>(c) + 1, static_cast<int>(r), forms::vbCenter);
    }
  grid.ReDraw(true);
}

void DesignHeading(forms::Label& label, const char* caption, double left, double top, double width,
                   double height, float size, forms::Color fore, forms::Color back) {
  label.Caption(caption);
  label.Move(left, top, width, height);
  label.BorderStyle(1);
  label.Alignment(forms::vbCenter);
  label.font({"MS Sans Serif", size, true});
  label.ForeColor(fore);
  label.BackColor(back);
  label.BackStyle(back == forms::vbWhite ? 0 : 1);
}

void DesignStatusLabels(const StatusLabels& labels, const std::array<double, 3>& lefts,
                        const std::array<const char*, 3>& values) {
  static constexpr const char* kHeadings[] = {"Level", "Question", "Step"};
  // The question's box is 5 twips taller than the other two.
  static constexpr double kValueHeights[] = {345, 350, 345};
  static const forms::Color kValueBacks[] = {forms::QBColor(11), forms::QBColor(14),
                                             forms::QBColor(10)};
  for (std::size_t i = 0; i < 3; ++i)
    DesignHeading(*labels.headings[i], kHeadings[i], lefts[i], 45, 1140, 300, 9.75f, forms::vbBlack,
                  forms::vbWhite);
  // The values start at 345, just where the headings end (45 + 300).
  for (std::size_t i = 0; i < 3; ++i)
    DesignHeading(*labels.values[i], values[i], lefts[i], 345, 1140, kValueHeights[i], 12,
                  forms::vbBlue, kValueBacks[i]);
}

void MoveIntoMainArea(forms::Form& box, const forms::Form& main, ChildArea area) {
  const QWidget* inside = area == ChildArea::MdiClient ? main.mdiArea() : main.clientWidget();
  if (inside == nullptr) return;
  const QPoint origin = inside->mapToGlobal(QPoint(0, 0));
  // Adds to the box's present place, so call it once after each placement: at 15 twips a pixel, an
  // origin 100 pixels across moves the box 1500 twips right.
  box.Move(box.Left() + origin.x() * forms::twipsPerPixelX(),
           box.Top() + origin.y() * forms::twipsPerPixelY());
}

}  // namespace network
