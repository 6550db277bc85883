// The Tutor window's pages and navigation: activation, the hint pages of the
// current step (from the Hints menu, the hint buttons and the wrong-answer
// box), the lecture and worked-example pages with Prev Page and Next Page,
// the right-click menus, and the `shown` record of every page drawn.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "shell/pages/run_writer.h"
#include "tutors/bomplanner/content/hint_pages.h"
#include "tutors/bomplanner/content/lecture_pages.h"
#include "tutors/bomplanner/content/tree_hint_picture.h"
#include "tutors/bomplanner/core/solution_pages.h"
#include "tutors/bomplanner/ui/app_texts.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/form_page_writer.h"
#include "tutors/bomplanner/ui/tree_painter.h"

namespace bomplanner::ui {

namespace {

// Moves the focus only to a button that is both visible and enabled; otherwise the focus stays
// where it is. Callers therefore set Visible and Enabled before they call this.
void focusIfUsable(forms::CommandButton& b) {
  if (b.Visible() && b.Enabled()) b.SetFocus();
}

// A grid on the window made as wide as its columns and as high as its rows
// (its frame counted), so that it shows every cell whole, without scroll
// bars, and ends under its last row whatever the screen's type (two pixels
// to spare: a size rounds to whole pixels, and a grid a pixel short scrolls).
void fitToCells(forms::Form& window, forms::Spread& g) {
  // The sums run in twips and start at the spare, so an empty grid still asks for two pixels.
  const double spare = 2 * forms::Screen().TwipsPerPixelY();
  double columns = spare, rows = spare;
  for (int c = 1; c <= g.MaxCols(); ++c) columns += g.ColWidthToTwips(g.ColWidth(c));
  // Row heights are in points and a point is 20 twips, so a row of 15 points adds 300.
  for (int r = 1; r <= g.MaxRows(); ++r) rows += g.RowHeight(r) * 20;
  // The width only grows: a grid already wider than its columns keeps its width. The shortfall is
  // in twips and Width is in the window's own units, hence ScaleX.
  if (columns > g.InnerWidth())
    g.Width(g.Width() + window.ScaleX(columns - g.InnerWidth(), forms::vbTwips, forms::vbUser));
  // The height follows the rows both ways. A negative difference shrinks the grid, so that it ends
  // under its last row.
  g.Height(g.Height() + window.ScaleY(rows - g.InnerHeight(), forms::vbTwips, forms::vbUser));
}

}  // namespace

// Reads the caption and the grids straight from the window, so it has to run after the page is
// drawn. The tables go in a fixed order: window, the SS grids, the bill, then the caller's extra
// ones, which are moved out of the by-value parameter.
void BomTutor::recordTutorPage(const std::string& text,
                               std::vector<platform::transcript::Table> extra) {
  if (!platform::transcript::enabled()) return;
  shell::ShownPiece record{text, {}};
  record.tables.push_back({"window", {{"frmanswer", tutor_->Caption()}}});
  // The grids as the student reads them (the worked example's requirements
  // records, a solution's bill or plan): their rows, the cells of the
  // columns that show.
  // The bill's solution keeps its check marks in columns 2, 4 and 6; its
  // record has the item, quantity and total of each row, as a bill is typed.
  const bool bill = CurrentStep() == 3;
  // With marks set, the even columns are left out and leading spaces are cut from the other cells;
  // without it a cell is recorded as it stands. A hidden grid adds no table at all.
  auto grid = [&](forms::Spread& g, const std::string& name, bool marks) {
    if (!g.Visible()) return;
    platform::transcript::Table table{name, {}};
    for (int r = 1; r <= g.MaxRows(); ++r) {
      std::vector<std::string> row;
      for (int c = 1; c <= g.MaxCols(); ++c) {
        if (g.ColWidth(c) <= 0 || (marks && c % 2 == 0)) continue;
        // For a blank cell find_first_not_of gives npos, which substr would reject with an
        // exception; the min turns it into the cell's size and the result is empty. A cell of two
        // spaces and 12 becomes 12.
        const std::string cell = g.GetText(c, r);
        row.push_back(marks ? cell.substr(std::min(cell.find_first_not_of(' '), cell.size()))
                            : cell);
      }
      table.rows.push_back(std::move(row));
    }
    record.tables.push_back(std::move(table));
  };
  for (int i = 0; i < 3; ++i) grid(tutor_->SS[i], "SS(" + std::to_string(i) + ")", false);
  // The bill grid also carries the requirements plan of step 4's second hint, where the even
  // columns are data; so the marks are filtered at step 3 only.
  grid(tutor_->bill, "bill", bill);
  for (platform::transcript::Table& t : extra) record.tables.push_back(std::move(t));
  driver_.WriteShown(record, CurrentStep());
}

void BomTutor::prepareTutorScale() {
  TutorWindow& t = *tutor_;
  const shell::ShellState& sh = shell::state();
  t.ScaleWidth(t.Width() / sh.XFactor);
  t.ScaleHeight(t.Height() / sh.YFactor);
  t.PlaceButtons();
}

// ---------------------------------------------------------------- the window's events

void BomTutor::bindTutorWindow() {
  // The menus map onto one run of page numbers: 1 to 3 are single items, 4 and 5
  // mnubomplannerPage, 6 to 8 solpg, 9 and 10 mnuSol_Bom, 11 to 13 mnuSol_Bomplanner. The arrays
  // count from 1, so solpg(2) is page 7. TutorWindow::PageItem holds the inverse of this map, and
  // the two must change together.
  TutorWindow& t = *tutor_;
  t.mnuanswer.onClick = [this] { TutorSolutionMenu(); };
  t.ansclose.onClick = [this] { CloseTutor(); };
  t.hintPage.onClick = [this](int i) { ShowHintItem(i); };
  t.nexthint.onClick = [this] { StepHint(1); };
  t.prevhint.onClick = [this] { StepHint(-1); };
  t.mnubegin.onClick = [this] { ShowLecturePageItem(1); };
  t.mnutree.onClick = [this] { ShowLecturePageItem(2); };
  t.mnubom.onClick = [this] { ShowLecturePageItem(3); };
  t.mnubomplannerPage.onClick = [this](int i) { ShowLecturePageItem(3 + i); };
  t.solpg.onClick = [this](int i) { ShowLecturePageItem(5 + i); };
  t.mnuSol_Bom.onClick = [this](int i) { ShowLecturePageItem(8 + i); };
  t.mnuSol_Bomplanner.onClick = [this](int i) { ShowLecturePageItem(10 + i); };
  t.PrevPage.onClick = [this] { StepLecturePage(-1); };
  t.NextPage.onClick = [this] { StepLecturePage(1); };
  auto rightClick = [this](int button, int, float, float) { TutorRightClick(button); };
  t.onMouseDown = rightClick;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &t.Picture1, &t.Picture2, &t.Picture3, &t.solgrid, &t.probgrid})
    c->onMouseDown = rightClick;
  // Control arrays pass the element's index as an extra first argument, so they can't share the
  // handler above.
  t.Image2.onMouseDown = [this](int, int button, int, float, float) { TutorRightClick(button); };
  t.SS.onMouseDown = [this](int, int button, int, float, float) { TutorRightClick(button); };
}

