// The answer flow of the expected-value tutor, as the session driver asks
// it of the windows: each problem drawn and shown, its three steps set up in
// the answer window, the answer taken and checked, the wrong-answer box, the
// correct answer shown, the answer box's character rules, and what the
// pieces shown write to the transcript.
#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/payoff/lib/ui/answer_box.h"
#include "tutors/payoff/lib/ui/answer_grid.h"
#include "tutors/payoff/perfectinfo/engine/steps.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/payoff/perfectinfo/ui/view_printer.h"

namespace perfectinfo::ui {

using payoff::ui::GridRows;

namespace {

constexpr forms::Color kBlue = forms::RGB(0, 0, 255);
constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kGreen = forms::RGB(0, 128, 0);
constexpr forms::Color kMagenta = forms::RGB(255, 0, 255);
constexpr const char* kIncorrect = "Your answer is incorrect.";

// The answer grid's number cells: the payoffs whole with thousands
// separators, the EMV values with two decimals and none.
forms::NumberCell PayoffCell() {
  forms::NumberCell cell;
  cell.decimals = 0;
  cell.separators = true;
  return cell;
}
forms::NumberCell EmvCell() {
  forms::NumberCell cell;
  cell.decimals = 2;
  return cell;
}

// Narrows the columns in proportion when the grid, fitted to them, would
// reach past `right` (twips of its window), so that every column stays in view.
void fitColumns(forms::Spread& g, double right) {
  payoff::ui::FitColumnsWithin(g, right, FitGridBeside(g));
}

}  // namespace

// ---------------------------------------------------------------- problems and steps

void PerfectInfoTutor::showCounters() {
  // In practice the counts stand in the question and step windows, in certification on the
  // scoreboard, and there only while it is loaded. With no set running nothing is written.
  if (cycle_.practice()) {
    question_->ShowCount(cycle_.question(), cycle_.settings().questionsPerSession);
    frmstep_->ShowCount(cycle_.step(), 3);
  } else if (cycle_.certification() && score_->IsLoaded()) {
    score_->currentQnum.Caption(" " + std::to_string(cycle_.question()) + " ");
    score_->lblstep.Caption(" " + std::to_string(cycle_.step()) + " ");
  }
}

// The mode is not needed, since the cycle already knows it. The cycle counts the question and says
// how to go on, and the driver carries that out.
void PerfectInfoTutor::FirstProblem(shell::SessionMode /*mode*/) {
  driver_.Follow(cycle_.NextQuestion());
}

// The engine has counted the problem. Its two records: the problem, then
// the question of its first step.
shell::ShownPiece PerfectInfoTutor::NextProblem() {
  AnswerWindow& a = *answer_;
  // What belongs to the last problem is cleared first. The two hint flags decide whether
  // ShowWrongBox offers a hint or the solution, so left set they would skip the new problem's
  // hints.
  session_.WrongBoxOpen = 0;
  g_.Hint1Shown = 0;
  g_.Hint2Shown = 0;
  resetPreviousValues();
  // The Previous Values are on offer only in step 3; NextStep switches the menu on again there.
  parent().mnuExtra.Enabled(false);
  // The Previous Values of the problem before go with it.
  DataWindow& d = *data_;
  if (d.IsLoaded()) {
    for (forms::Label* l : {&d.Label3, &d.Label4, &d.Label5, &d.Label6}) l->Caption("");
    // The window is moved far to the right instead of being unloaded, so its labels stay
    // available.
    d.Left(30000 * xf());
  }
  showCounters();
  // The order matters: the draw and the generator work on the same memory, the solution needs the
  // finished problem, and the drawing and the answer checks read both from g_.
  const int scenario = DrawScenario(g_.memory, random_, cycle_.question());
  g_.problem = GenerateProblem(scenario, g_.memory, random_);
  g_.solution = Solve(g_.problem);
  a.Cls();
  a.Caption(StepCaption(1));
  a.CurrentX(100 * xf());
  drawProblem();
  printQuestion();
  a.Label2.Visible(false);
  a.lblAns.Visible(false);
  a.lblanswer.Caption("Answer:");
  a.lblanswer.ForeColor(kRed);
  a.lblanswer.Visible(true);
  a.lblanswer.Enabled(true);
  // LastAcceptedText and settingText_ go along because answerChange falls back on the first and
  // stays out while the second is set.
  payoff::ui::ClearAnswerBox(a.txtAns, a.LastAcceptedText, settingText_);
  if (a.Visible() && a.Enabled()) a.txtAns.SetFocus();
  // Both records are written here, the problem under step 0 and the question under its own step,
  // so the piece returned is empty.
  driver_.WriteShown(problemPiece(), 0);
  driver_.WriteShown(stepPiece(), cycle_.step());
  return {{}, {}, false};
}

// The engine has moved to the step: 2 the EMV grid, 3 the value of perfect
// information with the Previous Values.
shell::ShownPiece PerfectInfoTutor::NextStep() {
  AnswerWindow& a = *answer_;
  // The pointer changed here is set back only at the end, so a return added in between would have
  // to restore it as well.
  forms::Screen().MousePointer(11);
  // Hints count per step: the wrong-answer box must offer the new step's first hint again.
  g_.Hint1Shown = 0;
  g_.Hint2Shown = 0;
  a.Label2.Visible(false);
  a.lblAns.Visible(false);
  a.Cls();
  showCounters();
  // Step 2 swaps the answer box for the grid. The other branch is step 3, because step 1 is opened
  // by NextProblem.
  if (cycle_.step() == 2) {
    resetPreviousValues();
    parent().mnuExtra.Enabled(false);
    a.Caption(StepCaption(2));
    a.lblanswer.Visible(false);
    a.txtAns.Visible(false);
    fillAnswerGrid();
  } else {
    parent().mnuExtra.Enabled(true);
    cmdstepans1_->Visible(false);
    cmdStepAns_->Visible(true);
    cmdStepAns_->Enabled(true);
    a.Caption(StepCaption(3));
    a.ss1.Visible(false);
    payoff::ui::ClearAnswerBox(a.txtAns, a.LastAcceptedText, settingText_);
    a.lblanswer.Enabled(true);
    // ShowAnswer turns this label black when it gives an answer away; red marks it as open again.
    a.lblanswer.ForeColor(kRed);
    a.lblanswer.Visible(true);
    // Emptied here and filled by recordData when the window is activated.
    for (forms::Label* l : {&data_->Label3, &data_->Label4, &data_->Label5, &data_->Label6})
      l->Caption("");
    printQuestion();
    if (a.txtAns.Visible() && a.Enabled()) a.txtAns.SetFocus();
  }
  forms::Screen().MousePointer(0);
  // Built last, because stepPiece reads the window's caption and, in step 2, the filled grid.
  return stepPiece();
}

// Prints the step's question from the top and clears the window first, which also removes EMVs
// that ShowAnswer printed beside the grid. The text is drawn on the window itself, so each line is
// placed by hand.
void PerfectInfoTutor::printQuestion() {
  AnswerWindow& a = *answer_;
  a.Cls();
  // The scale 1.6 gets exactly 12 points, where the formula would give 8.25 * 1.6 = 13.2.
  a.FontSize(ff() == 1.6f ? 12.0f : 8.25f * ff());
  const int step = cycle_.step();
  const std::vector<std::string> lines = StepQuestion(step);
  // Step 2 starts higher because its grid begins at 500 scaled twips and the question has to fit
  // above it.
  double y = (step == 2 ? 50 : 100) * yf();
  // The step's term in its colour.
  const char* term = step == 1   ? "Expected Value Under Certainty"
                     : step == 2 ? "EMV "
                                 : "Expected Value of Perfect Information";
  const forms::Color colour = step == 1 ? kBlue : step == 2 ? kGreen : kMagenta;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    a.CurrentX(100 * xf());
    a.CurrentY(y);
    const std::string& line = lines[i];
    // Only the first line is searched for the term; the others print in black. In step 2 the
    // search leaves out the term's closing blank, although the blank is printed with it.
    const std::size_t at = i == 0 ? line.find(step == 2 ? "EMV" : term) : std::string::npos;
    if (at == std::string::npos) {
      a.ForeColor(forms::vbBlack);
      a.Print(line);
    } else {
      const std::string t = step == 2 ? "EMV " : term;
      a.ForeColor(forms::vbBlack);
      // A coloured line goes out in three parts, and only the last uses Print, which ends the
      // line. For the rest to start at the right place, the term printed must be as long as the
      // text skipped.
      a.PrintPart(line.substr(0, at));
      a.ForeColor(colour);
      a.PrintPart(t);
      a.ForeColor(forms::vbBlack);
      a.Print(line.substr(at + t.size()));
    }
    y += 50 * yf() + a.TextHeight();
  }
  a.ForeColor(forms::vbBlack);
}

