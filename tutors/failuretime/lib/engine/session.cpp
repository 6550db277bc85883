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

Session::Session(SessionSettings settings, ProblemSource& source, SessionHost& host,
                 forms::RandomSource& random)
    : settings_(std::move(settings)), source_(source), host_(host), random_(random) {}

bool Session::lastPart() const { return source_.State().PartNumber >= kPartsPerProblem; }
bool Session::lastProblem() const {
  return source_.State().QuestionNumber >= settings_.questionsPerSession;
}

std::string Session::moveOnQuestion(const std::string& opening) const {
  return opening + "Do you wish to have the answer displayed and move on to the next " +
         (lastPart() ? "problem?" : "part?");
}

// ---------------------------------------------------------------- sessions

void Session::StartPractice() {
  mode = Mode::Practice;
  source_.StartSession();
  problem().QuestionNumber = 0;
  StrikeCount = 0;
  view = AnswerView{};
  view.endCaption = kEndPracticeCaption;
  host_.OpenSessionWindows();
  newProblem();
}

void Session::StartCertification() {
  mode = Mode::Certification;
  problem().QuestionNumber = 0;
  StrikeCount = 0;
  CodePending = false;
  CertificationPassed = false;
  source_.StartSession();
  view = AnswerView{};
  view.endCaption = kEndCertificationCaption;
  host_.OpenSessionWindows();
  newProblem();
}

void Session::StartDemonstration() { mode = Mode::Demonstration; }

void Session::EndSession() {
  mode = Mode::None;
  WrongBoxShown = false;
  view = AnswerView{};
  host_.CloseSessionWindows();
}

void Session::EndButton() {
  if (mode == Mode::Practice) {
    EndSession();
    return;
  }
  if (mode != Mode::Certification) return;
  if (host_.Box("Are you sure you want to exit\nCertification Mode?",
                forms::vbYesNo + forms::vbQuestion, "End Certification") != forms::vbYes)
    return;
  if (CertificationPassed && CodePending) RegisterCertification();
  EndSession();
}

void Session::newProblem() {
  source_.NewProblem(random_);
  awaitAnswer();
  host_.ShowProblem();
}

void Session::nextPart() {
  source_.NextPart(random_);
  awaitAnswer();
  host_.ShowPart();
}

void Session::awaitAnswer() {
  ImproperFormatCount = 0;
  ScaleMistakeCount = 1;
  ScaleChanceUsed = false;
  view.submitCaption = kSubmitCaption;
  view.answerShown = false;
  view.entryLocked = false;
  view.clearEntry = true;
}

// ---------------------------------------------------------------- answers

void Session::Submit(const std::string& entry) {
  if (mode != Mode::Practice && mode != Mode::Certification) return;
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
  if (mode == Mode::Certification) {
    ++StrikeCount;
    host_.Judged(entry, platform::transcript::Verdict::Wrong, settings_.improperCertificationText);
    host_.Refresh();
    host_.Box(settings_.improperCertificationText, forms::vbExclamation, kImproperFormatTitle);
    ShowCorrectAnswer();
    return;
  }
  ++ImproperFormatCount;
  if (ImproperFormatCount < 4) {
    host_.Judged(entry, platform::transcript::Verdict::Refused, settings_.improperPracticeText);
    host_.Box(settings_.improperPracticeText, forms::vbExclamation, kImproperFormatTitle);
    return;
  }
  ImproperFormatCount = 0;
  const std::string question = moveOnQuestion(std::string(kImproperOften) + "\n\n");
  host_.Judged(entry, platform::transcript::Verdict::Refused, question);
  if (host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle) ==
      forms::vbYes)
    ShowCorrectAnswer();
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
      ++StrikeCount;
      handleWrong(entry);
      return;
  }
}

void Session::handleCorrect(const std::string& entry) {
  if (mode == Mode::Practice) StrikeCount = 0;
  host_.Judged(entry, platform::transcript::Verdict::Correct, settings_.correctText);
  host_.Box(settings_.correctText, forms::vbExclamation, settings_.programTitle);
  if (!(lastProblem() && lastPart())) {
    if (mode == Mode::Certification && assuredPass()) return;
    if (!lastPart())
      nextPart();
    else
      newProblem();
    return;
  }
  view.entryLocked = true;
  host_.Refresh();
  if (mode == Mode::Certification)
    passAtEnd();
  else
    askContinuePractice();
}

void Session::handleWrong(const std::string& entry) {
  if (mode == Mode::Certification || StrikeCount <= 3) {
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
  host_.Judged(entry, platform::transcript::Verdict::Wrong, question);
  if (host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle) ==
      forms::vbYes)
    ShowCorrectAnswer();
  else
    StrikeCount = 0;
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
  if (mode == Mode::Practice) {
    if (ScaleMistakeCount < 4) {
      const std::string text =
          opening + "Please change your answer to a " + target + " and submit it again.";
      host_.Judged(entry, platform::transcript::Verdict::Refused, text);
      host_.Box(text, 0, settings_.programTitle);
      ++ScaleMistakeCount;
      return;
    }
    const std::string question = moveOnQuestion(kWrongOften);
    host_.Judged(entry, platform::transcript::Verdict::Refused, question);
    const int answer =
        host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle);
    ScaleMistakeCount = 1;
    if (answer == forms::vbYes) ShowCorrectAnswer();
    return;
  }
  if (mode != Mode::Certification) return;
  if (ScaleMistakeCount <= 1) {
    const std::string text = opening + "You will be given one chance to change your answer to a " +
                             target + " and submit it again.";
    host_.Judged(entry, platform::transcript::Verdict::Refused, text);
    host_.Box(text, 0, settings_.programTitle);
    ++ScaleMistakeCount;
    return;
  }
  ++StrikeCount;
  handleWrong(entry);
}

