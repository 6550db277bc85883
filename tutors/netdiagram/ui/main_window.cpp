/*
 * Builds the tutor's main window and passes its menu and button clicks on to the app object, which
 * does the work. The constructor installs the handlers, design() gives the controls their fixed
 * captions, positions and starting visibility, and loaded() applies what depends on the running
 * shell, such as the font factor. The top menus start disabled and the question labels start
 * hidden.
 */
#include "tutors/netdiagram/ui/main_window.h"

#include "shell/forms/main_window.h"
#include "shell/forms/menu_items.h"
#include "shell/instance.h"
#include "shell/state.h"
#include "tutors/netdiagram/engine/texts.h"
#include "tutors/netdiagram/ui/netdiagram_app.h"

namespace netdiagram::ui {

MainWindow::MainWindow(NetdTutor& app) : forms::MDIForm("frmMDI"), app_(app) {
  onLoad = [this] { loaded(); };
  // Has to stay ahead of the onResize assignment below, which copies the handler present at that
  // moment and calls it last; a handler installed later would replace the minimise check.
  shell::FollowBackdrop(*this);
  // Minimising closes the student's precedence table first.
  onResize = [this, backdrop = onResize] {
    if (WindowState() == forms::vbMinimized) app_.CloseStudentTable();
    if (backdrop) backdrop();
  };
  onQueryUnload = [this](int& cancel, int /*mode*/) {
    // Setting cancel keeps the window open when quitting is not confirmed; mQuit merely calls
    // Unload and leaves the question to this handler.
    if (!app_.ConfirmQuit()) cancel = 1;
  };
  mDemo.onClick = [this] { app_.StartDemonstration(); };
  mPractice.onClick = [this] { app_.PracticeMenu(); };
  // Levels are passed counting from 0, so the item captioned Level 1 starts practice 0 and Level 2
  // starts practice 1.
  mPrac1.onClick = [this] { app_.StartPractice(0); };
  mPrac2.onClick = [this] { app_.StartPractice(1); };
  mCertify.onClick = [this] { app_.StartCertification(); };
  mSpt.onClick = [this] { app_.ShowStudentTable(); };
  mCalc.onClick = [this] { app_.Calculator(); };
  mCalcHelp.onClick = [this] { app_.CalculatorHelp(); };
  mPrint.onClick = [this] { app_.PrintCertificate(); };
  cert.onClick = [this] { app_.ChooseSeries(); };
  mABout.onClick = [this] { app_.About(); };
  mQuit.onClick = [this] { Unload(); };
  Command3D1.onClick = [this] { app_.Calculator(); };
  Command3D2.onClick = [this] { app_.CalculatorHelp(); };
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

  Command3D1.setContainer(&Picture1);
  Command3D1.Move(30, 30, 600, 600);
  Command3D1.Tag("Calculator");
  Command3D2.setContainer(&Picture1);
  Command3D2.Move(660, 30, 600, 600);
  Command3D2.Visible(false);
  const forms::Font labelFont{"MS Sans Serif", 9.75, true};
  PicD.setContainer(&Picture1);
  PicD.Move(1260, 30, 1245, 540);
  PicD.BackColor(forms::QBColor(7));
  PicD.BorderStyle(0);
  PicD.Visible(false);
  lbld0.setContainer(&PicD);
  lbld0.Move(0, 0, 1365, 265);
  lbld0.Caption("Level &1  F1");
  lbld1.setContainer(&PicD);
  lbld1.Move(0, 265, 1365, 265);
  lbld1.Caption("Level &2  F2");
  for (forms::Label* l : {&lbld0, &lbld1}) {
    l->font(labelFont);
    l->BackStyle(0);
  }

  struct Question {
    forms::Label& label;
    double left, width;
    const char* caption;
  };
  // The labels run side by side: lblQ1 ends at 1260 + 420 = 1680, where lblQ2 begins, and that
  // ends at 2760, 30 short of lblQ0. PicD covers 1260 to 2505 of the same strip, so showing it
  // together with these labels makes them overlap.
  for (const Question& q : {Question{lblQ1, 1260, 420, "Q"}, Question{lblQ2, 1680, 1080, "Step"},
                            Question{lblQ0, 2790, 6500, ""}}) {
    q.label.setContainer(&Picture1);
    q.label.Move(q.left, 45, q.width, 600);
    q.label.font(labelFont);
    q.label.Caption(q.caption);
    q.label.BackStyle(0);
    q.label.Visible(false);
  }
  // These settings follow the loop because it gives each label BackStyle 0; lblQ0 needs 1 for its
  // white background to show.
  lblQ0.BorderStyle(1);
  lblQ0.WordWrap(true);
  lblQ0.BackStyle(1);
  lblQ0.BackColor(forms::vbWhite);

  mDemo.Caption("&Demonstration");
  dpractice.Caption("&Practice");
  dpractice.Visible(false);
  mPractice.Caption("&Practice");
  mPrac1.setParentMenu(&mPractice);
  mPrac1.Caption("Level &1");
  mPrac1.Shortcut("F1");
  mPrac2.setParentMenu(&mPractice);
  mPrac2.Caption("Level &2");
  mPrac2.Shortcut("F2");
  mCertify.Caption("&Certification");
  mOptions.Caption("&Options");
  shell::AddMenuItems(mOptions, {{mSpt, "&Student's Precedence Table", "Ctrl+S"},
                                 {mCalc, "&Calculator", "Ctrl+C"},
                                 {mCalcHelp, "Calculator &Help"},
                                 {mSep1, "-"},
                                 {mPrint, "&Print Certificate", "Ctrl+P"},
                                 {cert, "C&ertification Series", "Ctrl+E"},
                                 {mSep2, "-"},
                                 {mABout, "&About Module", "Ctrl+A"}});
  mCalcHelp.Visible(false);
  mQuit.Caption("&Quit");
  // With mOptions disabled as well, the Ctrl+H handler bound in loaded() does nothing until that
  // menu is enabled.
  for (forms::Menu* m : {&mDemo, &mPractice, &mCertify, &mOptions, &mQuit}) m->Enabled(false);
}

void MainWindow::loaded() {
  shell::PlaceMainWindow(*this);
  Caption(kTitle);
  shell::TrimSystemMenu(*this);
  // Replaces the size 9.75 set in design(): a FontFactor of 2 gives 19.5. The other labels keep
  // their fixed size.
  lblQ0.FontSize(9.75f * shell::state().FontFactor);
  mSpt.Enabled(false);
  // The hidden Calculator Help item takes no shortcut key: the window gives
  // it Ctrl+H.
  if (calcHelpKey_ == nullptr)
    calcHelpKey_ = shell::BindWindowKey(*this, "Ctrl+H", [this] {
      if (mOptions.Enabled()) app_.CalculatorHelp();
    });
}

void MainWindow::ShowQuestionLabels(bool on) {
  lblQ0.Visible(on);
  lblQ1.Visible(on);
  lblQ2.Visible(on);
}

}  // namespace netdiagram::ui
