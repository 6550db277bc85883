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
  // Print Certificate hands over a pass still pending while its
  // certification runs; else it shows the code of the run's pass again.
  s.printHandsOver = shell::PrintHandsOver::PendingWhileCertifying;
  s.certificateCaption = shell::CertificateCaption::PassPending;
  s.tooManyErrorsText =
      "Sorry!  You have made too many errors to certify at this time.  Please try again.";
  s.setCompletedText = "You have successfully completed \nthis Certification Session.";
  s.emptyText = "Please submit your answer in the box labeled \"Answer\" !";
  s.improperText =
      "The answer you have submitted is not written in the proper format.  Please correct your "
      "answer and submit it again.";
  s.improperStrikeText =
      "The answer you have entered is not in the proper format.  Click on OK to have the answer "
      "displayed.";
  // An improper format is recorded as a wrong answer (it is a strike in
  // certification).
  s.improperVerdict = platform::transcript::Verdict::Wrong;
  return s;
}

}  // namespace perfectinfo