// Puts the problem's text at the top of its window and then rebuilds the payoff grid from
// ProblemRows. Row 0 of those holds the headings and sets the number of columns, so there must be
// at least one row and no row may be shorter than the first.
void PerfectInfoTutor::drawProblem() {
  const InfoProblem& p = g_.problem;
  ProblemWindow& pw = *problem_;
  pw.Cls();
  pw.ForeColor(forms::vbBlack);
  double y = 50 * yf();
  for (const std::string& line : p.text) {
    pw.CurrentX(100 * xf());
    pw.CurrentY(y);
    pw.Print(line);
    y += pw.TextHeight();
  }
  forms::Spread& g = pw.ss;
  const std::vector<std::vector<std::string>> rows = ProblemRows(p);
  const int cols = static_cast<int>(rows[0].size());
  // The grid is hidden, undrawn and unprotected while it is rebuilt, and the three settings are
  // put back in reverse order at the end.
  g.Visible(false);
  g.ReDraw(false);
  g.Protect(false);
  g.ClearAll();
  g.MaxCols(cols);
  g.MaxRows(static_cast<int>(rows.size()));
  // Three columns mean two states; the narrower grid and its label start further right.
  g.Left((cols == 3 ? 600 : 45) * xf());
  pw.Label2.Left((cols == 3 ? 800 : 225) * xf());
  g.SetCellColors(-1, -1, forms::Spread::kNoCellColor, forms::vbBlack);
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.RowHeight(r, 12.75 * yf());
    for (int c = 1; c <= cols; ++c) {
      // Grid cells count from 1 and the vectors from 0, so cell (1, 1) takes rows[0][0].
      g.SetText(c, r, rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
      g.Lock(c, r, true);
      if (r == 1) g.SetCellColors(c, r, forms::Spread::kNoCellColor, kBlue);
    }
  }
  g.ColWidth(1, (p.ScenarioKind == kStore ? 20 : 15) * xf());
  for (int c = 2; c <= cols; ++c) g.ColWidth(c, 8 * xf());
  if (ff() == 1.6f) g.ColWidth(2, 9 * xf());
  if (cols == 4) g.ColWidth(3, 12 * xf());
  // Has to follow all the ColWidth calls, since it narrows the widths they set; FitGrid then works
  // with the final columns.
  fitColumns(g, pw.ScaleWidth());
  FitGrid(g);
  g.Protect(true);
  g.ReDraw(true);
  g.Visible(true);
  pw.Label1.Visible(true);
  pw.Label2.Visible(true);
}

