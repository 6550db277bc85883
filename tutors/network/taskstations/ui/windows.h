#pragma once
// The windows of the line-balancing tutor: the main window MDIForm1 (menus,
// tool bar with the calculator, the context-hint button and hint line and
// the DATA button, backdrop picture), and the children it holds during a
// session: Problem Description, Status, Work Area, Idle Times, Details of
// Previous Steps and Answer. The windows only lay out their controls; what
// they do is the program's (tasks_app.h).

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
#include "shell/pages/demo_frame.h"
#include "shell/forms/scoreboard.h"

namespace taskstations::ui {

// The face of the tool bar's hint button: a light bulb, lit while a session
// runs (the button can be clicked) and grey while none runs.
void DrawHintBulb(forms::PictureBox& box, bool lit);

class MainWindow : public forms::MDIForm {
 public:
  MainWindow();

  forms::PictureBox Panel3D1{*this, "Panel3D1"};     // the tool bar
  forms::SSCommand Command3D1{*this, "Command3D1"};  // calculator
  forms::PictureBox Picture1{*this, "Picture1"};     // the hint button in a session
  forms::PictureBox Picture2{*this, "Picture2"};     // its idle image
  forms::Label HintBox{*this, "HintBox"};
  forms::SSCommand cmdStepAns{*this, "cmdStepAns"};  // DATA
  forms::PictureBox ProfPic{*this, "ProfPic"};

  forms::Menu demomenu{*this, "demomenu"};
  forms::Menu pracmenu{*this, "pracmenu"};
  forms::Menu certmode{*this, "certmode"};
  forms::Menu optionmenu{*this, "optionmenu"};
  forms::Menu mnuSolData{*this, "mnuSolData"};
  forms::Menu mnuPreChart{*this, "mnuPreChart"};
  forms::Menu mnuAxes{*this, "mnuAxes"};
  forms::Menu mnuoptcal{*this, "mnuoptcal"};
  forms::Menu mSep1{*this, "mSep1"};
  forms::Menu mnuprint{*this, "mnuprint"};
  forms::Menu cert{*this, "cert"};
  forms::Menu mSep2{*this, "mSep2"};
  forms::Menu mnuoptabt{*this, "mnuoptabt"};
  forms::Menu mnuDrawTool{*this, "mnuDrawTool"};
  forms::Menu mDrawUndo{*this, "mDrawUndo"};
  forms::Menu mDrawMove{*this, "mDrawMove"};
  forms::Menu mDrawLine{*this, "mDrawLine"};
  forms::Menu mDrawRect{*this, "mDrawRect"};
  forms::Menu mDrawErase{*this, "mDrawErase"};
  forms::Menu quitmenu{*this, "quitmenu"};

 protected:
  void design() override;
};

class ProblemWindow : public forms::Form {
 public:
  ProblemWindow();
  forms::Label Label1{*this, "Label1"};
  forms::Spread Grid1{*this, "Grid1"};

 protected:
  void design() override;
};

class StatusWindow : public forms::Form {
 public:
  StatusWindow();
  forms::Label Label1{*this, "Label1"};
  forms::Label prob_lbl{*this, "prob_lbl"};
  forms::Label Label2{*this, "Label2"};
  forms::Label step_lbl{*this, "step_lbl"};

 protected:
  void design() override;
};

class WorkArea : public forms::Form {
 public:
  WorkArea();
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  // imgtool(0..4): Move, Circle (hidden), Line, Rect, Erase.
  forms::ControlArray<forms::SSRibbon> imgtool{*this, "imgtool"};
  forms::SSCommand cmdUndo{*this, "cmdUndo"};
  forms::Label Label5{*this, "Label5"};              // tool tip
  forms::CommandButton Command3{*this, "Command3"};  // Clear
  forms::CommandButton Command1{*this, "Command1"};  // Help
  forms::Label Label7{*this, "Label7"};
  forms::Label lbl_stcount{*this, "lbl_stcount"};
  forms::Label QuestionLbl{*this, "QuestionLbl"};
  forms::ControlArray<forms::Label> lblAns{*this, "lblAns"};  // "Answer:", "Correct Answer:"
  forms::TextBox submitText{*this, "submitText"};
  forms::ControlArray<forms::Label> Label1{*this, "Label1"};  // the two "%" signs
  forms::Label a_text{*this, "a_text"};
  forms::CommandButton Command4{*this, "Command4"};  // Submit Answer
  forms::CommandButton Command5{*this, "Command5"};  // Tutor
  forms::CommandButton Command6{*this, "Command6"};  // End Practice

 protected:
  void design() override;
};

class IdleTableWindow : public forms::Form {
 public:
  IdleTableWindow();
  forms::Label Label1{*this, "Label1"};
  forms::Spread grid1{*this, "grid1"};

 protected:
  void design() override;
};

class StepDetailsWindow : public forms::Form {
 public:
  StepDetailsWindow();
  // Label1 / Label2 (0..5): Total Task Time, Cycle Time, Minimum Number of
  // Stations, Total Idle Time, Idle Time Percentage, Actual Number of Stations.
  forms::ControlArray<forms::Label> Label1{*this, "Label1"};
  forms::ControlArray<forms::Label> Label2{*this, "Label2"};

  // The window's height decides how many rows show: a row shows when it
  // stands wholly inside the window, the rows below are hidden (also on
  // every resize).
  void ShowRowsThatFit();

 protected:
  void design() override;
};

// The score board's design: 4095 x 1240 twips, the question and the step
// ("out of 7") side by side over the strikes allowed and the strikes.
const shell::ScoreBoardLayout& ScoreBoardDesign();

// The height of Details of Previous Steps (twips at design) at a step, at
// the screen's font factor; and in the demonstration.
double StepDetailsHeight(int step, float fontFactor);
double DemoStepDetailsHeight(float fontFactor);

class AnswerWindow : public forms::Form {
 public:
  AnswerWindow();
  forms::PictureBox Draw_Area{*this, "Draw_Area"};

 protected:
  void design() override;
};

// The drawing tools' Help window frmHelp: an introduction strip, the tool
// buttons tool1 (0 Rect, 1 Move, 2 Circle (hidden), 3 Line, 4 Erase, 5 Undo),
// the text of the pressed button and a red line pointing at it.
class HelpWindow : public forms::Form {
 public:
  HelpWindow();
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::ControlArray<forms::SSRibbon> tool1{*this, "tool1"};
  forms::Label hlpLbl{*this, "hlpLbl"};
  forms::Line Line1{*this, "Line1"};
  forms::Menu mnuClose{*this, "mnuClose"};

 protected:
  void design() override;
};

// The Demo window frmDemo1: the shell's demonstration frame with its three
// buttons along the bottom and Timer1 (1 s) for the wrong-answer box's caption.
class DemoWindow : public shell::DemoFrame {
 public:
  DemoWindow();

 protected:
  void design() override;
};

}  // namespace taskstations::ui
