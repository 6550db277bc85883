// The expected-value tutor's teaching window: opened on its cover from the
// answer window's Tutor button, or on the next hint or the solution of the
// current step from the wrong-answer box; its lecture pages, hints,
// solution and Close, which gives the step away once the solution was seen.
#include <algorithm>

#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/payoff/perfectinfo/ui/view_printer.h"

namespace perfectinfo::ui {

// Menus and buttons call the same public methods as the script verbs, so both meet the same
// checks. The index is captured by value: page[0] opens page 1.
void PerfectInfoTutor::wireTutor() {
  TutorWindow& t = *tutor_;
  t.onActivate = [this] { tutorActivated(); };
  for (int i = 0; i < 6; ++i)
    t.page[static_cast<std::size_t>(i)]->onClick = [this, i] { TutorPage(i + 1); };
  t.Command1.onClick = [this] { TutorNextPage(1); };
  t.Command2.onClick = [this] { TutorNextPage(-1); };
  t.Command3.onClick = [this] { TutorHintButton(); };
  t.hint1.onClick = [this] { TutorHint(1); };
  t.hint2.onClick = [this] { TutorHint(2); };
  t.dhint.onClick = [this] { TutorSingleHint(); };
  t.mnuAnswer.onClick = [this] { TutorSolution(); };
  t.mnuClose.onClick = [this] { TutorClose(); };
}

// Clearing the hint request makes tutorActivated pass over the hints, so with no wrong-answer box
// open the window starts on its cover.
void PerfectInfoTutor::TutorButton() {
  AnswerWindow& a = *answer_;
  if (!cycle_.practice() || !a.IsLoaded() || !a.cmdTutor.Enabled()) return;
  g_.TutorHintRequest = 0;
  openTutor();
}

// With FactorSnapped set, the window is placed relative to the main window; otherwise only its
// left edge is set and its top stays as it was.
void PerfectInfoTutor::placeTutor() {
  const shell::ShellState& s = shell::state();
  TutorWindow& t = *tutor_;
  if (s.FactorSnapped != 0)
    t.Move(parent().Left() + 420 * s.XFactor, parent().Top() + 400 * s.YFactor);
  else
    t.Left(420 * s.XFactor);
}

// Locks the frame, prepares the page and then shows the window modally. TutorClose undoes the
// locking, so each way out has to pass through it.
void PerfectInfoTutor::openTutor() {
  DisableControls();
  parent().Enabled(false);
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded()) t.Load();
  if (session_.WrongBoxOpen == 1) t.Picture2.Visible(false);
  placeTutor();
  // The set-up of a fresh opening runs here rather than on activation: a
  // window shown again straight after it was hidden is not always activated.
  tutorActivated();
  // The modal call comes back once the window is hidden. TutorClose has set TutorActive to 0 by
  // then, so the test below does not close it a second time.
  t.Show(forms::vbModal, &parent());
  // Closed other than by its Close menu (an unattended run with no step left).
  if (t.IsLoaded() && g_.TutorActive != 0) TutorClose();
}

// Called both by openTutor and by the window's activation. TutorActive at -1 marks an opening
// already set up, so a later activation does not throw the reader back to the start or forget that
// the solution was seen. TutorClose sets it to 0 for the next opening.
void PerfectInfoTutor::tutorActivated() {
  if (g_.TutorActive == -1) return;
  TutorWindow& t = *tutor_;
  g_.LecturePage = 1;
  g_.SolutionShown = 0;
  g_.TutorActive = -1;
  const int step = cycle_.step();
  t.mnuhint.Visible(step != 3);
  t.dhint.Visible(step == 3);
  resetTutorPage();
  // A request from the wrong-answer box takes the first hint not yet seen. Both flags are 0 at
  // first and showHint sets them to -1, so in step 1 the first request gives Hint 1 and the next
  // Hint 2.
  if (g_.TutorHintRequest == -1) {
    if (step == 3) {
      t.Cls();
      TutorSingleHint();
    } else if (g_.Hint1Shown == 0) {
      TutorHint(1);
    } else if (g_.Hint2Shown == 0) {
      TutorHint(2);
    }
    placeTutor();
    t.Enabled(true);
  } else if (session_.WrongBoxOpen == 1) {
    t.Picture2.Visible(false);
    TutorSolution();
    if (cycle_.certification()) {
      t.mnuhint.Enabled(false);
      t.dhint.Enabled(false);
      t.mnuLec.Enabled(false);
    }
    placeTutor();
  } else {
    t.Cls();
    t.Picture2.Visible(true);
    t.Caption("Tutor");
    placeTutor();
    // The cover has no TutorView and does not pass through drawView, so what is shown is reported
    // to the driver here.
    driver_.WriteShown({{}, {{"window", {{"tutor", "Tutor"}}}}}, step);
  }
}

