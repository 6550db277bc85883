// The spreadsheet grid's block selection, copying, per-cell looks, locked
// cells and scrolling.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QTableView>

#include "platform/forms/forms.h"

namespace spread_block_test {

using namespace forms;

class SheetForm : public Form {
 public:
  SheetForm() : Form("Sample") {}
  Spread data{*this, "data"};

 protected:
  void design() override {
    Move(0, 0, 4250, 5900);
    data.Move(0, 600, 3990, 3315);
    data.MaxCols(3);
    data.MaxRows(4);
    for (int r = 0; r <= 4; ++r)
      for (int c = 0; c <= 3; ++c) data.SetText(c, r, std::to_string(c) + "." + std::to_string(r));
  }
};

struct BlockCase {
  int col, row, col2, row2;
  std::vector<std::pair<int, int>> cells;
  std::string text;
};

class BlockSelection : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockSelection, GivesItsCellsAndTabSeparatedText) {
  SheetForm f;
  f.Show();
  const BlockCase& c = GetParam();
  f.data.SetSelection(c.col, c.row, c.col2, c.row2);
  ASSERT_TRUE(f.data.isBlockSelected());
  EXPECT_EQ(f.data.selectedCells(), c.cells);
  EXPECT_EQ(f.data.selectionText(), c.text);
  f.Unload();
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockSelection,
    ::testing::Values(
        BlockCase{2, 3, 2, 3, {{2, 3}}, "2.3\r\n"},
        // Corners given in any order come out ordered.
        BlockCase{3, 2, 2, 1, {{2, 1}, {3, 1}, {2, 2}, {3, 2}}, "2.1\t3.1\r\n2.2\t3.2\r\n"},
        // A whole column runs to the last row, a whole row to the last column.
        BlockCase{3, -1, 3, -1, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}, "3.1\r\n3.2\r\n3.3\r\n3.4\r\n"},
        BlockCase{-1, 2, -1, 2, {{1, 2}, {2, 2}, {3, 2}}, "1.2\t2.2\t3.2\r\n"},
        // Beyond the sheet is cut to it.
        BlockCase{3, 4, 9, 9, {{3, 4}}, "3.4\r\n"}));

TEST(SpreadGrid, SelectionFromTheViewAndClearing) {
  SheetForm f;
  f.Show();
  EXPECT_FALSE(f.data.isBlockSelected());
  EXPECT_EQ(f.data.SelBlockCol(), 0);
  auto* view = static_cast<QTableView*>(f.data.widget());
  ASSERT_NE(view, nullptr);
  // The user selects column 2 by its heading: a whole column.
  view->selectColumn(1);
  EXPECT_EQ(f.data.SelBlockCol(), 2);
  EXPECT_EQ(f.data.SelBlockCol2(), 2);
  EXPECT_EQ(f.data.SelBlockRow(), -1);
  view->selectRow(2);
  EXPECT_EQ(f.data.SelBlockCol(), -1);
  EXPECT_EQ(f.data.SelBlockRow(), 3);
  f.data.ClearSelection();
  EXPECT_FALSE(f.data.isBlockSelected());
  EXPECT_TRUE(view->selectionModel()->selection().isEmpty());
  EXPECT_EQ(f.data.selectionText(), "");
  f.Unload();
}

TEST(SpreadGrid, CtrlCCopiesTheBlock) {
  SheetForm f;
  f.Show();
  Clipboard().SetText("before");
  f.data.SetSelection(1, 1, 2, 2);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
  QApplication::sendEvent(f.data.widget(), &press);
  EXPECT_EQ(Clipboard().GetText(), "1.1\t2.1\r\n1.2\t2.2\r\n");
  // Without a selection the clipboard is left alone.
  f.data.ClearSelection();
  Clipboard().SetText("kept");
  f.data.copySelection();
  EXPECT_EQ(Clipboard().GetText(), "kept");
  f.Unload();
}

