// Submitting and judging a step on the shell's session driver: the answer
// check, the driver's view (the boxes with their texts, the lock of the
// work, the wrong-answer box and its buttons, the answer shown, the next
// step and problem, the end of a set) and the End button.
#include <algorithm>

#include "platform/base/transcript.h"
#include "platform/forms/dialogs.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/content/hint_pages.h"
#include "tutors/bomplanner/core/work_layout.h"
#include "tutors/bomplanner/ui/app_texts.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/tree_painter.h"

namespace bomplanner::ui {

shell::DriverRules BomTutor::driverRules() {
  shell::DriverRules rules;
  // A right step moves on at once; the Tutor window the wrong-answer box
  // opens holds the work until it closes; in certification the box's first
  // button moves on to the next step or problem; the partly right answer's
  // one more try is recorded as wrong.
  rules.rightMovesOn = true;
  rules.explainKeepsLock = true;
  rules.wrongBoxMovesOn = true;
  rules.slipVerdict = platform::transcript::Verdict::Wrong;
  return rules;
}

std::string BomTutor::submitted(int step) const {
  switch (step) {
    case 1:
      return TreeListing(tree_.WorkTree, tree_.LastNode);
    case 2:
      return LevelListing(tree_.WorkTree, tree_.LastNode);
    case 3: {
      std::string out;
      for (const StudentBomRow& r : studentBill())
        out += (out.empty() ? "" : "\n") + r.item + "\t" + r.quantity + "\t" + r.total;
      return out;
    }
    default: {
      std::string out;
      for (const auto& [cell, text] : studentPlan())
        if (cell.second >= 3 && (cell.first >= 5 || (cell.first == 3 && cell.second >= 4)))
          out += (out.empty() ? "" : "\n") + std::to_string(cell.first) + "," +
                 std::to_string(cell.second) + "=" + text;
      return out;
    }
  }
}

// ---------------------------------------------------------------- submitting and checking

void BomTutor::Submit() {
  if (!s_.running() || !user_->IsLoaded()) return;
  std::string caption = user_->cmdsubmit.Caption();
  // The last step names "&Certificate" also before the pass is earned; the
  // set then ends as the engine's own caption says (failed short of the pass mark).
  if (caption == shell::kCertificateCaption && !s_.CertificationPassed())
    caption = s_.cycle().CaptionAfterShownAnswer();
  const int step = CurrentStep();
  driver_.Submit(caption, submitted(step), [this, step] { return CheckAnswer(step); });
}

shell::Check BomTutor::CheckAnswer(int step) {
  switch (step) {
    case 1:
      return s_.Take(CheckTree(tree_, problem_));
    case 2:
      return s_.Take(CheckLevelCoding(tree_, problem_.ProductName));
    case 3: {
      // A bill that repeats a component is sent back unjudged.
      repeatedRow_ = FindRepeatedItem(studentBill());
      if (repeatedRow_ >= 0) return shell::Check::Empty;
      if (bomKey_.empty()) bomKey_ = ComputeBom(problem_);
      const BomCheck check = CheckBom(bomKey_, studentBill());
      return s_.Take(check.errors == 0, check.errors, check.cells);
    }
    case 4: {
      planKey_ = ComputeRequirementsPlan(problem_);
      const PlanCheck check =
          CheckRequirementsPlan(planKey_, studentPlan(), problem_.PlanTableCount);
      // The wrong cells of a problem's checks are marked when its solution is shown.
      for (const auto& cell : check.wrongCells) planWrong_.insert(cell);
      for (int k : check.wrongNames) planWrongNames_.insert(k);
      return s_.Take(check.errors == 0, check.errors, check.keyCells);
    }
    default:
      return shell::Check::Wrong;
  }
}

// ---------------------------------------------------------------- the driver's view

std::string BomTutor::QuestionShown() { return task_->question.Caption(); }

std::string BomTutor::SubmitCaption() {
  switch (s_.step()) {
    case 3:
      return "&Submit BOM";
    case 4:
      return "&Submit BOMPLANNER";
    default:
      return "&Submit Tree";
  }
}

// The partly right answer names the step's table; the offer after wrong
// tries names the step, its way on and the hints left to see.
std::string BomTutor::BoxText(shell::SessionBox box, const std::string& rowText) {
  const int step = CurrentStep();
  if (box == shell::SessionBox::SlipBack)
    return "You have answered at least 60% of the " +
           std::string(step == 4 ? "BOMPLANNER" : "BOM") +
           " correctly.  However, you have made at least one error.  You will be given one "
           "chance to correct your mistake(s) and submit your answer again.";
  if (box != shell::SessionBox::WrongOffer) return rowText;
  static const char* const phrases[5] = {
      "", " constructed the Product Tree ", " level coded the Tree Structure ",
      " filled in the Bill of Materials ", " filled in the BOMPLANNER "};
  const std::string goal = step == 4 ? "next problem" : "next step";
  const std::string hint =
      s_.AllHintsSeen()
          ? "At any time, selecting \"Display Solution\"  followed by  \"Close\" allows you to "
            "move on to the " +
                goal + "."
          : "At any time, selecting \"Display Hint\" followed by \"Solution\"  and then "
            "\"Close\" allows you to move on to the " +
                goal + ".";
  return hint + "\n\nYou have incorrectly" + phrases[std::clamp(step, 0, 4)] +
         "several times.  Do you wish to have the answer displayed and move on to the " + goal +
         "?";
}

bool BomTutor::Message(const shell::SessionMessage& m) {
  using shell::SessionBox;
  switch (m.box) {
    case SessionBox::Correct:
      showCorrectBox();
      return false;
    case SessionBox::Empty:
      message(m.text, forms::vbOKOnly, "Bill of Materials");
      if (repeatedRow_ >= 0) user_->bill.MakeActive(1, repeatedRow_ + 1);
      return false;
    case SessionBox::SlipBack:
      message(m.text, forms::vbOKOnly | forms::vbInformation, "Partially Correct");
      return false;
    case SessionBox::EarlyPass:
    case SessionBox::SetCompleted:
      return message(m.text, m.question ? forms::vbYesNo | forms::vbQuestion : forms::vbOKOnly,
                     "Congratulations!") == forms::vbYes;
    default:
      return message(m.text, m.question ? forms::vbYesNo | forms::vbQuestion : forms::vbOKOnly,
                     m.title.empty() ? kProgramTitle : m.title) == forms::vbYes;
  }
}

void BomTutor::showCorrectBox() {
  static const char* const texts[5] = {
      "", "You have correctly drawn the Tree Structure.",
      "You have correctly level coded the Product Tree.",
      "You have correctly answered the Bill of Materials.",
      "You have correctly answered the Material Requirements Plan."};
  CorrectBox& box = *correctbox_;
  box.Load();
  box.Label2.Caption(texts[std::clamp(CurrentStep(), 0, 4)]);
  box.Label1.FontSize(static_cast<float>(CorrectBoxHeadingSize(shell::state().FontFactor)));
  box.wingsOpen = false;
  box.Timer1.Enabled(true);
  box.Show(forms::vbModal, main_.get());
  if (box.IsLoaded()) box.Unload();
}

void BomTutor::LockWork(bool locked) {
  if (locked) {
    DisableControls();
    DisableSessionControls();
  } else {
    EnableControls();
    EnableSessionControls();
  }
}

void BomTutor::ShowStatus() { showCounters(); }

// The box over the main window, beside the problem's text and clear of the
// tree the student works on; the driver has locked the work. In practice it offers the step's next
// hint until its last one was seen.
void BomTutor::ShowWrongBox() {
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  setup.onLoad = [this](shell::WrongBox& b) {
    b.tryagain.Caption(s_.WrongBoxFirstCaption());
    b.Command2.Caption(s_.mode() == Mode::Practice ? s_.WrongBoxViewCaption()
                                                   : "Display &Solution");
    b.Left(2340);
  };
  setup.onScaled = [this](shell::WrongBox& b) {
    b.Top((main_->Height() - b.Height()) / 2);
    // On a snapped screen the main window is not maximized: the box keeps its
    // place in the main window, not the screen's.
    if (shell::state().FactorSnapped == -1)
      b.Move(main_->Left() + b.Left(), main_->Top() + b.Top());
  };
  // The problem's text every step is answered from, the step's question and
  // the tree the student builds and codes (or reads the bill from, in the
  // tool bar's Product Tree window) stay in view.
  setup.asked = [this] {
    std::vector<QRect> asked;
    auto add = [&](const QRect& r) {
      if (!r.isEmpty()) asked.push_back(r);
    };
    add(shell::OnScreen(task_->PROBLEM));
    add(shell::OnScreen(task_->question));
    add(TreeOnScreen(user_->Picture1, tree_.WorkTree, tree_.LastNode, 1));
    if (treeans_->IsLoaded() && treeans_->Visible())
      add(TreeOnScreen(treeans_->Picture1, tree_.ReferenceTree,
                       std::max(tree_.CorrectLastNode, tree_.LastNode), kReviewScale));
    return asked;
  };
  setup.tryAgain = [this](const std::string&) {
    // In certification the button moves on past the answer the box stands for.
    boxMovesOn_ = true;
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain);
    boxMovesOn_ = false;
  };
  setup.explain = [this](const std::string& caption) {
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, caption);
  };
  shell::ShowWrongBox(setup);
}

