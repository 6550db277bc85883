#include "tutors/controlchart/lib/engine/session.h"

#include <utility>

#include "tutors/controlchart/lib/engine/answer_check.h"
#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {
namespace {

constexpr const char* kTooManyErrors =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";
constexpr const char* kCompletedCertification =
    "You have successfully completed the Certification Session.";
constexpr const char* kCongratulations = "Congratulations!";
constexpr const char* kImproperFormat = "Improper Format";
constexpr const char* kProblemNotMade =
    "A problem could not be made from the random numbers drawn.  The session will end; please "
    "start it "
    "again.";

}  // namespace

SessionEngine::SessionEngine(const ChartProfile& profile, SessionHost& host,
                             CertificateLibrary& library, RandomSource& random,
                             StudentDetails student)
    : profile_(profile), host_(host), library_(library), random_(random), student_(student) {
  controls_.SetModeMenus(SessionMode::Idle, profile_.Settings().title);
  controls_.main.toolPicture = profile_.Settings().tool.pictureOff;
}

SessionEngine::~SessionEngine() = default;

// ---------------------------------------------------------------- helpers

void SessionEngine::Notify(EventKind kind, int step) { host_.Notify(Event{kind, step}); }

Reply SessionEngine::Ask(const std::string& text, Buttons buttons, Icon icon,
                         const std::string& title) {
  Message m{title.empty() ? profile_.Settings().title : title, text, buttons, icon};
  return host_.Show(m);
}

void SessionEngine::Say(const std::string& text, Icon icon, const std::string& title) {
  Ask(text, Buttons::Ok, icon, title);
}

void SessionEngine::Judge(platform::transcript::Verdict verdict, const std::string& message) {
  judgement_ = Judgement{step_, step_ == 4 ? std::string() : answerText_,
                         step_ == 4 ? selectedOption_ : -1, verdict, message};
  Notify(EventKind::AnswerJudged, step_);
}

void SessionEngine::DisableControls() {
  controls_.DisableControls(mode_, demoStep_);
  Notify(EventKind::ControlsChanged);
}

void SessionEngine::EnableControls() {
  controls_.EnableControls(mode_, demoStep_);
  Notify(EventKind::ControlsChanged);
}

bool SessionEngine::SetRunning() const {
  return mode_ == SessionMode::Practice || mode_ == SessionMode::Certification;
}

std::string SessionEngine::WrongBoxLeftCaption() const {
  return mode_ == SessionMode::Certification ? "Display &Answer" : "Try &Again";
}

bool SessionEngine::AnswerShown(int step) const {
  return step >= 1 && step <= 5 && answerShown_[static_cast<std::size_t>(step)];
}

std::string SessionEngine::Question() const {
  return profile_.StepQuestion(step_, problem_, extra_);
}

std::string SessionEngine::StepCaption() const { return profile_.StepCaption(step_); }

void SessionEngine::SetAnswerText(std::string text) { answerText_ = std::move(text); }

void SessionEngine::SelectOption(int option) { selectedOption_ = option; }

int SessionEngine::SetSize() const {
  return profile_.Settings().QuestionsPerSession(mode_ == SessionMode::Certification);
}

Single SessionEngine::ToolResult(const std::vector<std::string>& cells) const {
  const ProfileSettings& s = profile_.Settings();
  return ToolValue(s.tool, cells, s.workingDecimals);
}

// ---------------------------------------------------------------- modes

void SessionEngine::StartDemonstration() {
  if (mode_ != SessionMode::Idle) return;
  controls_.main.backdropVisible = false;
  mode_ = SessionMode::Demonstration;
  controls_.main.caption = profile_.Settings().title + "--Demonstration Mode";
  controls_.demo = DemoControls{};
  controls_.SetModeMenus(mode_, profile_.Settings().title);
  controls_.main.resizeData = false;
  Notify(EventKind::ModeChanged);
}

void SessionEngine::EndDemonstration() {
  if (mode_ != SessionMode::Demonstration) return;
  mode_ = SessionMode::Idle;
  controls_.SetModeMenus(mode_, profile_.Settings().title);
  controls_.main.backdropVisible = true;
  Notify(EventKind::ModeChanged);
}

