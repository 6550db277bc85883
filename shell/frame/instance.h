#pragma once
// The refusal of a second copy of a program, and the trimming of a window's
// system menu on screens whose factors were snapped.
//
// Every program has a hidden application window titled with the application
// title, registered in the suite-wide window registry; a second copy finds the
// first's by title and ends with the already-running message.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/language/like.h"

namespace forms {
class Form;
}

namespace shell {

// The class name of the hidden application windows in the window registry.
inline constexpr const char* kApplicationWindowClass = "MarlowickApplication";

// Registers this program's hidden application window (titled with the
// application title, state().applicationTitle or the program's name) once.
void ensureApplicationWindow();
// The title of the hidden application window.
std::string applicationWindowTitle();
// Whether another process registered an application window of the same title
// before this one (what App.PrevInstance answers).
bool previousInstanceRunning();

// Ends the program with "The application that you have selected is already
// running.  You cannot have two instances of the same lesson open
// simultaneously." when another copy runs. The form is hidden first; it stays
// hidden when the call returns. The title is ProgramTitle, or `title` when given.
void CheckPrevInstance(forms::Form& form);
void CheckPrevInstance(forms::Form& form, const std::string& title);
// The same check without a form (the decision and the message), titled
// ProgramTitle, or `title`.
void CheckPrevInstance();
void CheckPrevInstanceWithTitle(const std::string& title);

// A window's system menu as commands in order (0 is a separator).
inline constexpr int kScRestore = 0xF120;
inline constexpr int kScMove = 0xF010;
inline constexpr int kScSize = 0xF000;
inline constexpr int kScMinimize = 0xF020;
inline constexpr int kScMaximize = 0xF030;
inline constexpr int kScClose = 0xF060;
inline constexpr std::uint32_t kWsMaximizeBox = 0x10000;

struct SystemMenu {
  std::vector<int> items{kScRestore, kScMove, kScSize, kScMinimize, kScMaximize, 0, kScClose};
  bool maximizeBox = true;
  void removeCommand(int command);
  void removePosition(std::size_t position);
};

// The system menu of a form, as the shell keeps it.
SystemMenu& systemMenuOf(const forms::Form& form);

// When FactorSnapped is not 0: clears the maximize box, removes Maximize,
// Restore, Move and Size from the system menu and, on the first call in the
// run only, the item at position 1; the window keeps the size its form gave it.
void TrimSystemMenu(forms::Form& form);
// The menu part alone (used by TrimSystemMenu).
void TrimSystemMenu(SystemMenu& menu);

}  // namespace shell
