// Submitting and judging a step: the answer check, the right- and
// wrong-answer flows, the wrong-answer box's buttons, and the transcript's
// judged records.
#include <algorithm>

#include "platform/base/transcript.h"
#include "platform/forms/dialogs.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/content/hint_pages.h"
#include "tutors/bomplanner/core/work_layout.h"
#include "tutors/bomplanner/ui/app_texts.h"
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {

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

void BomTutor::judged(int step, platform::transcript::Verdict verdict, const std::string& text) {
  platform::transcript::Judged j =
      s_.cycle().Judged(task_->question.Caption(), submitted(step), verdict, text);
  j.step = step;
  // Only certification counts correct answers (practice writes 0).
  if (!s_.certification()) j.correctCount = 0;
  platform::transcript::write(j);
}

// ---------------------------------------------------------------- submitting and checking

void BomTutor::Submit() {
  if (!s_.running() || !user_->IsLoaded()) return;
  answerHandled_ = false;
  sessionEnded_ = false;
  const std::string caption = user_->cmdsubmit.Caption();
  const int step = CurrentStep();
  if (s_.certification() && (caption == "&Next Step" || caption == "&Next Problem") &&
      s_.TooManyStrikes()) {
    message(kTooManyErrors, forms::vbOKOnly);
    EndSession();
    return;
  }
  if (caption == "&Certificate") {
    FinishCertification();
  } else if (caption == "&Submit Tree" || caption == "&Submit BOMPLANNER") {
    CheckAnswer();
  } else if (caption == "&Next Step") {
    if (solution_->IsLoaded()) solution_->Unload();
    if (step == 1) {
      SetUpLevelCodingStep();
    } else if (step == 2) {
      SetUpBomStep();
    } else if (step == 3) {
      if (step2ans_->IsLoaded()) step2ans_->Unload();
      SetUpPlanStep();
    }
  } else if (caption == "&Submit BOM") {
    const std::vector<StudentBomRow> bill = studentBill();
    const int repeated = FindRepeatedItem(bill);
    if (repeated >= 0) {
      const std::string text =
          "There is at least one component that you have repeated in the Bill of Materials.  "
          "Please correct it and submit your answer.";
      judged(3, platform::transcript::Verdict::Refused, text);
      message(text, forms::vbOKOnly, "Bill of Materials");
      user_->bill.MakeActive(1, repeated + 1);
      return;
    }
    CheckAnswer();
    if (s_.PartialRetry) {
      s_.PartialRetry = false;
      return;
    }
    if (sessionEnded_ || !s_.running()) return;
    if (CurrentStep() == 3 && user_->cmdsubmit.Caption() == "&Submit BOM" && stepSettled_)
      SetUpPlanStep();
  } else if (caption == "&Next Problem") {
    if (s_.StepFourEndsEarly()) {
      message(kCompleted, forms::vbOKOnly, "Congratulations!");
      EndSession();
      return;
    }
    StartNextProblem();
  }
}

void BomTutor::CheckAnswer() {
  const int step = CurrentStep();
  Verdict verdict = Verdict::Wrong;
  std::string partialText;
  switch (step) {
    case 1:
      verdict = s_.Judge(CheckTree(tree_, problem_));
      break;
    case 2:
      verdict = s_.Judge(CheckLevelCoding(tree_, problem_.ProductName));
      break;
    case 3: {
      if (bomKey_.empty()) bomKey_ = ComputeBom(problem_);
      const BomCheck check = CheckBom(bomKey_, studentBill());
      verdict = s_.Judge(check.errors == 0, check.errors, check.cells);
      partialText = "BOM";
      break;
    }
    case 4: {
      planKey_ = ComputeRequirementsPlan(problem_);
      const PlanCheck check =
          CheckRequirementsPlan(planKey_, studentPlan(), problem_.PlanTableCount);
      // The wrong cells of a problem's checks are marked when its solution is shown.
      for (const auto& cell : check.wrongCells) planWrong_.insert(cell);
      for (int k : check.wrongNames) planWrongNames_.insert(k);
      verdict = s_.Judge(check.errors == 0, check.errors, check.keyCells);
      partialText = "BOMPLANNER";
      break;
    }
    default:
      break;
  }
  switch (verdict) {
    case Verdict::Right:
      judged(step, platform::transcript::Verdict::Correct, "Correct Answer !");
      rightAnswer(step);
      break;
    case Verdict::Partial: {
      const std::string text = "You have answered at least 60% of the " + partialText +
                               " correctly.  However, you have made at least one error.  You will "
                               "be given one chance to correct your mistake(s) and submit your "
                               "answer again.";
      judged(step, platform::transcript::Verdict::Wrong, text);
      message(text, forms::vbOKOnly | forms::vbInformation, "Partially Correct");
      break;
    }
    case Verdict::OfferAnswer: {
      static const char* const phrases[5] = {
          "", " constructed the Product Tree ", " level coded the Tree Structure ",
          " filled in the Bill of Materials ", " filled in the BOMPLANNER "};
      const std::string goal = step == 4 ? "next problem" : "next step";
      const std::string hint =
          s_.AllHintsSeen()
              ? "At any time, selecting \"Display Solution\"  followed by  \"Close\" allows you "
                "to move on to the " +
                    goal + "."
              : "At any time, selecting \"Display Hint\" followed by \"Solution\"  and then "
                "\"Close\" allows you to move on to the " +
                    goal + ".";
      const std::string text = hint + "\n\nYou have incorrectly" + phrases[std::clamp(step, 0, 4)] +
                               "several times.  Do you wish to have the answer displayed and move "
                               "on to the " +
                               goal + "?";
      judged(step, platform::transcript::Verdict::Wrong, text);
      if (message(text, forms::vbYesNo | forms::vbQuestion) == forms::vbYes) {
        displayAnswer(step);
        answerHandled_ = false;
      }
      break;
    }
    case Verdict::Wrong:
      judged(step, platform::transcript::Verdict::Wrong, "Your answer is incorrect.");
      wrongAnswer(step);
      break;
  }
}

void BomTutor::rightAnswer(int step) {
  static const char* const texts[5] = {
      "", "You have correctly drawn the Tree Structure.",
      "You have correctly level coded the Product Tree.",
      "You have correctly answered the Bill of Materials.",
      "You have correctly answered the Material Requirements Plan."};
  CorrectBox& box = *correctbox_;
  box.Load();
  box.Label2.Caption(texts[std::clamp(step, 0, 4)]);
  box.Label1.FontSize(static_cast<float>(CorrectBoxHeadingSize(shell::state().FontFactor)));
  box.wingsOpen = false;
  box.Timer1.Enabled(true);
  DisableSessionControls();
  box.Show(forms::vbModal, main_.get());
  if (box.IsLoaded()) box.Unload();
  EnableSessionControls();
  if (s_.OffersEarlyCertification()) {
    OfferEarlyCertification();
    if (!s_.running()) return;
  }
  MainWindow& m = *main_;
  switch (step) {
    case 1:
      SetUpLevelCodingStep();
      break;
    case 2:
      m.MarkAnswered(2);
      SetUpBomStep();
      break;
    case 3:
      m.MarkAnswered(3);
      stepSettled_ = true;  // the submit handler sets up the last step
      break;
    case 4:
      if (s_.StepFourEndsEarly()) {
        message(kCompleted, forms::vbOKOnly, "Congratulations!");
        EndSession();
        return;
      }
      StartNextProblem();
      break;
    default:
      break;
  }
}

void BomTutor::wrongAnswer(int) {
  showCounters();
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) box.Unload();
  box.Load();
  box.Top((main_->Height() - box.Height()) / 2);
  // On a snapped screen the main window is not maximized: the box keeps its
  // place in the main window, beside the problem's text, not the screen's.
  if (shell::state().FactorSnapped == -1)
    box.Move(main_->Left() + box.Left(), main_->Top() + box.Top());
  DisableSessionControls();
  box.Show(forms::vbModal, main_.get());
  if (box.IsLoaded()) box.Unload();
  EnableSessionControls();
  if (s_.running()) EnableControls();
}

