#pragma once
// The hint pages of the four steps, each worked on the current problem: the
// product tree (three pages), low-level coding (two), the bill of materials
// (three) and the master schedule with the requirements records (two). The
// writers print the text and the drawings on a page writer; what the window
// must show beside them (pictures, grids, labels) comes back as a view.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tutors/bomplanner/content/page_writer.h"
#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/solution_pages.h"

namespace bomplanner::content {

// The window caption of a hint page ("Hint 2 of 3", "BOM--Hint 1 of 3", ...).
std::string HintCaption(int step, int page);

// The hint buttons of a hint page: enabled states and which takes the focus
// ('p' Prev Hint, 'n' Next Hint). `known` is false for a combination that
// changes nothing.
struct HintButtons {
  bool known = false;
  bool prev = false, next = false;
  char focus = 0;
};
HintButtons HintButtonsFor(int step, int page);

// The closing note: "Note:  See also Lecture - Example."
void WriteClosingNote(PageWriter& w);

// ---- step 1

// Where the window's controls of the tree hints stand (design twips).
struct TreeHintPlaces {
  double label4Left = 600, label4Top = 5250, label4Width = 5000;
  double spreadRight = 4000, spreadTop = 2000;
};
struct TreeHintView {
  int components = 3;               // N
  double circleX = 0, circleY = 0;  // Shape1 (page 1)
  std::string label3;               // page 1
  std::string label4;               // page 2
};
// The components the product's circle is placed by (page 1), by N and FontFactor.
void TreeHintCircle(int components, const shell::PageFactors& f, double& x, double& y);
TreeHintView WriteTreeHint(PageWriter& w, const PlanningProblem& p, int page,
                           const TreeHintPlaces& places = {});

// ---- step 2 (and the bill hints' and solutions' shared pieces)

// "Level - 0" ... beside the coded tree, in blue at x; "Level - 4" only when
// the item table's trees have five levels (tables 1 to 3). Given the middle
// of the tree's row of boxes of a level (in the page's units), each label is
// centred on its row; without it the labels take the rows' design places.
using LevelRowMiddle = std::function<double(int level)>;
void WriteLevelLabels(PageWriter& w, int itemTable, double x, const LevelRowMiddle& rowMiddle = {});
// The numbered sentences that tell the low-level coding's moves.
void WriteLevelMoves(PageWriter& w, const std::vector<MoveSentence>& sentences);
// The page body after the coded tree (labels included).
void WriteLevelCodingHint(PageWriter& w, const PlanningProblem& p, int page,
                          const std::vector<MoveSentence>& sentences,
                          const LevelRowMiddle& rowMiddle = {});

// ---- step 3

// The component whose quantity per product page 2 works out (D, G, K, F by
// item table) and that quantity.
struct BomHintWorking {
  char component = 0;
  int perProduct = 0;
};
BomHintWorking BomHintComponent(const PlanningProblem& p);
// The text after the coded tree and the yellow panel.
// The page's text starts at kBomHintTop, or at `treeFoot` (the foot of the
// tree's picture above it, in the page's units) where that is lower.
inline constexpr double kBomHintTop = 3150;
void WriteBomHint(PageWriter& w, const PlanningProblem& p, int page, double treeFoot = 0);

// ---- step 4

// The text of the requirements hints (page 2's example record is the window's grid).
void WritePlanHint(PageWriter& w, const PlanningProblem& p, int page);

// q(X in Y): the quantity digit of component X in the list of item Y (Y the
// product's name or a letter); 0 when Y does not list X.
int QuantityIn(const PlanningProblem& p, char component, const std::string& item);

}  // namespace bomplanner::content

namespace bomplanner::content {

// The page the wrong-answer box's view button shows in practice: the next
// hint of the step not yet seen (1, 2 or 3), or 0 once the step's last hint
// has been seen (the solution then).
int NextHintPage(const std::array<bool, 5>& seen, int step);

}  // namespace bomplanner::content
