/*
 * Builds the tutor's main window and passes its menu items, buttons and keys on to the PathTutor,
 * which does the work. The constructor connects the handlers, design lays out the toolbar and
 * menus, and loaded fits the window to the shell's settings and binds two extra keys. The handlers
 * use app_ by reference, so the PathTutor must outlive the window. The top menus start disabled,
 * and no method below enables them.
 */
#include "tutors/pathanalysis/ui/main_window.h"

#include "platform/forms/app.h"
#include "shell/forms/main_window.h"
#include "shell/forms/menu_items.h"
#include "shell/instance.h"
#include "shell/state.h"
#include "tutors/pathanalysis/engine/texts.h"
#include "tutors/pathanalysis/ui/tutor_app.h"

namespace pathanalysis::ui {

MainWindow::MainWindow(PathTutor& app) : forms::MDIForm("frmMDI"), app_(app) {
  onLoad = [this] { loaded(); };
  shell::FollowBackdrop(*this);
  // Setting cancel keeps the window open. Quit also goes through Unload, so the menu and the
  // window's close box lead to the same question.
  onQueryUnload = [this](int& cancel, int /*mode*/) {
    if (!app_.ConfirmQuit()) cancel = 1;
  };
  mDemo.onClick = [this] { app_.StartDemonstration(); };
  // The argument is the level: 0 for Level A, 1 for Level B.
  mPrac1.onClick = [this] { app_.StartPractice(0); };
  mPrac2.onClick = [this] { app_.StartPractice(1); };
  mCertify.onClick = [this] { app_.StartCertification(); };
  mCalc.onClick = [this] { app_.Calculator(); };
  mCalcHelp.onClick = [this] { app_.CalculatorHelp(); };
  mnuprev.onClick = [this] { app_.PreviousSteps(); };
  mPrint.onClick = [this] { app_.PrintCertificate(); };
  mnucertseries.onClick = [this] { app_.ChooseSeries(); };
  mABout.onClick = [this] { app_.About(); };
  mQuit.onClick = [this] { Unload(); };
  command3d1.onClick = [this] { app_.Calculator(); };
  command3d2.onClick = [this] { app_.CalculatorHelp(); };
}

void MainWindow::design() {
  Caption(kTitle);
  WindowState(forms::vbMaximized);
  BackColor(forms::vbApplicationWorkspace);
  Move(0, 0, 9600, 7200);

  Picture1.Align(1);
  Picture1.BackColor(forms::QBColor(7));
  Picture1.BorderStyle(0);
  Picture1.Height(675);
  ProfPic.Align(1);
  ProfPic.BackColor(forms::vbWhite);
  ProfPic.BorderStyle(0);
  ProfPic.Height(5600);
  ProfPic.Visible(false);

  // The container is set before Move, because the coordinates count from the container's corner.
  command3d1.setContainer(&Picture1);
  command3d1.Move(30, 30, 600, 600);
  command3d1.Tag("Calculator");
  command3d2.setContainer(&Picture1);
  command3d2.Move(660, 30, 600, 600);
  command3d2.Visible(false);

  const forms::Font labelFont{"MS Sans Serif", 9.75, true};
  struct Question {
    forms::Label& label;
    double left, width;
    const char* caption;
  };
  // Each Question holds a reference to its label, so the loop sets up the window's own labels.
  // Side by side they follow the buttons: lblQ1 spans 1260 to 1680, lblQ2 ends at 2760 and lblQ0
  // starts at 2790.
  for (const Question& q :
       {Question{lblQ1, 1260, 420, "Q"}, Question{lblQ2, 1680, 1080, "for Step"},
        Question{lblQ0, 2790, 5500, ""}}) {
    q.label.setContainer(&Picture1);
    q.label.Move(q.left, 45, q.width, 600);
    q.label.font(labelFont);
    q.label.Caption(q.caption);
    q.label.BackStyle(0);
    q.label.Visible(false);
  }
  PicD.setContainer(&Picture1);
  // PicD spans 1700 to 3200, the same stretch as lblQ2 and part of lblQ0, so it would overlap the
  // question labels if both were visible.
  PicD.Move(1700, 0, 1500, 555);
  PicD.BackColor(forms::QBColor(7));
  PicD.BorderStyle(0);
  PicD.Visible(false);
  lbld0.setContainer(&PicD);
  lbld0.Move(0, 0, 1500, 265);
  lbld0.Caption("Level &A   F1");
  lbld1.setContainer(&PicD);
  lbld1.Move(0, 265, 1500, 265);
  lbld1.Caption("Level &B   F2");
  for (forms::Label* l : {&lbld0, &lbld1}) {
    l->font(labelFont);
    l->BackStyle(0);
  }
  // This must follow the loop above, which made lblQ0 transparent; here it becomes an opaque white
  // box with a border.
  lblQ0.BorderStyle(1);
  lblQ0.WordWrap(true);
  lblQ0.BackStyle(1);
  lblQ0.BackColor(forms::vbWhite);

  mDemo.Caption("&Demonstration");
  mPractice.Caption("&Practice");
  mPrac1.setParentMenu(&mPractice);
  mPrac1.Caption("Level &A");
  mPrac1.Shortcut("F1");
  mPrac2.setParentMenu(&mPractice);
  mPrac2.Caption("Level &B");
  mPrac2.Shortcut("F2");
  mnudumprac.Caption("&Practice");
  mnudumprac.Visible(false);
  mnudumprac.Enabled(false);
  mCertify.Caption("&Certification");
  mOptions.Caption("&Options");
  // A caption of "-" makes a separator. Calculator Help and Previous Steps are listed without a
  // shortcut because they are hidden just below.
  shell::AddMenuItems(mOptions, {{mCalc, "&Calculator", "Ctrl+C"},
                                 {mCalcHelp, "Calculator &Help"},
                                 {mnuprev, "P&revious Steps"},
                                 {mSep1, "-"},
                                 {mPrint, "&Print Certificate", "Ctrl+P"},
                                 {mnucertseries, "C&ertification Series", "Ctrl+E"},
                                 {mSep2, "-"},
                                 {mABout, "&About Module", "Ctrl+A"}});
  mCalcHelp.Visible(false);
  mnuprev.Visible(false);
  mnuprev.Enabled(false);
  mQuit.Caption("&Quit");
  for (forms::Menu* m : {&mDemo, &mPractice, &mCertify, &mOptions, &mQuit}) m->Enabled(false);
}

void MainWindow::loaded() {
  shell::PlaceMainWindow(*this);
  const shell::ShellState& s = shell::state();
  Caption(kTitle);
  shell::TrimSystemMenu(*this);
  // design gives the label 9.75 points, and the font factor is applied only here, at loading: at
  // 1.28 the size becomes 12.48.
  lblQ0.FontSize(9.75f * s.FontFactor);
  bindHiddenShortcuts();
}

// A hidden menu item takes no shortcut key, so the two hidden items of the
// Options menu get their keys from the window: Ctrl+H opens the calculator's
// help, Ctrl+R the previous answers while the step engine allows it.
void MainWindow::bindHiddenShortcuts() {
  // A second load must not bind the keys again. Testing one pointer is enough, since both are set
  // together.
  if (calcHelpKey_ != nullptr) return;
  calcHelpKey_ = shell::BindWindowKey(*this, "Ctrl+H", [this] { app_.HiddenItemKey('H'); });
  previousKey_ = shell::BindWindowKey(*this, "Ctrl+R", [this] { app_.HiddenItemKey('R'); });
}

// The three labels form one line of text, so they are shown and hidden together.
void MainWindow::ShowQuestionLabels(bool on) {
  lblQ0.Visible(on);
  lblQ1.Visible(on);
  lblQ2.Visible(on);
}

}  // namespace pathanalysis::ui
