/*
 * Builds the tutor's outer MDI frame and forwards its menus and tool-bar buttons to
 * ThreePointTutor. The constructor wires the events, design() lays the controls out in twips, and
 * loaded() then adapts that layout to the shell's scale factors and the tutor's layout class. The
 * top menus stay disabled until TopMenus(true) is called.
 */
#include "tutors/network/threepoint/ui/main_window.h"

#include "platform/forms/app.h"
#include "platform/forms/picture.h"
#include "shell/forms/main_window.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"

namespace threepoint::ui {

MainWindow::MainWindow(ThreePointTutor& app) : forms::MDIForm("frmMDI"), app_(app) {
  onLoad = [this] { loaded(); };
  // Has to run before onResize is replaced below: the new handler captures whichever one is in
  // place at that moment and calls it after MainResized.
  shell::FollowBackdrop(*this);
  // The answer window follows the main window's size first, then the backdrop.
  onResize = [this, backdrop = onResize] {
    app_.MainResized();
    if (backdrop) backdrop();
  };
  // A nonzero cancel keeps the window open. The Quit menu just calls Unload, so it passes through
  // this same confirmation.
  onQueryUnload = [this](int& cancel, int) {
    if (!app_.ConfirmQuit()) cancel = 1;
  };
  mPractice.onClick = [this] { app_.Commands().StartPractice(); };
  mCertify.onClick = [this] { app_.Commands().StartCertification(); };
  mDemo.onClick = [this] { app_.StartDemonstration(); };
  mCalc.onClick = [this] { app_.Calculator(true); };
  ztable.onClick = [this] { app_.ZTable(); };
  mPrint.onClick = [this] { app_.PrintCertificate(); };
  cert.onClick = [this] { app_.CertificationSeries(); };
  mABout.onClick = [this] { app_.About(); };
  mQuit.onClick = [this] { Unload(); };
  Command3D1.onClick = [this] { app_.Calculator(false); };
  Command3D3.onClick = [this] { app_.ZTable(); };
}

void MainWindow::design() {
  Caption("THREEPOINT");
  WindowState(forms::vbMaximized);
  Move(0, 0, 7365, 4020);

  Picture1.Align(1);
  Picture1.BackColor(forms::RGB(192, 192, 192));
  Picture1.BorderStyle(0);
  Picture1.Height(690);
  // The buttons are 600 wide but start 585 apart, at 30, 615 and 1200, so neighbours share 15
  // twips.
  for (auto [button, left] : {std::pair{&Command3D1, 0.0}, std::pair{&Command3D2, 585.0},
                              std::pair{&Command3D3, 1170.0}}) {
    button->setContainer(&Picture1);
    button->Move(left + 30, 45, 600, 600);
  }
  Command3D1.Tag("Calculator");
  Command3D2.Visible(false);
  Command3D3.Tag("Z-Table");

  Picture2.setContainer(&Picture1);
  Picture2.Move(3000, 22, 6615, 645);
  Picture2.BackColor(forms::vbWhite);
  Picture2.BorderStyle(1);
  Picture2.Visible(false);
  lblQ0.setContainer(&Picture2);
  lblQ0.Move(900, 30, 5600, 570);
  lblQ0.WordWrap(true);
  lblQ0.BackStyle(0);
  lblQ0.font(forms::Font{"MS Sans Serif", 8.25, true});
  for (auto* label : {&lblQ1, &lblQ2}) {
    label->setContainer(&Picture2);
    label->ForeColor(forms::RGB(255, 0, 0));
    label->BackStyle(0);
    label->Visible(false);
  }
  lblQ1.Move(60, 30, 300, 330);
  lblQ1.Caption("Q");
  lblQ1.font(forms::Font{"MS Sans Serif", 12, true});
  lblQ2.Move(60, 360, 800, 240);
  lblQ2.Caption("for step");
  lblQ2.font(forms::Font{"MS Sans Serif", 8.25, true});

  ProfPic.Align(1);
  ProfPic.BackColor(forms::vbWhite);
  ProfPic.BorderStyle(0);
  ProfPic.Height(6300);
  ProfPic.Visible(false);

  mDemo.Caption("&Demonstration");
  mPractice.Caption("&Practice");
  mCertify.Caption("&Certification");
  mOptions.Caption("&Options");
  struct Item {
    forms::Menu& item;
    const char* caption;
    const char* shortcut;
  };
  // The caption "-" makes a separator line, which has no shortcut.
  for (const Item& i :
       {Item{mCalc, "&Calculator", "Ctrl+C"}, Item{mCalcHelp, "Calculator &Help", "Ctrl+H"},
        Item{ztable, "&Z-Table", "Ctrl+Z"}, Item{sep1, "-", ""},
        Item{mPrint, "&Print Certificate", "Ctrl+P"}, Item{cert, "C&ertification Series", "Ctrl+E"},
        Item{sep2, "-", ""}, Item{mABout, "&About Module", "Ctrl+A"}}) {
    i.item.setParentMenu(&mOptions);
    i.item.Caption(i.caption);
    i.item.Shortcut(i.shortcut);
  }
  mCalcHelp.Visible(false);
  mQuit.Caption("&Quit");
  TopMenus(false);
}

// The entries under mOptions keep their own enabled state; disabling their parent is what puts
// them out of reach.
void MainWindow::TopMenus(bool enabled) {
  for (forms::Menu* m : {&mDemo, &mPractice, &mCertify, &mOptions, &mQuit}) m->Enabled(enabled);
}

// lblQ0 needs no call here, since it sits in Picture2 and shows or hides with it. The other two
// were hidden one by one in design(), so they must be switched themselves.
void MainWindow::StepPrompt(bool visible) {
  Picture2.Visible(visible);
  lblQ1.Visible(visible);
  lblQ2.Visible(visible);
}

void MainWindow::loaded() {
  shell::PlaceMainWindow(*this);
  const shell::ShellState& s = shell::state();
  // Must precede the layoutClass() tests below, which place the prompt box.
  app_.SetLayoutClass(s.FontFactor);
  if (s.FontFactor == 1.6f) lblQ0.FontBold(false);
  TopMenus(false);
  try {
    ProfPic.picture(forms::LoadPicture(s.ProgramFolder + "profpic.bmp"));
  } catch (const forms::RuntimeError&) {
    // A missing picture file leaves the box white.
  }
  ProfPic.Visible(false);
  if (app_.layoutClass() == 2) Picture2.Left(3800);
  if (app_.layoutClass() == 4) Picture2.Left(3000);
  // At design the prompt box reaches a pixel past the 9600 twips of the
  // screen's width; it ends at that edge instead, through the factor.
  const double room = 9600 * s.XFactor - Picture2.Left();
  // With XFactor 1 and Left 3000 the room is 6600, so a box 6615 wide loses 15 twips. A room of
  // zero or less leaves the width alone.
  if (room > 0 && Picture2.Width() > room) Picture2.Width(room);
  lblQ0.FontSize(static_cast<float>(8.25 * s.FontFactor));
}

}  // namespace threepoint::ui
