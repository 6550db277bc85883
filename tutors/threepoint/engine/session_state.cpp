/*
 * Holds the session rules apart from any window: settings taken from the command line, the title
 * for a mode, and the choice of what follows a question. That choice reads and changes the shared
 * SessionState and acts through QuestionHost, which supplies the messages, windows and new
 * problems. The command line must be read before a certification session starts, since it fixes
 * the session's length.
 */
#include "tutors/threepoint/engine/session_state.h"

namespace threepoint {

// The marker may stand anywhere in the command line. With it a certification session has 1
// question, without it 3.
void ReadCommandLine(SessionState& state, std::string_view commandLine) {
  state.shortSession = commandLine.find("XHGWS|PXP") != std::string_view::npos;
  state.strikesAllowed = state.shortSession ? 2 : 6;
  state.questionsPerSession = state.shortSession ? 1 : 3;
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

// questionNumber counts the questions already started: 0 leads to question 1, and a full
// certification ends when the call finds 3.
NextQuestionOutcome NextQuestion(SessionState& s, QuestionHost& host) {
  if (s.mode == SessionMode::Certification && s.questionNumber >= s.questionsPerSession) {
    if (s.certificationPassed) {
      if (s.certificateRegistered) {
        host.Congratulate();
      } else {
        host.IssueCertificationCode();
        host.DisableCertificationSeries();
        // Must be set before ReturnToIdle, because the tutor's EnableControls reads it to keep the
        // certification series item disabled.
        s.certificateRegistered = true;
      }
      host.CloseQuestionWindows();
      s.mode = SessionMode::None;
      host.ReturnToIdle();
      s.certificationPassed = false;
    } else {
      host.CloseQuestionWindows();
      if (!s.certificateRegistered) {
        host.IssueCertificationCode();
        host.EnablePrintCertificate();
        host.DisableCertificationSeries();
        s.passedThisRun = true;
        // The pass is registered: Print Certificate shows it again rather
        // than registering it a second time.
        s.certificateRegistered = true;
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
  // Cleared before StartQuestion, which sets the step to 1 in the tutor; the other order would
  // wipe that.
  s.currentStep = 0;
  ++s.questionNumber;
  host.StartQuestion();
  return NextQuestionOutcome::NewQuestion;
}

}  // namespace threepoint
