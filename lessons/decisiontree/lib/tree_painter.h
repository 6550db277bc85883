#pragma once
// Drawing a tree into a window through the view: branches, nodes, branch
// names, probabilities and (when solving) values, the click rectangles, the
// check and cross marks of a checked node, and the callouts.

#include "lessons/decisiontree/lib/ledger_services.h"
#include "lessons/decisiontree/lib/node_check.h"
#include "lessons/decisiontree/lib/tree_layout.h"
#include "lessons/decisiontree/lib/tree_model.h"
#include "platform/win/types.h"

namespace decisiontree {

// The drawing objects, made once at start-up and deleted at exit.
struct TreePens {
  win32::HBRUSH red = nullptr;
  win32::HBRUSH green = nullptr;
  win32::HBRUSH blue = nullptr;
  win32::HPEN highlight = nullptr;
  win32::HFONT font = nullptr;  // the small font of the face "custom"
  void Create(bool solving, float fontFactor);
  void Delete();
};

struct PaintInput {
  const Tree* tree = nullptr;
  const BranchNameTable* names = nullptr;
  const TreeView* view = nullptr;
  int selectedNode = 0;  // -c while the branch into child c is answered
  bool solving = false;
  LedgerServices* ledger = nullptr;  // writes the probabilities
};

// Paints the tree and refreshes the click rectangles of the drawn nodes (and,
// when given, where the branch names are written).
void PaintTree(win32::HDC dc, const PaintInput& in, const TreePens& pens, NodeRectTable& rects,
               NameSpotTable* names = nullptr);

// A check (blue) or a cross (red) for every mark.
void PaintMarks(win32::HDC dc, const NodeMarks& marks);

// Word-wrapped text in a 250 by 150 box at the end of a leader from the
// node's rectangle, with an arrow head pointing back at the node.
void PaintCallout(win32::HDC dc, const Callout& callout, win32::COLORREF color, int leader);

// The node size in logical units: 15 when building, 25 when solving.
inline int NodeSize(bool solving) { return solving ? 25 : 15; }

}  // namespace decisiontree