void BomTutor::TryAgain() {
  shell::WrongBox& box = shell::wrongbox();
  const std::string caption = box.tryagain.Caption();
  box.Left(30000);
  box.Unload();
  if (caption == "&Certificate") {
    FinishCertification();
    return;
  }
  answerHandled_ = true;
  if (!s_.certification()) return;
  const int step = CurrentStep();
  if (step == 4 && s_.StepFourEndsEarly()) {
    message(kCompleted, forms::vbOKOnly, "Congratulations!");
    EndSession();
    return;
  }
  if (s_.TooManyStrikes()) {
    message(kTooManyErrors, forms::vbOKOnly);
    EndSession();
    return;
  }
  MainWindow& m = *main_;
  switch (step) {
    case 1:
      editor_.ShowCorrectTree();
      SetUpLevelCodingStep();
      break;
    case 2:
      m.MarkAnswered(2);
      SetUpBomStep();
      break;
    case 3:
      m.MarkAnswered(3);
      SetUpPlanStep();
      break;
    case 4:
      m.MarkAnswered(4);
      StartNextProblem();
      break;
    default:
      break;
  }
}

void BomTutor::ViewAnswer() {
  shell::WrongBox& box = shell::wrongbox();
  box.Timer1.Enabled(false);
  box.Left(30000);
  box.Unload();
  s_.TriesAfresh();
  TutorWindow& t = *tutor_;
  t.Load();
  t.Picture1.Visible(false);
  const bool practice = s_.mode() == Mode::Practice;
  const int step = CurrentStep();
  // In practice the step's next unseen hint, once the last was seen its solution.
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
  if (practice && step == 3) answerHandled_ = true;
  answerHelpShown_ = 1;
  t.LecturePage = 1;
  ActivateTutor();
  // Opened from the box, the window is answered as the box was.
  t.scriptAnswerable(true);
  placeOverMain(t, 250, 250);
  // Closed by its menu, or unloaded as its close box would: the step goes on either way.
  t.Show(forms::vbModal, main_.get());
  if (solutionShown_ || (t.IsLoaded() && t.Visible())) CloseTutor();
  if (practice && step != 3) answerHandled_ = false;
}

}  // namespace bomplanner::ui
