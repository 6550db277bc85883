#pragma once
// The spreadsheet grid (FPSpread.vaSpread): MaxCols x MaxRows cells of 8-bit
// text with a heading row 0 and heading column 0, an active cell (Col, Row),
// column widths in characters, row heights in points, a font, repaint
// control (ReDraw) and loading from a grid file (see docs/formats.md);
// block selection (also whole rows and columns) with Ctrl+C copying it as
// tab-separated text, per-cell colours, fonts and alignment, locked cells of
// a protected sheet, and scrolling a cell into view.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/gridfile.h"
#include "platform/forms/picture.h"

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
  // Conversions between twips and column widths in characters of the grid's font.
  double TwipsToColWidth(double twips) const;
  double ColWidthToTwips(double chars) const;
  double RowHeight(int row) const;
  void RowHeight(int row, double points);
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
  void applySizes();
  void applyPictureSize();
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
    bool protect = false;
    bool resizeCols = true, resizeRows = true;
    bool headingWrap = false;
  } p_;
  bool syncing_ = false;
};

}  // namespace forms
