// The spreadsheet grid's borders, text running over empty neighbours, frozen
// rows and columns, and the active cell in permanent edit mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <cmath>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/gui/disabled_look.h"

namespace spread_layout_test {

using namespace forms;

class SheetForm : public Form {
 public:
  SheetForm() : Form("Sheet") {}
  Spread grid{*this, "grid"};

 protected:
  void design() override {
    Move(0, 0, 6000, 4000);
    grid.Move(0, 0, 5000, 3000);
    grid.MaxCols(6);
    grid.MaxRows(8);
    grid.DisplayColHeaders(false);
    grid.DisplayRowHeaders(false);
  }
};

QTableView* viewOf(Spread& s) { return static_cast<QTableView*>(s.widget()); }

struct EdgeCase {
  const char* what;
  int col, row, col2, row2, type;
  // (col, row, edge) expected to carry the border, and one that must not.
  int onCol, onRow, onEdge;
  int offCol, offRow, offEdge;
};

class Borders : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(Borders, GoToTheEdgesTheTypeNames) {
  SheetForm f;
  f.Show();
  const EdgeCase& c = GetParam();
  f.grid.SetCellBorder(c.col, c.row, c.col2, c.row2, c.type, Spread::kBorderSolid, RGB(255, 0, 0));
  const Spread::Border red{Spread::kBorderSolid, RGB(255, 0, 0)};
  EXPECT_EQ(f.grid.CellBorder(c.onCol, c.onRow, c.onEdge), red) << c.what;
  EXPECT_EQ(f.grid.CellBorder(c.offCol, c.offRow, c.offEdge), Spread::Border{}) << c.what;
  f.Unload();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Borders,
    ::testing::Values(
        // An outline: the block's outer edges, none inside it.
        EdgeCase{"outline left", 2, 2, 4, 3, Spread::kBorderOutline, 2, 3, Spread::kBorderLeft, 3,
                 3, Spread::kBorderLeft},
        EdgeCase{"outline bottom", 2, 2, 4, 3, Spread::kBorderOutline, 4, 3, Spread::kBorderBottom,
                 4, 2, Spread::kBorderBottom},
        // A shared edge is the neighbour's too.
        EdgeCase{"outline right is the next cell's left", 2, 2, 4, 3, Spread::kBorderOutline, 5, 2,
                 Spread::kBorderLeft, 4, 2, Spread::kBorderLeft},
        EdgeCase{"outline top is the cell above's bottom", 2, 2, 4, 3, Spread::kBorderOutline, 3, 1,
                 Spread::kBorderBottom, 3, 3, Spread::kBorderTop},
        // Edge bits go to every cell of the block.
        EdgeCase{"right edges", 1, 4, 3, 4, Spread::kBorderRight, 2, 4, Spread::kBorderRight, 2, 4,
                 Spread::kBorderBottom},
        EdgeCase{"whole row", -1, 5, -1, 5, Spread::kBorderBottom, 6, 5, Spread::kBorderBottom, 6,
                 6, Spread::kBorderBottom}));

TEST(SpreadBorders, DefaultStyleReturnsTheGridLineAndLinesAreDrawn) {
  SheetForm f;
  f.Show();
  f.grid.ColWidth(1, 8);
  f.grid.SetCellBorder(1, 1, 1, 1, Spread::kBorderOutline, Spread::kBorderSolid, RGB(255, 0, 0));
  DoEvents();
  QTableView* view = viewOf(f.grid);
  const QImage image = view->viewport()->grab().toImage();
  const int x = view->columnWidth(0) - 1;
  const int y = view->rowHeight(0) / 2;
  EXPECT_EQ(QColor(image.pixel(x, y)), QColor(255, 0, 0)) << "the outline's right line";
  f.grid.SetCellBorder(1, 1, 1, 1, Spread::kBorderOutline, Spread::kBorderDefault);
  EXPECT_EQ(f.grid.CellBorder(1, 1, Spread::kBorderRight), Spread::Border{});
  DoEvents();
  const QImage plain = view->viewport()->grab().toImage();
  EXPECT_NE(QColor(plain.pixel(x, y)), QColor(255, 0, 0));
  // A blank edge takes the cell's background over the grid line.
  f.grid.SetCellColors(1, 1, RGB(0, 128, 128), vbBlack);
  f.grid.SetCellBorder(1, 1, 1, 1, Spread::kBorderRight, Spread::kBorderBlank);
  DoEvents();
  const QImage blank = view->viewport()->grab().toImage();
  EXPECT_EQ(QColor(blank.pixel(x, y)), QColor(0, 128, 128));
  f.Unload();
}

struct OverflowCase {
  const char* what;
  bool overflow;
  const char* neighbour;  // text of column 2
  int align;              // -1: the grid's own
  int end;                // the last column the text of column 1 reaches
};

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(Overflow, RunsOnlyOverEmptyNeighbours) {
  SheetForm f;
  f.Show();
  const OverflowCase& c = GetParam();
  f.grid.ColWidth(1, 3);
  f.grid.ColWidth(2, 3);
  f.grid.ColWidth(3, 30);
  f.grid.AllowCellOverflow(c.overflow);
  f.grid.SetText(1, 2, "Table-1 Component:");
  f.grid.SetText(2, 2, c.neighbour);
  if (c.align >= 0) f.grid.SetCellAlign(1, 2, c.align);
  EXPECT_EQ(f.grid.OverflowEnd(1, 2), c.end) << c.what;
  f.Unload();
}

INSTANTIATE_TEST_SUITE_P(Texts, Overflow,
                         ::testing::Values(OverflowCase{"off by default", false, "", -1, 1},
                                           OverflowCase{"into empty cells", true, "", -1, 3},
                                           OverflowCase{"stopped by a text", true, "x", -1, 1},
                                           OverflowCase{"right-aligned stays", true, "",
                                                        vbRightJustify, 1}));

// Rows lower than the grid's type needs: drawn at that height only when the
// grid is told to, so that a grid laid out row for row shows every row.
TEST(SpreadRows, LowRowsAreDrawnAsLowAsAskedWhenTheGridAllowsThem) {
  SheetForm f;
  f.Show();
  QTableView* view = viewOf(f.grid);
  const double pixelsPerPoint = 20.0 / Screen().TwipsPerPixelY();
  auto pixels = [&](double points) {
    return static_cast<int>(std::lround(points * pixelsPerPoint));
  };
  f.grid.RowHeight(1, 20);
  f.grid.RowHeight(2, 6);
  EXPECT_EQ(view->rowHeight(0), pixels(20));
  EXPECT_GT(view->rowHeight(1), pixels(6) + 2) << "by default a row keeps the height of its type";
  f.grid.LowRows(true);
  EXPECT_TRUE(f.grid.LowRows());
  EXPECT_EQ(view->rowHeight(1), pixels(6));
  EXPECT_EQ(view->rowHeight(0), pixels(20));
  // Rows set after the switch are as low as asked too.
  f.grid.RowHeight(3, 7);
  EXPECT_EQ(view->rowHeight(2), pixels(7));
  f.Unload();
}

// A grid sized from its own column widths and row heights shows every cell
// without scroll bars, whatever the pixels round to: the widths read back are
// those drawn, and a row asked lower than its type is read back as drawn.
TEST(SpreadRows, AGridSizedFromItsColumnsAndRowsShowsThemWithoutScrollBars) {
  for (const double factor : {1.0, 1.05, 1.25, 1.28, 1.6}) {
    SheetForm f;
    f.Show();
    Spread& g = f.grid;
    g.FontSize(static_cast<float>(8.25 * factor));
    g.MaxCols(4);
    g.MaxRows(4);
    g.ColWidth(1, 15 * factor);
    for (int c = 2; c <= 4; ++c) g.ColWidth(c, 9 * factor);
    for (int r = 1; r <= 4; ++r) g.RowHeight(r, 12.75 * factor);
    double width = 0, height = 0;
    for (int c = 1; c <= g.MaxCols(); ++c) width += g.ColWidthToTwips(g.ColWidth(c));
    for (int r = 1; r <= g.MaxRows(); ++r) height += g.RowHeight(r) * 20;
    g.Width(width + g.Width() - g.InnerWidth());
    g.Height(height + g.Height() - g.InnerHeight());
    DoEvents();
    QTableView* view = viewOf(g);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << "factor " << factor;
    EXPECT_FALSE(view->verticalScrollBar()->isVisible()) << "factor " << factor;
    EXPECT_EQ(view->rowHeight(0) * Screen().TwipsPerPixelY(), g.RowHeight(1) * 20);
    f.Unload();
  }
}

TEST(SpreadOverflow, ShortTextKeepsToItsCell) {
  SheetForm f;
  f.Show();
  f.grid.AllowCellOverflow(true);
  f.grid.SetText(1, 1, "A");
  EXPECT_EQ(f.grid.OverflowEnd(1, 1), 1);
  EXPECT_EQ(f.grid.OverflowEnd(2, 1), 2) << "an empty cell";
  f.Unload();
}

TEST(SpreadOverflow, AColumnFittedToItsWidestTextNeedsNoOverflow) {
  SheetForm f;
  f.Show();
  f.grid.AllowCellOverflow(true);
  f.grid.SetText(2, 1, "A");
  f.grid.SetText(2, 4, "Planned-order releases");
  EXPECT_EQ(f.grid.MaxTextColWidth(3), 0) << "an empty column";
  const double fitted = f.grid.MaxTextColWidth(2);
  EXPECT_GT(fitted, 10);
  f.grid.ColWidth(2, fitted / 2);
  EXPECT_GT(f.grid.OverflowEnd(2, 4), 2);
  f.grid.ColWidth(2, fitted);
  EXPECT_EQ(f.grid.OverflowEnd(2, 4), 2);
  f.Unload();
}

TEST(SpreadFrozen, FrozenRowsAndColumnsStayWhileTheRestScrolls) {
  SheetForm f;
  f.Show();
  f.grid.MaxCols(20);
  f.grid.MaxRows(40);
  for (int c = 1; c <= 20; ++c) f.grid.ColWidth(c, 6);
  f.grid.ColsFrozen(2);
  f.grid.RowsFrozen(3);
  DoEvents();
  QTableView* view = viewOf(f.grid);
  EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
  f.grid.ShowCell(20, 40);
  DoEvents();
  for (int c : {1, 2, 20}) EXPECT_FALSE(view->isColumnHidden(c - 1)) << "column " << c;
  for (int r : {1, 2, 3, 40}) EXPECT_FALSE(view->isRowHidden(r - 1)) << "row " << r;
  EXPECT_TRUE(view->isColumnHidden(2)) << "column 3 scrolled away";
  EXPECT_TRUE(view->isRowHidden(3)) << "row 4 scrolled away";
  EXPECT_GT(f.grid.LeftCol(), 3);
  EXPECT_GT(f.grid.TopRow(), 4);
  // The last column fits the view.
  const int right = view->columnViewportPosition(19) + view->columnWidth(19);
  EXPECT_LE(right, view->viewport()->width());
  // The scroll bar brings the columns back; thawing shows everything.
  view->horizontalScrollBar()->setValue(0);
  DoEvents();
  EXPECT_FALSE(view->isColumnHidden(2));
  EXPECT_EQ(f.grid.LeftCol(), 3);
  f.grid.ShowCell(20, 40);
  f.grid.ColsFrozen(0);
  f.grid.RowsFrozen(0);
  for (int c = 1; c <= 20; ++c) EXPECT_FALSE(view->isColumnHidden(c - 1));
  for (int r = 1; r <= 40; ++r) EXPECT_FALSE(view->isRowHidden(r - 1));
  f.Unload();
}

// Moving down and up with the arrow keys in permanent edit mode (the keys
// reach the cell's editor) scrolls only the rows after the frozen ones: the
// frozen rows and columns stay at the top and left, the active cell in view.
TEST(SpreadFrozen, FrozenRowsStayWhileTheArrowKeysMoveThroughTheRest) {
  SheetForm f;
  f.Show();
  f.grid.MaxCols(14);
  f.grid.MaxRows(31);
  f.grid.ColsFrozen(4);
  f.grid.RowsFrozen(3);
  f.grid.Protect(true);
  f.grid.Lock(-1, -1, false);
  f.grid.Lock(-1, 1, true);
  f.grid.EditModePermanent(true);
  f.grid.MakeActive(5, 4);
  DoEvents();
  QTableView* view = viewOf(f.grid);
  auto press = [&](Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
    DoEvents();
  };
  auto expectFrozenInPlace = [&](const std::string& what) {
    for (int r = 1; r <= 3; ++r) {
      EXPECT_FALSE(view->isRowHidden(r - 1)) << what << ": row " << r;
      EXPECT_EQ(view->rowViewportPosition(r - 1),
                view->rowViewportPosition(0) + (r - 1) * view->rowHeight(0))
          << what << ": row " << r;
    }
    EXPECT_EQ(view->rowViewportPosition(0), 0) << what;
    EXPECT_EQ(view->columnViewportPosition(0), 0) << what;
    const int row = f.grid.Row() - 1;
    EXPECT_FALSE(view->isRowHidden(row)) << what;
    EXPECT_LE(view->rowViewportPosition(row) + view->rowHeight(row), view->viewport()->height())
        << what << ": the active row " << f.grid.Row() << " in view";
  };
  for (int i = 0; i < 27; ++i) {
    press(Qt::Key_Down);
    expectFrozenInPlace("down " + std::to_string(i + 1));
  }
  EXPECT_EQ(f.grid.Row(), 31);
  for (int i = 0; i < 27; ++i) {
    press(Qt::Key_Up);
    expectFrozenInPlace("up " + std::to_string(i + 1));
  }
  EXPECT_EQ(f.grid.Row(), 4);
  f.Unload();
}

TEST(SpreadEditing, PermanentEditModeEditsTheActiveCellAndReportsItsKeysAndCaret) {
  SheetForm f;
  f.Show();
  f.grid.Protect(true);
  f.grid.Lock(-1, -1, true);
  f.grid.Lock(2, 3, false);
  f.grid.EditModePermanent(true);
  std::vector<int> downs;
  f.grid.onKeyDown = [&](int& key, int) { downs.push_back(key); };
  f.grid.onKeyPress = [](int& key) {
    if (key == '.') key = 0;
  };
  EXPECT_EQ(f.grid.EditCaret(), -1);
  f.grid.MakeActive(2, 3);
  DoEvents();
  EXPECT_EQ(f.grid.Col(), 2);
  EXPECT_EQ(f.grid.Row(), 3);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "the active cell is being edited";
  for (const char* t : {"4", ".", "2"}) {
    QKeyEvent press(QEvent::KeyPress, t[0] == '.' ? Qt::Key_Period : Qt::Key_4 + (t[0] - '4'),
                    Qt::NoModifier, QString::fromLatin1(t));
    QApplication::sendEvent(editor, &press);
  }
  EXPECT_EQ(editor->text().toStdString(), "42") << "the editor's keys reach the grid's handlers";
  EXPECT_EQ(f.grid.EditCaret(), 2);
  EXPECT_EQ(f.grid.EditText(), "42");
  editor->setCursorPosition(0);
  EXPECT_EQ(f.grid.EditCaret(), 0);
  EXPECT_FALSE(downs.empty());
  // A locked cell becomes active without an editor; leaving the cell wrote its text.
  f.grid.MakeActive(1, 1);
  DoEvents();
  EXPECT_EQ(f.grid.EditCaret(), -1);
  EXPECT_EQ(f.grid.GetText(2, 3), "42");
  // An editor open on a cell that is locked meanwhile writes nothing back.
  f.grid.MakeActive(2, 3);
  DoEvents();
  auto* again = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(again, nullptr);
  again->setText("99");
  f.grid.Lock(2, 3, true);
  f.grid.MakeActive(1, 1);
  DoEvents();
  EXPECT_EQ(f.grid.GetText(2, 3), "42");
  f.Unload();
}

// Enter in a cell being edited presses the form's default button, which
// reads the cell with what was typed in it; a disabled grid shows its text
// in its own colour, not greyed.
class SheetWithButton : public SheetForm {
 public:
  CommandButton submit{*this, "submit"};