// Builds the step 2 grid: headings in row 1, one listed alternative per row from row 2 on, names
// in column 1, then the shown states, then the EMV column to be filled in.
void PerfectInfoTutor::fillAnswerGrid() {
  const InfoProblem& p = g_.problem;
  AnswerWindow& a = *answer_;
  forms::Spread& g = a.ss1;
  const std::vector<int> listed = p.Listed();
  const std::vector<int> shown = p.Shown();
  // With two states the EMV column is 4, with three it is 5. typedAnswer, checkStepAnswer,
  // checkSubmitted and AnswerRight work out the same number for themselves, so a change of layout
  // must reach them too.
  const int emvCol = p.StateCount() + 2;
  g.Visible(false);
  g.ReDraw(false);
  g.Protect(false);
  g.ClearAll();
  g.MaxCols(emvCol);
  g.MaxRows(static_cast<int>(listed.size()) + 1);
  g.SetCellColors(-1, -1, forms::Spread::kNoCellColor, forms::vbBlack);
  // The payoffs are whole numbers with separators; the EMV cells take numbers
  // of two decimals.
  g.SetNumberCells(-1, -1, std::nullopt);
  // Starts at row 2 so that the headings remain plain text.
  for (int r = 2; r <= g.MaxRows(); ++r) {
    for (int c = 2; c < emvCol; ++c) g.SetNumberCells(c, r, PayoffCell());
    g.SetNumberCells(emvCol, r, EmvCell());
  }
  g.SetText(1, 1, "Alternatives");
  for (std::size_t i = 0; i < shown.size(); ++i)
    g.SetText(static_cast<int>(i) + 2, 1, StateHeading(p, shown[i]));
  g.SetText(emvCol, 1, "EMV");
  for (std::size_t r = 0; r < listed.size(); ++r) {
    g.SetText(1, static_cast<int>(r) + 2, p.table.name(listed[r]));
    for (std::size_t i = 0; i < shown.size(); ++i)
      g.SetText(static_cast<int>(i) + 2, static_cast<int>(r) + 2,
                std::to_string(p.table.at(shown[i], listed[r])));
  }
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.RowHeight(r, 12.75 * yf());
    // Everything is locked but the EMV cells below their heading, so those are the only cells the
    // student can fill.
    for (int c = 1; c <= emvCol; ++c) g.Lock(c, r, c != emvCol || r == 1);
  }
  for (int c = 1; c <= emvCol; ++c) g.SetCellColors(c, 1, forms::Spread::kNoCellColor, kBlue);
  g.SetCellColors(emvCol, 1, forms::Spread::kNoCellColor, kRed);
  g.ColWidth(1, (p.ScenarioKind == kStore ? 20 : 15) * xf());
  for (int c = 2; c < emvCol; ++c) g.ColWidth(c, 8 * xf());
  // Replaces the width the loop has just given. Column 3 is widened only with three states, when
  // it holds the middle one's longer heading.
  g.ColWidth(2, 7 * xf());
  if (p.StateCount() == 3) g.ColWidth(3, 12 * xf());
  g.ColWidth(emvCol, 9 * xf());
  // The EMV column and the shown answers beside it stay left of the buttons.
  fitColumns(g, a.cmdSubmit.Left() - 900 * xf());
  FitGrid(g);
  g.Top(500 * yf());
  g.Protect(true);
  g.ReDraw(true);
  g.Enabled(true);
  printQuestion();
  g.Visible(true);
  // The remembered cell must agree with the active one, because GridEnter goes by it to tell
  // whether the last row has been reached.
  a.RememberedCol = emvCol;
  a.RememberedRow = 2;
  g.MakeActive(emvCol, 2);
  if (a.Visible() && a.Enabled()) g.SetFocus();
}

