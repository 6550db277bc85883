/*
 * Draws four lines around a control on its window, then gives the window back its own scale and
 * line width.
 */
#include "tutors/network/lib/raised_border.h"

#include "platform/forms/app.h"
#include "platform/forms/types.h"

namespace network {

void DrawRaisedBorder(forms::Surface& window, const forms::Control& control, bool sunken) {
  const int mode = window.ScaleMode();
  const int width = window.DrawWidth();
  const double tx = forms::twipsPerPixelX(), ty = forms::twipsPerPixelY();
  // The control's place is in the window's twips.
  const double left = control.Left() / tx - 2;
  // Twips become pixels before the margin is added: at 15 twips to a pixel, a right edge at 300
  // gives 20 + 2 = 22.
  const double right = (control.Left() + control.Width()) / tx + 2;
  const double top = control.Top() / ty - 2;
  const double bottom = (control.Top() + control.Height()) / ty + 2;
  window.ScaleMode(forms::vbPixels);
  window.DrawWidth(1);
  const forms::Color grey = forms::RGB(128, 128, 128), white = forms::RGB(255, 255, 255);
  const forms::Color upper = sunken ? grey : white, lower = sunken ? white : grey;
  window.Line(left, top, right, top, upper);
  window.Line(left, top, left, bottom, upper);
  window.Line(left, bottom, right, bottom, lower);
  window.Line(right, top, right, bottom, lower);
  // Both settings belong to the window, so later drawing on it would otherwise use width 1 and
  // pixels.
  window.DrawWidth(width);
  window.ScaleMode(mode);
}

}  // namespace network
