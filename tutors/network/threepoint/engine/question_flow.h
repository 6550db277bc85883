#pragma once
// The seven steps of a question without windows: the step state machine
// (step, item, quantity, object), what the work area shows at each item, the
// answer checks with their messages, and the answer display of a whole step
// or of one row. What follows an answer (the boxes, the offers to display the
// answer, strikes, failure, the early pass and the certificate's hand-over) is
// the shell's session driver, with the flow as its view. Every box and window
// goes through the host, so a test answers them.

#include <functional>
#include <string>
#include <vector>

#include "shell/session/session_driver.h"
#include "shell/session/session_skeleton.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/selection.h"
#include "tutors/network/threepoint/engine/answer_grid.h"
#include "tutors/network/threepoint/engine/problem_generator.h"
#include "tutors/network/threepoint/engine/selection_checks.h"
#include "tutors/network/threepoint/engine/session_state.h"

namespace threepoint {

inline constexpr const char* kSubmitCaption = shell::kSubmitAnswerCaption;
inline constexpr const char* kNextStepCaption = shell::kNextStepCaption;
inline constexpr const char* kNextProblemCaption = shell::kNextProblemCaption;
inline constexpr const char* kCertificateCaption = shell::kCertificateCaption;

// The step state of the question (one set per program).
struct FlowState {
  int stepProgress = 1;  // the item asked within the step
  int stepPart = 2;      // 1 expected time / SD, 2 variance / Z, 3 probability
  int stepItem = 0;      // activity 1..3 (a, b, c) or path 1..2
  int gridLayout = 0;
  std::string submitCaption = kSubmitCaption;
  EnteredPaths enteredPaths{};
  int enteredPathCount = 0;
};

// What the checks leave for Explain Error.
struct ExplainInputs {
  int errorCode = 0;
  int errorCount = 0;
  std::string errorDetail;
  std::string matchedPath;         // step 3
  std::string selectedActivities;  // step 5
  std::string explainedPath;       // step 5: the selection or the critical path
  double studentValue = 0;         // steps 2, 4, 6
  double correctValue = 0;
  std::string answerText;         // the answer box's text as submitted (steps 2, 4, 6, 7)
  std::string itemLabel;          // the activity or path it was asked about
  network::Network savedDrawing;  // the drawing of a wrong step 1
  std::vector<std::int16_t> savedSelection;  // node flags of a wrong step 3 or 5
};

// What the work area shows now.
struct WorkView {
  std::string instruction;  // the main window's task line
  bool panelVisible = false;
  std::string panelCaption;
  std::string itemLabel;
  bool itemLabelVisible = false;
  int itemLabelLeft = 0;      // design twips for layout classes 1, 3, 5 (0: unchanged)
  int itemLabelLeftWide = 0;  // plain twips for classes 2, 4
  bool answerEnabled = false;
  int answerResets = 0;  // raised each time the box is emptied and focused
  bool correctVisible = false;
  std::string correctText;
  AnswerGrid grid;
  enum class Area { Drawing, Selecting, Hidden } area = Area::Drawing;
  std::string areaPrompt;              // blue, at the top of the drawing area
  std::vector<std::string> areaLines;  // red lines of a shown answer
  bool highlightCritical = false;      // the critical path drawn highlighted
  bool zTableShown = false;
};

// `text` broken at blanks into lines that each measure at most `width` by
// `measure` (a single word wider than that stands on a line of its own).
std::vector<std::string> WrapToWidth(const std::string& text, double width,
                                     const std::function<double(const std::string&)>& measure);

class FlowHost {
 public:
  virtual ~FlowHost() = default;
  // A message box (forms' flags); the host locks the controls around it.
  virtual int Box(const std::string& text, int flags, const std::string& title) = 0;
  // The wrong-answer box: the host shows it and later calls TryAgain() or Explain().
  virtual void ShowWrongBox() = 0;
  // Explain Error: opens the tutor window on the explanation; false when
  // there is none to open (the answer is then displayed at once in certification).
  virtual bool OpenExplanation() { return false; }
  // Step 1's answer: the answer window with the problem's network.
  virtual void ShowDrawingAnswer() {}
  virtual void CloseAnswerWindow() {}
  virtual void CloseProblemWindow() {}
  // The shown answer is tidied away (after step 1 the problem window gets the network).
  virtual void ClearShownAnswer() {}
  // The enrolment library's certificate calls: the code shown (first time
  // or again), the pass registered.
  virtual void ShowCertCode(int firstTime) = 0;
  // Whether the code was registered (the records may stay busy).
  virtual bool RegisterCertCode() = 0;
  // The set's windows unloaded (work, problem, answer and wrong-answer box).
  virtual void CloseSessionWindows() = 0;
  // The main window between sessions.
  virtual void ReturnToIdle() = 0;
  // Draws a problem and puts it before the student for step 1
  // (QuestionFlow::BeginQuestion); its text and tables as the problem window
  // shows them.
  virtual shell::ShownPiece StartQuestion() = 0;
  virtual void Refresh() {}
};

// The question's steps on the shell's session driver: the flow checks each
// answer and sets the work area up for what is asked next; the driver
// decides, through the flow as its view, what follows an answer and writes
// the records.
class QuestionFlow final : private shell::SessionView {
 public:
  QuestionFlow(SessionState& session, const GeneratedProblem& problem, network::Network& drawing,
               network::Selection& selection, FlowHost& host);