// ---------------------------------------------------------------- activation

void BomTutor::ActivateTutor() {
  TutorWindow& t = *tutor_;
  const shell::ShellState& sh = shell::state();
  t.ShowingSolution = false;
  const bool practice = s_.mode() == Mode::Practice;
  t.mnulecture.Enabled(practice);
  t.mnuhints.Enabled(practice);
  if (practice) {
    prepareTutorScale();
    t.PrevPage.Visible(false);
    t.NextPage.Visible(false);
    const int step = CurrentStep();
    // The steps differ in their number of hints: 1 and 3 have three, 2 and 4 have two, so the
    // third menu item is hidden for the latter. At another step the items keep their earlier
    // state.
    if (step == 1 || step == 3) {
      t.hintPage[3].Visible(true);
      for (int i = 1; i <= 3; ++i) t.hintPage[i].Caption("Hint &" + std::to_string(i) + " of 3");
    } else if (step == 2 || step == 4) {
      t.hintPage[3].Visible(false);
      for (int i = 1; i <= 2; ++i) t.hintPage[i].Caption("Hint &" + std::to_string(i) + " of 2");
    }
    updateHintButtons();
    t.Width(9100 * sh.XFactor);
    t.Height(6800 * sh.YFactor);
  }
  // With a snapped factor the window stands at a scaled offset from the main window; otherwise it
  // goes to a fixed place.
  if (sh.FactorSnapped != 0)
    t.Move(main_->Left() + 250 * sh.XFactor, main_->Top() + 250 * sh.YFactor);
  else
    t.Move(250, 250);
}

