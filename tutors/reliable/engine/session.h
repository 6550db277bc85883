#pragma once
// A session of the tutor without its windows: practice at level A, B or C
// and certification (always level C), the problems of a session, the steps
// of a problem, the Submit button's caption cycle, the tries and improper
// formats of a step, the strikes and the pass point of a certification, and
// the hand-over of a passed certification to the enrolment library. The
// windows follow the state through the host.

#include <cstdint>
#include <string>

#include "platform/base/transcript_verdict.h"
#include "platform/forms/language/random.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "shell/session/session_engine.h"
#include "tutors/reliable/engine/system.h"

namespace reliable {

inline constexpr const char* kTitle = "Reliability & Redundancy";
inline constexpr int kProductCode = 29;
inline constexpr int kModuleCode = 55;

// Message box flags (the forms runtime's values).
inline constexpr int kYesNo = 4, kOKCancel = 1;
inline constexpr int kQuestion = 32, kExclamation = 48, kInformation = 64;
inline constexpr int kYes = 6, kOK = 1;

// What the wrong-answer box returned.
inline constexpr int kChoiceTryAgain = 0, kChoiceExplain = 1, kChoiceSolutionViewed = 3;

// The tutor's row of the teaching cycle: five problems, four strikes, the
// steps by level (a system's subsystems at level C).
shell::SessionSettings SessionRules();

struct SessionState {
  int level = 0;  // 0 none, 1 A, 2 B, 3 C
  // The teaching cycle: the mode, the problem and step, tries, improper
  // formats, strikes and the pass of the set and of the run.
  shell::SessionEngine cycle{SessionRules()};
  std::int32_t series = 0;
  bool tableProblem = false;
  std::string submitCaption = "&Submit Answer";
  ReliabilitySystem system;
  GeneratorCounters counters;
  // The last typed answer that was judged (the tutor's Explain Error reads it).
  std::string studentAnswer;

  shell::SessionMode mode() const { return cycle.mode(); }
  bool running() const { return cycle.running(); }
  bool certifying() const { return cycle.certification(); }
  int step() const { return cycle.step(); }
  int question() const { return cycle.question(); }
  int strikes() const { return cycle.strikes(); }
  int questionsPerSession() const { return cycle.settings().questionsPerSession; }
  int strikesAllowed() const { return cycle.settings().strikesAllowed; }
  int steps() const { return StepsOfProblem(system, level); }
  bool systemStep() const { return step() == steps(); }
};

class SessionHost {
 public:
  virtual ~SessionHost() = default;
  virtual int Ask(const std::string& text, int flags, const std::string& title) = 0;
  // Around every box: the controls locked while it is up.
  virtual void Lock(bool locked) = 0;
  // The wrong-answer box: kChoiceTryAgain or kChoiceExplain.
  virtual int WrongBox() = 0;
  // The tutor window opened on the explanation; kChoiceSolutionViewed when
  // the student viewed the solution there.
  virtual int ExplainError() = 0;
  // The windows of the state: a new problem, the next step, the shown answer.
  virtual void ProblemMade() = 0;
  virtual void StepAdvanced(int finishedStep) = 0;
  virtual void CorrectAnswerShown() = 0;
  virtual void StrikesChanged() = 0;
  // The session's windows go; unless `keepMenus` (a new session follows at
  // once) the main window is idle again.
  virtual void SessionEnded(bool keepMenus) = 0;
  // The enrolment library's calls of a pass.
  virtual void ShowCertCode(int firstShowing) = 0;
  // Whether the code was registered (the records may stay busy).
  virtual bool RegisterCertCode() = 0;
  // The drawing of step 1 at level C: empty, right.
  virtual bool DrawingEmpty() = 0;
  virtual bool DrawingCorrect() = 0;
  // What the drawing of step 1 lists, for the transcript.
  virtual std::string DrawingListing() = 0;
};

// The session's windows are asked what the shell's session driver decides
// (the driver writes the records of the cycle); the session words the boxes.
class Session : private shell::SetHooks, private shell::SessionView {
 public:
  Session(SessionHost& host, forms::RandomSource& random) : host_(host), random_(random) {}

  SessionState& State() { return s_; }
  const SessionState& State() const { return s_; }

  // The Practice menu's levels A, B and C (1 to 3) and the Certification
  // menu: the shell's commands on this session's sets.
  shell::SessionCommands& Commands() { return commands_; }
  // Submit of the answer box (levels A and B) or of the work area (level C),
  // with the answer text typed (the drawing at step 1 of level C).
  void Submit(const std::string& typed);
  // The work area's End button: in certification after a question.
  void EndWorkArea();
  // End Practice of the answer box, and the end of any session.
  void EndSession();
  // Registers the pass (shows the code first).
  void RegisterCertification();
  // Quitting: a pass not yet shown is registered first.
  void HandOverOnQuit();
  // Print Certificate: a pass of this run is registered again with its code
  // (FromRecords: the tutor prints the saved certificate).
  shell::PassCode PrintCertificate();
  // The tutor's Solution was viewed and closed: the answer is shown.
  void ShowCorrectAnswer();

  // The question of the step as the answer box or work area words it.
  std::string StepQuestion() const;

 private:
  shell::CertificateCalls certificateCalls();
  // shell::SetHooks: no set during the demonstration (the windows run it,
  // not the cycle); the level's question; the mode and level of the set.
  // The windows take the mode's caption, menus and layout with the first
  // problem (ProblemMade).
  bool SetMayStart(shell::SessionMode /*mode*/) const override { return !s_.cycle.demonstration(); }
  bool ChangeLevel(int from, int to) override;
  void EndLevel() override;
  void PrepareSet(shell::SessionMode mode, int level) override;
  void ShowModeCaption(const std::string& /*caption*/) override {}
  void DisableModeMenus() override {}
  void LayOutSet(shell::SessionMode /*mode*/) override {}
  void FirstProblem(shell::SessionMode /*mode*/) override;

  // shell::SessionView: the step's question, the boxes as the level and the
  // answer word them, the wrong-answer box and Explain Error, the answer
  // shown, the steps and problems, the end of a set, the certificate calls.
  std::string QuestionShown() override { return StepQuestion(); }
  int AnswersLeft(int answersLeft) override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override { host_.Lock(locked); }
  void ShowStatus() override;
  void ShowWrongBox() override;
  void Explain(const std::string& caption) override;
  shell::ShownPiece ShowAnswer() override { return {{}, {}, false}; }
  void ShowSubmitCaption(const std::string& caption) override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  shell::ShownPiece ContinuePracticing() override;
  void CloseSet() override;
  void BackToIdle() override {}
  shell::CertificateCalls Certificate() override;

  void generate();
  // How the answer (or the drawing) of the step was taken.
  shell::Check check(const std::string& typed);
  bool drawingStep() const { return s_.level == 3 && s_.step() == 1; }
  // The answer is being judged (the boxes of a right answer word the set's end so).
  bool answering() const { return s_.submitCaption == shell::kSubmitAnswerCaption; }
  int ask(const std::string& text, int flags, const std::string& title);

  SessionHost& host_;
  forms::RandomSource& random_;
  SessionState s_;
  shell::SessionCommands commands_{s_.cycle, *this, kTitle, 3};
  // A right answer moves on; Explain Error holds the work locked itself.
  shell::SessionDriver driver_{s_.cycle, *this, {true, true}};
};

// The step-by-step texts of the answer box and the work area.
std::string LevelAQuestion();
std::string LevelBQuestion(bool systemStep);
std::string LevelCQuestion(int step, int subsystems);

}  // namespace reliable
