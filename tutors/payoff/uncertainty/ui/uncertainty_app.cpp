/*
 * Runs the tutor's sessions: it lays out the windows, draws a problem, and takes the student
 * through filling the criterion column, choosing an alternative and typing the criterion value.
 * Clicks and keys arrive through wire and go to the session driver, which has the answer checked
 * and the next problem, step or answer shown. p_ holds the problem and its progress, cycle_ the
 * question and step, and session_ the flags shared with the tutor window. Under minimax regret
 * step 1 has two parts, the regret table and then the maximum regrets, told apart by
 * RegretTablePending.
 */
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"

#include <algorithm>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/session/outside_records.h"
#include "tutors/payoff/lib/engine/answer_box_rules.h"
#include "tutors/payoff/lib/ui/answer_box.h"
#include "tutors/payoff/lib/ui/answer_grid.h"

namespace uncertainty::ui {

using payoff::ui::ParentWindow;

using payoff::ui::GridRows;

namespace {

constexpr forms::Color kBrightBlue = forms::RGB(0, 0, 255);
constexpr forms::Color kBrightRed = forms::RGB(255, 0, 0);
// The button's caption doubles as state: EnableSessionWindows compares it with this text to tell a
// step still awaiting an answer from one already answered. The two must stay equal to the letter.
constexpr const char* kSubmitCaption = "&Submit Answer";
constexpr const char* kIncorrect = "Your answer is incorrect.";

float xf() { return shell::state().XFactor; }
float yf() { return shell::state().YFactor; }
float ff() { return shell::state().FontFactor; }

// Drops the access-key marks, so "&Submit Answer" becomes "Submit Answer". A doubled "&&" would
// vanish altogether.
std::string plainCaption(const std::string& caption) {
  std::string out;
  for (char c : caption)
    if (c != '&') out += c;
  return out;
}

// A cell of blanks alone counts as empty.
bool emptyCell(const forms::Spread& g, int col, int row) {
  return forms::Trim(g.GetText(col, row)).empty();
}

// The cells the student types a value into: numbers of two decimals, the
// criterion values shown with "$" before them, the regrets without.
forms::NumberCell typedCell(bool currency) {
  forms::NumberCell cell;
  cell.decimals = 2;
  cell.min = -9999999;
  cell.max = 9999999;
  cell.separators = false;
  cell.currency = currency ? "$" : "";
  return cell;
}

// The caption over the problem grid keeps within its window: its design
// width, less what would pass the window's right edge (the window is
// narrower in certification, beside the score board).
void fitGridCaption(ProblemWindow& pw) {
  // Reads the caption's left edge, so it must run after Lbl is placed, as NextProblem and
  // setUpMaxRegretPart do.
  pw.Lbl.Width(std::min(kGridCaptionWidth * xf(), pw.ScaleWidth() - pw.Lbl.Left()));
}

}  // namespace

// SetSessionWindows takes plain pointers to the windows and to the answer window's controls, so
// all of them must exist first. wire comes last for the same reason: it hangs handlers on them.
UncertaintyTutor::UncertaintyTutor(const payoff::ui::PayoffProgram& program,
                                   forms::RandomSource& random)
    : payoff::ui::PayoffFrame(program),
      payoff::ui::CycleView(static_cast<payoff::ui::PayoffFrame&>(*this)),
      random_(random) {
  problem_ = std::make_unique<ProblemWindow>();
  answer_ = std::make_unique<AnswerWindow>();
  ansf4_ = std::make_unique<RegretWindow>();
  score_ = std::make_unique<payoff::ui::ScoreBoardWindow>();
  question_ = std::make_unique<payoff::ui::CounterWindow>("Question", "Question", 500);
  stepfrm_ = std::make_unique<payoff::ui::CounterWindow>("stepfrm", "Step", 1700);
  tutor_ = std::make_unique<payoff::ui::TutorForm>();
  demo_ = std::make_unique<DemoWindow>(*this);
  AnswerWindow& a = *answer_;
  SetSessionWindows({problem_.get(), answer_.get(), demo_.get(), question_.get(), stepfrm_.get(),
                     score_.get(), &a.cmdSubmit, &a.cmdTutor, &a.cmdExit, &a.cmdHelp, &a.txtAns});
  wire();
}

UncertaintyTutor::~UncertaintyTutor() = default;

void UncertaintyTutor::wire() {
  AnswerWindow& a = *answer_;
  a.cmdSubmit.onClick = [this] { Submit(); };
  a.cmdExit.onClick = [this] { EndButton(); };
  a.cmdbut.onClick = [this](int i) { ChooseAlternative(i); };
  a.pan1.onClick = [this] { OpenRegretWindow(); };
  a.txtAns.onKeyPress = [this](int& key) { answerKeyPress(key); };
  a.txtAns.onChange = [this] { answerChange(); };
  a.aspread.onKeyPress = [this](int& key) {
    const forms::Spread& g = answer_->aspread;
    // Enter in the last cell hands the answer in. The key is cleared first, so that the grid does
    // not act on it as well.
    if (key == 13 && g.Row() == g.MaxRows() && g.Col() == g.MaxCols()) {
      key = 0;
      Submit();
    }
  };
  ansf4_->cmdclose.onClick = [this] { CloseRegretWindow(); };
  a.cmdTutor.onClick = [this] { OpenTutorButton(); };
  wireTutor();
}

// Anything that is neither certification nor demonstration is named practice, the idle state
// included.
std::string UncertaintyTutor::modeName() const {
  return cycle_.certification()   ? "certification"
         : cycle_.demonstration() ? "demonstration"
                                  : "practice";
}

// ---------------------------------------------------------------- modes

void UncertaintyTutor::DemonstrationMenu() {
  // The cycle must be in demonstration before the layout, because layoutModeWindows chooses its
  // windows by that state.
  cycle_.StartDemonstration();
  ParentWindow& m = parent();
  for (forms::Menu* menu : {&m.mnuDemo, &m.mnuPractice, &m.mnuCertify, &m.mnuQuit})
    menu->Enabled(false);
  SetModeCaption();
  layoutModeWindows();
}

void UncertaintyTutor::EndDemonstration() { endToIdle(); }

void UncertaintyTutor::PrepareSet(shell::SessionMode mode, int /*level*/) {
  if (mode == shell::SessionMode::Certification) return;
  // Other code takes a loaded score board as the sign that it is in use: showCounters writes to it
  // and the transcript lists it. So one left from certification must go before practice starts.
  if (score_->IsLoaded()) score_->Unload();
  question_->Load();
}

void UncertaintyTutor::LayOutSet(shell::SessionMode mode) {
  if (mode == shell::SessionMode::Practice) {
    EnableControls();
    answer_->cmdExit.Caption("&End Practice");
    // Wipes the counts that an earlier set may have left in the two counter windows.
    question_->Cls();
    stepfrm_->Cls();
  }
  layoutModeWindows();
  EnableControls();
}

void UncertaintyTutor::FirstProblem(shell::SessionMode /*mode*/) {
  driver_.Follow(cycle_.NextQuestion());
}

// Shows and places the windows of the current mode: the demonstration window with both session
// windows, the two counters in practice, or the score board in certification. The problem and
// answer windows appear in each mode.
void UncertaintyTutor::layoutModeWindows() {
  ShowBackdrop(false);
  ProblemWindow& pw = *problem_;
  AnswerWindow& a = *answer_;
  ParentWindow* owner = &parent();
  if (cycle_.demonstration()) {
    pw.Show(forms::vbModeless, owner);
    a.Show(forms::vbModeless, owner);
    pw.Width(5180 * xf());
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&a.cmdSubmit, &a.cmdTutor, &a.cmdExit, &a.cmdHelp})
      c->Enabled(false);
    a.cmdExit.Caption("&End Practice");
    pw.Left(25 * xf());
    a.Left(25 * xf());
    DemoWindow& d = *demo_;
    d.Load();
    d.Show(forms::vbModeless, owner);
    d.Left(5220 * xf());
    d.StartAtFirstPage();
    // In the demonstration the problem and answer windows are only looked at. They are turned off
    // last, after the first page has been set up in them.
    pw.Enabled(false);
    a.Enabled(false);
    return;
  }
  if (cycle_.practice()) {
    question_->Show(forms::vbModeless, owner);
    stepfrm_->Show(forms::vbModeless, owner);
    pw.Show(forms::vbModeless, owner);
    a.Show(forms::vbModeless, owner);
    question_->Left(7300 * xf());
    stepfrm_->Left(7300 * xf());
  } else {
    score_->Show(forms::vbModeless, owner);
    pw.Show(forms::vbModeless, owner);
    a.Show(forms::vbModeless, owner);
    score_->Move(6650 * xf(), pw.Top());
    a.cmdExit.Caption("&End Certification");
  }
  pw.Left(25 * xf());
  a.Left(25 * xf());
  // The tutor window opens from its button in practice only.
  a.cmdTutor.Enabled(cycle_.practice());
}

