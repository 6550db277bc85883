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
  return s;
}

NextQuestionOutcome NextQuestion(SessionState& s, QuestionHost& host) {
  shell::SessionEngine& cycle = s.cycle;
  if (cycle.certification() && cycle.lastQuestion()) {
    const shell::CertificateCalls calls{[&host](int firstTime) { host.ShowCertCode(firstTime); },
                                        [&host] { return host.RegisterCertCode(); }};
    // A pass taken early congratulates the student when the set's end finds
    // it registered; the windows close after the code. A set finished
    // without one closes them first.
    const bool passedEarly = cycle.pass().passed;
    if (!passedEarly) host.CloseQuestionWindows();
    switch (cycle.FinishCertification()) {
      case shell::Advance::Completed:
        if (passedEarly) host.Congratulate();
        break;
      case shell::Advance::HandOverPass:
        // A pass registered earlier in this run is not handed over again; a
        // new one is registered, so that Print Certificate shows it rather
        // than registering it a second time.
        cycle.HandOver(calls);
        if (!passedEarly) host.EnablePrintCertificate();
        host.DisableCertificationSeries();
        break;
      default:
        break;  // the strikes ended the set before its end: nothing is recorded
    }
    if (passedEarly) host.CloseQuestionWindows();
    s.Finish();
    host.ReturnToIdle();
    s.currentStep = 0;
    return NextQuestionOutcome::CertificationEnded;
  }
  if (!cycle.certification() && cycle.question() >= cycle.settings().practiceQuestions) {
    if (!cycle.practice()) return NextQuestionOutcome::Nothing;
    if (host.AskContinuePractice()) {
      s.currentStep = 0;
      cycle.ContinuePracticing();
      host.StartQuestion();
      return NextQuestionOutcome::NewPracticeSession;
    }
    s.Finish();
    s.currentStep = 0;
    host.CloseQuestionWindows();
    host.ReturnToIdle();
    return NextQuestionOutcome::PracticeEnded;
  }
  s.currentStep = 0;
  cycle.NextQuestion();
  host.StartQuestion();
  return NextQuestionOutcome::NewQuestion;
}

}  // namespace threepoint
