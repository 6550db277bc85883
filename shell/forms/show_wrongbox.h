#pragma once
// ShowWrongBox, the critical-path tutors' loader of their wrong-answer box:
// the box is loaded with the program's own load step (its place, captions and
// the strike it counts) and shown over the program's main window until one of
// its two buttons is pressed. The box unloads itself before the button's
// action runs. It stands clear of what the step asks about where the
// program names it (`asked`). A box closed without either button (an unattended run with no
// answer left) counts as the left button, so no run can hang on it.

#include <QRect>
#include <functional>
#include <string>
#include <vector>

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace shell {

class WrongBox;

struct WrongBoxSetup {
  forms::Form* owner = nullptr;
  // The program's load step: the place and size in design twips and the
  // captions; the box is scaled after it.
  std::function<void(WrongBox&)> onLoad;
  // The program's step after the scaling (fonts of a screen class).
  std::function<void(WrongBox&)> onScaled;
  // What the step asks the student about, in screen pixels (the drawing or
  // the cells the answer was about). The box, placed by the program, is moved
  // the least way off them within its owner's window where it would lie over
  // them, so that the student sees what the box speaks of.
  std::function<std::vector<QRect>()> asked;
  // The left button ("Try &Again" / "Display &Answer"); gets the button's caption.
  std::function<void(const std::string& caption)> tryAgain;
  // The right button ("E&xplain Error" and its variants); gets the button's caption.
  std::function<void(const std::string& caption)> explain;
  // Modal over the owner until a button is pressed (the question flows); false
  // shows the box modeless and returns at once (a demonstration shows it as an
  // example, placed and disabled by its load step).
  bool wait = true;
};

void ShowWrongBox(const WrongBoxSetup& setup);

// Where a shown control lies on the screen, in pixels, as far as the windows
// it stands in show it (empty while it is hidden): a part of `asked`.
QRect OnScreen(const forms::Control& control);

}  // namespace shell