// Brings the hint buttons in line with hintPage_ when the window is activated again. The rfind at
// position 0 tests whether the caption starts with Hint, so a lecture or solution page is left
// alone.
void BomTutor::updateHintButtons() {
  TutorWindow& t = *tutor_;
  if (t.Caption().rfind("Hint", 0) != 0) return;
  const content::HintButtons b = content::HintButtonsFor(CurrentStep(), hintPage_);
  if (!b.known) return;
  t.prevhint.Enabled(b.prev);
  t.nexthint.Enabled(b.next);
  focusIfUsable(b.focus == 'p' ? t.prevhint : t.nexthint);
}

// ---------------------------------------------------------------- hints

void BomTutor::ShowHintItem(int page) {
  TutorWindow& t = *tutor_;
  // Must be set before ResetPage, which reads the flag to keep Prev Page and Next Page hidden and
  // then clears it.
  t.ShowingHint = true;
  t.ResetPage(s_.mode() == Mode::Practice);
  t.PopupMenuChoice = content::PagePopup::Hints;
  t.mnuanswer.Enabled(true);
  // At a step outside 1 to 4 no hint is drawn, and the hint buttons are not brought up.
  if (!drawHint(CurrentStep(), page)) return;
  t.prevhint.Visible(true);
  t.nexthint.Visible(true);
  const content::HintButtons b = content::HintButtonsFor(CurrentStep(), page);
  t.prevhint.Enabled(b.prev);
  t.nexthint.Enabled(b.next);
  focusIfUsable(b.focus == 'p' ? t.prevhint : t.nexthint);
}

void BomTutor::StepHint(int delta) {
  TutorWindow& t = *tutor_;
  t.ShowingHint = true;
  t.ResetPage(s_.mode() == Mode::Practice);
  t.prevhint.Visible(true);
  t.nexthint.Visible(true);
  const int step = CurrentStep();
  // Stepping stops at the ends: from page 1 a delta of -1 draws page 1 again, and past the last
  // page the last is redrawn. The clamp needs HintCount to be at least 1.
  const int page = std::clamp(hintPage_ + delta, 1, HintCount(step));
  drawHint(step, page);
}

// The common path of the Hints menu and the hint buttons. It expects a page already cleared by
// ResetPage, and returns false, with nothing changed, for a step outside 1 to 4.
bool BomTutor::drawHint(int step, int page) {
  if (step < 1 || step > 4) return false;
  TutorWindow& t = *tutor_;
  prepareTutorScale();
  // Stored for StepHint and updateHintButtons, which work from the last page drawn.
  hintPage_ = page;
  const content::HintButtons b = content::HintButtonsFor(step, page);
  if (b.known) {
    t.prevhint.Enabled(b.prev);
    t.nexthint.Enabled(b.next);
  }
  // A hint shows with its buttons, and its lines end above them.
  t.prevhint.Visible(true);
  t.nexthint.Visible(true);
  t.Caption(content::HintCaption(step, page));
  // The menu item of the page on view is greyed; the next ResetPage enables it again. The range
  // check keeps the index within the three items.
  if (page >= 1 && page <= 3) t.hintPage[page].Enabled(false);
  // Only buttons visible at this moment count as obstacles for the text, so they are shown first.
  // The lambda may run several times, each in a smaller type after a Cls, so the functions it
  // calls must give the same page when repeated.
  const TutorWindow::PrintedPage printed =
      t.PrintClearOfPageButtons(shell::PageFactors::FromShell(), [&](FormPageWriter& w) {
        switch (step) {
          case 1:
            showTreeHint(w, page);
            break;
          case 2:
            showLevelCodingHint(w, page);
            break;
          case 3:
            showBomHint(w, page);
            break;
          default:
            showPlanHint(w, page);
            break;
        }
      });
  if (page >= 1 && page <= 4) s_.HintSeen[static_cast<std::size_t>(page)] = true;
  if (b.known) focusIfUsable(b.focus == 'p' ? t.prevhint : t.nexthint);
  // The recorded text is that of the last printing, since each pass overwrites it.
  recordTutorPage(printed.text);
  return true;
}