void Session::scaleMistakeAsWrongTry(const std::string& entry, const std::string& opening,
                                     const std::string& target) {
  ++StrikeCount;
  const char* title = kWrongBoxMessage;
  if (mode == Mode::Practice) {
    if (StrikeCount <= 3) {
      const std::string text =
          opening + "Please change your answer to a " + target + " and submit it again.";
      host_.Judged(entry, platform::transcript::Verdict::Wrong, text);
      host_.Box(text, forms::vbExclamation, title);
      return;
    }
    const std::string question = moveOnQuestion(kWrongOften);
    host_.Judged(entry, platform::transcript::Verdict::Wrong, question);
    if (host_.Box(question, forms::vbYesNo + forms::vbQuestion, settings_.programTitle) ==
        forms::vbYes)
      ShowCorrectAnswer();
    else
      StrikeCount = 0;
    return;
  }
  if (mode != Mode::Certification) return;
  if (!ScaleChanceUsed) {
    const std::string text = opening + "You will be given one chance to change your answer to a " +
                             target + " and submit it again.";
    ScaleChanceUsed = true;
    --StrikeCount;
    host_.Judged(entry, platform::transcript::Verdict::Refused, text);
    host_.Box(text, forms::vbExclamation, title);
    return;
  }
  handleWrong(entry);
}

void Session::ShowCorrectAnswer() {
  const ProblemState& p = problem();
  view.answerShown = true;
  if (!lastProblem() || !lastPart())
    view.submitCaption = lastPart() ? kNextProblemCaption : kNextPartCaption;
  else
    view.submitCaption =
        mode == Mode::Certification && CodePending ? kCertificateCaption : kNextProblemCaption;
  view.shownAnswer = ShownAnswerText(p);
  HintLevel = 1;
  host_.Refresh();
}

void Session::TryAgain() {
  if (mode == Mode::Certification) ShowCorrectAnswer();
}

void Session::ViewAnswer() {
  if (host_.OpenTutor()) ShowCorrectAnswer();
}

void Session::movedOn() {
  if (mode == Mode::Practice) StrikeCount = 0;
  if (mode == Mode::Certification && StrikeCount > settings_.strikesAllowed) {
    host_.Box(kTooManyErrors, 0, settings_.programTitle);
    EndSession();
    return;
  }
  const std::string caption = view.submitCaption;
  if (caption == kNextProblemCaption && lastProblem() && lastPart()) {
    if (mode == Mode::Certification) {
      host_.Box("You have successfully completed\nthis Certification Session.", 0,
                "Congratulations");
      EndSession();
    } else {
      askContinuePractice();
    }
    return;
  }
  if (caption == kNextProblemCaption)
    newProblem();
  else if (caption == kNextPartCaption)
    nextPart();
  else if (caption == kCertificateCaption)
    CertifyAndEndSession();
}

// ---------------------------------------------------------------- certification

bool Session::assuredPass() {
  const ProblemState& p = problem();
  const int remaining = (settings_.questionsPerSession - p.QuestionNumber) * kPartsPerProblem +
                        (kPartsPerProblem - p.PartNumber);
  if (settings_.strikesAllowed - StrikeCount < remaining || CertificationPassed) return false;
  CertificationPassed = true;
  CodeRegistered = false;
  CodePending = true;
  CertificateEarned = true;
  if (host_.Box(kAssuredPass, forms::vbYesNo + forms::vbQuestion, "Congratulations") != forms::vbNo)
    return false;
  RegisterCertification();
  EndSession();
  return true;
}

void Session::passAtEnd() {
  if (CertificationPassed && CodeRegistered) {
    host_.Box("You have successfully completed certification.", 0, settings_.programTitle);
  } else {
    CodePending = true;
    CertificateEarned = true;
    RegisterCertification();
  }
  EndSession();
}

void Session::askContinuePractice() {
  const int answer =
      host_.Box(settings_.continuePracticeText, forms::vbYesNo + forms::vbQuestion, "Next Session");
  if (answer == forms::vbYes)
    StartPractice();
  else
    EndSession();
}

void Session::RegisterCertification() {
  CertificateEarned = true;
  host_.ShowCertCode(CodePending ? 1 : 0);
  host_.RegisterCertCode();
  CertificationSeriesBarred = true;
  CodePending = false;
  CodeRegistered = true;
}

void Session::CertifyAndEndSession() {
  RegisterCertification();
  EndSession();
}

void Session::PrintCertificate() {
  PrintingCertificate = true;
  if (CertificateEarned) {
    CodeRegistered = true;
    host_.ShowCertCode(CodePending ? 1 : 0);
    host_.RegisterCertCode();
    CodePending = false;
    CertificationSeriesBarred = true;
  } else {
    host_.PrintCertFromModule();
  }
  PrintingCertificate = false;
}

void Session::ChangeCertificationSeries(int& series) {
  const int chosen = host_.CertificationSeries();
  if (chosen != -1) series = chosen;
}

void Session::Quit() {
  if (mode == Mode::Certification && CertificationPassed && CodePending) RegisterCertification();
}

}  // namespace failuretime
