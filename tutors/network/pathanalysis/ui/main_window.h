#pragma once
// frmMDI: the main window of pathanalysis, an MDI frame with the title
// picture, the tool bar (calculator, the question labels) and the menus of
// the modes and options. Calculator Help (Ctrl+H) and Previous Steps
// (Ctrl+R) are hidden items whose shortcut keys still reach them.

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"
#include "tutors/network/lib/main_frame.h"

class QShortcut;

namespace pathanalysis::ui {

class PathTutor;

class MainWindow : public forms::MDIForm {
 public:
  explicit MainWindow(PathTutor& app);

  forms::PictureBox Picture1{*this, "Picture1"};  // the tool bar
  forms::PictureBox ProfPic{*this, "ProfPic"};    // the title picture
  forms::SSCommand command3d1{*this, "command3d1"};
  forms::SSCommand command3d2{*this, "command3d2"};
  forms::Label lblQ0{*this, "lblQ_0"};
  forms::Label lblQ1{*this, "lblQ_1"};
  forms::Label lblQ2{*this, "lblQ_2"};
  // The level panel that only the demonstration shows.
  forms::PictureBox PicD{*this, "PicD"};
  forms::Label lbld0{*this, "lbld_0"};
  forms::Label lbld1{*this, "lbld_1"};

  forms::Menu mDemo{*this, "mDemo"};
  forms::Menu mPractice{*this, "mPractice"};
  forms::Menu mPrac1{*this, "mPrac1"};
  forms::Menu mPrac2{*this, "mPrac2"};
  forms::Menu mnudumprac{*this, "mnudumprac"};  // the demonstration's Practice twin
  forms::Menu mCertify{*this, "mCertify"};
  forms::Menu mOptions{*this, "mOptions"};
  forms::Menu mCalc{*this, "mCalc"};
  forms::Menu mCalcHelp{*this, "mCalcHelp"};
  forms::Menu mnuprev{*this, "mnuprev"};
  forms::Menu mSep1{*this, "mSep1"};
  forms::Menu mPrint{*this, "mPrint"};
  forms::Menu mnucertseries{*this, "mnucertseries"};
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
  void bindHiddenShortcuts();
  PathTutor& app_;
  QShortcut* calcHelpKey_ = nullptr;
  QShortcut* previousKey_ = nullptr;
};

}  // namespace pathanalysis::ui
