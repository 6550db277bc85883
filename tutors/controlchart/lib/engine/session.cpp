/*
 * Runs a student's session on one chart profile: it draws problems, leads each through five steps,
 * checks the answers and keeps the state of the controls. Window actions such as Submit enter here
 * and go to driver_, which calls back into the functions further down to show boxes, set up a step
 * or draw the next problem. cycle_ holds the mode, question, step and tries, while problem_,
 * extra_ and controls_ are shared by the functions here, and host_ hears of changes through
 * events. The steps of a problem must run in order, since accepted answers feed the later
 * calculations.
 */
#include "tutors/controlchart/lib/engine/session.h"

#include <utility>

#include "tutors/controlchart/lib/engine/answer_check.h"
#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {
namespace {

constexpr const char* kCompletedCertification =
    "You have successfully completed the Certification Session.";
constexpr const char* kCongratulations = "Congratulations!";
constexpr const char* kImproperFormat = "Improper Format";
constexpr const char* kGiveAnswer = "Please submit an answer in the box labeled \"Answer\"!";
constexpr const char* kProblemNotMade =
    "A problem could not be made from the random numbers drawn.  The session will end; please "
    "start it "
    "again.";

// Right answers move straight on; the Explain Error page holds the work
// until the tutor window closes.
shell::DriverRules DriverRules() {
  shell::DriverRules rules;
  rules.rightMovesOn = true;
  rules.explainKeepsLock = true;
  return rules;
}

}  // namespace

// Builds the rules anew from the profile. The constructor uses them for the cycle, and PrepareSet
// puts them in again at each set's start.
shell::SessionSettings SessionRules(const ProfileSettings& settings) {
  // The shell's wrong tries, improper formats, strike rule and texts of the
  // practice set and of too many strikes.
  shell::SessionSettings s;
  s.tutor = settings.title;
  s.questionsPerSession = settings.QuestionsPerSession(true);
  s.practiceQuestions = settings.QuestionsPerSession(false);
  s.strikesAllowed = settings.StrikesAllowed();
  s.stepsPerQuestion = 5;
  // The question comes with the right answer that reaches the tutor's count.
  const int answers = s.questionsPerSession * settings.answersPerProblem;
  // What is left of the set's answers after the threshold and the allowed strikes are taken off.
  // For instance, 5 questions of 7 answers with a threshold of 28 and 3 strikes give 35 - 28 - 3 =
  // 4.
  s.earlyPassSlack = answers - settings.CertThreshold() - s.strikesAllowed;
  s.certificateCaption = shell::CertificateCaption::SetEnd;
  // Print Certificate hands a pass over only where no registration of an
  // earlier certification stands; the early pass keeps the set's own
  // registration, and the set's end and a code shown again register again.
  s.printHandsOver = shell::PrintHandsOver::NoRegistrationOfRun;
  s.earlyPassKeepsRegistration = true;
  s.earnedPassRegistersAgain = true;
  s.setEndRegistersAgain = true;
  s.printRegistersAgain = true;
  // Print Certificate reads the last certification's pass during practice.
  s.practiceKeeps = shell::PracticeKeeps::Certification;
  s.earlyPassText =
      "You have answered enough problems correctly to certify.  Would you like to finish the "
      "problems?";
  s.setCompletedText = kCompletedCertification;
  s.wrongOfferText =
      "At any time, selecting \"Explain Error\" followed by \"Solution\" and then \"Close\" "
      "allows you to move on to the next step or next problem.\n\nYou have incorrectly entered "
      "this answer several times.  Do you wish to have the answer displayed and move on to the "
      "next step or next problem?";
  s.improperText =
      "The answer which you have submitted is not written in the proper format.  Please correct "
      "your answer and submit it again.";
  s.improperOfferText =
      "You have entered this in an improper format several times.  Do you wish to have the answer "
      "displayed and move on to the next step or next problem?";
  s.improperStrikeText =
      "Your answer is not in the proper format .  Click on \"OK\" to have the answer displayed.";
  return s;
}

