#pragma once
// The script verbs every tutor has (MARLOWICK_SCRIPT, see platform/gui/script.h):
//
//   practice | certification   the mode menus
//   submit                     the answer window's main button
//   end                        the answer window's End button
//   quit                       the Quit menu
//   tryagain                   the wrong-answer box's left button ("Try Again")
//   explain | view | viewanswer  its right button ("Explain Error", "Display
//                              Hint", "Display Solution" ...), by the names the
//                              tutors' scripts have used for it
//
// The wrong-answer box's buttons are pressed as a student can press them:
// nothing happens while the box is not loaded or the button is hidden or
// grayed.
// A tutor hands over what each does in its windows; a verb it has no action
// for says so on standard error when the script uses it.

#include <functional>

#include "platform/gui/script.h"

namespace shell {

struct TutorVerbs {
  std::function<void()> practice;
  std::function<void()> certification;
  std::function<void()> submit;
  std::function<void()> end;
  std::function<void()> quit;
};

void AddTutorVerbs(platform::gui::Script& script, const TutorVerbs& verbs);

}  // namespace shell
