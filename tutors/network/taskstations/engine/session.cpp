/*
 * Fills in the settings record that the shared session engine reads to run this tutor; shortMode
 * changes the number of certification questions and the strikes allowed, while the steps, texts
 * and pass rules are the same in both modes.
 */
#include "tutors/network/taskstations/engine/session.h"

namespace taskstations {

shell::SessionSettings SessionRules(bool shortMode) {
  shell::SessionSettings s;
  s.tutor = "taskstations";
  s.questionsPerSession = shortMode ? 2 : 5;
  // Not shortened: a practice set stays at five problems even when shortMode cuts certification to
  // two.
  s.practiceQuestions = kPracticeProblems;
  s.strikesAllowed = shortMode ? 2 : 3;
  s.stepsPerQuestion = kStepsPerProblem;
  s.wrongBoxesBeforeOffer = 3;
  s.formatIsStrike = false;
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  s.earlyPass = shell::EarlyPass::WhenSecured;
  s.earlyPassOnLastAnswer = true;
  s.passLasts = shell::PassLasts::Run;
  s.certificateCaption = shell::CertificateCaption::Never;
  s.tooManyErrorsText =
      "Sorry!  You have made too many errors to certify at this time.  Please try again.";
  s.continuePracticingText =
      "You have completed the practice session.\nWould you like to continue practicing?";
  s.earlyPassText =
      "You have correctly answered enough questions to certify.  Would you like to finish the "
      "problems?";
  s.setCompletedText = "You have successfully completed\rthis Certification session";
  return s;
}

}  // namespace taskstations
