/*
 * Fits windows to the screen using the factors in the shared shell state, with places and sizes in
 * twips. Placement and the resize handler drive the same backdrop form, and both read the snapped
 * factor when they run. Child windows are only moved, never resized.
 */
#include "shell/forms/main_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "shell/forms/blackform.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {

void FollowBackdrop(forms::Form& main) {
  main.onResize = [&main] {
    if (state().FactorSnapped == 0) return;
    if (main.WindowState() == forms::vbMinimized) {
      frmblack().Unload();
      return;
    }
    if (main.WindowState() != forms::vbMaximized) frmblack().Show();
    // Raised after the backdrop is shown, so the main window ends up in front of it.
    main.ZOrder(0);
  };
}

void PlaceMainWindow(forms::Form& main) {
  const ShellState& s = state();
  std::int16_t flag = 1;
  ScaleForm(main, flag);
  if (s.FactorSnapped != 0) {
    frmblack().Show();
    main.WindowState(forms::vbNormal);
    const double w = 9720 * s.XFactor, h = 7320 * s.YFactor;
    main.Move((forms::Screen().Width() - w) / 2, (forms::Screen().Height() - h) / 2, w, h);
  }
  main.BackColor(forms::vbWhite);
}

void KeepInWorkArea(forms::Form& child) {
  const forms::MDIForm* parent = forms::mdiForm();
  if (!child.MDIChild() || parent == nullptr || parent == &child) return;
  const double areaWidth = parent->WorkAreaWidth(), areaHeight = parent->WorkAreaHeight();
  if (areaWidth <= 0 || areaHeight <= 0) return;
  // Whole pixels to the left of the area's end, so that the window's rounded
  // width still ends inside.
  auto keep = [](double at, double size, double room, double twipsPerPixel) {
    if (at + size <= room) return at;
    // With 15 twips per pixel, a room of 9010 and a size of 7320, the 1690 left over is 112.67
    // pixels, floored to 112, which gives 1680; a window larger than the room gets 0.
    return std::max(0.0, std::floor((room - size) / twipsPerPixel) * twipsPerPixel);
  };
  const double left = keep(child.Left(), child.Width(), areaWidth, forms::Screen().TwipsPerPixelX());
  const double top = keep(child.Top(), child.Height(), areaHeight, forms::Screen().TwipsPerPixelY());
  if (left != child.Left() || top != child.Top()) child.Move(left, top);
}

}  // namespace shell