// Fills Spread1 with the problem: two heading rows, then the items from row 3, which leaves room
// for ten items in the twelve rows. Callers set the place, and fit the size afterwards.
void BomTutor::showProblemTable() {
  TutorWindow& t = *tutor_;
  forms::Spread& g = t.Spread1;
  const forms::Spread& src = task_->ProbSpread;
  g.ReDraw(false);
  g.MaxCols(7);
  g.MaxRows(12);
  const bool ready = task_->IsLoaded();
  // The widths are copied from the task window's grid once that is loaded; before that, fixed
  // widths stand in.
  for (int c = 1; c <= 3; ++c) g.ColWidth(c, ready ? src.ColWidth(c) : 6);
  // The component list needs more room than its source column: a width of 5 becomes 20.
  g.ColWidth(4, (ready ? src.ColWidth(4) : 5) * 4);
  // A width of 0 hides the columns that this table does not use.
  for (int c = 5; c <= 7; ++c) g.ColWidth(c, 0);
  g.DisplayColHeaders(false);
  g.DisplayRowHeaders(false);
  // Cleared first, so that no text of an earlier problem with more items is left below the new
  // rows.
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 7; ++c) g.SetText(c, r, "");
  for (int row = 1; row <= problem_.RowCount(); ++row) {
    const Item& item = problem_.ItemAt(row);
    g.SetText(1, row + 2, item.name);
    g.SetText(2, row + 2, std::to_string(item.leadTime));
    g.SetText(3, row + 2, std::to_string(item.onHand));
    g.SetText(4, row + 2, problem_.ComponentList(row));
  }
  g.SetText(1, 1, "Item");
  g.SetText(2, 1, "LT");
  g.SetText(3, 1, "On");
  g.SetText(3, 2, "Hand");
  g.SetText(4, 1, "Components");
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 7; ++c) g.Lock(c, r, true);
  g.Height(3400 * shell::state().YFactor);
  g.ReDraw(true);
}

// Step 1's second hint: the design's place of its instruction under the
// item grid, and the room kept between them.
constexpr double kLabel4Top = 5250;
constexpr double kLabelBelowGrid = 100;

