/*
 * Builds the tutor's main window and routes its menus and toolbar buttons to ChartTutor, which
 * does the actual work. The constructor only connects handlers; design() lays out the controls
 * with fixed starting values, and loaded() then adapts the window to the screen and fills in the
 * profile's title, question count and strike limit. The shell's FactorSnapped decides whether the
 * window stays maximized or becomes a centred window accompanied by the black form.
 */
#include "tutors/controlchart/ui/main_window.h"

#include "platform/forms/app.h"
#include "shell/forms/blackform.h"
#include "shell/instance.h"
#include "shell/scaling.h"
#include "shell/state.h"
#include "tutors/controlchart/ui/tutor_app.h"

namespace controlchart::ui {

MainWindow::MainWindow(ChartTutor& app) : forms::MDIForm("parentqty"), app_(app) {
  onLoad = [this] { loaded(); };
  onResize = [this] {
    const shell::ShellState& s = shell::state();
    // With no snapped factor the black form is not used, so resizing needs no extra work.
    if (s.FactorSnapped == 0) return;
    if (WindowState() == forms::vbMinimized) {
      // The black form goes away with a minimized window and is shown again when the window
      // returns to its normal state.
      shell::frmblack().Unload();
      return;
    }
    if (WindowState() != forms::vbMaximized) shell::frmblack().Show();
    // Comes after showing the black form, so that this window ends up in front of it.
    ZOrder(0);
  };
  onQueryUnload = [this](int& cancel, int /*mode*/) {
    // A nonzero cancel keeps the window open, so a refused ConfirmQuit stops the unload.
    if (!app_.ConfirmQuit()) cancel = 1;
  };
  mnudemo.onClick = [this] { app_.StartDemonstration(); };
  mnupract.onClick = [this] { app_.StartPractice(); };
  mnucertify.onClick = [this] { app_.StartCertification(); };
  mnucalc.onClick = [this] { app_.Calculator(); };
  mnuresize.onClick = [this] { app_.ResizeData(); };
  mnufacts.onClick = [this] { app_.ZTable(); };
  mnumean.onClick = [this] { app_.MeanTool(); };
  mnuprint.onClick = [this] { app_.PrintCertificate(); };
  mnucertseries.onClick = [this] { app_.CertificationSeries(); };
  mnuabout.onClick = [this] { app_.About(); };
  mnutoolbar.onClick = [this] {
    // The check mark is flipped first and the toolbar then follows it, so the two cannot disagree.
    mnutoolbar.Checked(!mnutoolbar.Checked());
    Picture1.Visible(mnutoolbar.Checked());
  };
  mnuquit.onClick = [this] { Unload(); };
  calculator.onClick = [this] { app_.Calculator(); };
  Command3D1.onClick = [this] { app_.ZTable(); };
  Command3D2.onClick = [this] { app_.MeanTool(); };
  Command3D3.onClick = [this] { app_.DataChart(); };
  Picture1.onClick = [this] { app_.ToolbarClicked(); };
}

void MainWindow::design() {
  Caption("Control Charts");
  WindowState(forms::vbMaximized);
  BackColor(forms::vbApplicationWorkspace);
  Move(0, 0, 9600, 7200);

  Picture1.Align(1);
  Picture1.BackColor(forms::RGB(192, 192, 192));
  Picture1.BorderStyle(0);
  Picture1.Height(690);
  Picture2.Align(2);
  Picture2.BackColor(forms::vbWhite);
  Picture2.BorderStyle(0);
  Picture2.Visible(false);
  Picture2.Height(5400);

  // The reference member lets the loop below change the control even though the Button itself is
  // const.
  struct Button {
    forms::SSCommand& button;
    double left;
  };
  for (const Button& b : {Button{calculator, 0}, Button{calcHelpButn, 600}, Button{Command3D1, 1200},
                          Button{Command3D2, 1800}, Button{Command3D3, 2400}}) {
    b.button.setContainer(&Picture1);
    // Slots are 600 apart and buttons 570 wide, which leaves a gap of 30: calculator covers 30 to
    // 600 and calcHelpButn starts at 630.
    b.button.Move(b.left + 30, 30, 570, 630);
  }
  calculator.Tag("Calculator");
  // Hiding the button does not close its slot; Command3D1 still starts at 1230.
  calcHelpButn.Visible(false);

  const forms::Font frameFont{"MS Sans Serif", 8.25, true};
  // The three frames share the toolbar with gaps of 60: questnumber covers 3390 to 4680, step 4740
  // to 6015 and Score 6075 to 8775. Label positions count from their own frame, so a wider frame
  // means moving those to its right but not the labels inside.
  questnumber.setContainer(&Picture1);
  questnumber.Move(3390, 0, 1290, 660);
  questnumber.Caption("Problem");
  questnumber.font(frameFont);
  questnumber.Visible(false);
  problem.setContainer(&questnumber);
  problem.Move(90, 270, 480, 330);
  // The number is right-justified up to 570 and the "of" text starts at 600, so the two read as
  // one phrase whatever the number of digits.
  problem.Alignment(forms::vbRightJustify);
  problem.ForeColor(forms::RGB(255, 0, 0));
  problem.font(forms::Font{"MS Sans Serif", 12, true});
  problem.BackStyle(0);
  lblproblem.setContainer(&questnumber);
  lblproblem.Move(600, 330, 640, 270);
  lblproblem.font(frameFont);
  lblproblem.BackStyle(0);

  step.setContainer(&Picture1);
  step.Move(4740, 0, 1275, 660);
  step.Caption("Step");
  step.font(frameFont);
  step.Visible(false);
  Label1.setContainer(&step);
  Label1.Move(90, 270, 480, 330);
  Label1.Alignment(forms::vbRightJustify);
  Label1.ForeColor(forms::RGB(128, 0, 0));
  Label1.font(forms::Font{"MS Sans Serif", 12, true});
  Label1.BackStyle(0);
  Label2.setContainer(&step);
  Label2.Move(600, 330, 600, 270);
  Label2.Caption("of 5");
  Label2.font(frameFont);
  Label2.BackStyle(0);

  Score.setContainer(&Picture1);
  Score.Move(6075, 0, 2700, 660);
  Score.font(frameFont);
  Score.Visible(false);
  Label3.setContainer(&Score);
  Label3.Move(120, 120, 1620, 240);
  Label3.Caption("Strikes:");
  Label3.font(frameFont);
  Label3.BackStyle(0);
  Label5.setContainer(&Score);
  Label5.Move(1800, 120, 600, 240);
  Label5.Caption("0");
  Label5.ForeColor(forms::RGB(255, 0, 0));
  Label5.font(frameFont);
  Label5.BackStyle(0);
  Label4.setContainer(&Score);
  Label4.Move(120, 390, 1620, 240);
  Label4.Caption("Strikes allowed:");
  Label4.font(frameFont);
  Label4.BackStyle(0);
  Label6.setContainer(&Score);
  Label6.Move(1800, 390, 600, 240);
  // A starting value only; loaded() replaces it with the profile's strike limit.
  Label6.Caption("3");
  Label6.font(frameFont);
  Label6.BackStyle(0);

  mnudemo.Caption("&Demonstration");
  mnupract.Caption("&Practice");
  mnucertify.Caption("&Certification");
  mnuopt.Caption("&Options");
  struct Item {
    forms::Menu& item;
    const char* caption;
    const char* shortcut;
  };
  // The order here is the order in which the items join the Options menu. A caption of "-" makes a
  // separator, and an ampersand marks the access key.
  for (const Item& i : {Item{mnucalc, "Ca&lculator", "Ctrl+L"}, Item{mnusep1, "-", ""},
                        Item{mnuresize, "&Resize Data", "Ctrl+R"}, Item{mnufacts, "&z--Table", "Ctrl+Z"},
                        Item{mnumean, "&Mean X", "Ctrl+M"}, Item{mnusep2, "-", ""},
                        Item{mnuprint, "&Print Certificate", "Ctrl+P"},
                        Item{mnucertseries, "C&ertification Series", "Ctrl+E"}, Item{mnusep3, "-", ""},
                        Item{mnuabout, "&About Module", "Ctrl+A"}, Item{mnutoolbar, "&Toolbar", ""}}) {
    i.item.setParentMenu(&mnuopt);
    i.item.Caption(i.caption);
    i.item.Shortcut(i.shortcut);
  }
  // The mean tool can be reached from this item and from Command3D2, so both have to be enabled or
  // disabled together; loaded() disables the button.
  mnumean.Enabled(false);
  mnutoolbar.Visible(false);
  mnutoolbar.Checked(true);
  mnuquit.Caption("&Quit");
  // The top-level menus start disabled and loaded() does not enable them, so a click on them has
  // no effect until other code does.
  for (forms::Menu* m : {&mnudemo, &mnupract, &mnucertify, &mnuopt, &mnuquit}) m->Enabled(false);
}

void MainWindow::loaded() {
  shell::ShellState& s = shell::state();
  std::int16_t flag = 1;
  shell::ScaleForm(*this, flag);
  if (s.FactorSnapped != 0) {
    shell::frmblack().Show();
    // design() left the window maximized; it must be back to normal before Move can give it a size
    // and place.
    WindowState(forms::vbNormal);
    const double w = 9720 * s.XFactor, h = 7320 * s.YFactor;
    // Half of the space left over goes on each side: on a screen 15360 wide with XFactor 1 the
    // left edge is (15360 - 9720) / 2 = 2820.
    Move((forms::Screen().Width() - w) / 2, (forms::Screen().Height() - h) / 2, w, h);
  }
  BackColor(forms::vbWhite);
  const ProfileSettings& settings = app_.Profile().Settings();
  Caption(settings.title);
  shell::TrimSystemMenu(*this);
  mnuresize.Enabled(false);
  Command3D3.Enabled(false);
  // The leading blank separates the text from the problem number; ten questions per session give "
  // of 10".
  lblproblem.Caption(" of " + std::to_string(settings.questionsPerSession));
  Label6.Caption(std::to_string(settings.strikesAllowed));
  Command3D2.Enabled(false);
}

}  // namespace controlchart::ui
