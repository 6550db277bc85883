// The tutor window's lecture: the Lecture menu's five chapters, the page
// buttons, each page's text with its ruled table or its example grid, and
// the grid's reveal button.
#include <algorithm>

#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/frame/state.h"
#include "shell/session/outside_records.h"
#include "tutors/payoff/lib/ui/answer_grid.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"

namespace uncertainty::ui {

namespace {

// An ink other than Blue or Red prints black, so a new ink added to the enum shows as black until
// it gets a branch here.
forms::Color lectureInk(Ink ink) {
  return ink == Ink::Blue  ? forms::RGB(0, 0, 255)
         : ink == Ink::Red ? forms::RGB(255, 0, 0)
                           : forms::vbBlack;
}

}  // namespace

// Makes the Lecture menus on the first call and sets their parents and captions on each call. The
// second loop finds the menus by position alone, so both loops must walk LectureChapters() in the
// same order: a chapter's submenu first, then its pages.
void UncertaintyTutor::designLectureMenu() {
  payoff::ui::TutorForm& t = *tutor_;
  // The test for an empty list keeps a later design of the window from making a second set.
  // pageItems_ has one slot more than there are pages, so that a page number is its own index;
  // slot 0 stays null.
  if (lectureMenus_.empty()) {
    // The menus are controls of the tutor window, made once with it.
    pageItems_.assign(kLecturePages + 1, nullptr);
    // Indexed by chapter, so LectureChapters() may hold at most five chapters, and their pages
    // together at most kLecturePages, or the writes below leave their arrays.
    static const char* const kItems[] = {"intro1", "uncer", "mnumax1", "mnuaver", "mnumaxreg"};
    int page = 1, chapter = 0;
    for (const LectureChapter& c : LectureChapters()) {
      lectureMenus_.push_back(std::make_unique<forms::Menu>(t, c.menuName));
      for (int i = 1; i <= c.pages; ++i, ++page) {
        lectureMenus_.push_back(std::make_unique<forms::Menu>(t, kItems[chapter], i));
        pageItems_[static_cast<std::size_t>(page)] = lectureMenus_.back().get();
        // The loop goes on changing page, so each item's handler keeps a copy of its own number.
        const int shown = page;
        lectureMenus_.back()->onClick = [this, shown] { LecturePageItem(shown); };
      }
      ++chapter;
    }
  }
  // The design: each chapter a submenu of Lecture, its items the pages.
  std::size_t at = 0;
  for (const LectureChapter& c : LectureChapters()) {
    forms::Menu& sub = *lectureMenus_[at++];
    sub.setParentMenu(&t.mnuLec);
    sub.Caption(c.caption);
    for (int i = 1; i <= c.pages; ++i) {
      forms::Menu& item = *lectureMenus_[at++];
      item.setParentMenu(&sub);
      // Outside the Introduction a chapter's first page is its definition: a chapter of three
      // pages lists "Definition", "Page 2" and "Page 3", while the Introduction starts with "Page
      // 1".
      const bool introduction = std::string(c.title) == "Introduction";
      item.Caption(i == 1 && !introduction ? "&Definition" : "Page &" + std::to_string(i));
    }
  }
}

void UncertaintyTutor::LecturePageItem(int page) {
  payoff::ui::TutorForm& t = *tutor_;
  // Checks the menu's state itself, so a direct call is refused whenever a click would be, as in
  // certification, where the Lecture menu is off.
  if (!t.IsLoaded() || !t.mnuLec.Enabled()) return;
  ShowLecturePage(page);
}

// The sign of delta picks the button whose state is tested. ShowLecturePage turns that button off
// on reaching the first or last page, so the focus goes back to it only if it is still on.
void UncertaintyTutor::NextLecturePage(int delta) {
  payoff::ui::TutorForm& t = *tutor_;
  forms::CommandButton& b = delta > 0 ? t.cmdnext : t.cmdprev;
  if (!t.IsLoaded() || !b.Visible() || !b.Enabled()) return;
  ShowLecturePage(lecturePage_ + delta);
  if (b.Enabled()) b.SetFocus();
}

// Draws one page: the old page's controls are hidden, both buttons turned on, the text drawn, and
// last the buttons and the menu item that lead nowhere are turned off. The table or grid is added
// in the callback given to drawTutorPage, so that it goes into the same transcript record as the
// text. A page out of range changes nothing.
void UncertaintyTutor::ShowLecturePage(int page) {
  if (page < 1 || page > kLecturePages) return;
  const shell::ShellState& sh = shell::state();
  payoff::ui::TutorForm& t = *tutor_;
  forms::Screen().MousePointer(11);
  t.HidePageControls();
  p_.TutorMode = 0;
  for (forms::CommandButton* b : {&t.cmdprev, &t.cmdnext}) {
    b->Visible(true);
    b->Enabled(true);
  }
  resetTutorPage();
  lecturePage_ = page;
  // Puts both labels back to their usual places, since an earlier page's regret grid may have
  // moved them. For the other grids fillExampleGrid sets only the top of lblsp, so its left edge
  // comes from here.
  t.lbldol.Move(800 * sh.XFactor, 3000 * sh.YFactor);
  t.lblsp.Move(2500 * sh.XFactor, 1500 * sh.YFactor);
  t.lblsp.Caption("Profits under different levels of market demand");
  const LecturePage lp = Lecture(page);
  drawTutorPage(lp.page, [&](platform::transcript::Shown& record) {
    // The callback runs after the text is printed, so CurrentY still tells where the text ended;
    // the ruled table starts one text height below that, plus its own gap.
    const double bottom = t.CurrentY() + t.TextHeight("X");
    const double margin = t.TextWidth("x") * (lp.page.column - 1);
    if (lp.table.kind == RuledTable::Kind::Payoff)
      drawRuledTable(lp.table, margin + 400 * sh.XFactor, bottom + 400 * sh.YFactor);
    else if (lp.table.kind == RuledTable::Kind::Criterion)
      drawRuledTable(lp.table, margin, bottom + 150 * sh.YFactor);
    if (lp.table.kind != RuledTable::Kind::None)
      record.tables.push_back({"ruled", lp.table.values});
    if (lp.grid.shown) {
      fillExampleGrid(lp.grid);
      std::vector<std::vector<std::string>> rows;
      for (const auto& row : lp.grid.rows) {
        std::vector<std::string> cells;
        for (const GridCell& c : row) cells.push_back(c.text);
        rows.push_back(cells);
      }
      record.tables.push_back({"grid", rows});
    }
  });
  if (page == 1) t.cmdprev.Enabled(false);
  if (page == kLecturePages) t.cmdnext.Enabled(false);
  // Only the item of the page on show is off, which marks it in the menu and keeps it from being
  // drawn again.
  for (int i = 1; i <= kLecturePages; ++i)
    if (forms::Menu* m = pageItems_[static_cast<std::size_t>(i)]) m->Enabled(i != page);
  forms::Screen().MousePointer(0);
}

void UncertaintyTutor::fillExampleGrid(const ExampleGrid& grid) {
  const shell::ShellState& sh = shell::state();
  payoff::ui::TutorForm& t = *tutor_;
  forms::Spread& g = t.Spread1;
  // Kept for RevealNextResult, which takes its values from here on later clicks.
  shownGrid_ = grid;
  g.ReDraw(false);
  g.Protect(false);
  g.ClearAll();
  const int rows = static_cast<int>(grid.rows.size());
  // The column count comes from the first row, so no later row may be shorter. A grid without rows
  // gives no columns.
  const int cols = rows > 0 ? static_cast<int>(grid.rows[0].size()) : 0;
  g.MaxRows(rows);
  g.MaxCols(cols);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      const GridCell& cell =
          grid.rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      g.SetText(c, r, cell.text);
      g.SetCellColors(c, r, forms::Spread::kNoCellColor, lectureInk(cell.ink));
      g.SetCellFont(c, r,
                    forms::Font{"MS Sans Serif", (r == 1 ? 9.75f : 8.25f) * sh.FontFactor, true});
      g.Lock(c, r, true);
    }
  g.ColWidth(1, 15 * sh.XFactor);
  for (int c = 2; c <= cols; ++c) g.ColWidth(c, grid.valueWidth * sh.XFactor);
  for (int r = 1; r <= rows; ++r) g.RowHeight(r, 12.75 * sh.YFactor);
  g.Move(grid.left * sh.XFactor, grid.top * sh.YFactor);
  // A little room beyond the cells, so that no scroll bar is needed.
  payoff::ui::FitGridToCells(g, 90);
  g.Protect(true);
  g.ReDraw(true);
  g.Visible(true);
  // Its labels: the caption over it and the footnote under it.
  const bool regretTable = grid.caption == "Regrets";
  t.lblsp.Caption(grid.caption);
  // Three layouts: a regret table that is complete, a regret table whose last column is revealed
  // by clicks, and any other grid.
  if (regretTable && grid.reveal.empty()) {
    t.lblsp.Move(5000 * sh.XFactor, 2100 * sh.YFactor);
    t.lbldol.Move(1500 * sh.XFactor, 3600 * sh.YFactor);
  } else if (regretTable) {
    t.lblsp.Move(3500 * sh.XFactor, 1400 * sh.YFactor);
    t.lbldol.Move(550 * sh.XFactor, 3000 * sh.YFactor);
  } else {
    t.lblsp.Top(1400 * sh.YFactor);
  }
  // Replaces the top that the Move calls above gave lbldol, of which only the left edge stays. It
  // needs the grid's final height, so it follows FitGridToCells.
  t.lbldol.Top(g.Top() + g.Height() + 100 * sh.YFactor);
  t.lblsp.Visible(true);
  t.lbldol.Visible(true);
  revealStep_ = 1;
  t.Command1.Visible(!grid.reveal.empty());
  t.Command1.Enabled(!grid.reveal.empty());
}