 protected:
  void design() override {
    SheetForm::design();
    submit.Move(5100, 0, 800, 400);
    submit.Caption("Submit");
    submit.Default(true);
  }
};

TEST(SpreadEditing, EnterPressesTheDefaultButtonWithTheTypedCellWritten) {
  SheetWithButton f;
  f.Show();
  f.grid.EditModePermanent(true);
  std::vector<std::string> judged;
  f.submit.onClick = [&] { judged.push_back(f.grid.GetText(2, 3)); };
  // A grid's own Enter handler reads the typed cell too.
  std::vector<std::string> entered;
  f.grid.onKeyPress = [&](int& key) {
    if (key == 13) entered.push_back(f.grid.GetText(2, 3));
  };
  f.grid.MakeActive(2, 3);
  DoEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  for (char c : std::string("42")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier,
                    QString(QChar::fromLatin1(c)));
    QApplication::sendEvent(editor, &press);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(editor, &enter);
  ASSERT_EQ(judged.size(), 1u);
  EXPECT_EQ(judged[0], "42");
  EXPECT_EQ(entered, std::vector<std::string>{"42"});
  // Escape closes the editor before the form goes.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(editor, &escape);
  DoEvents();
  f.Unload();
}

TEST(SpreadLooks, ADisabledGridKeepsTheColourOfItsText) {
  SheetForm f;
  f.Show();
  f.grid.ForeColor(RGB(0, 0, 128));
  f.grid.SetText(1, 1, "0.95");
  f.grid.Enabled(false);
  DoEvents();
  const QPalette pal = viewOf(f.grid)->palette();
  EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 128));
  EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::ButtonText),
            pal.color(QPalette::Active, QPalette::ButtonText));
  f.Unload();
}

