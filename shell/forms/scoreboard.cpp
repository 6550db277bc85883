#include "shell/forms/scoreboard.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>

#include "platform/forms/app.h"
#include "platform/gui/layout_check.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/label_fit.h"

namespace shell {

namespace {

void place(forms::Label& label, const std::string& caption, double left, double top, double width) {
  label.Caption(caption);
  label.Move(left, top, width, 255);
  label.BackColor(forms::vbWhite);
  label.BackStyle(0);
}

// On a snapped screen the main window stands centred, not at the screen's
// corner: a board that is no child of it is placed from the main window's corner.
void placeFromMainWindow(forms::Form& board) {
  const forms::Form* main = state().mainWindow;
  if (state().FactorSnapped == 0 || main == nullptr || main == &board || board.MDIChild()) return;
  board.Move(board.Left() + main->Left(), board.Top() + main->Top());
}

// A board with its own layout is a child window of the main window: its
// place counts from the corner of the main window's client area (below the
// menu and the tool bar), where that window's children stand. Shown as an
// owned window, it is placed on the screen from that corner.
void placeInMainClientArea(forms::Form& board) {
  const forms::Form* main = state().mainWindow;
  if (main == nullptr || main == &board || board.MDIChild()) return;
  const QWidget* area = main->mdiArea();
  if (area == nullptr || !area->isVisible()) {
    placeFromMainWindow(board);
    return;
  }
  const QPoint corner = area->mapToGlobal(QPoint(0, 0));
  board.Move(board.Left() + corner.x() * forms::twipsPerPixelX(),
             board.Top() + corner.y() * forms::twipsPerPixelY());
}

// A board of its own placed near the foot or the right of the client area
// can reach past it once the window manager frames it (its title bar adds its
// rows): it is moved back in, so it stands whole inside the main window. Before
// it is shown its frame is not known yet; the main window's frame, drawn by the
// same manager, stands in for it.
void keepInsideMainClientArea(forms::Form& board) {
  const forms::Form* main = state().mainWindow;
  if (main == nullptr || main == &board || board.MDIChild()) return;
  const QWidget* area = main->mdiArea();
  const QWidget* own = board.frame();
  if (area == nullptr || !area->isVisible() || own == nullptr) return;
  QSize whole = own->frameGeometry().size();
  if (whole == own->size())
    if (const QWindow* handle = main->frame()->windowHandle()) {
      const QMargins m = handle->frameMargins();
      whole += QSize(m.left() + m.right(), m.top() + m.bottom());
    }
  const QRect room(area->mapToGlobal(QPoint(0, 0)), area->size());
  const QRect at(own->pos(), whole);
  const int dx = std::min(0, room.right() - at.right());
  const int dy = std::min(0, room.bottom() - at.bottom());
  if (dx != 0) board.Left(board.Left() + dx * forms::twipsPerPixelX());
  if (dy != 0) board.Top(board.Top() + dy * forms::twipsPerPixelY());
}

}  // namespace

ScoreBoard::ScoreBoard() : forms::Form("frmstrike") {
  // It stands beside the problem, not over what the student reads.
  mustNotCover(true);
  onLoad = [this] { loaded(); };
  onClick = [this] { ZOrder(0); };
}

void ScoreBoard::design() {
  Caption("Score Board");
  BorderStyle(forms::vbFixedSingle);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BackColor(forms::vbWhite);
  Move(30000, 4820, 4350, 1095);

  place(LabelQuestion, "Question", 90, 30, 855);
  place(currentQnum, "1", 1000, 30, 260);
  currentQnum.ForeColor(forms::vbBlue);
  currentQnum.Alignment(forms::vbCenter);
  place(Label1.add(0), "out of 5", 1290, 30, 825);
  Label1[0].Alignment(forms::vbRightJustify);
  place(LabelStep, "Step", 2880, 30, 500);
  place(currentStep, "1", 3420, 30, 270);
  currentStep.ForeColor(forms::vbBlue);
  currentStep.Alignment(forms::vbCenter);
  place(Label1.add(1), "of 5", 3720, 30, 330);
  Label1[1].Alignment(forms::vbRightJustify);

  place(LabelAllowed, "Strikes allowed:", 90, 375, 1620);
  place(MaxStrikes, "3", 1755, 375, 315);
  MaxStrikes.Alignment(forms::vbCenter);
  // From just right of the divider up to the count, so that the caption fits.
  place(LabelStrikes, "Strikes:", 2290, 375, 590);
  place(NoStrikes, "0", 2880, 375, 270);
  NoStrikes.ForeColor(forms::vbRed);
  NoStrikes.Alignment(forms::vbCenter);

  for (int i = 0; i < 6; ++i) {
    forms::Line& line = Line1.add(i);
    const double y = i == 3 || i == 4 ? 630 : 285;
    line.X1(kScoreUnderlines[i].x1);
    line.X2(kScoreUnderlines[i].x2);
    line.Y1(y);
    line.Y2(y);
    line.BorderColor(forms::vbBlack);
  }
  Line2.X1(0);
  Line2.X2(4350);
  Line2.Y1(315);
  Line2.Y2(315);
  Line2.BorderColor(forms::vbRed);
  Line3.X1(2250);
  Line3.X2(2250);
  Line3.Y1(0);
  Line3.Y2(1095);
  Line3.BorderColor(forms::vbRed);
  if (layout != nullptr) designLayout(*layout);
}

forms::Label* ScoreBoard::boardLabels(int i) {
  forms::Label* labels[10] = {&LabelQuestion, &currentQnum, &Label1[0],    &LabelStep,
                              &currentStep,   &Label1[1],   &LabelAllowed, &MaxStrikes,
                              &LabelStrikes,  &NoStrikes};
  return labels[i];
}

void ScoreBoard::designLayout(const ScoreBoardLayout& l) {
  Move(30000, l.otherTop, l.designWidth, l.designHeight);
  font(l.formFont);
  for (int i = 0; i < 10; ++i) {
    const ScoreBoardLabelPlace& p = l.labels[i];
    forms::Label& label = *boardLabels(i);
    label.Caption(p.caption);
    label.font(p.font);
    label.ForeColor(p.fore);
    label.Alignment(p.centred ? forms::vbCenter : forms::vbLeftJustify);
    label.AutoSize(p.width == 0);
    if (p.width == 0)
      label.Move(p.left, p.top);
    else
      label.Move(p.left, p.top, p.width, p.height);
  }
  for (int i = 0; i < 6; ++i) Line1[i].Visible(false);
  for (const ScoreBoardLayout::Underline& u : l.underlines) {
    forms::Line& line = Line1[u.index];
    line.Visible(true);
    line.BorderWidth(2);
    line.X1(u.place.x1), line.Y1(u.place.y1), line.X2(u.place.x2), line.Y2(u.place.y2);
  }
  Line2.X1(l.line2.x1), Line2.Y1(l.line2.y1), Line2.X2(l.line2.x2), Line2.Y2(l.line2.y2);
  Line3.X1(l.line3.x1), Line3.Y1(l.line3.y1), Line3.X2(l.line3.x2), Line3.Y2(l.line3.y2);
}

// The stand-in faces are wider than the ones the board's places were chosen
// for, and a caption's box may reach over the number beside it. Along each
// row of the board, left to right: a label whose text reaches past the next
// label's left moves that label (and the underline under it) right, clear of
// the text; then a box that still reaches over the next label ends where that
// label begins.
void ScoreBoard::keepRowsClear() {
  const std::vector<std::vector<forms::Label*>> rows = {{&LabelQuestion, &currentQnum, &Label1[0]},
                                                        {&LabelStep, &currentStep, &Label1[1]},
                                                        {&LabelAllowed, &MaxStrikes},
                                                        {&LabelStrikes, &NoStrikes}};
  for (const std::vector<forms::Label*>& row : rows)
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
      forms::Label& first = *row[i];
      forms::Label& next = *row[i + 1];
      const double textEnd = LabelTextRight(*this, first);
      if (next.Left() < textEnd) moveWithUnderline(next, textEnd - next.Left());
      if (first.Left() + first.Width() > next.Left()) first.Width(next.Left() - first.Left());
    }
}

