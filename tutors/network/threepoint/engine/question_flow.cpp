#include "tutors/network/threepoint/engine/question_flow.h"

#include <algorithm>
#include <utility>

#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "tutors/network/lib/session_calls.h"
#include "tutors/network/threepoint/engine/answer_checks.h"
#include "tutors/network/threepoint/engine/drawing_check.h"

namespace threepoint {

namespace {

constexpr const char* kTitle = "THREEPOINT";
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

// The driver's rules of this tutor: a right answer moves on at once (but at
// the last item of a step of items, see RightMovesOn); a wrong answer's
// strike counts as its box comes up and the early pass may follow the box;
// an improper format's strike shows the answer and moves past it; improper
// formats are recorded without the boxes' texts.
shell::DriverRules Rules() {
  shell::DriverRules r;
  r.rightMovesOn = true;
  r.strikeAtWrongBox = true;
  r.formatStrikeMovesOn = true;
  r.earlyPassAfterWrongBox = true;
  r.improperRecordedBare = true;
  return r;
}

}  // namespace

QuestionFlow::QuestionFlow(SessionState& session, const GeneratedProblem& problem,
                           network::Network& drawing, network::Selection& selection, FlowHost& host)
    : s_(session),
      p_(problem),
      drawing_(drawing),
      selection_(selection),
      host_(host),
      driver_(session.cycle, *this, Rules()) {}

bool QuestionFlow::inSession() const { return !s_.cycle.idle(); }

std::string QuestionFlow::OfferText(int step) {
  const std::string move = step == 7 ? "next problem" : "next step";
  return "At any time, selecting \"Explain Error\" followed by \"Solution\" and then \"Close\" "
         "allows you to move on to the " +
         move + ".\n\nYou have incorrectly answered this step several times.  Do you wish \n" +
         "to have the answer displayed and move on to the " + move + "?";
}

// ---------------------------------------------------------------- the step machine

void QuestionFlow::FirstQuestion() { driver_.Follow(s_.cycle.NextQuestion()); }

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
  if (step > 6) return;  // the question's end is the driver's next problem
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
  shownFor_ = ShownFor::Display;
  zReminder_.clear();
  const std::string caption = f_.submitCaption;
  if (IsNext(caption) || caption == kCertificateCaption) {
    driver_.Submit(caption, "", {});
    return;
  }
  if (caption != kSubmitCaption) return;
  const std::string typed = judgedTyped(forms::Trim(text));
  driver_.Submit(caption, typed, [this, &text] { return check(text); });
  host_.Refresh();
}

shell::Check QuestionFlow::check(const std::string& text) {
  switch (s_.currentStep) {
    case 1:
      return drawing_.activityCount == 0 ? shell::Check::Empty : checkDrawing();
    case 3:
    case 5:
      if (SelectedNodeCount(drawing_) == 0) return shell::Check::Empty;
      return s_.currentStep == 3 ? checkPath() : checkCritical();
    case 7:
      return checkCompletion(text);
    default:
      return checkTyped(text);
  }
}

std::string QuestionFlow::judgedTyped(const std::string& text) const {
  if (s_.currentStep == 1) return DrawingListing(drawing_);
  if (s_.currentStep == 3 || s_.currentStep == 5) return selection_.SelectedLetters(drawing_);
  return text;
}

shell::Check QuestionFlow::right() {
  s_.lastAnswerCorrect = true;
  shownFor_ = ShownFor::Right;
  return shell::Check::Right;
}

shell::Check QuestionFlow::illFormed() {
  if (certification()) shownFor_ = ShownFor::FormatStrike;
  return shell::Check::ImproperFormat;
}

shell::Check QuestionFlow::checkDrawing() {
  const DrawingVerdict d = CheckDrawing(drawing_, p_);
  e_.errorCount = d.count;
  e_.errorDetail = d.detail;
  if (d.correct) return right();
  e_.errorCode = d.code;
  e_.savedDrawing = drawing_;
  return shell::Check::Wrong;
}