ChartSession::ChartSession(const ChartProfile& profile, SessionHost& host,
                           CertificateLibrary& library, RandomSource& random,
                           StudentDetails student)
    : profile_(profile),
      host_(host),
      library_(library),
      random_(random),
      student_(student),
      cycle_(SessionRules(profile.Settings())),
      commands_(cycle_, *this, profile.Settings().title),
      driver_(cycle_, *this, DriverRules()) {
  // The idle menus and the switched-off tool picture are also what CloseSessionWindows goes back
  // to after a set.
  controls_.SetModeMenus(SessionMode::Idle, profile_.Settings().title);
  controls_.main.toolPicture = profile_.Settings().tool.pictureOff;
}

ChartSession::~ChartSession() = default;

// ---------------------------------------------------------------- helpers

void ChartSession::Notify(EventKind kind, int step) { host_.Notify(Event{kind, step}); }

// An empty title stands for the tutor's own title. Say and Message also come through here, so the
// default holds for their boxes too.
Reply ChartSession::Ask(const std::string& text, Buttons buttons, Icon icon,
                        const std::string& title) {
  controlchart::Message m{title.empty() ? profile_.Settings().title : title, text, buttons, icon};
  return host_.Show(m);
}

void ChartSession::Say(const std::string& text, Icon icon, const std::string& title) {
  Ask(text, Buttons::Ok, icon, title);
}

CertificateFlags ChartSession::Flags() const {
  return {cycle_.earlyPassAsked(), cycle_.pass().registered, cycle_.pass().earlierRegistered,
          cycle_.pass().passedThisRun};
}

StepCounters ChartSession::Counters() const {
  return {cycle_.wrongTries(), cycle_.formatTries(), cycle_.slips()};
}

// Counts the current answer as given. Steps 1 to 3 take one answer each, step 4 one for each extra
// sample and step 5 the last. With 7 answers a problem, question 2 of 5 at step 4 on the second
// sample has 3 + 2 = 5 answered, so 3 * 7 + 7 - 5 = 23 are left.
int ChartSession::AnswersLeft() const {
  const int perProblem = profile_.Settings().answersPerProblem;
  const int step = CurrentStep();
  const int answered = step < 4 ? step : step == 4 ? 3 + extra_.index : perProblem;
  return (cycle_.questionsInSet() - cycle_.question()) * perProblem + perProblem - answered;
}

void ChartSession::DisableControls() {
  controls_.DisableControls(cycle_.mode(), demoStep_);
  Notify(EventKind::ControlsChanged);
}

void ChartSession::EnableControls() {
  controls_.EnableControls(cycle_.mode(), demoStep_);
  Notify(EventKind::ControlsChanged);
}

bool ChartSession::SetRunning() const { return cycle_.running(); }

std::string ChartSession::WrongBoxLeftCaption() const {
  return cycle_.certification() ? "Display &Answer" : "Try &Again";
}

// The range test comes first so that a step outside 1 to 5 gives false and does not index the
// array.
bool ChartSession::AnswerShown(int step) const {
  return step >= 1 && step <= 5 && answerShown_[static_cast<std::size_t>(step)];
}

std::string ChartSession::Question() const {
  return profile_.StepQuestion(CurrentStep(), problem_, extra_);
}

std::string ChartSession::StepCaption() const { return profile_.StepCaption(CurrentStep()); }

void ChartSession::SetAnswerText(std::string text) { answerText_ = std::move(text); }

// 0 is the "in" option and 1 the "out" option. Other values, such as the -1 set for a new problem,
// count as no choice.
void ChartSession::SelectOption(int option) { selectedOption_ = option; }

Single ChartSession::ToolResult(const std::vector<std::string>& cells) const {
  const ProfileSettings& s = profile_.Settings();
  return ToolValue(s.tool, cells, s.workingDecimals);
}

// ---------------------------------------------------------------- modes

void ChartSession::StartDemonstration() {
  if (!cycle_.idle()) return;
  controls_.main.backdropVisible = false;
  cycle_.StartDemonstration();
  // Read after the cycle has changed over, so that the caption and the menus below get the
  // demonstration's mode and not the idle one.
  controls_.main.caption = shell::ModeCaption(profile_.Settings().title, cycle_.mode());
  controls_.demo = DemoControls{};
  controls_.SetModeMenus(cycle_.mode(), profile_.Settings().title);
  controls_.main.resizeData = false;
  Notify(EventKind::ModeChanged);
}

