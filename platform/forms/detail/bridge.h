#pragma once
// The event bridge: an event filter on a control's (or form's) windows that
// turns Qt's mouse, key and focus events into the control's events.

#include <QObject>

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace forms::detail {

// Key code (Windows virtual-key number) and shift state of a Qt key event.
int keyCodeOf(int qtKey);
int shiftOf(Qt::KeyboardModifiers modifiers);
int mouseButtonOf(Qt::MouseButton button);
int mouseButtonsOf(Qt::MouseButtons buttons);

class ControlBridge : public QObject {
 public:
  ControlBridge(Control* control, QObject* parent);
  Control* control = nullptr;  // nullptr once the window no longer belongs to the control

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class FormBridge : public QObject {
 public:
  FormBridge(Form* form, QObject* parent);
  Form* form = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The control that owns a window (walking up to the nearest owner), if any.
Control* controlOfWidget(const QObject* widget);
void markWidget(QObject* widget, Control* control);

// Handles a key press at the form level after the control's own events: a
// command button with the focus answers Enter; otherwise Enter presses the
// Default button and Escape the Cancel button. True when it acted.
bool dialogKey(Form& form, Control* focus, int keyCode);

}  // namespace forms::detail
