#include "tutors/bomplanner/core/session.h"

namespace bomplanner {

const char* StepCaption(int step) {
  switch (step) {
    case 1:
      return "Tree Construction";
    case 2:
      return "Product Tree";
    case 3:
      return "Bill of Materials";
    case 4:
      return "Master Schedule & BOMPLANNER";
    default:
      return "";
  }
}

int StepOfCaption(const std::string& caption) {
  for (int s = 1; s <= 4; ++s)
    if (caption == StepCaption(s)) return s;
  return 0;
}

int HintCount(int step) { return step == 1 || step == 3 ? 3 : 2; }

shell::SessionSettings SessionRules() {
  shell::SessionSettings s;
  s.tutor = "bomplanner";
  s.questionsPerSession = kProblemsPerSet;
  s.strikesAllowed = kStrikesAllowed;
  s.stepsPerQuestion = kStepsPerProblem;
  s.wrongBoxesBeforeOffer = 3;
  s.formatIsStrike = false;
  s.certificationTriesOffer = true;
  s.passMark = kPassMark;
  s.practiceCountsRightAnswers = true;
  s.practiceKeeps = shell::PracticeKeeps::RightAnswers;
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  s.earlyPass = shell::EarlyPass::WhenSecured;
  s.earlyPassText =
      "You have correctly answered enough\nquestions to certify!  Would you like to finish the "
      "problems?";
  s.setCompletedText = "You have successfully completed the Certification Session.";
  s.correctText = "Correct Answer !";
  // The one refusal: a bill that repeats a component is sent back, counting nothing.
  s.emptyText =
      "There is at least one component that you have repeated in the Bill of Materials.  Please "
      "correct it and submit your answer.";
  // Print Certificate hands over the set's pass still pending; any other
  // pass of the run has its code shown again and registered again.
  s.printHandsOver = shell::PrintHandsOver::Pending;
  s.printRegistersAgain = true;
  // Stopping at the early pass shows the code as new and registers it, over
  // any registration that stands. The end of the set shows the code as new
  // only for a pass marked earned before it (the early pass taken, or the
  // pass mark found when the next problem starts); an end that finds the
  // pass mark reached but the pass unmarked, and a registration that
  // stands, show the code again, registered again.
  s.earnedPassRegistersAgain = true;
  s.setEndRegistersAgain = true;
  s.setEndPassShownAgain = true;
  return s;
}

void SessionState::NewSet() { HintSeen = {}; }

shell::Check SessionState::Take(bool right, int errors, int cells) {
  if (right) return shell::Check::Right;
  if (certification() && (step() == 3 || step() == 4) && errors > 0 && errors <= 0.6 * cells &&
      WrongTries() < 1) {
    cycle_.CountTry();
    return shell::Check::Slip;
  }
  return shell::Check::Wrong;
}

bool SessionState::AllHintsSeen() const {
  for (int h = 1; h <= HintCount(step()); ++h)
    if (!HintSeen[static_cast<std::size_t>(h)]) return false;
  return true;
}

bool SessionState::OffersEarlyCertification() const {
  if (!cycle_.EarlyPassDue()) return false;
  return step() != 4 || !CertificateIssued();
}

void SessionState::AcceptEarlyCertification(bool finishProblems) {
  cycle_.EarlyPassAnswered(finishProblems);
}

void SessionState::NoteProblemStart() {
  if (certification() && ReachedPassMark()) cycle_.EarnPass();
}

bool SessionState::StepFourEndsEarly() const {
  return certification() && CertificateIssued() && CertificationPassed() &&
         problem() >= kProblemsPerSet;
}

shell::PassCode SessionState::PrintCertificate(const shell::CertificateCalls& calls) {
  return cycle_.PrintCertificate(calls);
}

std::string SessionState::CaptionAfterPlanAnswer() const {
  if (problem() < kProblemsPerSet || !certification()) return "&Next Problem";
  return TooManyStrikes() || CertificateIssued() ? "&Next Problem" : "&Certificate";
}

std::string SessionState::WrongBoxFirstCaption() const {
  if (!certification()) return "Try &Again";
  if (step() != 4) return "&Next Step";
  if (problem() < kProblemsPerSet || TooManyStrikes() || CertificateIssued())
    return "&Next Problem";
  return "&Certificate";
}

std::string SessionState::WrongBoxViewCaption() const {
  if (step() >= 1 && step() <= 4 && !HintSeen[static_cast<std::size_t>(HintCount(step()))])
    return "Display &Hint";
  return "Display &Solution";
}

}  // namespace bomplanner
