#pragma once
// The session engine of the control-chart template: the four modes, the sets
// of practice and certification problems, the five answer steps, the extra
// samples of step 4 and every certificate call. What follows an answer is the
// shell's session driver, which this engine serves as its view. It is pure
// logic: message boxes go to the host (answered there, or by a test),
// certificate calls to the library interface, and the windows follow the
// engine's state after each notification.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/transcript_verdict.h"
#include "shell/frame/startup.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "shell/session/session_engine.h"
#include "tutors/controlchart/lib/engine/answer_check.h"
#include "tutors/controlchart/lib/engine/controls.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Exclamation, Question };
enum class Reply { Ok, Cancel, Yes, No };

struct Message {
  std::string title;
  std::string text;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
};

// The signed-in student as the enrolment library gave them: fixed 8-bit
// buffers of the library's full field sizes, handed to every certificate call.
using StudentDetails = shell::StudentDetails;

// The enrolment library's certificate calls, with the main window's handle
// supplied by the implementation. Texts are passed as copies of the fixed
// buffers and copied back afterwards.
class CertificateLibrary {
 public:
  virtual ~CertificateLibrary() = default;
  // show_cert_code(window, name, code, data path, pcode, mcode, series, 0, 0, firstTime)
  virtual void ShowCertCode(StudentDetails& student, int pcode, int mcode, int firstTime) = 0;
  // register_cert_code(window, pcode, mcode, series, name, code)
  // Whether the code was registered (the records may stay busy).
  virtual bool RegisterCertCode(StudentDetails& student, int pcode, int mcode) = 0;
  // PrintCertFromModule(window, name, code, data path, pcode, mcode, series)
  virtual void PrintCertFromModule(StudentDetails& student, int pcode, int mcode) = 0;
  // CertificationSeries(window): the new series, or -1 when nothing changed.
  virtual std::int32_t CertificationSeries() = 0;
};

// What the engine tells the windows.
enum class EventKind {
  ModeChanged,      // a mode started or ended (controls and captions changed)
  ProblemMade,      // a new problem: grid, scenario, chart, step 1
  StepPrepared,     // a step was set up (step 4 once per extra sample)
  AnswerAccepted,   // a right answer at `step` (line and label turn red)
  AnswerDisplayed,  // the correct answer of `step` is shown
  WrongBoxOpened,   // the wrong-answer box comes up
  WrongBoxClosed,
  ExplainError,  // the tutor window shows the Explain Error page of `step`
  StrikesChanged,
  ControlsChanged,  // the control states changed
  SessionEnded,     // practice or certification left
  ProgramEnds,      // quit confirmed: the process ends
};

struct Event {
  EventKind kind;
  int step = 0;
};

class SessionHost {
 public:
  virtual ~SessionHost() = default;
  // Shows a modal message box and returns the button chosen.
  virtual Reply Show(const Message& message) = 0;
  virtual void Notify(const Event& event) { (void)event; }
  // Hourglass pointer on or off.
  virtual void Busy(bool on) { (void)on; }
  // The question of `step` as the windows show it, and the caption of an
  // option of step 4 (empty for none), for the `judged` records.
  virtual std::string QuestionShown(int step) {
    (void)step;
    return {};
  }
  virtual std::string OptionShown(int option) {
    (void)option;
    return {};
  }
};

// The template's row of the teaching cycle from a tutor's settings (the
// short test mode applied): five steps a problem, the right answers that
// certify counted down over the set's answers, "&Certificate" on the set's
// last answer shown within the strikes allowed.
shell::SessionSettings SessionRules(const ProfileSettings& settings);

// The certificate flags of a run.
struct CertificateFlags {
  bool thresholdReached = false;  // CertThresholdReached
  bool recorded = false;          // CertificateRecorded
  bool earlierRecorded = false;   // EarlierCertificateRecorded
  bool earned = false;            // CertificateEarned
};

// Answer state of the current step.
struct StepCounters {
  int attempts = 0;           // StepAttemptCount
  int formatErrors = 0;       // FormatErrorCount
  int twoPlaceRoundings = 0;  // TwoPlaceRoundingCount
};

class ChartSession : private shell::SetHooks, private shell::SessionView {
 public:
  ChartSession(const ChartProfile& profile, SessionHost& host, CertificateLibrary& library,
               RandomSource& random, StudentDetails student);
  ~ChartSession() override;
  ChartSession(const ChartSession&) = delete;
  ChartSession& operator=(const ChartSession&) = delete;

  // ---- state the windows read ----
  const ChartProfile& Profile() const { return profile_; }
  SessionMode Mode() const { return cycle_.mode(); }
  // The step of the set (1 before the first problem is made).
  int CurrentStep() const { return std::max(cycle_.step(), 1); }
  int ProblemCounter() const { return cycle_.question(); }
  // A certification's strikes; none outside one.
  int StrikeCount() const { return cycle_.certification() ? cycle_.strikes() : 0; }
  int CorrectCount() const { return cycle_.correctCount(); }
  CertificateFlags Flags() const;
  StepCounters Counters() const;
  const shell::SessionEngine& Cycle() const { return cycle_; }
  const Problem& CurrentProblem() const { return problem_; }
  const ExtraSamples& Extra() const { return extra_; }
  const SetPlan& Plan() const { return plan_; }
  const StudentDetails& Student() const { return student_; }
  ControlStates& Controls() { return controls_; }
  const ControlStates& Controls() const { return controls_; }
  bool WrongBoxUp() const { return driver_.wrongBoxUp(); }
  // The wrong-answer box's two buttons (disabled while the quit question is up).
  bool WrongBoxButtonsEnabled() const { return wrongBoxButtons_; }
  // The wrong-answer box's left button: "Display &Answer" or "Try &Again".
  std::string WrongBoxLeftCaption() const;
  // Whether the answer of a step is on show on the answer window.
  bool AnswerShown(int step) const;
  // Set while the tutor window's Close is to display the step's answer.
  bool ShowAnswerOnTutorClose() const { return showAnswerOnTutorClose_; }
  // The question and frame caption of the current step.
  std::string Question() const;
  std::string StepCaption() const;
  // The step answer and option the student has given.
  const std::string& AnswerText() const { return answerText_; }
  int SelectedOption() const { return selectedOption_; }
  int DemoStep() const { return demoStep_; }