void BomTutor::showTreeHint(content::PageWriter& w, int page) {
  TutorWindow& t = *tutor_;
  const shell::ShellState& sh = shell::state();
  // The label's present place is the starting value; page 2 overwrites the parts that depend on
  // the fitted grid.
  content::TreeHintPlaces places;
  places.label4Left = t.Label4.Left();
  places.label4Top = t.Label4.Top();
  places.label4Width = t.Label4.Width();
  // The grid is laid out before the text is written, because WriteTreeHint is given the grid's
  // right edge and top and the label's final top.
  if (page == 2) {
    showProblemTable();
    t.Spread1.Move(100 * sh.XFactor, 2000 * sh.YFactor);
    if (sh.FontFactor == 1.6f) {
      t.Spread1.Width(3700);
      t.Spread1.Height(3000);
    }
    t.Spread1.Top(2000);
    // Shown before it is fitted: a hidden grid's rows do not yet have its type's height.
    t.Spread1.Visible(true);
    fitToCells(t, t.Spread1);
    places.spreadRight = t.Spread1.Left() + t.Spread1.Width();
    places.spreadTop = t.Spread1.Top();
    // The instruction stands below the grid where the grid reaches its design place.
    const double below = t.Spread1.Top() + t.Spread1.Height() + kLabelBelowGrid;
    // With the grid's top at 2000, a height of 3000 ends at 5100 with the gap, so the label keeps
    // 5250; a height of 3400 gives 5500 and pushes it down.
    t.Label4.Top(std::max(kLabel4Top, below));
    places.label4Top = t.Label4.Top();
  }
  const content::TreeHintView view = content::WriteTreeHint(w, problem_, page, places);
  if (page == 1) {
    shell::LoadPictureFile(t.Picture3, "st1_ht1.bmp");
    t.Label2.Caption(problem_.ProductName);
    // The picture shows at its own size: the name takes the place of its
    // product box in the picture's pixels, whatever the window's scale.
    const content::PicturePixels& box = content::kTreeHintProductBox;
    const double tx = forms::Screen().TwipsPerPixelX(), ty = forms::Screen().TwipsPerPixelY();
    // The top moves down by the inset and the height loses the same amount, so the bottom edge
    // stays: a box 30 pixels high gives an inset of 5 and a label 25 high.
    const int inset = box.height / 6;  // the name's line about the box's middle
    t.Label2.Move(box.left * tx, (box.top + inset) * ty, box.width * tx, (box.height - inset) * ty);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&t.Label2, &t.Label3, &t.Line2, &t.Shape1})
      c->Visible(true);
    t.Spread1.Visible(false);
    t.bill.Visible(false);
    t.Picture3.Move(500, 2000);
    t.Picture3.Visible(true);
    t.Shape1.Move(view.circleX, view.circleY);
    // Brought to the front after the picture is loaded and placed, so that the circle, line and
    // texts lie over it.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&t.Shape1, &t.Line2, &t.Label2, &t.Label3})
      c->ZOrder(0);
    t.Label3.Caption(view.label3);
    // The line runs from near the circle's lower right to the middle of Label3's top edge. Its
    // ends are computed from both shapes, so it has to follow the Move of the circle: a circle 600
    // wide at x 3600 gives a start at 4150.
    t.Line2.X1(t.Shape1.Left() + t.Shape1.Width() - 50);
    t.Line2.Y1(t.Shape1.Top() + t.Shape1.Height() - 130);
    t.Line2.X2(t.Label3.Left() + t.Label3.Width() / 2);
    t.Line2.Y2(t.Label3.Top());
  } else if (page == 2) {
    t.Spread1.Visible(true);
    t.Picture3.Visible(false);
    t.Label4.Caption(view.label4);
    t.Label4.Visible(true);
  } else if (page == 3) {
    showProblemTable();
    t.Spread1.Move(2500, 2000);
    if (sh.FontFactor == 1.6f) {
      t.Spread1.Width(3700);
      t.Spread1.Height(3000);
    }
    // Made visible before fitting for the same reason as on page 2.
    t.Spread1.Visible(true);
    fitToCells(t, t.Spread1);
  }
}

void BomTutor::drawCodedTree() {
  TutorWindow& t = *tutor_;
  // Has to come first: the nodes and the list of moves used below are read from the tree after the
  // coding is applied.
  tree_.ApplyLowLevelCoding(problem_.ProductName);
  // The larger of the two last nodes, so that the drawing covers the table up to either one.
  const int last = std::max(tree_.CorrectLastNode, tree_.LastNode);
  drawTutorTree(tree_.ReferenceTree, last);
  // A downward arrow beside every moved node.
  for (const LevelMove& move : tree_.moves) {
    const TreeNode& v = tree_.ReferenceTree[static_cast<std::size_t>(move.node)];
    t.Picture2.CurrentX(v.x + 550);
    // The arrow starts 350 above the node but not above the box's top edge: a node at y 500 gives
    // 150, one at 200 gives 0.
    t.Picture2.CurrentY(v.y - 350 < 0 ? 0 : v.y - 350);
    shell::PrintRun(t.Picture2,
                    shell::FaceRun("Symbol", "\xAF", shell::InkColour(shell::Ink::Blue)));
  }
}

// A tree of the Tutor window's page, in its picture box at the place the page
// gave it: the box at least as high as the page's design and as the tree.
void BomTutor::drawTutorTree(const TreeTable& table, int last) {
  TutorWindow& t = *tutor_;
  // The height only grows here. The hint pages set it back to 3000 beforehand, so a tall tree of
  // an earlier page does not leave the box high.
  t.Picture2.Height(std::max(t.Picture2.Height(), TreeHeightOn(t, t.Picture2, table, last)));
  t.Picture2.Visible(true);
  DrawTree(t.Picture2, table, last, kFillReview, 1);
}

