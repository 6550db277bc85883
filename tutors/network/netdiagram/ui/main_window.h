#pragma once
// frmMDI: the main window of netdiagram, an MDI frame with the title
// picture, the tool bar (calculator, the question labels, the hidden level
// indicator) and the menus: Demonstration, Practice (Level 1, Level 2) and
// its hidden twin, Certification, Options (Student's Precedence Table,
// Calculator, the hidden Calculator Help, Print Certificate, Certification
// Series, About Module) and Quit.

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"
#include "tutors/network/lib/main_frame.h"

class QShortcut;

namespace netdiagram::ui {

class NetdTutor;

class MainWindow : public forms::MDIForm {
 public:
  explicit MainWindow(NetdTutor& app);

  forms::PictureBox Picture1{*this, "Picture1"};  // the tool bar
  forms::PictureBox ProfPic{*this, "ProfPic"};    // the title picture
  forms::SSCommand Command3D1{*this, "Command3D1"};
  forms::SSCommand Command3D2{*this, "Command3D2"};
  forms::PictureBox PicD{*this, "PicD"};  // the level panel the demonstration shows
  forms::Label lbld0{*this, "lbld0"};
  forms::Label lbld1{*this, "lbld1"};
  forms::Label lblQ0{*this, "lblQ_0"};
  forms::Label lblQ1{*this, "lblQ_1"};
  forms::Label lblQ2{*this, "lblQ_2"};

  forms::Menu mDemo{*this, "mDemo"};
  forms::Menu dpractice{*this, "dpractice"};
  forms::Menu mPractice{*this, "mPractice"};
  forms::Menu mPrac1{*this, "mPrac1"};
  forms::Menu mPrac2{*this, "mPrac2"};
  forms::Menu mCertify{*this, "mCertify"};
  forms::Menu mOptions{*this, "mOptions"};
  forms::Menu mSpt{*this, "mSpt"};
  forms::Menu mCalc{*this, "mCalc"};
  forms::Menu mCalcHelp{*this, "mCalcHelp"};
  forms::Menu mSep1{*this, "mSep1"};
  forms::Menu mPrint{*this, "mPrint"};
  forms::Menu cert{*this, "cert"};
  forms::Menu mSep2{*this, "mSep2"};
  forms::Menu mABout{*this, "mABout"};
  forms::Menu mQuit{*this, "mQuit"};

  void ShowQuestionLabels(bool on);
  // The controls the network tutors' frame code works on.
  network::MainFrameParts Parts();

 protected:
  void design() override;

 private:
  void loaded();
  NetdTutor& app_;
  QShortcut* calcHelpKey_ = nullptr;
};

}  // namespace netdiagram::ui