void SessionEngine::StartSet(SessionMode mode) {
  const ProfileSettings& s = profile_.Settings();
  host_.Busy(true);
  mode_ = mode;
  controls_.main.caption =
      s.title + (mode == SessionMode::Practice ? "--Practice Mode" : "--Certification Mode");
  controls_.main.problemFrame = true;
  controls_.main.stepFrame = true;
  controls_.main.strikeFrame = mode == SessionMode::Certification;
  controls_.main.toolbarVisible = true;
  controls_.main.zTableMenuVisible = true;
  controls_.main.toolItem = true;
  controls_.main.toolPicture = s.tool.picture;
  controls_.main.resizeData = true;
  controls_.main.backdropVisible = false;
  controls_.answer = AnswerControls{};
  controls_.answer.tutor = mode == SessionMode::Practice;
  controls_.sampleEnlarged = false;
  wrongBoxUp_ = false;
  wrongBoxButtons_ = true;
  if (mode == SessionMode::Certification) {
    correct_ = 0;
    if (flags_.recorded) flags_.earlierRecorded = true;
    flags_.recorded = false;
    flags_.thresholdReached = false;
  }
  problemCounter_ = 0;
  controls_.SetModeMenus(mode_, s.title);
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::ModeChanged);
  bool made = NewProblem();
  host_.Busy(false);
  if (!made) {
    Say(kProblemNotMade, Icon::Exclamation);
    EndSession();
  }
}

void SessionEngine::StartPractice() {
  if (mode_ == SessionMode::Idle) StartSet(SessionMode::Practice);
}

void SessionEngine::StartCertification() {
  if (mode_ == SessionMode::Idle) StartSet(SessionMode::Certification);
}

void SessionEngine::EndSession() {
  if (!SetRunning()) return;
  mode_ = SessionMode::Idle;
  controls_.SetModeMenus(mode_, profile_.Settings().title);
  controls_.main.problemFrame = false;
  controls_.main.stepFrame = false;
  controls_.main.strikeFrame = false;
  controls_.main.resizeData = false;
  controls_.main.toolItem = false;
  controls_.main.toolPicture = profile_.Settings().tool.pictureOff;
  controls_.main.dataButton = false;
  controls_.main.dataButtonPicture = "data1.bmp";
  controls_.main.backdropVisible = true;
  controls_.focus = Focus::Toolbar;
  controls_.sampleEnlarged = false;
  strikes_ = 0;
  wrongBoxUp_ = false;
  showAnswerOnTutorClose_ = false;
  Notify(EventKind::SessionEnded);
  Notify(EventKind::ModeChanged);
}

void SessionEngine::CloseCertificationFrames() {
  controls_.main.problemFrame = false;
  controls_.main.stepFrame = false;
  controls_.main.strikeFrame = false;
  controls_.main.resizeData = false;
  strikes_ = 0;
}

// ---------------------------------------------------------------- problems and steps

bool SessionEngine::NewProblem() {
  host_.Busy(true);
  ++problemCounter_;
  if (problemCounter_ == 1) plan_ = profile_.DrawSetPlan(random_);
  step_ = 1;
  const bool accepted = DrawAcceptedProblem(profile_, random_, plan_, problemCounter_, problem_);
  if (accepted) {
    plan_.centerLines.resize(static_cast<std::size_t>(problemCounter_));
    plan_.centerLines.back() = problem_.centerLine;
  }
  // The answer window back to step 1.
  answerShown_ = {};
  extra_ = ExtraSamples{};
  counters_ = StepCounters{};
  answerText_.clear();
  selectedOption_ = -1;
  wrongBoxShowedAnswer_ = false;
  showAnswerOnTutorClose_ = false;
  controls_.answerBoxVisible = true;
  controls_.answer.answerBox = true;
  controls_.answer.submitCaption = "&Submit Answer";
  controls_.main.dataButton = false;
  controls_.main.dataButtonPicture = "data1.bmp";
  controls_.focus = Focus::AnswerBox;
  host_.Busy(false);
  if (accepted) Notify(EventKind::ProblemMade, 1);
  return accepted;
}

