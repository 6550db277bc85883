#pragma once
// The eight pages of the worked example on the desk problem (lecture pages
// 6 to 13): the problem, the tree's construction, its low-level coding, the
// bill of materials (two pages) and the master schedule with the desk's, the
// top's and the drawer's requirements records. The text and the trees are
// printed on a page writer; the grids are the window's, placed through the
// host below.

#include "tutors/bomplanner/content/page_writer.h"

namespace bomplanner::content {

// The window's grids of the example, each placed with its top left corner at
// (x, y) in design twips and shown; each returns the height it takes.
class ExampleGrids {
 public:
  virtual ~ExampleGrids() = default;
  virtual double ShowItemTable(double x, double y) = 0;
  // The bill of materials, with its quantities or the items only.
  virtual double ShowBill(double x, double y, bool itemsOnly) = 0;
  virtual double ShowMasterSchedule(double x, double y) = 0;
  // Record 0 (the desk), 1 (the top) or 2 (the drawer).
  virtual double ShowRecord(int record, double x, double y) = 0;
};

// The example's product tree with the desk's box at (x, y); coded: as low-level coded.
void DrawExampleTree(PageWriter& w, double x, double y, bool coded);

// Page 6..13.
void WriteExamplePage(PageWriter& w, ExampleGrids& grids, int page);

}  // namespace bomplanner::content
