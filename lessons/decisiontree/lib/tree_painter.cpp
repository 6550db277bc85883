/*
 * Draws the visible part of a tree with GDI, and the answer marks and callouts that go over it.
 * PaintTree works in layers: branches first, then the filled node shapes that cover the branch
 * ends, then names, probabilities and values. Positions pass from logical units to pixels through
 * the view, while text is measured in the selected font. Along the way it refreshes the click
 * rectangles and name spots, so these match what was just drawn. Marks and callouts are already in
 * pixels and do not follow a later scroll.
 */
#include "lessons/decisiontree/lib/tree_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win/win32.h"

namespace decisiontree {

using namespace win32;

namespace {

// Remembers what was selected in the device context and puts it back on every way out. Windows
// does not allow a pen, brush or font to be deleted properly while it is still selected, so
// TreePens::Delete depends on this.
struct Scope {
  HDC dc;
  HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr;
  explicit Scope(HDC d) : dc(d) {}
  ~Scope() {
    if (pen) SelectObject(dc, pen);
    if (brush) SelectObject(dc, brush);
    if (font) SelectObject(dc, font);
  }
};

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void Text(HDC dc, int x, int y, const std::string& t) {
  TextOut(dc, x, y, t.c_str(), static_cast<int>(t.size()));
}

// A branch name cut into lines of at most `width` characters from its end
// backwards, each line starting with a whole word.
std::vector<std::string> NameLines(const std::string& name, int width) {
  std::vector<std::string> lines;
  // A width of 0 would never advance, and a negative one would turn huge as an unsigned number.
  // PaintTree's perLine can fall below 1 in a very narrow window.
  if (width < 1) width = 1;
  std::size_t end = name.size();
  while (end > 0) {
    // Cutting from the end leaves the short line on top. "build new plant" at width 10 starts at
    // 5, moves past the blank to 6 and gives "new plant", then "build". A word longer than the
    // width has no blank to move to and is split.
    std::size_t start = end > static_cast<std::size_t>(width) ? end - width : 0;
    if (start > 0) {
      const std::size_t blank = name.find(' ', start);
      if (blank != std::string::npos && blank < end) start = blank + 1;
    }
    lines.insert(lines.begin(), name.substr(start, end - start));
    end = start;
    while (end > 0 && name[end - 1] == ' ') --end;
  }
  return lines;
}

// The lines of a branch name as NameLines cuts them for `perLine`
// characters, cut shorter where the name's letters are wider than the font's
// average character says, so that no line is wider than `room` pixels.
std::vector<std::string> FittedNameLines(HDC dc, const std::string& name, int perLine, int room) {
  auto fits = [&](const std::string& line) {
    SIZE extent{0, 0};
    GetTextExtentPoint32(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    return extent.cx <= room;
  };
  for (int n = perLine;; --n) {
    std::vector<std::string> lines = NameLines(name, n);
    // The width shrinks by one character until every line fits. Without any room, or at one
    // character, the current cut is returned even if it is too wide. Measuring uses the font
    // selected in dc, so that must be set first.
    if (n <= 1 || room <= 0 || std::all_of(lines.begin(), lines.end(), fits)) return lines;
  }
}

// Where an open node's letter begins.
int LetterX(const TreeView& v, const DecisionNode& n) { return v.DeviceX(n.x - 6); }

}  // namespace

void TreePens::Create(bool solving, float fontFactor) {
  // Old handles are overwritten, not released, so Delete has to run before a second Create.
  red = CreateSolidBrush(RGB(255, 0, 0));
  green = CreateSolidBrush(RGB(0, 255, 0));
  blue = solving ? CreateSolidBrush(RGB(125, 200, 255)) : CreateSolidBrush(RGB(0, 0, 255));
  highlight = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  // A factor of zero or less counts as 1, and the height never falls below 12: 1.5 gives 19, 0.5
  // gives 12.
  const int height = std::max(12, static_cast<int>(13 * (fontFactor > 0 ? fontFactor : 1.0f)));
  font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "custom");
}

void TreePens::Delete() {
  for (HGDIOBJ o :
       {static_cast<HGDIOBJ>(red), static_cast<HGDIOBJ>(green), static_cast<HGDIOBJ>(blue),
        static_cast<HGDIOBJ>(highlight), static_cast<HGDIOBJ>(font)})
    if (o) DeleteObject(o);
  // Cleared handles make a repeated Delete harmless and let PaintTree fall back to the stock pen
  // and current font.
  red = green = blue = nullptr;
  highlight = nullptr;
  font = nullptr;
}

void PaintTree(HDC dc, const PaintInput& in, const TreePens& pens, NodeRectTable& rects,
               NameSpotTable* names) {
  // Emptied before the early return, so no spots of an earlier drawing remain when there is
  // nothing to paint.
  if (names != nullptr) names->fill(NameSpot{});
  if (!in.tree || !in.view || !in.names) return;
  const Tree& tree = *in.tree;
  const TreeView& v = *in.view;
  const int used = tree.UsedCount();
  const int size = NodeSize(in.solving);
  // A selection of -3 means the branch into node 3 and no selected node. Zero can only mean the
  // root, as no branch leads into it.
  const int branchInto = in.selectedNode < 0 ? -in.selectedNode : -1;
  const int selected = in.selectedNode >= 0 ? in.selectedNode : -1;
  Scope scope(dc);
  SetBkMode(dc, TRANSPARENT);
  // Must precede GetTextMetrics, whose sizes are those of the selected font.
  if (pens.font) scope.font = SelectObject(dc, pens.font);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  const int column = tree.Extreme('x', true);
  const HGDIOBJ normalPen = GetStockObject(BLACK_PEN);
  scope.pen = SelectObject(dc, normalPen);

  // Branches, from the root down.
  for (int i = 1; i < used; ++i) {
    const DecisionNode& n = tree[i];
    if (n.parent < 0 || n.parent >= used) continue;
    const DecisionNode& p = tree[n.parent];
    // A branch can cross the window with both ends out of view, say from above it to below it, so
    // it is skipped only when it is also far off sideways.
    if (!NodeInView(v, n) && !NodeInView(v, p) && std::abs(n.x - v.ViewX) > 2500) continue;
    SelectObject(
        dc, i == branchInto && pens.highlight ? static_cast<HGDIOBJ>(pens.highlight) : normalPen);
    MoveToEx(dc, v.DeviceX(p.x), v.DeviceY(p.y), nullptr);
    // The slanted piece takes the first 50 units; the rest runs level at the child's height,
    // leaving a straight stretch for the name.
    LineTo(dc, v.DeviceX(p.x + 50), v.DeviceY(n.y));
    // An open node is its letter, which stands at the branch's end.
    LineTo(dc, n.kind == kUndetermined ? LetterX(v, n) - 2 : v.DeviceX(n.x), v.DeviceY(n.y));
    SelectObject(dc, normalPen);
    if (n.pruned == 1) {
      // Two short strokes, 10 units apart, cross the slanted piece halfway up to show the branch
      // as cut off.
      const int mid = (p.y + n.y) / 2;
      Line(dc, v.DeviceX(p.x), v.DeviceY(mid), v.DeviceX(p.x + 50), v.DeviceY(mid));
      Line(dc, v.DeviceX(p.x), v.DeviceY(mid + 10), v.DeviceX(p.x + 50), v.DeviceY(mid + 10));
    }
  }

  // Nodes.
  for (int i = 0; i < used; ++i) {
    const DecisionNode& n = tree[i];
    if (!NodeInView(v, n)) continue;
    HBRUSH brush = n.kind == kDecisionNode ? pens.green : pens.blue;
    // A selected node turns red, except a chance node that already has branches, which stays blue.
    if (i == selected) brush = n.kind == kChanceNode && n.ChildCount() > 0 ? pens.blue : pens.red;
    if (n.kind == kDecisionNode || n.kind == kChanceNode) {
      const HGDIOBJ old = SelectObject(dc, brush);
      const int l = v.DeviceX(n.x - size), t = v.DeviceY(n.y - size);
      const int r = v.DeviceX(n.x + size), b = v.DeviceY(n.y + size);
      if (n.kind == kDecisionNode)
        Rectangle(dc, l, t, r, b);
      else
        Ellipse(dc, l, t, r, b);
      SelectObject(dc, old);
      if (in.solving && n.letter >= 'A' && n.letter <= 'Z') {
        SetTextColor(dc, n.kind == kChanceNode ? RGB(255, 255, 255) : RGB(0, 0, 0));
        const std::string letter(1, static_cast<char>(n.letter));
        SIZE ext;
        GetTextExtentPoint32(dc, letter.c_str(), 1, &ext);
        Text(dc, (l + r - ext.cx) / 2, (t + b - ext.cy) / 2, letter);
        SetTextColor(dc, RGB(0, 0, 0));
      }
    } else if (n.kind == kUndetermined) {
      SetTextColor(dc, i == selected ? RGB(255, 0, 0) : RGB(0, 0, 255));
      Text(dc, LetterX(v, n), v.DeviceY(n.y) - tm.tmHeight / 2, LetterText(n.letter));
      SetTextColor(dc, RGB(0, 0, 0));
    }
  }
  // Takes the same view and size as the shapes above, so that clicks land on what is drawn.
  RefreshNodeRects(tree, v, size, in.solving, rects);

  // Names, probabilities, end lines and values.
  const int unitsPerChar =
      v.clientWidth > 0 ? std::max(1, tm.tmAveCharWidth * kViewExtent / v.clientWidth) : 10;
  // Characters per column of 350 units, rounded up, less 2 as a margin. With an average width of 7
  // pixels in a 640 pixel window a character is 13 units, so 27 - 2 = 25.
  const int perLine = (350 + unitsPerChar - 1) / unitsPerChar - 2;
  const int textHeight = v.clientHeight > 0 ? tm.tmHeight * kViewExtent / v.clientHeight : 30;
  for (int i = 1; i < used; ++i) {
    const DecisionNode& n = tree[i];
    if (n.parent < 0 || n.parent >= used) continue;
    const DecisionNode& p = tree[n.parent];
    if (!NodeInView(v, n) && !NodeInView(v, p)) continue;
    // A name ends before the node its branch leads to, and before the mark
    // an answer puts at the node's left (which reaches 10 pixels left of it).
    const int room = NodeClickRect(v, n, size, in.solving).left - 12 - v.DeviceX(p.x + 50);
    const std::vector<std::string> lines =
        FittedNameLines(dc, NameOf(*in.names, n.label), perLine, room);
    // The lowest line starts two text heights above the branch, which leaves the height just above
    // it for the probability. Further lines are written upwards, last one first.
    int y = n.y - 2 * textHeight;
    if (names != nullptr && i < kClickableNodes && !lines.empty())
      (*names)[At(i)] = NameSpot{v.DeviceX(p.x + 50), v.DeviceY(y), tm.tmHeight};
    for (int k = static_cast<int>(lines.size()) - 1; k >= 0; --k, y -= textHeight)
      Text(dc, v.DeviceX(p.x + 50), v.DeviceY(y), lines[At(k)]);
    if (p.kind == kChanceNode) {
      int slot = 0;
      while (slot < kMaxChildren && p.children[At(slot)] != i) ++slot;
      // A negative probability means none is set yet, and nothing is written for it.
      if (slot < kMaxChildren && p.branchProb[At(slot)] >= 0) {
        std::string t;
        if (in.ledger) in.ledger->CatDbl(t, p.branchProb[At(slot)], 2, 1);
        SetTextColor(dc, RGB(0, 0, 255));
        Text(dc, v.DeviceX(p.x + 50), v.DeviceY(n.y - textHeight), "[" + t + "]");
        SetTextColor(dc, RGB(0, 0, 0));
      }
    }
    if (n.kind == kEndOfPath) {
      SelectObject(
          dc, selected == 0 && pens.highlight ? static_cast<HGDIOBJ>(pens.highlight) : normalPen);
      Line(dc, v.DeviceX(n.x), v.DeviceY(n.y), v.DeviceX(column), v.DeviceY(n.y));
      SelectObject(dc, normalPen);
      if (in.solving) {
        std::string t;
        // The value -1.0 stands for not yet known; until it is replaced, the end shows its letter.
        if (n.value != -1.0) {
          char b[48];
          std::snprintf(b, sizeof b, "%12.2lf", n.value);
          t = b;
        } else {
          t = LetterText(n.letter);
        }
        Text(dc, v.DeviceX(column + 25), v.DeviceY(n.y) - tm.tmHeight / 2, t);
      }
    }
    if (in.solving && n.kind == kChanceNode && n.value != -1.0) {
      char b[48];
      std::snprintf(b, sizeof b, "%12.2lf", n.value);
      // Left of the circle, above the branch's level run that leads into it:
      // clear of the rising runs of the branches beside it at the parent.
      const int back = (n.value > 999999 ? 205 : 175) + unitsPerChar;
      Text(dc, v.DeviceX(n.x - back), v.DeviceY(n.y) - tm.tmHeight, b);
    }
  }
  // The loop above starts at node 1, so the root's value is written here, to the left of its
  // square.
  if (in.solving && tree[0].value != -1.0) {
    char b[48];
    std::snprintf(b, sizeof b, "%12.2lf", tree[0].value);
    Text(dc, v.DeviceX(tree[0].x - 375), v.DeviceY(tree[0].y) - tm.tmHeight, b);
  }
}

void PaintMarks(HDC dc, const NodeMarks& marks) {
  const HPEN red = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
  const HPEN blue = CreatePen(PS_SOLID, 3, RGB(0, 0, 255));
  // Selecting red first serves to get hold of the caller's pen, which must be back in place before
  // both pens are deleted.
  const HGDIOBJ old = SelectObject(dc, red);
  for (const Mark& m : marks.marks) {
    if (m.check) {
      SelectObject(dc, blue);
      // The mark's point is the low corner of the tick: a short stroke up to the left, a longer
      // one up to the right.
      Line(dc, m.x, m.y, m.x - 5, m.y - 5);
      Line(dc, m.x, m.y, m.x + 8, m.y - 10);
    } else {
      SelectObject(dc, red);
      Line(dc, m.x + 5, m.y - 5, m.x - 5, m.y + 5);
      Line(dc, m.x + 5, m.y + 5, m.x - 5, m.y - 5);
    }
  }
  SelectObject(dc, old);
  DeleteObject(red);
  DeleteObject(blue);
  if (marks.callout.shown) PaintCallout(dc, marks.callout, RGB(255, 0, 0), 50);
}

void PaintCallout(HDC dc, const Callout& c, COLORREF color, int leader) {
  if (!c.shown) return;
  const HPEN pen = CreatePen(PS_SOLID, 1, color);
  const HGDIOBJ old = SelectObject(dc, pen);
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  const int x0 = c.anchor.right;
  // An odd callout leaves from below the anchor and slopes down by half the leader; otherwise it
  // runs level near the top. With right 200, bottom 140 and leader 50, the odd one goes from (200,
  // 145) to (250, 170).
  const int y0 = c.odd ? c.anchor.bottom + 5 : c.anchor.top + 5;
  const int x1 = x0 + leader;
  const int y1 = c.odd ? c.anchor.bottom + 5 + leader / 2 : y0;
  Line(dc, x0, y0, x1, y1);
  // The arrow head at the node's end of the leader, pointing back at the node:
  // two strokes turned half a radian either way from the leader.
  const double angle = std::atan2(y1 - y0, x1 - x0);
  for (const double turn : {-0.5, 0.5})
    Line(dc, x0, y0, x0 + static_cast<int>(std::lround(7 * std::cos(angle + turn))),
         y0 + static_cast<int>(std::lround(7 * std::sin(angle + turn))));
  // The text wraps at 250 pixels, and DrawText clips what goes beyond the box's height of 150.
  RECT box{x1 + 2, c.odd ? c.anchor.bottom : c.anchor.top, x1 + 252,
           (c.odd ? c.anchor.bottom : c.anchor.top) + 150};
  DrawText(dc, c.text.c_str(), static_cast<int>(c.text.size()), &box, DT_LEFT | DT_WORDBREAK);
  // The text colour is set to black, not to what the caller had, and the background mode stays
  // transparent.
  SetTextColor(dc, RGB(0, 0, 0));
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace decisiontree