// The wrong-answer box, the regret window and the tutor are unloaded first, if they are loaded,
// and then the windows they were opened over.
void UncertaintyTutor::CloseSessionWindows() {
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  if (ansf4_->IsLoaded()) ansf4_->Unload();
  if (tutor_->IsLoaded()) tutor_->Unload();
  ParkAndUnload(
      {answer_.get(), question_.get(), problem_.get(), stepfrm_.get(), score_.get(), demo_.get()});
}

void UncertaintyTutor::endToIdle() {
  EndSession();
  ShowBackdrop(true);
}

// ---------------------------------------------------------------- the bracket

void UncertaintyTutor::DisableSessionWindows() {
  if (cycle_.demonstration()) {
    demo_->DisableControls();
    return;
  }
  if (BracketWrongBox(false) || !DisableAnswerWindow()) return;
  AnswerWindow& a = *answer_;
  // Only the current step's own input is turned off here; the other steps' inputs are already
  // hidden or off.
  switch (cycle_.step()) {
    case 1:
      a.aspread.Enabled(false);
      if (a.pan1.Visible()) a.pan1.Enabled(false);
      break;
    case 2:
      for (int i = 0; i < 3; ++i) a.cmdbut[i].Enabled(false);
      break;
    case 3:
      a.txtAns.Enabled(false);
      break;
    default:
      break;
  }
}

