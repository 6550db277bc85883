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
constexpr const char* kCompletedAtLastPart = "You have successfully completed certification.";

// What the tutor records itself, or what needs no record.
shell::ShownPiece NoRecord() {
  shell::ShownPiece none;
  none.record = false;
  return none;
}

// A right answer moves on at once.
shell::DriverRules Rules() {
  shell::DriverRules r;
  r.rightMovesOn = true;
  return r;
}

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
  // The boxes of an answer.
  s.emptyText = kEmptyText;
  s.correctText = settings.correctText;
  s.wrongText = kWrongBoxMessage;
  s.improperTitle = kImproperFormatTitle;
  s.improperText = settings.improperPracticeText;
  s.improperStrikeText = settings.improperCertificationText;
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
      driver_(cycle_, *this, Rules()),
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

void Session::FirstProblem(shell::SessionMode /*mode*/) { driver_.Follow(cycle_.NextQuestion()); }

void Session::StartDemonstration() { cycle_.StartDemonstration(); }

void Session::EndSession() { driver_.EndSet(); }

void Session::EndButton() {
  if (cycle_.practice()) {
    EndSession();
    return;
  }
  if (!cycle_.certification()) return;
  shell::SessionMessage ask;
  ask.text = "Are you sure you want to exit\nCertification Mode?";
  ask.title = "End Certification";
  ask.question = true;
  if (!driver_.Show(ask)) return;
  if (CodePending())
    driver_.HandOver();
  else
    EndSession();
}

void Session::CloseSet() {
  WrongBoxShown = false;
  lockEntryAfterLastPart();
}

// The session's windows go once the engine has ended (after a hand-over's
// code, which shows over them).
void Session::BackToIdle() {
  view = AnswerView{};
  lastPartRight_ = false;
  host_.CloseSessionWindows();
}

shell::ShownPiece Session::NextProblem() {
  lastPartRight_ = false;
  source_.NewProblem(cycle_.question(), random_);
  awaitAnswer();
  host_.ShowProblem();
  // The problem, then its first part.
  driver_.WriteShown(problem().ProblemText, 0);
  driver_.WriteShown(partShown(), cycle_.step());
  return NoRecord();
}

shell::ShownPiece Session::NextStep() {
  source_.NextPart(cycle_.step(), random_);
  awaitAnswer();
  host_.ShowPart();
  return partShown();
}

// A new practice set, as the Practice menu starts it.
shell::ShownPiece Session::ContinuePracticing() {
  cycle_.End();
  commands_.StartPractice();
  return NoRecord();
}

shell::ShownPiece Session::partShown() {
  const ProblemState& p = problem();
  return {p.QuestionText, {{"answer", {{"caption", p.AnswerCaption}}}}};
}

void Session::awaitAnswer() {
  view.submitCaption = kSubmitCaption;
  view.answerShown = false;
  view.entryLocked = false;
  view.clearEntry = true;
}

void Session::lockEntryAfterLastPart() {
  if (!lastPartRight_ || view.entryLocked) return;
  view.entryLocked = true;
  host_.Refresh();
}

// ---------------------------------------------------------------- answers

void Session::Submit(const std::string& entry) {
  driver_.Submit(view.submitCaption, entry, [this, &entry] { return check(entry); });
}

shell::Check Session::check(const std::string& entry) {
  scale_ = Scale{};
  if (forms::Trim(entry).empty()) return shell::Check::Empty;
  if (!ReadsAsNumber(entry)) return shell::Check::ImproperFormat;
  switch (CheckAnswer(entry, problem())) {
    case Verdict::ScaleMistake: {
      const bool probability = problem().Kind == AnswerKind::Probability;
      scale_.opening =
          probability ? "You have given the answer as a percentage rather than a probability.  "
                      : "You have given the answer as a probability rather than a percentage.  ";
      scale_.target = probability ? "probability" : "percentage";
      // In practice such a scale mistake is a wrong try, told by a box of its own.
      scale_.wrongTry = settings_.scaleMistakeIsWrongTry && cycle_.practice();
      return scale_.wrongTry ? shell::Check::Wrong : shell::Check::Slip;
    }
    case Verdict::Correct:
      lastPartRight_ = lastProblem() && lastPart();
      return shell::Check::Right;
    case Verdict::Wrong:
      break;
  }
  return shell::Check::Wrong;
}

