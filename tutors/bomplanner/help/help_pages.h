#pragma once
// The help window's four pages as data, without windows: one page a step
// (chosen by the work area's caption), each a list of printed lines and of
// the illustrations (buttons, icons, grids) the page shows, hides and places
// at the print position; the example item table of step 1 and the example
// record "Table-1" of step 4.

#include <string>
#include <vector>

#include "shell/pages/text_run.h"

namespace bomplanner::help {

// The illustrations of the window.
enum class Figure {
  BranchButtons,  // Command1(1) to Command1(4)
  LevelUp,        // Command3D1
  LevelDown,      // Command3D2
  ActionButton,   // Command2 ("C&lear" or "&Reset")
  TreeIcon,       // Image2(0)
  TableIcon,      // Image2(1)
  PlanIcon,       // Image2(2)
  ItemTable,      // Spread1, the example item table
  ExampleRecord,  // SS, the example record
  Bracket,        // ImgBracket
};

// One entry of a page, in print order.
struct Entry {
  enum class Kind {
    Blank,        // an empty print line
    Text,         // a line of pieces from a text column
    Place,        // a figure's top goes to the print position (+ offset); a caption when given
    Lower,        // the print position moves down by `offset` units
    MoveTo,       // the print position goes to `offset` units from the top
    BelowFigure,  // the print position goes to the figure's bottom
  };
  Kind kind = Kind::Blank;
  int column = 0;
  shell::TextRuns pieces;  // black or red text, or the raised comma
  Figure figure = Figure::ActionButton;
  double offset = 0;
  std::string caption;
};

struct Page {
  int step = 0;  // 0: no page (any other caption)
  std::vector<Figure> shown, hidden;
  std::vector<Entry> entries;
};

// The page of the step the work area's caption names ("Tree Construction",
// "Product Tree", "Bill of Materials", "Master Schedule & BOMPLANNER");
// lines whose column depends on the font factor take it from `fontFactor`.
Page PageForCaption(const std::string& workAreaCaption, double fontFactor);

// The example item table of step 1: rows 1 (the headings) to 11, columns
// 1 to 4 ("Item", "L T", "On Hand", "Components").
std::vector<std::vector<std::string>> ExampleItemTable();

// The example record "Table-1" of step 4: (row, column, text) of its
// non-empty cells, rows 1 to 9, columns 2 to 11.
struct RecordCell {
  int row = 0, col = 0;
  std::string text;
};
std::vector<RecordCell> ExampleRecord();

}  // namespace bomplanner::help
