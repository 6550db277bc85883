#pragma once
// The session of the requirements tutor: its row of the teaching cycle and
// the rules that count an answer (right, partly right, wrong, or the offer
// to show the answer after repeated wrong tries) and decide what a
// certification's end shows and registers.

#include <array>
#include <string>

#include "shell/session/session_driver.h"
#include "shell/session/session_engine.h"

namespace bomplanner {

// The session engine's mode is the tutor's.
using Mode = shell::SessionMode;

inline constexpr int kProblemsPerSet = 4;
inline constexpr int kStepsPerProblem = 4;
inline constexpr int kStrikesAllowed = 3;
inline constexpr int kPassMark = 13;
inline constexpr int kProductCode = 29;
inline constexpr int kModuleCode = 26;

// The work area's caption names the step.
const char* StepCaption(int step);
// The step of a caption, 0 for any other.
int StepOfCaption(const std::string& caption);
// How many hint pages each step has (3, 2, 3, 2).
int HintCount(int step);

// The tutor's row of the teaching cycle: four problems of four steps, three
// strikes, the pass offered with the thirteenth right step, three wrong-answer
// boxes of a step before the offer to show the answer, improper entries sent
// back without a strike; right steps are counted in practice too.
shell::SessionSettings SessionRules();

// The session: the shell's session engine on the tutor's row counts the
// problems and steps, the tries, strikes, right steps and the pass; the
// partial credit of steps 3 and 4, the hints seen and what the captions and
// certificate calls make of the counts are the tutor's own.
class SessionState {
 public:
  Mode mode() const { return cycle_.mode(); }
  int problem() const { return cycle_.question(); }
  int step() const { return cycle_.step(); }
  int StrikeCount() const { return cycle_.strikes(); }
  int CorrectSteps() const { return cycle_.correctCount(); }
  int WrongTries() const { return cycle_.wrongTries(); }
  // This session has reached the pass mark.
  bool CertificationPassed() const { return cycle_.pass().passed; }
  // This session's code has been shown and registered.
  bool CertificateIssued() const { return cycle_.pass().registered; }
  const shell::SessionEngine& cycle() const { return cycle_; }
  shell::SessionEngine& cycle() { return cycle_; }

  std::array<bool, 5> HintSeen{};  // 1..4

  bool certification() const { return cycle_.certification(); }
  bool running() const { return cycle_.running(); }

  // A practice or certification set begins (the engine starts it): no hint seen.
  void NewSet();
  void StartDemonstration() { cycle_.StartDemonstration(); }
  void EndSession() { cycle_.End(); }
  // The set's next problem at its first step (the counts of the set go on).
  void NextProblem() { cycle_.NextQuestion(); }
  // Practice goes on after its set: the first problem again.
  void ContinuePracticing() { cycle_.ContinuePracticing(); }
  // The step `step` of the problem begins (its tries count afresh).
  void BeginStep(int step) { cycle_.SetStep(step); }
  // A hint or solution viewed from the wrong-answer box: the tries count afresh.
  void TriesAfresh() { cycle_.CountTriesAfresh(); }

  // How a checked answer of the current step is taken: right, wrong, or
  // (certification, steps 3 and 4, the step's first try with at most 60 %
  // of its `cells` wrong) a partly right answer given one more try with no
  // strike, which counts the try.
  shell::Check Take(bool right, int errors = 0, int cells = 0);

  // Whether every hint page of the step has been seen.
  bool AllHintsSeen() const;

  // The question after the thirteenth correct step (asked after a right answer).
  bool OffersEarlyCertification() const;
  // After answering it: the session counts as passed either way.
  void AcceptEarlyCertification(bool finishProblems);

  // A new problem begins: the pass mark reached marks the session passed.
  void NoteProblemStart();
  // Certification over after problem 4: how it ends (the pass handed over,
  // its code shown again, or too many errors).
  bool LastProblemDone() const { return certification() && cycle_.lastQuestion(); }
  shell::Advance FinishCertification() { return cycle_.FinishCertification(); }
  bool TooManyStrikes() const { return cycle_.tooManyStrikes(); }

  // A right step-4 answer ends the session with the congratulation only when
  // this session has passed, its code has been shown and problem 4 is done.
  bool StepFourEndsEarly() const;
  // Registering this session's pass checks the pass mark itself.
  bool ReachedPassMark() const { return CorrectSteps() >= kPassMark; }
  // Print Certificate: shows (and registers) a code when a pass of this run
  // exists, else prints an earlier certificate; only this session's own pass
  // counts as issued.
  bool PrintShowsCode() const { return cycle_.pass().passedThisRun; }
  shell::PassCode PrintCertificate(const shell::CertificateCalls& calls);

  // The submit caption after the step-4 answer was displayed.
  std::string CaptionAfterPlanAnswer() const;
  // The wrong-answer box's first button in certification.
  std::string WrongBoxFirstCaption() const;
  // The wrong-answer box's view button in practice.
  std::string WrongBoxViewCaption() const;

 private:
  shell::SessionEngine cycle_{SessionRules()};
};

}  // namespace bomplanner