// ---------------------------------------------------------------- answers

std::string PerfectInfoTutor::typedAnswer() const {
  // The answer as one text, handed to the driver with each submission. In step 2 the cells are
  // joined by blanks, so 8.8 and 0 give "8.8 0"; the checks read the cells again and do not use
  // this text.
  const AnswerWindow& a = *answer_;
  if (cycle_.step() != 2) return a.txtAns.Text();
  std::string out;
  const int col = g_.problem.StateCount() + 2;
  for (int r = 2; r <= a.ss1.MaxRows(); ++r)
    out += (out.empty() ? "" : " ") + forms::Trim(a.ss1.GetText(col, r));
  return out;
}

// Compares what was entered with the solution worked out when the problem was drawn. In step 2 the
// values are gathered from top to bottom, which is the order of Listed() that fillAnswerGrid used
// for the rows.
bool PerfectInfoTutor::checkStepAnswer() {
  const AnswerWindow& a = *answer_;
  switch (cycle_.step()) {
    case 1:
      return CheckValue(g_.solution.CertaintyValue, AnswerValue(a.txtAns.Text()));
    case 2: {
      const int col = g_.problem.StateCount() + 2;
      std::vector<double> given;
      for (int r = 2; r <= a.ss1.MaxRows(); ++r) {
        double v = 0;
        // A cell that is not a number makes the answer wrong.
        if (!ReadEmvCell(a.ss1.GetText(col, r), v)) return false;
        given.push_back(v);
      }
      return CheckEmvColumn(g_.problem, g_.solution, given);
    }
    default:
      return CheckValue(g_.solution.InformationValue, AnswerValue(a.txtAns.Text()));
  }
}

// The answer box of steps 1 and 3 empty, or a cell of the EMV column empty
// or not a number, is sent back and costs nothing; a lone point is of
// improper format.
shell::Check PerfectInfoTutor::checkSubmitted() {
  const AnswerWindow& a = *answer_;
  // BoxText prefers this text whenever it is set, so one left over from step 2 would replace the
  // usual wording in a later step.
  emvRefusal_.clear();
  if (cycle_.step() != 2) {
    // Emptiness is tested before the value, because AnswerValue reads an empty text as 0 and that
    // would pass whenever 0 is the right answer.
    if (forms::Trim(a.txtAns.Text()).empty()) return shell::Check::Empty;
    if (ImproperFormat(a.txtAns.Text())) {
      g_.WrongKind = 1;
      return shell::Check::ImproperFormat;
    }
  } else {
    const int col = g_.problem.StateCount() + 2;
    // Blank cells are looked for in the whole column before any cell is read as a number. With
    // "abc" in row 2 and nothing in row 3, the message is therefore the one about filling the
    // cells.
    for (int r = 2; r <= a.ss1.MaxRows(); ++r)
      if (forms::Trim(a.ss1.GetText(col, r)).empty()) {
        emvRefusal_ = "Please fill all relevant cells in the column labeled \"EMV\"!";
        return shell::Check::Empty;
      }
    for (int r = 2; r <= a.ss1.MaxRows(); ++r) {
      double v = 0;
      if (!ReadEmvCell(a.ss1.GetText(col, r), v)) {
        emvRefusal_ = "Please enter numbers only in the column labeled \"EMV\"!";
        // Reported as Empty so that it costs no strike; emvRefusal_ supplies the wording that
        // fits.
        return shell::Check::Empty;
      }
    }
  }
  // In step 2 every cell has been read as a number by now, so a false here means wrong values.
  if (checkStepAnswer()) return shell::Check::Right;
  g_.WrongKind = 3;
  return shell::Check::Wrong;
}

