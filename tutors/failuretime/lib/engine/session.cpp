#include "tutors/failuretime/lib/engine/session.h"

#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "tutors/failuretime/lib/engine/answer_entry.h"

namespace failuretime {

namespace {

constexpr const char* kEmptyText = "Please submit your answer in the box labeled \"Answer\"!";
constexpr const char* kImproperOften =
    "You have entered your answer in an improper format several times.";
constexpr const char* kWrongOften = "You have incorrectly entered the answer several times.  ";
constexpr const char* kTooManyErrors =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";
constexpr const char* kAssuredPass =
    "You have correctly answered enough questions to certify!  Would you like to finish the "
    "problems?";
constexpr const char* kWrongBoxMessage = "Your answer is incorrect.";

}  // namespace

shell::SessionSettings SessionRules(const SessionSettings& settings, const std::string& tutor) {
  shell::SessionSettings s;
  s.tutor = tutor;
  s.questionsPerSession = settings.questionsPerSession;
  s.strikesAllowed = settings.strikesAllowed;
  s.stepsPerQuestion = kPartsPerProblem;
  s.wrongBoxesBeforeOffer = 3;
  s.formatTriesBeforeOffer = 3;
  s.formatIsStrike = true;
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  s.earlyPass = shell::EarlyPass::WhenSecured;
  s.nextStepCaption = kNextPartCaption;
  s.tooManyErrorsText = kTooManyErrors;
  s.continuePracticingText = settings.continuePracticeText;
  s.earlyPassText = kAssuredPass;
  s.setCompletedText = "You have successfully completed\nthis Certification Session.";
  // Print Certificate hands over the set's pass still pending; any other
  // pass of the run has its code shown again and registered again.
  s.printHandsOver = shell::PrintHandsOver::Pending;
  s.printRegistersAgain = true;
  return s;
}

Session::Session(SessionSettings settings, ProblemSource& source, SessionHost& host,
                 forms::RandomSource& random)
    : settings_(std::move(settings)),
      cycle_(SessionRules(settings_, settings_.programTitle)),
      commands_(cycle_, *this, settings_.programTitle),
      source_(source),
      host_(host),
      random_(random) {}

// The template numbers its modes as the shell does.
int Session::StrikeCount() const {
  if (cycle_.certification()) return cycle_.strikes();
  return offerTries_ > 0 ? offerTries_ : cycle_.wrongTries();
}

std::string Session::moveOnQuestion(const std::string& opening) const {
  return opening + "Do you wish to have the answer displayed and move on to the next " +
         (lastPart() ? "problem?" : "part?");
}

// ---------------------------------------------------------------- sessions

void Session::LayOutSet(shell::SessionMode mode) {
  const bool certification = mode == shell::SessionMode::Certification;
  source_.StartSession();
  problem().QuestionNumber = 0;
  view = AnswerView{};
  view.endCaption = certification ? kEndCertificationCaption : kEndPracticeCaption;
  host_.OpenSessionWindows();
}

void Session::FirstProblem(shell::SessionMode /*mode*/) {
  cycle_.NextQuestion();
  newProblem();
}

void Session::StartDemonstration() { cycle_.StartDemonstration(); }

void Session::EndSession() {
  cycle_.End();
  WrongBoxShown = false;
  view = AnswerView{};
  host_.CloseSessionWindows();
}

void Session::EndButton() {
  if (cycle_.practice()) {
    EndSession();
    return;
  }
  if (!cycle_.certification()) return;
  if (host_.Box("Are you sure you want to exit\nCertification Mode?",
                forms::vbYesNo + forms::vbQuestion, "End Certification") != forms::vbYes)
    return;
  if (CodePending()) RegisterCertification();
  EndSession();
}

void Session::newProblem() {
  source_.NewProblem(cycle_.question(), random_);
  awaitAnswer();
  host_.ShowProblem();
}

void Session::nextPart() {
  source_.NextPart(cycle_.step(), random_);
  awaitAnswer();
  host_.ShowPart();
}

void Session::awaitAnswer() {
  view.submitCaption = kSubmitCaption;
  view.answerShown = false;
  view.entryLocked = false;
  view.clearEntry = true;
}

// ---------------------------------------------------------------- answers

void Session::Submit(const std::string& entry) {
  if (!cycle_.running()) return;
  if (view.submitCaption != kSubmitCaption) {
    movedOn();
    return;
  }
  if (forms::Trim(entry).empty()) {
    host_.Judged(entry, platform::transcript::Verdict::Refused, kEmptyText);
    host_.Box(kEmptyText, forms::vbExclamation, settings_.programTitle);
    return;
  }
  if (ReadsAsNumber(entry))
    checkAnswer(entry);
  else
    improperFormat(entry);
}

void Session::improperFormat(const std::string& entry) {
  switch (cycle_.ImproperFormat()) {
    case shell::Response::FormatShowAnswer:
      host_.Judged(entry, platform::transcript::Verdict::Wrong,
                   settings_.improperCertificationText);
      host_.Refresh();
      host_.Box(settings_.improperCertificationText, forms::vbExclamation, kImproperFormatTitle);
      ShowCorrectAnswer();
      return;
    case shell::Response::FormatOffer: {
      const std::string question = moveOnQuestion(std::string(kImproperOften) + "\n\n");
      host_.Judged(entry, platform::transcript::Verdict::Refused, question);
      if (host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle) ==
          forms::vbYes)
        ShowCorrectAnswer();
      return;
    }
    default:
      host_.Judged(entry, platform::transcript::Verdict::Refused, settings_.improperPracticeText);
      host_.Box(settings_.improperPracticeText, forms::vbExclamation, kImproperFormatTitle);
      return;
  }
}