// Brings the window back to a neutral state between pages. Callers run it first and gray the item
// they show afterwards, since it enables the items again.
void PerfectInfoTutor::resetTutorPage() {
  TutorWindow& t = *tutor_;
  t.Picture2.Visible(false);
  t.ForeColor(forms::vbBlack);
  t.mnuAnswer.Enabled(true);
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&t.Command1, &t.Command2, &t.Command3})
    c->Visible(false);
  for (auto& p : t.page) p->Enabled(true);
  t.Label1.Visible(false);
  t.ss2.Visible(false);
  // In certification the hint and lecture menus are left as they are, so their graying outlasts a
  // change of page.
  if (cycle_.certification()) return;
  t.mnuhint.Enabled(true);
  t.hint1.Enabled(true);
  t.hint2.Enabled(true);
  t.dhint.Enabled(true);
  t.mnuLec.Enabled(true);
}

void PerfectInfoTutor::TutorPage(int page) {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded() || !t.Visible() || page < 1 || page > 6) return;
  // The page on show has its own menu item grayed, so asking for it again does nothing.
  if (!t.mnuLec.Enabled() || !t.page[static_cast<std::size_t>(page - 1)]->Enabled()) return;
  g_.LecturePage = static_cast<std::int16_t>(page);
  resetTutorPage();
  showLecturePage();
}

void PerfectInfoTutor::TutorNextPage(int delta) {
  TutorWindow& t = *tutor_;
  forms::CommandButton& b = delta > 0 ? t.Command1 : t.Command2;
  if (!t.IsLoaded() || !b.Visible() || !b.Enabled()) return;
  // The clamp keeps the page in 1 to 6: from page 6, a step of 1 gives 7 and is brought back to 6.
  g_.LecturePage = static_cast<std::int16_t>(std::clamp(g_.LecturePage + delta, 1, 6));
  resetTutorPage();
  t.Cls();
  showLecturePage();
  // Focus stays on the button just used, unless the new page grayed it; showLecturePage has then
  // moved the focus to the other one.
  if (b.Enabled() && b.Visible()) b.SetFocus();
}

void PerfectInfoTutor::showLecturePage() {
  TutorWindow& t = *tutor_;
  const int page = g_.LecturePage;
  // The reset before this call enabled all six items, so just the current page ends up grayed.
  t.page[static_cast<std::size_t>(page - 1)]->Enabled(false);
  t.Command1.Visible(true);
  t.Command2.Visible(true);
  t.Picture2.Visible(false);
  t.Command1.Enabled(page != 6);
  t.Command2.Enabled(page != 1);
  drawView(LecturePage(page));
  if (page == 1 && t.Command1.Visible()) t.Command1.SetFocus();
  if (page == 6 && t.Command2.Visible()) t.Command2.SetFocus();
}

void PerfectInfoTutor::TutorHint(int number) {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded() || !cycle_.running() || cycle_.step() == 3) return;
  if (!t.mnuhint.Enabled() || !t.mnuhint.Visible()) return;
  // A hint on show has its item grayed, so it is not drawn again.
  if (!(number == 1 ? t.hint1 : t.hint2).Enabled()) return;
  resetTutorPage();
  g_.HintNumber = static_cast<std::int16_t>(number);
  showHint();
}