void UncertaintyTutor::EnableSessionWindows() {
  if (cycle_.demonstration()) {
    problem_->Enabled(false);
    answer_->Enabled(false);
    demo_->EnableControls();
    return;
  }
  if (BracketWrongBox(true)) return;
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded() || !cycle_.running()) return;
  // Once an answer has been accepted or shown, the button carries another caption and serves to
  // move on.
  const bool awaiting = a.cmdSubmit.Caption() == kSubmitCaption;
  // At the choice the click on an alternative is itself the answer, so Submit stays off until the
  // solution has been shown and the button is needed to move on.
  const bool submitOn = !(cycle_.step() == 2 && session_.SolutionShown != 1);
  a.cmdSubmit.Enabled(submitOn);
  a.cmdExit.Enabled(true);
  if (awaiting) a.txtAns.Enabled(true);
  EnableSessionParts();
  // With the step answered, its input stays closed; only the button that opens the regrets, if
  // shown, and the one that moves on are of use.
  if (!awaiting) {
    if (a.pan1.Visible()) a.pan1.Enabled(true);
    if (submitOn && a.cmdSubmit.Visible()) a.cmdSubmit.SetFocus();
    return;
  }
  // After a solution the input stays closed. This matters when the tutor closes, since TutorClose
  // turns the controls on before the answer is shown and the caption still reads as awaiting.
  const bool open = session_.SolutionShown != 1;
  switch (cycle_.step()) {
    case 1:
      a.aspread.Enabled(open);
      if (a.pan1.Visible()) a.pan1.Enabled(true);
      if (open && a.aspread.Visible()) a.aspread.SetFocus();
      break;
    case 2:
      for (int i = 0; i < 3; ++i) a.cmdbut[i].Enabled(open);
      if (open && a.cmdbut[0].Visible()) a.cmdbut[0].SetFocus();
      break;
    case 3:
      a.txtAns.Enabled(open);
      if (open && a.txtAns.Visible()) a.txtAns.SetFocus();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- problems and steps

void UncertaintyTutor::showCounters() {
  // The number shown comes from ShownStep, not straight from the cycle, because minimax regret
  // counts four steps to the student while the cycle counts three.
  const int shown = ShownStep(p_, cycle_.step());
  if (cycle_.practice()) {
    question_->ShowCount(cycle_.question(), cycle_.settings().questionsPerSession);
    stepfrm_->ShowCount(shown, p_.StepsInProblem);
  } else if (score_->IsLoaded()) {
    payoff::ui::ScoreBoardWindow& b = *score_;
    b.currentQnum.Caption(" " + std::to_string(cycle_.question()) + " ");
    b.No_questions.Caption(std::to_string(cycle_.settings().questionsPerSession));
    b.lblstep.Caption(" " + std::to_string(shown) + " ");
    b.Label4.Caption(std::to_string(p_.StepsInProblem));
    b.MaxStrikes.Caption(std::to_string(cycle_.settings().strikesAllowed));
    b.Nostrikes.Caption(std::to_string(cycle_.strikes()));
  }
}

// The engine has counted the question (the first again after the set in
// practice).
shell::ShownPiece UncertaintyTutor::NextProblem() {
  // Order matters below: the criterion, the count of steps and RegretTablePending must be set
  // before setUpStepOne prints the prompt, which is worded from them. The hint and solution flags
  // of the previous problem are cleared first.
  p_.HintShown = 0;
  session_.SolutionShown = 0;
  p_.RegretsOnProblem = 0;
  const int criterion = p_.draw.Draw(random_, cycle_.question(), cycle_.certification(),
                                     cycle_.settings().questionsPerSession);
  p_.RegretTablePending = 0;
  // The regret table and the maximum regrets share the cycle's step 1, which with the choice and
  // the value makes four.
  p_.StepsInProblem = criterion == kMinimaxRegret ? 4 : 3;
  p_.problem = SetUpProblem(criterion, random_);
  // Set to 1 while the regret table is still asked for; NextStep clears it when the maximum
  // regrets begin.
  if (criterion == kMinimaxRegret) p_.RegretTablePending = 1;
  setUpStepOne();
  fillGrids();
  showCounters();
  AnswerWindow& a = *answer_;
  const payoff::PayoffTable& t = p_.problem.table;
  const bool three = t.StateCount == 3;
  // Replaces the left edge that setUpStepOne gave the caption, to suit the grid's width for two or
  // three states of demand.
  if (criterion == kMinimaxRegret)
    a.lblcap.Move((three ? 3300 : 2600) * xf(), 700 * yf());
  else
    a.lblcap.Move((three ? 2500 : 2000) * xf(), 600 * yf());
  a.lblcap.Visible(true);
  ProblemWindow& pw = *problem_;
  pw.Lbl.Caption("Profits under different levels of market demand");
  pw.Lbl.Top(1100 * yf());
  fitGridCaption(pw);
  pw.Lbl.Visible(true);
  // Reads the texts back from the grids, so it must follow fillGrids.
  shell::ShownPiece piece = problemPiece();
  if (a.aspread.Visible() && a.aspread.Enabled()) a.aspread.SetFocus();
  return piece;
}

// Undoes what the later steps of the previous problem left: labels, choice buttons and answer box
// are hidden and Submit gets its first caption back. Both grids are hidden too, until fillGrids
// has filled them again.
void UncertaintyTutor::setUpStepOne() {
  AnswerWindow& a = *answer_;
  a.aspread.Enabled(true);
  a.ForeColor(forms::vbBlack);
  // In step 1 Enter belongs to the grid, whose key handler submits from the last cell only.
  // setUpValueStep makes Submit the default button again.
  a.cmdSubmit.Default(false);
  a.cmdSubmit.Caption(kSubmitCaption);
  a.Cls();
  problem_->Cls();
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&a.lblAns, &a.Label2, &a.lbl1, &a.txtAns, &a.pan1})
    c->Visible(false);
  for (int i = 0; i < 3; ++i) {
    a.cmdbut[i].Visible(false);
    a.cmdbut[i].Enabled(false);
  }
  a.txtAns.Enabled(false);
  a.aspread.Visible(false);
  problem_->sprob.Visible(false);
  problem_->Lbl.Left(2070 * xf());
  a.cmdSubmit.Top(400 * yf());
  a.cmdTutor.Top(900 * yf());
  a.cmdExit.Top(1400 * yf());
  const bool regret = p_.problem.CriterionKind == kMinimaxRegret;
  a.lblcap.Caption(regret ? "Regrets" : "Profits under different levels of market demand");
  a.lblcap.Left(1850 * xf());
  printPrompt();
}

void UncertaintyTutor::printPrompt() {
  AnswerWindow& a = *answer_;
  a.Cls();
  a.ForeColor(forms::vbBlack);
  // Each line is placed by hand, 200 apart: at factor 1 the first three stand at 50, 250 and 450.
  double y = 50 * yf();
  for (const std::string& line : StepPrompt(p_.problem.CriterionKind, ShownStep(p_, cycle_.step()),
                                            p_.StepsInProblem, p_.problem.solution.ChosenName)) {
    a.CurrentX(100 * xf());
    a.CurrentY(y);
    a.Print(line);
    y += 200 * yf();
  }
}

// Gives the prompt as one text for the transcript. It must pass StepPrompt the same arguments as
// printPrompt, or the record would differ from the window.
std::string UncertaintyTutor::question() const {
  std::string out;
  for (const std::string& line : StepPrompt(p_.problem.CriterionKind, ShownStep(p_, cycle_.step()),
                                            p_.StepsInProblem, p_.problem.solution.ChosenName))
    out += (out.empty() ? "" : "\n") + line;
  return out;
}