// Making a cell active again and again in permanent edit mode (the cell
// being edited, another editable one, a locked one) never has Qt try an edit
// that cannot start: Qt would say "edit: editing failed" on the error output.
std::vector<std::string>& qtWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) qtWarnings().push_back(message.toStdString());
}

TEST(SpreadEditing, MakingCellsActiveAsksQtForNoEditItCannotStart) {
  SheetForm f;
  f.Show();
  f.grid.Protect(true);
  f.grid.Lock(-1, -1, true);
  f.grid.Lock(2, 3, false);
  f.grid.Lock(4, 3, false);
  f.grid.EditModePermanent(true);
  qtWarnings().clear();
  const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
  struct Step {
    int col, row;
    bool edited;
  };
  for (const Step& s : {Step{2, 3, true}, Step{2, 3, true}, Step{4, 3, true}, Step{4, 3, true},
                        Step{1, 1, false}, Step{1, 1, false}, Step{2, 3, true}}) {
    f.grid.MakeActive(s.col, s.row);
    DoEvents();
    EXPECT_EQ(f.grid.EditCaret() >= 0, s.edited) << s.col << "," << s.row;
  }
  qInstallMessageHandler(before);
  for (const std::string& w : qtWarnings()) ADD_FAILURE() << w;
  f.Unload();
}