TEST(SpreadGrid, CellLooksFromTheMostParticularSetting) {
  SheetForm f;
  f.Show();
  EXPECT_EQ(f.data.CellBackColor(1, 1), Spread::kNoCellColor);
  f.data.SetCellColors(2, -1, vbWhite, vbBlue);  // a whole column
  f.data.SetCellColors(2, 3, RGB(0, 128, 128), vbWhite);
  EXPECT_EQ(f.data.CellForeColor(2, 1), vbBlue);
  EXPECT_EQ(f.data.CellBackColor(2, 3), RGB(0, 128, 128));
  EXPECT_EQ(f.data.CellForeColor(1, 3), Spread::kNoCellColor);
  // The model gives the view what the cell shows.
  auto* model = static_cast<QTableView*>(f.data.widget())->model();
  EXPECT_EQ(model->data(model->index(2, 1), Qt::BackgroundRole).value<QColor>(),
            QColor(0, 128, 128));
  // Setting the whole sheet replaces every look set inside it.
  f.data.SetCellColors(-1, -1, vbWhite, vbBlack);
  EXPECT_EQ(f.data.CellBackColor(2, 3), vbWhite);
  EXPECT_EQ(f.data.CellForeColor(2, 1), vbBlack);

  Font small = f.data.font();
  small.size = 7;
  f.data.SetCellFont(0, 0, small);
  ASSERT_TRUE(f.data.CellFont(0, 0));
  EXPECT_DOUBLE_EQ(f.data.CellFont(0, 0)->size, 7);
  EXPECT_FALSE(f.data.CellFont(1, 1));
  f.data.SetCellAlign(-1, -1, vbCenter);
  EXPECT_EQ(f.data.CellAlign(3, 4), vbCenter);
  f.Unload();
}

// A cell picture shows in place of the cell's text, at its own size; the text
// stays for reading and copying; the empty picture brings the text back.
TEST(SpreadGrid, CellPictureShowsInPlaceOfTheText) {
  SheetForm f;
  f.Show();
  QImage image(93, 55, QImage::Format_RGB32);
  image.fill(Qt::lightGray);
  f.data.SetCellPicture(2, 1, Picture(image));
  auto* view = static_cast<QTableView*>(f.data.widget());
  QAbstractItemModel* model = view->model();
  const QModelIndex cell = model->index(0, 1);
  EXPECT_EQ(model->data(cell, Qt::DisplayRole).toString(), "");
  EXPECT_EQ(model->data(cell, Qt::DecorationRole).value<QPixmap>().size(), QSize(93, 55));
  EXPECT_EQ(view->iconSize(), QSize(93, 55));
  EXPECT_EQ(f.data.GetText(2, 1), "2.1");
  EXPECT_FALSE(model->data(model->index(0, 0), Qt::DecorationRole).isValid());
  f.data.SetCellPicture(2, 1, Picture());
  EXPECT_TRUE(f.data.CellPicture(2, 1).isNull());
  EXPECT_EQ(model->data(cell, Qt::DisplayRole).toString(), "2.1");
  f.Unload();
}

TEST(SpreadGrid, LockedCellsOfAProtectedSheetCannotBeEdited) {
  SheetForm f;
  f.Show();
  auto* model = static_cast<QTableView*>(f.data.widget())->model();
  const QModelIndex cell = model->index(0, 0);
  EXPECT_TRUE(model->flags(cell) & Qt::ItemIsEditable);
  f.data.Lock(-1, -1, true);
  EXPECT_TRUE(model->flags(cell) & Qt::ItemIsEditable) << "locks count only on a protected sheet";
  f.data.Protect(true);
  EXPECT_FALSE(model->flags(cell) & Qt::ItemIsEditable);
  EXPECT_FALSE(f.data.isCellEditable(3, 4));
  f.data.Lock(3, 4, false);
  EXPECT_TRUE(f.data.isCellEditable(3, 4));
  f.Unload();
}

TEST(SpreadGrid, ShowCellScrollsItIntoView) {
  SheetForm f;
  f.Show();
  f.data.MaxRows(200);
  auto* view = static_cast<QTableView*>(f.data.widget());
  f.data.ShowCell(1, 150);
  DoEvents();
  EXPECT_GT(view->rowAt(view->viewport()->height() / 2), 100);
  f.data.ShowCell(1, 1, 1);
  DoEvents();
  EXPECT_EQ(view->rowAt(1), 0);
  f.Unload();
}

}  // namespace spread_block_test