void Session::checkAnswer(const std::string& entry) {
  switch (CheckAnswer(entry, problem())) {
    case Verdict::ScaleMistake:
      handleScaleMistake(entry);
      return;
    case Verdict::Correct:
      handleCorrect(entry);
      return;
    case Verdict::Wrong:
      handleWrong(entry, cycle_.Wrong());
      return;
  }
}

void Session::handleCorrect(const std::string& entry) {
  cycle_.Right();
  host_.Judged(entry, platform::transcript::Verdict::Correct, settings_.correctText);
  host_.Box(settings_.correctText, forms::vbExclamation, settings_.programTitle);
  if (!(lastProblem() && lastPart())) {
    if (cycle_.certification() && assuredPass()) return;
    if (!lastPart()) {
      cycle_.NextStep();
      nextPart();
    } else {
      cycle_.NextQuestion();
      newProblem();
    }
    return;
  }
  view.entryLocked = true;
  host_.Refresh();
  if (cycle_.certification())
    passAtEnd();
  else
    askContinuePractice();
}

void Session::handleWrong(const std::string& entry, shell::Response response) {
  if (response == shell::Response::WrongBox) {
    host_.Judged(entry, platform::transcript::Verdict::Wrong, kWrongBoxMessage);
    host_.Refresh();
    WrongBoxShown = true;
    host_.Refresh();
    host_.OpenWrongBox();
    WrongBoxShown = false;
    host_.Refresh();
    return;
  }
  std::string advice;
  if (settings_.adviceByHintsSeen)
    advice = std::string(host_.AllHintsSeen()
                             ? "At any time, selecting \"Display Solution\" and then \"Close\" "
                               "allows you to move on to the next "
                             : "At any time, selecting \"Display Hint\" followed by \"Solution\" "
                               "and then \"Close\" allows you to move on to the next ") +
             (lastPart() ? "problem." : "part.");
  else if (lastPart() && lastProblem())
    advice =
        "At any time, selecting \"Display Solution\" and then \"Close\" allows you to move on to "
        "the next problem.";
  else
    advice = std::string(
                 "At any time, selecting \"Display Hint\" followed by \"Solution\" and "
                 "then \"Close\" allows you to move on to the next ") +
             (lastPart() ? "problem." : "part.");
  const std::string question = advice + "\n\n" + moveOnQuestion(kWrongOften);
  offerTries_ = cycle_.settings().wrongBoxesBeforeOffer + 1;
  host_.Judged(entry, platform::transcript::Verdict::Wrong, question);
  const int answer =
      host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle);
  offerTries_ = 0;
  if (answer == forms::vbYes) ShowCorrectAnswer();
}

void Session::handleScaleMistake(const std::string& entry) {
  const bool probability = problem().Kind == AnswerKind::Probability;
  const std::string opening =
      probability ? "You have given the answer as a percentage rather than a probability.  "
                  : "You have given the answer as a probability rather than a percentage.  ";
  const std::string target = probability ? "probability" : "percentage";
  if (settings_.scaleMistakeIsWrongTry) {
    scaleMistakeAsWrongTry(entry, opening, target);
    return;
  }
  if (!cycle_.running()) return;
  const shell::Response response = cycle_.Slip();
  if (cycle_.practice()) {
    if (response == shell::Response::SlipBack) {
      const std::string text =
          opening + "Please change your answer to a " + target + " and submit it again.";
      host_.Judged(entry, platform::transcript::Verdict::Refused, text);
      host_.Box(text, 0, settings_.programTitle);
      return;
    }
    const std::string question = moveOnQuestion(kWrongOften);
    host_.Judged(entry, platform::transcript::Verdict::Refused, question);
    const int answer =
        host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle);
    if (answer == forms::vbYes) ShowCorrectAnswer();
    return;
  }
  if (response == shell::Response::SlipBack) {
    const std::string text = opening + "You will be given one chance to change your answer to a " +
                             target + " and submit it again.";
    host_.Judged(entry, platform::transcript::Verdict::Refused, text);
    host_.Box(text, 0, settings_.programTitle);
    return;
  }
  handleWrong(entry, response);
}

