#pragma once
// The spreadsheet grid (FPSpread.vaSpread): MaxCols x MaxRows cells of 8-bit
// text with a heading row 0 and heading column 0, an active cell (Col, Row),
// column widths in characters, row heights in points, a font, repaint
// control (ReDraw) and loading from a grid file (see docs/formats.md);
// block selection (also whole rows and columns) with Ctrl+C copying it as
// tab-separated text, per-cell colours, fonts and alignment, locked cells of
// a protected sheet, and scrolling a cell into view; cell borders, frozen
// leading rows and columns, text running over empty neighbours, and an
// active cell that stays in edit mode with its caret position.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/edit_cell.h"
#include "platform/forms/gridfile.h"
#include "platform/forms/number_cell.h"
#include "platform/forms/picture.h"

class QPainter;
class QTableView;

namespace forms {

class Spread : public Control {
 public:
  Spread(Form& form, std::string name, int index = -1);

  int MaxCols() const;
  void MaxCols(int v);
  int MaxRows() const;
  void MaxRows(int v);
  // The active cell, 1-based; 0 addresses the heading row or column.
  int Col() const;
  void Col(int v);
  int Row() const;
  void Row(int v);
  // Text of the active cell.
  std::string Text() const;
  void Text(const std::string& v);
  std::string Caption() const override { return Text(); }
  void Caption(const std::string& v) override { Text(v); }
  // Text of any cell (columns and rows from 0).
  std::string GetText(int col, int row) const;
  void SetText(int col, int row, const std::string& v);
  // Numeric value of a cell's text (0 when it is not a number).
  double GetFloat(int col, int row) const;
  // Column width in characters of the grid's font; row height in points.
  double ColWidth(int col) const;
  void ColWidth(int col, double chars);
  // The width in characters that the widest text of a column needs (its
  // cells' own fonts counted), at least 0.
  double MaxTextColWidth(int col) const;
  // Conversions between twips and column widths in characters of the grid's font.
  double TwipsToColWidth(double twips) const;
  double ColWidthToTwips(double chars) const;
  // The room inside the grid's frame at its present size, in twips: what its
  // cells (headings included) have. With `lessScrollBar`, the room beside a
  // vertical scroll bar (the width) or above a horizontal one (the height).
  double InnerWidth(bool lessScrollBar = false) const;
  double InnerHeight(bool lessScrollBar = false) const;
  // A row's height as drawn: the height set, or the height of the grid's type
  // when the row is drawn that high (see LowRows).
  double RowHeight(int row) const;
  void RowHeight(int row, double points);
  // Whether rows are drawn as low as RowHeight asks even below the height
  // the grid's type needs (off by default: no row is drawn lower than that,
  // about 20 pixels). A grid laid out row for row in a fixed height turns it on.
  bool LowRows() const;
  void LowRows(bool v);
  bool ReDraw() const;
  void ReDraw(bool v);
  bool DisplayRowHeaders() const;
  void DisplayRowHeaders(bool v);
  bool DisplayColHeaders() const;
  void DisplayColHeaders(bool v);
  // Cells scrolled to the top-left corner.
  int TopRow() const;
  void TopRow(int v);
  int LeftCol() const;
  void LeftCol(int v);
  // Clears every cell's text.
  void ClearAll();

  // Block selection. SelBlockCol..SelBlockRow2 give the selected block
  // (1-based, ordered); -1 in the columns means whole rows (every column),
  // -1 in the rows whole columns. Without a selection all four are 0.
  bool isBlockSelected() const;
  int SelBlockCol() const;
  int SelBlockRow() const;
  int SelBlockCol2() const;
  int SelBlockRow2() const;
  // Selects a block as the user would (-1 as above); a block outside the
  // sheet is cut to it.
  void SetSelection(int col, int row, int col2, int row2);
  void ClearSelection();
  // What the user may select: 0 nothing (clicks only move the active cell),
  // otherwise blocks, whole rows and whole columns (the default, 15).
  int SelectBlockOptions() const;
  void SelectBlockOptions(int v);
  // The cells of the selected block, row by row; whole rows and columns run
  // to the last column and row of the sheet.
  std::vector<std::pair<int, int>> selectedCells() const;
  // The selected block as text: cells separated by tabs, rows by CR LF (what
  // Ctrl+C puts on the clipboard); "" without a selection.
  std::string selectionText() const;
  // Puts selectionText() on the clipboard (Ctrl+C in the grid does this).
  void copySelection() const;

