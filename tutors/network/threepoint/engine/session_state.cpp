#include "tutors/network/threepoint/engine/session_state.h"

namespace threepoint {

void ReadCommandLine(SessionState& state, std::string_view commandLine) {
  state.shortSession = commandLine.find("XHGWS|PXP") != std::string_view::npos;
  state.cycle.settings() = SessionRules(state.shortSession);
  state.strikesAllowed = state.cycle.settings().strikesAllowed;
  state.questionsPerSession = state.cycle.settings().questionsPerSession;
}

void SessionState::Begin(shell::SessionMode m) {
  // The demonstration walks its own example and keeps the tutor's step.
  if (m == shell::SessionMode::Demonstration)
    cycle.StartDemonstration();
  else
    currentStep = 0;
}

void SessionState::Finish() { cycle.End(); }

shell::SessionSettings SessionRules(bool shortMode) {
  shell::SessionSettings s;
  s.tutor = "threepoint";
  s.questionsPerSession = shortMode ? 1 : 3;
  s.practiceQuestions = 3;
  s.strikesAllowed = shortMode ? 2 : 6;
  s.stepsPerQuestion = 7;
  s.earlyPass = shell::EarlyPass::LastQuestion;
  // Steps 5 to 7 of the last question give eight answers (the six items of
  // step 6 each one); their right answers count the early pass down.
  s.earlyPassCountdown = 8;
  s.earlyPassCountFrom = 5;
  s.formatStrikeOutAfterBox = true;
  s.certificateCaptionHeedsStrikes = false;
  s.passLasts = shell::PassLasts::Registration;
  s.practiceKeeps = shell::PracticeKeeps::Pass;
  s.earlyPassText =
      "You have correctly answered enough questions to certify.  Would you like to complete "
      "answering problems?";
  s.setCompletedText = "You have successfully completed \rthis Certification Session.";
  s.improperText =
      "The answer which you have submitted is not written in the proper format.  Please correct "
      "your answer and submit it again.";
  s.improperStrikeText =
      "Your answer is not in the proper format!\nClick on ''OK'' to have the answer displayed.";
  s.improperVerdict = platform::transcript::Verdict::IllFormed;
  return s;
}

}  // namespace threepoint