void PerfectInfoTutor::Submit() {
  AnswerWindow& a = *answer_;
  if (!cycle_.running() || !a.IsLoaded()) return;
  // Stored before the driver is called, because BoxText puts it into the offers the driver may
  // show during the call.
  g_.NextWhat = NextWhat(cycle_.step());
  // The check is passed as a function for the driver to call. The caption tells it what the button
  // stands for at this moment, as after a shown answer the same button moves on.
  driver_.Submit(a.cmdSubmit.Caption(), typedAnswer(), [this] { return checkSubmitted(); });
  // The set can end inside the driver's call, so running is asked again before the window is
  // closed.
  if (!cycle_.running() && a.IsLoaded()) a.Unload();
}

void PerfectInfoTutor::GridEnter() {
  AnswerWindow& a = *answer_;
  if (!cycle_.running() || cycle_.step() != 2 || !a.ss1.Visible()) return;
  // Enter hands the answer in only from the last EMV cell. With two alternatives that is row 3;
  // Enter in row 2 does nothing here.
  if (a.RememberedRow == a.ss1.MaxRows() && a.ss1.Col() == a.RememberedCol) Submit();
}

std::string PerfectInfoTutor::BoxText(shell::SessionBox box, const std::string& rowText) {
  switch (box) {
    case shell::SessionBox::Empty:
      // Set by checkSubmitted in step 2 only; in the other steps the text given by the caller
      // stands.
      return emvRefusal_.empty() ? rowText : emvRefusal_;
    case shell::SessionBox::WrongOffer: {
      // Step 3 has a single hint, the other steps two. The lead names the button that ShowWrongBox
      // shows in the same state, so the two conditions must be changed together.
      const bool hintsSeen = g_.Hint1Shown != 0 && (cycle_.step() == 3 || g_.Hint2Shown != 0);
      const std::string lead =
          hintsSeen ? "At any time selecting  \"Display Solution\" followed by \"Close\" allows "
                      "you to move on to the "
                    : "At any time selecting  \"Display Hint\" followed by \"Solution\" and then "
                      "\"Close\" allows you to move on to the ";
      return lead + g_.NextWhat +
             ".\n\nYou have incorrectly answered this problem several times.  Do you wish to "
             "have the answer displayed and move on to the " +
             g_.NextWhat + "?";
    }
    case shell::SessionBox::FormatOffer:
      return "You have entered this answer in an improper format several times.  Do you wish to "
             "have the answer displayed and move on to the " +
             g_.NextWhat + "?";
    default:
      return rowText;
  }
}

// Shows the box after a wrong answer. Its captions depend on the mode and the hints seen, and its
// two exits report to the driver, which decides what follows.
void PerfectInfoTutor::ShowWrongBox() {
  const bool certification = cycle_.certification();
  session_.WrongBoxOpen = 1;
  shell::WrongBoxSetup setup;
  setup.owner = &parent();
  setup.onLoad = [this, certification](shell::WrongBox& b) {
    b.Caption(kIncorrect);
    b.scriptAnswerable(true);
    // The box is set up far to the right and brought into view by the Left call below, once its
    // captions are in place.
    b.Move(30000, 1450, 4575, 1965);
    if (parent().Picture1.Visible()) parent().Picture1.Enabled(false);
    b.tryagain.Caption(certification ? "Display &Answer" : "Try &Again");
    const bool hintsSeen =
        cycle_.step() == 3 ? g_.Hint1Shown != 0 : g_.Hint1Shown != 0 && g_.Hint2Shown != 0;
    // A hint is offered only in practice and only while one is left. Explain compares this caption
    // letter for letter, ampersand included.
    b.Command2.Caption(!certification && !hintsSeen ? "Display &Hint" : "Display &Solution");
    b.Command2.Visible(true);
    b.Left(2340);
  };
  setup.tryAgain = [this](const std::string& caption) {
    // Cleared before the driver goes on. The other exit leaves the flag alone, because Explain
    // sets it again for the tutor window.
    session_.WrongBoxOpen = 0;
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain, caption);
  };
  setup.explain = [this](const std::string& caption) {
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, caption);
  };
  shell::ShowWrongBox(setup);
}

// The tutor window on the step's next hint or its solution; it holds the
// work locked until its Close.
void PerfectInfoTutor::Explain(const std::string& caption) {
  // Any caption but the exact hint caption asks for the solution.
  g_.TutorHintRequest = caption == "Display &Hint" ? -1 : 0;
  session_.WrongBoxOpen = 1;
  openTutor();
}

