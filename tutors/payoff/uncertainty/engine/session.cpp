#include "tutors/payoff/uncertainty/engine/session.h"

namespace uncertainty {

shell::SessionSettings SessionRules() {
  shell::SessionSettings s;
  s.tutor = "uncertainty";
  s.questionsPerSession = 5;
  s.strikesAllowed = 2;
  s.stepsPerQuestion = 3;
  s.wrongBoxesBeforeOffer = 3;
  s.formatTriesBeforeOffer = 3;
  s.formatIsStrike = true;
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  s.earlyPass = shell::EarlyPass::LastQuestion;
  // Print Certificate hands over a pass still pending while its
  // certification runs; else it shows the code of the run's pass again.
  s.printHandsOver = shell::PrintHandsOver::PendingWhileCertifying;
  s.certificateCaption = shell::CertificateCaption::Never;
  s.tooManyErrorsText =
      "Sorry!  You have made too many errors to certify at this time.  Please try again.";
  s.setCompletedText = "You have successfully completed this Certification Session.";
  s.improperText =
      "The answer which you have submitted is not written in the proper format.  Please correct "
      "your answer and submit it again.";
  // An improper format is recorded as a wrong answer (it is a strike in
  // certification).
  s.improperVerdict = platform::transcript::Verdict::Wrong;
  s.improperStrikeText =
      "The answer you have submitted is not in the proper format.\nClick on ''OK'' to have the "
      "answer displayed.";
  return s;
}

}  // namespace uncertainty
