#pragma once
// frmMDI: the three-estimate tutor's main window (an MDI form, maximised):
// the tool bar with the calculator and z-table buttons and the step prompt,
// the background picture shown between sessions, and the menus of the
// modes, the options and Quit.

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"

namespace threepoint::ui {

class ThreePointTutor;

class MainWindow : public forms::MDIForm {
 public:
  explicit MainWindow(ThreePointTutor& app);

  forms::PictureBox Picture1{*this, "Picture1"};     // the tool bar
  forms::SSCommand Command3D1{*this, "Command3D1"};  // calculator
  forms::SSCommand Command3D2{*this, "Command3D2"};  // calculator help, never shown
  forms::SSCommand Command3D3{*this, "Command3D3"};  // z table
  forms::PictureBox Picture2{*this, "Picture2"};     // the step prompt
  forms::Label lblQ0{*this, "lblQ0"};
  forms::Label lblQ1{*this, "lblQ1"};
  forms::Label lblQ2{*this, "lblQ2"};
  forms::PictureBox ProfPic{*this, "ProfPic"};  // the background picture

  forms::Menu mDemo{*this, "mDemo"};
  forms::Menu mPractice{*this, "mPractice"};
  forms::Menu mCertify{*this, "mCertify"};
  forms::Menu mOptions{*this, "mOptions"};
  forms::Menu mCalc{*this, "mCalc"};
  forms::Menu mCalcHelp{*this, "mCalcHelp"};
  forms::Menu ztable{*this, "ztable"};
  forms::Menu sep1{*this, "sep1"};
  forms::Menu mPrint{*this, "mPrint"};
  forms::Menu cert{*this, "cert"};
  forms::Menu sep2{*this, "sep2"};
  forms::Menu mABout{*this, "mABout"};
  forms::Menu mQuit{*this, "mQuit"};

  // The five top menus.
  void TopMenus(bool enabled);
  // Shows or hides the step prompt (its box and the "Q ... for step" labels).
  void StepPrompt(bool visible);

 protected:
  void design() override;

 private:
  void loaded();
  ThreePointTutor& app_;
};

}  // namespace threepoint::ui
