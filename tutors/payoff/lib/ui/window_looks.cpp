/*
 * Applies the shared looks by setting properties on the form or grid passed in; SessionWindowLook
 * builds on FixedChildWindow.
 */
#include "tutors/payoff/lib/ui/window_looks.h"

namespace payoff::ui {

const forms::Font kSessionFont{"MS Sans Serif", 8.25, true};

void FixedChildWindow(forms::Form& f, const std::string& caption) {
  f.Caption(caption);
  f.MDIChild(true);
  f.ControlBox(false);
  f.MinButton(false);
  f.MaxButton(false);
  f.BackColor(forms::vbWhite);
}

void SessionWindowLook(forms::Form& f, const std::string& caption, bool blackText) {
  FixedChildWindow(f, caption);
  // Without `blackText` the form keeps the text colour it had.
  if (blackText) f.ForeColor(forms::vbBlack);
  f.font(kSessionFont);
  f.AutoRedraw(true);
}

void GridLook(forms::Spread& g, bool lowRows) {
  g.DisplayRowHeaders(false);
  g.DisplayColHeaders(false);
  g.UserResizeCols(false);
  g.UserResizeRows(false);
  g.SelectBlockOptions(0);
  g.font(kSessionFont);
  // Left alone when false, so this call never turns low rows off.
  if (lowRows) g.LowRows(true);
}

}  // namespace payoff::ui
