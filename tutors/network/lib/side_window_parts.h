#pragma once
// Parts the network tutors' side windows share: a table of rows filled into a
// spreadsheet grid (row 0 the column headings, every cell centred), the
// Status window's three headings over their three boxed values, and the
// place of a box that is a child window of the main window.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/spread.h"

namespace network {

// A table as rows of cells; row 0 holds the column headings.
using TableRows = std::vector<std::vector<std::string>>;

// Fills `grid` with `rows`: as many columns as row 0 has, rows 1.. below the
// headings, every cell centred.
void FillTableGrid(forms::Spread& grid, const TableRows& rows);

// A bordered, centred, bold caption: transparent on white, else opaque.
void DesignHeading(forms::Label& label, const char* caption, double left, double top, double width,
                   double height, float size, forms::Color fore, forms::Color back);

// The Status window's labels: "Level", "Question" and "Step" over the level,
// question and step values, one column each at `lefts`, each 1140 twips wide;
// `values` are the values' first captions.
struct StatusLabels {
  std::array<forms::Label*, 3> headings;
  std::array<forms::Label*, 3> values;
};
void DesignStatusLabels(const StatusLabels& labels, const std::array<double, 3>& lefts,
                        const std::array<const char*, 3>& values);

// Which area of the main window a box that is a child window of the main
// window has its place in.
enum class ChildArea {
  Inner,      // the main window's inside, under its menu bar (tool bar included)
  MdiClient,  // the MDI client area, under the tool bar
};

// Moves a box, already placed and scaled for the screen, from its place
// within the main window's area to the same place on the screen: the box is
// a window of its own here, where the design makes it a child of the main
// window.
void MoveIntoMainArea(forms::Form& box, const forms::Form& main, ChildArea area);

}  // namespace network