// Submit's caption follows from the driver.
shell::ShownPiece PerfectInfoTutor::ShowAnswer() {
  // Shows the right answer and closes the input. Step 2 locks the grid and prints the EMVs beside
  // it; steps 1 and 3 disable the box and fill the label below it.
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded() || !cycle_.running()) return {{}, {}, false};
  const int step = cycle_.step();
  if (step == 2) {
    forms::Spread& g = a.ss1;
    g.Enabled(false);
    // Protection is lifted while the locks are changed and put back afterwards.
    g.Protect(false);
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) g.Lock(c, r, true);
    g.SetCellColors(g.MaxCols(), 1, forms::Spread::kNoCellColor, forms::vbBlack);
    g.Protect(true);
    a.ForeColor(kRed);
    a.FontSize(9.75f * ff());
    // One line per listed alternative, beside its row of the grid.
    double rowTop = g.Top() + g.RowHeight(1) * 20;
    int row = 2;
    for (int alt : g_.problem.Listed()) {
      a.CurrentX(g.Left() + g.Width() + 80 * xf());
      // Row heights are in points and the window in twips, 20 to the point, so a row of 12.75
      // takes 255 twips. Half of what the text leaves free centres it on the row.
      a.CurrentY(rowTop + (g.RowHeight(row) * 20 - a.TextHeight()) / 2);
      // The EMVs are indexed by alternative number, not by grid row, so alt and row run side by
      // side.
      const double emv = g_.solution.AlternativeEmv[static_cast<std::size_t>(alt)];
      // Zero is handled apart because the number picture has no fixed digit before the point. The
      // margin also turns a rounding rest such as 1e-12 into "0".
      a.Print(std::fabs(emv) < 1e-9 ? "0" : forms::Format(emv, "####.#0"));
      rowTop += g.RowHeight(row) * 20;
      ++row;
    }
    // Size and colour stay with the window, so they are set back for what is printed next.
    a.FontSize(8.25f * ff());
    a.ForeColor(forms::vbBlack);
  } else {
    a.lblanswer.ForeColor(forms::vbBlack);
    a.txtAns.Enabled(false);
    // Lines up the right edges of the two labels, whatever their widths.
    a.Label2.Left(a.lblanswer.Left() + a.lblanswer.Width() - a.Label2.Width());
    a.Label2.Visible(true);
    a.lblAns.Caption(
        ShownValue(step == 1 ? g_.solution.CertaintyValue : g_.solution.InformationValue));
    a.lblAns.Visible(true);
  }
  // No record: the answer is shown beside the step the last record gave.
  return {{}, {}, false};
}

// The Previous Values go with the set's windows.
void PerfectInfoTutor::CloseSet() {
  CycleView::CloseSet();
  parent().mnuExtra.Enabled(false);
  resetPreviousValues();
}

// End Practice, or End Certification once confirmed (a pass still pending
// is handed over).
void PerfectInfoTutor::EndButton() {
  // The pending pass is noted before the confirmation is asked. Declining leaves the set running
  // untouched; otherwise a pending pass is handed over and anything else simply ends the set.
  if (!cycle_.running()) return;
  const bool handOver = cycle_.certification() && pending();
  if (cycle_.certification() && !ConfirmEndCertification()) return;
  answer_->ss1.Visible(false);
  if (handOver)
    driver_.HandOver();
  else
    driver_.EndSet();
}

// ---------------------------------------------------------------- the answer box

void PerfectInfoTutor::boxMessage(const payoff::BoxMessage& m) {
  // The start of the text picks the kind of box, so rewording that message, even its two blanks,
  // changes how it is shown. The focus then goes back to the answer box if it can take it.
  if (m.empty()) return;
  Message(m.text, m.text.rfind("Sorry!  The text", 0) == 0 ? forms::vbOKOnly : forms::vbInformation,
          m.title);
  AnswerWindow& a = *answer_;
  if (a.txtAns.Enabled() && a.txtAns.Visible()) a.txtAns.SetFocus();
}

// Setting key to 0 swallows the keystroke. Code 22 is Ctrl+V and goes to pasteInto; other keys are
// judged by the shared rules from the box's text and selection.
void PerfectInfoTutor::answerKeyPress(int& key) {
  forms::TextBox& box = answer_->txtAns;
  if (key == 22) {
    key = 0;
    pasteInto(forms::Clipboard().GetText());
    return;
  }
  const payoff::KeyVerdict v =
      payoff::AnswerKeyPress({box.Text(), box.SelStart(), box.SelLength(), 6}, key);
  // Noted before the key may be cleared in the next line, or Enter would be lost. It counts only
  // when no message came with it.
  const bool enter = key == 13 && v.message.empty();
  if (v.swallow) key = 0;
  boxMessage(v.message);
  // Comes last, since Submit can unload the window. In step 2 Enter belongs to the grid and is
  // handled by GridEnter.
  if (enter && cycle_.step() != 2) Submit();
}

