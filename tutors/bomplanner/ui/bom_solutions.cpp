// The Tutor window's solutions, the marks of the student's wrong entries and
// the answer shown (Submit's caption after it is the session driver's).
#include <algorithm>

#include "platform/forms/dialogs.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/content/hint_pages.h"
#include "tutors/bomplanner/core/solution_pages.h"
#include "tutors/bomplanner/core/work_layout.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/form_page_writer.h"
#include "tutors/bomplanner/ui/tree_painter.h"

namespace bomplanner::ui {

// Serves practice only: without a running session, or in certification, it returns at once. The
// modal Show holds the method here until the window goes, so everything after it is closing work.
void BomTutor::OpenTutor() {
  if (!s_.running() || s_.certification()) return;
  TutorWindow& t = *tutor_;
  t.Load();
  t.Caption("Tutor");
  t.BackColor(forms::vbWhite);
  t.ResetPage(s_.mode() == Mode::Practice);
  t.Picture1.Visible(true);
  // Paired with EnableSessionControls at the end, so the session's controls stay disabled for as
  // long as the modal window is up. An early return between the two would leave them disabled.
  DisableSessionControls();
  ActivateTutor();
  // Opened by the student's button the window is worked through its menus
  // (a test's script does the same); it takes no answer as a box does.
  t.scriptAnswerable(false);
  placeOverMain(t, 250, 250);
  t.Show(forms::vbModal, main_.get());
  // A CloseTutor that ran while the window was up has cleared solutionShown_ and hidden the
  // window, and then the test fails. Otherwise the closing work is done here.
  if (solutionShown_ || (t.IsLoaded() && t.Visible())) CloseTutor();
  EnableSessionControls();
}

// Fills the Tutor window with the right answer for the current step. It only prepares the page and
// sets the flags; CloseTutor later reads solutionShown_ and has the driver show the answer in the
// work area.
void BomTutor::ShowSolution() {
  TutorWindow& t = *tutor_;
  prepareTutorScale();
  t.ShowingSolution = true;
  t.ResetPage(s_.mode() == Mode::Practice);
  t.mnuanswer.Enabled(false);
  solutionShown_ = true;
  lockAfterSolution_ = true;
  const int step = CurrentStep();
  t.Caption(std::string("Solution--") + StepCaption(step));
  MainWindow& m = *main_;
  FormPageWriter w(t, shell::PageFactors::FromShell());
  // Factor 1.6 takes a fixed 12 points where the formula would give 13.2. Other factors scale
  // 8.25, so 1.28 gives 10.56.
  w.Font("MS Sans Serif", shell::state().FontFactor == 1.6f ? 12 : 8.25 * shell::state().FontFactor,
         true);
  switch (step) {
    case 1:
      tree_.WorkTree[0].name = problem_.ProductName;
      // After this call WorkTree holds the correct tree in place of the student's, so the drawing
      // here and the record in solutionTrees both read WorkTree up to CorrectLastNode.
      editor_.ShowCorrectTree();
      t.Picture2.Move(TutorTreeLeft(shell::state().FontFactor, 5460), 45, 5460, 3000);
      drawTutorTree(tree_.WorkTree, tree_.CorrectLastNode);
      break;
    case 2: {
      // Showing the solution of step 2, 3 or 4 enables that step's own menu item. NextProblem
      // disables the three items again.
      m.mnutree.Enabled(true);
      t.Picture2.Move(225, 45, 5460, 3000);
      drawCodedTree();
      // The pale yellow panel and the sentences that tell the moves.
      const double top = shell::state().FontFactor == 1.6f ? 4200 : 3200;
      w.Panel(20, top, 9000, top + 2000);
      w.X(0);
      w.Y(top);
      w.BodyType();
      w.Tab(5);
      w.TextLine("When a component is required more than once in a product tree diagram of ");
      w.Tab(5);
      w.Text("the Bill of Materials");
      w.RaisedComma();
      w.Text(" the product tree is restructured such that the component is ");
      w.Tab(5);
      w.TextLine("moved to the lowest level in which the component is required.");
      content::WriteLevelMoves(w, LevelMoveSentences(tree_.ReferenceTree, tree_.moves));
      // The sentences stand below the tree, the level labels beside it, so writing goes back to
      // the top of the page first. levelRowMiddle then gives the height for each level's label.
      w.Y(0);
      w.EndLine();
      content::WriteLevelLabels(w, problem_.ItemTable, 56 * w.TextWidth("a"),
                                [this](int level) { return levelRowMiddle(level); });
      break;
    }
    case 3:
      m.mnubill.Enabled(true);
      fillBomSolution(t.bill, true);
      t.bill.Move(1925, 575, 5250, problem_.RowCount() == 10 ? 4850 : 4400);
      t.bill.Visible(true);
      break;
    case 4:
      m.mnumaster.Enabled(true);
      // The key is computed afresh and passed by pointer, which fills the grid with the answer.
      // SetUpPlanStep passes null instead for the student's working grid.
      planKey_ = ComputeRequirementsPlan(problem_);
      layoutPlanGrid(t.bill, &planKey_, PlanView::Solution);
      t.bill.Move(100, 100, 8800, 6200);
      t.bill.Visible(true);
      break;
    default:
      break;
  }
  // Recorded last, because PrintedText has to hold all that the step's case has written.
  recordTutorPage(w.PrintedText(), solutionTrees(step));
}

// The trees that a solution draws, for its `shown` record: step 1 the
// correct tree, one row a node below the root (parent, child); step 2 the
// coded tree, one row a node (name, level).
std::vector<platform::transcript::Table> BomTutor::solutionTrees(int step) const {
  if (step != 1 && step != 2) return {};
  const std::string listing =
      step == 1
          ? TreeListing(tree_.WorkTree, tree_.CorrectLastNode)
          : LevelListing(tree_.ReferenceTree, std::max(tree_.CorrectLastNode, tree_.LastNode));
  platform::transcript::Table table{step == 1 ? "tree" : "levels", {}};
  const std::string separator = step == 1 ? " - " : " ";
  std::size_t start = 0;
  // Splits the listing at its line ends. For "A - B\nA - C" the first line ends at 5 and the next
  // starts at 6; its end is capped at the size, 11, and start becomes 12, which stops the loop. A
  // final line end yields an empty line, which has no separator and adds no row.
  while (start <= listing.size() && !listing.empty()) {
    const std::size_t end = std::min(listing.find('\n', start), listing.size());
    const std::string line = listing.substr(start, end - start);
    // A level follows the last space, so a name with spaces stays whole: "Part A 2" gives "Part A"
    // and "2". A tree line is cut at its first " - ".
    const std::size_t cut = step == 1 ? line.find(separator) : line.rfind(separator);
    if (cut != std::string::npos)
      table.rows.push_back({line.substr(0, cut), line.substr(cut + separator.size())});
    start = end + 1;
  }
  return {table};
}

// Puts the window back to its blank state, then settles a solution that was shown, and hides the
// window last. It copes with a window that is not loaded, so the flags are reset in that case too.
void BomTutor::CloseTutor() {
  TutorWindow& t = *tutor_;
  if (t.IsLoaded()) {
    t.prevhint.Visible(false);
    t.nexthint.Visible(false);
    t.mnuhints.Enabled(false);
    t.BackColor(forms::vbWhite);
    t.ResetPage(s_.mode() == Mode::Practice);
    t.Picture1.Visible(true);
  }
  const int step = CurrentStep();
  if ((step == 1 || step == 2) && answerHelpShown_ != 0) answerHelpShown_ = 0;
  if (solutionShown_ && s_.running()) {
    // Cleared before the driver is called, so a CloseTutor reached during ShowAnswer would not
    // show the answer a second time. answerAfterTutor_ is true just for the length of that call.
    solutionShown_ = false;
    answerAfterTutor_ = true;
    driver_.ShowAnswer();
    answerAfterTutor_ = false;
  }
  solutionShown_ = false;
  lockAfterSolution_ = false;
  if (t.IsLoaded()) {
    // The window is hidden but not unloaded, which is why OpenTutor tests Visible as well as
    // IsLoaded.
    t.Left(30000);
    t.Hide();
  }
}

// Turns the text of unconfirmed cells red and keeps their background. Grid rows and columns count
// from 1, bomConfirmed_ from 0; a row beyond its end counts as wrong, so an empty bomConfirmed_
// reddens the whole grid.
void BomTutor::colorBomErrors() {
  forms::Spread& g = user_->bill;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= 3; ++c) {
      const std::size_t i = static_cast<std::size_t>(r - 1);
      const bool right =
          i < bomConfirmed_.size() && bomConfirmed_[i][static_cast<std::size_t>(c - 1)];
      if (!right) g.SetCellColors(c, r, g.CellBackColor(c, r), forms::RGB(255, 0, 0));
    }
}

