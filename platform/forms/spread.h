#pragma once
// The spreadsheet grid (FPSpread.vaSpread): MaxCols x MaxRows cells of 8-bit
// text with a heading row 0 and heading column 0, an active cell (Col, Row),
// column widths in characters, row heights in points, a font, repaint
// control (ReDraw) and loading from a grid file (see docs/formats.md).
// Block selection, cell colours and the rest of the grid's interface grow
// from here.

#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/gridfile.h"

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
  void refresh();
  void refreshCell(int col, int row);
  std::string& cell(int col, int row);
  const std::string* findCell(int col, int row) const;
  struct Props {
    GridData grid;
    int col = 1, row = 1;
    bool reDraw = true;
    bool rowHeaders = true;
    bool colHeaders = true;
    int topRow = 1, leftCol = 1;
  } p_;
  bool syncing_ = false;
};

}  // namespace forms