void Session::scaleMistakeAsWrongTry(const std::string& entry, const std::string& opening,
                                     const std::string& target) {
  const char* title = kWrongBoxMessage;
  if (cycle_.practice()) {
    if (cycle_.Wrong() == shell::Response::WrongBox) {
      const std::string text =
          opening + "Please change your answer to a " + target + " and submit it again.";
      host_.Judged(entry, platform::transcript::Verdict::Wrong, text);
      host_.Box(text, forms::vbExclamation, title);
      return;
    }
    const std::string question = moveOnQuestion(kWrongOften);
    offerTries_ = cycle_.settings().wrongBoxesBeforeOffer + 1;
    host_.Judged(entry, platform::transcript::Verdict::Wrong, question);
    const int answer =
        host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle);
    offerTries_ = 0;
    if (answer == forms::vbYes) ShowCorrectAnswer();
    return;
  }
  if (!cycle_.certification()) return;
  const shell::Response response = cycle_.Slip();
  if (response == shell::Response::SlipBack) {
    const std::string text = opening + "You will be given one chance to change your answer to a " +
                             target + " and submit it again.";
    host_.Judged(entry, platform::transcript::Verdict::Refused, text);
    host_.Box(text, forms::vbExclamation, title);
    return;
  }
  handleWrong(entry, response);
}

void Session::ShowCorrectAnswer() {
  const ProblemState& p = problem();
  view.answerShown = true;
  view.submitCaption = cycle_.CaptionAfterShownAnswer();
  view.shownAnswer = ShownAnswerText(p);
  HintLevel = 1;
  host_.Refresh();
}

void Session::TryAgain() {
  if (cycle_.certification()) ShowCorrectAnswer();
}

void Session::ViewAnswer() {
  if (host_.OpenTutor()) ShowCorrectAnswer();
}

void Session::movedOn() {
  switch (cycle_.MoveOn(view.submitCaption)) {
    case shell::Advance::Failed:
      host_.Box(kTooManyErrors, 0, settings_.programTitle);
      EndSession();
      return;
    case shell::Advance::NextStep:
      nextPart();
      return;
    case shell::Advance::NextQuestion:
      newProblem();
      return;
    case shell::Advance::AskToContinue:
      askContinuePractice();
      return;
    case shell::Advance::Completed:
      host_.Box(cycle_.settings().setCompletedText, 0, "Congratulations");
      EndSession();
      return;
    case shell::Advance::HandOverPass:
      CertifyAndEndSession();
      return;
  }
}

// ---------------------------------------------------------------- certification

bool Session::assuredPass() {
  if (!cycle_.EarlyPassDue()) return false;
  const int answer = host_.Box(kAssuredPass, forms::vbYesNo + forms::vbQuestion, "Congratulations");
  if (!cycle_.EarlyPassAnswered(answer != forms::vbNo)) return false;
  RegisterCertification();
  EndSession();
  return true;
}

void Session::passAtEnd() {
  if (cycle_.FinishCertification() == shell::Advance::Completed) {
    host_.Box("You have successfully completed certification.", 0, settings_.programTitle);
  } else {
    RegisterCertification();
  }
  EndSession();
}

void Session::askContinuePractice() {
  const int answer =
      host_.Box(settings_.continuePracticeText, forms::vbYesNo + forms::vbQuestion, "Next Session");
  if (answer == forms::vbYes) {
    // A new practice set, as the Practice menu starts it.
    cycle_.End();
    commands_.StartPractice();
  } else {
    EndSession();
  }
}

shell::CertificateCalls Session::certificateCalls() {
  return {[this](int firstTime) { host_.ShowCertCode(firstTime); },
          [this] { return host_.RegisterCertCode(); }};
}

void Session::RegisterCertification() {
  cycle_.HandOver(certificateCalls());
  CertificationSeriesBarred = true;
}

void Session::CertifyAndEndSession() {
  RegisterCertification();
  EndSession();
}

// Print Certificate after a pass of this run shows the code (for the first
// time while this session's pass is pending) and registers it again.
void Session::PrintCertificate() {
  PrintingCertificate = true;
  if (cycle_.PrintCertificate(certificateCalls()) == shell::PassCode::FromRecords)
    host_.PrintCertFromModule();
  else
    CertificationSeriesBarred = true;
  PrintingCertificate = false;
}

void Session::ChangeCertificationSeries(int& series) {
  const int chosen = host_.CertificationSeries();
  if (chosen != -1) series = chosen;
}

void Session::Quit() {
  if (cycle_.certification() && CodePending()) RegisterCertification();
}

}  // namespace failuretime
