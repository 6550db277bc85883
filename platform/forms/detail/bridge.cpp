/*
 * Turns Qt input events into the events of controls and forms. A ControlBridge or FormBridge
 * filters the events of the windows it watches, translates keys, buttons and modifiers with the
 * helper functions, and raises the matching event on its control or form. A key press passes
 * through KeyDown, then KeyPress, then dialogKey(), and stops as soon as one of them uses it up.
 * Returning true from a filter keeps the event from the widget; false lets Qt deliver it as usual.
 * Both filters share the resending flag, which lets a substituted character pass without raising
 * events again.
 */
#include "platform/forms/detail/bridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/base/text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/spread.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"

namespace forms::detail {

namespace {

// Dynamic property that ties a widget to its control: written by markWidget(), read by
// controlOfWidget().
constexpr const char* kControlProperty = "marlowickControl";
bool resending = false;

// The 8-bit character code of a key press (0 for none).
int asciiOf(const QKeyEvent* ke) {
  switch (ke->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 0;  // Tab moves the focus and raises no KeyPress
    default:
      break;
  }
  const QString text = ke->text();
  // Text of several characters, or none as for an arrow key, has no single code to report.
  if (text.size() != 1) return 0;
  const std::string bytes = platform::text::toCp1252(text);
  if (bytes.size() != 1) return 0;
  // Through unsigned char, so that codes above 127 stay positive: é is byte 0xE9 and gives 233,
  // not -23.
  return static_cast<unsigned char>(bytes[0]);
}

// Sends a key press with another character in place of the typed one.
void resendWithChar(QObject* target, const QKeyEvent* ke, int ascii) {
  const char byte = static_cast<char>(ascii);
  // A 13 is sent as a real Return key, for receivers that look at the key and not the text; other
  // characters carry key 0 and count by their text alone.
  QKeyEvent replaced(QEvent::KeyPress, ascii == 13 ? Qt::Key_Return : 0, ke->modifiers(),
                     platform::text::fromCp1252(std::string_view(&byte, 1)));
  // sendEvent() delivers before it returns, so the flag covers just this event. Without it the
  // filters would raise the key events a second time for the replacement.
  resending = true;
  QCoreApplication::sendEvent(target, &replaced);
  resending = false;
}

// Gives the mouse position in the coordinates of `to`, going through global ones because the event
// may come from an inner widget with its own origin. With either widget missing the position is
// returned as it came.
QPoint mapped(QObject* watched, QWidget* to, const QMouseEvent* me) {
  auto* from = qobject_cast<QWidget*>(watched);
  const QPoint p = me->position().toPoint();
  if (!from || !to || from == to) return p;
  return to->mapFromGlobal(from->mapToGlobal(p));
}

}  // namespace

// Letters, digits and function keys are computed from their runs of codes, the rest looked up: F5
// is 112 + 4 = 116. A key not listed gives 0, and the filters then raise no KeyDown or KeyUp for
// it, though it may still raise KeyPress.
int keyCodeOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Asterisk:
      return 106;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Minus:
      return 189;
    case Qt::Key_Period:
      return 190;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Slash:
      return 191;
    default:
      return 0;
  }
}

// The masks add up, so Shift and Ctrl held together set both bits.
int shiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

int mouseButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return vbLeftButton;
    case Qt::RightButton:
      return vbRightButton;
    case Qt::MiddleButton:
      return vbMiddleButton;
    default:
      return 0;
  }
}

// Unlike mouseButtonOf(), which names the one button behind a press or release, this combines all
// those held down.
int mouseButtonsOf(Qt::MouseButtons bs) {
  int r = 0;
  if (bs & Qt::LeftButton) r |= vbLeftButton;
  if (bs & Qt::RightButton) r |= vbRightButton;
  if (bs & Qt::MiddleButton) r |= vbMiddleButton;
  return r;
}

void markWidget(QObject* widget, Control* control) {
  // Stored as a plain number: the widget does not own the control, and nothing here clears the
  // mark when the control goes.
  widget->setProperty(kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(control)));
}

// A null widget gives nullptr, which FormBridge relies on when nothing has the focus.
Control* controlOfWidget(const QObject* w) {
  for (; w; w = w->parent()) {
    const QVariant v = w->property(kControlProperty);
    if (v.isValid()) return reinterpret_cast<Control*>(v.value<quintptr>());
    // The walk ends at a window, after testing the window itself, so widgets in a separate dialog
    // are not credited to a control further up.
    if (w->isWidgetType() && static_cast<const QWidget*>(w)->isWindow()) break;
  }
  return nullptr;
}

bool dialogKey(Form& form, Control* focus, int keyCode) {
  if (keyCode == vbKeyReturn) {
    // Tested before the Default button, so a focused button wins over it.
    if (focus &&
        (focus->kind() == ControlKind::CommandButton || focus->kind() == ControlKind::SSCommand)) {
      focus->click();
      return true;
    }
    // Enter is left to a multi-line text box, which needs it for a new line.
    if (focus && focus->kind() == ControlKind::TextBox && static_cast<TextBox*>(focus)->MultiLine())
      return false;
    if (Control* b = form.defaultButton()) {
      // A disabled or hidden button does not answer, and the key goes on to the widget.
      if (b->Enabled() && b->Visible()) {
        b->click();
        return true;
      }
    }
  } else if (keyCode == vbKeyEscape) {
    if (Control* b = form.cancelButton()) {
      if (b->Enabled() && b->Visible()) {
        b->click();
        return true;
      }
    }
  }
  return false;
}