  // Per-cell look. A column or row of -1 addresses the whole row or column
  // (-1, -1 the whole sheet); headings are addressed with 0. Colours are
  // forms colours; kNoCellColor returns a cell to the grid's own colours.
  static constexpr Color kNoCellColor = 0xFFFFFFFFu;
  void SetCellColors(int col, int row, Color back, Color fore);
  Color CellBackColor(int col, int row) const;
  Color CellForeColor(int col, int row) const;
  void SetCellFont(int col, int row, const Font& font);
  std::optional<Font> CellFont(int col, int row) const;
  // vbLeftJustify, vbRightJustify or vbCenter.
  void SetCellAlign(int col, int row, int align);
  int CellAlign(int col, int row) const;
  // A picture shown in a cell of the sheet in place of its text (the text
  // stays, for copying and reading); the empty picture removes it.
  void SetCellPicture(int col, int row, const Picture& picture);
  Picture CellPicture(int col, int row) const;

  // Number cells (a column or row of -1 as for the looks): typing in one
  // takes only what can become one of its numbers, a text given to it keeps
  // the number rounded to its decimal places within its limits ("" when it is
  // no number), and it shows the number right-aligned with its separators and
  // currency sign. GetText gives the kept number without them ("1234.50").
  // Setting it rewrites the texts the cells already hold; std::nullopt makes
  // them text cells again.
  void SetNumberCells(int col, int row, const std::optional<NumberCell>& number);
  std::optional<NumberCell> CellNumber(int col, int row) const;

  // Edit cells (a column or row of -1 as for the looks): typing in one takes
  // only the characters of its rules, in their case, up to their length (see
  // edit_cell.h); a text the program gives is kept as given. std::nullopt
  // lets the cells take anything again.
  void SetEditCells(int col, int row, const std::optional<EditCell>& edit);
  std::optional<EditCell> CellEdit(int col, int row) const;

  // Locked cells can not be edited while the sheet is protected.
  void Lock(int col, int row, bool locked);
  bool IsLocked(int col, int row) const;
  bool Protect() const;
  void Protect(bool v);
  bool isCellEditable(int col, int row) const;
  // Column headings broken into lines at blanks to fit their columns (give
  // the heading row the height of the lines).
  bool HeadingWordWrap() const;
  void HeadingWordWrap(bool v);
  // Whether the user may drag column widths and row heights.
  bool UserResizeCols() const;
  void UserResizeCols(bool v);
  bool UserResizeRows() const;
  void UserResizeRows(bool v);

  // Scrolls so that a cell is in view: position 0 anywhere in view (the
  // least scrolling), 1 at the upper left.
  void ShowCell(int col, int row, int position = 0);

  // Cell borders of the block col..col2, row..row2 (-1 in a column or row:
  // the whole extent). `type` picks edges: kBorderLeft, kBorderRight,
  // kBorderTop, kBorderBottom of every cell of the block, or kBorderOutline
  // around the block. kBorderSolid draws a line in the colour; kBorderBlank
  // hides the grid line there; kBorderDefault returns the grid line. Two
  // neighbouring cells share an edge: the last border given to it holds.
  static constexpr int kBorderLeft = 1, kBorderRight = 2, kBorderTop = 4, kBorderBottom = 8,
                       kBorderOutline = 16;
  static constexpr int kBorderDefault = 0, kBorderSolid = 1, kBorderBlank = 6;
  struct Border {
    int style = kBorderDefault;
    Color color = 0;
    bool operator==(const Border&) const = default;
  };
  void SetCellBorder(int col, int row, int col2, int row2, int type, int style,
                     Color color = vbBlack);
  // The border of one edge of a cell (edge: one of the four edge bits).
  Border CellBorder(int col, int row, int edge) const;

  // Frozen rows and columns: the first n stay in view while the rest scroll
  // (the grid then scrolls whole rows and columns). 0, the default, freezes none.
  int ColsFrozen() const;
  void ColsFrozen(int n);
  int RowsFrozen() const;
  void RowsFrozen(int n);
  // Whether a text wider than its cell runs on over the empty cells to its
  // right (off by default: the text is cut at the cell's edge).
  bool AllowCellOverflow() const;
  void AllowCellOverflow(bool v);
  // The last column a cell's text reaches: the cell's own column unless the
  // text overflows into empty neighbours.
  int OverflowEnd(int col, int row) const;

