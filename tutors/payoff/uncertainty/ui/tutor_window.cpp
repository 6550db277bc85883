// The decision-making tutor's teaching window: opened on its cover from
// the answer window's Tutor button, or on the hint or the solution of the
// current step from the wrong-answer box; its Hint, Solution and Close.
#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/frame/state.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/session/outside_records.h"
#include "tutors/payoff/lib/ui/answer_grid.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"

namespace uncertainty::ui {

namespace {

// Headings: 12 points x FontFactor, 14 x at 1.28, 15 x at 1.6.
float BannerFontSize() {
  // Gives 12 points at factor 1, 17.92 at 1.28 and 24 at 1.6. The factors are matched exactly; a
  // value in between takes the base of 12.
  const float f = shell::state().FontFactor;
  return (f == 1.6f ? 15.0f : f == 1.28f ? 14.0f : 12.0f) * f;
}

}  // namespace

// The hint, solution, page and reveal methods test their control's state themselves, so they can
// also be called without a click.
void UncertaintyTutor::wireTutor() {
  payoff::ui::TutorForm& t = *tutor_;
  t.onActivate = [this] { tutorActivated(); };
  t.mnuHint.onClick = [this] { TutorHint(); };
  t.mnuAnswer.onClick = [this] { TutorSolution(); };
  t.mnuClose.onClick = [this] { TutorClose(); };
  t.onDesign = [this] { designLectureMenu(); };
  t.cmdnext.onClick = [this] { NextLecturePage(1); };
  t.cmdprev.onClick = [this] { NextLecturePage(-1); };
  t.Command1.onClick = [this] { RevealNextResult(); };
}

void UncertaintyTutor::OpenTutorButton() {
  if (!cycle_.practice() || !answer_->IsLoaded()) return;
  openTutor(0);
}

// Opens the window on the cover (mode 0), the hint (1) or the solution (2). The mode is only
// stored here; tutorActivated reads it once the window comes up. The session's controls and the
// parent window are turned off first, and TutorClose turns them on again.
void UncertaintyTutor::openTutor(int mode) {
  const shell::ShellState& s = shell::state();
  p_.TutorMode = static_cast<std::int16_t>(mode);
  // Zero lets TutorHint choose the alternative anew from the answer grid's active row.
  if (mode == 1 && cycle_.step() == 1) HintAlternative = 0;
  DisableControls();
  parent().Enabled(false);
  payoff::ui::TutorForm& t = *tutor_;
  if (!t.IsLoaded()) t.Load();
  t.HidePageControls();
  // TutorClose leaves the window far to the right, so its left edge must be set again on each
  // opening.
  t.Left(420 * s.XFactor + (s.FactorSnapped != 0 ? parent().Left() : 0));
  if (s.FactorSnapped != 0) t.Top(parent().Top() + 600 * s.YFactor);
  const bool certification = cycle_.certification();
  lecturePage_ = 1;
  t.mnuLec.Enabled(!certification);
  t.mnuHint.Enabled(!certification);
  t.mnuAnswer.Enabled(true);
  t.Show(forms::vbModal, &parent());
  // Closed other than by its Close menu (an unattended run without a step left).
  if (t.IsLoaded() && TutorActive != 0) TutorClose();
}

// Gives the menus the state of a fresh page. Callers that turn an item off for the page they show
// must do so after this call, or it is turned on again.
void UncertaintyTutor::resetTutorPage() {
  payoff::ui::TutorForm& t = *tutor_;
  t.Picture2.Visible(false);
  t.tspread.Visible(false);
  t.ForeColor(forms::vbBlack);
  t.mnuAnswer.Enabled(true);
  const bool open = !cycle_.certification();
  t.mnuHint.Enabled(open);
  t.mnuLec.Enabled(open);
}

void UncertaintyTutor::tutorActivated() {
  payoff::ui::TutorForm& t = *tutor_;
  resetTutorPage();
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&t.lbldol, &t.Spread1, &t.Command1, &t.Picture2})
    c->Visible(false);
  // -1 means that the page for this opening was already chosen, so a further activation does not
  // draw the hint or the solution again.
  if (TutorActive == -1) return;
  TutorActive = -1;
  if (p_.TutorMode == 1) {
    TutorHint();
  } else if (p_.TutorMode == 2) {
    TutorSolution();
  } else {
    t.Picture2.Visible(true);
    platform::transcript::write(shell::OutsideShown(
        {.mode = modeName(), .problem = cycle_.question(), .step = ShownStep(p_, cycle_.step())},
        {}, {shell::WindowTable("tutor", "Tutor")}));
  }
  // Comes after the page is drawn, because drawing it resets the menus.
  if (cycle_.certification()) {
    t.mnuHint.Enabled(false);
    t.mnuLec.Enabled(false);
    if (session_.SolutionShown == 1) t.mnuAnswer.Enabled(false);
  }
}

