// The drawing tools' Help window: opened modal from the Work Area's Help
// button, it shows an introduction to drawing with the mouse or the keyboard
// and, for the tool button pressed, how that tool is used.
#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/page_colors.h"
#include "shell/pages/page_printers.h"
#include "shell/pages/page_surface.h"
#include "shell/session/outside_records.h"
#include "tutors/network/taskstations/ui/tasks_app.h"
#include "tutors/network/taskstations/ui/windows.h"

namespace taskstations::ui {

namespace {

// The text of each tool button, by its index in tool1 (2, the hidden Circle,
// has none).
const char* const kToolTexts[] = {
    "RECTANGLE:  Click the square, then drag it around the tasks of one workstation to enclose "
    "them in it.",
    "MOVE:  Select this tool, then select a task and drag it to its new place.  The arrows "
    "connected to it follow.",
    "",
    "LINE:  Select the line, click the first task and drag to the second task, which must "
    "already be drawn.",
    "ERASE:  Select this tool, enclose the objects to be erased in its box and confirm with "
    "OK.",
    "UNDO:  To undo the last thing you did, select UNDO.",
};

}  // namespace

void TsTutor::OpenHelp() {
  // A second disableControls() with the window already loaded would replace the state kept in
  // helpSaved_ by that of controls already disabled, and CloseHelp would then restore the wrong
  // one.
  if (s_.dragInProgress || help_->IsLoaded()) return;
  HelpWindow& h = *help_;
  h.onLoad = [this] {
    HelpWindow& w = *help_;
    helpSaved_ = disableControls();
    // 9.75 points, which the scaling below multiplies by the font factor.
    w.hlpLbl.FontSize(9.75f);
    std::int16_t flag = 0;
    shell::ScaleForm(w, flag);
    // The line is placed after ScaleForm because it is worked out from the scaled positions of the
    // label and the button. It starts at the label's top left corner; ShowHelpTool later moves
    // just the other end.
    w.Line1.X1(w.hlpLbl.Left());
    w.Line1.Y1(w.hlpLbl.Top());
    w.Line1.X2(w.tool1[0].Left() + w.tool1[0].Width());
    w.Line1.Y2(w.tool1[0].Top() + w.tool1[0].Height() / 2);
    w.Move((forms::Screen().Width() - w.Width()) / 2, (forms::Screen().Height() - w.Height()) / 2);
  };
  h.onActivate = [this] {
    HelpWindow& w = *help_;
    shell::PageSurface page(w.Picture1, shell::PageFactors::FromShell());
    // The introduction is printed again on each activation, so the page is cleared first and a
    // repeat does not print over the old text.
    page.Cls();
    page.Font("MS Sans Serif", 9.75 * page.FF(), true);
    const QColor blue = shell::pagecolor::blue, red = shell::PaletteColor(12);
    auto run = [&page](const std::string& text, const QColor& colour, bool underline = false) {
      page.Color(colour);
      page.Underline(underline);
      page.Print(text);
      page.Underline(false);
    };
    // Printed lines start four blanks in. The width is measured on the page, so the font has to be
    // set before this is used.
    auto column = [&page] { page.X(page.TW("    ")); };
    column();
    run("You can use the drawing tool with the ", blue);
    run("Mouse ", red);
    run("or the ", blue);
    run("Keyboard", red);
    run(".  To use the ", blue);
    page.EndLine();
    column();
    run("tools with the keyboard, select the ", blue);
    run("D", red, true);
    run("raw Tool ", red);
    run("menu and then select the tool ", blue);
    page.EndLine();
    column();
    run("you want to use.  You can move the ", blue);
    run("Axes ", red);
    run("visible on the drawing area with ", blue);
    page.EndLine();
    column();
    run("the arrow keys on the keyboard.  ", blue);
    run("Enter ", red);
    run("works like the click of mouse.", blue);
    page.EndLine();
    page.Color(shell::pagecolor::black);
    w.Picture1.Refresh();
    // Setting a button that is already down changes nothing, so its text is then shown directly;
    // otherwise the button is pressed, and showing the text is left to what the press sets off.
    if (w.tool1[0].Value())
      ShowHelpTool(0);
    else
      w.tool1[0].Value(true);
  };
  h.onUnload = [](int&) {};
  h.Load();
  h.Show(forms::vbModal, main_.get());
}

void TsTutor::ShowHelpTool(int tool) {
  // The bounds are those of kToolTexts, 0 to 5; 2 is turned away because its text is empty.
  if (tool < 0 || tool > 5 || tool == 2) return;
  HelpWindow& w = *help_;
  const forms::SSRibbon& b = w.tool1[tool];
  w.Line1.X2(b.Left() + b.Width());
  // The line ends halfway down the button's right edge: a button at left 100, top 60, 40 wide and
  // 30 high gives (140, 75).
  w.Line1.Y2(b.Top() + b.Height() / 2);
  w.hlpLbl.Caption(kToolTexts[tool]);
  platform::transcript::write(
      shell::OutsideShown({.mode = session_.certification() ? "certification" : "practice",
                           .problem = session_.question(),
                           .step = session_.step()},
                          kToolTexts[tool], {shell::WindowTable("frmHelp", w.Caption())}));
}

void TsTutor::CloseHelp() {
  if (!help_->IsLoaded()) return;
  // The focus is set last because focusStepInput does nothing while the Work Area is disabled and
  // picks among the controls that are enabled by then.
  help_->Unload();
  restoreControls(helpSaved_);
  helpSaved_.clear();
  focusStepInput();
}

}  // namespace taskstations::ui
