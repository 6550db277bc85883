// The work area's keyboard (the tree picture's cross, the answer grid's cell
// moves), the wrap that saves control states around a box, and the layout
// rules of the scroll strips and the font factors.
#include <gtest/gtest.h>

#include <array>

#include "tutors/bomplanner/core/control_wrap.h"
#include "tutors/bomplanner/core/keyboard.h"
#include "tutors/bomplanner/core/work_layout.h"

namespace {

using namespace bomplanner;

// One key press: the cursor before it, the key, and the position expected afterwards.
struct CursorCase {
  const char* what;
  TreeCursor from;
  int key;
  int x, top;
};

TEST(TreeCursorKeys, MoveByStepsAndStayInsideThePicture) {
  // A picture 3000 wide and 2000 high.
  const CursorCase cases[] = {
      {"left", {1000, 600}, kKeyLeft, 850, 600},
      {"right", {1000, 600}, kKeyRight, 1150, 600},
      {"up", {1000, 600}, kKeyUp, 1000, 450},
      {"down", {1000, 600}, kKeyDown, 1000, 750},
      {"home: up and left", {1000, 600}, kKeyHome, 850, 450},
      {"page up: up and right", {1000, 600}, kKeyPageUp, 1150, 450},
      {"end: down and left", {1000, 600}, kKeyEnd, 850, 750},
      {"page down: down and right", {1000, 600}, kKeyPageDown, 1150, 750},
      {"other keys stay", {1000, 600}, 65, 1000, 600},
      {"the left edge", {225, 150}, kKeyLeft, 150, 150},
      {"the right edge", {2700, 150}, kKeyRight, 2750, 150},
      {"the top", {225, 100}, kKeyUp, 225, 0},
      {"the bottom", {225, 1650}, kKeyDown, 225, 1700},
  };
  for (const CursorCase& c : cases) {
    // A step is 150 in each direction, and the corner keys step both ways at once. At the edges
    // the result is clamped: 225 - 150 = 75 becomes 150, 2700 + 150 = 2850 becomes 2750, 100 - 150
    // = -50 becomes 0, and 1650 + 150 = 1800 becomes 1700.
    const TreeCursor t = MoveTreeCursor(c.from, c.key, 3000, 2000);
    EXPECT_EQ(t.x, c.x) << c.what;
    EXPECT_EQ(t.top, c.top) << c.what;
    EXPECT_GE(t.horizontalLeft(), 0) << c.what;
    // The horizontal line has to end at least 100 short of the picture's width of 3000, whatever
    // the key.
    EXPECT_LE(t.horizontalRight(), 2900) << c.what;
  }
  // Enter presses just below the horizontal line's centre.
  const TreeCursor at{1000, 600};
  EXPECT_EQ(at.pressX(), 1000);
  // The press point lies 160 below the cursor's top, 600 + 160 = 760, while x is used as it
  // stands.
  EXPECT_EQ(at.pressY(), 760);
}

struct MoveCase {
  const char* what;
  int step;
  // Cells are given as column, then row: {3, 10} is the last column of row 10.
  GridCell at;
  // The caret counts the characters before it, so 0 is the start of the text and a caret equal to
  // length is its end. A caret of -1 means the cell is not being edited.
  int key, caret, length;
  // Empty when the key makes no move between cells.
  std::optional<GridCell> to;
};

// An empty cell has caret 0 and length 0, so it is at both edges and either arrow leaves it. In
// step 4 the item cells stand in column 3 of rows 4, 11 and 18, and each one's first record row is
// the row below, from column 5 on. So right from {14, 10} goes to the item at {3, 11}, and right
// from there would go to {5, 12}.
TEST(AnswerGridKeys, MoveBetweenCellsAtTheTextsEdges) {
  // Step 3: ten rows of three columns. Step 4: weeks in columns 5 to 14, 24 rows.
  const MoveCase cases[] = {
      {"enter to the next column", 3, {1, 2}, kKeyReturn, 1, 3, GridCell{2, 2}},
      {"enter from the last column", 3, {3, 2}, kKeyReturn, 0, 0, GridCell{1, 3}},
      {"enter in the last row", 3, {3, 10}, kKeyReturn, 0, 0, std::nullopt},
      {"left at the start", 3, {2, 4}, kKeyLeft, 0, 2, GridCell{1, 4}},
      {"left inside the text", 3, {2, 4}, kKeyLeft, 1, 2, std::nullopt},
      {"left wraps to the row above", 3, {1, 4}, kKeyLeft, 0, 0, GridCell{3, 3}},
      {"not above row 1", 3, {1, 1}, kKeyLeft, 0, 5, std::nullopt},
      {"right at the end", 3, {1, 4}, kKeyRight, 3, 3, GridCell{2, 4}},
      {"right before the end", 3, {1, 4}, kKeyRight, 2, 3, std::nullopt},
      {"right wraps to the next row", 3, {3, 4}, kKeyRight, 0, 0, GridCell{1, 5}},
      {"a cell not being edited", 3, {1, 4}, kKeyRight, -1, 3, GridCell{2, 4}},
      {"step 4: left between weeks", 4, {8, 6}, kKeyLeft, 0, 2, GridCell{7, 6}},
      {"step 4: right between weeks", 4, {8, 6}, kKeyRight, 2, 2, GridCell{9, 6}},
      {"step 4: the first record row to the item", 4, {5, 12}, kKeyLeft, 0, 0, GridCell{3, 11}},
      {"step 4: the item to the first record row", 4, {3, 18}, kKeyRight, 1, 1, GridCell{5, 19}},
      {"step 4: the item cell has no left move", 4, {3, 11}, kKeyLeft, 0, 1, std::nullopt},
      {"step 4: first week to the row above", 4, {5, 7}, kKeyLeft, 0, 0, GridCell{14, 6}},
      {"step 4: not into the week numbers", 4, {5, 3}, kKeyLeft, 0, 0, std::nullopt},
      {"step 4: last week to the next row", 4, {14, 6}, kKeyRight, 0, 0, GridCell{5, 7}},
      {"step 4: last week to the next table's item", 4, {14, 10}, kKeyRight, 0, 0, GridCell{3, 11}},
      {"step 4: enter does not move", 4, {6, 6}, kKeyReturn, 0, 0, std::nullopt},
      {"no grid in the tree steps", 1, {1, 1}, kKeyRight, 0, 0, std::nullopt},
  };
  for (const MoveCase& c : cases) {
    // Step 4's 24 rows are three tables of seven rows plus three heading rows. The step 1 case
    // also gets these sizes, yet must give no move.
    const int lastCol = c.step == 3 ? 3 : 14, lastRow = c.step == 3 ? 10 : 24;
    EXPECT_EQ(GridKeyMove(c.step, c.at, c.key, c.caret, c.length, lastCol, lastRow), c.to)
        << c.what;
  }
}

struct Panel {
  // The mixed start matters: a wrap that merely switched everything on again would fail at the
  // second control.
  std::array<bool, 3> on{true, false, true};
  ControlWrap wrap{3};
  // The bound functions keep a pointer to this panel, so it has to stay where it was built; a copy
  // would still read and switch the controls of the first one.
  Panel() {
    for (std::size_t i = 0; i < 3; ++i)
      wrap.Bind(i, {[this, i] { return on[i]; }, [this, i](bool v) { on[i] = v; }});
  }
};

TEST(ControlWrapStates, SavedDisabledAndRestored) {
  Panel p;
  p.wrap.Disable();
  EXPECT_EQ(p.on, (std::array<bool, 3>{false, false, false}));
  EXPECT_TRUE(p.wrap.Held());
  p.wrap.Enable();
  // The second control was off before the wrap and has to be off after it.
  EXPECT_EQ(p.on, (std::array<bool, 3>{true, false, true}));
  EXPECT_FALSE(p.wrap.Held());
  // An Enable without a wrap changes nothing.
  p.on[0] = false;
  // The control was switched off directly, past the wrap. If the wrap replayed its old saved
  // states here, it would come on again.
  p.wrap.Enable();
  EXPECT_FALSE(p.on[0]);
}

TEST(ControlWrapStates, ANestedWrapKeepsTheOuterSavedStates) {
  Panel p;
  p.wrap.Disable();
  p.wrap.Disable();  // a message box from a handler of the first box
  // During the second Disable all three controls already read as off. Saving them again would
  // overwrite the true states, so the last Enable would leave everything dark. The inner Enable
  // only ends the inner level.
  p.wrap.Enable();
  EXPECT_EQ(p.on, (std::array<bool, 3>{false, false, false})) << "the outer box is still up";
  p.wrap.Enable();
  EXPECT_EQ(p.on, (std::array<bool, 3>{true, false, true}));
}

TEST(ControlWrapStates, ASetWhileHeldIsWhatComesBack) {
  Panel p;
  p.wrap.Disable();
  // While held, Set changes the saved state and not the control. Control 1 was off and comes back
  // on; control 2 was on and comes back off.
  p.wrap.Set(1, true);
  p.wrap.Set(2, false);
  EXPECT_FALSE(p.on[1]) << "nothing comes on while the box is up";
  p.wrap.Enable();
  EXPECT_EQ(p.on, (std::array<bool, 3>{true, true, false}));
  p.wrap.Set(0, false);
  EXPECT_FALSE(p.on[0]) << "without a wrap the control itself";
}

struct StripCase {
  const char* what;
  double width, height;
  bool horizontal, vertical;
  // These are compared only when the matching strip is expected; the zeros in the other cases are
  // not checked.
  double horizontalWidth, verticalHeight;
  bool toTop;
};

TEST(ScrollStripLayout, StripsForWhatDoesNotFit) {
  // Window 5460 wide, the panel at 3985, the vertical strip at 5110.
  const StripCase cases[] = {
      {"fits", 5000, 3000, false, false, 0, 0, true},
      {"too wide", 7000, 3000, true, false, 5360, 0, true},
      {"too high", 5000, 5000, false, true, 0, 3985, false},
      {"both: each strip ends at the other", 7000, 5000, true, true, 5110, 3715, false},
      {"the horizontal strip brings no vertical one", 7000, 3800, true, false, 5360, 0, false},
  };
  for (const StripCase& c : cases) {
    // Alone, the horizontal strip is 5360 wide and the vertical one 3985 high; together they
    // shrink to 5110 and 3715. A height of 3800 would not fit above a horizontal strip, but it is
    // measured against the full 3985, so no vertical strip appears.
    const ScrollStrips s = LayOutScrollStrips(c.width, c.height, 5460, 3985, 5110, 1);
    EXPECT_EQ(s.horizontal, c.horizontal) << c.what;
    EXPECT_EQ(s.vertical, c.vertical) << c.what;
    if (c.horizontal) {
      EXPECT_DOUBLE_EQ(s.horizontalWidth, c.horizontalWidth) << c.what;
    }
    if (c.vertical) {
      EXPECT_DOUBLE_EQ(s.verticalHeight, c.verticalHeight) << c.what;
    }
    EXPECT_EQ(s.pictureToTop, c.toTop) << c.what;
  }
  // The first argument is the scroll position in percent of the overhang: 7000 - 5460 = 1540 is
  // hidden, so 100 shifts the picture by -1540 and 50 by half of that. Vertically, 5000 - 3975 =
  // 1025.
  EXPECT_DOUBLE_EQ(ScrolledLeft(100, 7000, 5460), -1540);
  EXPECT_DOUBLE_EQ(ScrolledLeft(50, 7000, 5460), -770);
  EXPECT_DOUBLE_EQ(ScrolledTop(100, 3000, 3975), 0) << "a picture that fits stays";
  EXPECT_DOUBLE_EQ(ScrolledTop(100, 5000, 3975), -1025);
}

// A record label column fitted to "Planned-order receipts" (18.7 characters
// at font factor 1.6): in the work area its labels may run over the empty
// column 3 (10.4) beside them, so it keeps its 12 characters there and the
// ten weeks fit the enlarged work area; the other views widen it.
TEST(FontFactorRules, RecordLabelsRunOverTheEmptyColumnBesideThemInTheWorkArea) {
  // In the work area the label may borrow the next column's width: 18.7 - 10.4 = 8.3 is below 12,
  // so 12 stays, while 25 - 10.4 = 14.6 widens the column. Elsewhere the neighbour's width does
  // not count and the longest label decides, though the column never shrinks below its own width.
  struct Case {
    const char* what;
    double width, longest, next;
    bool work;
    double want;
  };
  const Case cases[] = {
      {"work area: over column 3", 12, 18.7, 10.4, true, 12},
      {"work area: beyond column 3", 12, 25, 10.4, true, 25 - 10.4},
      {"solution view", 12, 18.7, 10.4, false, 18.7},
      {"a label that fits", 12, 9, 10.4, false, 12},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(RecordLabelColumnWidth(c.width, c.longest, c.next, c.work), c.want) << c.what;
}

TEST(FontFactorRules, LabelColumnsAndSizesBySnappedFactor) {
  const std::string bomSolution = "Solution--Bill of Materials";
  const std::string plan = "Master Schedule & BOMPLANNER";
  struct Case {
    double ff;
    std::string tutor, work;
    bool fitLabels, fitRecords;
  };
  const Case cases[] = {
      {1, "Tutor", plan, false, false},      {1.28, bomSolution, "Bill of Materials", true, true},
      {1.6, "Tutor", plan, true, true},      {1.05, bomSolution, "Bill of Materials", false, false},
      {1.25, bomSolution, plan, true, true}, {1.25, "Tutor", "Bill of Materials", true, true},
  };
  // Factors 1 and 1.05 fit neither kind of label; 1.25, 1.28 and 1.6 fit both under the captions
  // tried here.
  for (const Case& c : cases) {
    EXPECT_EQ(FitPlanLabelColumns(c.ff, c.tutor, c.work), c.fitLabels) << c.ff << " " << c.tutor;
    EXPECT_EQ(FitRecordLabels(c.ff, c.tutor, c.work == plan), c.fitRecords)
        << c.ff << " " << c.tutor;
  }
  // At 1.25 the heading has a size of its own, 24 instead of 18 * 1.25 = 22.5. The nearby 1.28
  // must not be caught by that case and gives 18 * 1.28 = 23.04.
  EXPECT_DOUBLE_EQ(CorrectBoxHeadingSize(1.25), 24);
  EXPECT_DOUBLE_EQ(CorrectBoxHeadingSize(1.28), 18 * 1.28);
  // At 1.6 the tree starts 1000 left of the given 3000, at 1 it starts 50 right of it.
  EXPECT_DOUBLE_EQ(TutorTreeLeft(1.6, 3000), 2000);
  EXPECT_DOUBLE_EQ(TutorTreeLeft(1, 3000), 3050);
}

}  // namespace