// Prints the page's lines, fills its grid if it has one, lets the caller add more, and only then
// writes the single transcript record for all of it.
void UncertaintyTutor::drawTutorPage(
    const TutorPage& page, const std::function<void(platform::transcript::Shown&)>& more) {
  const shell::ShellState& sh = shell::state();
  payoff::ui::TutorForm& t = *tutor_;
  t.Cls();
  t.Caption(page.caption);
  const float body = 9.75f * sh.FontFactor;
  t.FontSize(body);
  t.CurrentY(page.top * sh.YFactor);
  t.CurrentX(0);
  t.Tab(page.column);
  // The cursor's place after Tab is read back as the left margin at which each line starts.
  const double margin = t.CurrentX();
  double lineTop = t.CurrentY();
  // A line under a heading in the banner size stands lower by the difference.
  t.FontSize(BannerFontSize());
  const double bannerExtra = t.TextHeight("X");
  t.FontSize(body);
  const double extra = bannerExtra - t.TextHeight("X");
  bool underBanner = false;
  shell::PageSurface surface(t, shell::PageFactors::FromShell());
  shell::RunWriting how;
  how.pointsScale = 1;
  how.raiseUnit = t.toPixelsH(sh.YFactor);
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const PageLine& line = page.lines[i];
    // lineTop adds up from line to line. With a banner 60 taller than body text, a gap of 300 at
    // factor 1 becomes 360 under a heading.
    if (i > 0) lineTop += line.gapBefore * sh.YFactor + (underBanner ? extra : 0);
    underBanner = false;
    // The runs' sizes at this screen: the banner's, and the lifted comma's.
    shell::TextRuns runs = line.pieces;
    for (shell::TextRun& r : runs) {
      // The heading test must see the marker value kBannerPoints, so it comes before the size is
      // replaced by the real one.
      underBanner |= r.points == kBannerPoints;
      if (r.points == kBannerPoints) r.points = BannerFontSize();
      if (r.points == kCommaPoints) r.points = static_cast<float>(kCommaPoints) * sh.FontFactor;
    }
    t.CurrentX(margin);
    t.CurrentY(lineTop);
    shell::PrintRuns(surface, runs, how);
  }
  t.ForeColor(forms::vbBlack);
  platform::transcript::Shown s = shell::OutsideShown(
      {.mode = modeName(), .problem = cycle_.question(), .step = ShownStep(p_, cycle_.step())},
      PageText(page), {shell::WindowTable("tutor", page.caption)});
  // The hint and solution grid is tspread; the lecture has its own, Spread1. Its columns too are
  // counted from the first row.
  if (page.showsGrid) {
    forms::Spread& g = t.tspread;
    g.ReDraw(false);
    g.Visible(false);
    g.Protect(false);
    g.ClearAll();
    const int rows = static_cast<int>(page.grid.rows.size());
    const int cols = rows > 0 ? static_cast<int>(page.grid.rows[0].size()) : 0;
    g.MaxRows(rows);
    g.MaxCols(cols);
    std::vector<std::vector<std::string>> shown;
    for (int r = 1; r <= rows; ++r) {
      std::vector<std::string> row;
      for (int c = 1; c <= cols; ++c) {
        const GridCell& cell =
            page.grid.rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
        g.SetText(c, r, cell.text);
        g.SetCellColors(c, r, forms::Spread::kNoCellColor, InkColour(cell.ink));
        const bool heading = r == 1;
        g.SetCellFont(
            c, r, forms::Font{"MS Sans Serif", (heading ? 9.75f : 8.25f) * sh.FontFactor, true});
        g.Lock(c, r, true);
        row.push_back(cell.text);
      }
      shown.push_back(row);
    }
    g.ColWidth(1, 15 * sh.XFactor);
    // The last column gets 10 instead of 9. With a single column the first width of 15 stands.
    for (int c = 2; c < cols; ++c) g.ColWidth(c, 9 * sh.XFactor);
    if (cols > 1) g.ColWidth(cols, 10 * sh.XFactor);
    for (int r = 1; r <= rows; ++r) g.RowHeight(r, 12.75 * sh.YFactor);
    payoff::ui::FitGridToCells(g);
    g.Protect(true);
    g.ReDraw(true);
    g.Visible(true);
    t.lblsp1.Caption(page.grid.caption);
    t.lblsp1.Move(page.grid.captionLeft * sh.XFactor, page.grid.captionTop * sh.YFactor);
    t.lblsp1.Visible(true);
    s.tables.push_back({"grid", shown});
  }
  // The caller's addition must come before the write, since it puts its tables into this record.
  if (more) more(s);
  platform::transcript::write(s);
}

