/*
 * Builds the main window's menus and tool bar from the frame code shared by the network tutors and
 * passes menu clicks to the application object. Parts() is the link between the two: it hands the
 * window's controls to the shared functions that wire, design and load the frame.
 */
#include "tutors/network/netdiagram/ui/main_window.h"

#include "shell/forms/menu_items.h"
#include "tutors/network/netdiagram/engine/texts.h"
#include "tutors/network/netdiagram/ui/netdiagram_app.h"

namespace netdiagram::ui {

MainWindow::MainWindow(NetdTutor& app) : forms::MDIForm("frmMDI"), app_(app) {
  onLoad = [this] { loaded(); };
  network::WireMainFrame(Parts(), app_);
  // Minimising closes the student's precedence table first.
  onResize = [this, backdrop = onResize] {
    // The resize handler already in place is captured and still called afterwards, so this one
    // adds to it and must be set after WireMainFrame().
    if (WindowState() == forms::vbMinimized) app_.CloseStudentTable();
    if (backdrop) backdrop();
  };
  mPractice.onClick = [this] { app_.PracticeMenu(); };
  mSpt.onClick = [this] { app_.ShowStudentTable(); };
}

network::MainFrameParts MainWindow::Parts() {
  // Filled by position, so the order must match the fields of MainFrameParts. Two controls of the
  // same type that change places would still compile.
  return {*this,    Picture1, ProfPic, Command3D1, Command3D2, lblQ0,  lblQ1,  lblQ2,
          PicD,     lbld0,    lbld1,   mDemo,      mPractice,  mPrac1, mPrac2, dpractice,
          mCertify, mOptions, mCalc,   mCalcHelp,  mPrint,     cert,   mABout, mQuit};
}

void MainWindow::design() {
  network::DesignMainFrame(Parts(), {kTitle, "Step", 6500, 1260, 30, 1245, 540, 1365,
                                     "Level &1  F1", "Level &2  F2", "Level &1", "Level &2", true});
  shell::AddMenuItems(mOptions, {{mSpt, "&Student's Precedence Table", "Ctrl+S"},
                                 {mCalc, "&Calculator", "Ctrl+C"},
                                 {mCalcHelp, "Calculator &Help"},
                                 {mSep1, "-"},
                                 {mPrint, "&Print Certificate", "Ctrl+P"},
                                 {cert, "C&ertification Series", "Ctrl+E"},
                                 {mSep2, "-"},
                                 {mABout, "&About Module", "Ctrl+A"}});
}

void MainWindow::loaded() {
  network::LoadMainFrame(Parts(), kTitle);
  mSpt.Enabled(false);
  // The hidden Calculator Help item takes no shortcut key: the window gives
  // it Ctrl+H.
  if (calcHelpKey_ == nullptr)
    calcHelpKey_ = shell::BindWindowKey(*this, "Ctrl+H", [this] {
      // The key is bound once per window object, however often the window loads, and it does
      // nothing while the Options menu is disabled.
      if (mOptions.Enabled()) app_.CalculatorHelp();
    });
}

void MainWindow::ShowQuestionLabels(bool on) { network::ShowQuestionLabels(Parts(), on); }

}  // namespace netdiagram::ui