void SessionEngine::SetUpUpperLimitStep() {
  step_ = 2;
  controls_.main.dataButton = true;
  controls_.main.dataButtonPicture = "data.bmp";
  counters_ = StepCounters{};
  answerText_.clear();
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::StepPrepared, 2);
}

void SessionEngine::SetUpLowerLimitStep() {
  step_ = 3;
  counters_ = StepCounters{};
  answerText_.clear();
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::StepPrepared, 3);
}

void SessionEngine::SetUpProcessStateStep() {
  const ProfileSettings& s = profile_.Settings();
  step_ = 4;
  counters_.attempts = 0;
  counters_.twoPlaceRoundings = 0;
  controls_.answerBoxVisible = false;
  controls_.answer.optionIn = true;
  controls_.answer.optionOut = true;
  selectedOption_ = -1;
  if (extra_.index == 0) {
    // The three cases are never all the same.
    extra_.cases[1] = RandomIndex(random_, 2);
    extra_.cases[2] = RandomIndex(random_, 2);
    if (extra_.cases[1] == extra_.cases[2]) {
      extra_.cases[3] = extra_.cases[1];
      for (int i = 0; i < s.maxSampleDraws && extra_.cases[3] == extra_.cases[1]; ++i)
        extra_.cases[3] = RandomIndex(random_, 2);
      if (extra_.cases[3] == extra_.cases[1]) extra_.cases[3] = 1 - extra_.cases[1];
    } else {
      extra_.cases[3] = RandomIndex(random_, 2);
    }
  }
  ++extra_.index;
  extra_.correctOption = extra_.cases[static_cast<std::size_t>(extra_.index)];
  if (!profile_.DrawExtraSample(random_, problem_, extra_)) {
    // No such sample can be drawn for this problem: draw a new one in its place.
    --problemCounter_;
    if (!NewProblem()) {
      Say(kProblemNotMade, Icon::Exclamation);
      EndSession();
    }
    return;
  }
  if (!problem_.statistics.empty()) extra_.statistics[0] = problem_.statistics.back();
  Notify(EventKind::StepPrepared, 4);
}

void SessionEngine::SetUpTypeOneErrorStep() {
  problem_.typeOneErrorProbability = profile_.TypeOneErrorProbability(problem_);
  step_ = 5;
  counters_.attempts = 0;
  counters_.formatErrors = 0;
  controls_.answerBoxVisible = true;
  controls_.answer.answerBox = true;
  answerText_.clear();
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::StepPrepared, 5);
}

void SessionEngine::DisplayAnswer(int step) {
  if (step < 1 || step > 5) return;
  answerShown_[static_cast<std::size_t>(step)] = true;
  if (step == 4) {
    selectedOption_ = extra_.correctOption;
    // The other option is disabled, also in its saved state, so that
    // re-enabling keeps it off.
    if (extra_.correctOption == 0) {
      controls_.answer.optionOut = false;
      controls_.savedControls[4] = 0;
    } else {
      controls_.answer.optionIn = false;
      controls_.savedControls[3] = 0;
    }
    if (!problem_.statistics.empty()) extra_.statistics[0] = problem_.statistics.back();
  } else {
    controls_.answer.answerBox = false;
  }
  Notify(EventKind::AnswerDisplayed, step);
}

void SessionEngine::SetSubmitCaptionAfterAnswer() {
  const ProfileSettings& s = profile_.Settings();
  std::string& caption = controls_.answer.submitCaption;
  if (step_ >= 1 && step_ <= 4) {
    caption = "&Next Step";
    controls_.main.dataButton = true;
    controls_.main.dataButtonPicture = "data.bmp";
  } else if (step_ == 5) {
    if (mode_ == SessionMode::Certification && problemCounter_ == SetSize() &&
        strikes_ <= s.StrikesAllowed() && !flags_.recorded)
      caption = "&Certificate";
    else
      caption = "&Next Problem";
  }
  Notify(EventKind::ControlsChanged);
}

// ---------------------------------------------------------------- the end of a set