  // An active cell that is always being edited (off by default). With it on,
  // MakeActive opens the active cell's editor when the cell can be edited.
  bool EditModePermanent() const;
  void EditModePermanent(bool v);
  // Makes (col, row) the active cell, scrolls it into view and, in permanent
  // edit mode, starts editing it.
  void MakeActive(int col, int row);
  // The caret's position (characters from the start of the text) in the cell
  // being edited, or -1 when no cell is being edited.
  int EditCaret() const;
  // The text in the cell editor as typed so far ("" when none is open).
  std::string EditText() const;
  // Writes what the open cell editor holds into its cell, as leaving the
  // cell does; the editor stays open. Nothing when no cell is being edited.
  void CommitEdit();

  // Loads a grid file named by a Windows path; false (the grid unchanged)
  // when the file is missing or not a grid file.
  bool LoadFromFile(const std::string& windowsPath);
  // Loads a parsed grid.
  void loadGrid(const GridData& grid);
  // Writes the grid as a grid file; false on failure.
  bool SaveToFile(const std::string& windowsPath) const;
  GridData gridData() const;

  std::function<void(int col, int row)> onClickCell;
  std::function<void(int col, int row, int newCol, int newRow)> onLeaveCell;
  std::function<void()> onChange;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void widgetCreated() override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override {}
  void applyFont() override;
  void applyColors() override;
  void setArrayChangeHook(std::function<void()> hook) override { onChange = std::move(hook); }
  void widgetDestroying() override;

 private:
  friend class SpreadModel;
  friend class SpreadView;
  friend class SpreadHeader;
  friend class SpreadDelegate;
  void applySizes();
  void applyPictureSize();
  void applyFrozen();
  void frozenScrolled();
  void showFrozen(int col, int row);
  void editorCreated(QWidget* editor);
  void paintExtras(QTableView& view, QPainter& painter) const;
  bool frozen() const { return p_.colsFrozen > 0 || p_.rowsFrozen > 0; }
  void refresh();
  void refreshCell(int col, int row);
  void refreshRange(int col, int row);
  void applySelection();
  void applyCorner();
  void applyResizeModes();
  void selectionFromView();
  template <class T>
  const T* findLook(const std::map<std::pair<int, int>, T>& looks, int col, int row) const;
  std::string& cell(int col, int row);
  const std::string* findCell(int col, int row) const;
  // Whether heading `section` (a column with Horizontal, a row with
  // Vertical) has a text or look of its own, not only the grid's common one.
  bool ownHeading(Qt::Orientation orientation, int section) const;
  struct Props {
    GridData grid;
    int col = 1, row = 1;
    bool reDraw = true;
    bool rowHeaders = true;
    bool colHeaders = true;
    int topRow = 1, leftCol = 1;
    int selCol = 0, selRow = 0, selCol2 = 0, selRow2 = 0;  // 0: nothing selected
    int selectOptions = 15;
    // Per-cell looks by (column, row); -1 stands for every column or row.
    std::map<std::pair<int, int>, std::pair<Color, Color>> colors;
    std::map<std::pair<int, int>, Font> fonts;
    std::map<std::pair<int, int>, int> aligns;
    std::map<std::pair<int, int>, Picture> pictures;  // by cell only
    std::map<std::pair<int, int>, bool> locks;
    std::map<std::pair<int, int>, std::optional<NumberCell>> numbers;
    std::map<std::pair<int, int>, std::optional<EditCell>> edits;
    bool protect = false;
    bool resizeCols = true, resizeRows = true;
    bool headingWrap = false;
    // Borders by edge: the line right of (col, row) and the line below it;
    // column 0 and row 0 hold the left and top edges of the sheet.
    std::map<std::pair<int, int>, Border> rightEdges, bottomEdges;
    int colsFrozen = 0, rowsFrozen = 0;
    int scrolledCols = 0, scrolledRows = 0;  // hidden after the frozen ones
    bool overflow = false;
    bool editPermanent = false;
    bool lowRows = false;
  } p_;
  bool syncing_ = false;
  bool frozenBusy_ = false;  // laying out the frozen rows and columns
  bool hidAny_ = false;      // rows or columns hidden by scrolling a frozen grid
};

}  // namespace forms
