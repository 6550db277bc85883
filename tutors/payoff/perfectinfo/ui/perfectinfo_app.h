#pragma once
// The expected value of perfect information tutor on the payoff frame:
// practice and certification sessions of five problems, each worked in three
// steps in the answer window (the expected value under certainty, the EMV
// column, the value of perfect information), with the checks, the strikes,
// the wrong-answer box, the Previous Values window, the tutor window's
// lecture, hints and solutions, the demonstration, and the pass handed to
// the enrolment library. What follows an answer is the shell's session
// driver, which asks it of the windows through the family's CycleView.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/language/random.h"
#include "platform/forms/threed.h"
#include "shell/session/session_driver.h"
#include "tutors/payoff/lib/engine/answer_box_rules.h"
#include "tutors/payoff/lib/ui/cycle_view.h"
#include "tutors/payoff/lib/ui/payoff_frame.h"
#include "tutors/payoff/lib/ui/session_windows.h"
#include "tutors/payoff/perfectinfo/engine/program_state.h"
#include "tutors/payoff/perfectinfo/engine/session.h"
#include "tutors/payoff/perfectinfo/engine/tutor_views.h"
#include "tutors/payoff/perfectinfo/ui/tutor_window.h"
#include "tutors/payoff/perfectinfo/ui/windows.h"

namespace perfectinfo::ui {

inline constexpr const char* kProgramTitle = "Expected Value of Perfect Information";
inline constexpr int kModuleCode = 4;

class PerfectInfoTutor final : public payoff::ui::PayoffFrame, private payoff::ui::CycleView {
 public:
  PerfectInfoTutor(const payoff::ui::PayoffProgram& program, forms::RandomSource& random);
  ~PerfectInfoTutor() override;

  ProblemWindow& Problem() { return *problem_; }
  AnswerWindow& Answer() { return *answer_; }
  DataWindow& frmdata() { return *data_; }
  TutorWindow& tutor() { return *tutor_; }
  DemoWindow& Demo() { return *demo_; }
  payoff::ui::ScoreBoardWindow& scoreboard() { return *score_; }
  const ProgramState& State() const { return g_; }
  forms::SSCommand& cmdStepAns() { return *cmdStepAns_; }

  void Submit();
  void EndButton();
  void TutorButton();
  void ShowPreviousValues();
  // Types `text` into the answer box key by key through its character rules.
  void TypeAnswer(const std::string& text);
  // Ctrl+V in the answer box with `text` on the clipboard.
  void PasteAnswer(const std::string& text);
  // Puts `text` into a cell of the answer grid when the cell can be edited.
  void SetAnswerCell(int col, int row, const std::string& text);
  // The open step's right answer put in for Submit (the window script's `right`).
  void AnswerRight();
  // Enter in the answer grid.
  void GridEnter();
  // The tutor window's menus and buttons (a hidden or grayed one does nothing).
  void TutorPage(int page);
  void TutorNextPage(int delta);
  void TutorHint(int number);
  void TutorSingleHint();
  void TutorHintButton();
  void TutorSolution();
  void TutorClose();
  // The demonstration's buttons.
  void DemoNext(int delta);
  void DemoEnd();

 protected:
  // The short test mode token of the command line; the Previous Values
  // button's pictures once the main window is up.
  void ReadCommandLine(std::string_view commandLine) override;
  void Started() override;
  void DemonstrationMenu() override;
  bool HasDemonstration() const override { return true; }
  // shell::SetHooks: the row of the set, practice's counters and steps, the
  // Options item of the program off too, the windows, the first problem.
  void PrepareSet(shell::SessionMode mode, int level) override;
  void DisableModeMenus() override;
  void LayOutSet(shell::SessionMode mode) override;
  void FirstProblem(shell::SessionMode mode) override;
  void DisableSessionWindows() override;
  void EnableSessionWindows() override;
  void CloseSessionWindows() override;
  void AboutClosed() override;

  // The frame's boxes (the cycle's go through the driver).
  using PayoffFrame::Message;

 private:
  // shell::SessionView: the step's question, the boxes' texts, the
  // wrong-answer box and the tutor window it opens, the answer shown, the
  // steps and problems, the Previous Values closed with the set.
  std::string QuestionShown() override;
  std::string BoxText(shell::SessionBox box, const std::string& rowText) override;
  void ShowWrongBox() override;
  void Explain(const std::string& caption) override;
  shell::ShownPiece ShowAnswer() override;
  shell::ShownPiece NextStep() override;
  shell::ShownPiece NextProblem() override;
  void CloseSet() override;

  void wire();
  void designToolbar(payoff::ui::ParentWindow& m);
  void resetPreviousValues();
  void layoutModeWindows();
  void endToIdle();
  bool pending() const;
  void drawProblem();
  void fillAnswerGrid();
  void printQuestion();
  void showCounters();
  bool checkStepAnswer();
  // How the step's answer was taken (an empty box or cell, its format, right).
  shell::Check checkSubmitted();
  void answerKeyPress(int& key);
  void answerKeyDown(int& keyCode, int shift);
  void answerChange();
  void pasteInto(const std::string& clipboard);
  void boxMessage(const payoff::BoxMessage& m);
  std::string typedAnswer() const;
  shell::ShownPiece problemPiece();
  shell::ShownPiece stepPiece();
  void recordData();
  // The tutor window.
  void wireTutor();
  void openTutor();
  void tutorActivated();
  void placeTutor();
  void resetTutorPage();
  void showLecturePage();
  void showHint();
  void showSolution();
  void drawView(const TutorView& view);
  void fillTutorGrid(const ViewGrid& grid);
  // The demonstration.
  void wireDemo();
  void showDemoPage();
  void demoTimer();
  void demoProblem();
  void demoAnswerWindow(int step);
  void demoWrongBox(bool certification);
  void recordDemo(const std::string& text);

  forms::RandomSource& random_;
  ProgramState g_;
  std::unique_ptr<ProblemWindow> problem_;
  std::unique_ptr<AnswerWindow> answer_;
  std::unique_ptr<DataWindow> data_;
  std::unique_ptr<TutorWindow> tutor_;
  std::unique_ptr<DemoWindow> demo_;
  std::unique_ptr<payoff::ui::ScoreBoardWindow> score_;
  std::unique_ptr<payoff::ui::CounterWindow> question_;
  std::unique_ptr<payoff::ui::CounterWindow> frmstep_;
  std::unique_ptr<forms::SSCommand> cmdStepAns_;
  std::unique_ptr<forms::SSCommand> cmdstepans1_;
  bool settingText_ = false;
  // Why the EMV column was sent back (empty: the answer box was empty).
  std::string emvRefusal_;
  shell::SessionDriver driver_{cycle_, *this, {true, true}};
};

}  // namespace perfectinfo::ui