// Fills both grids for a new problem. In each, row 1 holds the headings and column 1 the names, so
// the amount for state s and alternative a stands in column s + 1, row a + 1. Much other code here
// counts on that layout.
void UncertaintyTutor::fillGrids() {
  const DecisionProblem& dp = p_.problem;
  const payoff::PayoffTable& t = dp.table;
  const bool regret = dp.CriterionKind == kMinimaxRegret;
  ProblemWindow& pw = *problem_;
  AnswerWindow& a = *answer_;
  forms::Spread& sp = pw.sprob;
  forms::Spread& ag = a.aspread;

  // The problem text, the criterion's name in bright magenta.
  pw.Cls();
  double y = (dp.CriterionKind == kMaximax || dp.CriterionKind == kMaximumAverage ? 70 : 50) * yf();
  shell::PageSurface problemPage(pw, shell::PageFactors::FromShell());
  for (const TextLine& line : dp.text) {
    pw.CurrentX(100 * xf());
    pw.CurrentY(y);
    shell::PrintRuns(problemPage, line);
    pw.ForeColor(forms::vbBlack);
    pw.Print();
    y += 200 * yf();
  }

  for (forms::Spread* g : {&sp, &ag}) {
    g->ReDraw(false);
    g->ClearAll();
    g->Protect(false);
  }
  // No cell of an earlier problem stays a number cell.
  ag.SetNumberCells(-1, -1, std::nullopt);
  sp.MaxCols(t.StateCount + 1);
  sp.MaxRows(t.AlternativeCount + 1);
  // With three states the problem grid has 4 columns and the answer grid 5, the last for the
  // criterion. Under minimax regret it has only 4; the column for the maximum is added by
  // showRegretsOnGrids.
  ag.MaxCols(t.StateCount + (regret ? 1 : 2));
  ag.MaxRows(t.AlternativeCount + 1);
  const forms::Font heading{"MS Sans Serif", 9.75f * ff(), true};
  // At factor 1.6 the names get 12 points instead of the 13.2 that scaling would give.
  const forms::Font names{"MS Sans Serif", ff() == 1.6f ? 12.0f : 8.25f * ff(), true};
  for (forms::Spread* g : {&sp, &ag}) {
    g->SetCellColors(-1, -1, forms::Spread::kNoCellColor, forms::vbBlack);
    for (int c = 1; c <= t.StateCount + 1; ++c) {
      g->SetText(c, 1, t.ColumnHeading[static_cast<std::size_t>(c - 1)]);
      g->SetCellFont(c, 1, heading);
      g->SetCellColors(c, 1, forms::Spread::kNoCellColor, kBrightBlue);
    }
    for (int alt = 1; alt <= t.AlternativeCount; ++alt) {
      g->SetText(1, alt + 1, t.name(alt));
      g->SetCellFont(1, alt + 1, names);
    }
  }
  if (!regret) {
    ag.SetText(t.StateCount + 2, 1, CriterionColumn(dp.CriterionKind));
    ag.SetCellFont(t.StateCount + 2, 1, heading);
    ag.SetCellColors(t.StateCount + 2, 1, forms::Spread::kNoCellColor, kBrightRed);
  }
  for (int alt = 1; alt <= t.AlternativeCount; ++alt)
    for (int s = 1; s <= t.StateCount; ++s) {
      const std::string cell = payoff::MoneyCell(t.at(s, alt));
      // The first amount alone carries an asterisk. Code that reads this cell back as text must
      // expect it.
      sp.SetText(s + 1, alt + 1, alt == 1 && s == 1 ? cell + "*" : cell);
      // Under minimax regret these cells stay blank, because they are the ones the student has to
      // fill.
      if (!regret) ag.SetText(s + 1, alt + 1, cell);
    }
  // Every cell locked but those the student types.
  for (forms::Spread* g : {&sp, &ag})
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c) g->Lock(c, r, true);
  // The cells to type: empty number cells, black.
  auto typed = [&ag](int c, int r, bool currency) {
    // Undoes the locking above for one cell, so it must run after that loop and before the grid is
    // protected.
    ag.SetText(c, r, "");
    ag.SetNumberCells(c, r, typedCell(currency));
    ag.SetCellColors(c, r, forms::Spread::kNoCellColor, forms::vbBlack);
    ag.Lock(c, r, false);
  };
  // Under minimax regret the whole body of the table is typed, for three states and three
  // alternatives nine cells; otherwise only the criterion column, one cell for each alternative.
  for (int r = 2; r <= t.AlternativeCount + 1; ++r) {
    if (regret) {
      for (int c = 2; c <= t.StateCount + 1; ++c) typed(c, r, false);
    } else {
      typed(t.StateCount + 2, r, true);
    }
  }
  sp.Protect(true);
  ag.Protect(true);
  sp.Left((t.StateCount == 2 ? 300 : (dp.CriterionKind == kMaximax ? 50 : 100)) * xf());
  pw.Lbl.Left((t.StateCount == 2 ? 2100 : 2500) * xf());
  for (forms::Spread* g : {&sp, &ag}) {
    g->ColWidth(1, 15 * xf());
    for (int c = 2; c <= g->MaxCols(); ++c) g->ColWidth(c, 9 * xf());
    for (int r = 1; r <= g->MaxRows(); ++r) g->RowHeight(r, 12.75 * yf());
    payoff::ui::FitGridToCells(*g);
    g->ReDraw(true);
    g->Visible(true);
  }
  ag.Enabled(true);
  // Starts in the first cell to type. Row 2 also makes alternative 1 the one a hint explains if
  // the student has not moved.
  ag.MakeActive(regret ? 2 : t.StateCount + 2, 2);
}

// Both grids show the regrets (the problem grid's first with the asterisk).
void UncertaintyTutor::showRegretsOnGrids(bool withMaximum) {
  const payoff::PayoffTable& t = p_.problem.table;
  const RegretTable& rt = p_.problem.solution.regrets;
  forms::Spread& sp = problem_->sprob;
  forms::Spread& ag = answer_->aspread;
  sp.Protect(false);
  ag.Protect(false);
  for (int alt = 1; alt <= t.AlternativeCount; ++alt)
    for (int s = 1; s <= t.StateCount; ++s) {
      const std::string cell = payoff::MoneyCell(rt.regret(s, alt));
      sp.SetText(s + 1, alt + 1, alt == 1 && s == 1 ? cell + "*" : cell);
      // The regret cells typed before now show the "$" texts of the table.
      ag.SetNumberCells(s + 1, alt + 1, std::nullopt);
      ag.SetText(s + 1, alt + 1, cell);
      ag.Lock(s + 1, alt + 1, true);
    }
  if (withMaximum) {
    const int col = t.StateCount + 2;
    // The column must exist before anything is written to it. With three states it is column 5,
    // the same place the criterion column has under the other criteria, so the checks can read
    // StateCount + 2 in both cases.
    ag.MaxCols(col);
    ag.SetText(col, 1, "Maximum");
    ag.SetCellFont(col, 1, forms::Font{"MS Sans Serif", 9.75f * ff(), true});
    ag.SetCellColors(col, 1, forms::Spread::kNoCellColor, kBrightRed);
    ag.Lock(col, 1, true);
    for (int r = 2; r <= t.AlternativeCount + 1; ++r) {
      ag.SetText(col, r, "");
      // Set to 1 here and back to 0 by setUpChoiceStep, so that p_ tells whether this part's grids
      // are on show.
      ag.SetNumberCells(col, r, typedCell(false));
      ag.SetCellColors(col, r, forms::Spread::kNoCellColor, forms::vbBlack);
      ag.Lock(col, r, false);
    }
    ag.ColWidth(col, 10 * xf());
    payoff::ui::FitGridToCells(ag);
  }
  sp.Protect(true);
  ag.Protect(true);
  p_.RegretsOnProblem = 1;
}

// Opens the second part of step 1 under minimax regret: both grids now show the right regrets, and
// the student types each alternative's largest one. NextStep has cleared RegretTablePending before
// this, since the prompt depends on it.
void UncertaintyTutor::setUpMaxRegretPart() {
  AnswerWindow& a = *answer_;
  a.aspread.Enabled(true);
  a.pan1.Visible(false);
  printPrompt();
  ProblemWindow& pw = *problem_;
  pw.Lbl.Caption("Regrets");
  pw.Lbl.Move(2900 * xf(), 1250 * yf());
  // The caption stands over the grid, clear of its top line, and within
  // its window.
  pw.Lbl.Top(std::min(pw.Lbl.Top(), pw.sprob.Top() - pw.Lbl.Height()));
  fitGridCaption(pw);
  showRegretsOnGrids(true);
  a.aspread.Visible(true);
  a.aspread.Enabled(true);
  a.aspread.MakeActive(p_.problem.table.StateCount + 2, 2);
  a.aspread.SetFocus();
}

