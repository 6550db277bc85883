#pragma once
// Real mouse and key input for the desktop check: the window script's x-verbs
// send their events through the X server (XTest, by the `xdotool` program)
// to where a control lies on the screen, and ask the window manager to close
// or minimize a window (`wmctrl`, `xdotool`), as a student's mouse, keyboard
// and title bar do. So a disabled control, or one covered by another window,
// is not pressed: the program decides what the events reach. They need an X
// display (the xcb platform); elsewhere they say so and do nothing.
//
//   xclick TARGET        one click of the left button at TARGET's centre
//   xdoubleclick TARGET  a double click there
//   xkey KEYS            key presses (X key names: Return, Escape, Tab, space,
//                        BackSpace, a, 1, ctrl+r), several separated by blanks
//   xtype TEXT           types TEXT
//   xhold KEY N          KEY held down for N presses (the key's auto-repeat), then let go
//   xclose WINDOW        the window manager's close of WINDOW (an MDI child:
//                        its own title bar's close button)
//   xminimize WINDOW     the window manager's minimize of WINDOW
//   xactivate WINDOW     activates WINDOW as a click on its task-bar entry does
//
// TARGET is a button's caption (without "&"), else a control's or window's
// name (its form or control name, or its title), the topmost window's first.

#include <QString>
#include <QStringList>

class QWidget;

namespace platform::gui {

// Whether real input can be sent: an X display and the xdotool program.
bool realInputAvailable();
// The control or window a TARGET names (shown ones only), or nullptr.
QWidget* realTarget(const QString& target);
// One click (count 1) or a double click (2) of the left button at the widget's
// centre, or at a point inside it (x, y in its own pixels).
bool realClick(QWidget* widget, int count);
bool realClickAt(QWidget* widget, int x, int y, int count);
bool realKeys(const QStringList& keys);
bool realType(const QString& text);
bool realHold(const QString& key, int presses);
// The window manager's close and minimize of a window (or an MDI child's own buttons).
bool realClose(QWidget* window);
bool realMinimize(QWidget* window);
bool realActivate(QWidget* window);

}  // namespace platform::gui