// Ctrl+V: the clipboard's trimmed text replaces the selection when it holds
// nothing but digits, points and minus signs.
void PerfectInfoTutor::pasteInto(const std::string& clipboard) {
  AnswerWindow& a = *answer_;
  forms::TextBox& box = a.txtAns;
  const std::string text = forms::Trim(clipboard);
  // The trimmed text is put back on the clipboard, even when it is refused below.
  forms::Clipboard().SetText(text);
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-')) {
      Message("Sorry!  The text you wish to copy contains some characters that are not allowed.",
              forms::vbOKOnly);
      if (box.Enabled() && box.Visible()) box.SetFocus();
      return;
    }
  std::string t = box.Text();
  // Start and length are clamped to the text, as a start past its end would make replace throw.
  // Pasting "7" over two characters from position 1 of "12.5" gives "175".
  const int start = std::clamp(box.SelStart(), 0, static_cast<int>(t.size()));
  const int length = std::clamp(box.SelLength(), 0, static_cast<int>(t.size()) - start);
  t.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
  if (box.MaxLength() > 0 && static_cast<int>(t.size()) > box.MaxLength())
    t.resize(static_cast<std::size_t>(box.MaxLength()));
  box.Text(t);
  // Leaves the caret behind the pasted text, or at the end when the length limit cut it short.
  box.SelStart(std::min(static_cast<int>(t.size()), start + static_cast<int>(text.size())));
}

// Shift+Insert is the other way to paste. Here the clipboard is only trimmed and checked, and the
// pasting itself is left to the box; a character that is not allowed cancels the key by setting it
// to 0.
void PerfectInfoTutor::answerKeyDown(int& keyCode, int shift) {
  if (keyCode != 45 || shift != 1) return;
  const std::string text = forms::Trim(forms::Clipboard().GetText());
  forms::Clipboard().SetText(text);
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-')) {
      keyCode = 0;
      Message("Sorry!  The text you wish to copy contains some characters that are not allowed.",
              forms::vbOKOnly);
      AnswerWindow& a = *answer_;
      if (a.txtAns.Enabled() && a.txtAns.Visible()) a.txtAns.SetFocus();
      return;
    }
}

void PerfectInfoTutor::answerChange() {
  // Restoring the text below changes the box again; the flag keeps that change from being judged
  // in its turn.
  if (settingText_) return;
  AnswerWindow& a = *answer_;
  const std::string text = a.txtAns.Text();
  // Read before the text is replaced. With "4.5" accepted and "a" typed at its end the caret
  // stands at 4, and one step back puts it at 3, behind the restored text.
  const int caret = a.txtAns.SelStart();
  const std::string message = AnswerChangeMessage(text);
  if (message.empty()) {
    a.LastAcceptedText = text;
    return;
  }
  settingText_ = true;
  a.txtAns.Text(a.LastAcceptedText);
  a.txtAns.SelStart(std::clamp(caret - 1, 0, static_cast<int>(a.LastAcceptedText.size())));
  settingText_ = false;
  // Shown after the text is restored, so the box already holds the accepted answer while the
  // message is open.
  Message(message, forms::vbInformation, "Improper Format");
  if (a.txtAns.Enabled() && a.txtAns.Visible()) a.txtAns.SetFocus();
}

// Sends each character through answerKeyPress, so the keyboard's rules apply, and appends those
// that are let through at the end of the text.
void PerfectInfoTutor::TypeAnswer(const std::string& text) {
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded() || !a.txtAns.Visible() || !a.txtAns.Enabled()) return;
  for (char c : text) {
    // The cast keeps characters above 127 from turning into negative key codes.
    int key = static_cast<unsigned char>(c);
    answerKeyPress(key);
    // Asked again after each key, because an Enter in the text submits and can disable the box or
    // unload the window.
    if (key == 0 || !a.IsLoaded() || !a.txtAns.Enabled()) continue;
    std::string t = a.txtAns.Text();
    if (static_cast<int>(t.size()) >= a.txtAns.MaxLength()) continue;
    a.txtAns.Text(t + static_cast<char>(key));
    a.txtAns.SelStart(static_cast<int>(t.size()) + 1);
  }
}

// Goes through the clipboard and the Ctrl+V key, so the text meets the same checks as a real
// paste. What the clipboard held before is lost.
void PerfectInfoTutor::PasteAnswer(const std::string& text) {
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded() || !a.txtAns.Visible() || !a.txtAns.Enabled()) return;
  forms::Clipboard().SetText(text);
  int key = 22;
  answerKeyPress(key);
}