// Paints every cell either red or black, so marks from an earlier call disappear once an entry is
// no longer in the wrong sets. planWrong_ is keyed by column, then row.
void BomTutor::colorPlanErrors() {
  if (!user_->IsLoaded() || CurrentStep() != 4) return;
  forms::Spread& g = user_->bill;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      const bool wrong = planWrong_.count({c, r}) != 0;
      // A component's name stands in column 3 at the head of each block of seven rows, from row 4
      // on. Row 4 is component 0, row 11 is (11 - 4) / 7 = 1 and row 18 is 2.
      const bool titleName =
          c == 3 && r >= 4 && (r - 4) % 7 == 0 && planWrongNames_.count((r - 4) / 7);
      g.SetCellColors(c, r, g.CellBackColor(c, r),
                      wrong || titleName ? forms::RGB(255, 0, 0) : forms::vbBlack);
    }
}

void BomTutor::displayAnswer(int requested) {
  const shell::ShellState& sh = shell::state();
  MainWindow& m = *main_;
  WorkArea& u = *user_;
  // A negative step: the Tutor window showed the step's solution and is closing.
  const bool afterTutor = requested < 0;
  const int step = afterTutor ? -requested : requested;
  // Step 4 skips its case below after the Tutor window, so its answer is marked here. Step 3 still
  // goes through its case and is marked there.
  if (afterTutor && step == 4) {
    m.MarkAnswered(4);
    colorPlanErrors();
  } else if (afterTutor && step == 3) {
    colorBomErrors();
  }
  // After the Tutor window, -4 becomes step 4 and then 0 here, so the plan is not opened again in
  // a second modal window. Steps 1 to 3 show their review window either way.
  switch (afterTutor && step == 4 ? 0 : step) {
    case 1: {
      editor_.ShowCorrectTree();
      TreeWindow& w = *solution_;
      w.Load();
      DrawTree(w.Picture1, tree_.WorkTree, tree_.CorrectLastNode, kFillSelected, 0.65);
      w.Move(50, 100 * sh.YFactor);
      w.Show();
      break;
    }
    case 2: {
      // Has to come before the drawing, which reads the coded ReferenceTree and its LastNode.
      tree_.ApplyLowLevelCoding(problem_.ProductName);
      TreeWindow& w = *solution_;
      w.Load();
      DrawTree(w.Picture1, tree_.ReferenceTree, tree_.LastNode, kFillSelected, 0.75);
      w.Move(50, 100 * sh.YFactor);
      w.Show();
      m.MarkAnswered(2);
      break;
    }
    case 3: {
      GridWindow& w = *step2ans_;
      w.Load();
      reviewBomGrid(w.bill, BillReview::Step2Ans);
      w.bill.Height((problem_.RowCount() == 10 ? 4900 : 4300) * sh.YFactor);
      w.Move(50, 100 * sh.YFactor);
      w.Show();
      m.MarkAnswered(3);
      break;
    }
    case 4: {
      GridWindow& w = *planans_;
      w.Load();
      planKey_ = ComputeRequirementsPlan(problem_);
      layoutPlanGrid(w.bill, &planKey_, PlanView::Answer);
      showPlanWindow(w);
      DisableSessionControls();
      // Modal, unlike the windows of the other steps: the answer is marked and the step settled
      // only after the student closes the plan.
      w.Show(forms::vbModal, main_.get());
      if (w.IsLoaded()) w.Unload();
      EnableSessionControls();
      m.MarkAnswered(4);
      break;
    }
    default:
      // An unknown step leaves the work area open and unchanged. The 0 that stands for step 4
      // after the Tutor window goes on to be settled.
      if (!afterTutor) return;
  }
  // Set before redrawTree and applyWorkControls, since both read it: the tree loses its selection
  // and the editing buttons go off.
  stepSettled_ = true;
  // The answer grid stays readable (its marks in colour) but takes no more entries.
  if (step >= 3) {
    forms::Spread& g = u.bill;
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) g.Lock(c, r, true);
    g.Protect(true);
  }
  redrawTree();
  applyWorkControls();
}

}  // namespace bomplanner::ui
