/*
 * Turns a key code and a present position into a new position, for the tree picture's cross and
 * for the answer grid. The functions keep no state: the caller passes the position in and stores
 * what comes back.
 */
#include "tutors/bomplanner/core/keyboard.h"

namespace bomplanner {
namespace {

constexpr int kStep = 150;

// Title rows are 4, 11, 18 and so on; the first test keeps out lower rows such as -3, which would
// also divide evenly.
bool titleRow(int row) { return row >= 4 && (row - 4) % 7 == 0; }

}  // namespace

bool IsTreeCursorKey(int key) { return key >= kKeyPageUp && key <= kKeyDown; }

TreeCursor MoveTreeCursor(TreeCursor c, int key, int width, int height) {
  int dx = 0, dy = 0;
  switch (key) {
    case kKeyLeft:
      dx = -kStep;
      break;
    case kKeyRight:
      dx = kStep;
      break;
    case kKeyUp:
      dy = -kStep;
      break;
    case kKeyDown:
      dy = kStep;
      break;
    case kKeyHome:
      dx = -kStep, dy = -kStep;
      break;
    case kKeyPageUp:
      dx = kStep, dy = -kStep;
      break;
    case kKeyEnd:
      dx = -kStep, dy = kStep;
      break;
    case kKeyPageDown:
      dx = kStep, dy = kStep;
      break;
    default:
      return c;
  }
  c.x += dx;
  c.top += dy;
  // The left arm may touch the edge, but the right arm stays 100 twips inside: in a picture 3000
  // wide, x ends at 2750 at most.
  if (c.horizontalLeft() < 0) c.x = 150;
  if (c.horizontalRight() > width - 100) c.x = width - 250;
  if (c.top < 0) c.top = 0;
  if (c.top + 300 > height) c.top = height - 300;
  return c;
}

std::optional<GridCell> GridKeyMove(int step, GridCell at, int key, int caret, int length,
                                    int lastCol, int lastRow) {
  // A caret of -1 makes both flags true, so Left and Right leave the cell at once.
  const bool atStart = caret <= 0;
  const bool atEnd = caret < 0 || caret >= length;
  const int c = at.col, r = at.row;
  if (step == 3) {
    if (key == kKeyReturn || (key == kKeyRight && atEnd)) {
      if (c < 3) return GridCell{c + 1, r};
      if (r < lastRow) return GridCell{1, r + 1};
      return std::nullopt;
    }
    if (key == kKeyLeft && atStart) {
      if (c > 1) return GridCell{c - 1, r};
      if (r > 1) return GridCell{3, r - 1};
    }
    return std::nullopt;
  }
  if (step != 4) return std::nullopt;
  if (key == kKeyLeft && atStart) {
    if (c > 5) return GridCell{c - 1, r};
    // Row 5 is the first record row under title row 4, so Left from its first week goes to the
    // item cell at column 3, row 4.
    if (c == 5 && titleRow(r - 1)) return GridCell{3, r - 1};
    // From the first week to the last week of the row above, within a table.
    if (c == 5 && r > 3 && !titleRow(r) && r - 1 != 3 && !titleRow(r - 1))
      return GridCell{lastCol, r - 1};
    return std::nullopt;
  }
  if (key == kKeyRight && atEnd) {
    if (c == 3 && titleRow(r) && r < lastRow) return GridCell{5, r + 1};
    if (c >= 5 && c < lastCol) return GridCell{c + 1, r};
    if (c == lastCol && r < lastRow) {
      // Right from the last week of row 10 stops at the item cell of row 11 before entering that
      // table's weeks.
      if (titleRow(r + 1)) return GridCell{3, r + 1};
      return GridCell{5, r + 1};
    }
  }
  return std::nullopt;
}

}  // namespace bomplanner