  FlowState& State() { return f_; }
  const FlowState& State() const { return f_; }
  const ExplainInputs& Explanation() const { return e_; }
  const WorkView& View() const { return v_; }
  WorkView& View() { return v_; }
  void SetLayoutClass(int layoutClass) { layoutClass_ = layoutClass; }
  shell::SessionDriver& Driver() { return driver_; }

  // The set's first question (the shell's command has started the set).
  void FirstQuestion();
  // A new question: step 0 to step 1.
  void BeginQuestion();
  // Moves on by one item or one step and sets the work area up.
  void AdvanceStep();
  // "Submit Answer" (or Enter in the answer box) by the button's caption.
  void Submit(const std::string& answerText);
  // The wrong-answer box's buttons.
  void WrongBoxLoaded();
  void TryAgain();
  void Explain();
  // The tutor window closed after Explain Error (certification): the answer
  // is displayed; also "Solution"/"Close" asking for the display.
  void DisplayAnswer();
  // The Tutor window showed the step's solution: the step is settled and the
  // item's wrong tries count afresh; in steps 3 and 5 the answer is written into
  // the work area at once.
  void SolutionViewed();
  // End Practice / End Certification.
  void End();
  // The quit sequence: a pass not yet registered is issued first.
  void Quit();
  // Print Certificate.
  enum class PrintRoute { FromRecords, Issued };
  PrintRoute PrintCertificate();

  // For tests and the script: the text of the offer after repeated errors.
  static std::string OfferText(int step);

 private:
  // What the answer shown next stands for.
  enum class ShownFor {
    Display,       // a wrong answer's, or one the student asked to see
    Right,         // the last item of a step of items answered right: the rest of its table
    FormatStrike,  // certification: an improper format's strike, moved past at once
  };

  // shell::SessionView
  std::string QuestionShown() override;
  bool StepHasAnotherPart() override;
  bool RightMovesOn(bool rule) override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  bool Message(const shell::SessionMessage& message) override;
  void LockWork(bool locked) override;
  void ShowStatus() override { host_.Refresh(); }
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  void ShowSubmitCaption(const std::string& caption) override { f_.submitCaption = caption; }
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override { return host_.StartQuestion(); }
  void Explain(const std::string& caption) override;
  void CloseSet() override;
  void BackToIdle() override { host_.ReturnToIdle(); }
  shell::CertificateCalls Certificate() override;

  bool inSession() const;
  bool certification() const { return s_.cycle.certification(); }
  bool gridStep() const;
  void setUpStep();
  void prompt(int step, int part);
  void nextGridItem();
  void resetAnswerBox();
  shell::Check check(const std::string& text);
  shell::Check checkDrawing();
  shell::Check checkTyped(const std::string& text);
  shell::Check rightTyped(const std::string& text);
  shell::Check checkPath();
  shell::Check checkCritical();
  shell::Check checkCompletion(const std::string& text);
  shell::Check right();
  shell::Check illFormed();
  void showCorrectValue(int colour);
  void rowAnswer();
  void showStepAnswer();
  // Step 7's answer beside the answer box, the box disabled.
  void showCompletionAnswer();
  void remainderBox(int step);
  void saveSelection();
  std::string judgedTyped(const std::string& text) const;

  SessionState& s_;
  const GeneratedProblem& p_;
  network::Network& drawing_;
  network::Selection& selection_;
  FlowHost& host_;
  FlowState f_;
  ExplainInputs e_;
  WorkView v_;
  int layoutClass_ = 1;
  ShownFor shownFor_ = ShownFor::Display;
  // The confirmation of a right Z value typed with more than two decimals.
  std::string zReminder_;
  shell::SessionDriver driver_;
};

}  // namespace threepoint