shell::Check QuestionFlow::checkTyped(const std::string& raw) {
  const std::string text = forms::Trim(raw);
  const int step = s_.currentStep;
  if (text.empty()) {
    ++v_.answerResets;
    return shell::Check::Empty;
  }
  if (IsIllFormed(text)) return illFormed();
  const ItemValue c = CorrectItemValue(p_, v_.grid, step, f_.stepPart, f_.stepItem);
  bool isRight = false;
  if (step == 2) isRight = ActivityValueRight(text, c.value);
  if (step == 4) isRight = PathValueRight(text, c.value);
  if (step == 6)
    isRight = f_.stepPart == 1   ? DeviationRight(text, c.value)
              : f_.stepPart == 2 ? ZValueRight(text, c.value)
                                 : ProbabilityRight(text, c.value);
  e_.studentValue = ReadAnswer(text);
  e_.correctValue = c.value;
  e_.answerText = text;
  e_.itemLabel = v_.itemLabel;
  e_.errorCode = 21;
  if (!isRight) return shell::Check::Wrong;
  return rightTyped(text);
}

shell::Check QuestionFlow::rightTyped(const std::string& text) {
  if (s_.currentStep == 6 && f_.stepPart == 2 && ZNeedsReminder(text)) {
    const ItemValue c = CorrectItemValue(p_, v_.grid, 6, 2, f_.stepItem);
    zReminder_ = "          Correct Answer!\nUse Z = " + forms::Format(c.value, "0.00") +
                 " for future calculations.";
  }
  return right();
}

void QuestionFlow::saveSelection() {
  e_.savedSelection.clear();
  for (int n = 0; n < drawing_.nodeCount; ++n)
    e_.savedSelection.push_back(drawing_.nodes[FlowSlot(n)].selected);
}

shell::Check QuestionFlow::checkPath() {
  const SelectionVerdict v = CheckPathSelection(drawing_, selection_, p_, f_.enteredPaths);
  e_.matchedPath = v.matchedPath;
  if (v.right) {
    if (f_.enteredPathCount < kEnteredPathSlots) {
      f_.enteredPaths[FlowSlot(f_.enteredPathCount)] = v.matchedPath;
      ++f_.enteredPathCount;
    }
    return right();
  }
  e_.errorCode = v.code;
  saveSelection();
  return shell::Check::Wrong;
}

shell::Check QuestionFlow::checkCritical() {
  if (p_.criticalPath.empty()) host_.Box("Critical Path algo failed", forms::vbOKOnly, kTitle);
  const SelectionVerdict v = CheckCriticalPath(drawing_, selection_, p_);
  e_.selectedActivities = v.selected;
  e_.explainedPath = v.explained;
  e_.errorCount = v.count;
  e_.errorDetail = v.detail;
  if (v.right) return right();
  e_.errorCode = v.code;
  saveSelection();
  return shell::Check::Wrong;
}

shell::Check QuestionFlow::checkCompletion(const std::string& raw) {
  const std::string text = forms::Trim(raw);
  if (text.empty()) return shell::Check::Empty;
  if (IsBareForm(text, 7)) return illFormed();
  e_.studentValue = ReadAnswer(text);
  e_.correctValue = p_.completionProbability;
  e_.answerText = text;
  e_.itemLabel.clear();
  return CompletionRight(text, p_.completionProbability) ? right() : shell::Check::Wrong;
}

// ---------------------------------------------------------------- the driver's view

std::string QuestionFlow::QuestionShown() {
  return v_.panelVisible && v_.itemLabelVisible ? v_.panelCaption + v_.itemLabel : v_.instruction;
}

bool QuestionFlow::gridStep() const {
  return s_.currentStep == 2 || s_.currentStep == 4 || s_.currentStep == 6;
}

// Steps 2, 4 and 6 ask their values one by one, step 3 its paths.
bool QuestionFlow::StepHasAnotherPart() {
  switch (s_.currentStep) {
    case 2:
    case 6:
      return f_.stepProgress < 6;
    case 3:
      return f_.stepProgress < p_.paths.count;
    case 4:
      return f_.stepProgress < 4;
    default:
      return false;
  }
}

