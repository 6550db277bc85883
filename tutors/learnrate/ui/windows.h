#pragma once
// The windows of the learning-curve tutor: the main window frmparent (the
// backdrop picture, the tool bar with the calculator and the two table
// buttons, the menus), the answer form ansfrm "Estimate", the data form
// probfrm "Data" on which the word problem is printed, the question counter
// Qnumber of practice, and the LcTable window tablefrm with its grid.

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "shell/forms/scoreboard.h"

namespace learnrate::ui {

inline constexpr const char* kTitle = "Zidovive Curves";

// Whether the font factor is this one of the standard ones.
inline bool IsFactor(float fontFactor, double factor) {
  return fontFactor > factor - 0.001 && fontFactor < factor + 0.001;
}

class MainWindow : public forms::MDIForm {
 public:
  MainWindow();

  forms::PictureBox Picture1{*this, "Picture1"};  // the backdrop
  forms::PictureBox toolbar{*this, "toolbar"};
  forms::SSCommand calculator{*this, "calculator"};
  forms::SSCommand calcHelpButn{*this, "calcHelpButn"};
  // table(0) the LcTable, table(1) the table help.
  forms::ControlArray<forms::SSCommand> table{*this, "table"};

  forms::Menu mnudemo{*this, "mnudemo"};
  forms::Menu mnupractice{*this, "mnupractice"};
  forms::Menu mnucertify{*this, "mnucertify"};
  forms::Menu mnuoptions{*this, "mnuoptions"};
  forms::Menu mnutable{*this, "mnutable"};
  forms::Menu mnutablehelp{*this, "mnutablehelp"};
  forms::Menu mnuseperator1{*this, "mnuseperator1"};
  forms::Menu mnutoolbar{*this, "mnutoolbar"};
  forms::Menu mnucalculator{*this, "mnucalculator"};
  forms::Menu mnucalchelp{*this, "mnucalchelp"};
  forms::Menu mnuseperator2{*this, "mnuseperator2"};
  forms::Menu printCertificate{*this, "printCertificate"};
  forms::Menu mnucertseries{*this, "mnucertseries"};
  forms::Menu mnuseperator3{*this, "mnuseperator3"};
  forms::Menu aboutModule{*this, "aboutModule"};
  forms::Menu mnuquit{*this, "mnuquit"};

 protected:
  void design() override;
};

class AnswerForm : public forms::Form {
 public:
  AnswerForm();

  forms::Label lable1{*this, "lable1"};  // the question
  forms::Label anslabel{*this, "anslabel"};
  forms::TextBox answerbox{*this, "answerbox"};
  forms::Label lblper{*this, "lblper"};
  forms::Label correctanslbl{*this, "correctanslbl"};
  forms::Label correctansbox{*this, "correctansbox"};
  forms::Label lblper1{*this, "lblper1"};
  forms::CommandButton submit{*this, "submit"};
  forms::CommandButton tutor{*this, "tutor"};
  forms::CommandButton Endpractice{*this, "Endpractice"};

  // Read at load: the session mode (1 demonstration, 3 certification).
  int SessionMode = 0;

 protected:
  void design() override;
};

class DataForm : public forms::Form {
 public:
  DataForm();
  int SessionMode = 0;

 protected:
  void design() override;
};

class QuestionCounter : public forms::Form {
 public:
  QuestionCounter();
  forms::Label qnum{*this, "qnum"};
  forms::Label totalQs{*this, "totalQs"};
  // Places the number and its " of 10" at `numberLeft` and `ofLeft`, the
  // second kept clear of the first's text.
  void Place(double numberLeft, double ofLeft);
  // Shows question `n`: the first as "1" at the design places, a later one
  // with one leading blank, from 10 on moved left and its " of 10" 60
  // further right; the " of 10" always kept clear of the number's text.
  void ShowNumber(int n);
  int QuestionsPerSession = 10;

 protected:
  void design() override;
};

// The main LcTable window (a child of the main window, loaded hidden) or,
// with `second`, the second one, a window of its own over the table help.
class TableForm : public forms::Form {
 public:
  explicit TableForm(bool second = false);
  forms::Spread Table{*this, "Table"};
  forms::CommandButton tableclose{*this, "tableclose"};

  // Fills the grid with the LcTable's cells (the hourglass meanwhile).
  void FillLcTable();
  // Widens every column that its widest text would not fit.
  void FitColumns();

 protected:
  void design() override;

 private:
  void resized();
  bool second_;
};

// The score board's layout in this program: question, out of, strikes
// allowed and strikes, each value underlined.
const shell::ScoreBoardLayout& LearnrateScoreBoardLayout();

}  // namespace learnrate::ui
