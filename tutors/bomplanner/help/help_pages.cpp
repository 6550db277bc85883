/*
 * Builds each help page as plain data that the help window later prints and lays out.
 * PageForCaption picks a builder by caption, and the builder fills the figure lists and an ordered
 * list of entries using the small helpers at the top. The order of entries matters, because
 * drawPage walks them with one running print position that each entry reads or moves. The example
 * tables are fixed data with no shared state, so every call returns a fresh copy.
 */
#include "tutors/bomplanner/help/help_pages.h"

#include <cmath>

namespace bomplanner::help {
namespace {

// Compares with a tolerance because factors such as 1.28 have no exact binary form; 1.28005 still
// matches 1.28, while 1.2802 does not.
bool at(double fontFactor, double value) { return std::fabs(fontFactor - value) < 1e-4; }

// Relies on Entry's default kind being Blank.
Entry blank() { return Entry{}; }
using Piece = shell::TextRun;

Entry text(int column, shell::TextRuns pieces) {
  Entry e;
  e.kind = Entry::Kind::Text;
  e.column = column;
  e.pieces = std::move(pieces);
  return e;
}
Entry text(int column, std::string line) { return text(column, {Piece{std::move(line)}}); }
// Placing a figure sets its top but leaves the print position alone, so a text entry that follows
// starts level with it. A negative offset raises the figure, and an empty caption leaves the
// control's caption as it was.
Entry place(Figure figure, double offset = 0, std::string caption = {}) {
  Entry e;
  e.kind = Entry::Kind::Place;
  e.figure = figure;
  e.offset = offset;
  e.caption = std::move(caption);
  return e;
}
// Relative to the current print position, unlike moveTo, which counts from the top of the page.
Entry lower(double units) {
  Entry e;
  e.kind = Entry::Kind::Lower;
  e.offset = units;
  return e;
}
Entry moveTo(double units) {
  Entry e;
  e.kind = Entry::Kind::MoveTo;
  e.offset = units;
  return e;
}
Piece red(std::string s) { return shell::Run(std::move(s), forms::RGB(255, 0, 0)); }
Piece comma() { return shell::RaisedComma(); }
// A std::string, so that adding it to a literal concatenates.
const std::string kQuote = "\"";

void blanks(std::vector<Entry>& e, int n) {
  for (int i = 0; i < n; ++i) e.push_back(blank());
}

// In each builder, the shown and hidden lists together name every Figure once. A figure left out
// of both would keep whatever visibility it had before.
Page treeConstruction() {
  Page p;
  p.step = 1;
  p.shown = {Figure::BranchButtons, Figure::ItemTable};
  p.hidden = {Figure::LevelUp,   Figure::LevelDown, Figure::ActionButton,  Figure::TreeIcon,
              Figure::TableIcon, Figure::PlanIcon,  Figure::ExampleRecord, Figure::Bracket};
  auto& e = p.entries;
  e.push_back(moveTo(0));
  blanks(e, 3);
  e.push_back(
      text(5, {Piece{"To highlight a component"}, comma(), Piece{" click on the component in "}}));
  e.push_back(text(5, "box labeled " + kQuote + "Tree Construction" + kQuote + "."));
  blanks(e, 3);
  e.push_back(text(5, {Piece{"To name a component"}, comma(), Piece{" highlight it  "}}));
  e.push_back(text(5, "and click on a blue component from the "));
  e.push_back(text(5, "components list in the box "));
  e.push_back(text(5, "labeled " + kQuote + "Problem" + kQuote + "."));
  blanks(e, 3);
  e.push_back(text(5, {Piece{"To draw branches to a component"}, comma()}));
  e.push_back(text(5, "highlight it and click on the "));
  e.push_back(text(5, "respective number."));
  return p;
}

Page productTree(double ff) {
  Page p;
  p.step = 2;
  p.shown = {Figure::LevelUp, Figure::LevelDown, Figure::ActionButton, Figure::TreeIcon};
  p.hidden = {Figure::BranchButtons, Figure::TableIcon,     Figure::PlanIcon,
              Figure::ItemTable,     Figure::ExampleRecord, Figure::Bracket};
  auto& e = p.entries;
  blanks(e, 2);
  e.push_back(place(Figure::LevelUp));
  e.push_back(text(15, "Clicking on this button moves the highlighted component "));
  e.push_back(text(15, "up by one level.  (disabled in Step #3 and Step #4)"));
  blanks(e, 2);
  e.push_back(place(Figure::LevelDown));
  e.push_back(text(15, "Clicking on this button moves the highlighted component "));
  e.push_back(text(15, "down by one level.  (disabled in Step #3 and Step #4)"));
  e.push_back(blank());
  e.push_back(text(15, {red("Note"), Piece{":  To highlight a component"}, comma(),
                        Piece{" click on the component."}}));
  blanks(e, 2);
  // The button is shared between pages, so each page that shows it sets its caption here. Its top
  // stands 150 units above the text line.
  e.push_back(place(Figure::ActionButton, -150, "&Reset"));
  // The factors that move this line to column 17 differ from page to page: 1.28 gives 17 here but
  // 15 on the pages of steps 3 and 4.
  e.push_back(text(at(ff, 1.6) || at(ff, 1.28) ? 17 : 15,
                   "Resets the Tree Structure to the original Tree Structure."));
  blanks(e, 3);
  e.push_back(place(Figure::TreeIcon));
  e.push_back(text(15, "Clicking on the tree will enable you to view the solved Product Tree."));
  e.push_back(text(15, "(Available only after viewing the solution or after submitting the "));
  e.push_back(text(15, "correct answer.)"));
  e.push_back(blank());
  return p;
}

Page billOfMaterials(double ff) {
  Page p;
  p.step = 3;
  p.shown = {Figure::ActionButton, Figure::TreeIcon, Figure::TableIcon};
  p.hidden = {Figure::BranchButtons, Figure::LevelUp,       Figure::LevelDown, Figure::PlanIcon,
              Figure::ItemTable,     Figure::ExampleRecord, Figure::Bracket};
  auto& e = p.entries;
  blanks(e, 3);
  e.push_back(place(Figure::ActionButton, 0, "C&lear"));
  // Drops the text 100 units below the button's top; the button itself stays where it was placed.
  e.push_back(lower(100));
  e.push_back(text(at(ff, 1.6) || at(ff, 1.05) ? 17 : 15,
                   "Clears all the data in the Bill of Materials table."));
  blanks(e, 3);
  e.push_back(place(Figure::TreeIcon));
  e.push_back(text(15, "Clicking on the tree will enable you to view the solved "));
  e.push_back(text(15, "Product Tree."));
  blanks(e, 3);
  e.push_back(place(Figure::TableIcon));
  e.push_back(text(15, "Clicking on the table will enable you to view the filled  "));
  e.push_back(text(15, "Bill of materials."));
  e.push_back(text(15, "(Available only after viewing the solution or after submitting the "));
  e.push_back(text(15, "correct answer.)"));
  e.push_back(blank());
  return p;
}

Page masterSchedule(double ff) {
  Page p;
  p.step = 4;
  p.shown = {Figure::ActionButton, Figure::TreeIcon,      Figure::TableIcon,
             Figure::PlanIcon,     Figure::ExampleRecord, Figure::Bracket};
  p.hidden = {Figure::BranchButtons, Figure::LevelUp, Figure::LevelDown, Figure::ItemTable};
  auto& e = p.entries;
  e.push_back(blank());
  // The example record stands at the print position; the text that speaks
  // of it as "above" starts below it.
  e.push_back(place(Figure::ExampleRecord));
  Entry below;
  // Needs the Place entry before it, since drawPage adds the record's height to the top set there.
  // Without this step the text would print over the record.
  below.kind = Entry::Kind::BelowFigure;
  below.figure = Figure::ExampleRecord;
  e.push_back(below);
  blanks(e, 3);
  e.push_back(lower(100));
  e.push_back(text(15, "The BOMPLANNER table is filled in as shown in Table-1 above."));
  e.push_back(blank());
  e.push_back(
      text(5, {red("Note"), Piece{":  To maximize the Master Schedule and BOMPLANNER table press " +
                                  kQuote + "Ctrl+Z" + kQuote + "."}}));
  e.push_back(blank());
  e.push_back(place(Figure::ActionButton, 0, "C&lear"));
  e.push_back(lower(100));
  e.push_back(text(at(ff, 1.6) ? 17 : 15,
                   "Clears all the data in the Master Schedule & BOMPLANNER table."));
  e.push_back(blank());
  // An absolute position, so this block starts at 4600 however many lines came before. The icons
  // beside it have no Place entries: drawPage positions them after the texts, starting from 4440
  // and 5160 units.
  e.push_back(moveTo(4600));
  e.push_back(text(21, "Clicking on the icons will enable you to view the "));
  e.push_back(text(21, {Piece{"Product Tree"}, comma(),
                        Piece{" Bill of Materials and BOMPLANNER.  The buttons "}}));
  e.push_back(text(21, "on the toolbar are not available before you submit "));
  e.push_back(text(21, "the correct answer or view the solution."));
  return p;
}

}  // namespace

// The match is exact, including case and spaces. Any other caption gives step 0, for which
// drawPage clears the surface and stops before touching the figures.
Page PageForCaption(const std::string& caption, double fontFactor) {
  if (caption == "Tree Construction") return treeConstruction();
  if (caption == "Product Tree") return productTree(fontFactor);
  if (caption == "Bill of Materials") return billOfMaterials(fontFactor);
  if (caption == "Master Schedule & BOMPLANNER") return masterSchedule(fontFactor);
  return Page{};
}

// The grid counts from 1, so element [2][3], "E(3), F(2)", lands in row 3, column 4. The eleven
// rows, headings included, match the row count set in fillItemTable; change both together.
std::vector<std::vector<std::string>> ExampleItemTable() {
  return {
      {"Item", "L T", "On Hand", "Components"},
      {"Robot", "1", "50", "A(1), B(2), C(2)"},
      {"A", "1", "35", "E(3), F(2)"},
      {"B", "2", "25", "D(3), C(2)"},
      {"C", "3", "20", "H(1), F(2)"},
      {"D", "1", "50", ""},
      {"E", "2", "30", "K(3)"},
      {"F", "1", "20", "D(2)"},
      {"G", "2", "15", ""},
      {"H", "1", "10", ""},
      {"K", "1", "15", "H(1)"},
  };
}

// The figures agree with each other: in period 8 (column 11) the gross 50 less 5 on hand leaves a
// net 45. That 45 is received in period 8 and released in period 6 (column 9), two periods
// earlier.
std::vector<RecordCell> ExampleRecord() {
  std::vector<RecordCell> cells = {
      {1, 2, " Master Schedule  Time Period"},
      {2, 3, "            Quantity"},
      {2, 11, "50"},
      {3, 2, "Table-1"},
      {3, 3, "Component:  Desk"},
      {4, 3, "Gross requirements"},
      {4, 11, "50"},
      {5, 3, "Scheduled receipts"},
      {6, 3, "Inventory on hand"},
      {7, 3, "Net requirements"},
      {7, 11, "45"},
      {8, 3, "Planned-order receipts"},
      {8, 11, "45"},
      {9, 3, "Planned-order releases"},
      {9, 9, "45"},
  };
  // Periods 1 to 8 fall in columns 4 to 11, the last column the record's grid has. More periods
  // would need a wider grid in fillExampleRecord.
  for (int period = 1; period <= 8; ++period) {
    cells.push_back({1, period + 3, std::to_string(period)});
    cells.push_back({6, period + 3, "5"});
  }
  return cells;
}

}  // namespace bomplanner::help