// Each click writes the next value, in red, into the grid's last column. Row 1 holds the headings,
// so value n goes to row n + 1: three values fill rows 2, 3 and 4, and the third click turns the
// button off.
void UncertaintyTutor::RevealNextResult() {
  payoff::ui::TutorForm& t = *tutor_;
  if (!t.IsLoaded() || !t.Command1.Visible() || !t.Command1.Enabled()) return;
  const std::vector<std::string>& values = shownGrid_.reveal;
  if (revealStep_ < 1 || revealStep_ > static_cast<int>(values.size())) return;
  forms::Spread& g = t.Spread1;
  const int col = g.MaxCols();
  g.Protect(false);
  g.SetText(col, revealStep_ + 1, values[static_cast<std::size_t>(revealStep_ - 1)]);
  g.SetCellColors(col, revealStep_ + 1, forms::Spread::kNoCellColor, forms::RGB(255, 0, 0));
  g.Protect(true);
  platform::transcript::write(
      shell::OutsideShown({.mode = modeName(), .problem = cycle_.question()},
                          values[static_cast<std::size_t>(revealStep_ - 1)],
                          {shell::WindowTable("reveal", std::to_string(revealStep_))}));
  if (revealStep_ == static_cast<int>(values.size()))
    t.Command1.Enabled(false);
  else
    ++revealStep_;
}

