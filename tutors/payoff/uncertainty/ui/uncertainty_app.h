#pragma once
// The decision-making under uncertainty tutor on the payoff frame: practice
// and certification sessions of five problems, each worked in its steps in
// the answer window (the criterion column or the regret tables, the choice
// of an alternative, the criterion's value), with the checks, the strikes,
// the wrong-answer box, the regret answer window, and the pass handed to the
// enrolment library.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/transcript.h"
#include "platform/forms/language/random.h"
#include "platform/forms/menu.h"
#include "shell/session/session_driver.h"
#include "tutors/payoff/lib/engine/answer_box_rules.h"
#include "tutors/payoff/lib/ui/cycle_view.h"
#include "tutors/payoff/lib/ui/payoff_frame.h"
#include "tutors/payoff/lib/ui/session_windows.h"
#include "tutors/payoff/lib/ui/tutor_form.h"
#include "tutors/payoff/uncertainty/engine/lecture_pages.h"
#include "tutors/payoff/uncertainty/engine/session.h"
#include "tutors/payoff/uncertainty/engine/steps.h"
#include "tutors/payoff/uncertainty/engine/tutor_pages.h"
#include "tutors/payoff/uncertainty/ui/demo_window.h"
#include "tutors/payoff/uncertainty/ui/windows.h"

namespace uncertainty::ui {

inline constexpr const char* kProgramTitle = "Decision Making Under Uncertainty";
inline constexpr int kModuleCode = 1;

class UncertaintyTutor final : public payoff::ui::PayoffFrame, private payoff::ui::CycleView {
 public:
  UncertaintyTutor(const payoff::ui::PayoffProgram& program, forms::RandomSource& random);
  ~UncertaintyTutor() override;

  ProblemWindow& Problem() { return *problem_; }
  AnswerWindow& Answer() { return *answer_; }
  RegretWindow& ansf4() { return *ansf4_; }
  payoff::ui::ScoreBoardWindow& ScoreBoard() { return *score_; }
  payoff::ui::TutorForm& tutor() { return *tutor_; }
  const ProblemState& State() const { return p_; }

  DemoWindow& frmDemo() { return *demo_; }
  // End Demo: the session's windows go and the backdrop comes back.
  void EndDemonstration();

  void Submit();
  void ChooseAlternative(int index);
  void EndButton();
  void OpenRegretWindow();
  void CloseRegretWindow();
  // The answer window's Tutor button (practice): the tutor window on its cover.
  void OpenTutorButton();
  // The tutor window's menus.
  void TutorHint();
  void TutorSolution();
  void TutorClose();
  // The lecture: page `page` (1 to 25) from the Lecture menu, the page
  // buttons, and the example grid's reveal button.
  void ShowLecturePage(int page);
  void LecturePageItem(int page);
  void NextLecturePage(int delta);
  void RevealNextResult();
  int CurrentLecturePage() const { return lecturePage_; }
  // Types `text` into the answer box key by key through its character rules.
  void TypeAnswer(const std::string& text);
  // Puts `text` into a cell of the answer grid when the cell can be edited.
  void SetAnswerCell(int col, int row, const std::string& text);
  // The open step's right answer put in for Submit, or at the choice the
  // right alternative chosen (the window script's `right`).
  void AnswerRight();

 protected:
  void DemonstrationMenu() override;
  bool HasDemonstration() const override { return true; }
  // shell::SetHooks: practice's counters or the score board, the windows,
  // the first problem.
  void PrepareSet(shell::SessionMode mode, int level) override;
  void LayOutSet(shell::SessionMode mode) override;
  void FirstProblem(shell::SessionMode mode) override;
  void DisableSessionWindows() override;
  void EnableSessionWindows() override;
  void CloseSessionWindows() override;

  // The frame's boxes (the cycle's go through the driver).
  using PayoffFrame::Message;

 private:
  // shell::SessionView: the prompt, the step the student sees (the regret
  // table is a part of its own of the first step), the boxes' texts, the
  // wrong-answer box, the answer shown, the steps and problems, the tutor
  // window the wrong-answer box opens.
  std::string QuestionShown() override { return question(); }
  int StepShown(int step) override { return ShownStep(p_, step); }
  bool StepHasAnotherPart() override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  void ShowWrongBox() override;
  shell::ShownPiece ShowAnswer() override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void Explain(const std::string& caption) override;

  void wire();
  void layoutModeWindows();
  void setUpStepOne();
  void setUpMaxRegretPart();
  void setUpChoiceStep();
  void setUpValueStep();
  void fillGrids();
  void showRegretsOnGrids(bool withMaximum);
  void addCriterionColumn();
  void printPrompt();
  void showCounters();
  bool checkStepAnswer();
  // How the step's answer was taken (empty cells or box, its format, right).
  shell::Check checkSubmitted();
  void endToIdle();
  void answerKeyPress(int& key);
  void answerChange();
  std::string typedAnswer() const;
  std::string question() const;
  shell::ShownPiece problemPiece() const;
  shell::ShownPiece stepPiece() const;
  std::string modeName() const;
  void boxMessage(const payoff::BoxMessage& m);
  void wireTutor();
  void openTutor(int mode);
  void tutorActivated();
  void resetTutorPage();
  void drawTutorPage(const TutorPage& page,
                     const std::function<void(platform::transcript::Shown&)>& more = {});
  void designLectureMenu();
  void drawRuledTable(const RuledTable& table, double x0, double y0);
  void fillExampleGrid(const ExampleGrid& grid);

  forms::RandomSource& random_;
  ProblemState p_;
  std::unique_ptr<ProblemWindow> problem_;
  std::unique_ptr<AnswerWindow> answer_;
  std::unique_ptr<RegretWindow> ansf4_;
  std::unique_ptr<payoff::ui::ScoreBoardWindow> score_;
  std::unique_ptr<payoff::ui::CounterWindow> question_;
  std::unique_ptr<payoff::ui::CounterWindow> stepfrm_;
  std::unique_ptr<payoff::ui::TutorForm> tutor_;
  std::unique_ptr<DemoWindow> demo_;
  std::vector<std::unique_ptr<forms::Menu>> lectureMenus_;
  std::vector<forms::Menu*> pageItems_;  // by page, from 1
  int lecturePage_ = 1;
  int revealStep_ = 1;
  ExampleGrid shownGrid_;
  std::int16_t TutorActive = 0;
  std::int16_t HintAlternative = 0;
  bool settingText_ = false;
  shell::SessionDriver driver_{cycle_, *this, {true, false}};
};

}  // namespace uncertainty::ui