void UncertaintyTutor::TutorHint() {
  payoff::ui::TutorForm& t = *tutor_;
  if (!t.IsLoaded() || !t.mnuHint.Enabled() || !cycle_.running()) return;
  forms::Screen().MousePointer(11);
  p_.TutorMode = 0;
  t.HidePageControls();
  t.cmdprev.Visible(false);
  t.cmdnext.Visible(false);
  resetTutorPage();
  if (cycle_.step() == 1 && HintAlternative == 0) {
    const forms::Spread& g = answer_->aspread;
    // Row 1 is the heading, so active row 3 means alternative 2; rows 0 and 1 fall back to
    // alternative 1.
    HintAlternative = static_cast<std::int16_t>(std::max(1, g.Row() - 1));
  }
  // TutorMode was cleared above and is set again before the page is made, because HintPage and
  // ShownStep both read p_.
  if (cycle_.step() == 1 && p_.problem.CriterionKind == kMinimaxRegret) p_.TutorMode = 1;
  drawTutorPage(HintPage(p_, cycle_.step(), HintAlternative));
  // The wrong-answer box reads this: its second button then offers the solution instead of the
  // hint. NextProblem and NextStep set it back to 0.
  p_.HintShown = -1;
  t.mnuHint.Enabled(false);
  forms::Screen().MousePointer(0);
}

void UncertaintyTutor::TutorSolution() {
  payoff::ui::TutorForm& t = *tutor_;
  if (!t.IsLoaded() || !t.mnuAnswer.Enabled() || !cycle_.running()) return;
  forms::Screen().MousePointer(11);
  p_.TutorMode = 0;
  t.HidePageControls();
  t.cmdprev.Visible(false);
  t.cmdnext.Visible(false);
  resetTutorPage();
  // Makes TutorClose show the answer beside the step, and keeps EnableSessionWindows from opening
  // the step's input again.
  session_.SolutionShown = 1;
  drawTutorPage(SolutionPage(p_, cycle_.step()));
  t.mnuAnswer.Enabled(false);
  if (cycle_.certification()) {
    t.mnuHint.Enabled(false);
    t.mnuLec.Enabled(false);
  }
  forms::Screen().MousePointer(0);
}

// Puts the window back to its cover state, off to the right, before hiding it, so that the next
// opening does not start from an old page. TutorActive must be 0 before Hide, because openTutor
// tests it as soon as its modal Show returns.
void UncertaintyTutor::TutorClose() {
  payoff::ui::TutorForm& t = *tutor_;
  if (!t.IsLoaded()) return;
  const shell::ShellState& sh = shell::state();
  p_.TutorMode = 0;
  t.Move(30000 * sh.XFactor, 700 * sh.YFactor, 8830 * sh.XFactor, 6420 * sh.YFactor);
  resetTutorPage();
  TutorActive = 0;
  t.cmdprev.Visible(false);
  t.cmdnext.Visible(false);
  t.Picture2.Visible(true);
  t.Caption("Tutor");
  t.Cls();
  parent().Enabled(true);
  t.Hide();
  EnableControls();
  // After a solution the student does not answer this step any more; the right answer is shown in
  // the answer window.
  if (session_.SolutionShown == 1 && cycle_.running()) driver_.ShowAnswer();
}

}  // namespace uncertainty::ui