// Scrolled to the last column or row (ShowCell of the last cell, the end of
// a scroll bar), the grid shows whole columns and rows from its left and top
// edges: none is cut at the edge where the scrolling began.
TEST(SpreadScrolling, AtTheEndTheFirstColumnAndRowShownStandWhole) {
  SheetForm f;
  f.Show();
  f.grid.MaxCols(9);
  f.grid.MaxRows(30);
  for (int c = 1; c <= 9; ++c) f.grid.ColWidth(c, 11 + (c % 3) * 3);
  f.grid.ShowCell(9, 30);
  QApplication::processEvents();
  QTableView* view = viewOf(f.grid);
  ASSERT_EQ(view->horizontalScrollBar()->value(), view->horizontalScrollBar()->maximum());
  ASSERT_GT(view->horizontalScrollBar()->maximum(), 0);
  const int firstCol = view->columnAt(0), firstRow = view->rowAt(0);
  EXPECT_EQ(view->columnViewportPosition(firstCol), 0) << "column " << firstCol + 1;
  EXPECT_EQ(view->rowViewportPosition(firstRow), 0) << "row " << firstRow + 1;
  const int lastRight = view->columnViewportPosition(8) + view->columnWidth(8);
  EXPECT_LE(lastRight, view->viewport()->width()) << "the last column shows whole too";
  f.Unload();
}