// Rules and fills a five-row table with its top left corner at x0, y0. The right edge stands one
// slot short of the full width: at factor 1 a criterion table has slots of 9500 / 6 = 1583 and
// ends 7917 from x0, a payoff table has slots of 1800 and ends at 7200.
void UncertaintyTutor::drawRuledTable(const RuledTable& table, double x0, double y0) {
  const shell::ShellState& sh = shell::state();
  payoff::ui::TutorForm& t = *tutor_;
  const bool criterion = table.kind == RuledTable::Kind::Criterion;
  const double width = criterion ? 9500 : 9000, height = criterion ? 2500 : 2200;
  const int rows = 5, slotCount = criterion ? 6 : 5;
  const double rowH = height / rows * sh.YFactor, slot = width / slotCount * sh.XFactor;
  const double right = x0 + (slotCount - 1) * slot, bottom = y0 + rows * rowH;
  t.DrawWidth(1);
  // The line under the title row starts after the first slot, so the first column's top two rows
  // stay one open cell.
  for (int i = 0; i <= rows; ++i)
    t.Line(i == 1 ? x0 + slot : x0, y0 + i * rowH, right, y0 + i * rowH, forms::vbBlack);
  for (double x : {x0, x0 + slot, right}) t.Line(x, y0, x, bottom, forms::vbBlack);
  // The inner uprights start below the title row, which leaves the title one wide cell across the
  // columns.
  for (int k = 2; k <= slotCount - 2; ++k)
    t.Line(x0 + k * slot, y0 + rowH, x0 + k * slot, bottom, forms::vbBlack);
  const auto at = [&](double x, double y, const std::string& text, forms::Color colour) {
    t.ForeColor(colour);
    t.CurrentX(x);
    t.CurrentY(y);
    t.PrintPart(text);
  };
  const double inset = (rowH - t.TextHeight("X")) / 2;
  at(x0 + 2000 * sh.XFactor, y0 + inset, table.title, forms::vbBlack);
  const char* headings[] = {"High", "Moderate", "Low"};
  at(x0 + 100 * sh.XFactor, y0 + rowH + inset, "Alternatives", forms::RGB(0, 0, 255));
  for (int k = 0; k < 3; ++k)
    at(x0 + (k + 1) * slot + 150 * sh.XFactor, y0 + rowH + inset, headings[k],
       forms::RGB(0, 0, 255));
  if (criterion)
    at(x0 + 4 * slot + 150 * sh.XFactor, y0 + rowH + inset, table.resultHeading,
       forms::RGB(0, 0, 255));
  static const char* const kNames[] = {"Small Refinery", "Large Refinery", "Very Large Refinery"};
  for (int a = 0; a < 3; ++a) {
    // Rows 0 and 1 hold the title and the headings, so alternative a stands in row a + 2.
    // table.chosen counts from 1.
    const double y = y0 + (a + 2) * rowH;
    const forms::Color ink = table.chosen == a + 1 ? forms::RGB(255, 0, 0) : forms::vbBlack;
    if (a == 2 && t.TextWidth(kNames[a]) > slot - 150 * sh.XFactor) {
      // Too long for its slot: over two lines, a whole line apart where the
      // row has the room (else closer, so that both stay inside the row).
      const double line = t.TextHeight("X");
      // With a row of 500 and a line of 200, the inset is 150, the room 250 and the lines stand
      // 200 apart. With 440 and 260 the room is only 150, and the lower limit of 0.8 lines gives
      // 208.
      const double apart = std::max(line * 0.8, std::min(line, rowH - inset / 3 - line));
      at(x0 + 100 * sh.XFactor, y + inset / 3, "Very Large", ink);
      at(x0 + 100 * sh.XFactor, y + inset / 3 + apart, " Refinery", ink);
    } else {
      at(x0 + 100 * sh.XFactor, y + inset, kNames[a], ink);
    }
    const std::vector<std::string>& row = table.values[static_cast<std::size_t>(a)];
    for (std::size_t k = 0; k < row.size(); ++k) {
      // Index 3 is the result column. The texts are compared, so tied results that equal redValue
      // all turn red.
      const bool red = k == 3 && row[k] == table.redValue;
      at(x0 + static_cast<double>(k + 1) * slot + 150 * sh.XFactor, y + inset, row[k],
         red ? forms::RGB(255, 0, 0) : forms::vbBlack);
    }
  }
  at(criterion ? x0 : x0 + 100 * sh.XFactor, bottom + 150 * sh.YFactor,
     "(* Value in dollar millions)", forms::vbBlack);
  t.ForeColor(forms::vbBlack);
}

}  // namespace uncertainty::ui
