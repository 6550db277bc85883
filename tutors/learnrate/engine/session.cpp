/*
 * Fills one settings value with the learning-curve tutor's limits, policies and message texts and
 * returns it; no session runs here and nothing is kept between calls.
 */
#include "tutors/learnrate/engine/session.h"

namespace learnrate {

shell::SessionSettings SessionRules() {
  shell::SessionSettings s;
  s.tutor = "learnrate";
  // Must stay within the question numbers 1 to 10 that QuestionHistory::Pick takes.
  s.questionsPerSession = 10;
  s.strikesAllowed = 2;
  s.stepsPerQuestion = 1;
  s.wrongBoxesBeforeOffer = 3;
  s.formatTriesBeforeOffer = 3;
  s.triesCountedOnTryAgain = true;
  s.formatIsStrike = true;
  s.strikeOut = shell::StrikeOut::OnMoveOn;
  // With one strike after nine questions, a wrong tenth makes two, still allowed, so the pass is
  // secured; with one strike after eight, two more could make three.
  s.earlyPass = shell::EarlyPass::WhenSecured;
  s.certificateCaption = shell::CertificateCaption::SetEnd;
  s.tooManyErrorsText =
      "Sorry! You have made too many errors to certify at this time.  Please try again.";
  s.continuePracticingText =
      "You have completed the practice session. Would you like to continue practicing?";
  s.earlyPassText =
      "You have correctly answered enough questions to certify.  Would you like to finish the "
      "problems?";
  s.setCompletedText = "You have successfully completed this Certification Session.";
  s.emptyText = "Please submit an answer in the box labeled \"Answer\"!";
  s.correctText = std::string(" ") + shell::kCorrectAnswerText;
  s.improperOfferText =
      "You have entered this answer in the improper format several times.  Do you wish to have "
      "the answer displayed and move on to the next problem?";
  // Print Certificate hands over the set's pass still pending; any other
  // pass of the run has its code shown again.
  s.printHandsOver = shell::PrintHandsOver::Pending;
  return s;
}

}  // namespace learnrate
