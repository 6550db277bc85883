#pragma once
// The session windows of the decision-making tutor: the problem window with
// the word problem and the payoff grid, the answer window with the answer
// grid, the alternatives' buttons and the answer box, and the regret answer
// window that shows the correct regret table.

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"

namespace uncertainty::ui {

// The design width of the caption over the problem grid, in twips.
inline constexpr double kGridCaptionWidth = 4200;

class ProblemWindow : public forms::Form {
 public:
  ProblemWindow();
  forms::Spread sprob{*this, "sprob"};
  forms::Label Lbl{*this, "Lbl"};
  forms::Label Label1{*this, "Label1"};

 protected:
  void design() override;
};

class AnswerWindow : public forms::Form {
 public:
  AnswerWindow();
  forms::Spread aspread{*this, "aspread"};
  forms::SSCommand pan1{*this, "pan1"};
  forms::ControlArray<forms::CommandButton> cmdbut{*this, "cmdbut"};
  forms::TextBox txtAns{*this, "txtAns"};
  forms::CommandButton cmdSubmit{*this, "cmdSubmit"};
  forms::CommandButton cmdTutor{*this, "cmdTutor"};
  forms::CommandButton cmdExit{*this, "cmdExit"};
  forms::CommandButton cmdHelp{*this, "cmdHelp"};
  forms::Label lblAns{*this, "lblAns"};
  forms::Label Label2{*this, "Label2"};
  forms::Label lbl1{*this, "lbl1"};
  forms::Label lblcap{*this, "lblcap"};

  // The last text of the answer box that passed the character check.
  std::string LastAcceptedText;

 protected:
  void design() override;
};

class RegretWindow : public forms::Form {
 public:
  RegretWindow();
  forms::Spread aspread2{*this, "aspread2"};
  forms::CommandButton cmdclose{*this, "cmdclose"};
  forms::Label Label1{*this, "Label1"};

 protected:
  void design() override;
};

}  // namespace uncertainty::ui
