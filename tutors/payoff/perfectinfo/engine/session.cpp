#include "tutors/payoff/perfectinfo/engine/session.h"

namespace perfectinfo {

shell::SessionSettings SessionRules(bool shortCertification) {
  shell::SessionSettings s;
  s.tutor = "perfectinfo";
  s.questionsPerSession = shortCertification ? 2 : 5;
  s.strikesAllowed = shortCertification ? 1 : 2;
  s.stepsPerQuestion = 3;
  s.wrongBoxesBeforeOffer = 3;
  s.formatTriesBeforeOffer = 3;
  s.formatIsStrike = true;
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  s.earlyPass = shell::EarlyPass::WhenSecured;
  s.certificateCaption = shell::CertificateCaption::PassPending;
  s.tooManyErrorsText =
      "Sorry!  You have made too many errors to certify at this time.  Please try again.";
  s.setCompletedText = "You have successfully completed \nthis Certification Session.";
  return s;
}

}  // namespace perfectinfo
