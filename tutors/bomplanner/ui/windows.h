#pragma once
// The windows of the requirements tutor: the main window formMDI (menus,
// tool bar with the problem, step and strike counters and the three answer
// buttons), the problem window Task, the work area user (tree picture,
// branch and level buttons, answer grid), the correct-answer box, and the
// windows that show an answer: a tree window (Solution, treeans) and a grid
// window (Step2Ans, billans, bomplannerans).

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/spread.h"
#include "platform/forms/threed.h"
#include "platform/forms/timer.h"

namespace bomplanner::ui {

class MainWindow : public forms::MDIForm {
 public:
  MainWindow();

  forms::PictureBox Picture1{*this, "Picture1"};  // the backdrop
  forms::PictureBox toolbar{*this, "toolbar"};
  forms::SSCommand calculator{*this, "calculator"};
  forms::SSCommand calcHelpButn{*this, "calcHelpButn"};  // hidden: the calculator's help
  forms::SSFrame Frame3D1{*this, "Frame3D1"};
  forms::Label Label6{*this, "Label6"};
  forms::Label problem{*this, "problem"};
  forms::Label lblproblem{*this, "lblproblem"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label3{*this, "Label3"};
  forms::SSCommand Command3D1{*this, "Command3D1"};  // the product tree answer
  forms::SSCommand Command3D3{*this, "Command3D3"};  // the bill of materials answer
  forms::SSCommand Command3D2{*this, "Command3D2"};  // the master schedule answer
  forms::SSFrame Frame3D2{*this, "Frame3D2"};
  forms::Label Label7{*this, "Label7"};
  forms::Label Label8{*this, "Label8"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};

  forms::Menu mnudemo{*this, "mnudemo"};
  forms::Menu mnupract{*this, "mnupract"};
  forms::Menu mnucert{*this, "mnucert"};
  forms::Menu mnuopt{*this, "mnuopt"};
  forms::Menu mnucalc{*this, "mnucalc"};
  forms::Menu mnucalchelp{*this, "mnucalchelp"};  // hidden
  forms::Menu mnusep1{*this, "mnusep1"};
  forms::Menu mnusize{*this, "mnusize"};
  forms::Menu mnusep2{*this, "mnusep2"};
  forms::Menu mnutree{*this, "mnutree"};
  forms::Menu mnubill{*this, "mnubill"};
  forms::Menu mnumaster{*this, "mnumaster"};
  forms::Menu mnusep3{*this, "mnusep3"};
  forms::Menu mnuprint{*this, "mnuprint"};
  forms::Menu mnucertseries{*this, "mnucertseries"};
  forms::Menu mnusep4{*this, "mnusep4"};
  forms::Menu mnusound{*this, "mnusound"};  // hidden, checked; nothing reads it
  forms::Menu mnuabout{*this, "mnuabout"};
  forms::Menu mnuquit{*this, "mnuquit"};
  forms::Menu mnunewprob{*this, "mnunewprob"};  // hidden: the next problem

  // An answer button of the tool bar: enabled with its coloured picture once
  // its step has been answered, else disabled with its grey one.
  void SetAnswerButton(forms::SSCommand& button, bool answered);
  void ResetAnswerButtons();
  // A step answered (or its answer shown): its review button and menu item
  // come on (the tree's with step 2, the bill's with 3, the plan's with 4).
  void MarkAnswered(int step);
  // The calculator's and the backdrop's pictures.
  void LoadPictures();

 protected:
  void design() override;
};

// The problem window's height and its grid's (twips of the design): the
// grid shows its eleven rows whole, each as high as the grid's type needs,
// and the window is as much taller than the work area as the question
// below the grid needs.
inline constexpr double kTaskHeight = 6200;
inline constexpr double kTaskTop = 50;
inline constexpr double kProblemGridTop = 1215;
inline constexpr double kProblemGridHeight = 3360;
// The problem grid's rows as its type draws them (points); lower only where
// the question below needs their room.
inline constexpr double kProblemRowPoints = 12.75;

class TaskWindow : public forms::Form {
 public:
  TaskWindow();
  forms::Label PROBLEM{*this, "PROBLEM"};
  forms::Spread ProbSpread{*this, "ProbSpread"};
  forms::Label Step{*this, "Step"};
  forms::Label question{*this, "question"};

  // Places the grid, the step's label and the question in the window's
  // inside for the texts they hold (again after a text changes).
  void LayOutInside();

 protected:
  void design() override;

 private:
  double gridHeight_ = 0;  // the grid's height at this screen class
};

// The work area's button panel: its height, and how far its top stands
// above the window's foot (twips of the design).
inline constexpr double kPanelHeight = 1515;
inline constexpr double kPanelFromFoot = 1915;

class WorkArea : public forms::Form {
 public:
  WorkArea();
  forms::PictureBox Picture1{*this, "Picture1"};  // the tree picture
  // The keyboard's cross in the tree picture.
  forms::Line Linehozl{*this, "Linehozl"};
  forms::Line linevert{*this, "linevert"};
  forms::VScrollBar VScroll1{*this, "VScroll1"};
  forms::HScrollBar HScroll1{*this, "HScroll1"};
  forms::Spread bill{*this, "bill"};
  // The button panel under the tree or the grid: it keeps to the window's
  // foot and stands centred when the window is enlarged.
  forms::PictureBox Picture5{*this, "Picture5"};
  forms::Label Label3{*this, "Label3"};
  forms::ControlArray<forms::CommandButton> Command1{*this, "Command1"};
  forms::CommandButton cmdreset{*this, "cmdreset"};
  forms::CommandButton CmdUndo{*this, "CmdUndo"};
  forms::CommandButton cmddelete{*this, "cmddelete"};
  // The level buttons: pictures of an arrow up and down.
  forms::SSCommand up3d{*this, "up3d"};
  forms::SSCommand down3d{*this, "down3d"};
  forms::CommandButton cmdhelp{*this, "cmdhelp"};
  forms::CommandButton cmdsubmit{*this, "cmdsubmit"};
  forms::CommandButton cmdtutor{*this, "cmdtutor"};
  forms::CommandButton CMDEND{*this, "CMDEND"};

 protected:
  void design() override;
};

class CorrectBox : public forms::Form {
 public:
  CorrectBox();
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::CommandButton Command3D1{*this, "Command3D1"};
  forms::Timer Timer1{*this, "Timer1"};
  bool wingsOpen = false;

 protected:
  void design() override;

 private:
  void drawWings();
};

// A window that shows a tree (Solution: "Correct Answer"; treeans: "Product Tree").
class TreeWindow : public forms::Form {
 public:
  TreeWindow(std::string name, std::string caption, bool closeButton);
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Label Label1{*this, "Label1"};
  forms::CommandButton Command1{*this, "Command1"};

 protected:
  void design() override;

 private:
  std::string caption_;
  bool closeButton_;
};

// A window that shows a grid (Step2Ans, billans, bomplannerans).
class GridWindow : public forms::Form {
 public:
  GridWindow(std::string name, std::string caption, bool closeMenu);
  forms::Spread bill{*this, "bill"};
  forms::Label Label1{*this, "Label1"};
  forms::Menu mnuclose{*this, "mnuclose"};

 protected:
  void design() override;

 private:
  std::string caption_;
  bool closeMenu_;
};

}  // namespace bomplanner::ui