void SessionEngine::RecordCertificate(int firstTime) {
  const ProfileSettings& s = profile_.Settings();
  library_.ShowCertCode(student_, s.productCode, s.moduleCode, firstTime);
  library_.RegisterCertCode(student_, s.productCode, s.moduleCode);
  controls_.main.certificationSeries = false;
}

void SessionEngine::RecordIfThresholdPending() {
  if (mode_ == SessionMode::Certification && flags_.thresholdReached && !flags_.recorded) {
    RecordCertificate(1);
    flags_.recorded = true;
  }
}

void SessionEngine::CompleteSession() {
  if (mode_ == SessionMode::Practice) {
    DisableControls();
    Reply r =
        Ask("You have completed the practice session.\nWould you like to continue practicing?",
            Buttons::YesNo, Icon::Information, "Next Session");
    EnableControls();
    if (r == Reply::Yes) {
      problemCounter_ = 0;
      controls_.answer.submitCaption = "&Submit Answer";
      if (!NewProblem()) {
        Say(kProblemNotMade, Icon::Exclamation);
        EndSession();
      }
    } else {
      EndSession();
    }
  } else if (mode_ == SessionMode::Certification) {
    DisableControls();
    Say(kCompletedCertification, Icon::None, kCongratulations);
    EnableControls();
    EndSession();
  }
}

void SessionEngine::ReachCertThreshold() {
  const ProfileSettings& s = profile_.Settings();
  if (step_ == 5 && problemCounter_ == SetSize() && flags_.recorded) {
    Say(kCompletedCertification, Icon::None, kCongratulations);
    CloseCertificationFrames();
    EndSession();
    return;
  }
  if (step_ != 5 && !flags_.thresholdReached && problemCounter_ <= SetSize()) {
    Reply r =
        Ask("You have answered enough problems correctly to certify.  Would you like to finish the "
            "problems?",
            Buttons::YesNo, Icon::None, kCongratulations);
    flags_.earned = true;
    flags_.thresholdReached = true;
    flags_.earlierRecorded = false;
    if (r == Reply::Yes) {
      controls_.SetModeMenus(mode_, s.title);
      controls_.EnableSessionControls(mode_, demoStep_);
      Notify(EventKind::ControlsChanged);
      return;
    }
  }
  RecordCertificate(1);
  flags_.earned = true;
  flags_.recorded = true;
  CloseCertificationFrames();
  EndSession();
}

void SessionEngine::FinishCertification() {
  const ProfileSettings& s = profile_.Settings();
  if (mode_ != SessionMode::Certification || problemCounter_ != SetSize() || extra_.index < 3 ||
      strikes_ > s.StrikesAllowed()) {
    EnableControls();
    return;
  }
  RecordCertificate(flags_.recorded ? 0 : 1);
  flags_.earned = true;
  EndSession();
  CloseCertificationFrames();
  flags_.recorded = true;
}

// ---------------------------------------------------------------- the answer window

void SessionEngine::Submit() {
  const ProfileSettings& s = profile_.Settings();
  if (!SetRunning()) return;
  closedByTryAgain_ = false;
  if (mode_ == SessionMode::Certification && strikes_ > s.StrikesAllowed()) {
    DisableControls();
    Say(kTooManyErrors, Icon::None);
    EndSession();
    return;
  }
  const std::string caption = controls_.answer.submitCaption;
  if (caption == "&Certificate") {
    DisableControls();
    FinishCertification();
    return;
  }
  if (step_ == 4 && selectedOption_ != 0 && selectedOption_ != 1) {
    const KeyMessages& texts = s.keyMessages;
    Judge(platform::transcript::Verdict::Refused, texts.selectOption);
    DisableControls();
    Say(texts.selectOption, texts.selectOptionInformation ? Icon::Information : Icon::Exclamation);
    EnableControls();
    return;
  }
  if (caption == "&Submit Answer") {
    if (step_ != 4 && Trim(answerText_).empty()) {
      constexpr const char* kGiveAnswer = "Please submit an answer in the box labeled \"Answer\"!";
      Judge(platform::transcript::Verdict::Refused, kGiveAnswer);
      DisableControls();
      Say(kGiveAnswer, Icon::Exclamation);
      EnableControls();
      if (controls_.answerBoxVisible && controls_.answer.answerBox)
        controls_.focus = Focus::AnswerBox;
      return;
    }
    if (step_ != 4 && Trim(answerText_) == ".") {
      FormatError();
      return;
    }
    ++counters_.attempts;
    CheckAnswer();
    return;
  }
  if (caption == "&Next Problem") {
    if (problemCounter_ >= SetSize()) {
      CompleteSession();
      return;
    }
    controls_.answer.submitCaption = "&Submit Answer";
    if (!NewProblem()) {
      Say(kProblemNotMade, Icon::Exclamation);
      EndSession();
      return;
    }
    controls_.answer.optionIn = controls_.answer.optionOut = true;
    return;
  }
  if (caption == "&Next Step") NextStep();
}