// The box's second button: the step's next unseen hint in practice, once
// the last was seen (and in certification) its solution, in the Tutor
// window; the work stays locked until the window closes.
void BomTutor::Explain(const std::string&) {
  s_.TriesAfresh();
  TutorWindow& t = *tutor_;
  t.Load();
  t.Picture1.Visible(false);
  const bool practice = s_.mode() == Mode::Practice;
  const int step = CurrentStep();
  const int hint = practice ? content::NextHintPage(s_.HintSeen, step) : 0;
  if (hint > 0) {
    t.ShowingHint = true;
    t.ResetPage(practice);
    t.prevhint.Visible(true);
    t.nexthint.Visible(true);
    t.PopupMenuChoice = content::PagePopup::Hints;
    drawHint(step, hint);
  } else {
    t.ShowingSolution = true;
    t.ResetPage(practice);
    t.prevhint.Visible(false);
    t.nexthint.Visible(false);
    ShowSolution();
  }
  answerHelpShown_ = 1;
  t.LecturePage = 1;
  ActivateTutor();
  // Opened from the box, the window is answered as the box was.
  t.scriptAnswerable(true);
  placeOverMain(t, 250, 250);
  // Closed by its menu, or unloaded as its close box would: the step goes on either way.
  t.Show(forms::vbModal, main_.get());
  if (solutionShown_ || (t.IsLoaded() && t.Visible())) CloseTutor();
  EnableControls();
  EnableSessionControls();
}

