// The problems and the set-up of the four steps: the problem grid, the
// questions, the work area's controls and the answer grids.
#include <algorithm>

#include "platform/base/transcript.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/ui/app_texts.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/tree_painter.h"

namespace bomplanner::ui {
namespace {

// Marks names in the problem grid that the student has not used yet; used ones turn black.
const forms::Color kFreeCell = forms::RGB(0, 0, 128);  // palette colour 1
// The problem grid's component columns at the least (characters of its
// type), so that the heading has room to run on.
constexpr double kProblemColumnWidths[7] = {0, 0, 0, 3.6, 3.6, 3.6, 3.6};

}  // namespace

// A new problem as the engine counts it (the set's end and the offer to go
// on practising are the driver's): the pass mark reached marks the pass
// earned, and the problem with its grid is the record.
shell::ShownPiece BomTutor::NextProblem() {
  s_.NoteProblemStart();
  s_.HintSeen = {};
  // The review windows of the tree and of steps 1 to 3 are not all modal and may still be open
  // with the last problem's answer, so they are unloaded before the new problem is made.
  if (treeans_->IsLoaded()) treeans_->Unload();
  for (forms::Form* f : std::initializer_list<forms::Form*>{solution_.get(), step2ans_.get()})
    if (f->IsLoaded()) f->Unload();
  problem_ = GeneratePlanningProblem(random_);
  editor_.NewProblem(1965);
  // The keys and marks belong to the old problem. Left in place, they would colour entries of the
  // new one by the wrong answers.
  bomKey_.clear();
  planKey_ = {};
  bomConfirmed_.clear();
  planWrong_.clear();
  planWrongNames_.clear();
  MainWindow& m = *main_;
  m.ResetAnswerButtons();
  for (forms::Menu* menu : {&m.mnutree, &m.mnubill, &m.mnumaster}) menu->Enabled(false);
  task_->PROBLEM.Caption(problem_.Text());
  showProblemGrid();
  // Comes after the editor's reset, because the set-up draws the work tree and takes the state of
  // the buttons from editor_.controls.
  setUpTreeStep();
  showCounters();

  platform::transcript::Table table{"problem", {}};
  // Row 1 is the heading, so a problem of 10 rows gives a table of 11.
  for (int row = 1; row <= problem_.RowCount() + 1; ++row) {
    std::vector<std::string> cells;
    for (int col = 1; col <= 7; ++col) cells.push_back(problem_.GridCell(col, row));
    table.rows.push_back(cells);
  }
  return {problem_.Text(), {table}};
}

void BomTutor::showProblemGrid() {
  forms::Spread& g = task_->ProbSpread;
  g.ReDraw(false);
  // Goes through all 11 rows whatever the problem's RowCount, so that no text or colour of a
  // longer earlier problem stays behind.
  for (int row = 1; row <= 11; ++row)
    for (int col = 1; col <= 7; ++col) {
      g.SetText(col, row, problem_.GridCell(col, row));
      g.Lock(col, row, true);
      forms::Color fore = forms::vbBlack;
      // Component names start at column 4, row 2, and take their colour from the tree's record of
      // used cells. The product's own cell, column 1 of row 2, has a separate flag in the editor's
      // controls.
      if (col >= 4 && row >= 2) fore = tree_.cells.used(col, row) ? forms::vbBlack : kFreeCell;
      if (col == 1 && row == 2 && !editor_.controls.productCellUsed) fore = kFreeCell;
      g.SetCellColors(col, row, forms::Spread::kNoCellColor, fore);
    }
  // Every column as wide as its texts need in the grid's type (which the
  // screen's font factor sets), but the heading "Components", which runs on
  // over the empty heading cells beside it.
  const std::string components = g.GetText(4, 1);
  // Emptied while the widths are measured, or the long heading would widen column 4. A component
  // column whose texts need 2.5 still gets 3.6; columns 1 to 3 have no minimum.
  g.SetText(4, 1, "");
  for (int col = 1; col <= 7; ++col)
    g.ColWidth(col, std::max(kProblemColumnWidths[col - 1], g.MaxTextColWidth(col)));
  g.SetText(4, 1, components);
  g.ReDraw(true);
}

// Writes the step's number and question into the task window and the number alone into the main
// window. Any step other than 1 to 3 gets the plan's question, which is built from the problem's
// component, week and quantity.
void BomTutor::setQuestion(int step) {
  std::string q;
  switch (step) {
    case 1:
      q = "Construct the product tree for the given problem description.";
      break;
    case 2:
      q = "Restructure the product tree such that it reflects low level coding.";
      break;
    case 3:
      q = "Fill out the schedule above by listing each component, the amount of each component "
          "required per " +
          LowerCase(problem_.ProductName) + ", and the total amount required to fill the order.";
      break;
    default:
      q = "Fill in the Master Schedule and develop the material requirements plan for component " +
          problem_.PlanComponent + ", whose scheduled receipts at the beginning of week " +
          std::to_string(problem_.ReceiptWeek) + " are " +
          std::to_string(problem_.ReceiptQuantity) + ".\nUse lot-for-lot ordering.";
  }
  task_->Step.Caption("Step " + std::to_string(step));
  task_->question.Caption(q);
  // Called once both captions are in place, so that the layout is made with the new texts.
  task_->LayOutInside();
  main_->Label4.Caption(std::to_string(step));
}

// The work area's caption is the record of the current step; no field holds it. Each set-up method
// therefore sets the caption before it calls redrawTree or applyWorkControls, which ask for the
// step here.
int BomTutor::CurrentStep() const { return StepOfCaption(user_->Caption()); }

// Works out the state of the buttons anew from the step, stepSettled_ and the editor's controls.
// Call it after a change to any of these; a settled step turns off all the controls handled here.
void BomTutor::applyWorkControls() {
  if (!user_->IsLoaded()) return;
  WorkArea& u = *user_;
  const int step = CurrentStep();
  const EditorControls& c = editor_.controls;
  const bool open = !stepSettled_;
  const bool branches = open && step == 1 && c.branches;
  for (std::size_t k = 0; k < 4; ++k) work_.Set(kSlotBranch1 + k, branches);
  work_.Set(kSlotBranchLabel, branches);
  work_.Set(kSlotUndo, open && step <= 2 && c.undo);
  work_.Set(kSlotDelete, open && step == 1 && c.deleteButton);
  // In the grid steps Clear is available as long as the step is open; in the tree steps the editor
  // decides.
  work_.Set(kSlotClear, open && (step >= 3 || c.clear));
  u.up3d.Enabled(open && step == 2);
  u.down3d.Enabled(open && step == 2);
}

void BomTutor::redrawTree() {
  if (!user_->IsLoaded()) return;
  const int step = CurrentStep();
  // Steps 3 and 4 have no tree picture to draw.
  if (step > 2) return;
  const auto [w, h] = tree_.PictureSize(tree_.LastNode);
  forms::PictureBox& pic = user_->Picture1;
  // The picture grows with the tree but never below 5340 by 3975: a tree of 7000 by 3000 gets 7000
  // by 3975. The scroll bars are updated after this, as they depend on the new size.
  pic.Move(pic.Left(), pic.Top(), std::max(w, 5340), std::max(h, 3975));
  updateScrollBars();
  int selected = editor_.SelectedNode;
  // -1 means no selection. In step 2 the root, node 0, is not shown as selected, and a settled
  // step shows no selection at all.
  if (step == 2 && selected == 0) selected = -1;
  if (stepSettled_) selected = -1;
  DrawTree(pic, tree_.WorkTree, tree_.LastNode, kFillNode, 1, selected);
}

void BomTutor::setUpTreeStep() {
  WorkArea& u = *user_;
  // ResizeWorkArea is a toggle, hence the test. It runs before the caption changes, because it
  // reads the current step to know whether to restore a tree or a grid.
  if (workAreaEnlarged_) ResizeWorkArea();
  main_->mnusize.Enabled(true);
  main_->mnusize.Checked(false);
  stepSettled_ = false;
  u.Caption(StepCaption(1));
  u.bill.Visible(false);
  u.Picture1.Visible(true);
  u.Picture1.Enabled(true);
  u.HScroll1.Value(0);
  u.VScroll1.Value(0);
  cursor_ = {};
  for (int k = 1; k <= 4; ++k) u.Command1[k].Visible(true);
  u.Label3.Visible(true);
  u.cmddelete.Visible(true);
  u.up3d.Visible(false);
  u.down3d.Visible(false);
  u.cmdreset.Caption("C&lear");
  u.cmdsubmit.Caption("&Submit Tree");
  work_.Set(kSlotEnd, true);
  setQuestion(1);
  redrawTree();
  applyWorkControls();
}

void BomTutor::SetUpLevelCodingStep() {
  WorkArea& u = *user_;
  // The Resize item is disabled further down for this step, so an enlarged work area has to be
  // restored now; the student could not do it from the menu.
  if (workAreaEnlarged_) ResizeWorkArea();
  editor_.BeginLevelCoding();
  stepSettled_ = false;
  s_.HintSeen = {};
  u.Caption(StepCaption(2));
  for (int k = 1; k <= 4; ++k) u.Command1[k].Visible(true);
  u.cmddelete.Visible(false);
  u.up3d.Visible(true);
  u.down3d.Visible(true);
  u.cmdreset.Caption("&Reset");
  u.cmdsubmit.Caption("&Submit Tree");
  main_->mnusize.Enabled(false);
  setQuestion(2);
  // Repaints the used and free colours, which come from the tree and the editor's controls, after
  // BeginLevelCoding has run.
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

// Steps 3 and 4 answer in the grid: the tree picture and its buttons go.
void BomTutor::showGridControls() {
  WorkArea& u = *user_;
  u.Picture1.Visible(false);
  u.HScroll1.Visible(false);
  u.VScroll1.Visible(false);
  for (int k = 1; k <= 4; ++k) u.Command1[k].Visible(false);
  u.Label3.Visible(false);
  u.up3d.Visible(false);
  u.down3d.Visible(false);
  u.cmdreset.Caption("C&lear");
}

void BomTutor::SetUpBomStep() {
  const shell::ShellState& sh = shell::state();
  WorkArea& u = *user_;
  if (workAreaEnlarged_) ResizeWorkArea();
  main_->mnusize.Enabled(false);
  stepSettled_ = false;
  s_.HintSeen = {};
  // The right answer is worked out when the step opens, from the same problem that gives the grid
  // its number of rows.
  bomKey_ = ComputeBom(problem_);
  u.Caption(StepCaption(3));
  showGridControls();
  forms::Spread& g = u.bill;
  resetGrid(g, 3, problem_.RowCount());
  g.Protect(false);
  g.DisplayColHeaders(true);
  g.DisplayRowHeaders(true);
  g.SetText(1, 0, "Item");
  g.SetText(2, 0, "Quantity");
  g.SetText(3, 0, "Total Quantity");
  g.ColWidth(0, 3.5);
  g.ColWidth(1, 8);
  g.ColWidth(2, 16);
  g.ColWidth(3, 16);
  for (int r = 1; r <= problem_.RowCount(); ++r)
    for (int c = 1; c <= 3; ++c) {
      // Takes away the red that colorBomErrors may have left on the cells in an earlier problem.
      g.SetCellColors(c, r, forms::Spread::kNoCellColor, forms::Spread::kNoCellColor);
      g.SetCellAlign(c, r, forms::vbCenter);
      g.Lock(c, r, false);
      // Column 1 takes letters for the item, columns 2 and 3 digits for the quantities.
      g.SetEditCells(
          c, r,
          forms::EditCell{c == 1 ? forms::EditCell::Chars::Letters : forms::EditCell::Chars::Digits,
                          c == 1, 7});
    }
  // The first item is given: the product itself, in capitals.
  g.SetText(1, 1, upper(problem_.ProductName));
  g.Move(0, 0, 5400 * sh.XFactor, answerGridHeight());
  g.EditModePermanent(true);
  g.Visible(true);
  g.ReDraw(true);
  g.MakeActive(1, 1);
  u.cmdsubmit.Caption("&Submit BOM");
  setQuestion(3);
  applyWorkControls();
}

void BomTutor::SetUpPlanStep() {
  WorkArea& u = *user_;
  stepSettled_ = false;
  s_.HintSeen = {};
  // The tree's review window is not modal, so it may still be open from an earlier step.
  if (treeans_->IsLoaded()) treeans_->Unload();
  planKey_ = ComputeRequirementsPlan(problem_);
  u.Caption(StepCaption(4));
  showGridControls();
  // A null key lays out the grid for the student to fill in; the computed plan stays in planKey_.
  layoutPlanGrid(u.bill, nullptr, PlanView::Work);
  // At a factor of 1 the normal work area is 5460 wide, which gives 5350, the same width that
  // ResizeWorkArea restores.
  u.bill.Move(0, 0, u.Width() - 110, answerGridHeight());
  u.bill.Visible(true);
  // Column 3 of row 4 is the name cell of the first component's block, so the entry starts there.
  u.bill.MakeActive(3, 4);
  u.cmdsubmit.Caption("&Submit BOMPLANNER");
  main_->mnusize.Enabled(true);
  setQuestion(4);
  applyWorkControls();
}

}  // namespace bomplanner::ui