// A heading broken into three lines in a row 30 points high (the sample
// grid's heading row at its smallest) is drawn in the row's height less a
// pixel above and below, so that its first and last lines are not cut.
TEST(SpreadHeadings, AHeadingOfThreeLinesIsDrawnInTheRowsHeight) {
  // Notes where the headings' texts are drawn.
  class LabelPlaces final : public QProxyStyle {
   public:
    explicit LabelPlaces(QStyle* base) : QProxyStyle(base) {}
    mutable std::vector<QRect> labels;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
      if (element == CE_HeaderLabel) labels.push_back(option->rect);
      QProxyStyle::drawControl(element, option, painter, widget);
    }
  };
  SheetForm f;
  f.Show();
  f.grid.DisplayColHeaders(true);
  f.grid.HeadingWordWrap(true);
  f.grid.ColWidth(1, 9);
  f.grid.RowHeight(0, 30);
  f.grid.SetText(1, 0, "Sample Standard Deviation");
  QApplication::processEvents();
  QHeaderView* header = viewOf(f.grid)->horizontalHeader();
  const QString text = header->model()->headerData(0, Qt::Horizontal).toString();
  ASSERT_EQ(text.count(QLatin1Char('\n')), 2) << text.toStdString();
  LabelPlaces places(platform::gui::makeClassicStyle(QStyleFactory::create("Windows")));
  header->setStyle(&places);
  header->grab();
  header->setStyle(nullptr);
  ASSERT_FALSE(places.labels.empty());
  const QRect label = places.labels.front();
  EXPECT_EQ(label.top(), 1);
  EXPECT_EQ(label.bottom(), header->height() - 2);
  EXPECT_GT(label.left(), header->sectionViewportPosition(0)) << "the sides keep their margins";
  f.Unload();
}

}  // namespace spread_layout_test