void ChartSession::EndDemonstration() {
  // Ends a demonstration only. A practice or certification set is left through EndSession, so a
  // stray call during a set has no effect.
  if (!cycle_.demonstration()) return;
  cycle_.End();
  controls_.SetModeMenus(cycle_.mode(), profile_.Settings().title);
  controls_.main.backdropVisible = true;
  Notify(EventKind::ModeChanged);
}

bool ChartSession::SetMayStart(shell::SessionMode /*mode*/) const { return cycle_.idle(); }

// The cycle starts the set once this is done; `mode` is the set's.
void ChartSession::PrepareSet(shell::SessionMode mode, int /*level*/) {
  const ProfileSettings& s = profile_.Settings();
  controls_.main.problemFrame = true;
  controls_.main.stepFrame = true;
  // Strikes are shown in certification only, in line with StrikesShown and ShowStatus, which leave
  // practice out as well.
  controls_.main.strikeFrame = mode == SessionMode::Certification;
  controls_.main.toolbarVisible = true;
  controls_.main.zTableMenuVisible = true;
  controls_.main.toolItem = true;
  controls_.main.toolPicture = s.tool.picture;
  controls_.main.resizeData = true;
  controls_.main.backdropVisible = false;
  // Drops what the last set left behind, such as an option turned off by DisplayAnswer. The tutor
  // is then allowed in practice only.
  controls_.answer = AnswerControls{};
  controls_.answer.tutor = mode == SessionMode::Practice;
  controls_.sampleEnlarged = false;
  wrongBoxButtons_ = true;
  // The row is read when a set starts, as the profile's settings are.
  cycle_.settings() = SessionRules(s);
}

void ChartSession::ShowModeCaption(const std::string& caption) { controls_.main.caption = caption; }

void ChartSession::DisableModeMenus() {
  controls_.SetModeMenus(cycle_.mode(), profile_.Settings().title);
}

void ChartSession::LayOutSet(shell::SessionMode /*mode*/) {
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::ModeChanged);
}

void ChartSession::FirstProblem(shell::SessionMode /*mode*/) {
  // NewProblem has announced the problem when it returns true. On false the student is told and
  // the set is ended, so no set goes on without a problem.
  if (NewProblem()) return;
  host_.Busy(false);
  ProblemNotMade();
}

void ChartSession::EndSession() {
  // Without a running set this does nothing, so callers need not check first. The windows are put
  // away in CloseSessionWindows, reached through BackToIdle.
  if (SetRunning()) driver_.EndSet();
}

void ChartSession::CloseSessionWindows() {
  controls_.SetModeMenus(cycle_.mode(), profile_.Settings().title);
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
  // A solution asked for but not yet displayed must not carry over into the next set.
  showAnswerOnTutorClose_ = false;
  Notify(EventKind::SessionEnded);
  Notify(EventKind::ModeChanged);
}

void ChartSession::CloseCertificationFrames() {
  controls_.main.problemFrame = false;
  controls_.main.stepFrame = false;
  controls_.main.strikeFrame = false;
  controls_.main.resizeData = false;
}

// ---------------------------------------------------------------- problems and steps

bool ChartSession::NewProblem() {
  // Moves the question number on, which DrawProblem leaves alone. DrawProblem can therefore also
  // replace a problem under the same number.
  if (!cycle_.lastQuestion()) cycle_.NextQuestion();
  return DrawProblem();
}

