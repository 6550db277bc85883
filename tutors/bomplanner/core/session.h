#pragma once
// The session of the requirements tutor: mode, problem and step counters,
// strikes, correct steps and the certificate flags, with the rules that
// count an answer (right, partly right, wrong, or the offer to show the
// answer after repeated wrong tries) and decide what a certification's end
// shows and registers.

#include <array>
#include <string>

#include "shell/session_engine.h"

namespace bomplanner {

enum class Mode { Idle = 0, Demonstration = 1, Practice = 2, Certification = 3 };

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
// back without a strike.
shell::SessionSettings SessionRules();

enum class Verdict {
  Right,        // the correct-answer box
  Partial,      // certification: one more try, no strike
  Wrong,        // the wrong-answer box (a strike in certification)
  OfferAnswer,  // the fourth wrong try: the question whether to show the answer, no strike
};

struct SessionState {
  Mode mode = Mode::Idle;
  int problem = 0;
  int step = 0;
  int StrikeCount = 0;
  int CorrectSteps = 0;
  bool CertificationPassed = false;
  bool CertificateIssued = false;
  bool CertificateEarned = false;  // a certification of this run was passed
  int WrongTries = 0;
  bool PartialRetry = false;
  std::array<bool, 5> HintSeen{};  // 1..4

  bool certification() const { return mode == Mode::Certification; }
  bool running() const { return mode == Mode::Practice || mode == Mode::Certification; }

  void StartPractice();
  void StartCertification();
  void EndSession();

  // Counts a judged answer of the current step.
  Verdict Judge(bool right, int errors = 0, int cells = 0);

  // Whether every hint page of the step has been seen.
  bool AllHintsSeen() const;

  // The question after the thirteenth correct step (asked after a right answer).
  bool OffersEarlyCertification() const;
  // After answering it: the session counts as passed either way.
  void AcceptEarlyCertification();

  // A new problem begins: the pass mark reached marks the session passed.
  void NoteProblemStart();
  // Certification over after problem 4 while fewer than four strikes were made.
  bool FinishesAtNextProblem() const;
  bool TooManyStrikes() const { return StrikeCount > kStrikesAllowed; }

  // A right step-4 answer ends the session with the congratulation only when
  // this session has passed, its code has been shown and problem 4 is done.
  bool StepFourEndsEarly() const;
  // The first-showing flag of show_cert_code: 1 for this session's pass not yet shown.
  int ShowCertFlag() const;
  // Registering this session's pass checks the pass mark itself.
  bool ReachedPassMark() const { return CorrectSteps >= kPassMark; }
  // Print Certificate: shows (and registers) a code when a pass of this run
  // exists, else prints an earlier certificate; only this session's own pass
  // counts as issued.
  bool PrintShowsCode() const { return CertificateEarned; }
  void NotePrintShown();
  // The session's code shown and registered (the end of a passed certification).
  void NoteCodeShown();

  // The submit caption after the step-4 answer was displayed.
  std::string CaptionAfterPlanAnswer() const;
  // The wrong-answer box's first button in certification.
  std::string WrongBoxFirstCaption() const;
  // The wrong-answer box's view button in practice.
  std::string WrongBoxViewCaption() const;
};

}  // namespace bomplanner