namespace spread_layout_test {

// A grid's headings are as big as Qt makes them when it measures every
// heading: the common ones by their widest number or letters, and those with
// a text or type of their own each.
struct HeadingCase {
  const char* what;
  Qt::Orientation orientation;
  int sections;
  int own;              // the heading with a text or type of its own, 0 for none
  const char* ownText;  // its text, nullptr for the grid's own number or letters
  double ownPoints;     // its type's size, 0 for the grid's type
  double gridPoints;    // the grid's type's size
};

class HeadingSize : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingSize, IsWhatMeasuringEveryHeadingGives) {
  const HeadingCase& c = GetParam();
  SheetForm f;
  f.Show();
  const bool rows = c.orientation == Qt::Vertical;
  f.grid.DisplayColHeaders(!rows);
  f.grid.DisplayRowHeaders(rows);
  f.grid.font(Font{"MS Sans Serif", c.gridPoints, false});
  f.grid.MaxRows(rows ? c.sections : 3);
  f.grid.MaxCols(rows ? 2 : c.sections);
  const int col = rows ? 0 : c.own, row = rows ? c.own : 0;
  if (c.own > 0 && c.ownText != nullptr) f.grid.SetText(col, row, c.ownText);
  if (c.own > 0 && c.ownPoints > 0)
    f.grid.SetCellFont(col, row, Font{"MS Sans Serif", c.ownPoints, true});
  QApplication::processEvents();
  QTableView* view = viewOf(f.grid);
  QHeaderView* header = rows ? view->verticalHeader() : view->horizontalHeader();
  EXPECT_EQ(header->sizeHint(), header->QHeaderView::sizeHint()) << c.what;
  f.Unload();
}

INSTANTIATE_TEST_SUITE_P(
    Headings, HeadingSize,
    ::testing::Values(
        HeadingCase{"71 numbered rows", Qt::Vertical, 71, 0, nullptr, 0, 8.25},
        HeadingCase{"nine rows of one digit", Qt::Vertical, 9, 0, nullptr, 0, 8.25},
        HeadingCase{"rows in a large type", Qt::Vertical, 120, 0, nullptr, 0, 14},
        HeadingCase{"a row's own wide text", Qt::Vertical, 150, 120, "Total of the rows", 0, 8.25},
        HeadingCase{"a row's number in a type of its own", Qt::Vertical, 71, 40, nullptr, 18, 8.25},
        HeadingCase{"past 200 rows, a text among the last", Qt::Vertical, 500, 450, "Sum", 0, 8.25},
        HeadingCase{"lettered columns", Qt::Horizontal, 30, 0, nullptr, 0, 8.25},
        HeadingCase{"a column's own text", Qt::Horizontal, 12, 5, "Mean Time", 0, 8.25},
        HeadingCase{"a column's letter in a type of its own", Qt::Horizontal, 12, 3, nullptr, 16,
                    8.25}));

// The sizes kept of the common headings are measured again once their look
// changes: the grid's type, and the type of the whole heading column.
TEST(SpreadHeadings, ACommonHeadingIsMeasuredAgainInANewLook) {
  SheetForm f;
  f.Show();
  f.grid.DisplayRowHeaders(true);
  f.grid.MaxRows(71);
  QApplication::processEvents();
  QHeaderView* header = viewOf(f.grid)->verticalHeader();
  const QSize before = header->sizeHint();
  f.grid.font(Font{"MS Sans Serif", 16, false});
  QApplication::processEvents();
  EXPECT_EQ(header->sizeHint(), header->QHeaderView::sizeHint()) << "the grid's type";
  EXPECT_GT(header->sizeHint().width(), before.width());
  const QSize larger = header->sizeHint();
  f.grid.SetCellFont(0, -1, Font{"MS Sans Serif", 24, true});
  QApplication::processEvents();
  EXPECT_EQ(header->sizeHint(), header->QHeaderView::sizeHint()) << "the heading column's type";
  EXPECT_GT(header->sizeHint().width(), larger.width());
  f.Unload();
}

}  // namespace spread_layout_test
