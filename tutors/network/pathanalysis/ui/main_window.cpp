/*
 * Builds and wires the main frame's controls, handing the design, wiring and load work shared by
 * the network tutors to their common code, which reaches the controls through Parts(). What is
 * added here is the Previous Steps item, the order of the Options menu and the keys of the hidden
 * items. The constructor attaches handlers only; the keys are bound when the window loads.
 */
#include "tutors/network/pathanalysis/ui/main_window.h"

#include "shell/forms/menu_items.h"
#include "tutors/network/pathanalysis/engine/texts.h"
#include "tutors/network/pathanalysis/ui/tutor_app.h"

namespace pathanalysis::ui {

MainWindow::MainWindow(PathTutor& app) : forms::MDIForm("frmMDI"), app_(app) {
  onLoad = [this] { loaded(); };
  network::WireMainFrame(Parts(), app_);
  mnuprev.onClick = [this] { app_.PreviousSteps(); };
}

// The list is positional, so its order must match the fields of MainFrameParts. mnuprev and the
// two separators are not in it, so this class sets them up itself.
network::MainFrameParts MainWindow::Parts() {
  return {*this,    Picture1, ProfPic, command3d1, command3d2, lblQ0,         lblQ1,  lblQ2,
          PicD,     lbld0,    lbld1,   mDemo,      mPractice,  mPrac1,        mPrac2, mnudumprac,
          mCertify, mOptions, mCalc,   mCalcHelp,  mPrint,     mnucertseries, mABout, mQuit};
}

void MainWindow::design() {
  network::DesignMainFrame(Parts(),
                           {kTitle, "for Step", 5500, 1700, 0, 1500, 555, 1500, "Level &A   F1",
                            "Level &B   F2", "Level &A", "Level &B", false});
  shell::AddMenuItems(mOptions, {{mCalc, "&Calculator", "Ctrl+C"},
                                 {mCalcHelp, "Calculator &Help"},
                                 {mnuprev, "P&revious Steps"},
                                 {mSep1, "-"},
                                 {mPrint, "&Print Certificate", "Ctrl+P"},
                                 {mnucertseries, "C&ertification Series", "Ctrl+E"},
                                 {mSep2, "-"},
                                 {mABout, "&About Module", "Ctrl+A"}});
  mnuprev.Visible(false);
  mnuprev.Enabled(false);
}

void MainWindow::loaded() {
  network::LoadMainFrame(Parts(), kTitle);
  bindHiddenShortcuts();
}

// A hidden menu item takes no shortcut key, so the two hidden items of the
// Options menu get their keys from the window: Ctrl+H opens the calculator's
// help, Ctrl+R the previous answers while the step engine allows it.
void MainWindow::bindHiddenShortcuts() {
  // A repeated load returns here, so neither key is bound twice. Testing one pointer is enough
  // because both are set together.
  if (calcHelpKey_ != nullptr) return;
  calcHelpKey_ = shell::BindWindowKey(*this, "Ctrl+H", [this] { app_.HiddenItemKey('H'); });
  previousKey_ = shell::BindWindowKey(*this, "Ctrl+R", [this] { app_.HiddenItemKey('R'); });
}

void MainWindow::ShowQuestionLabels(bool on) { network::ShowQuestionLabels(Parts(), on); }

}  // namespace pathanalysis::ui
