#pragma once
// The sessions of pathanalysis without windows: practice at Level A or B and
// certification, the five visible steps of a problem (critical activities,
// project length, ES/EF, LS/LF, slack) on three internal ones, the answer
// checks, the wrong-answer box's logic, strikes, the early offer to certify
// and the enrolment library's certificate calls. The windows follow the state
// through the host; every box goes through the host, so tests answer them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "shell/session/session_engine.h"
#include "shell/session/session_skeleton.h"
#include "tutors/network/lib/critical_selection.h"
#include "tutors/network/lib/cycle_session.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/lib/schedule.h"
#include "tutors/network/lib/session_calls.h"
#include "tutors/network/lib/session_kinds.h"
#include "tutors/network/lib/session_progress.h"
#include "tutors/network/pathanalysis/engine/generator.h"
#include "tutors/network/pathanalysis/engine/problem_text.h"
#include "tutors/network/pathanalysis/engine/texts.h"

namespace pathanalysis {

using network::Mode;

// What the session asks of the windows besides what every network tutor's
// session asks.
class SessionHost : public network::CycleHost {
 public:
  // The "which activity" question of step 1; returns one of the two names.
  virtual std::string ChooseActivity(const std::string& first, const std::string& /*second*/) {
    return first;
  }
};

using network::CertificateCalls;

// The captions of the Work Area's main button.
inline constexpr const char* kSubmitCaption = shell::kSubmitAnswerCaption;
using shell::kCertificateCaption;
using shell::kNextProblemCaption;
using shell::kNextStepCaption;

// The tutor's row of the teaching cycle: certifications of two problems with
// six strikes (one and two in the short test mode), practice sets of three;
// the offer to certify on the last problem, counted over the activities of
// its times, one answer more than the strikes left; an improper format is
// sent back.
shell::SessionSettings SessionRules(const SessionNumbers& numbers);

// The answers of the set left after activity `askedActivity`'s, as the early
// offer to certify counts them: the slack answers still to come; -1 outside
// the slack part of the times, where no offer is made.
int earlyOfferAnswersLeft(int timesPhase, int askedActivity, int activityCount);

// Whether a right slack answer of a certification earns the offer to certify
// at once: in the slack part of the times, the cycle's offer due with the
// slack answers still to come (activity `askedActivity` was just answered).
bool earlyOfferDue(const shell::SessionEngine& cycle, int timesPhase, int askedActivity,
                   int activityCount);

// The program's state as the session keeps it (one object per program).
// The level is -1 for none, 0 for Level A and 1 for Level B; the steps are
// 1 choose, 2 length, 3 times (by phase), 4 finished. The question text is
// the main window's question label. The question, step, tries, strikes,
// right answers, the offer to certify and the pass are the cycle's.
struct PathState : network::SessionProgress {
  PathState() { level = -1; }

  SessionNumbers numbers;
  shell::SessionEngine cycle{SessionRules(SessionNumbers{})};
  int timesPhase = 0;  // 0 ES/EF, 1 LS/LF, 2 slack
  int askedActivity = 0;
  int stepBegun = 0;  // the step whose question was last begun
  HintFlags hints;
  int prevAnswersLevel = 0;
  bool previousStepsEnabled = false;
  bool tutorEnabled = true;

  // What the windows show.
  std::string stepQuestion;  // the step-3 panel's question
  std::string badge;         // "3", "4" or "5"
  int scenario = 0;

  // The problem.
  network::Network net;
  network::PathSet paths;
  std::string criticalActivities;  // upper case, table order
  int projectLength = 0;
  bool criticalThroughDummy = false;
  bool hasDummy = false;
  network::CriticalSelection selection;
  std::string shape;
  int criticalPathNodeCount = 0;
  std::vector<AnswerRecord> answered;
  int errorKind = 0, errorValue = 0;
  GeneratorMemory generator;
};

class PathSession : public network::CycleSession<SessionHost, PathState> {
 public:
  PathSession(SessionHost& host, CertificateCalls& certificates, forms::RandomSource& random,
              SessionNumbers numbers);

  // The visible step 1..5 (0 before the first).
  int VisibleStep() const;

  // Commands(), the mode menus: Practice at Level A (0) or B (1), and Certification.
  // The demonstration runs from idle on its fixed problem (the windows
  // stage themselves) until End Demo returns to idle.
  void StartDemonstration();
  void EndDemonstration();

  // The Work Area.
  void ClickNode(int number);
  void ClickAt(double x, double y);
  // Submit Answer by its caption; the texts of the length box and the two time boxes.
  void Submit(const std::string& lengthText, const std::string& time0, const std::string& time1);
  void End();

  // The wrong-answer box's second button (WrongBoxTryAgain(), the first).
  void WrongBoxViewAnswer();
  WrongBoxCaptions WrongBoxLabels() const;
  // The Tutor window closed after a solution: the step's answer goes on the
  // Work Area and the step is over (nothing happens when it shows already).
  void DisplayAnswer();

  // The main window (with ConfirmQuit() and PrintCertificate()).
  void ChooseCertificationSeries();
  std::int32_t series = 0;

  // The answer table and previous answers as shown now.
  Rows ProblemTableRows() const;
  Rows PreviousAnswerRows() const;

 private:
  // shell::SetHooks: the level's question, the set's state.
  bool ChangeLevel(int from, int to) override;
  void EndLevel() override { host_.CloseSessionWindows(); }
  void PrepareSet(shell::SessionMode mode, int level) override;

  // shell::SessionView: the answer shown, the next step (or the next
  // activity of the times) and problem.
  std::string QuestionShown() override { return CurrentQuestionText(); }
  int StepShown(int step) override;
  bool StepHasAnotherPart() override;
  int AnswersLeft(int answersLeft) override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  void ShowWrongBox() override { host_.OpenWrongBox(); }
  shell::ShownPiece ShowAnswer() override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override { host_.CloseSessionWindows(); }
  void BackToIdle() override { ReturnToIdle(); }

  // The step the cycle stands at begins.
  void BeginStep();
  // The times of the next activity, or of the next part of the times.
  void NextActivity();
  void AskTimesQuestion();
  shell::Check CheckAnswer(const std::string& lengthText, const std::string& time0,
                           const std::string& time1);
  void ReturnToIdle();
  shell::Check CheckSelection();
  shell::Check CheckLength(const std::string& text);
  shell::Check CheckTimes(const std::string& time0, const std::string& time1);
  void RecordShownAnswer();
  shell::ShownPiece ShownProblem() const;
  std::string CurrentQuestionText() const;

  forms::RandomSource& random_;
};

}  // namespace pathanalysis