// Moves `label` right by `by`, with every shown underline whose middle lies
// under it.
void ScoreBoard::moveWithUnderline(forms::Label& label, double by) {
  const double left = label.Left(), right = left + label.Width();
  const double top = label.Top(), bottom = top + label.Height() * 1.5;
  for (int i = 0; i < 6; ++i) {
    forms::Line& line = Line1[i];
    if (!line.Visible()) continue;
    const double middle = (line.X1() + line.X2()) / 2, y = line.Y1();
    if (middle >= left && middle <= right && y >= top && y <= bottom) {
      line.X1(line.X1() + by);
      line.X2(line.X2() + by);
    }
  }
  label.Left(left + by);
}

// The load rule of a board with its own layout: no strike preset and no
// underline scaling; the demonstration's colour and place are the layout's.
void ScoreBoard::loadedLayout(const ScoreBoardLayout& l) {
  if (SessionMode == 1) {
    Enabled(false);
    BackColor(l.demoBack);
    Move(l.demoLeft, l.demoTop);
  } else {
    BackColor(forms::QBColor(15));
    Move(30000, l.otherTop);
  }
  Width(l.width);
  Height(l.height);
  MaxStrikes.Caption(std::to_string(StrikesAllowed));
  Label1[0].Caption(l.questionsPrefix + std::to_string(QuestionsPerSession));
  std::int16_t flag = 0;
  ScaleForm(*this, flag);
  if (SessionMode == 1) placeInMainClientArea(*this);
  if (l.sizeAt128 != 0 && state().FontFactor == 1.28f)
    for (int i = 0; i < 10; ++i) boardLabels(i)->FontSize(l.sizeAt128);
  keepRowsClear();
  for (int i = 0; i < 10; ++i)
    if (l.labels[i].width != 0) KeepLineHeight(*this, *boardLabels(i));
  standInMainWindow();
}

