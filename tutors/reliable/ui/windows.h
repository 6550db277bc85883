#pragma once
// The windows of the tutor: the main window Form_StartUp (backdrop, tool bar,
// menus), the drawing of the system for levels A and B (Systems), the
// counters (Qnumber, frmLevel, STATUS), the problem of level C (frmProblem)
// and the answer box of levels A and B (ReliabilityBox).

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"

namespace reliable::ui {

class MainWindow : public forms::MDIForm {
 public:
  MainWindow();

  forms::PictureBox Picture1{*this, "Picture1"};  // the backdrop picture
  forms::PictureBox pict_toolbar{*this, "pict_toolbar"};
  forms::SSCommand calculator{*this, "calculator"};
  forms::SSCommand calcHelpButn{*this, "calcHelpButn"};
  forms::PictureBox Picture2{*this, "Picture2"};

  forms::Menu mnuDemo{*this, "mnuDemo"};
  forms::Menu mnuPractice{*this, "mnuPractice"};
  forms::Menu mnuLevelA{*this, "mnuLevel_1"};
  forms::Menu mnuLevelB{*this, "mnuLevel_2"};
  forms::Menu mnuLevelC{*this, "mnuLevel_3"};
  forms::Menu DummyPract{*this, "DummyPract"};
  forms::Menu mnuCertify{*this, "mnuCertify"};
  forms::Menu mnuOptions{*this, "mnuOptions"};
  forms::Menu mnuToolbar{*this, "mnuToolbar"};
  forms::Menu mnuCalc{*this, "mnuCalc"};
  forms::Menu mnuCalcHelp{*this, "mnuCalcHelp"};
  forms::Menu mnuSep1{*this, "mnuSep1"};
  forms::Menu mnuPrint{*this, "mnuPrint"};
  forms::Menu mnuSeries{*this, "mnuSeries"};
  forms::Menu mnuSep2{*this, "mnuSep2"};
  forms::Menu mnuAbout{*this, "mnuAbout"};
  forms::Menu mnuTools{*this, "mnuTools"};
  forms::Menu mnuAxes{*this, "mnuAxes"};
  forms::ControlArray<forms::Menu> mnuTool{*this, "mnuTool"};
  forms::Menu mnuQuit{*this, "mnuQuit"};

  forms::Menu& Level(int level) {
    return level == 1 ? mnuLevelA : level == 2 ? mnuLevelB : mnuLevelC;
  }

 protected:
  void design() override;
};

// "System": the drawing of a level-A or level-B system, in a user scale of 5400 x 2100.
class SystemsWindow : public forms::Form {
 public:
  SystemsWindow();
  forms::Label lblmat1{*this, "lblmat1"};
  forms::Label lblback{*this, "lblback"};
  forms::Label lblswitch{*this, "lblswitch"};
  forms::Label lblcomponents{*this, "lblcomponents"};
  forms::Label lblsub{*this, "lblsub"};

  void ShowLegend(bool on);

 protected:
  void design() override;
};

// "Question": the question number of levels A and B.
class QuestionWindow : public forms::Form {
 public:
  QuestionWindow();
  forms::Label qnum{*this, "qnum"};
  forms::Label totalQs{*this, "totalQs"};
  // Shows question `number`, its "of" kept clear of it.
  void ShowQuestion(int number);

 protected:
  void design() override;
};

// "Step": the step of level B.
class StepWindow : public forms::Form {
 public:
  StepWindow();
  forms::Label lblStep{*this, "lblStep"};
  forms::Label Label1{*this, "Label1"};

 protected:
  void design() override;
};

// "Status": question and step of level-C practice.
class StatusWindow : public forms::Form {
 public:
  StatusWindow();
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::Label prob_lbl{*this, "prob_lbl"};
  forms::Label step_lbl{*this, "step_lbl"};
  forms::Line Line1{*this, "Line1"};
  forms::Line Line2{*this, "Line2"};

 protected:
  void design() override;

 private:
  void resized();
};

// "Problem Description": the word problem or the table of level C.
class ProblemWindow : public forms::Form {
 public:
  ProblemWindow();
  forms::Label lblProblem{*this, "lblProblem"};
  forms::Spread Grid1{*this, "Grid1"};

  void ShowWordProblem(const std::string& text);
  void ShowTableProblem(const std::string& text, const std::vector<std::vector<std::string>>& rows);

 protected:
  void design() override;

 private:
  void applyTableSizes();
  bool table_ = false;
};

// "Reliability": the answer box of levels A and B.
class AnswerBox : public forms::Form {
 public:
  AnswerBox();
  forms::Label Matter1{*this, "Matter1"};
  forms::Label lblanswerbox1{*this, "lblanswerbox1"};
  forms::TextBox answerbox1{*this, "answerbox1"};
  forms::Label lblcorrectans1{*this, "lblcorrectans1"};
  forms::Label correctans1{*this, "correctans1"};
  forms::CommandButton okbutn{*this, "okbutn"};
  forms::CommandButton tutrbutn{*this, "tutrbutn"};
  forms::CommandButton killbutn{*this, "killbutn"};

  // The last text that passed the change filter.
  std::string LastValidText;

 protected:
  void design() override;
};

}  // namespace reliable::ui
