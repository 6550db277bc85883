// The review windows of the tool bar's answer buttons and the Resize Work
// Area item.
#include <algorithm>

#include "shell/frame/state.h"
#include "tutors/bomplanner/core/work_layout.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/tree_painter.h"

namespace bomplanner::ui {

void BomTutor::ShowTreeAnswer() {
  if (!s_.running()) return;
  tree_.ApplyLowLevelCoding(problem_.ProductName);
  TreeWindow& w = *treeans_;
  w.Load();
  DrawTree(w.Picture1, tree_.ReferenceTree, std::max(tree_.CorrectLastNode, tree_.LastNode),
           kFillReview, kReviewScale);
  w.Move(50, 100);
  main_->mnutree.Checked(true);
  w.Show();
}

void BomTutor::ShowBillAnswer() {
  if (!s_.running()) return;
  const shell::ShellState& sh = shell::state();
  GridWindow& w = *billans_;
  w.Load();
  reviewBomGrid(w.bill, BillReview::Billans);
  // The grid as high as the item table's rows; the window around it.
  const double gridHeight = (problem_.RowCount() == 10 ? 4900 : 4300) * sh.YFactor;
  w.bill.Move(0, 0, 5250 * sh.XFactor, gridHeight);
  w.Move(100 * sh.XFactor, 1150 * sh.YFactor, 5350 * sh.XFactor, gridHeight + 696 * sh.YFactor);
  placeOverMain(w, 100, 1150);
  DisableSessionControls();
  w.Show(forms::vbModal, main_.get());
  if (w.IsLoaded()) w.Unload();
  EnableSessionControls();
}

void BomTutor::ShowPlanAnswer() {
  if (!s_.running()) return;
  GridWindow& w = *planans_;
  w.Load();
  planKey_ = ComputeRequirementsPlan(problem_);
  layoutPlanGrid(w.bill, &planKey_, PlanView::Answer);
  showPlanWindow(w);
  DisableSessionControls();
  w.Show(forms::vbModal, main_.get());
  if (w.IsLoaded()) w.Unload();
  EnableSessionControls();
}

// On a screen whose factors were snapped the main window is not maximized:
// a box opens at its place over the main window instead of the screen's.
void BomTutor::placeOverMain(forms::Form& w, double left, double top) {
  const shell::ShellState& sh = shell::state();
  if (sh.FactorSnapped != -1) return;
  w.Move(main_->Left() + left * sh.XFactor, main_->Top() + top * sh.YFactor);
}

// The plan's answer window: at its place (over the main window on a snapped
// screen), its grid filling it.
void BomTutor::showPlanWindow(GridWindow& w) {
  const shell::ShellState& sh = shell::state();
  w.Move(100 * sh.XFactor, 1150 * sh.YFactor, 8975 * sh.XFactor, 5850 * sh.YFactor);
  placeOverMain(w, 100, 1150);
  w.bill.Move(0, 0, 8500 * sh.XFactor, 5150 * sh.YFactor);
  // At font factor 1.28 the plan's grid takes 9-point type (the labels that
  // keep the grid's own font), so that its records stay in the window's width.
  if (&w == planans_.get() && IsFontFactor(sh.FontFactor, 1.28)) w.bill.FontSize(9);
}

void BomTutor::ResizeWorkArea() {
  if (!user_->IsLoaded()) return;
  const shell::ShellState& sh = shell::state();
  WorkArea& u = *user_;
  const int step = CurrentStep();
  workAreaEnlarged_ = !workAreaEnlarged_;
  if (workAreaEnlarged_)
    u.Move(100 * sh.XFactor, 100 * sh.YFactor, 9400 * sh.XFactor, 5900 * sh.YFactor);
  else
    u.Move(4050 * sh.XFactor, 100 * sh.YFactor, 5460 * sh.XFactor, 5900 * sh.YFactor);
  if (step == 1) {
    // The enlarged tree starts scrolled to the left; restoring brings the
    // scroll position back.
    if (workAreaEnlarged_) {
      savedTreeScroll_ = u.HScroll1.Value();
      u.HScroll1.Value(0);
    }
    updateScrollBars();
    if (!workAreaEnlarged_ && u.HScroll1.Visible()) u.HScroll1.Value(savedTreeScroll_);
  }
  if (step == 4) {
    u.bill.Move(0, 0, (workAreaEnlarged_ ? 9350 : 5350) * sh.XFactor, answerGridHeight());
    u.bill.ShowCell(u.bill.Col(), u.bill.Row());
  }
  if (step == 1 || step == 4) main_->mnusize.Checked(workAreaEnlarged_);
}

}  // namespace bomplanner::ui