// The criterion's column on the problem grid for the choice and the value.
void UncertaintyTutor::addCriterionColumn() {
  // Adds a locked column with the right results, since the choice and the value are both read from
  // it. For minimax regret these are the maximum regrets, otherwise the criterion's values. Column
  // 1 keeps the width it already has.
  const DecisionProblem& dp = p_.problem;
  const payoff::PayoffTable& t = dp.table;
  forms::Spread& sp = problem_->sprob;
  const int col = t.StateCount + 2;
  sp.Protect(false);
  sp.MaxCols(col);
  sp.SetText(col, 1, CriterionColumn(dp.CriterionKind));
  sp.SetCellFont(col, 1, forms::Font{"MS Sans Serif", 9.75f * ff(), true});
  sp.SetCellColors(col, 1, forms::Spread::kNoCellColor, kBrightRed);
  for (int alt = 1; alt <= t.AlternativeCount; ++alt) {
    const double v = dp.CriterionKind == kMinimaxRegret ? dp.solution.regrets.maxRegret(alt)
                                                        : dp.solution.value(alt);
    sp.SetText(col, alt + 1, payoff::MoneyCell(v));
  }
  for (int c = 1; c <= col; ++c)
    for (int r = 1; r <= sp.MaxRows(); ++r) sp.Lock(c, r, true);
  sp.Protect(true);
  for (int c = 2; c < col; ++c) sp.ColWidth(c, 9 * xf());
  sp.ColWidth(col, (dp.CriterionKind == kMinimaxRegret ? 9.5 : 10) * xf());
  payoff::ui::FitGridToCells(sp);
  // The added column stays in the window, where the student reads it.
  payoff::ui::KeepGridWithin(sp, problem_->ScaleWidth());
}

// Replaces the answer grid by one button for each alternative. Submit is turned off, because a
// click on a button hands the answer in.
void UncertaintyTutor::setUpChoiceStep() {
  AnswerWindow& a = *answer_;
  const payoff::PayoffTable& t = p_.problem.table;
  a.pan1.Visible(false);
  a.aspread.Visible(false);
  a.aspread.Enabled(false);
  a.Label2.Visible(false);
  a.lblcap.Visible(false);
  a.cmdSubmit.Enabled(false);
  const bool two = t.AlternativeCount == 2;
  std::string captions[3] = {t.caption(1), t.caption(2), t.caption(3)};
  // Swaps the first two captions when the random number is below 0.55: 5.4 rounds to 5, while 5.5
  // rounds to the even 6. The third stays last. ChooseAlternative compares captions and not
  // positions, so the order does not affect the check.
  if (shell::roundHalfEven(random_.Rnd() * 10.0) < 6) std::swap(captions[0], captions[1]);
  for (int i = 0; i < 3; ++i) {
    forms::CommandButton& b = a.cmdbut[i];
    b.Caption(captions[i]);
    // At factor 1 two buttons stand at 2000 and 3800, three at 720, 2920 and 5120. With two
    // alternatives the third button is given a caption but stays hidden.
    b.Left(((two ? 2000 : 720) + i * (two ? 1800 : 2200)) * xf());
    b.Enabled(true);
    b.Visible(!(two && i == 2));
  }
  printPrompt();
  addCriterionColumn();
  p_.RegretsOnProblem = 0;
  if (a.cmdbut[0].Enabled()) a.cmdbut[0].SetFocus();
}

void UncertaintyTutor::setUpValueStep() {
  AnswerWindow& a = *answer_;
  a.ForeColor(forms::vbBlack);
  // The answer is a single box here, so Enter may press Submit.
  a.cmdSubmit.Default(true);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&a.lbl1, &a.Label2, &a.lblcap})
    c->Visible(false);
  a.lblAns.ForeColor(kBrightRed);
  a.lblAns.Visible(true);
  a.cmdSubmit.Enabled(true);
  a.cmdSubmit.Visible(true);
  // Gets settingText_ along with the box, the flag under which answerChange ignores a change made
  // by the program.
  payoff::ui::ClearAnswerBox(a.txtAns, a.LastAcceptedText, settingText_);
  for (int i = 0; i < 3; ++i) {
    a.cmdbut[i].Visible(false);
    a.cmdbut[i].Enabled(false);
  }
  printPrompt();
  a.txtAns.SetFocus();
}

// True from the start of a minimax regret problem until NextStep moves on from the regret table.
// NextStep then opens the second part instead of the choice.
bool UncertaintyTutor::StepHasAnotherPart() {
  return cycle_.step() == 1 && p_.problem.CriterionKind == kMinimaxRegret &&
         p_.RegretTablePending == 1;
}

// The engine has counted the step, or started the first step's tries afresh
// for the maximum regrets after the regret table.
shell::ShownPiece UncertaintyTutor::NextStep() {
  forms::Screen().MousePointer(11);
  // A hint or solution counts for one part only, so the flags are cleared for the second part of
  // step 1 as well as for a new step.
  p_.HintShown = 0;
  session_.SolutionShown = 0;
  p_.TutorMode = 0;
  if (StepHasAnotherPart()) {
    // Must be cleared before the setup below: the prompt, the checks and the transcript text all
    // take their part of the step from it.
    p_.RegretTablePending = 0;
    answer_->aspread.Visible(false);
    setUpMaxRegretPart();
  } else {
    if (cycle_.step() == 2) setUpChoiceStep();
    if (cycle_.step() == 3) setUpValueStep();
    p_.RegretsOnProblem = 0;
  }
  showCounters();
  forms::Screen().MousePointer(0);
  return stepPiece();
}

// ---------------------------------------------------------------- answers

std::string UncertaintyTutor::typedAnswer() const {
  // Gives the answer as one line for the driver: the box's text at the value, else the typed cells
  // with blanks between. A regret table goes row by row, so the rows 0, 20 and 35, 0 give "0 20 35
  // 0".
  const AnswerWindow& a = *answer_;
  const payoff::PayoffTable& t = p_.problem.table;
  if (cycle_.step() == 3) return a.txtAns.Text();
  std::string out;
  const auto add = [&out](const std::string& s) {
    out += (out.empty() ? "" : " ") + forms::Trim(s);
  };
  if (p_.RegretTablePending == 1) {
    for (int r = 2; r <= t.AlternativeCount + 1; ++r)
      for (int c = 2; c <= t.StateCount + 1; ++c) add(a.aspread.GetText(c, r));
  } else {
    for (int r = 2; r <= t.AlternativeCount + 1; ++r) add(a.aspread.GetText(t.StateCount + 2, r));
  }
  return out;
}

