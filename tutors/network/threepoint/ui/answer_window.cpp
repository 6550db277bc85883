/*
 * Draws the problem's network in a picture box and shows it modelessly over the main window.
 * ShowAnswer() loads the form if it is not loaded, and loading scales and places it; then it fits
 * the drawing area, draws and shows. The session's answerWindowUp flag follows loading and
 * unloading.
 */
#include "tutors/network/threepoint/ui/answer_window.h"

#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"

namespace threepoint::ui {

AnswerWindow::AnswerWindow(ThreePointTutor& app) : forms::Form("frmAns"), app_(app) {
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    const shell::ShellState& s = shell::state();
    const int layout = app_.layoutClass();
    // Set after ScaleForm, so these sizes replace the ones it gave. The width follows the font
    // factor, the height the vertical one.
    Width((layout == 3 ? 5050 : 5370) * s.FontFactor);
    Height(4095 * s.YFactor);
    Top(1635 * s.YFactor + (s.FactorSnapped != 0 ? app_.frmMDI().Top() : 0));
    app_.session.answerWindowUp = true;
  };
  onUnload = [this](int&) { app_.session.answerWindowUp = false; };
}

void AnswerWindow::design() {
  Caption("Precedence Diagram--Answer");
  BorderStyle(3);
  MinButton(false);
  MaxButton(false);
  ControlBox(false);
  ShowInTaskbar(false);
  Move(10, 1635, 5370, 4095);
  Draw_Area.Move(0, 0, 5250, 3660);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.ScaleMode(forms::vbPixels);
  Draw_Area.AutoRedraw(true);
  Draw_Area.font(forms::Font{"Courier New", 6.75, true});
}

void AnswerWindow::ShowAnswer() {
  if (!IsLoaded()) Load();
  const shell::ShellState& s = shell::state();
  // The area takes the window's scaled inside before the network is drawn into it. A window that
  // is already loaded is redrawn from the current problem.
  Draw_Area.Move(0, 0, ScaleWidth(), ScaleHeight());
  Left(10 * s.XFactor + (s.FactorSnapped == -1 ? app_.frmMDI().Left() : 0));
  if (Draw_Area.canvas() != nullptr) {
    network::CanvasSurface surface(*Draw_Area.canvas());
    network::DrawNetwork(surface, app_.problem.network(), 13, app_.Policy().painter);
    Draw_Area.Refresh();
  }
  Show(forms::vbModeless, &app_.frmMDI());
}

}  // namespace threepoint::ui