void SessionEngine::NextStep() {
  controls_.answer.answerBox = true;
  controls_.answer.submitCaption = "&Submit Answer";
  selectedOption_ = -1;
  switch (step_) {
    case 1:
      SetUpUpperLimitStep();
      break;
    case 2:
      SetUpLowerLimitStep();
      break;
    case 3:
      SetUpProcessStateStep();
      break;
    case 4:
      if (extra_.index > 2)
        SetUpTypeOneErrorStep();
      else
        SetUpProcessStateStep();
      break;
    case 5:
      if (!NewProblem()) {
        Say(kProblemNotMade, Icon::Exclamation);
        EndSession();
      }
      break;
    default:
      break;
  }
}

bool SessionEngine::ThresholdRule() {
  if (mode_ != SessionMode::Certification || correct_ != profile_.Settings().CertThreshold())
    return false;
  ReachCertThreshold();
  return true;
}

void SessionEngine::CheckAnswer() {
  const ProfileSettings& s = profile_.Settings();
  const int step = step_;
  Single answer = ReadAnswer(step, answerText_, s.workingDecimals, s.answerCheck.percentAnswers);
  if (step == 4 && !problem_.statistics.empty()) extra_.statistics[0] = problem_.statistics.back();
  CheckResult result =
      profile_.CheckStep(step, answerText_, answer, selectedOption_, problem_, extra_);

  if (result.verdict == Verdict::TwoPlaceRounding) {
    if (mode_ == SessionMode::Certification && step != 1 && result.wholeNumber)
      result.verdict = Verdict::Wrong;
    else {
      TwoPlaceRounding(result);
      return;
    }
  }
  if (result.verdict == Verdict::Wrong) {
    WrongAnswer();
    return;
  }

  // A right answer moves straight on.
  if (step != 5) Notify(EventKind::AnswerAccepted, step);
  DisableControls();
  if (mode_ == SessionMode::Certification) ++correct_;
  Judge(platform::transcript::Verdict::Correct, result.message);
  Say(result.message, Icon::Exclamation);
  switch (step) {
    case 1:
      profile_.AcceptAnswer(step, answerText_, answer, problem_);
      // After the threshold question the step stays on screen (its answer
      // accepted); the next Submit checks it again and moves on.
      if (ThresholdRule() && (!SetRunning() || flags_.thresholdReached)) return;
      EnableControls();
      SetUpUpperLimitStep();
      break;
    case 2:
    case 3:
      profile_.AcceptAnswer(step, answerText_, answer, problem_);
      // After the threshold question the step stays on screen (its answer
      // accepted); the next Submit checks it again and moves on.
      if (ThresholdRule() && (!SetRunning() || flags_.thresholdReached)) return;
      EnableControls();
      if (step == 2)
        SetUpLowerLimitStep();
      else if (SetRunning())
        SetUpProcessStateStep();
      break;
    case 4:
      if (ThresholdRule() && !SetRunning()) return;
      EnableControls();
      if (extra_.index > 2) {
        SetUpTypeOneErrorStep();
      } else {
        selectedOption_ = -1;
        SetUpProcessStateStep();
      }
      break;
    case 5:
      Notify(EventKind::AnswerAccepted, 5);
      if (mode_ == SessionMode::Certification && problemCounter_ == SetSize()) {
        ReachCertThreshold();
        return;
      }
      EnableControls();
      if (problemCounter_ >= SetSize()) {
        CompleteSession();
      } else if (!NewProblem()) {
        Say(kProblemNotMade, Icon::Exclamation);
        EndSession();
      }
      break;
    default:
      break;
  }
}