  // ---- the student's input ----
  // The answer box's text after a change the input check accepted.
  void SetAnswerText(std::string text);
  // Step 4: 0 "In Control", 1 "Out of Control", -1 none selected.
  void SelectOption(int option);
  void SetDemoStep(int step) { demoStep_ = step; }

  // ---- commands ----
  void StartDemonstration();
  void EndDemonstration();
  // The Practice and Certification menus: the shell's commands on this
  // engine's sets (the hooks below).
  shell::SessionCommands& Commands() { return commands_; }
  // The answer window's main button.
  void Submit();
  // The answer window's end button (asks first).
  void EndButton();
  // The wrong-answer box: left button, "E&xplain Error".
  void WrongBoxLeftButton();
  void WrongBoxExplainError();
  // The answer window's Tutor button opens the tutor window.
  void OpenTutor();
  // The tutor window's Solution: its Close will display the step's answer.
  void ShowSolution();
  // The tutor window's Close: the controls come back, and the step's answer
  // is displayed when ShowAnswerOnTutorClose is set (Solution viewed, or an
  // explanation opened in certification).
  void TutorClosed();
  // Menus of the main window.
  void PrintCertificate();
  void ChooseCertificationSeries();
  // The Quit menu and every other way of closing the main window; true when
  // the program is to end.
  bool Quit();
  // The pair around message boxes and modal windows, for the windows' own use.
  void DisableControls();
  void EnableControls();

  // The toolbar tool's value for the selected cells (the profile's ToolSettings).
  Single ToolResult(const std::vector<std::string>& cells) const;

 private:
  void Notify(EventKind kind, int step = 0);
  Reply Ask(const std::string& text, Buttons buttons, Icon icon, const std::string& title = {});
  void Say(const std::string& text, Icon icon, const std::string& title = {});

  bool NewProblem();
  void SetUpUpperLimitStep();
  void SetUpLowerLimitStep();
  void SetUpProcessStateStep();
  void SetUpTypeOneErrorStep();
  void DisplayAnswer(int step);
  // The set ended: through the driver while one runs.
  void EndSession();
  // The windows of the set closed, the main window idle again.
  void CloseSessionWindows();
  void CloseCertificationFrames();
  // No problem could be drawn: the student is told and the set ends.
  void ProblemNotMade();
  // The library's calls of a hand-over (a code registered turns Certification
  // Series off).
  shell::CertificateCalls CertificateCalls();
  void RecordIfThresholdPending();
  // The step's check of what the student submitted.
  shell::Check CheckAnswer();
  void AcceptAnswer();
  void CloseWrongBox();
  // The answers of the set after the current one (step 4 is answered once
  // for each extra sample).
  int AnswersLeft() const;
  // shell::SessionView: the answer window's part of the cycle.
  std::string QuestionShown() override;
  int StepShown(int step) override;
  bool StepHasAnotherPart() override;
  int StrikesShown(int strikes) override;
  int AnswersLeft(int answersLeft) override;
  bool EarlyPassKeepsStep() override;
  std::string RecordedText(const std::string& text) override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override;
  void ShowStatus() override;
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  void ShowSubmitCaption(const std::string& caption) override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override;
  shell::CertificateCalls Certificate() override;
  // shell::SetHooks: a set starts only from idle (the demonstration is the
  // template's own mode); the control states of the set are set up before
  // the windows take them at ModeChanged.
  bool SetMayStart(shell::SessionMode mode) const override;
  void Busy(bool on) override { host_.Busy(on); }
  void PrepareSet(shell::SessionMode mode, int level) override;
  void ShowModeCaption(const std::string& caption) override;
  void DisableModeMenus() override;
  void LayOutSet(shell::SessionMode mode) override;
  void FirstProblem(shell::SessionMode mode) override;
  // Draws the problem of the question the cycle counts now.
  bool DrawProblem();
  bool SetRunning() const;

  const ChartProfile& profile_;
  SessionHost& host_;
  CertificateLibrary& library_;
  RandomSource& random_;
  StudentDetails student_;

  // The mode, the problems, steps, tries, improper formats, strikes, right answers and
  // the pass with its registration, of the set and of the run
  // (CertificateEarned).
  shell::SessionEngine cycle_;
  shell::SessionCommands commands_;
  Problem problem_;
  ExtraSamples extra_;
  SetPlan plan_;
  ControlStates controls_;
  shell::SessionDriver driver_;
  std::array<bool, 6> answerShown_{};
  bool wrongBoxButtons_ = true;
  bool closedByTryAgain_ = false;
  bool wrongBoxShowedAnswer_ = false;
  bool showAnswerOnTutorClose_ = false;
  std::string answerText_;
  int selectedOption_ = -1;
  int demoStep_ = 0;
  // The right answer's box text and value, for the box and the later steps.
  std::string rightText_;
  Single acceptedAnswer_{};
};

}  // namespace controlchart
