#include "tutors/network/threepoint/engine/question_flow.h"

#include <algorithm>

#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "tutors/network/threepoint/engine/answer_checks.h"
#include "tutors/network/threepoint/engine/drawing_check.h"

namespace threepoint {

namespace {

constexpr const char* kTitle = "THREEPOINT";
constexpr const char* kCorrect = shell::kCorrectAnswerText;
constexpr const char* kTooManyErrors = shell::kTooManyErrorsText;
constexpr const char* kRemainderActivities =
    "The Expected Time and Variance for the remainder of the activities will be calculated and "
    "entered in the table.";
constexpr const char* kRemainderPaths =
    "The Expected Time and Variance for the remainder of the paths will be calculated and entered "
    "in the table.";
constexpr const char* kRemainderProbabilities =
    "The Standard deviation, Z value and the Probability for the remainder of the paths will be "
    "calculated and entered in the table.";
const std::string kTenBlanks(10, ' ');

std::size_t FlowSlot(int i) { return static_cast<std::size_t>(std::max(i, 0)); }

bool IsNext(const std::string& caption) { return shell::IsNextCaption(caption); }

}  // namespace

QuestionFlow::QuestionFlow(SessionState& session, const GeneratedProblem& problem,
                           network::Network& drawing, network::Selection& selection, FlowHost& host)
    : s_(session), p_(problem), drawing_(drawing), selection_(selection), host_(host) {}

bool QuestionFlow::inSession() const { return !s_.cycle.idle(); }

std::string QuestionFlow::OfferText(int step) {
  const std::string move = step == 7 ? "next problem" : "next step";
  return "At any time, selecting \"Explain Error\" followed by \"Solution\" and then \"Close\" "
         "allows you to move on to the " +
         move + ".\n\nYou have incorrectly answered this step several times.  Do you wish \n" +
         "to have the answer displayed and move on to the " + move + "?";
}

// ---------------------------------------------------------------- the step machine

void QuestionFlow::BeginQuestion() {
  s_.currentStep = 0;
  f_.gridLayout = 0;
  f_.enteredPathCount = 0;
  AdvanceStep();
}

void QuestionFlow::AdvanceStep() {
  v_.panelVisible = false;
  v_.correctVisible = false;
  v_.areaLines.clear();
  v_.highlightCritical = false;
  s_.stepFinished = false;
  s_.answerShown = false;
  s_.answerWindowUp = false;
  s_.lastAnswerCorrect = false;
  const int step = s_.currentStep;
  if (step > 6) {
    s_.currentStep = 1;
    host_.NextQuestion();
    return;
  }
  if ((step == 2 || step == 6) && f_.stepProgress <= 5) {
    ++f_.stepProgress;
  } else if (step == 3 && f_.stepProgress < p_.paths.count) {
    ++f_.stepProgress;
  } else if (step == 4 && f_.stepProgress < 4) {
    ++f_.stepProgress;
  } else {
    f_.stepProgress = 1;
    ++s_.currentStep;
    host_.CloseProblemWindow();
  }
  // Each item of a step counts its wrong tries and improper formats afresh.
  s_.cycle.SetStep(s_.currentStep);
  if (s_.currentStep == 3 || s_.currentStep == 5) selection_.Begin(drawing_, p_.problem.hasDummy);
  setUpStep();
  s_.lastAnswerCorrect = false;
  host_.Refresh();
}

void QuestionFlow::resetAnswerBox() {
  v_.answerEnabled = true;
  ++v_.answerResets;
}

void QuestionFlow::prompt(int step, int part) {
  const std::string t = std::to_string(p_.specifiedTime) + " " + p_.timeUnit;
  struct Text {
    const char* instruction;
    const char* caption;
    int left, leftWide;
  };
  std::string instruction, caption;
  int left = 0, wide = 0;
  if (step == 2) {
    instruction = part == 1 ? "Find the Expected Time for the specified activity and enter in the "
                              "box.  Round your answer to at least 3 decimal places."
                            : "Find the Variance for the specified activity and enter in the box.  "
                              "Round your answer to at least 3 decimal places.";
    caption = part == 1 ? "  Find the Expected Time of the activity "
                        : "  Find the Variance of the activity ";
    left = part == 1 ? 4100 : 3500;
    wide = part == 1 ? 4700 : 4000;
    v_.itemLabel = std::string(1, static_cast<char>('a' + std::clamp(f_.stepItem, 1, 3) - 1));
  } else if (step == 4) {
    instruction = part == 1 ? "Find the Expected Time for each path.  Round your answer to at "
                              "least 3 decimal places."
                            : "Find the Variance for each path.  Round your answer to at least 3 "
                              "decimal places.";
    caption =
        part == 1 ? "  Find the Expected Time of the path " : "  Find the Variance of the path ";
    left = part == 1 ? 3850 : 3200;
    wide = part == 1 ? 4300 : 3600;
  } else if (step == 6) {
    if (part == 1) {
      instruction = "Find the Standard deviation for each path (Specified Time = " + t +
                    ").  Round your answer to at least 3 decimal places.";
      caption = " Find the Standard deviation of the path ";
      left = 4200, wide = 4700;
    } else if (part == 2) {
      instruction = "Find the Z value for each path (Specified Time = " + t +
                    ").  Round your answer to at least 2 decimal places.";
      caption = "  Find the Z value of the path ";
      left = 3050, wide = 3500;
    } else {
      instruction =
          "Find the Probability that the given path will be completed in the specified time. "
          "(Specified Time = " +
          t + ").  Round your answer to at least 4 decimal places.";
      caption = "  Find the Probability of the path ";
      left = 3375, wide = 3800;
    }
  }
  if (step == 4 || step == 6)
    v_.itemLabel = JoinedPath(p_.paths.letters[FlowSlot(std::clamp(f_.stepItem, 1, 2) - 1)]);
  v_.instruction = instruction;
  v_.panelCaption = caption;
  v_.itemLabelLeft = left;
  v_.itemLabelLeftWide = wide;
  v_.itemLabelVisible = true;
  v_.panelVisible = true;
}

void QuestionFlow::nextGridItem() {
  const int step = s_.currentStep;
  if (step == 2 || step == 4) {
    if (f_.stepPart == 1) {
      f_.stepPart = 2;
    } else {
      ++f_.stepItem;
      if (f_.stepItem < (step == 2 ? 4 : 3))
        f_.stepPart = 1;
      else
        f_.submitCaption = kNextStepCaption;
    }
  } else if (step == 6) {
    if (f_.stepPart == 3) {
      ++f_.stepItem;
      f_.stepPart = 1;
      if (f_.stepItem > 2) f_.submitCaption = kNextStepCaption;
    } else {
      ++f_.stepPart;
    }
  }
}

void QuestionFlow::setUpStep() {
  const int step = s_.currentStep;
  v_.areaPrompt.clear();
  switch (step) {
    case 1:
      f_.enteredPaths = {};
      for (int n = 0; n < drawing_.nodeCount; ++n) drawing_.nodes[FlowSlot(n)].selected = 0;
      v_.instruction =
          "Draw an On-Arc precedence diagram depicting the activities and the relationships given "
          "in the table.";
      v_.grid = DrawingStepGrid(p_);
      v_.area = WorkView::Area::Drawing;
      v_.zTableShown = false;
      f_.stepItem = 0;
      f_.stepPart = 2;
      f_.stepProgress = 1;
      break;
    case 2:
      if (f_.stepProgress == 1) {
        network::ClearNetwork(drawing_);
        network::LoadNetwork(p_.network(), drawing_);
        v_.grid = ActivityGrid(p_);
        v_.area = WorkView::Area::Hidden;
      }
      nextGridItem();
      prompt(2, f_.stepPart);
      resetAnswerBox();
      break;
    case 3:
      for (int n = 0; n < drawing_.nodeCount; ++n) drawing_.nodes[FlowSlot(n)].selected = 0;
      if (f_.stepProgress == 1) {
        v_.instruction = "Find the paths in the precedence diagram one by one.";
        v_.grid.lock(1, 1, -1, -1, true);
      }
      v_.area = WorkView::Area::Selecting;
      v_.areaPrompt = "Click on the nodes to identify the path.";
      f_.stepItem = 0;
      f_.stepPart = 2;
      break;
    case 4:
      if (f_.stepProgress == 1) {
        f_.gridLayout = 0;
        v_.grid = PathGrid(p_, 4, 0);
        v_.area = WorkView::Area::Hidden;
      }
      nextGridItem();
      prompt(4, f_.stepPart);
      resetAnswerBox();
      break;
    case 5:
      f_.gridLayout = 1;
      v_.grid = PathGrid(p_, 4, 1);
      WriteGridSolution(v_.grid, p_, 4, 1);
      v_.instruction = "Find the Critical Path.";
      v_.area = WorkView::Area::Selecting;
      for (int n = 0; n < drawing_.nodeCount; ++n) drawing_.nodes[FlowSlot(n)].selected = 0;
      v_.areaPrompt = "Click on the nodes to identify the critical path.";
      f_.stepItem = 0;
      f_.stepPart = 3;
      f_.stepProgress = 1;
      break;
    case 6:
      f_.gridLayout = 2;
      if (f_.stepProgress == 1) {
        v_.grid = PathGrid(p_, 6, 2);
        v_.area = WorkView::Area::Hidden;
        v_.zTableShown = true;
      }
      nextGridItem();
      prompt(6, f_.stepPart);
      resetAnswerBox();
      break;
    case 7: {
      v_.grid = PathGrid(p_, 6, 2);
      WriteGridSolution(v_.grid, p_, 6, 2);
      const std::string t = std::to_string(p_.specifiedTime) + " " + p_.timeUnit;
      v_.instruction = "What is the Probability of completion of the project within " + t +
                       " of its start?  Round your answer to 4 decimal places.";
      v_.panelCaption = "  Probability of completion within " + t + ":";
      v_.itemLabelVisible = false;
      v_.panelVisible = true;
      resetAnswerBox();
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------- Submit

void QuestionFlow::Submit(const std::string& text) {
  if (!inSession() || s_.cycle.demonstration()) return;
  if (certification()) {
    if (IsNext(f_.submitCaption) && s_.cycle.tooManyStrikes()) {
      fail();
      return;
    }
    if (f_.submitCaption == kCertificateCaption) {
      handOverCertificate();
      return;
    }
  }
  if (IsNext(f_.submitCaption)) {
    host_.CloseAnswerWindow();
    f_.submitCaption = kSubmitCaption;
    host_.ClearShownAnswer();
    AdvanceStep();
    return;
  }
  if (f_.submitCaption != kSubmitCaption) return;
  switch (s_.currentStep) {
    case 1:
      if (drawing_.activityCount == 0) {
        const std::string m =
            "Please draw the precedence diagram and then press \"Submit Answer\"!";
        host_.Box(m, forms::vbInformation, kTitle);
        host_.Judged(judgedTyped(text), platform::transcript::Verdict::Refused, m);
      } else {
        checkDrawing();
      }
      break;
    case 3:
    case 5:
      if (SelectedNodeCount(drawing_) == 0) {
        const std::string m =
            s_.currentStep == 3 ? "Please choose the path activities and then press Submit Answer."
                                : "Please choose the critical activities and then press Submit "
                                  "Answer.";
        host_.Box(m, forms::vbInformation, kTitle);
        host_.Judged("", platform::transcript::Verdict::Refused, m);
      } else if (s_.currentStep == 3) {
        checkPath();
      } else {
        checkCritical();
      }
      break;
    case 7:
      checkCompletion(text);
      break;
    default:
      checkTyped(text);
      break;
  }
  host_.Refresh();
}

std::string QuestionFlow::judgedTyped(const std::string& text) const {
  if (s_.currentStep == 1) return DrawingListing(drawing_);
  if (s_.currentStep == 3 || s_.currentStep == 5) return selection_.SelectedLetters(drawing_);
  return text;
}

void QuestionFlow::confirmCorrect() {
  host_.Box(kCorrect, forms::vbExclamation, kTitle);
  s_.cycle.Right();
  s_.lastAnswerCorrect = true;
  if (certification()) recordCertificationStep();
}

void QuestionFlow::checkDrawing() {
  const DrawingVerdict d = CheckDrawing(drawing_, p_);
  e_.errorCount = d.count;
  e_.errorDetail = d.detail;
  if (d.correct) {
    host_.Judged(judgedTyped(""), platform::transcript::Verdict::Correct, kCorrect);
    confirmCorrect();
    if (inSession() && s_.currentStep == 1) AdvanceStep();
    return;
  }
  e_.errorCode = d.code;
  e_.savedDrawing = drawing_;
  host_.Judged(judgedTyped(""), platform::transcript::Verdict::Wrong, "Your answer is incorrect.");
  wrong(false);
}

void QuestionFlow::checkTyped(const std::string& raw) {
  const std::string text = forms::Trim(raw);
  const int step = s_.currentStep;
  if (text.empty()) {
    const std::string m = "Please submit an answer in the answer box!";
    host_.Box(m, step == 6 ? forms::vbExclamation : forms::vbInformation, kTitle);
    host_.Judged("", platform::transcript::Verdict::Refused, m);
    ++v_.answerResets;
    return;
  }
  if (IsIllFormed(text)) {
    host_.Judged(text, platform::transcript::Verdict::IllFormed, "");
    illFormed();
    return;
  }
  const ItemValue c = CorrectItemValue(p_, v_.grid, step, f_.stepPart, f_.stepItem);
  bool right = false;
  if (step == 2) right = ActivityValueRight(text, c.value);
  if (step == 4) right = PathValueRight(text, c.value);
  if (step == 6)
    right = f_.stepPart == 1   ? DeviationRight(text, c.value)
            : f_.stepPart == 2 ? ZValueRight(text, c.value)
                               : ProbabilityRight(text, c.value);
  e_.studentValue = ReadAnswer(text);
  e_.correctValue = c.value;
  e_.answerText = text;
  e_.itemLabel = v_.itemLabel;
  e_.errorCode = 21;
  if (!right) {
    host_.Judged(text, platform::transcript::Verdict::Wrong, "Your answer is incorrect.");
    wrong(true);
    return;
  }
  rightTyped(text, c.value);
}

void QuestionFlow::rightTyped(const std::string& text, double) {
  const int step = s_.currentStep;
  if (step == 6 && f_.stepPart == 2 && ZNeedsReminder(text)) {
    const ItemValue c = CorrectItemValue(p_, v_.grid, step, 2, f_.stepItem);
    const std::string m = "          Correct Answer!\nUse Z = " + forms::Format(c.value, "0.00") +
                          " for future calculations.";
    host_.Judged(text, platform::transcript::Verdict::Correct, m);
    host_.Box(m, forms::vbExclamation, kTitle);
    s_.cycle.Right();
    s_.lastAnswerCorrect = true;
    if (certification()) recordCertificationStep();
  } else {
    host_.Judged(text, platform::transcript::Verdict::Correct, kCorrect);
    confirmCorrect();
  }
  if (!inSession() || s_.cycle.idle()) return;
  const int last = step == 2 ? 6 : step == 4 ? 4 : 6;
  if (f_.stepProgress == last) {
    v_.answerEnabled = false;
    const char* remainder = step == 2   ? kRemainderActivities
                            : step == 4 ? kRemainderPaths
                                        : kRemainderProbabilities;
    if (step == 2 || p_.paths.count > 2) host_.Box(remainder, forms::vbExclamation, kTitle);
    WriteGridSolution(v_.grid, p_, step, f_.gridLayout);
    f_.submitCaption = kNextStepCaption;
    return;
  }
  ++f_.stepProgress;
  showCorrectValue(kBlue);
  v_.correctVisible = false;
  nextGridItem();
  prompt(step, f_.stepPart);
  resetAnswerBox();
}

void QuestionFlow::saveSelection() {
  e_.savedSelection.clear();
  for (int n = 0; n < drawing_.nodeCount; ++n)
    e_.savedSelection.push_back(drawing_.nodes[FlowSlot(n)].selected);
}

void QuestionFlow::checkPath() {
  const SelectionVerdict v = CheckPathSelection(drawing_, selection_, p_, f_.enteredPaths);
  e_.matchedPath = v.matchedPath;
  if (v.right) {
    if (f_.enteredPathCount < kEnteredPathSlots) {
      f_.enteredPaths[FlowSlot(f_.enteredPathCount)] = v.matchedPath;
      ++f_.enteredPathCount;
    }
    host_.Judged(v.selected, platform::transcript::Verdict::Correct, kCorrect);
    confirmCorrect();
    if (inSession() && s_.currentStep == 3) AdvanceStep();
    return;
  }
  e_.errorCode = v.code;
  saveSelection();
  host_.Judged(v.selected, platform::transcript::Verdict::Wrong, "Your answer is incorrect.");
  wrong(false);
}

void QuestionFlow::checkCritical() {
  if (p_.criticalPath.empty()) host_.Box("Critical Path algo failed", forms::vbOKOnly, kTitle);
  const SelectionVerdict v = CheckCriticalPath(drawing_, selection_, p_);
  e_.selectedActivities = v.selected;
  e_.explainedPath = v.explained;
  e_.errorCount = v.count;
  e_.errorDetail = v.detail;
  if (v.right) {
    host_.Judged(v.selected, platform::transcript::Verdict::Correct, kCorrect);
    confirmCorrect();
    if (inSession() && s_.currentStep == 5) AdvanceStep();
    return;
  }
  e_.errorCode = v.code;
  saveSelection();
  host_.Judged(v.selected, platform::transcript::Verdict::Wrong, "Your answer is incorrect.");
  wrong(false);
}

void QuestionFlow::checkCompletion(const std::string& raw) {
  const std::string text = forms::Trim(raw);
  if (text.empty()) {
    const std::string m = "Please enter the probability in the box provided.";
    host_.Box(m, forms::vbInformation, kTitle);
    host_.Judged("", platform::transcript::Verdict::Refused, m);
    return;
  }
  if (IsBareForm(text, 7)) {
    host_.Judged(text, platform::transcript::Verdict::IllFormed, "");
    illFormed();
    return;
  }
  e_.studentValue = ReadAnswer(text);
  e_.correctValue = p_.completionProbability;
  e_.answerText = text;
  e_.itemLabel.clear();
  if (CompletionRight(text, p_.completionProbability)) {
    host_.Judged(text, platform::transcript::Verdict::Correct, kCorrect);
    confirmCorrect();
    if (inSession() && s_.currentStep == 7) AdvanceStep();
    return;
  }
  host_.Judged(text, platform::transcript::Verdict::Wrong, "Your answer is incorrect.");
  if (!s_.sessionEnded) wrong(false);
}

// ---------------------------------------------------------------- wrong answers

// Certification brings the box for every wrong answer (its strike is
// counted when the box comes up); practice the offer after three boxes, the
// count starting again at the offer.
int QuestionFlow::offer(bool grid) {
  if (certification() || s_.cycle.Wrong() == shell::Response::WrongBox) return 1;
  const int reply =
      host_.Box(OfferText(s_.currentStep), forms::vbYesNo + forms::vbQuestion, kTitle);
  if (reply != forms::vbYes) return 0;
  s_.stepFinished = true;
  if (grid) {
    rowAnswer();
  } else {
    showStepAnswer();
  }
  return 0;
}

void QuestionFlow::wrong(bool grid) {
  if (offer(grid) == 1) host_.ShowWrongBox();
}

void QuestionFlow::WrongBoxLoaded() {
  s_.wrongBoxUp = true;
  if (certification()) {
    s_.cycle.Wrong();  // the strike
    s_.stepFinished = true;
  }
  host_.Refresh();
}

void QuestionFlow::displayAfterStrike() {
  const int step = s_.currentStep;
  if ((step == 2 || step == 4 || step == 6) && f_.stepItem < 4)
    rowAnswer();
  else
    showStepAnswer();
  v_.answerEnabled = false;
}

void QuestionFlow::TryAgain() {
  if (!s_.wrongBoxUp) return;
  s_.wrongBoxUp = false;
  if (certification()) {
    displayAfterStrike();
    recordCertificationStep();
  } else {
    ++v_.answerResets;
  }
  host_.Refresh();
}

void QuestionFlow::Explain() {
  if (!s_.wrongBoxUp) return;
  s_.wrongBoxUp = false;
  const bool opened = host_.OpenExplanation();
  if (certification()) {
    if (!opened) displayAfterStrike();
    recordCertificationStep();
  }
  host_.Refresh();
}

void QuestionFlow::DisplayAnswer() {
  if (!inSession() || s_.answerShown) return;
  s_.stepFinished = true;
  displayAfterStrike();
  host_.Refresh();
}

void QuestionFlow::SolutionViewed() {
  if (!inSession()) return;
  s_.stepFinished = true;
  // The item's wrong tries count afresh; its improper formats go on.
  s_.cycle.CountTriesAfresh();
  if ((s_.currentStep == 3 || s_.currentStep == 5) && !s_.answerShown) showStepAnswer();
}

// ---------------------------------------------------------------- showing answers

void QuestionFlow::showCorrectValue(int colour) {
  const ItemValue c = CorrectItemValue(p_, v_.grid, s_.currentStep, f_.stepPart, f_.stepItem);
  if (c.row >= 1 && c.row <= v_.grid.rows && c.col >= 1 && c.col <= v_.grid.cols) {
    v_.grid.at(c.col, c.row).text = c.text;
    v_.grid.at(c.col, c.row).colour = colour;
  }
  v_.correctText = "Correct Answer" + kTenBlanks + c.text;
  if (!s_.lastAnswerCorrect) v_.correctVisible = true;
}

void QuestionFlow::stepCaptionAfterDisplay() {
  f_.submitCaption = s_.cycle.CaptionAfterShownAnswer();
}

void QuestionFlow::rowAnswer() {
  s_.answerShown = true;
  const int step = s_.currentStep;
  showCorrectValue(kRed);
  const bool last = (step == 2 && f_.stepProgress == 6) || (step == 4 && f_.stepProgress == 4) ||
                    (step == 6 && f_.stepProgress == 6);
  if (last && f_.submitCaption != kNextStepCaption) {
    if (step == 2 || p_.paths.count > 2) {
      host_.Box(step == 2   ? kRemainderActivities
                : step == 4 ? kRemainderPaths
                            : kRemainderProbabilities,
                forms::vbExclamation, kTitle);
      WriteGridSolution(v_.grid, p_, step, f_.gridLayout);
    }
  }
  v_.answerEnabled = false;
  stepCaptionAfterDisplay();
}

void QuestionFlow::showStepAnswer() {
  s_.answerShown = true;
  stepCaptionAfterDisplay();
  switch (s_.currentStep) {
    case 1:
      s_.answerWindowUp = true;
      host_.ShowDrawingAnswer();
      network::ClearNetwork(drawing_);
      break;
    case 3:
      f_.stepProgress = p_.paths.count;
      for (int n = 0; n < drawing_.nodeCount; ++n) drawing_.nodes[FlowSlot(n)].selected = 0;
      v_.areaLines = {"The correct paths are:"};
      for (int j = 0; j < p_.paths.count; ++j) {
        std::string line;
        for (char c : p_.paths.letters[FlowSlot(j)])
          line += (line.empty() ? "" : " - ") + std::string(1, c);
        v_.areaLines.push_back(line);
      }
      break;
    case 4:
    case 6:
      WriteGridSolution(v_.grid, p_, s_.currentStep, s_.currentStep == 4 ? 0 : 2);
      break;
    case 5: {
      // The critical path is shown highlighted with its letters, as the
      // offer after repeated errors shows it.
      v_.highlightCritical = true;
      std::string letters;
      for (char c : p_.criticalPath) letters += (letters.empty() ? "" : "-") + std::string(1, c);
      v_.areaLines = {"The Critical Path is: " + letters};
      break;
    }
    case 7:
      v_.correctText =
          "Correct Answer" + kTenBlanks + forms::Format(p_.completionProbability, "0.0000");
      v_.correctVisible = true;
      v_.answerEnabled = false;
      break;
    default:
      break;
  }
  s_.stepFinished = true;
}

// ---------------------------------------------------------------- ill-formed answers

void QuestionFlow::illFormed() {
  const int step = s_.currentStep;
  if (!certification()) {
    if (s_.cycle.ImproperFormat() == shell::Response::FormatBack) {
      host_.Box(
          "The answer which you have submitted is not written in the proper format.  Please "
          "correct your answer and submit it again.",
          forms::vbExclamation, "Improper Format");
      return;
    }
    const std::string move = step == 7 ? "next problem?" : "next step?";
    const int reply = host_.Box(
        "You have entered this answer in an improper format several times.  Do you wish to have "
        "the answer displayed and move on to the " +
            move,
        forms::vbYesNo + forms::vbQuestion, kTitle);
    if (reply != forms::vbYes) {
      s_.cycle.CountTriesAfresh();
      return;
    }
    s_.stepFinished = true;
    if (step == 7)
      showStepAnswer();
    else
      rowAnswer();
    v_.answerEnabled = false;
    return;
  }
  // Certification: one strike and one move on for every ill-formed answer.
  const shell::Response strike = s_.cycle.ImproperFormat();
  if (strike == shell::Response::StruckOut) {
    fail();
    return;
  }
  host_.Refresh();
  host_.Box(
      "Your answer is not in the proper format!\nClick on ''OK'' to have the answer displayed.",
      forms::vbExclamation, "Improper Format");
  // One strike too many fails the session before it moves on: moving past
  // the last step would end the certification as a pass.
  if (strike == shell::Response::FormatStruckOut) {
    fail();
    return;
  }
  showAnswerAndAdvance();
}

void QuestionFlow::showAnswerAndAdvance() {
  const int step = s_.currentStep;
  if (step == 7) {
    v_.correctText =
        "Correct Answer" + kTenBlanks + forms::Format(p_.completionProbability, "0.0000");
    v_.correctVisible = true;
    v_.answerEnabled = false;
    AdvanceStep();
    return;
  }
  if (step != 2 && step != 4 && step != 6) return;
  const int last = step == 4 ? 4 : 6;
  if (f_.stepProgress >= last) {
    showCorrectValue(kRed);
    WriteGridSolution(v_.grid, p_, step, f_.gridLayout);
    AdvanceStep();
    return;
  }
  ++f_.stepProgress;
  showCorrectValue(kRed);
  nextGridItem();
  if (f_.submitCaption == kNextStepCaption) {
    f_.submitCaption = kSubmitCaption;
    AdvanceStep();
    return;
  }
  prompt(step, f_.stepPart);
  resetAnswerBox();
}

// ---------------------------------------------------------------- certification

void QuestionFlow::fail() {
  host_.Box(kTooManyErrors, forms::vbInformation, kTitle);
  s_.Finish();
  s_.wrongBoxUp = false;
  host_.CertificationFailed();
}

shell::CertificateCalls QuestionFlow::certificateCalls() {
  return {[this](int firstTime) { host_.ShowCertCode(firstTime); },
          [this] { return host_.RegisterCertCode(); }};
}

void QuestionFlow::recordCertificationStep() {
  shell::SessionEngine& cycle = s_.cycle;
  if (!cycle.EarlyPassDue()) return;
  const int reply = host_.Box(cycle.settings().earlyPassText, forms::vbYesNo + forms::vbQuestion,
                              "Congratulations");
  if (!cycle.EarlyPassAnswered(reply != forms::vbNo)) {
    // The session goes on; the pass is handed over when it ends.
    host_.EnablePrintCertificate();
    return;
  }
  cycle.HandOver(certificateCalls());
  host_.EnablePrintCertificate();
  host_.DisableCertificationSeries();
  host_.EndSession();
}

void QuestionFlow::handOverCertificate() {
  s_.cycle.HandOver(certificateCalls());
  host_.DisableCertificationSeries();
  host_.EnablePrintCertificate();
  host_.EndSession();
}

void QuestionFlow::End() {
  if (!inSession() || s_.cycle.demonstration()) return;
  if (certification()) {
    const int reply = host_.Box("Are you sure you want to exit \nCertification Mode?",
                                forms::vbYesNo + forms::vbQuestion, kTitle);
    if (reply != forms::vbYes) return;
    if (s_.cycle.passPending()) {
      handOverCertificate();
      return;
    }
  }
  host_.CloseModeWindows();
}

void QuestionFlow::Quit() {
  if (s_.cycle.passPending()) host_.DisableCertificationSeries();
  s_.cycle.HandOverOnQuit(certificateCalls());
}

QuestionFlow::PrintRoute QuestionFlow::PrintCertificate() {
  if (!s_.cycle.pass().passedThisRun) return PrintRoute::FromRecords;
  host_.DisableCertificationSeries();
  if (s_.cycle.PrintCertificate(certificateCalls()) == shell::PassCode::HandedOver &&
      f_.submitCaption == kCertificateCaption)
    host_.EndSession();
  return PrintRoute::Issued;
}

std::vector<std::string> WrapToWidth(const std::string& text, double width,
                                     const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = text.find(' ', at);
    const std::string word = text.substr(at, blank == std::string::npos ? blank : blank - at);
    at = blank == std::string::npos ? text.size() : blank + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && measure(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace threepoint