// The last value of steps 2, 4 and 6 answered right fills the rest of the
// table in, and Submit moves on.
bool QuestionFlow::RightMovesOn(bool rule) {
  if (gridStep() && !StepHasAnotherPart()) return false;
  return rule;
}

std::string QuestionFlow::BoxText(shell::SessionBox box, const std::string& rowText) {
  const int step = s_.currentStep;
  switch (box) {
    case shell::SessionBox::Empty:
      switch (step) {
        case 1:
          return "Please draw the precedence diagram and then press \"Submit Answer\"!";
        case 3:
          return "Please choose the path activities and then press Submit Answer.";
        case 5:
          return "Please choose the critical activities and then press Submit Answer.";
        case 7:
          return "Please enter the probability in the box provided.";
        default:
          return "Please submit an answer in the answer box!";
      }
    case shell::SessionBox::Correct:
      return zReminder_.empty() ? rowText : zReminder_;
    case shell::SessionBox::WrongOffer:
      return OfferText(step);
    case shell::SessionBox::FormatOffer:
      return "You have entered this answer in an improper format several times.  Do you wish to "
             "have the answer displayed and move on to the " +
             std::string(step == 7 ? "next problem?" : "next step?");
    default:
      return rowText;
  }
}

bool QuestionFlow::Message(const shell::SessionMessage& m) {
  // A set that ends over a registration of an earlier set of the run,
  // without a pass of its own, ends without a word.
  if (m.box == shell::SessionBox::SetCompleted && !s_.cycle.pass().passed) return false;
  int flags = network::CycleBoxFlags(m, true);
  // Step 6 asks for its answer with the exclamation mark.
  if (m.box == shell::SessionBox::Empty && s_.currentStep == 6) flags = forms::vbExclamation;
  const bool yes =
      host_.Box(m.text, flags, m.title.empty() ? std::string(kTitle) : m.title) == forms::vbYes;
  // The improper formats' offer declined counts the item's wrong tries afresh too.
  if (m.box == shell::SessionBox::FormatOffer && !yes) s_.cycle.CountTriesAfresh();
  return yes;
}

void QuestionFlow::LockWork(bool /*locked*/) { s_.wrongBoxUp = driver_.wrongBoxUp(); }

void QuestionFlow::ShowWrongBox() {
  // In certification the box's strike settles the step.
  if (certification()) s_.stepFinished = true;
  host_.ShowWrongBox();
}

void QuestionFlow::WrongBoxLoaded() { host_.Refresh(); }

void QuestionFlow::TryAgain() {
  if (!s_.wrongBoxUp) return;
  if (!certification()) ++v_.answerResets;
  driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain);
  host_.Refresh();
}

void QuestionFlow::Explain() {
  if (!s_.wrongBoxUp) return;
  driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, "E&xplain Error");
  host_.Refresh();
}

void QuestionFlow::Explain(const std::string& /*caption*/) {
  const bool opened = host_.OpenExplanation();
  if (certification() && !opened) DisplayAnswer();
}

void QuestionFlow::DisplayAnswer() {
  if (!inSession() || s_.answerShown) return;
  s_.stepFinished = true;
  shownFor_ = ShownFor::Display;
  driver_.ShowAnswer();
  v_.answerEnabled = false;
  host_.Refresh();
}

void QuestionFlow::SolutionViewed() {
  if (!inSession()) return;
  s_.stepFinished = true;
  // The item's wrong tries count afresh; its improper formats go on.
  s_.cycle.CountTriesAfresh();
  if ((s_.currentStep == 3 || s_.currentStep == 5) && !s_.answerShown) {
    shownFor_ = ShownFor::Display;
    driver_.ShowAnswer();
  }
}

