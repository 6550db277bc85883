#pragma once
// The session windows of the expected-value tutor: the problem window with
// the word problem and the payoff grid, the answer window with its answer box
// and the EMV grid of step 2, the "Previous Values" window, and the
// demonstration's window with its three buttons.

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

namespace perfectinfo::ui {

class ProblemWindow : public forms::Form {
 public:
  ProblemWindow();
  forms::Spread ss{*this, "ss"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};

 protected:
  void design() override;
};

class AnswerWindow : public forms::Form {
 public:
  AnswerWindow();
  forms::Spread ss1{*this, "ss1"};
  forms::TextBox txtAns{*this, "txtAns"};
  forms::Label lblanswer{*this, "lblanswer"};
  forms::CommandButton cmdSubmit{*this, "cmdSubmit"};
  forms::CommandButton cmdTutor{*this, "cmdTutor"};
  forms::CommandButton cmdExit{*this, "cmdExit"};
  forms::CommandButton cmdHelp{*this, "cmdHelp"};
  forms::Label Label2{*this, "Label2"};
  forms::Label lblAns{*this, "lblAns"};

  // The last text of the answer box that passed the character rules.
  std::string LastAcceptedText;
  // The answer grid's cell last clicked or made active.
  int RememberedCol = 0, RememberedRow = 0;

 protected:
  void design() override;
};

class DataWindow : public forms::Form {
 public:
  DataWindow();
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};

 protected:
  void design() override;
};

class DemoWindow : public forms::Form {
 public:
  DemoWindow();
  forms::Timer Timer1{*this, "Timer1"};
  forms::CommandButton cmdPrev{*this, "cmdPrev"};
  forms::CommandButton cmdNext{*this, "cmdNext"};
  forms::CommandButton cmdExit{*this, "cmdExit"};

 protected:
  void design() override;
};

}  // namespace perfectinfo::ui