shell::ShownPiece BomTutor::ShowAnswer() {
  const int step = CurrentStep();
  if (boxMovesOn_) {
    // The certification's box moves on with the step settled: the correct
    // tree stands in the work area for the level coding.
    if (step == 1) editor_.ShowCorrectTree();
    if (step >= 2) main_->MarkAnswered(step);
  } else {
    displayAnswer(answerAfterTutor_ ? -step : step);
  }
  // The windows show the answer; the record is the solution page's where there is one.
  return {{}, {}, false};
}

void BomTutor::ShowSubmitCaption(const std::string& caption) {
  if (!user_->IsLoaded()) return;
  std::string shown = caption;
  // The last step names the certificate as the tutor does, before the pass too.
  if (caption != shell::kNextStepCaption && caption != SubmitCaption() && s_.step() == 4)
    shown = s_.CaptionAfterPlanAnswer();
  user_->cmdsubmit.Caption(shown);
  if (shown == shell::kCertificateCaption) work_.Set(kSlotEnd, false);
}

// The next step as the engine counts it: the answer windows of the step
// before go, and its tool-bar button marks it answered.
shell::ShownPiece BomTutor::NextStep() {
  const int step = s_.step();
  if (solution_->IsLoaded()) solution_->Unload();
  if (step >= 3) main_->MarkAnswered(step - 1);
  switch (step) {
    case 2:
      SetUpLevelCodingStep();
      break;
    case 3:
      SetUpBomStep();
      break;
    default:
      if (step2ans_->IsLoaded()) step2ans_->Unload();
      SetUpPlanStep();
      break;
  }
  return {task_->question.Caption()};
}

void BomTutor::CloseSet() { closeWindows(); }

void BomTutor::BackToIdle() {
  restoreIdleMenus();
  main_->Enabled(true);
}

shell::CertificateCalls BomTutor::Certificate() {
  return {[this](int firstTime) {
            calls_.ShowCertCode(student_, kProductCode, kModuleCode, firstTime);
          },
          [this] {
            const bool registered = calls_.RegisterCertCode(student_, kProductCode, kModuleCode);
            main_->mnucertseries.Enabled(false);
            return registered;
          }};
}

// ---------------------------------------------------------------- ending

void BomTutor::End() {
  if (!s_.running() || driver_.locked()) return;
  if (s_.certification()) {
    if (message("Are you sure you want to exit\nCertification Mode?",
                forms::vbYesNo | forms::vbQuestion, "BOMPLANNER") != forms::vbYes)
      return;
    if (s_.CertificationPassed() && s_.ReachedPassMark()) {
      driver_.HandOver();
      return;
    }
  }
  driver_.EndSet();
}

}  // namespace bomplanner::ui
