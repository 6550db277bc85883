#pragma once
// The desktop check: what must hold after every step of the window script
// when a student works with the mouse and keys under a window manager. With
// MARLOWICK_DESKCHECK=FILE, before each step the layer looks at the windows
// the step before left and appends one tab-separated line a finding to FILE:
// program, the step's number, the step, kind, what.
//
//   live      a control takes input while a box that holds the program's
//             input (a modal window, the wrong-answer box) is up over it
//   minimized a box that holds the input is minimized while the window it
//             stands over is not (minimized with the program, it comes back with it)
//   unseen    a box that holds the input is shown but not on the screen
//   judged    one click, double click or single key judged more than one answer
//   offered   the window manager offers a minimize on a window made without
//             a control box
//
// The monkey (`monkey SEED STEPS` in the window script) walks the program
// with STEPS real inputs chosen at random from SEED among the controls shown
// at each step (clicks and double clicks on buttons, boxes and pictures,
// numbers typed, Return, Escape, Tab, a held Return, the window manager's
// minimize of a window and its close of a window other than the main one,
// activating a window as its task-bar entry does); the same seed walks the
// same way again. It prints "monkey seed SEED steps STEPS" on standard error.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace platform::gui {

struct ScriptStep;

// Whether MARLOWICK_DESKCHECK is set.
bool deskCheckOn();
// The checks after step `number` (the step before the one about to run).
void deskCheckAfter(int number, const ScriptStep& step);
// What the layer above says about input it holds back itself (a disabled
// form that keeps its controls' look, the windows under a modal MDI child).
void setInputBlockedProbe(std::function<bool(const QWidget*)> probe);
// Whether a widget takes the student's input now.
bool takesInput(const QWidget* widget);
// The boxes that hold the program's input now.
std::vector<QWidget*> inputHoldingBoxes();

// `monkey SEED STEPS` becomes STEPS steps `monkeystep SEED I`.
std::vector<ScriptStep> expandMonkey(const std::vector<ScriptStep>& steps);
// One step of the monkey: the I-th real input of the walk from SEED.
void monkeyStep(unsigned seed, int index);

}  // namespace platform::gui
