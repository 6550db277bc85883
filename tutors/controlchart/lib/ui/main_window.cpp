/*
 * Builds the main window and hands what the user clicks to the ChartTutor or to its engine's
 * commands, keeping no tutoring state of its own. The constructor connects the handlers, design()
 * lays out the toolbar, status frames and menus, and loaded() then replaces the provisional texts
 * with those of the profile. The mode menus, the options and the tool and data buttons start
 * disabled.
 */
#include "tutors/controlchart/lib/ui/main_window.h"

#include "platform/forms/app.h"
#include "shell/forms/main_window.h"
#include "shell/forms/menu_items.h"
#include "shell/frame/instance.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui {

// The handlers capture this window and use app_ when they run, so the tutor has to outlive the
// window.
MainWindow::MainWindow(ChartTutor& app) : forms::MDIForm("parentqty"), app_(app) {
  onLoad = [this] { loaded(); };
  shell::FollowBackdrop(*this);
  onQueryUnload = [this](int& cancel, int /*mode*/) {
    // A nonzero cancel refuses the close, so the window stays open when ConfirmQuit answers false.
    if (!app_.ConfirmQuit()) cancel = 1;
  };
  mnudemo.onClick = [this] { app_.StartDemonstration(); };
  mnupract.onClick = [this] { app_.Engine().Commands().StartPractice(); };
  mnucertify.onClick = [this] { app_.Engine().Commands().StartCertification(); };
  mnucalc.onClick = [this] { app_.Calculator(); };
  mnuresize.onClick = [this] { app_.ResizeData(); };
  mnufacts.onClick = [this] { app_.ZTable(); };
  mnumean.onClick = [this] { app_.Tool(); };
  mnuprint.onClick = [this] { app_.PrintCertificate(); };
  mnucertseries.onClick = [this] { app_.CertificationSeries(); };
  mnuabout.onClick = [this] { app_.About(); };
  mnutoolbar.onClick = [this] {
    // The check mark is flipped first and the toolbar then follows it, which keeps the two in
    // step. It starts checked, so the first click hides the toolbar.
    mnutoolbar.Checked(!mnutoolbar.Checked());
    Picture1.Visible(mnutoolbar.Checked());
  };
  mnuquit.onClick = [this] { Unload(); };
  calculator.onClick = [this] { app_.Calculator(); };
  // The z table, tool and calculator buttons do the same as their menu items. The data button does
  // not: it opens the data chart, while the menu item resizes the data.
  Command3D1.onClick = [this] { app_.ZTable(); };
  Command3D2.onClick = [this] { app_.Tool(); };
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

  struct Button {
    // A reference, so that the loop below places the window's own buttons and not copies.
    forms::SSCommand& button;
    double left;
  };
  for (const Button& b :
       {Button{calculator, 0}, Button{calcHelpButn, 600}, Button{Command3D1, 1200},
        Button{Command3D2, 1800}, Button{Command3D3, 2400}}) {
    // The positions are meant within the toolbar, so the container is set before the move. Slots
    // are 600 wide and buttons 570: Command3D2 runs from 1830 to 2400 and the next starts at 2430.
    b.button.setContainer(&Picture1);
    b.button.Move(b.left + 30, 30, 570, 630);
  }
  calculator.Tag("Calculator");
  // Hidden but still holding its slot, which leaves a gap between the calculator and the z table
  // button.
  calcHelpButn.Visible(false);

  const forms::Font frameFont{"MS Sans Serif", 8.25, true};
  const forms::Font countFont{"MS Sans Serif", 12, true};
  // A status frame of the toolbar, hidden until a mode shows it.
  auto frame = [&](forms::SSFrame& f, double left, double width, const char* caption) {
    f.setContainer(&Picture1);
    f.Move(left, 0, width, 660);
    f.Caption(caption);
    f.font(frameFont);
    f.Visible(false);
  };
  // A transparent label in a frame.
  auto label = [&](forms::Label& l, forms::SSFrame& in, double left, double top, double width,
                   double height, const forms::Font& font, const char* caption,
                   forms::Color colour) {
    l.setContainer(&in);
    l.Move(left, top, width, height);
    l.font(font);
    l.Caption(caption);
    l.ForeColor(colour);
    l.BackStyle(0);
  };
  // The three status frames stand 60 apart: this one ends at 3390 + 1290 = 4680 and the next
  // starts at 4740. A wider frame means moving those to its right.
  frame(questnumber, 3390, 1290, "Problem");
  label(problem, questnumber, 90, 270, 480, 330, countFont, "", forms::RGB(255, 0, 0));
  // Right-justified so that the number ends at 570, just before the "of" text that starts at 600.
  problem.Alignment(forms::vbRightJustify);
  label(lblproblem, questnumber, 600, 330, 640, 270, frameFont, "", forms::vbBlack);
  frame(step, 4740, 1275, "Step");
  label(Label1, step, 90, 270, 480, 330, countFont, "", forms::RGB(128, 0, 0));
  Label1.Alignment(forms::vbRightJustify);
  label(Label2, step, 600, 330, 600, 270, frameFont, "of 5", forms::vbBlack);
  frame(Score, 6075, 2700, "");
  label(Label3, Score, 120, 120, 1620, 240, frameFont, "Strikes:", forms::vbBlack);
  label(Label5, Score, 1800, 120, 600, 240, frameFont, "0", forms::RGB(255, 0, 0));
  label(Label4, Score, 120, 390, 1620, 240, frameFont, "Strikes allowed:", forms::vbBlack);
  // Provisional, as loaded() writes the profile's number of strikes here.
  label(Label6, Score, 1800, 390, 600, 240, frameFont, "3", forms::vbBlack);

  mnudemo.Caption("&Demonstration");
  mnupract.Caption("&Practice");
  mnucertify.Caption("&Certification");
  mnuopt.Caption("&Options");
  // References into the profile: the menu texts below are passed as pointers into these strings,
  // which therefore have to stay alive during the call.
  const ToolSettings& tool = app_.Profile().Settings().tool;
  const TableButtonSettings& table = app_.Profile().Settings().tableButton;
  shell::AddMenuItems(mnuopt, {{mnucalc, "Ca&lculator", "Ctrl+L"},
                               {mnusep1, "-"},
                               {mnuresize, "&Resize Data", "Ctrl+R"},
                               {mnufacts, table.menuCaption.c_str(), table.shortcut.c_str()},
                               {mnumean, tool.menuCaption.c_str(), tool.shortcut.c_str()},
                               {mnusep2, "-"},
                               {mnuprint, "&Print Certificate", "Ctrl+P"},
                               {mnucertseries, "C&ertification Series", "Ctrl+E"},
                               {mnusep3, "-"},
                               {mnuabout, "&About Module", "Ctrl+A"},
                               {mnutoolbar, "&Toolbar"}});
  mnumean.Enabled(false);
  mnutoolbar.Visible(false);
  mnutoolbar.Checked(true);
  mnuquit.Caption("&Quit");
  // With mnuopt disabled, the items under it are out of reach too, whatever their own state.
  for (forms::Menu* m : {&mnudemo, &mnupract, &mnucertify, &mnuopt, &mnuquit}) m->Enabled(false);
}

void MainWindow::loaded() {
  shell::PlaceMainWindow(*this);
  const ProfileSettings& settings = app_.Profile().Settings();
  // Takes the place of the general title set in design().
  Caption(settings.title);
  shell::TrimSystemMenu(*this);
  mnuresize.Enabled(false);
  Command3D3.Enabled(false);
  // With 10 questions in a session the toolbar reads " of 10" after the problem's number.
  lblproblem.Caption(" of " + std::to_string(settings.questionsPerSession));
  Label6.Caption(std::to_string(settings.StrikesAllowed()));
  Command3D2.Enabled(false);
}

}  // namespace controlchart::ui
