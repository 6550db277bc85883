/*
 * Lays out a z-table window and moves it between its place off screen and the visible one.
 * DesignTableWindow gives the unscaled look and size, LoadTableWindow scales the window and leaves
 * it parked, CentreTableWindow shows it by moving its left edge alone, and ParkTableWindow sends
 * it back. The scale factors and main window are read from state() at each call.
 */
#include "shell/stats/ztable_window.h"

#include <cstdint>
#include <utility>

#include "platform/forms/app.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/stats/ztable_grid.h"

namespace shell {
namespace {

constexpr double kParkedLeft = 30000, kTop = 350, kWidth = 9200, kHeight = 6800;

// Under the main window's top once the factors snapped (then the main
// window is not at the screen's top).
bool standsUnderMainWindow() {
  // The null test lets callers use mainWindow without checking it again.
  const ShellState& s = state();
  return s.FactorSnapped != 0 && s.mainWindow != nullptr;
}

}  // namespace

void DesignTableWindow(forms::Form& window, forms::Spread& grid, int rows, int columns) {
  window.BackColor(forms::vbWhite);
  window.ForeColor(forms::vbBlack);
  window.AutoRedraw(true);
  window.font(forms::Font{"MS Sans Serif", 8.25, true});
  window.BorderStyle(forms::vbFixedDouble);
  window.ControlBox(false);
  window.MaxButton(false);
  window.MinButton(false);
  window.ShowInTaskbar(false);
  window.Move(kParkedLeft, kTop, kWidth, kHeight);
  grid.Move(230, 2425, 8330, 3550);
  FillTableHeadings(grid, rows, columns);
}

void CloseThroughOwnClose(forms::Form& window, std::function<void()> close) {
  window.onQueryUnload = [close = std::move(close)](int& cancel, int mode) {
    // Only a close from the control menu is cancelled; other unloads go through. The handler keeps
    // `close`, so whatever that refers to must live as long.
    if (mode == forms::vbFormControlMenu) {
      cancel = 1;
      close();
    }
  };
}

void LoadTableWindow(forms::Form& window, forms::Spread& grid) {
  const ShellState& s = state();
  // The unscaled size goes in before ScaleForm, since ParkTableWindow leaves the window at its
  // scaled size.
  window.Width(kWidth);
  window.Height(kHeight);
  if (s.FactorSnapped == 0) window.Top(kTop);
  LockTableGrid(grid);
  std::int16_t flag = 0;
  ScaleForm(window, flag);
  if (standsUnderMainWindow()) window.Top(s.mainWindow->Top() + kTop * s.YFactor);
  window.Left(kParkedLeft * s.XFactor);
}

void CentreTableWindow(forms::Form& window) {
  const forms::Form* main = state().mainWindow;
  // A main window at 1000 and 12000 wide puts a 9200 window at 1000 + 2800 / 2 = 2400.
  if (standsUnderMainWindow())
    window.Left(main->Left() + (main->Width() - window.Width()) / 2);
  else
    window.Left((forms::Screen().Width() - window.Width()) / 2);
}

void ParkTableWindow(forms::Form& window, bool belowMainWindow) {
  const ShellState& s = state();
  window.Left(kParkedLeft * s.XFactor);
  window.Height(kHeight * s.YFactor);
  window.Width(kWidth * s.XFactor);
  if (belowMainWindow && standsUnderMainWindow())
    window.Top(s.mainWindow->Top() + kTop * s.YFactor);
  else
    window.Top(kTop * s.YFactor);
}

}  // namespace shell