// Picks the check by step and part. The regret table is handed over with one inner list for each
// alternative; the other answers of step 1 are a single column. checkSubmitted has turned empty
// cells away before this runs.
bool UncertaintyTutor::checkStepAnswer() {
  const forms::Spread& g = answer_->aspread;
  const payoff::PayoffTable& t = p_.problem.table;
  if (cycle_.step() == 3)
    return CheckCriterionValue(p_.problem, forms::Val(answer_->txtAns.Text()));
  if (p_.RegretTablePending == 1) {
    std::vector<std::vector<double>> cells;
    for (int r = 2; r <= t.AlternativeCount + 1; ++r) {
      cells.emplace_back();
      for (int c = 2; c <= t.StateCount + 1; ++c) cells.back().push_back(g.GetFloat(c, r));
    }
    return CheckRegretTable(p_.problem, cells);
  }
  std::vector<double> column;
  for (int r = 2; r <= t.AlternativeCount + 1; ++r)
    column.push_back(g.GetFloat(t.StateCount + 2, r));
  return p_.problem.CriterionKind == kMinimaxRegret ? CheckMaxRegrets(p_.problem, column)
                                                    : CheckCriterionColumn(p_.problem, column);
}

void UncertaintyTutor::Submit() {
  AnswerWindow& a = *answer_;
  // A click can still arrive after the session has ended; then it only puts the answer window
  // away.
  if (cycle_.idle()) {
    if (a.IsLoaded()) a.Unload();
    return;
  }
  if (!cycle_.running()) return;
  // Must be set before the driver runs, because BoxText builds it into the offers to move on.
  p_.NextWhat = cycle_.step() < 3 ? "next step" : "next problem";
  driver_.Submit(a.cmdSubmit.Caption(), typedAnswer(), [this] { return checkSubmitted(); });
  // The driver may have ended the session during the call, so the state is asked again.
  if (cycle_.idle() && a.IsLoaded()) a.Unload();
}

// The order decides which message the student sees: empty input first, then a badly formed number,
// and only then right or wrong. Step 1 needs no format test, as its cells are number cells.
shell::Check UncertaintyTutor::checkSubmitted() {
  const AnswerWindow& a = *answer_;
  const payoff::PayoffTable& t = p_.problem.table;
  const int step = cycle_.step();
  if (step == 1 && p_.RegretTablePending == 1) {
    for (int r = 2; r <= t.AlternativeCount + 1; ++r)
      for (int c = 2; c <= t.StateCount + 1; ++c)
        if (emptyCell(a.aspread, c, r)) return shell::Check::Empty;
  } else if (step == 1) {
    for (int r = 2; r <= t.AlternativeCount + 1; ++r)
      if (emptyCell(a.aspread, t.StateCount + 2, r)) return shell::Check::Empty;
  } else if (step == 3 && forms::Trim(a.txtAns.Text()).empty()) {
    return shell::Check::Empty;
  }
  if (step != 1 && payoff::IsImproperAnswerFormat(a.txtAns.Text()) == 1) {
    // WrongKind is 1 for a bad format and 3 for a wrong value.
    p_.WrongKind = 1;
    return shell::Check::ImproperFormat;
  }
  if (checkStepAnswer()) return shell::Check::Right;
  p_.WrongKind = 3;
  return shell::Check::Wrong;
}

void UncertaintyTutor::ChooseAlternative(int index) {
  if (!cycle_.running() || cycle_.step() != 2) return;
  AnswerWindow& a = *answer_;
  // Repeats the button's own conditions, so a direct call with a hidden, disabled or missing
  // button does nothing.
  if (index < 0 || index > 2 || !a.cmdbut[index].Visible() || !a.cmdbut[index].Enabled()) return;
  p_.NextWhat = "next step";
  const std::string caption = a.cmdbut[index].Caption();
  // Both captions still hold their access-key marks here; plainCaption is applied only to the text
  // handed to the driver.
  const bool right = caption == p_.problem.solution.ChosenCaption;
  p_.WrongKind = right ? 0 : 3;
  // Goes to the driver under Submit's caption, so that a click on an alternative counts as an
  // answer handed in.
  driver_.Submit(shell::kSubmitAnswerCaption, plainCaption(caption),
                 [right] { return right ? shell::Check::Right : shell::Check::Wrong; });
}

// Gives the tutor's own words for three of the boxes and passes the others' text through. It
// depends on NextWhat, which Submit and ChooseAlternative set beforehand.
std::string UncertaintyTutor::BoxText(shell::SessionBox box, const std::string& rowText) {
  switch (box) {
    case shell::SessionBox::Empty:
      if (cycle_.step() == 3) return "Please submit an answer in the box labeled \"Answer\" !";
      return p_.RegretTablePending == 1 ? "Please fill all the relevant cells in the Regrets table!"
                                        : "Please fill all the relevant cells in the table!";
    case shell::SessionBox::FormatOffer:
      return "You have entered this answer in an improper format several times.  Do you wish to "
             "have the answer displayed and move on to the " +
             p_.NextWhat + "?";
    case shell::SessionBox::WrongOffer: {
      // Names the buttons the student will find: once a hint has been seen, the box offers the
      // solution directly, otherwise the hint comes first.
      const std::string lead =
          p_.HintShown == -1
              ? "At any time selecting  \"Display Solution\" followed by \"Close\" allows you to "
                "move on to the "
              : "At any time selecting  \"Display Hint\" followed by \"Solution\" and then "
                "\"Close\" allows you to move on to the ";
      return lead + p_.NextWhat +
             ".\n\nYou have incorrectly solved this problem several times.  Do you wish to have "
             "the answer displayed and move on to the " +
             p_.NextWhat + "?";
    }
    default:
      return rowText;
  }
}

// Sets up the box shown after a wrong answer. Both exits clear WrongBoxOpen before they tell the
// driver, so that whatever the driver does next finds the box marked as closed.
void UncertaintyTutor::ShowWrongBox() {
  const bool certification = cycle_.certification();
  session_.WrongBoxOpen = 1;
  shell::WrongBoxSetup setup;
  setup.owner = &parent();
  setup.onLoad = [this, certification](shell::WrongBox& b) {
    b.Caption(kIncorrect);
    b.scriptAnswerable(true);
    b.Move(2340, 1450, 4575, 1965);
    b.tryagain.Caption(certification ? "Display &Answer" : "Try &Again");
    // A hint is offered only outside certification and only if none was shown for this part;
    // otherwise the button leads to the solution.
    b.Command2.Caption(!certification && p_.HintShown == 0 ? "Display &Hint" : "Display &Solution");
    b.Command2.Visible(true);
    if (parent().Picture1.Visible()) parent().Picture1.Enabled(false);
  };
  setup.tryAgain = [this](const std::string& caption) {
    session_.WrongBoxOpen = 0;
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain, caption);
  };
  setup.explain = [this](const std::string& caption) {
    session_.WrongBoxOpen = 0;
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, caption);
  };
  shell::ShowWrongBox(setup);
}

