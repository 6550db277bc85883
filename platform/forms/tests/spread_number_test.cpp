// Number cells of the spreadsheet grid: what they take, keep and show.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include "platform/forms/forms.h"

namespace spread_number_test {

using namespace forms;

// Leaves min and max at the NumberCell defaults, which the cases below show as -9999999 and
// 9999999.
NumberCell cellOf(int decimals, bool separators = false, std::string currency = "") {
  NumberCell c;
  c.decimals = decimals;
  c.separators = separators;
  c.currency = std::move(currency);
  return c;
}

// given goes through numberCellKept and must come out as kept; kept then goes through
// numberCellShown and must come out as shown. An empty kept stands for a text that was no number.
struct KeptCase {
  NumberCell cell;
  std::string given, kept, shown;
};

class NumberCellText : public ::testing::TestWithParam<KeptCase> {};

TEST_P(NumberCellText, KeepsTheRoundedNumberAndShowsItsSeparatorsAndCurrency) {
  const KeptCase& c = GetParam();
  EXPECT_EQ(numberCellKept(c.cell, c.given), c.kept) << c.given;
  // The shown text is made from kept, not from given, so a wrong rounding fails the first check
  // alone.
  EXPECT_EQ(numberCellShown(c.cell, c.kept), c.shown) << c.given;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberCellText,
    ::testing::Values(KeptCase{cellOf(2), "21.7", "21.70", "21.70"},
                      KeptCase{cellOf(2), " -3.2 ", "-3.20", "-3.20"},
                      // Halves round away from zero; no "-0".
                      KeptCase{cellOf(2), "2.345", "2.35", "2.35"},
                      KeptCase{cellOf(0), "-0.4", "0", "0"},
                      KeptCase{cellOf(0, true), "1234567", "1234567", "1,234,567"},
                      KeptCase{cellOf(0, true), "-12", "-12", "-12"},
                      KeptCase{cellOf(1, true, "$"), "$1,234.56", "1234.6", "$1,234.6"},
                      KeptCase{cellOf(2, false, "$"), "-85", "-85.00", "-$85.00"},
                      // Beyond the limits the limit is kept.
                      KeptCase{cellOf(0), "123456789", "9999999", "9999999"},
                      // No number: nothing is kept.
                      KeptCase{cellOf(2), "abc", "", ""}, KeptCase{cellOf(2), "-", "", ""},
                      KeptCase{cellOf(2), "1.2.3", "", ""}, KeptCase{cellOf(2), "", "", ""}));

TEST(NumberCellTyping, TakesOnlyWhatCanBecomeOneOfItsNumbers) {
  const NumberCell two = cellOf(2);
  // Unfinished texts such as "-" and "-." must be taken, or a negative number or a fraction could
  // not be typed key by key. The kept rule is stricter: it turns a lone "-" into an empty text.
  for (const char* ok : {"", "-", ".", "-.", "12", "-12.5", "12.50", "9999999", "-9999999"})
    EXPECT_TRUE(numberCellAccepts(two, ok)) << ok;
  // Each text breaks one rule: a letter, a second point, a third decimal, a misplaced minus, a
  // number beyond the limit, or a comma in a cell without separators.
  for (const char* refused : {"a", "12a", "1.2.", "12.345", "1-2", "--1", "10000000", "1,000"})
    EXPECT_FALSE(numberCellAccepts(two, refused)) << refused;
  EXPECT_FALSE(numberCellAccepts(cellOf(0), "1.")) << "a whole-number cell takes no point";
  EXPECT_TRUE(numberCellAccepts(cellOf(0, true), "1,000"));
  NumberCell positive = two;
  positive.min = 0;
  EXPECT_FALSE(numberCellAccepts(positive, "-")) << "no minus where the limit is 0";
}

class NumberForm : public Form {
 public:
  NumberForm() : Form("Numbers") {}
  Spread grid{*this, "grid"};