// Draws a problem for the cycle's current question and resets the answer state. The reset happens
// even when no problem was accepted; the return value tells the caller, who then has to end the
// set.
bool ChartSession::DrawProblem() {
  host_.Busy(true);
  const int number = cycle_.question();
  // The plan belongs to the whole set, so it is drawn with question 1 and kept for the others.
  // Replacing the first problem draws it again.
  if (number == 1) plan_ = profile_.DrawSetPlan(random_);
  const bool accepted = DrawAcceptedProblem(profile_, random_, plan_, number, problem_);
  if (accepted) {
    // Keeps one center line for each question up to this one. A problem drawn in place of question
    // 3 resizes to 3 again and overwrites the third entry, so the rejected problem leaves no
    // trace. The number must be at least 1 for back() to be valid.
    plan_.centerLines.resize(static_cast<std::size_t>(number));
    plan_.centerLines.back() = problem_.centerLine;
  }
  // The answer window back to step 1.
  answerShown_ = {};
  // Also takes the sample index back to the start, which makes step 4 draw new cases for this
  // problem.
  extra_ = ExtraSamples{};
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

void ChartSession::SetUpUpperLimitStep() {
  cycle_.SetStep(2);
  // The data button belongs to step 2 and later; DrawProblem takes it away again for step 1 of the
  // next problem.
  controls_.main.dataButton = true;
  controls_.main.dataButtonPicture = "data.bmp";
  answerText_.clear();
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::StepPrepared, 2);
}

void ChartSession::SetUpLowerLimitStep() {
  cycle_.SetStep(3);
  answerText_.clear();
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::StepPrepared, 3);
}

// Called once for each of the three extra samples of a problem. The first call, with index 0,
// fixes all three cases; the later calls only step on to the next case and draw its sample.
void ChartSession::SetUpProcessStateStep() {
  const ProfileSettings& s = profile_.Settings();
  cycle_.SetStep(4);
  controls_.answerBoxVisible = false;
  controls_.answer.optionIn = true;
  controls_.answer.optionOut = true;
  selectedOption_ = -1;
  if (extra_.index == 0) {
    // The three cases are never all the same.
    extra_.cases[1] = RandomIndex(random_, 2);
    extra_.cases[2] = RandomIndex(random_, 2);
    // When the first two cases agree, the third has to differ. It is drawn again up to
    // maxSampleDraws times and then forced: cases 0 and 0 end with 1 - 0 = 1. When the first two
    // differ, the third may be either.
    if (extra_.cases[1] == extra_.cases[2]) {
      extra_.cases[3] = extra_.cases[1];
      for (int i = 0; i < s.maxSampleDraws && extra_.cases[3] == extra_.cases[1]; ++i)
        extra_.cases[3] = RandomIndex(random_, 2);
      if (extra_.cases[3] == extra_.cases[1]) extra_.cases[3] = 1 - extra_.cases[1];
    } else {
      extra_.cases[3] = RandomIndex(random_, 2);
    }
  }
  // Raised before use, so the samples are numbered 1 to 3 and StepHasAnotherPart sees the number
  // of the sample now on screen.
  ++extra_.index;
  extra_.correctOption = extra_.cases[static_cast<std::size_t>(extra_.index)];
  if (!profile_.DrawExtraSample(random_, problem_, extra_)) {
    // No such sample can be drawn for this problem: draw a new one in its place.
    cycle_.SetStep(1);
    // The question number stays and extra_ is cleared, so the replacement starts at step 1 with
    // all its samples still to come. The return below skips StepPrepared, since step 4 was not set
    // up.
    if (!DrawProblem()) ProblemNotMade();
    return;
  }
  // Slot 0 carries the last statistic of the problem's own samples. It is skipped when there are
  // none, as back() needs an element.
  if (!problem_.statistics.empty()) extra_.statistics[0] = problem_.statistics.back();
  Notify(EventKind::StepPrepared, 4);
}

void ChartSession::SetUpTypeOneErrorStep() {
  // Worked out only now, so that it uses problem_ as AcceptAnswer left it after steps 1 to 3.
  problem_.typeOneErrorProbability = profile_.TypeOneErrorProbability(problem_);
  cycle_.SetStep(5);
  controls_.answerBoxVisible = true;
  controls_.answer.answerBox = true;
  answerText_.clear();
  controls_.focus = Focus::AnswerBox;
  Notify(EventKind::StepPrepared, 5);
}

