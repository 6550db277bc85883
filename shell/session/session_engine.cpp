/*
 * Keeps the state of a set and answers each event with what should follow, leaving screens and
 * records to its callers. A start puts question and step at 0, and NextQuestion brings the first
 * problem. Right, Wrong, Slip and ImproperFormat update counts and return a Response; MoveOn and
 * NextQuestion return an Advance. The pass lives in pass_, which outlasts End, so it can be handed
 * over once the set is closed. The settings decide most branches, so a change here can touch one
 * tutor and not another.
 */
#include "shell/session/session_engine.h"

#include <utility>

#include "platform/base/transcript.h"

namespace shell {

std::string SessionModeName(SessionMode mode) {
  switch (mode) {
    case SessionMode::Practice:
      return "practice";
    case SessionMode::Certification:
      return "certification";
    case SessionMode::Demonstration:
      return "demonstration";
    case SessionMode::Idle:
      break;
  }
  return "idle";
}

int SessionModeNumber(SessionMode mode) {
  switch (mode) {
    case SessionMode::Demonstration:
      return 1;
    case SessionMode::Practice:
      return 2;
    case SessionMode::Certification:
      return 3;
    case SessionMode::Idle:
      break;
  }
  return 0;
}

int SessionEngine::questionsInSet() const {
  // A practice count of 0 or less means practice uses the certification's number of questions.
  if (practice() && settings_.practiceQuestions > 0) return settings_.practiceQuestions;
  return settings_.questionsPerSession;
}

int SessionEngine::answersLeft() const {
  if (settings_.earlyPassCountdown > 0) return countdown_;
  const int perQuestion = settings_.stepsPerQuestion > 0 ? settings_.stepsPerQuestion : steps_;
  // The current answer is not counted. With 10 questions, question 8, three steps each and step 2
  // on screen, it gives (10 - 8) * 3 + (3 - 2) = 7. Without a fixed step count, later questions
  // are assumed to have as many steps as this one.
  return (questionsInSet() - question_) * perQuestion + (steps_ - step_);
}

// ---------------------------------------------------------------- modes

void SessionEngine::startSet(SessionMode mode) {
  mode_ = mode;
  question_ = 0;
  step_ = 0;
  newStep();
  const PracticeKeeps keeps =
      mode == SessionMode::Practice ? settings_.practiceKeeps : PracticeKeeps::Nothing;
  if (mode == SessionMode::Certification) {
    countdown_ = settings_.earlyPassCountdown;
    // Noted before the code below can clear `registered`, which would lose the fact that this run
    // has registered a pass.
    if (pass_.registered) pass_.earlierRegistered = true;
  }
  // A practice that keeps the certification stops here, leaving strikes, right answers, the early
  // pass question and the pass untouched.
  if (keeps == PracticeKeeps::Certification) return;
  strikes_ = 0;
  if (keeps != PracticeKeeps::RightAnswers) correct_ = 0;
  earlyPassAsked_ = false;
  // Run keeps the whole pass, Set clears both flags, and any other setting clears `passed` but
  // keeps the registration.
  if (settings_.passLasts != PassLasts::Run && keeps != PracticeKeeps::Pass) {
    pass_.passed = false;
    if (settings_.passLasts == PassLasts::Set) pass_.registered = false;
  }
}

void SessionEngine::StartPractice() { startSet(SessionMode::Practice); }
void SessionEngine::StartCertification() { startSet(SessionMode::Certification); }

void SessionEngine::StartDemonstration() {
  mode_ = SessionMode::Demonstration;
  question_ = 0;
  step_ = 0;
}

// Only the mode changes; counts and pass stay readable for a hand-over that follows.
void SessionEngine::End() { mode_ = SessionMode::Idle; }

void SessionEngine::Reset() {
  End();
  question_ = 0;
  step_ = 0;
}

// ---------------------------------------------------------------- questions and steps

void SessionEngine::newStep() {
  wrongTries_ = 0;
  formatTries_ = 0;
  slips_ = 0;
}

Advance SessionEngine::NextQuestion() {
  // Tested before the counter moves, so a finished set keeps its last question number while the
  // student is asked about going on.
  if (lastQuestion()) {
    if (certification()) return FinishCertification();
    return Advance::AskToContinue;
  }
  ++question_;
  step_ = 1;
  if (settings_.stepsPerQuestion > 0) steps_ = settings_.stepsPerQuestion;
  newStep();
  return Advance::NextQuestion;
}

Advance SessionEngine::ContinuePracticing() {
  // From 0, NextQuestion arrives at question 1; strikes and right answers carry on from the set
  // before.
  question_ = 0;
  return NextQuestion();
}

void SessionEngine::SetStep(int step) {
  step_ = step;
  newStep();
}

void SessionEngine::NextStep() {
  // On the last step the number stays put, but the tries are still cleared.
  if (step_ < steps_) ++step_;
  newStep();
}

// ---------------------------------------------------------------- answers

Response SessionEngine::Right() {
  if (certification() || (practice() && settings_.practiceCountsRightAnswers)) ++correct_;
  if (certification() && countingDown()) --countdown_;
  // A right answer closes the step's wrong tries and improper formats. Its
  // slips stay counted until the next step: a step answered right may be
  // submitted again (the chart tutors' after their early pass question).
  wrongTries_ = 0;
  formatTries_ = 0;
  return Response::Correct;
}

Response SessionEngine::Wrong() {
  // The count rises only when both settings before it hold. With two boxes before the offer, tries
  // 1 and 2 fall through and cost a strike each; try 3 returns the offer without a strike and
  // starts the count again.
  if (certification() && settings_.certificationTriesOffer &&
      ++wrongTries_ > settings_.wrongBoxesBeforeOffer) {
    wrongTries_ = 0;
    return Response::OfferAnswer;
  }
  if (certification()) {
    ++strikes_;
    // Under the other strike-out settings the student still gets the wrong-answer box, and the
    // excess strikes are acted on in MoveOn or at the set's end.
    if (settings_.strikeOut == StrikeOut::AtStrike && tooManyStrikes()) return Response::StruckOut;
    return Response::WrongBox;
  }
  // The count is only read here, since TriedAgain() raises it; a wrong answer whose box is left by
  // Explain therefore uses up no try.
  if (settings_.triesCountedOnTryAgain)
    return wrongTries_ < settings_.wrongBoxesBeforeOffer ? Response::WrongBox
                                                         : Response::OfferAnswer;
  if (++wrongTries_ <= settings_.wrongBoxesBeforeOffer) return Response::WrongBox;
  wrongTries_ = 0;
  return Response::OfferAnswer;
}

Response SessionEngine::Slip() {
  // In certification the step's first slip costs nothing; each later one counts as a wrong answer
  // until newStep() clears the slips.
  if (certification()) return slips_++ == 0 ? Response::SlipBack : Wrong();
  if (++slips_ <= settings_.slipsBeforeOffer) return Response::SlipBack;
  slips_ = 0;
  return Response::SlipOffer;
}

void SessionEngine::TriedAgain() {
  if (practice() && settings_.triesCountedOnTryAgain) ++wrongTries_;
}

Response SessionEngine::ImproperFormat() {
  if (certification() && settings_.formatIsStrike) {
    ++strikes_;
    if (settings_.formatStrikeOutAfterBox) {
      // With 3 strikes allowed, a count of 5 ends the set without the format box; at 4 or fewer
      // the box comes first and tooManyStrikes() decides what follows it.
      if (strikes_ > settings_.strikesAllowed + 1) return Response::StruckOut;
      return tooManyStrikes() ? Response::FormatStruckOut : Response::FormatShowAnswer;
    }
    if (settings_.strikeOut == StrikeOut::AtStrike && tooManyStrikes()) return Response::StruckOut;
    return Response::FormatShowAnswer;
  }
  if (++formatTries_ <= settings_.formatTriesBeforeOffer) return Response::FormatBack;
  formatTries_ = 0;
  return Response::FormatOffer;
}

bool SessionEngine::EarlyPassDue(int left) const {
  if (!certification() || earlyPassAsked_ || tooManyStrikes()) return false;
  if (settings_.earlyPassCountdown > 0 &&
      (!countingDown() || (lastStep() && !settings_.earlyPassOnLastAnswer)))
    return false;
  if (settings_.passMark > 0)
    return correct_ == settings_.passMark && (left > 0 || settings_.earlyPassOnLastAnswer);
  switch (settings_.earlyPass) {
    case EarlyPass::Never:
      return false;
    case EarlyPass::LastQuestion:
      if (!lastQuestion()) return false;
      break;
    case EarlyPass::WhenSecured:
      break;
  }
  if (left == 0 && !settings_.earlyPassOnLastAnswer) return false;
  if (settings_.earlyPassNeedsStrikeLeft && strikes_ == settings_.strikesAllowed) return false;
  // Due when even wrong answers to everything left would stay within the allowance. With 3
  // allowed, 1 strike and no slack, 2 answers left qualify and 3 do not.
  return left <= settings_.strikesAllowed - strikes_ + settings_.earlyPassSlack;
}

bool SessionEngine::EarlyPassAnswered(bool finishProblems) {
  earlyPassAsked_ = true;
  // The pass counts as earned whichever way the student answers; finishing the problems only
  // delays the hand-over.
  pass_.passed = true;
  pass_.codeShown = false;
  pass_.passedThisRun = true;
  pass_.earlierRegistered = false;
  if (finishProblems && !settings_.earlyPassKeepsRegistration) pass_.registered = false;
  return !finishProblems;
}

std::string SessionEngine::CaptionAfterShownAnswer() const {
  if (!lastStep()) return settings_.nextStepCaption;
  if (!certification() || !lastQuestion()) return settings_.nextProblemCaption;
  if (settings_.certificateCaptionHeedsStrikes && tooManyStrikes())
    return settings_.nextProblemCaption;
  switch (settings_.certificateCaption) {
    case CertificateCaption::Never:
      break;
    case CertificateCaption::PassPending:
      if (passPending()) return kCertificateCaption;
      break;
    case CertificateCaption::SetEnd:
      if (!pass_.registered) return kCertificateCaption;
      break;
  }
  return settings_.nextProblemCaption;
}

std::string SessionEngine::AnswerShown() {
  // The certificate caption makes MoveOn skip FinishCertification, so the pass has to be marked
  // here.
  if (settings_.certificateCaption == CertificateCaption::SetEnd && certification() &&
      lastQuestion() && lastStep() && !tooManyStrikes() && !pass_.registered)
    pass_.passed = true;
  return CaptionAfterShownAnswer();
}

Advance SessionEngine::MoveOn(const std::string& caption, bool toStepPart) {
  // A pass the caption hands over whatever the strikes goes before them.
  const bool certificate = caption == kCertificateCaption;
  if (certificate && !settings_.certificateCaptionHeedsStrikes) return Advance::HandOverPass;
  // AtSetEnd lets a set with too many strikes run on; FinishCertification fails it at the last
  // question.
  if (certification() && tooManyStrikes() && settings_.strikeOut != StrikeOut::AtSetEnd)
    return Advance::Failed;
  if (certificate) return Advance::HandOverPass;
  if (toStepPart) {
    SetStep(step_);
    return Advance::NextStep;
  }
  if (caption == settings_.nextStepCaption && !lastStep()) {
    NextStep();
    return Advance::NextStep;
  }
  return NextQuestion();
}

Advance SessionEngine::FinishCertification() {
  passEarnedAtSetEnd_ = false;
  // A pass already earned, as by the early pass, survives later strikes, but the pass mark below
  // still applies to it.
  if (tooManyStrikes() && !pass_.passed) return Advance::Failed;
  if (settings_.passMark > 0 && correct_ < settings_.passMark) return Advance::Failed;
  if (pass_.registered) return Advance::Completed;
  // Read before `passed` is set, so it is true only for a pass this call earns; HandOverAtSetEnd
  // depends on it.
  passEarnedAtSetEnd_ = !pass_.passed;
  pass_.passed = true;
  return Advance::HandOverPass;
}

// ---------------------------------------------------------------- the certificate

bool SessionEngine::HandOver(const CertificateCalls& calls) {
  if (!settings_.handOverRepeats) return HandOverPass(pass_, calls);
  // show gets 1 the first time the code is shown and 0 after that. This branch registers on every
  // call and returns true.
  if (calls.show) calls.show(pass_.codeShown ? 0 : 1);
  pass_.registered = RecordPass(calls);
  pass_.passedThisRun = true;
  pass_.codeShown = true;
  return true;
}

void SessionEngine::HandOverOnQuit(const CertificateCalls& calls) {
  if (passPending()) HandOver(calls);
  // Cleared whether or not a hand-over took place.
  pass_.passed = false;
}

void SessionEngine::EarnPass() {
  pass_.passed = true;
  pass_.codeShown = false;
}

bool SessionEngine::HandOverEarned(const CertificateCalls& calls) {
  // Clearing the flag makes HandOver find the pass unregistered.
  if (settings_.earnedPassRegistersAgain) pass_.registered = false;
  return HandOver(calls);
}

void SessionEngine::HandOverAtSetEnd(const CertificateCalls& calls) {
  if (settings_.setEndPassShownAgain && passEarnedAtSetEnd_) {
    passEarnedAtSetEnd_ = false;
    if (calls.show) calls.show(0);
    pass_.registered = RecordPass(calls);
    pass_.passedThisRun = true;
    pass_.codeShown = true;
    return;
  }
  if (!settings_.setEndRegistersAgain || !pass_.registered) {
    HandOver(calls);
    return;
  }
  if (calls.show) calls.show(0);
  // The result is not stored, so `registered` stays true even if this repeat does not succeed.
  RecordPass(calls);
  pass_.passedThisRun = true;
}

PassCode SessionEngine::ShowPassCode(const CertificateCalls& calls) {
  if (HandOver(calls)) return PassCode::HandedOver;
  if (calls.show) calls.show(0);
  return PassCode::ShownAgain;
}

PassCode SessionEngine::PrintCertificate(const CertificateCalls& calls) {
  if (settings_.printMarksRegistered) pass_.registered = true;
  // Without a pass from this run no call is made, and the caller is told to use the records.
  if (!pass_.passedThisRun) return PassCode::FromRecords;
  bool handOver = true;
  switch (settings_.printHandsOver) {
    case PrintHandsOver::Unregistered:
      // handOver stays true, leaving it to HandOver whether there is anything to hand over.
      break;
    case PrintHandsOver::Pending:
      handOver = passPending();
      break;
    case PrintHandsOver::PendingWhileCertifying:
      handOver = certification() && passPending();
      break;
    case PrintHandsOver::NoRegistrationOfRun:
      handOver = !pass_.earlierRegistered;
      break;
  }
  if (handOver && HandOver(calls)) return PassCode::HandedOver;
  if (calls.show) calls.show(0);
  if (settings_.printRegistersAgain) {
    RecordPass(calls);
  }
  return PassCode::ShownAgain;
}

// ---------------------------------------------------------------- the records

platform::transcript::Judged SessionEngine::Judged(const std::string& question,
                                                   const std::string& typed,
                                                   platform::transcript::Verdict verdict,
                                                   const std::string& message) const {
  // Copies the counts as they are now, so the answer must be counted before the record is built.
  platform::transcript::Judged j;
  j.mode = SessionModeName(mode_);
  j.problem = question_;
  j.step = step_;
  j.question = question;
  j.typed = typed;
  j.verdict = verdict;
  j.message = message;
  j.strikes = strikes_;
  j.correctCount = correct_;
  return j;
}

platform::transcript::Shown SessionEngine::Shown(const std::string& text, int step) const {
  platform::transcript::Shown s;
  s.mode = SessionModeName(mode_);
  s.problem = question_;
  // The caller gives the step, since a new problem is recorded as step 0 while step_ is already 1.
  s.step = step;
  s.text = text;
  return s;
}

}  // namespace shell
