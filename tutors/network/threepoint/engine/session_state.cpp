#include "tutors/network/threepoint/engine/session_state.h"

namespace threepoint {

void ReadCommandLine(SessionState& state, std::string_view commandLine) {
  state.shortSession = commandLine.find("XHGWS|PXP") != std::string_view::npos;
  state.strikesAllowed = state.shortSession ? 2 : 6;
  state.questionsPerSession = state.shortSession ? 1 : 3;
}

shell::SessionSettings SessionRules(bool shortMode) {
  shell::SessionSettings s;
  s.tutor = "threepoint";
  s.questionsPerSession = shortMode ? 1 : 3;
  s.practiceQuestions = 3;
  s.strikesAllowed = shortMode ? 2 : 6;
  s.stepsPerQuestion = 0;
  s.earlyPass = shell::EarlyPass::LastQuestion;
  s.strikeOut = shell::StrikeOut::AtStrike;
  s.earlyPassText =
      "You have correctly answered enough questions to certify.  Would you like to complete "
      "answering problems?";
  return s;
}

std::string MainCaption(SessionMode mode) {
  switch (mode) {
    case SessionMode::Demonstration:
      return "THREEPOINT--Demonstration Mode";
    case SessionMode::Practice:
      return "THREEPOINT--Practice Mode";
    case SessionMode::Certification:
      return "THREEPOINT--Certification Mode";
    case SessionMode::None:
      break;
  }
  return "THREEPOINT";
}

NextQuestionOutcome NextQuestion(SessionState& s, QuestionHost& host) {
  if (s.mode == SessionMode::Certification && s.questionNumber >= s.questionsPerSession) {
    const shell::CertificateCalls calls{[&host](int firstTime) { host.ShowCertCode(firstTime); },
                                        [&host] { host.RegisterCertCode(); }};
    shell::CertificatePass& pass = s.certificate;
    if (pass.passed) {
      if (pass.registered) {
        host.Congratulate();
      } else {
        shell::HandOverPass(pass, calls);
        host.DisableCertificationSeries();
      }
      host.CloseQuestionWindows();
      s.mode = SessionMode::None;
      host.ReturnToIdle();
      pass.passed = false;
    } else {
      host.CloseQuestionWindows();
      // A pass registered earlier in this run is not handed over again; a
      // new one is registered, so that Print Certificate shows it rather
      // than registering it a second time.
      if (shell::HandOverPass(pass, calls)) {
        host.EnablePrintCertificate();
        host.DisableCertificationSeries();
      }
      s.mode = SessionMode::None;
      host.ReturnToIdle();
    }
    s.currentStep = 0;
    return NextQuestionOutcome::CertificationEnded;
  }
  if (s.mode != SessionMode::Certification && s.questionNumber > 2) {
    if (s.mode != SessionMode::Practice) return NextQuestionOutcome::Nothing;
    if (host.AskContinuePractice()) {
      s.currentStep = 0;
      s.questionNumber = 1;
      host.StartQuestion();
      return NextQuestionOutcome::NewPracticeSession;
    }
    s.mode = SessionMode::None;
    s.currentStep = 0;
    host.CloseQuestionWindows();
    host.ReturnToIdle();
    return NextQuestionOutcome::PracticeEnded;
  }
  s.currentStep = 0;
  ++s.questionNumber;
  host.StartQuestion();
  return NextQuestionOutcome::NewQuestion;
}

}  // namespace threepoint