void SessionEngine::TwoPlaceRounding(const CheckResult& result) {
  (void)result;
  ++counters_.twoPlaceRoundings;
  if (mode_ == SessionMode::Practice) {
    DisableControls();
    if (counters_.twoPlaceRoundings <= 3) {
      const std::string roundAgain =
          profile_.RoundingMessage(ChartProfile::RoundingNotice::RoundAgain, step_);
      Judge(platform::transcript::Verdict::Refused, roundAgain);
      Say(roundAgain, Icon::None);
    } else {
      const std::string offerAnswer =
          profile_.RoundingMessage(ChartProfile::RoundingNotice::OfferAnswer, step_);
      Judge(platform::transcript::Verdict::Refused, offerAnswer);
      Reply r = Ask(offerAnswer, Buttons::YesNo, Icon::Question);
      counters_.twoPlaceRoundings = 0;
      if (r == Reply::Yes) {
        DisplayAnswer(step_);
        SetSubmitCaptionAfterAnswer();
        controls_.savedControls[5] = 0;  // the answer box stays disabled
      }
    }
    EnableControls();
    return;
  }
  // Certification: one chance per step to round again; a second rounding is wrong.
  if (counters_.twoPlaceRoundings > 1) {
    WrongAnswer();
    return;
  }
  DisableControls();
  const std::string oneChance =
      profile_.RoundingMessage(ChartProfile::RoundingNotice::OneChance, step_);
  Judge(platform::transcript::Verdict::Refused, oneChance);
  Say(oneChance, Icon::None);
  EnableControls();
}

void SessionEngine::WrongAnswer() {
  if (counters_.attempts < 4) {
    if (mode_ == SessionMode::Certification) {
      ++strikes_;
      Notify(EventKind::StrikesChanged);
    }
    wrongBoxUp_ = true;
    wrongBoxButtons_ = true;
    wrongBoxShowedAnswer_ = false;
    DisableControls();
    Notify(EventKind::WrongBoxOpened, step_);
    Judge(platform::transcript::Verdict::Wrong, {});
    return;
  }
  constexpr const char* kOfferAnswer =
      "At any time, selecting \"Explain Error\" followed by \"Solution\" and then \"Close\" "
      "allows you to move on to the next step or next problem.\n\nYou have incorrectly entered "
      "this answer several times.  Do you wish to have the answer displayed and move on to the "
      "next step or next problem?";
  Judge(platform::transcript::Verdict::Wrong, kOfferAnswer);
  DisableControls();
  Reply r = Ask(kOfferAnswer, Buttons::YesNo, Icon::Question);
  EnableControls();
  if (r == Reply::Yes) {
    DisplayAnswer(step_);
    SetSubmitCaptionAfterAnswer();
  }
  counters_.attempts = 0;
}

void SessionEngine::FormatError() {
  ++counters_.formatErrors;
  DisableControls();
  if (mode_ == SessionMode::Certification) {
    constexpr const char* kShowsAnswer =
        "Your answer is not in the proper format .  Click on \"OK\" to have the answer displayed.";
    Say(kShowsAnswer, Icon::Exclamation, kImproperFormat);
    ++strikes_;
    Notify(EventKind::StrikesChanged);
    Judge(platform::transcript::Verdict::Wrong, kShowsAnswer);
    DisplayAnswer(step_);
    SetSubmitCaptionAfterAnswer();
    controls_.savedControls[5] = 0;  // the answer box stays disabled
    EnableControls();
    return;
  }
  if (counters_.formatErrors < 4) {
    constexpr const char* kCorrectFormat =
        "The answer which you have submitted is not written in the proper format.  Please correct "
        "your answer and submit it again.";
    Judge(platform::transcript::Verdict::Refused, kCorrectFormat);
    Say(kCorrectFormat, Icon::Exclamation, kImproperFormat);
    EnableControls();
    return;
  }
  constexpr const char* kOfferFormatAnswer =
      "You have entered this in an improper format several times.  Do you wish to have the answer "
      "displayed and move on to the next step or next problem?";
  Judge(platform::transcript::Verdict::Refused, kOfferFormatAnswer);
  Reply r = Ask(kOfferFormatAnswer, Buttons::YesNo, Icon::Question, kImproperFormat);
  counters_.formatErrors = 0;
  EnableControls();
  if (r == Reply::Yes) {
    DisplayAnswer(step_);
    SetSubmitCaptionAfterAnswer();
  }
}

