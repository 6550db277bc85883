#pragma once
// The work area's keyboard: the cross that stands in for the mouse in the
// tree picture, and the moves between the answer grid's cells.

#include <optional>

namespace bomplanner {

// Key codes of the keys the work area handles.
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36;
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

// The cross of the tree picture: the vertical line at x from top to top + 300
// and the horizontal line through its middle, from x - 150 to x + 150.
struct TreeCursor {
  int x = 225;
  int top = 150;
  int horizontalLeft() const { return x - 150; }
  int horizontalRight() const { return x + 150; }
  int horizontalY() const { return top + 150; }
  // Where Enter presses the mouse.
  int pressX() const { return x; }
  int pressY() const { return top + 160; }
};

// The keys that move the cross: the arrows, Home, End, Page Up and Page Down.
bool IsTreeCursorKey(int key);
// The cross after a key (each step is 150 twips; Home, Page Up, End and Page
// Down move diagonally), kept inside a picture of the given size. Other keys
// leave it where it is.
TreeCursor MoveTreeCursor(TreeCursor cursor, int key, int pictureWidth, int pictureHeight);

struct GridCell {
  int col = 0, row = 0;
  bool operator==(const GridCell&) const = default;
};

// Where a key moves the answer grid's active cell, or nothing. Step 3 (the
// bill of materials, columns 1 to 3): Enter goes on to the next column and
// from the last to the next row; Left at the caret's start and Right at the
// text's end go one column on, wrapping between rows. Step 4 (the
// requirements grid, week columns 5 to lastCol, column 4 hidden): the arrows
// move the same way between a record's week cells, from a table's first
// record row back to its item cell (column 3 of the title row) and from the
// item cell on to the first record row. `caret` is the caret's place in the
// cell's text of `length` characters (-1 when the cell is not being edited:
// then the arrows move at once).
std::optional<GridCell> GridKeyMove(int step, GridCell at, int key, int caret, int length,
                                    int lastCol, int lastRow);

}  // namespace bomplanner
