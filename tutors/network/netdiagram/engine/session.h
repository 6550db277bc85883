#pragma once
// The sessions of netdiagram without windows: practice at Level 1 or 2 and
// certification, the three steps of a question (draw the network of the
// precedence table, choose the critical activities, give the length of the
// critical path), the checks, what a wrong answer leads to (the wrong-answer
// box, or after three tries the offer to display the answer), strikes, the
// offer to certify at once, and the enrolment library's certificate calls.
// The windows follow the state through the host; every box goes through the
// host, so tests answer them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/transcript_verdict.h"
#include "platform/forms/language/random.h"
#include "shell/session/session_commands.h"
#include "shell/session/session_driver.h"
#include "shell/session/session_engine.h"
#include "tutors/network/lib/cycle_session.h"
#include "tutors/network/lib/drawing_check.h"
#include "tutors/network/lib/editor.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/selection.h"
#include "tutors/network/lib/session_calls.h"
#include "tutors/network/lib/session_kinds.h"
#include "tutors/network/lib/session_progress.h"
#include "tutors/network/netdiagram/engine/problem.h"
#include "tutors/network/netdiagram/engine/texts.h"

namespace netdiagram {

using network::Mode;

// What the Tutor window is opened for from the wrong-answer box.
enum class TutorPage { ExplainError, Hint, Solution };

// What the session asks of the windows besides what every network tutor's
// session asks.
class SessionHost : public network::CycleHost {
 public:
  // The Tutor window opens on a page and returns when it is closed.
  virtual void OpenTutor(TutorPage /*page*/) {}
  // Which of a triangle's activities (indexes) a select click means; nullopt
  // ends the click without a choice.
  virtual std::optional<int> ChooseActivity(const network::Network& /*drawing*/,
                                            const std::vector<int>& candidates) {
    return candidates.empty() ? std::nullopt : std::optional<int>(candidates.front());
  }
};

using network::CertificateCalls;

// The diagnosis of the last wrong answer, for Explain Error.
struct AnswerError {
  int code = 0;  // 11-13 drawing, 21-27 critical activities, 31-33 length
  int value = 0;
  std::string text;
  // Step 2: the complete paths the choice holds (letters, the dummy left
  // out), its partial paths ("z" for the dummy), and whether the choice is
  // broken (a partial path chosen, or the start node not selected).
  std::vector<std::string> chosenPaths;
  std::vector<std::string> chosenChains;
  bool selectionBroken = false;
};

// The tutor's row of the teaching cycle: three steps a question, practice
// sets of five, certifications of five questions with three strikes (one
// and none in the short test mode); the offer to certify once the answers
// left cannot cost the pass, never with every strike used; an improper
// entry is sent back; a registration lasts for the run and a practice set
// leaves the certification's counts alone.
shell::SessionSettings SessionRules(const SessionNumbers& numbers);

// The level is 0 for Level 1 and 1 for Level 2; the steps are 1 draw, 2
// choose, 3 length. The question, step, tries, strikes, right answers and
// the pass are the cycle's.
struct NetdState : network::SessionProgress {
  SessionNumbers numbers;
  shell::SessionEngine cycle{SessionRules(SessionNumbers{})};
  bool stepThreeHintSeen = false;
  bool solutionViewed = false;

  PrecedenceProblem problem;
  network::Network drawing;  // the student's diagram
  network::Selection selection;
  AnswerError error;
  GeneratorMemory generator;
};

class NetdSession : public network::CycleSession<SessionHost, NetdState> {
 public:
  NetdSession(SessionHost& host, CertificateCalls& certificates, forms::RandomSource& random,
              SessionNumbers numbers);

  int AnswersToCertify() const { return answersToCertify(s_.numbers); }

  // Commands(), the mode menus: Practice at Level 1 (0) or Level 2 (1) (the
  // Practice menu of the short test mode starts Level 2), and Certification.

  // The Work Area.
  void Submit(const std::string& lengthText);
  void End();
  // A select click on a node of the drawing in step 2 (by number).
  void SelectNode(int number);
  // The drawing changed (editor actions in step 1).
  void DrawingChanged() { host_.Refresh(); }

  // The wrong-answer box.
  struct WrongBoxCaptions {
    std::string tryAgain, viewAnswer;
  };
  WrongBoxCaptions WrongBoxLabels() const;
  // The second button (WrongBoxTryAgain(), the first).
  void WrongBoxViewAnswer();

  // The Tutor window. Its pages set the step-3 hint flag (the hint shown, or
  // Hint 1) and give the step up with a Solution page (SolutionViewed, the
  // step's tries start again). When it has closed: in certification after a
  // wrong answer, and in practice after a Solution, the step's answer is shown.
  void StepThreeHintShown(bool seen) { s_.stepThreeHintSeen = seen; }
  void SolutionShown();
  void TutorClosed(bool fromWrongBox);

  // The main window (with ConfirmQuit() and PrintCertificate()).
  void ChooseCertificationSeries();
  std::int32_t series = 0;

  // The problem's table as the problem window shows it.
  Rows ProblemRows() const { return PrecedenceRows(s_.problem); }

 private:
  // shell::SetHooks: no set during the demonstration (the windows run it,
  // not the cycle); the level's question, the set's state; the windows
  // follow the mode at the first problem's Refresh.
  bool SetMayStart(shell::SessionMode /*mode*/) const override { return !s_.cycle.demonstration(); }
  bool ChangeLevel(int from, int to) override;
  void PrepareSet(shell::SessionMode mode, int level) override;

  // shell::SessionView: the driver's boxes through the host, the answer
  // shown, the next step and problem.
  std::string QuestionShown() override { return s_.questionText; }
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override {}

  // The step the cycle stands at begins.
  void BeginStep();
  shell::Check CheckAnswer(const std::string& lengthText);
  shell::Check CheckDrawing();
  shell::Check CheckCriticalActivities();
  shell::Check CheckPathLength(const std::string& text);
  shell::ShownPiece ShownProblem() const;

  forms::RandomSource& random_;
};

// The step-2 judgement of a selection on the student's drawing: 0 right, or
// the codes 21-27 with their value and text.
AnswerError JudgeCriticalChoice(const network::Network& drawing,
                                const network::Selection& selection,
                                const PrecedenceProblem& problem);
// The step-3 judgement of a typed length: 0 right, or the codes 31-33.
AnswerError JudgeLength(const std::string& text, int projectLength);
// The chosen activities as the transcript lists them ("b d f", "dummy").
std::string ChosenListing(const network::Network& drawing, const network::Selection& selection);

}  // namespace netdiagram
