// The work area's tree picture: its scroll strips, scrolling, and the
// keyboard's cross; and the answer grid's moves between cells.
#include "tutors/bomplanner/core/work_layout.h"

#include <algorithm>

#include "shell/frame/state.h"
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {
namespace {

// The top of the button panel: the tree picture's room ends there.
double panelTopOf(WorkArea& u) { return u.Picture5.Top(); }

}  // namespace

// The work area's Resize: the button panel keeps to the window's foot,
// centred; the requirements grid fills the room above it; the tree's scroll
// strips follow the window.
void BomTutor::layoutWorkArea() {
  if (!user_->IsLoaded()) return;
  WorkArea& u = *user_;
  const double xf = shell::state().XFactor, yf = shell::state().YFactor;
  u.Picture5.Move((u.Width() - 5460 * xf) / 2, u.Height() - kPanelFromFoot * yf);
  if (CurrentStep() == 4 && u.bill.Visible()) {
    u.bill.Width(u.Width() - 100);
    if (u.Height() > 1700 * yf) u.bill.Height(answerGridHeight());
  }
  updateScrollBars();
}

// The answer grid's height: the window's less the panel and a margin.
double BomTutor::answerGridHeight() const {
  return user_->Height() - user_->Picture5.Height() - 400 * shell::state().YFactor;
}

void BomTutor::updateScrollBars() {
  if (!user_->IsLoaded()) return;
  WorkArea& u = *user_;
  const double xf = shell::state().XFactor, yf = shell::state().YFactor;
  const double panelTop = panelTopOf(u);
  const int step = CurrentStep();
  const bool tree = (step == 1 || step == 2) && u.Picture1.Visible();
  const double verticalLeft = u.ScaleWidth() - 350 * xf;
  const ScrollStrips s = LayOutScrollStrips(u.Picture1.Width(), u.Picture1.Height(), u.ScaleWidth(),
                                            panelTop, verticalLeft, xf, yf);
  u.HScroll1.Visible(tree && s.horizontal);
  u.VScroll1.Visible(tree && s.vertical);
  if (s.horizontal) u.HScroll1.Move(0, s.horizontalTop, s.horizontalWidth, kHStripHeight * yf);
  if (s.vertical) u.VScroll1.Move(verticalLeft, 0, kVStripWidth * xf, s.verticalHeight);
  if (!s.horizontal && u.HScroll1.Value() != 0) u.HScroll1.Value(0);
  if (!s.vertical && u.VScroll1.Value() != 0) u.VScroll1.Value(0);
  if (s.pictureToTop) u.Picture1.Top(0);
  scrollTree();
}

void BomTutor::scrollTree() {
  if (!user_->IsLoaded()) return;
  WorkArea& u = *user_;
  const double roomWidth = u.VScroll1.Visible() ? u.VScroll1.Left() : u.ScaleWidth();
  const double roomHeight = u.HScroll1.Visible() ? u.HScroll1.Top() : panelTopOf(u);
  u.Picture1.Left(ScrolledLeft(u.HScroll1.Value(), u.Picture1.Width(), roomWidth));
  u.Picture1.Top(ScrolledTop(u.VScroll1.Value(), u.Picture1.Height(), roomHeight));
}

void BomTutor::placeCursor() {
  WorkArea& u = *user_;
  u.linevert.X1(cursor_.x);
  u.linevert.X2(cursor_.x);
  u.linevert.Y1(cursor_.top);
  u.linevert.Y2(cursor_.top + 300);
  u.Linehozl.X1(cursor_.horizontalLeft());
  u.Linehozl.X2(cursor_.horizontalRight());
  u.Linehozl.Y1(cursor_.horizontalY());
  u.Linehozl.Y2(cursor_.horizontalY());
  // The cross shows once the keyboard moves it, so the student sees where
  // Enter will click.
  u.linevert.Visible(true);
  u.Linehozl.Visible(true);
}

void BomTutor::TreeKey(int key) {
  if (!user_->IsLoaded()) return;
  const int step = CurrentStep();
  if (step != 1 && step != 2) return;
  WorkArea& u = *user_;
  if (key == kKeyReturn) {
    ClickTree(static_cast<float>(cursor_.pressX()), static_cast<float>(cursor_.pressY()));
    return;
  }
  if (!IsTreeCursorKey(key)) return;
  const TreeCursor moved = MoveTreeCursor(cursor_, key, static_cast<int>(u.Picture1.Width()),
                                          static_cast<int>(u.Picture1.Height()));
  cursor_ = moved;
  placeCursor();
}

void BomTutor::GridKey(int& key) {
  if (!user_->IsLoaded()) return;
  const int step = CurrentStep();
  forms::Spread& g = user_->bill;
  if ((step != 3 && step != 4) || !g.Visible()) return;
  const int caret = g.EditCaret();
  const std::string text = caret >= 0 ? g.EditText() : g.GetText(g.Col(), g.Row());
  const std::optional<GridCell> to =
      GridKeyMove(step, {g.Col(), g.Row()}, key, caret, static_cast<int>(text.size()), g.MaxCols(),
                  g.MaxRows());
  if (!to) return;
  g.MakeActive(to->col, to->row);
  key = 0;
}

}  // namespace bomplanner::ui