shell::ShownPiece QuestionFlow::ShowAnswer() {
  const int step = s_.currentStep;
  switch (shownFor_) {
    case ShownFor::Right:
      v_.answerEnabled = false;
      if (step == 2 || p_.paths.count > 2) remainderBox(step);
      WriteGridSolution(v_.grid, p_, step, f_.gridLayout);
      break;
    case ShownFor::FormatStrike:
      if (step == 7) {
        showCompletionAnswer();
      } else if (gridStep()) {
        showCorrectValue(kRed);
        if (!StepHasAnotherPart()) WriteGridSolution(v_.grid, p_, step, f_.gridLayout);
      }
      break;
    case ShownFor::Display:
      s_.stepFinished = true;
      if (gridStep() && f_.stepItem < 4)
        rowAnswer();
      else
        showStepAnswer();
      if (certification()) v_.answerEnabled = false;
      break;
  }
  // The work area shows the answer; no record of its own.
  return {{}, {}, false};
}

shell::ShownPiece QuestionFlow::NextStep() {
  const ShownFor moved = std::exchange(shownFor_, ShownFor::Display);
  const int step = s_.currentStep;
  // The next value of a step asked value by value, after a right one or an
  // improper format's strike (whose answer is written in red).
  if (gridStep() && moved != ShownFor::Display) {
    ++f_.stepProgress;
    if (moved == ShownFor::Right) {
      showCorrectValue(kBlue);
      v_.correctVisible = false;
    }
    nextGridItem();
    if (f_.submitCaption == kNextStepCaption) {
      f_.submitCaption = kSubmitCaption;
      AdvanceStep();
    } else {
      prompt(step, f_.stepPart);
      resetAnswerBox();
    }
    return {{}, {}, false};
  }
  host_.CloseAnswerWindow();
  host_.ClearShownAnswer();
  AdvanceStep();
  return {{}, {}, false};
}

void QuestionFlow::CloseSet() {
  s_.wrongBoxUp = false;
  host_.CloseSessionWindows();
  s_.currentStep = 0;
}

shell::CertificateCalls QuestionFlow::Certificate() {
  return {[this](int firstTime) { host_.ShowCertCode(firstTime); },
          [this] { return host_.RegisterCertCode(); }};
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

void QuestionFlow::remainderBox(int step) {
  shell::SessionMessage m;
  m.text = step == 2 ? kRemainderActivities : step == 4 ? kRemainderPaths : kRemainderProbabilities;
  m.exclamation = true;
  driver_.Show(m);
}

void QuestionFlow::rowAnswer() {
  s_.answerShown = true;
  const int step = s_.currentStep;
  showCorrectValue(kRed);
  const bool last = (step == 2 && f_.stepProgress == 6) || (step == 4 && f_.stepProgress == 4) ||
                    (step == 6 && f_.stepProgress == 6);
  if (last && f_.submitCaption != kNextStepCaption) {
    if (step == 2 || p_.paths.count > 2) {
      remainderBox(step);
      WriteGridSolution(v_.grid, p_, step, f_.gridLayout);
    }
  }
  v_.answerEnabled = false;
}

void QuestionFlow::showCompletionAnswer() {
  v_.correctText =
      "Correct Answer" + kTenBlanks + forms::Format(p_.completionProbability, "0.0000");
  v_.correctVisible = true;
  v_.answerEnabled = false;
}

void QuestionFlow::showStepAnswer() {
  s_.answerShown = true;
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
      showCompletionAnswer();
      break;
    default:
      break;
  }
  s_.stepFinished = true;
}

// ---------------------------------------------------------------- the set's end

void QuestionFlow::End() {
  if (!inSession() || s_.cycle.demonstration()) return;
  if (certification()) {
    const int reply = host_.Box("Are you sure you want to exit \nCertification Mode?",
                                forms::vbYesNo + forms::vbQuestion, kTitle);
    if (reply != forms::vbYes) return;
    // A pass taken early is handed over as the set ends.
    if (s_.cycle.passPending()) {
      driver_.HandOver();
      return;
    }
  }
  network::ClearNetwork(drawing_);
  driver_.EndSet();
}

void QuestionFlow::Quit() { s_.cycle.HandOverOnQuit(Certificate()); }

QuestionFlow::PrintRoute QuestionFlow::PrintCertificate() {
  if (!s_.cycle.pass().passedThisRun) return PrintRoute::FromRecords;
  if (s_.cycle.PrintCertificate(Certificate()) == shell::PassCode::HandedOver &&
      f_.submitCaption == kCertificateCaption)
    driver_.EndSet();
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