// Marks the step's answer as shown and closes its input. At step 4 the right option is selected
// and the other turned off; at the other steps the answer box goes off until NextStep or
// DrawProblem turns it on again. Steps outside 1 to 5 are ignored.
void ChartSession::DisplayAnswer(int step) {
  if (step < 1 || step > 5) return;
  answerShown_[static_cast<std::size_t>(step)] = true;
  if (step == 4) {
    selectedOption_ = extra_.correctOption;
    // The other option is disabled, also in its saved state, so that
    // re-enabling keeps it off.
    if (extra_.correctOption == 0) {
      controls_.answer.optionOut = false;
      // Slot 4 belongs to the "out" option and slot 3 to the "in" option. Changing only the live
      // flag would let EnableControls bring the option back.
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

// ---------------------------------------------------------------- the end of a set

shell::CertificateCalls ChartSession::CertificateCalls() {
  const ProfileSettings& s = profile_.Settings();
  // Both functions refer to this session and to the settings without copying them, so they may be
  // used only while both exist.
  return {[this, &s](int firstTime) {
            library_.ShowCertCode(student_, s.productCode, s.moduleCode, firstTime);
          },
          [this, &s] {
            if (!library_.RegisterCertCode(student_, s.productCode, s.moduleCode)) return false;
            // Turned off only after the registration succeeded; a failed one leaves the choice of
            // series open.
            controls_.main.certificationSeries = false;
            return true;
          }};
}

void ChartSession::RecordIfThresholdPending() {
  // Called on leaving through EndButton or Quit. If the early-pass question has been asked in this
  // certification, the pass is handed over before the session goes.
  if (cycle_.certification() && cycle_.earlyPassAsked()) cycle_.HandOver(CertificateCalls());
}

void ChartSession::ProblemNotMade() {
  // The box comes before the end of the session, so the student reads the reason while the set is
  // still on screen.
  Say(kProblemNotMade, Icon::Exclamation);
  EndSession();
}

// ---------------------------------------------------------------- the answer window

void ChartSession::Submit() {
  if (!SetRunning()) return;
  closedByTryAgain_ = false;
  // With too many strikes no further answer is checked; the press goes straight to the driver's
  // handling of that case.
  if (cycle_.certification() && cycle_.tooManyStrikes()) {
    driver_.TooManyErrors();
    return;
  }
  const bool optionStep = CurrentStep() == 4;
  // Step 4 asks for an option first, whatever Submit reads.
  const bool noOption = optionStep && selectedOption_ != 0 && selectedOption_ != 1;
  const std::string caption =
      noOption ? shell::kSubmitAnswerCaption : controls_.answer.submitCaption;
  // CheckAnswer is handed over as a function and not as a result, because it has effects of its
  // own: it can count a try and send AnswerAccepted. It must run only when the driver really wants
  // an answer checked.
  driver_.Submit(caption, optionStep ? host_.OptionShown(selectedOption_) : answerText_,
                 [this] { return CheckAnswer(); });
}

// Tests in order for a missing answer, a lone point, a rounding slip and a wrong answer; what
// remains is right. A right answer leaves its text in rightText_ for BoxText and its value in
// acceptedAnswer_ for AcceptAnswer, so both are valid only after this has returned Right.
shell::Check ChartSession::CheckAnswer() {
  const ProfileSettings& s = profile_.Settings();
  const int step = CurrentStep();
  // Step 4 is judged by the selected option and the other steps by the text, where blanks alone
  // count as empty.
  if (step == 4 ? selectedOption_ != 0 && selectedOption_ != 1 : Trim(answerText_).empty())
    return shell::Check::Empty;
  if (step != 4 && Trim(answerText_) == ".") return shell::Check::ImproperFormat;
  Single answer = ReadAnswer(step, answerText_, s.workingDecimals, s.answerCheck.percentAnswers);
  if (step == 4 && !problem_.statistics.empty()) extra_.statistics[0] = problem_.statistics.back();
  const CheckResult result =
      profile_.CheckStep(step, answerText_, answer, selectedOption_, problem_, extra_);
  // A rounding slip is reported apart from a wrong answer, so that BoxText can choose a rounding
  // message. In certification a whole number at step 2 or later loses this and is wrong.
  if (result.verdict == Verdict::TwoPlaceRounding) {
    // Certification takes a whole number as wrong from step 2 on.
    if (cycle_.certification() && step != 1 && result.wholeNumber) return shell::Check::Wrong;
    // The rounding is one of the step's evaluated tries too.
    cycle_.CountTry();
    return shell::Check::Slip;
  }
  if (result.verdict == Verdict::Wrong) return shell::Check::Wrong;
  // The line and label turn red before the box that says so.
  if (step != 5) Notify(EventKind::AnswerAccepted, step);
  // Kept for the box that follows; the value is stored in the problem only once that box has been
  // closed.
  rightText_ = result.message;
  acceptedAnswer_ = answer;
  return shell::Check::Right;
}

void ChartSession::CloseWrongBox() {
  // Set only when certification's left button closed the box. On the way through Explain it is
  // still false from ShowWrongBox, so the answer box stays as it was.
  if (wrongBoxShowedAnswer_) controls_.answer.answerBox = false;
  Notify(EventKind::WrongBoxClosed, CurrentStep());
}

void ChartSession::WrongBoxLeftButton() {
  if (!driver_.wrongBoxUp()) return;
  closedByTryAgain_ = true;
  // Certification's "Display &Answer" shows the answer as the box goes.
  wrongBoxShowedAnswer_ = cycle_.certification();
  // The flags above are set before this call, since the driver may call back into this object and
  // CloseWrongBox reads one of them afterwards.
  driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain);
  CloseWrongBox();
}

// The box is not closed here: on this path Explain calls CloseWrongBox.
void ChartSession::WrongBoxExplainError() {
  if (!driver_.wrongBoxUp()) return;
  closedByTryAgain_ = false;
  driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain);
}

void ChartSession::OpenTutor() {
  // Locks the work while the tutor window is up; TutorClosed is the counterpart that unlocks it.
  if (!SetRunning()) return;
  DisableControls();
}

void ChartSession::ShowSolution() {
  // Only notes the wish. The answer appears on the answer window when the tutor is closed.
  showAnswerOnTutorClose_ = true;
  closedByTryAgain_ = false;
}

void ChartSession::TutorClosed() {
  if (!SetRunning()) return;
  EnableControls();
  if (showAnswerOnTutorClose_) {
    // Cleared before the answer is shown, so that one request is served once and the next closing
    // of the tutor does not repeat it.
    showAnswerOnTutorClose_ = false;
    driver_.ShowAnswer();
  }
  // Read after a possible ShowAnswer. A displayed answer has turned the box off and step 4 hides
  // it, and in both cases the focus goes to Submit.
  controls_.focus =
      controls_.answerBoxVisible && controls_.answer.answerBox ? Focus::AnswerBox : Focus::Submit;
}

void ChartSession::EndButton() {
  if (!SetRunning()) return;
  // The work is locked while the question is up and unlocked whatever the reply, so a "No" returns
  // to the same step.
  DisableControls();
  bool certification = cycle_.certification();
  Reply r =
      Ask(certification ? "Are you sure you want to\nexit Certification Mode?"
                        : "Are you sure you want to\n exit Practice Mode?",
          Buttons::YesNo, Icon::Question, certification ? "End Certification" : "End Practice");
  EnableControls();
  if (r != Reply::Yes) return;
  // Has to come before EndSession, because it acts only while the cycle is still in certification.
  RecordIfThresholdPending();
  EndSession();
}

// ---------------------------------------------------------------- what the driver asks

std::string ChartSession::QuestionShown() { return host_.QuestionShown(CurrentStep()); }

// A step below 1 is shown as 1, so the student does not see a step 0.
int ChartSession::StepShown(int step) { return std::max(step, 1); }

// Step 4 is worked once for each of the three new samples.
bool ChartSession::StepHasAnotherPart() { return CurrentStep() == 4 && extra_.index < 3; }

int ChartSession::StrikesShown(int strikes) { return cycle_.certification() ? strikes : 0; }

// Step 4 is answered once for each extra sample: the early pass counts the
// answers left so. (At step 5 it is never due before the set's last answer:
// a whole problem's answers are left, more than the pass can spare.)
int ChartSession::AnswersLeft(int /*answersLeft*/) { return AnswersLeft(); }

// After the threshold question at steps 1 to 3 the step stays on screen (its
// answer accepted); the next Submit checks it again and moves on.
bool ChartSession::EarlyPassKeepsStep() { return CurrentStep() <= 3; }

std::string ChartSession::RecordedText(const std::string& text) { return Trim(text); }

// Replaces the text of the boxes that depend on the step, the profile or the last check; the
// others keep the text passed in from the rules.
std::string ChartSession::BoxText(shell::SessionBox box, const std::string& rowText) {
  using Notice = ChartProfile::RoundingNotice;
  const ProfileSettings& s = profile_.Settings();
  switch (box) {
    case shell::SessionBox::Empty:
      return CurrentStep() == 4 ? s.keyMessages.selectOption : std::string(kGiveAnswer);
    case shell::SessionBox::Correct:
      return rightText_;
    // In certification a slip gets the one-chance notice, in practice the one that asks for
    // rounding again.
    case shell::SessionBox::SlipBack:
      return profile_.RoundingMessage(
          cycle_.certification() ? Notice::OneChance : Notice::RoundAgain, CurrentStep());
    case shell::SessionBox::SlipOffer:
      return profile_.RoundingMessage(Notice::OfferAnswer, CurrentStep());
    default:
      return rowText;
  }
}

// Shows a box for the driver, with the icon and title adjusted by kind. True means "Yes", so a box
// with only an OK button gives false.
bool ChartSession::Message(const shell::SessionMessage& m) {
  using shell::SessionBox;
  std::string title = m.title;
  Icon icon = m.question ? Icon::Question : m.exclamation ? Icon::Exclamation : Icon::None;
  switch (m.box) {
    case SessionBox::Empty:
      if (CurrentStep() == 4 && profile_.Settings().keyMessages.selectOptionInformation)
        icon = Icon::Information;
      break;
    case SessionBox::SlipBack:
      icon = Icon::None;
      break;
    case SessionBox::FormatOffer:
      title = kImproperFormat;
      break;
    case SessionBox::ContinuePracticing:
      icon = Icon::Information;
      break;
    case SessionBox::EarlyPass:
      icon = Icon::None;
      title = kCongratulations;
      break;
    case SessionBox::SetCompleted:
      title = kCongratulations;
      break;
    default:
      break;
  }
  const Reply r = Ask(m.text, m.question ? Buttons::YesNo : Buttons::Ok, icon, title);
  // After an empty answer the cursor goes back to the box, provided it is there and turned on;
  // step 4 has options instead.
  if (m.box == SessionBox::Empty && CurrentStep() != 4 && controls_.answerBoxVisible &&
      controls_.answer.answerBox)
    controls_.focus = Focus::AnswerBox;
  // Comes after Ask, so the answer is taken over once the student has closed the box.
  if (m.box == SessionBox::Correct) AcceptAnswer();
  return r == Reply::Yes;
}

// The right answer's value stands for the later steps' calculations.
void ChartSession::AcceptAnswer() {
  const int step = CurrentStep();
  // Steps 1 to 3 write into problem_. Step 4 has nothing to carry on, and step 5 only sends the
  // event that CheckAnswer held back until after the box.
  if (step <= 3) profile_.AcceptAnswer(step, answerText_, acceptedAnswer_, problem_);
  if (step == 5) Notify(EventKind::AnswerAccepted, 5);
}

void ChartSession::LockWork(bool locked) {
  if (locked)
    DisableControls();
  else
    EnableControls();
}

void ChartSession::ShowStatus() {
  if (cycle_.certification()) Notify(EventKind::StrikesChanged);
}

void ChartSession::ShowWrongBox() {
  // Both flags are reset for each opening, so that Quit or an earlier left-button press has no
  // effect on this box.
  wrongBoxButtons_ = true;
  wrongBoxShowedAnswer_ = false;
  Notify(EventKind::WrongBoxOpened, CurrentStep());
}

shell::ShownPiece ChartSession::ShowAnswer() {
  // The answer is put on screen through controls_ and an event, so the piece returned is empty.
  DisplayAnswer(CurrentStep());
  return {{}, {}, false};
}

void ChartSession::ShowSubmitCaption(const std::string& caption) {
  controls_.answer.submitCaption = caption;
  // A caption other than the submit one brings in the data button even at step 1, where it is
  // otherwise missing until step 2.
  if (caption != shell::kSubmitAnswerCaption && CurrentStep() <= 4) {
    controls_.main.dataButton = true;
    controls_.main.dataButtonPicture = "data.bmp";
  }
  Notify(EventKind::ControlsChanged);
}

// The step the engine moved to is set up; its `shown` records are the
// windows' (a problem's and each new sample's).
shell::ShownPiece ChartSession::NextStep() {
  // Undoes what DisplayAnswer or the last sample left: the box is turned on and no option is
  // chosen. This must precede the set-up functions. Step 1 falls to the default, as DrawProblem
  // sets it up.
  controls_.answer.answerBox = true;
  selectedOption_ = -1;
  switch (CurrentStep()) {
    case 2:
      SetUpUpperLimitStep();
      break;
    case 3:
      SetUpLowerLimitStep();
      break;
    case 4:
      SetUpProcessStateStep();
      break;
    case 5:
      SetUpTypeOneErrorStep();
      break;
    default:
      break;
  }
  return {{}, {}, false};
}

shell::ShownPiece ChartSession::NextProblem() {
  // Calls DrawProblem and not NewProblem, so the question number is not moved here.
  if (!DrawProblem()) {
    ProblemNotMade();
  } else {
    // DisplayAnswer may have turned one of the options off in the last problem.
    controls_.answer.optionIn = controls_.answer.optionOut = true;
  }
  return {{}, {}, false};
}

void ChartSession::Explain(const std::string& /*caption*/) {
  CloseWrongBox();
  // In certification, opening the explanation is enough to have the answer shown when the tutor
  // closes. In practice the student has to ask through ShowSolution.
  if (cycle_.certification()) showAnswerOnTutorClose_ = true;
  Notify(EventKind::ExplainError, CurrentStep());
}

// Nothing is left to do at this point, since BackToIdle puts the windows away.
void ChartSession::CloseSet() {}

void ChartSession::BackToIdle() { CloseSessionWindows(); }

shell::CertificateCalls ChartSession::Certificate() { return CertificateCalls(); }

// ---------------------------------------------------------------- main-window menus

void ChartSession::PrintCertificate() {
  DisableControls();
  // The cycle decides where the pass comes from. Only for FromRecords does the certificate get
  // printed from the library by product and module code.
  if (cycle_.PrintCertificate(CertificateCalls()) == shell::PassCode::FromRecords) {
    const ProfileSettings& s = profile_.Settings();
    library_.PrintCertFromModule(student_, s.productCode, s.moduleCode);
  }
  EnableControls();
}

void ChartSession::ChooseCertificationSeries() {
  DisableControls();
  std::int32_t series = library_.CertificationSeries();
  // -1 stands for no choice and keeps the student's present series.
  if (series != -1) student_.series = series;
  EnableControls();
}

bool ChartSession::Quit() {
  const bool running = SetRunning();
  // With the wrong-answer box up only its buttons are turned off; otherwise the controls are
  // locked as a whole. The cancel path below has to undo the same one of the two.
  if (running && driver_.wrongBoxUp())
    wrongBoxButtons_ = false;
  else
    DisableControls();
  Reply r = Ask("You are about to quit \n" + profile_.Settings().title + ".", Buttons::OkCancel,
                Icon::Information, "Quit Module");
  if (r == Reply::Ok) {
    // A pending pass is recorded before the program is told to end. Nothing is unlocked on this
    // path.
    RecordIfThresholdPending();
    Notify(EventKind::ProgramEnds);
    return true;
  }
  if (running && driver_.wrongBoxUp()) {
    wrongBoxButtons_ = true;
    // The focus returns to the box's left button, since that box is still waiting for the student.
    controls_.focus = Focus::WrongBoxLeft;
    Notify(EventKind::ControlsChanged);
  } else {
    EnableControls();
  }
  return false;
}

}  // namespace controlchart