void PerfectInfoTutor::TutorSingleHint() {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded() || !cycle_.running() || cycle_.step() != 3) return;
  if (!t.dhint.Enabled() || !t.dhint.Visible()) return;
  resetTutorPage();
  // Must follow the reset, which enables this item outside certification.
  t.dhint.Enabled(false);
  g_.HintNumber = 1;
  showHint();
}

void PerfectInfoTutor::TutorHintButton() {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded() || !t.Command3.Visible() || !t.Command3.Enabled()) return;
  // The button's caption serves as its state: "&Next Hint" means that Hint 1 is on show, so a
  // click leads to Hint 2, and the other caption leads back.
  if (t.Command3.Caption() == "&Next Hint") {
    TutorHint(2);
    t.Command3.Caption("&Prev Hint");
  } else {
    TutorHint(1);
    t.Command3.Caption("&Next Hint");
  }
}

// Draws the hint chosen in HintNumber and records it as seen. Steps 1 and 2 offer a button to the
// other hint; step 3 has a single hint, recorded in Hint1Shown, and no button.
void PerfectInfoTutor::showHint() {
  TutorWindow& t = *tutor_;
  const int step = cycle_.step();
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&t.Command1, &t.Command2, &t.Command3, &t.Picture2})
    c->Visible(false);
  t.Command3.Top(t.Command1.Top());
  if (step == 3) {
    g_.Hint1Shown = -1;
    t.dhint.Enabled(false);
  } else if (g_.HintNumber == 1) {
    t.Command3.Caption("&Next Hint");
    t.Command3.Visible(true);
    t.hint1.Enabled(false);
    t.hint2.Enabled(true);
    g_.Hint1Shown = -1;
  } else {
    t.Command3.Caption("&Prev Hint");
    t.Command3.Visible(true);
    t.hint2.Enabled(false);
    t.hint1.Enabled(true);
    g_.Hint2Shown = -1;
  }
  drawView(HintView(g_.problem, g_.solution, step, g_.HintNumber));
}

void PerfectInfoTutor::TutorSolution() {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded() || !cycle_.running() || !t.mnuAnswer.Enabled()) return;
  // TutorClose reads this flag and gives the step's answer away if it is set.
  g_.SolutionShown = 1;
  resetTutorPage();
  if (!cycle_.certification() && cycle_.step() == 3) t.dhint.Enabled(true);
  // Grayed after the reset, which enables it; a second call while the solution is on show returns
  // at the top.
  t.mnuAnswer.Enabled(false);
  if (cycle_.certification()) {
    t.mnuhint.Enabled(false);
    t.dhint.Enabled(false);
    t.mnuLec.Enabled(false);
  }
  showSolution();
}

void PerfectInfoTutor::showSolution() {
  TutorWindow& t = *tutor_;
  forms::Screen().MousePointer(11);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &t.ss2, &t.Label1, &t.Command1, &t.Command2, &t.Picture2, &t.Command3})
    c->Visible(false);
  drawView(SolutionView(g_.problem, g_.solution, cycle_.step()));
  forms::Screen().MousePointer(0);
}

// Lecture pages, hints and solutions all come through here: the window is cleared, the text
// printed, the grid filled if the view has one, and the same content passed to the driver under
// the current step.
void PerfectInfoTutor::drawView(const TutorView& view) {
  TutorWindow& t = *tutor_;
  t.Cls();
  t.Caption(view.caption);
  PrintView(t, view, TutorBodySize());
  if (view.grid) fillTutorGrid(*view.grid);
  shell::ShownPiece piece{ViewText(view), {{"window", {{"tutor", view.caption}}}}};
  if (view.grid) piece.tables.push_back({"grid", view.grid->rows});
  driver_.WriteShown(piece, cycle_.step());
}