void UncertaintyTutor::Explain(const std::string& caption) {
  // The button's caption decides, so this text must match the one ShowWrongBox gives; any other
  // caption opens the solution.
  openTutor(caption == "Display &Hint" ? 1 : 2);
}

// Submit's caption follows from the driver.
shell::ShownPiece UncertaintyTutor::ShowAnswer() {
  AnswerWindow& a = *answer_;
  // Set here as well as in TutorSolution, because the answer can also be shown without the tutor
  // window.
  session_.SolutionShown = 1;
  const DecisionProblem& dp = p_.problem;
  const payoff::PayoffTable& t = dp.table;
  const int step = cycle_.step();
  if (step == 1) {
    // The whole grid is locked, the typed cells too, so the student's own entries stay beside the
    // right ones.
    a.aspread.Protect(true);
    for (int r = 1; r <= a.aspread.MaxRows(); ++r)
      for (int c = 1; c <= a.aspread.MaxCols(); ++c) a.aspread.Lock(c, r, true);
    if (p_.RegretTablePending == 1) {
      // Above the grid's left end, not over its headings nor the caption
      // beside them, and in front of the grid, so that one click opens the regrets.
      a.pan1.Move(a.aspread.Left(), a.aspread.Top() - a.pan1.Height());
      a.pan1.ZOrder(0);
      a.pan1.Visible(true);
      a.pan1.Enabled(true);
    } else {
      const double x = a.aspread.Left() + a.aspread.Width() + 80 * xf();
      // A row is 12.75 points high and a point has 20 twips, which makes 255 at factor 1. The
      // result for alternative 2 is thus printed 2 x 255 + 20 = 530 below the grid's top, level
      // with its row.
      const double rowTwips = 12.75 * 20 * yf();
      a.ForeColor(kBrightRed);
      for (int alt = 1; alt <= t.AlternativeCount; ++alt) {
        const double v = dp.CriterionKind == kMinimaxRegret ? dp.solution.regrets.maxRegret(alt)
                                                            : dp.solution.value(alt);
        a.CurrentX(x);
        a.CurrentY(a.aspread.Top() + alt * rowTwips + 20 * yf());
        // Averages get two decimals, so 12.5 is shown as 12.50; the other criteria print the plain
        // number.
        a.Print("$ " + (dp.CriterionKind == kMaximumAverage ? forms::Format(v, "#0.00")
                                                            : forms::Trim(payoff::PlainNumber(v))));
      }
      a.ForeColor(forms::vbBlack);
    }
  } else if (step == 2) {
    // The buttons stay visible but off, with the right alternative named beside the label.
    for (int i = 0; i < 3; ++i) a.cmdbut[i].Enabled(false);
    a.Label2.Left(2000 * xf());
    a.lbl1.Left(a.Label2.Left() + a.Label2.Width() + 50 * xf());
    a.lbl1.Caption(dp.solution.ChosenName);
    a.Label2.Visible(true);
    a.lbl1.Visible(true);
  } else {
    a.txtAns.Enabled(false);
    a.lblAns.ForeColor(forms::vbBlack);
    a.Label2.Left(820 * xf());
    a.lbl1.Left(a.Label2.Left() + a.Label2.Width() + 50 * xf());
    a.lbl1.Caption("$" + payoff::PlainNumber(dp.solution.CriterionValue));
    a.Label2.Visible(true);
    a.lbl1.Visible(true);
  }
  // No record: the answer is shown beside the step the last record gave.
  return {{}, {}, false};
}

void UncertaintyTutor::EndButton() {
  if (cycle_.certification()) {
    // A student who declines goes on with the session unchanged.
    if (!ConfirmEndCertification()) return;
    // When the early pass was offered and the student has passed, the set ends through HandOver
    // and not through EndSet.
    if (cycle_.earlyPassAsked() && cycle_.pass().passed) {
      cycle_.SetStep(1);
      driver_.HandOver();
      return;
    }
  }
  cycle_.SetStep(1);
  driver_.EndSet();
}

// ---------------------------------------------------------------- the regret answer window

void UncertaintyTutor::OpenRegretWindow() {
  // Shows the right regrets in a window of their own, opened by the button that ShowAnswer puts
  // over the answer grid. The grid is filled on activation, when the window is up and its sizes
  // can be read.
  if (!answer_->pan1.Visible()) return;
  DisableControls();
  RegretWindow& w = *ansf4_;
  w.onActivate = [this] {
    RegretWindow& r = *ansf4_;
    const payoff::PayoffTable& t = p_.problem.table;
    const RegretTable& rt = p_.problem.solution.regrets;
    forms::Spread& g = r.aspread2;
    // Hidden while the window is open; CloseRegretWindow brings it back.
    answer_->pan1.Visible(false);
    g.Protect(false);
    g.MaxRows(t.AlternativeCount + 1);
    g.MaxCols(t.StateCount + 1);
    for (int c = 1; c <= t.StateCount + 1; ++c) {
      g.SetText(c, 1, t.ColumnHeading[static_cast<std::size_t>(c - 1)]);
      g.SetCellColors(c, 1, forms::Spread::kNoCellColor, kBrightBlue);
    }
    for (int alt = 1; alt <= t.AlternativeCount; ++alt) {
      g.SetText(1, alt + 1, t.name(alt));
      for (int s = 1; s <= t.StateCount; ++s) {
        const std::string cell = "$ " + std::to_string(rt.regret(s, alt));
        g.SetText(s + 1, alt + 1, alt == 1 && s == 1 ? cell + "*" : cell);
      }
    }
    // Only at factor 1.6 are the cells given a size here; at other factors they keep the one they
    // have.
    if (shell::state().FontFactor == 1.6f) {
      for (int c = 1; c <= g.MaxCols(); ++c) g.ColWidth(c, 15);
      for (int rr = 1; rr <= g.MaxRows(); ++rr) g.RowHeight(rr, 25);
    }
    for (int rr = 1; rr <= g.MaxRows(); ++rr)
      for (int c = 1; c <= g.MaxCols(); ++c) g.Lock(c, rr, true);
    g.Protect(true);
    double width = 0;
    for (int c = 1; c <= g.MaxCols(); ++c) width += g.ColWidthToTwips(g.ColWidth(c));
    // Centres the cells: in a window 6000 wide, columns of 4400 together start at 800. A table
    // wider than the window starts at 0.
    g.Left(std::max(0.0, (r.Width() - width) / 2));
    r.Label1.Left(g.Left());
    r.Label1.Visible(true);
    r.Cls();
    r.ForeColor(kBrightRed);
    r.CurrentX(r.Width() / 2 + 50 * xf());
    r.CurrentY(std::max(0.0, g.Top() - 300 * yf()));
    r.Print("Regrets");
    r.ForeColor(forms::vbBlack);
    g.Visible(true);
    platform::transcript::write(
        shell::OutsideShown({.mode = modeName(), .problem = cycle_.question(), .step = 1},
                            "Regrets", {{"ansf4", GridRows(g)}}));
  };
  w.scriptAnswerable(true);
  w.Show(forms::vbModal, &parent());
  // Closed other than by its button (an unattended run without an answer).
  if (w.IsLoaded()) CloseRegretWindow();
}

