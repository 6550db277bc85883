#pragma once
// The steps of a case taken while the index program's sign-in box is up
// (cases.txt's `signin` items): real input sent by the check itself through
// xdotool, since the program's own scripts start only once a student is in.
//
//   click X Y   one left click at the screen's point X, Y
//   key KEYS    key presses to the active window (X key names)
//   type TEXT   TEXT typed to the active window
//   wait MS     MS milliseconds pass
//   ontop       the sign-in box is the active window and the top one of the
//               window manager's stacking order
#include <string>
#include <vector>

namespace deskcheck {

// Waits for the sign-in box (the program's window that takes the focus over
// its main window) and takes the steps; what failed, one line each.
std::vector<std::string> runSignInSteps(const std::string& display,
                                        const std::vector<std::string>& steps);

}  // namespace deskcheck