void PerfectInfoTutor::fillTutorGrid(const ViewGrid& grid) {
  const shell::ShellState& sh = shell::state();
  TutorWindow& t = *tutor_;
  forms::Spread& g = t.ss2;
  const int rows = static_cast<int>(grid.rows.size());
  const int cols = rows > 0 ? static_cast<int>(grid.rows[0].size()) : 0;
  // Drawing and protection are off while the cells are written, and come back after the grid has
  // its final size.
  g.ReDraw(false);
  g.Visible(false);
  g.Protect(false);
  g.ClearAll();
  g.MaxRows(rows);
  g.MaxCols(cols);
  for (int r = 1; r <= rows; ++r) {
    // Row heights are in points, which FitGrid turns into twips by 20: 12.75 becomes 255 before
    // scaling.
    g.RowHeight(r, 12.75 * sh.YFactor);
    for (int c = 1; c <= cols; ++c) {
      const auto rr = static_cast<std::size_t>(r - 1), cc = static_cast<std::size_t>(c - 1);
      g.SetText(c, r, grid.rows[rr][cc]);
      // The ink table may be shorter than the rows; a cell without an entry is black.
      const Ink ink =
          rr < grid.inks.size() && cc < grid.inks[rr].size() ? grid.inks[rr][cc] : Ink::Black;
      g.SetCellColors(c, r, forms::Spread::kNoCellColor, InkColour(ink));
      g.Lock(c, r, true);
    }
  }
  const bool store = g_.problem.ScenarioKind == kStore;
  g.ColWidth(1, (store ? 20 : 15) * sh.XFactor);
  for (int c = 2; c <= cols; ++c) g.ColWidth(c, 9 * sh.XFactor);
  // Later widths override earlier ones: with three states and at least four columns, column 3
  // grows from 9 to 12, and a last column headed EMV gets 13.
  if (cols >= 4 && g_.problem.StateCount() == 3) g.ColWidth(3, 12 * sh.XFactor);
  if (grid.rows[0].back() == "EMV") g.ColWidth(cols, 13 * sh.XFactor);
  g.Move(grid.left * sh.XFactor, grid.top * sh.YFactor);
  // Sums the column widths and row heights, so it has to follow all the lines that set them.
  FitGrid(g);
  g.Protect(true);
  g.ReDraw(true);
  g.Visible(true);
  t.Label1.Move(grid.captionLeft * sh.XFactor, grid.captionTop * sh.YFactor);
  t.Label1.Visible(true);
}

void PerfectInfoTutor::TutorClose() {
  TutorWindow& t = *tutor_;
  if (!t.IsLoaded()) return;
  const shell::ShellState& sh = shell::state();
  g_.TutorHintRequest = 0;
  // Happens while the step is still current and before the flags are reset; without a solution
  // seen, the step stays open for another try.
  if (g_.SolutionShown == 1 && cycle_.running()) driver_.ShowAnswer();
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) box.Unload();
  t.Move(30000 * sh.XFactor, 400 * sh.YFactor, 8880 * sh.XFactor, 6720 * sh.YFactor);
  resetTutorPage();
  g_.TutorActive = 0;
  // Cleared so that the next opening from the Tutor button shows the cover and not the solution.
  session_.WrongBoxOpen = 0;
  t.Command1.Visible(false);
  t.Command2.Visible(false);
  t.Picture2.Visible(true);
  t.Caption("Tutor");
  t.mnuhint.Enabled(true);
  t.mnuLec.Enabled(true);
  t.Cls();
  EnableControls();
  t.Left(30000 * sh.XFactor);
  parent().Enabled(true);
  AnswerWindow& a = *answer_;
  if (a.IsLoaded()) {
    // The caption tells whether an answer is still awaited: if so the focus returns to the answer
    // box, otherwise to the button that carries on.
    if (a.cmdSubmit.Caption() == "&Submit Answer") {
      if (a.txtAns.Visible() && a.txtAns.Enabled()) a.txtAns.SetFocus();
    } else if (a.cmdSubmit.Enabled() && a.cmdSubmit.Visible()) {
      a.cmdSubmit.SetFocus();
    }
  }
  // Comes last because hiding the window lets the modal Show in openTutor return.
  t.Hide();
}

}  // namespace perfectinfo::ui