void PerfectInfoTutor::SetAnswerCell(int col, int row, const std::string& text) {
  AnswerWindow& a = *answer_;
  // The cell is remembered only once the text has gone in, so a refused one does not mislead
  // GridEnter.
  if (!payoff::ui::PutInEditableCell(a, a.ss1, col, row, text)) return;
  a.RememberedCol = col;
  a.RememberedRow = row;
}

// The open step answered with the values its check compares against, as
// the answer window shows them once given: the box emptied and the value
// typed, or the EMV column filled, for Submit to hand in.
void PerfectInfoTutor::AnswerRight() {
  // Fills in the right answer without submitting it. The values go in as ShownEmv and ShownValue
  // write them: 3.3333 in an EMV cell becomes "3.33", which is within the half hundredth that the
  // check allows.
  AnswerWindow& a = *answer_;
  if (!cycle_.running() || !a.IsLoaded()) return;
  const InfoSolution& s = g_.solution;
  if (cycle_.step() == 2) {
    const int col = g_.problem.StateCount() + 2;
    const std::vector<int> listed = g_.problem.Listed();
    // The i-th listed alternative stands in row i + 2, below the headings.
    for (std::size_t i = 0; i < listed.size(); ++i)
      SetAnswerCell(col, static_cast<int>(i) + 2,
                    ShownEmv(s.AlternativeEmv[static_cast<std::size_t>(listed[i])]));
    return;
  }
  if (!a.txtAns.Visible() || !a.txtAns.Enabled()) return;
  // TypeAnswer appends, so text left in the box would end up in front of the answer.
  a.txtAns.Text("");
  TypeAnswer(ShownValue(cycle_.step() == 1 ? s.CertaintyValue : s.InformationValue));
}

// ---------------------------------------------------------------- the transcript

std::string PerfectInfoTutor::QuestionShown() {
  // The step's lines joined by line breaks, with none at the end.
  std::string text;
  for (const std::string& line : StepQuestion(cycle_.step()))
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

shell::ShownPiece PerfectInfoTutor::problemPiece() {
  shell::ShownPiece piece;
  for (const std::string& line : g_.problem.text)
    piece.text += (piece.text.empty() ? "" : "\n") + line;
  piece.tables.push_back({"problem", ProblemRows(g_.problem)});
  // The scoreboard joins the record only while its window is loaded.
  if (score_->IsLoaded()) piece.tables.push_back({"scoreboard", score_->rows()});
  return piece;
}

shell::ShownPiece PerfectInfoTutor::stepPiece() {
  shell::ShownPiece piece;
  piece.text = QuestionShown();
  piece.tables.push_back({"window", {{"Answer", answer_->Caption()}}});
  // Only step 2 has a grid to record, and it must be filled before this is called.
  if (cycle_.step() == 2) piece.tables.push_back({"answer", GridRows(answer_->ss1)});
  if (score_->IsLoaded()) piece.tables.push_back({"scoreboard", score_->rows()});
  return piece;
}

// The Previous Values window on activation: the values of steps 1 and 2.
void PerfectInfoTutor::recordData() {
  DataWindow& d = *data_;
  if (!d.IsLoaded() || !cycle_.running()) return;
  const InfoSolution& s = g_.solution;
  // Uses the exact solution, not what the student typed in steps 1 and 2.
  d.Label3.Caption(forms::Format(s.CertaintyValue, "###.#0"));
  forms::Label* emvs[3] = {&d.Label4, &d.Label5, &d.Label6};
  const std::vector<int> listed = g_.problem.Listed();
  // All three labels are written each time. With two listed alternatives the third becomes empty
  // and does not keep an older value.
  for (std::size_t i = 0; i < 3; ++i)
    emvs[i]->Caption(
        i < listed.size() ? ShownEmv(s.AlternativeEmv[static_cast<std::size_t>(listed[i])]) : "");
  for (forms::Label* l : {&d.Label1, &d.Label2, &d.Label3, &d.Label4, &d.Label5, &d.Label6})
    l->Visible(true);
  // Written from the captions just set, under the step now open, so the record shows what the
  // window shows.
  driver_.WriteShown({"Previous Values",
                      {{"frmdata",
                        {{forms::Trim(d.Label1.Caption()), d.Label3.Caption()},
                         {forms::Trim(d.Label2.Caption()), d.Label4.Caption(), d.Label5.Caption(),
                          d.Label6.Caption()}}}}},
                     cycle_.step());
}

}  // namespace perfectinfo::ui