void ScoreBoard::loaded() {
  if (layout != nullptr) {
    loadedLayout(*layout);
    return;
  }
  if (SessionMode == 1) {
    Enabled(false);
    BackColor(forms::vbWhite);
    Move(4700, 2010);
    NoStrikes.Caption("1");
  } else {
    BackColor(forms::QBColor(15));
    Move(30000, 4820);
  }
  Width(4350);
  Height(1095);
  Label1[0].Caption("out of " + std::to_string(QuestionsPerSession));
  Label1[1].Caption("of " + std::to_string(StepsPerQuestion));
  MaxStrikes.Caption(std::to_string(StrikesAllowed));
  std::int16_t flag = 1;
  ScaleForm(*this, flag);
  if (SessionMode == 1) placeFromMainWindow(*this);
  const float x = state().XFactor;
  for (int i = 0; i < 6; ++i) {
    Line1[i].X1(kScoreUnderlines[i].x1 * x);
    Line1[i].X2(kScoreUnderlines[i].x2 * x);
  }
  standInMainWindow();
}

// The board is a child of the main window: a window of its own is owned by
// it, and the layout check holds it inside the main window's frame.
void ScoreBoard::standInMainWindow() {
  if (state().mainWindow == nullptr || state().mainWindow == this) return;
  setOwner(state().mainWindow);
  platform::gui::markInsideOwner(frame());
}

ScoreBoard& frmstrike() {
  static auto* form = new ScoreBoard;
  return *form;
}

ScoreBoard& LoadScoreBoard(const ScoreBoardLayout& layout, const ScoreBoardCounts& counts,
                           bool mdiChild) {
  ScoreBoard& board = frmstrike();
  if (board.IsLoaded() && board.MDIChild() != mdiChild) board.Unload();
  board.MDIChild(mdiChild);
  board.layout = &layout;
  board.SessionMode = counts.sessionMode;
  board.QuestionsPerSession = counts.questionsPerSession;
  board.StrikesAllowed = counts.strikesAllowed;
  board.StepsPerQuestion = counts.stepsPerQuestion;
  board.Load();
  return board;
}

void PlaceScoreBoard(ScoreBoard& board, double left, double top) {
  board.Move(left, top);
  placeInMainClientArea(board);
  keepInsideMainClientArea(board);
}

void ShowScore(ScoreBoard& board, int question, int step, int strikes, int strikesAllowed) {
  board.currentQnum.Caption(std::to_string(question));
  board.currentStep.Caption(std::to_string(step));
  board.NoStrikes.Caption(std::to_string(strikes));
  board.MaxStrikes.Caption(std::to_string(strikesAllowed));
}

}  // namespace shell