void SessionEngine::CloseWrongBox() {
  wrongBoxUp_ = false;
  if (mode_ == SessionMode::Demonstration) {
    Notify(EventKind::WrongBoxClosed, step_);
    return;
  }
  if (closedByTryAgain_) EnableControls();
  if (wrongBoxShowedAnswer_) controls_.answer.answerBox = false;
  Notify(EventKind::WrongBoxClosed, step_);
}

void SessionEngine::WrongBoxLeftButton() {
  if (!wrongBoxUp_) return;
  if (mode_ == SessionMode::Certification) {
    DisplayAnswer(step_);
    wrongBoxShowedAnswer_ = true;
    SetSubmitCaptionAfterAnswer();
  }
  closedByTryAgain_ = true;
  CloseWrongBox();
}

void SessionEngine::WrongBoxExplainError() {
  if (!wrongBoxUp_) return;
  closedByTryAgain_ = false;
  CloseWrongBox();
  if (mode_ == SessionMode::Certification) showAnswerOnTutorClose_ = true;
  Notify(EventKind::ExplainError, step_);
}

void SessionEngine::OpenTutor() {
  if (!SetRunning()) return;
  DisableControls();
}

void SessionEngine::ShowSolution() {
  showAnswerOnTutorClose_ = true;
  closedByTryAgain_ = false;
}

void SessionEngine::TutorClosed() {
  if (!SetRunning()) return;
  EnableControls();
  if (showAnswerOnTutorClose_) {
    DisplayAnswer(step_);
    SetSubmitCaptionAfterAnswer();
    showAnswerOnTutorClose_ = false;
  }
  controls_.focus =
      controls_.answerBoxVisible && controls_.answer.answerBox ? Focus::AnswerBox : Focus::Submit;
}

void SessionEngine::EndButton() {
  if (!SetRunning()) return;
  DisableControls();
  bool certification = mode_ == SessionMode::Certification;
  Reply r =
      Ask(certification ? "Are you sure you want to\nexit Certification Mode?"
                        : "Are you sure you want to\n exit Practice Mode?",
          Buttons::YesNo, Icon::Question, certification ? "End Certification" : "End Practice");
  EnableControls();
  if (r != Reply::Yes) return;
  RecordIfThresholdPending();
  EndSession();
}

// ---------------------------------------------------------------- main-window menus

void SessionEngine::PrintCertificate() {
  DisableControls();
  if (flags_.earned) {
    if (!flags_.earlierRecorded && !flags_.recorded) {
      RecordCertificate(1);
      flags_.recorded = true;
    } else {
      RecordCertificate(0);
    }
  } else {
    const ProfileSettings& s = profile_.Settings();
    library_.PrintCertFromModule(student_, s.productCode, s.moduleCode);
  }
  EnableControls();
}

void SessionEngine::ChooseCertificationSeries() {
  DisableControls();
  std::int32_t series = library_.CertificationSeries();
  if (series != -1) student_.series = series;
  EnableControls();
}

bool SessionEngine::Quit() {
  const SessionMode remembered = mode_;
  const bool running = SetRunning();
  if (running && wrongBoxUp_)
    wrongBoxButtons_ = false;
  else
    DisableControls();
  Reply r = Ask("You are about to quit \n" + profile_.Settings().title + ".", Buttons::OkCancel,
                Icon::Information, "Quit Module");
  if (r == Reply::Ok) {
    RecordIfThresholdPending();
    Notify(EventKind::ProgramEnds);
    return true;
  }
  mode_ = remembered;
  if (running && wrongBoxUp_) {
    wrongBoxButtons_ = true;
    Notify(EventKind::ControlsChanged);
  } else {
    EnableControls();
  }
  return false;
}

}  // namespace controlchart
