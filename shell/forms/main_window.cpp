#include "shell/forms/main_window.h"

#include <cstdint>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "shell/forms/blackform.h"
#include "shell/scaling.h"
#include "shell/state.h"

namespace shell {

void FollowBackdrop(forms::Form& main) {
  main.onResize = [&main] {
    if (state().FactorSnapped == 0) return;
    if (main.WindowState() == forms::vbMinimized) {
      frmblack().Unload();
      return;
    }
    if (main.WindowState() != forms::vbMaximized) frmblack().Show();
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

}  // namespace shell