void UncertaintyTutor::CloseRegretWindow() {
  RegretWindow& w = *ansf4_;
  // If the window is already gone, nothing is done, so the controls are not turned on twice for
  // one opening.
  if (!w.IsLoaded()) return;
  w.aspread2.Visible(false);
  w.Unload();
  if (answer_->IsLoaded()) answer_->pan1.Visible(true);
  EnableControls();
}

// ---------------------------------------------------------------- the answer box

void UncertaintyTutor::boxMessage(const payoff::BoxMessage& m) {
  if (!m.empty()) Message(m.text, forms::vbInformation, m.title);
}

// The verdict is made from the text, the caret and the selection before the key takes effect. A
// refused key is set to 0, which TypeAnswer also relies on to skip it.
void UncertaintyTutor::answerKeyPress(int& key) {
  forms::TextBox& box = answer_->txtAns;
  const payoff::KeyVerdict v =
      payoff::AnswerKeyPress({box.Text(), box.SelStart(), box.SelLength(), 10}, key);
  if (v.swallow) key = 0;
  boxMessage(v.message);
}

void UncertaintyTutor::answerChange() {
  // Putting the old text back changes the box and raises this event again; the flag ends that
  // second call at once.
  if (settingText_) return;
  AnswerWindow& a = *answer_;
  const payoff::ChangeVerdict v = payoff::AnswerChange(a.txtAns.Text());
  if (v.acceptText) a.LastAcceptedText = a.txtAns.Text();
  // Catches what the key test cannot, such as pasted text. If "12.5" was the last text accepted,
  // the box returns to it with the caret at its end, position 4.
  if (v.revert) {
    settingText_ = true;
    a.txtAns.Text(a.LastAcceptedText);
    a.txtAns.SelStart(static_cast<int>(a.LastAcceptedText.size()));
    settingText_ = false;
  }
  boxMessage(v.message);
}

// Feeds a text through the same key test as real typing. Characters are added at the end of what
// the box already holds; refused ones and those beyond its length limit are dropped.
void UncertaintyTutor::TypeAnswer(const std::string& text) {
  AnswerWindow& a = *answer_;
  if (!a.IsLoaded() || !a.txtAns.Visible() || !a.txtAns.Enabled()) return;
  for (char c : text) {
    // Through unsigned char, so that a character above 127 does not become a negative key.
    int key = static_cast<unsigned char>(c);
    answerKeyPress(key);
    if (key == 0) continue;
    std::string t = a.txtAns.Text();
    if (static_cast<int>(t.size()) >= a.txtAns.MaxLength()) continue;
    a.txtAns.Text(t + static_cast<char>(key));
  }
}

void UncertaintyTutor::SetAnswerCell(int col, int row, const std::string& text) {
  payoff::ui::PutInEditableCell(*answer_, answer_->aspread, col, row, text);
}

// The open step answered with the values its check compares against: the
// regret table, the criterion or maximum-regret column, the criterion
// value typed into the emptied box; at the choice, the alternative whose
// caption the check takes, which hands the answer in at once.
void UncertaintyTutor::AnswerRight() {
  AnswerWindow& a = *answer_;
  if (!cycle_.running() || !a.IsLoaded()) return;
  const DecisionProblem& dp = p_.problem;
  const payoff::PayoffTable& t = dp.table;
  const auto text = [](double v) { return forms::Trim(payoff::PlainNumber(v)); };
  switch (cycle_.step()) {
    case 1:
      for (int alt = 1; alt <= t.AlternativeCount; ++alt) {
        // Fills only the part that is open, and does not submit: the caller must still do that for
        // step 1 and for the value.
        if (p_.RegretTablePending == 1) {
          for (int s = 1; s <= t.StateCount; ++s)
            SetAnswerCell(s + 1, alt + 1, text(dp.solution.regrets.regret(s, alt)));
        } else {
          SetAnswerCell(t.StateCount + 2, alt + 1,
                        text(dp.CriterionKind == kMinimaxRegret ? dp.solution.regrets.maxRegret(alt)
                                                                : dp.solution.value(alt)));
        }
      }
      return;
    case 2:
      for (int i = 0; i < 3; ++i)
        if (a.cmdbut[i].Visible() && a.cmdbut[i].Caption() == dp.solution.ChosenCaption)
          return ChooseAlternative(i);
      return;
    default:
      if (!a.txtAns.Visible() || !a.txtAns.Enabled()) return;
      // TypeAnswer adds to the text in the box, so an earlier entry has to be cleared first.
      a.txtAns.Text("");
      TypeAnswer(text(dp.solution.CriterionValue));
  }
}

// ---------------------------------------------------------------- the transcript

shell::ShownPiece UncertaintyTutor::problemPiece() const {
  // Collects what a new problem shows: its text, both grids and, if it is loaded, the score board.
  // The grids are read as displayed, so the record holds the asterisk and the formatted amounts.
  shell::ShownPiece piece;
  for (const TextLine& line : p_.problem.text) {
    if (!piece.text.empty()) piece.text += "\n";
    piece.text += shell::RunsText(line);
  }
  piece.tables.push_back({"problem", GridRows(problem_->sprob)});
  piece.tables.push_back({"answer", GridRows(answer_->aspread)});
  if (score_->IsLoaded()) piece.tables.push_back({"scoreboard", score_->rows()});
  return piece;
}

shell::ShownPiece UncertaintyTutor::stepPiece() const {
  shell::ShownPiece piece;
  // No record is asked for once the session has stopped running.
  piece.record = cycle_.running();
  piece.text = question();
  piece.tables.push_back({"problem", GridRows(problem_->sprob)});
  const AnswerWindow& a = *answer_;
  // The choice hides the answer grid, so from then on the record leaves it out.
  if (a.aspread.Visible()) piece.tables.push_back({"answer", GridRows(a.aspread)});
  std::vector<std::vector<std::string>> buttons;
  // Lists only the buttons on show, in their shuffled order and without access-key marks.
  for (int i = 0; i < 3; ++i)
    if (a.cmdbut[i].Visible()) buttons.push_back({plainCaption(a.cmdbut[i].Caption())});
  if (!buttons.empty()) piece.tables.push_back({"alternatives", buttons});
  if (score_->IsLoaded()) piece.tables.push_back({"scoreboard", score_->rows()});
  return piece;
}

}  // namespace uncertainty::ui