void BomTutor::showLevelCodingHint(content::PageWriter& w, int page) {
  TutorWindow& t = *tutor_;
  const shell::ShellState& sh = shell::state();
  // At the factor 1.6 the size is held at 12 points, where the product would be 13.2. It is set
  // before the tree is measured and drawn.
  t.Picture2.FontSize(sh.FontFactor == 1.6f ? 12.0f : static_cast<float>(8.25 * sh.FontFactor));
  t.Picture2.Move(0, t.Picture2.Top(), t.Picture2.Width(), 3000);
  // Drawn before the text, because the sentences are made from the moves that this call finds.
  drawCodedTree();
  content::WriteLevelCodingHint(w, problem_, page,
                                LevelMoveSentences(tree_.ReferenceTree, tree_.moves),
                                [this](int level) { return levelRowMiddle(level); });
}

// Handed to the page writers as a callback, so that each level's text lines up with its row of the
// drawn tree.
double BomTutor::levelRowMiddle(int level) const {
  return TreeRowMiddle(*tutor_, tutor_->Picture2, level);
}

void BomTutor::drawLowLevelTree(content::PageWriter& w) {
  drawCodedTree();
  w.Y(0);
  w.BodyType();
  w.EndLine();
  // The labels' place is counted in widths of the letter a, so it moves with the size of the type,
  // which must be set by BodyType first.
  content::WriteLevelLabels(w, problem_.ItemTable, 56 * w.TextWidth("a"),
                            [this](int level) { return levelRowMiddle(level); });
}

void BomTutor::showBomHint(content::PageWriter& w, int page) {
  TutorWindow& t = *tutor_;
  t.Picture2.Move(225, t.Picture2.Top(), t.Picture2.Width(), 3000);
  w.EndLine();
  drawLowLevelTree(w);
  // The picture's bottom edge is read only after the tree is drawn, since drawing may have made
  // the box higher.
  content::WriteBomHint(w, problem_, page, t.Picture2.Top() + t.Picture2.Height());
}

void BomTutor::showPlanHint(content::PageWriter& w, int page) {
  TutorWindow& t = *tutor_;
  if (page == 2) {
    for (int i = 0; i < 3; ++i) t.SS[i].Visible(false);
    // The product's record of the solution as the example.
    RequirementsPlan one = ComputeRequirementsPlan(problem_);
    // Cuts the computed plan down to the product's own record.
    one.chain = {problem_.ProductName};
    // Drops the cells whose second key is above 10. Erasing invalidates the iterator, so the loop
    // goes on from the one that erase returns.
    for (auto it = one.cells.begin(); it != one.cells.end();)
      it = it->first.second > 10 ? one.cells.erase(it) : std::next(it);
    layoutPlanGrid(t.bill, &one, PlanView::Solution);
    // A problem of 9 weeks gets a narrower grid, set further to the right.
    if (problem_.WeekCount == 9)
      t.bill.Move(400, 200, 8275, 2675);
    else
      t.bill.Move(100, 200, 8890, 2675);
    t.bill.Visible(true);
  }
  content::WritePlanHint(w, problem_, page);
}

}  // namespace bomplanner::ui