std::string Session::BoxText(shell::SessionBox box, const std::string& rowText) {
  using shell::SessionBox;
  switch (box) {
    case SessionBox::Wrong:
      if (!scale_.wrongTry) return rowText;
      return scale_.opening + "Please change your answer to a " + scale_.target +
             " and submit it again.";
    case SessionBox::WrongOffer: {
      offerTries_ = cycle_.settings().wrongBoxesBeforeOffer + 1;
      if (scale_.wrongTry) return moveOnQuestion(kWrongOften);
      std::string advice;
      if (settings_.adviceByHintsSeen)
        advice =
            std::string(host_.AllHintsSeen()
                            ? "At any time, selecting \"Display Solution\" and then \"Close\" "
                              "allows you to move on to the next "
                            : "At any time, selecting \"Display Hint\" followed by \"Solution\" "
                              "and then \"Close\" allows you to move on to the next ") +
            (lastPart() ? "problem." : "part.");
      else if (lastPart() && lastProblem())
        advice =
            "At any time, selecting \"Display Solution\" and then \"Close\" allows you to move on "
            "to the next problem.";
      else
        advice = std::string(
                     "At any time, selecting \"Display Hint\" followed by \"Solution\" and "
                     "then \"Close\" allows you to move on to the next ") +
                 (lastPart() ? "problem." : "part.");
      return advice + "\n\n" + moveOnQuestion(kWrongOften);
    }
    case SessionBox::FormatOffer:
      return moveOnQuestion(std::string(kImproperOften) + "\n\n");
    case SessionBox::SlipBack:
      return scale_.opening +
             (cycle_.practice() ? "Please change your answer to a "
                                : "You will be given one chance to change your answer to a ") +
             scale_.target + " and submit it again.";
    case SessionBox::SlipOffer:
      return moveOnQuestion(kWrongOften);
    case SessionBox::SetCompleted:
      return lastPartRight_ ? kCompletedAtLastPart : rowText;
    default:
      return rowText;
  }
}

bool Session::Message(const shell::SessionMessage& m) {
  using shell::SessionBox;
  int flags = m.question      ? forms::vbYesNo + forms::vbQuestion
              : m.exclamation ? forms::vbExclamation
                              : 0;
  std::string title = m.title.empty() ? settings_.programTitle : m.title;
  if (m.box == SessionBox::SlipBack) {
    // A scale mistake's box: titled as a wrong answer where it counts as one.
    flags = settings_.scaleMistakeIsWrongTry ? forms::vbExclamation : 0;
    if (settings_.scaleMistakeIsWrongTry) title = kWrongBoxMessage;
  }
  if (m.box == SessionBox::SetCompleted && lastPartRight_) title = settings_.programTitle;
  if (m.box == SessionBox::ContinuePracticing || m.box == SessionBox::SetCompleted)
    lockEntryAfterLastPart();
  const int reply = host_.Box(m.text, flags, title);
  if (m.box == SessionBox::WrongOffer) offerTries_ = 0;
  return reply == forms::vbYes;
}

void Session::ShowStatus() {
  if (!scale_.wrongTry) host_.Refresh();
}

void Session::ShowWrongBox() {
  if (scale_.wrongTry) {
    // The scale mistake's own box stands for the wrong-answer box.
    host_.Box(BoxText(shell::SessionBox::Wrong, {}), forms::vbExclamation, kWrongBoxMessage);
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain);
    return;
  }
  WrongBoxShown = true;
  host_.Refresh();
  host_.OpenWrongBox();
  WrongBoxShown = false;
  host_.Refresh();
}

void Session::TryAgain() { driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain); }

void Session::ViewAnswer() { driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain); }

// The wrong-answer box's second button: the Tutor window, whose worked
// solution shows the answer.
void Session::Explain(const std::string& /*caption*/) {
  if (host_.OpenTutor()) driver_.ShowAnswer();
}

void Session::ShowCorrectAnswer() { driver_.ShowAnswer(); }

shell::ShownPiece Session::ShowAnswer() {
  view.answerShown = true;
  view.shownAnswer = ShownAnswerText(problem());
  HintLevel = 1;
  // The Answer window shows it; no record of its own.
  return NoRecord();
}

void Session::ShowSubmitCaption(const std::string& caption) {
  view.submitCaption = caption;
  // A caption that moves on follows the shown answer; "&Submit Answer" comes
  // with the next part or problem, which refreshes the window itself.
  if (caption != kSubmitCaption) host_.Refresh();
}

// ---------------------------------------------------------------- certification

shell::CertificateCalls Session::certificateCalls() {
  return {[this](int firstTime) { host_.ShowCertCode(firstTime); },
          [this] { return host_.RegisterCertCode(); }};
}

shell::CertificateCalls Session::Certificate() {
  CertificationSeriesBarred = true;
  return certificateCalls();
}

void Session::RegisterCertification() {
  cycle_.HandOver(certificateCalls());
  CertificationSeriesBarred = true;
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