ControlBridge::ControlBridge(Control* c, QObject* parent) : QObject(parent), control(c) {}

bool ControlBridge::eventFilter(QObject* watched, QEvent* event) {
  // `control` is checked here and again after handlers run, since a handler may end the tie
  // between window and control.
  if (!control || resending) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = mapped(watched, control->widget(), me);
      // The code handed to raiseMouse(): 0 press, 1 release, 2 move, 3 double click.
      const int which = event->type() == QEvent::MouseButtonPress     ? 0
                        : event->type() == QEvent::MouseButtonRelease ? 1
                        : event->type() == QEvent::MouseMove          ? 2
                                                                      : 3;
      // Qt reports no single button for a move, so the set of held buttons is used there.
      const int button = which == 2 ? mouseButtonsOf(me->buttons()) : mouseButtonOf(me->button());
      // Asked before the handlers run, because `control` may be null afterwards.
      const bool consumes = control->stopsMouse();
      control->raiseMouse(which, button, shiftOf(me->modifiers()), p.x(), p.y());
      return consumes;
    }
    case QEvent::KeyPress: {
      // Only the window that has the focus speaks for the control, so a key
      // passed on to a parent window is not raised twice.
      if (watched != QApplication::focusWidget()) return false;
      auto* ke = static_cast<QKeyEvent*>(event);
      Control* c = control;
      Form& form = c->parentForm();
      int code = keyCodeOf(ke->key());
      const int shift = shiftOf(ke->modifiers());
      // Keeps the key really pressed, so dialogKey() judges that one even if a handler changes
      // `code`.
      const int original = code;
      // Enter in a grid's cell editor writes the cell first: what the
      // handlers and the default button judge is what was typed.
      if (code == vbKeyReturn && c->kind() == ControlKind::Spread)
        static_cast<Spread*>(c)->CommitEdit();
      // A false result means the key is used up: no KeyPress follows and the widget never sees it.
      if (code != 0 && !c->raiseKeyDown(code, shift)) return true;
      if (!control) return true;
      const int ascii = asciiOf(ke);
      if (ascii != 0) {
        int a = ascii;
        if (!c->raiseKeyPress(a)) return true;
        if (!control) return true;
        // If a handler turns 'a' (97) into 'A' (65), the typed event is swallowed and a new one
        // carrying 'A' goes to the same widget.
        if (a != ascii) {
          resendWithChar(watched, ke, a);
          return true;
        }
      }
      return dialogKey(form, c, original);
    }
    case QEvent::KeyRelease: {
      if (watched != QApplication::focusWidget()) return false;
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = keyCodeOf(ke->key());
      if (code != 0 && !control->raiseKeyUp(code, shiftOf(ke->modifiers()))) return true;
      return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // The control's own window, or the part it passes the focus to, speaks for it.
      QWidget* own = control->widget();
      if (watched != own && !(own && own->focusProxy() == watched)) return false;
      control->raiseFocus(event->type() == QEvent::FocusIn);
      // Focus events are only observed; the widget still needs them for its own focus handling.
      return false;
    }
    default:
      return false;
  }
}

FormBridge::FormBridge(Form* f, QObject* parent) : QObject(parent), form(f) {}

bool FormBridge::eventFilter(QObject* watched, QEvent* event) {
  if (!form || resending) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      // Presses on other watched windows, such as a frame, are not the form's mouse events.
      if (watched != form->clientWidget()) return false;
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = me->position().toPoint();
      const int which = event->type() == QEvent::MouseButtonPress     ? 0
                        : event->type() == QEvent::MouseButtonRelease ? 1
                        : event->type() == QEvent::MouseMove          ? 2
                                                                      : 3;
      const int button = which == 2 ? mouseButtonsOf(me->buttons()) : mouseButtonOf(me->button());
      form->raiseFormMouse(which, button, shiftOf(me->modifiers()), p.x(), p.y());
      return true;
    }
    case QEvent::KeyPress: {
      QWidget* focus = QApplication::focusWidget();
      if (focus && focus != watched) return false;
      // A key that no window has the focus for goes up to an MDI child's
      // frame, which speaks for the form: it is raised there once.
      if (!focus && form->frame() != form->window() && watched != form->frame()) return false;
      // A key typed in a control belongs to that control's bridge; the form answers when the focus
      // is on none.
      if (controlOfWidget(focus)) return false;
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = keyCodeOf(ke->key());
      const int original = code;
      if (code != 0 && !form->raiseFormKeyDown(code, shiftOf(ke->modifiers()))) return true;
      // The KeyDown handler may have closed the form, so the pointer is tested before each further
      // use.
      if (!form) return true;
      int a = asciiOf(ke);
      if (a != 0 && !form->raiseFormKeyPress(a)) return true;
      if (!form) return true;
      // No control has the focus here, so just the Default and Cancel buttons can answer.
      return dialogKey(*form, nullptr, original);
    }
    case QEvent::KeyRelease: {
      QWidget* focus = QApplication::focusWidget();
      // Passes the same tests as a key press, so KeyUp is raised from the same window as KeyDown.
      if (focus && focus != watched) return false;
      if (!focus && form->frame() != form->window() && watched != form->frame()) return false;
      if (controlOfWidget(focus)) return false;
      auto* ke = static_cast<QKeyEvent*>(event);
      int code = keyCodeOf(ke->key());
      if (code != 0 && !form->raiseFormKeyUp(code, shiftOf(ke->modifiers()))) return true;
      return false;
    }
    default:
      return false;
  }
}

}  // namespace forms::detail