namespace bomplanner::ui {

// ---------------------------------------------------------------- lecture and example pages

void BomTutor::ShowLecturePageItem(int page) {
  TutorWindow& t = *tutor_;
  // Comes before the drawing: it enables every page's menu item, and drawLecturePage then greys
  // the one on view. It also enables both page buttons in practice, so the code below only has to
  // settle the first and last page.
  t.ResetPage(s_.mode() == Mode::Practice);
  drawLecturePage(page);
  if (page == 1) {
    t.PrevPage.Enabled(false);
    t.NextPage.Enabled(true);
  } else if (page == content::kLecturePages) {
    t.PrevPage.Enabled(true);
    t.NextPage.Enabled(false);
  }
}

void BomTutor::StepLecturePage(int delta) {
  TutorWindow& t = *tutor_;
  // Holds the page between 1 and the last, so a step beyond either end redraws the same page.
  const int page = std::clamp(t.LecturePage + delta, 1, content::kLecturePages);
  ShowLecturePageItem(page);
  t.prevhint.Visible(false);
  t.nexthint.Visible(false);
  t.PrevPage.Enabled(page != 1);
  t.NextPage.Enabled(page != content::kLecturePages);
}

void BomTutor::drawLecturePage(int page) {
  TutorWindow& t = *tutor_;
  const content::LecturePageInfo info = content::LecturePageOf(page);
  // A page number without a caption draws nothing and leaves LecturePage as it was.
  if (info.caption.empty()) return;
  prepareTutorScale();
  t.LecturePage = static_cast<std::int16_t>(page);
  t.PopupMenuChoice = info.popup;
  t.PageItem(page).Enabled(false);
  // Hidden before printing, so that the text is not fitted around hint buttons that don't belong
  // to this page.
  t.prevhint.Visible(false);
  t.nexthint.Visible(false);
  t.Cls();
  t.Caption(info.caption);
  // Filled only by the lecture pages, 1 to 5. For an example page it stays at its defaults.
  content::LectureView view;
  const TutorWindow::PrintedPage printed =
      t.PrintClearOfPageButtons(shell::PageFactors::FromShell(), [&](FormPageWriter& w) {
        if (page <= 5)
          view = content::WriteLecturePage(w, page);
        else
          drawExamplePage(w, page);
      });
  if (!view.stepPicture.empty()) {
    shell::LoadPictureFile(t.Image1, view.stepPicture);
    t.Image1.Visible(true);
  }
  if (view.computerExample) showComputerExample();
  recordTutorPage(printed.text);
}

void BomTutor::showComputerExample() {
  TutorWindow& t = *tutor_;
  // Must run first: it sets the heights of the lines but puts their x values at 0, and the code
  // below replaces those with the pictures' centres.
  t.PlaceComputerExample();
  auto centre = [&](int i) { return t.Image2[i].Left() + t.Image2[i].Width() / 2; };
  auto vertical = [&](int line, double x) {
    t.Line1[line].X1(x);
    t.Line1[line].X2(x);
  };
  vertical(0, centre(0));
  t.Line1[1].X1(centre(2));
  t.Line1[1].X2(centre(3));
  vertical(2, centre(2));
  vertical(3, centre(3));
  vertical(5, centre(3));
  t.Line1[4].X1(centre(4));
  t.Line1[4].X2(centre(5));
  vertical(6, centre(5));
  vertical(7, centre(4));
  for (int i = 0; i < 6; ++i) t.Image2[i].Visible(true);
  for (int i = 0; i < 8; ++i) t.Line1[i].Visible(true);
}

// ---------------------------------------------------------------- the Solution menu and popups

void BomTutor::TutorSolutionMenu() {
  TutorWindow& t = *tutor_;
  t.mnuhints.Enabled(true);
  t.prevhint.Visible(false);
  t.nexthint.Visible(false);
  // Set before ShowSolution, as ResetPage reads this flag to keep the page buttons hidden and
  // clears it afterwards.
  t.ShowingSolution = true;
  t.PopupMenuChoice = content::PagePopup::None;
  t.MousePointer(11);
  ShowSolution();
  t.MousePointer(0);
  t.PrevPage.Visible(false);
  t.NextPage.Visible(false);
  // Greyed after the solution is drawn, because a ResetPage enables it again; the next hint or
  // lecture page does just that.
  t.mnuanswer.Enabled(false);
  lockAfterSolution_ = true;
  answerHelpShown_ = -1;
}

void BomTutor::TutorRightClick(int button) {
  if (button != forms::vbRightButton || s_.mode() != Mode::Practice) return;
  TutorWindow& t = *tutor_;
  // PopupMenuOf gives null for a choice without a menu, such as None after the Solution menu, and
  // the right click then opens nothing.
  if (forms::Menu* menu = t.PopupMenuOf(t.PopupMenuChoice)) t.PopupMenu(*menu);
}

}  // namespace bomplanner::ui