 protected:
  void design() override {
    Move(0, 0, 6000, 4000);
    grid.Move(0, 0, 5500, 3000);
    grid.MaxCols(3);
    grid.MaxRows(3);
  }
};

// The grid counts columns and rows from 1 and its model from 0, so cell (2, 2) is index(1, 1). The
// display role gives the text with separators and currency, while GetText gives the kept one. The
// cast is unchecked, so the grid's widget has to be a QTableView.
QString shownText(Spread& g, int col, int row) {
  auto* view = static_cast<QTableView*>(g.widget());
  return view->model()->index(row - 1, col - 1).data(Qt::DisplayRole).toString();
}

TEST(SpreadNumberCells, FormatTheirTextsAndRefuseLettersWhenTyped) {
  NumberForm f;
  f.Show();
  // Both texts go in while the cells are still text cells, so that the change of kind has
  // something to rewrite.
  f.grid.SetText(1, 2, "12.5");
  f.grid.SetText(2, 2, "abc");
  // Made number cells, the cells rewrite what they hold.
  f.grid.SetNumberCells(1, -1, cellOf(2));
  // Only cell (2, 2) gets this rule. The row of -1 in the call before takes in all of column 1,
  // which is why cell (1, 3) obeys it when typed into below.
  f.grid.SetNumberCells(2, 2, cellOf(0, true, "$"));
  EXPECT_EQ(f.grid.GetText(1, 2), "12.50");
  EXPECT_EQ(f.grid.GetText(2, 2), "") << "a text that is no number is not kept";
  f.grid.SetText(2, 2, "-1234");
  EXPECT_EQ(f.grid.GetText(2, 2), "-1234");
  EXPECT_EQ(shownText(f.grid, 2, 2), QString("-$1,234"));
  EXPECT_DOUBLE_EQ(f.grid.GetFloat(2, 2), -1234);
  auto* view = static_cast<QTableView*>(f.grid.widget());
  // index(1, 0) is row 2 of column 1. The mask drops the vertical alignment flags that may come
  // with the horizontal one.
  EXPECT_EQ(view->model()->index(1, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
            Qt::AlignRight)
      << "numbers stand at the right";
  // A text cell beside them keeps anything.
  f.grid.SetText(3, 2, "abc");
  EXPECT_EQ(f.grid.GetText(3, 2), "abc");

  // Typing: letters, a second point and a third decimal are refused.
  f.grid.EditModePermanent(true);
  // Making the cell active opens its editor, since edit mode is permanent. The events must run
  // before focusWidget is asked, as the keys are sent to whatever line edit has the focus.
  f.grid.MakeActive(1, 3);
  DoEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  // Key by key the text grows "-", "-4", "-4.", "-4.2", "-4.25". The x, the second point and the
  // last 5, a third decimal, leave it as it was.
  for (const char ch : std::string("-4x.2.55")) {
    const QString t(QChar::fromLatin1(ch));
    // The key code is 0, so the editor has only the event's text to go by.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, t);
    QApplication::sendEvent(editor, &press);
  }
  EXPECT_EQ(editor->text(), QString("-4.25"));
  // Leaving the cell is what hands the editor's text to the grid, so GetText is asked only after
  // the move.
  f.grid.MakeActive(1, 2);
  DoEvents();
  EXPECT_EQ(f.grid.GetText(1, 3), "-4.25");

  // Back to text cells: anything is kept again.
  f.grid.SetNumberCells(-1, -1, std::nullopt);
  f.grid.SetText(1, 3, "n/a");
  EXPECT_EQ(f.grid.GetText(1, 3), "n/a");
  f.Unload();
}

// Edit cells: what their editors take of typed text, by the rules' table,
// and typing into one of the grid's cells.
TEST(SpreadEditCells, TakeTheirCharactersInTheirCaseUpToTheirLength) {
  using Chars = EditCell::Chars;
  // The members are the characters taken, whether letters are turned to capitals, and the greatest
  // length.
  const EditCell digits5{Chars::Digits, false, 5};
  const EditCell name7{Chars::Letters, true, 7};
  struct Case {
    EditCell cell;
    std::string typed;
    // nullopt means the typed text is refused. That differs from an empty string, which is a text
    // that was taken: clearing a cell must stay possible.
    std::optional<std::string> kept;
  };
  // A text that is too long is refused whole, not cut: "123456" gives nullopt and not "12345". A
  // default EditCell takes any of these characters.
  const Case cases[] = {
      {digits5, "12345", "12345"},       {digits5, "123456", std::nullopt},
      {digits5, "5x", std::nullopt},     {digits5, "-5", std::nullopt},
      {digits5, "1.5", std::nullopt},    {digits5, "", ""},
      {name7, "chair", "CHAIR"},         {name7, "a5", std::nullopt},
      {name7, "ABCDEFGH", std::nullopt}, {EditCell{}, "any text 1.5", "any text 1.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(editCellTyped(c.cell, c.typed), c.kept) << c.typed;

  NumberForm f;
  f.Show();
  f.grid.SetEditCells(-1, 3, digits5);
  // The order matters: the call before covers all of row 3, and this one then replaces the rule in
  // column 2 alone.
  f.grid.SetEditCells(2, 3, name7);
  EXPECT_EQ(f.grid.CellEdit(1, 3), digits5);
  EXPECT_EQ(f.grid.CellEdit(2, 3), name7);
  EXPECT_EQ(f.grid.CellEdit(1, 2), std::nullopt);
  f.grid.EditModePermanent(true);
  struct Typing {
    int col;
    std::string keys, text;
  };
  // In "ab5x1234567" the letters are refused, 5, 1, 2, 3 and 4 fill the five places, and 5, 6 and
  // 7 find no room. In "ch4air" the 4 is dropped and the rest is capitalised.
  for (const Typing& t : {Typing{1, "ab5x1234567", "51234"}, Typing{2, "ch4air", "CHAIR"}}) {
    f.grid.MakeActive(t.col, 3);
    DoEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    for (const char ch : t.keys) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(ch)));
      QApplication::sendEvent(editor, &press);
    }
    EXPECT_EQ(editor->text().toStdString(), t.text) << t.keys;
    // Row 2 has no edit rule; moving there closes the editor and stores its text.
    f.grid.MakeActive(t.col, 2);
    DoEvents();
    EXPECT_EQ(f.grid.GetText(t.col, 3), t.text) << t.keys;
  }
  // A text the program gives is kept as given.
  f.grid.SetText(1, 3, "n/a");
  EXPECT_EQ(f.grid.GetText(1, 3), "n/a");
  f.Unload();
}

}  // namespace spread_number_test
