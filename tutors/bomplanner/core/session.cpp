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
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  s.earlyPass = shell::EarlyPass::WhenSecured;
  s.earlyPassText =
      "You have correctly answered enough\nquestions to certify!  Would you like to finish the "
      "problems?";
  s.setCompletedText = "You have successfully completed the Certification Session.";
  return s;
}

void SessionState::StartPractice() {
  mode = Mode::Practice;
  problem = 0;
  step = 0;
  WrongTries = 0;
  PartialRetry = false;
  HintSeen = {};
}

void SessionState::StartCertification() {
  StartPractice();
  mode = Mode::Certification;
  CertificateIssued = false;
  CertificationPassed = false;
  StrikeCount = 0;
  CorrectSteps = 0;
}

void SessionState::EndSession() {
  mode = Mode::Idle;
  StrikeCount = 0;
}

Verdict SessionState::Judge(bool right, int errors, int cells) {
  if (right) {
    ++CorrectSteps;
    return Verdict::Right;
  }
  if (certification() && (step == 3 || step == 4) && errors > 0 && errors <= 0.6 * cells &&
      WrongTries < 1) {
    ++WrongTries;
    if (step == 3) PartialRetry = true;
    return Verdict::Partial;
  }
  ++WrongTries;
  if (WrongTries > 3) {
    WrongTries = 0;
    return Verdict::OfferAnswer;
  }
  if (certification()) ++StrikeCount;
  return Verdict::Wrong;
}

bool SessionState::AllHintsSeen() const {
  for (int h = 1; h <= HintCount(step); ++h)
    if (!HintSeen[static_cast<std::size_t>(h)]) return false;
  return true;
}

bool SessionState::OffersEarlyCertification() const {
  if (!certification() || CertificationPassed || CorrectSteps != kPassMark) return false;
  if (step == 4) return !CertificateIssued && problem != kProblemsPerSet;
  return true;
}

void SessionState::AcceptEarlyCertification() {
  CertificateEarned = true;
  CertificateIssued = false;
  CertificationPassed = true;
}

void SessionState::NoteProblemStart() {
  if (certification() && ReachedPassMark()) CertificationPassed = true;
}

bool SessionState::FinishesAtNextProblem() const {
  return certification() && problem >= kProblemsPerSet && StrikeCount <= kStrikesAllowed;
}

bool SessionState::StepFourEndsEarly() const {
  return certification() && CertificateIssued && CertificationPassed && problem >= kProblemsPerSet;
}

int SessionState::ShowCertFlag() const { return CertificationPassed && !CertificateIssued ? 1 : 0; }

void SessionState::NotePrintShown() {
  if (CertificationPassed) CertificateIssued = true;
}

void SessionState::NoteCodeShown() {
  CertificateIssued = true;
  CertificateEarned = true;
}

std::string SessionState::CaptionAfterPlanAnswer() const {
  if (problem < kProblemsPerSet || !certification()) return "&Next Problem";
  return TooManyStrikes() || CertificateIssued ? "&Next Problem" : "&Certificate";
}

std::string SessionState::WrongBoxFirstCaption() const {
  if (!certification()) return "Try &Again";
  if (step != 4) return "&Next Step";
  if (problem < kProblemsPerSet || StrikeCount > kStrikesAllowed || CertificateIssued)
    return "&Next Problem";
  return "&Certificate";
}

std::string SessionState::WrongBoxViewCaption() const {
  if (step >= 1 && step <= 4 && !HintSeen[static_cast<std::size_t>(HintCount(step))])
    return "Display &Hint";
  return "Display &Solution";
}

}  // namespace bomplanner
