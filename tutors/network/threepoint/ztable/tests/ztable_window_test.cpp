// The z-table window offscreen: what the opening shows, a click's shading and
// highlight, a quiz answered wrongly and rightly, the help page and the way
// back, Copy before and after a click, and Close.
#include "tutors/network/threepoint/ztable/ztable_window.h"

#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"

namespace threepoint::ui {
namespace {

// Written out here instead of taken from the window, so a change to the window's highlight colour
// makes these tests fail.
constexpr forms::Color kTeal = forms::RGB(0, 128, 128);

// Each test gets a freshly loaded window that already shows a filled table, with no cell clicked
// and no question asked.
class ZTableWindowTest : public ::testing::Test {
 protected:
  // The shell state is reset before Load because loading and drawing read the scale factors and
  // the main window from it. The table is filled before ShowTable, which copies it; a later Fill
  // would not reach the grid.
  void SetUp() override {
    shell::resetState();
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
    table.Fill();
    window.Load();
    window.ShowTable(table);
    window.Show();
    forms::DoEvents();
  }
  // The override is process-wide, so it is dropped here to keep it from leaking into later tests.
  void TearDown() override {
    window.Unload();
    platform::gui::setScreenMetricsOverride(std::nullopt);
  }
  // Both colours must match. The column comes first, as in the grid's own calls, whereas
  // ztable::Cell puts the row first.
  bool highlightedAt(int column, int row) {
    return window.Spread1.CellBackColor(column, row) == kTeal &&
           window.Spread1.CellForeColor(column, row) == forms::vbBlue;
  }
  // A fixed seed makes the questions repeatable. The source is declared before the window, so it
  // exists when the window is built with it and is destroyed after it.
  forms::TwisterRandom random{5};
  CumulativeTable table;
  ZTableWindow window{random};
};

TEST_F(ZTableWindowTest, TheOpeningShowsTheFilledTableWithTheFirstCellHighlighted) {
  EXPECT_EQ(window.Caption(), "Area under the normal curve, negative infinity to z");
  EXPECT_EQ(window.Spread1.GetText(0, 0), "z");
  // Grid column 8 is (8 - 1) / 100 = 0.07 and row 17 is (17 - 1) / 10 = 1.6; row 0 and column 0
  // hold the headings.
  EXPECT_EQ(window.Spread1.GetText(8, 0), "0.07");
  EXPECT_EQ(window.Spread1.GetText(0, 17), "1.6");
  for (int r = 1; r <= CumulativeTable::kRows; ++r)
    for (int c = 1; c <= CumulativeTable::kColumns; ++c)
      ASSERT_EQ(window.Spread1.GetText(c, r), table.Cell(r, c)) << r << "," << c;
  EXPECT_TRUE(highlightedAt(1, 1));
  EXPECT_EQ(window.highlighted(), (ztable::Cell{1, 1}));
  EXPECT_EQ(window.Command2.Caption(), "&Test Yourself");
  EXPECT_FALSE(window.Picture1.Visible());
  // Copy before any click copies 0.0.
  window.mcopy.click();
  // The opening highlights cell (1, 1) without storing its text, so Copy formats an empty text,
  // not 0.5000.
  EXPECT_EQ(forms::Clipboard().GetText(), "0.0");
}

TEST_F(ZTableWindowTest, AClickShadesItsAreaHighlightsTheCellAndCopyTakesItsValue) {
  window.ClickCell(8, 17);  // z = 1.67
  EXPECT_EQ(window.highlightText(), "0.9525");
  EXPECT_TRUE(highlightedAt(8, 17));
  EXPECT_FALSE(highlightedAt(1, 1));
  window.ClickCell(0, 5);  // a heading: nothing
  EXPECT_TRUE(highlightedAt(8, 17));
  window.mcopy.click();
  EXPECT_EQ(forms::Clipboard().GetText(), "0.9525");
}

TEST_F(ZTableWindowTest, AWrongAnswerShowsTheRightCellAndARightOneIsPraised) {
  window.Command2.click();
  ASSERT_TRUE(window.testActive());
  EXPECT_EQ(window.Command2.Caption(), "Close &Test");
  EXPECT_FALSE(window.mnuHelp.Enabled());
  EXPECT_FALSE(window.medit.Enabled());
  EXPECT_TRUE(window.Picture1.Visible());
  EXPECT_EQ(window.Label1.Caption(), "Click the correct answer on the table.");
  const ztable::Cell right = ztable::CellOfZ(window.questionZ());
  // The cell 0.5000 (z = 0.00) is never the answer: questions start at 0.01.
  window.ClickCell(1, 1);
  // One click ends the question, right or wrong; there is no second try.
  EXPECT_FALSE(window.testActive());
  EXPECT_EQ(window.Label1.Caption(),
            "You entered 0.5000.  The correct answer is highlighted on the table.");
  EXPECT_EQ(window.highlighted(), right);
  EXPECT_TRUE(highlightedAt(right.column, right.row));
  EXPECT_FALSE(highlightedAt(1, 1));
  EXPECT_EQ(window.highlightText(), table.Cell(right.row, right.column));

  // Close the test, then a new question answered by its own cell.
  window.Command2.click();
  // After the answer the button still reads "Close &Test", so this press only closes the result
  // and the next one asks a new question.
  EXPECT_EQ(window.Command2.Caption(), "&Test Yourself");
  EXPECT_FALSE(window.Label1.Visible());
  EXPECT_TRUE(window.mnuHelp.Enabled());
  window.Command2.click();
  const ztable::Cell own = ztable::CellOfZ(window.questionZ());
  window.ClickCell(own.column, own.row);
  EXPECT_EQ(window.Label1.Caption(), "Correct Answer!");
  EXPECT_FALSE(window.testActive());
  // The next click on the grid closes the result and is a look-up.
  window.ClickCell(2, 2);
  EXPECT_FALSE(window.Picture1.Visible());
  EXPECT_EQ(window.Command2.Caption(), "&Test Yourself");
  EXPECT_EQ(window.highlightText(), table.Cell(2, 2));
}

TEST_F(ZTableWindowTest, HelpAndCloseGoBackToTheTableThenHideTheWindow) {
  window.ClickCell(8, 17);
  window.mnuHelp.click();
  EXPECT_EQ(window.Caption(), "Help");
  EXPECT_FALSE(window.Spread1.Visible());
  EXPECT_FALSE(window.Command2.Visible());
  window.mnuClose.click();
  EXPECT_EQ(window.Caption(), "Area under the normal curve:  negative infinity to z");
  EXPECT_TRUE(window.Spread1.Visible());
  // The way back runs through a click on cell (1, 1), which replaces the highlight of 1.67 and
  // sets the text that Copy would take.
  EXPECT_TRUE(highlightedAt(1, 1));
  EXPECT_FALSE(highlightedAt(8, 17));
  EXPECT_EQ(window.highlightText(), "0.5000");
  EXPECT_TRUE(window.Visible());
  // The first Close only left the help page; this second one hides the window but keeps it loaded.
  window.mnuClose.click();
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(window.IsLoaded());
}

}  // namespace
}  // namespace threepoint::ui
