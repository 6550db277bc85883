// Keyboard routing, focus and mouse capture.
#include "platform/win/src/input.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <deque>

#include "platform/base/text.h"
#include "platform/win/src/state.h"
#include "platform/win/src/widgets.h"

namespace win32::detail {
namespace {

// Turns Qt key events into queued key messages and back, and keeps track of the focus and capture
// windows. An application-wide event filter stores a key under a serial, posts a key message
// carrying that serial and swallows the Qt event; later lookups by serial recover the text and
// modifiers. When a message reaches a control's default handling, a new Qt event is built from the
// stored key and sent to the widget, marked so that the filter lets it through. These steps share
// one InputState, which keeps the last 512 keys.
struct StoredKey {
  std::uint64_t serial = 0;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  QString text;
  bool autoRepeat = false;
  quint32 scanCode = 0;
  quint32 virtualKey = 0;
  quint32 nativeModifiers = 0;
};

struct InputState {
  std::deque<StoredKey> keys;  // the last keys, by serial
  // Starts at 1 because storedKey takes serial 0 as "no key".
  std::uint64_t nextSerial = 1;
  std::uint64_t current = 0;
  // The event sendKey is delivering at the moment; the filter compares its address and does not
  // read through it.
  const QEvent* redelivering = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
  bool filterInstalled = false;
};

InputState& input() {
  static auto* s = new InputState;  // kept for the whole run
  return *s;
}

// The result points into the deque and holds until queueKey drops that entry from the front. Null
// means serial 0 or a key already pushed out by newer ones, so callers need a fallback.
const StoredKey* storedKey(std::uint64_t serial) {
  if (serial == 0) return nullptr;
  for (const StoredKey& k : input().keys)
    if (k.serial == serial) return &k;
  return nullptr;
}

struct KeyPair {
  int qt;
  UINT vk;
};

// Read in both directions, so row order matters where a code stands twice: qtKeyOf takes the first
// match. VK_TAB goes back to Key_Tab, VK_RETURN to Key_Return and 0xBB to Key_Equal, not to the
// later rows.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},        {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},       {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Semicolon, 0xBA},     {Qt::Key_Equal, 0xBB},        {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},         {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},         {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},     {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

}  // namespace

UINT virtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<UINT>('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<UINT>('0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
  // A key with no row yields 0, and queueKey still posts its message with that 0.
  for (const KeyPair& p : kKeys)
    if (p.qt == qtKey) return p.vk;
  return 0;
}

int qtKeyOf(UINT vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + static_cast<int>(vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + static_cast<int>(vk - '0');
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  for (const KeyPair& p : kKeys)
    if (p.vk == vk) return p.qt;
  return Qt::Key_unknown;
}

// One range check from WM_KEYDOWN (0x0100) to WM_SYSCHAR (0x0106), so character messages count as
// key messages too.
bool isKeyMessage(UINT msg) { return msg >= WM_KEYDOWN && msg <= WM_SYSCHAR; }

std::string charsOfInput(std::uint64_t serial) {
  const StoredKey* k = storedKey(serial);
  if (k == nullptr) return {};
  if (k->text.isEmpty()) {
    // With Alt (and not Ctrl) a character key still gives its character,
    // which comes as WM_SYSCHAR: Alt+Space for the system menu, Alt+letter
    // for the menu bar, as the keyboard gives them.
    const bool alt =
        (k->modifiers & Qt::AltModifier) != 0 && (k->modifiers & Qt::ControlModifier) == 0;
    // Qt names a letter key by its upper-case code, so Alt+F (0x46) gives "f" and Alt+Shift+F
    // gives "F". Arrows and function keys lie far above 0x7f and give nothing.
    if (!alt || k->key < 0x20 || k->key >= 0x7f) return {};
    char c = static_cast<char>(k->key);
    if (c >= 'A' && c <= 'Z' && (k->modifiers & Qt::ShiftModifier) == 0)
      c = static_cast<char>(c - 'A' + 'a');
    return std::string(1, c);
  }
  // Text that already is a control character (below 32) skips this branch and goes out as it is.
  if ((k->modifiers & Qt::ControlModifier) != 0 && k->text.size() == 1 &&
      k->text[0].unicode() >= 32) {
    // Ctrl with a letter gives the control character, as the keyboard does.
    const QChar c = k->text[0].toUpper();
    // For "c" the result is 'C' - '@' = 3. Characters outside '@' to '_', such as a digit, fall
    // through and are converted as ordinary text.
    if (c >= u'@' && c <= u'_') return std::string(1, static_cast<char>(c.unicode() - '@'));
  }
  return platform::text::toCp1252(k->text);
}

void setCurrentInput(std::uint64_t serial) { input().current = serial; }
std::uint64_t currentInput() { return input().current; }

BYTE modifiersOfInput(std::uint64_t serial) {
  const StoredKey* k = storedKey(serial);
  // The modifiers are those held when the key was queued; the live state stands in only when the
  // key is no longer stored.
  Qt::KeyboardModifiers m = k != nullptr ? k->modifiers : QGuiApplication::keyboardModifiers();
  BYTE out = 0;
  if ((m & Qt::ShiftModifier) != 0) out |= FSHIFT;
  if ((m & Qt::ControlModifier) != 0) out |= FCONTROL;
  if ((m & Qt::AltModifier) != 0) out |= FALT;
  return out;
}

void focusChanged(HWND newFocus) {
  InputState& s = input();
  // A focus window that find no longer knows is forgotten first, so no WM_KILLFOCUS goes to it.
  if (find(s.focus) == nullptr) s.focus = nullptr;
  // The same change can arrive twice, from the FocusIn filter and from focusWindow; this test
  // keeps the messages from going out twice.
  if (newFocus == s.focus) return;
  const HWND old = s.focus;
  s.focus = newFocus;
  if (HWND dlg = dialogOf(newFocus); dlg != nullptr && dlg != newFocus)
    get(dlg).lastFocus = newFocus;
  if (old != nullptr) send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(newFocus), 0);
  // The WM_KILLFOCUS handler may have destroyed the new window or moved the focus again, so both
  // are checked before WM_SETFOCUS.
  if (newFocus != nullptr && find(newFocus) != nullptr && s.focus == newFocus)
    send(newFocus, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

void clearFocusIfInside(HWND h) {
  InputState& s = input();
  if (s.focus != nullptr && (s.focus == h || IsChild(h, s.focus))) {
    const HWND old = s.focus;
    // Cleared before the message goes out, so a handler that calls GetFocus gets null rather than
    // the window being left.
    s.focus = nullptr;
    send(old, WM_KILLFOCUS, 0, 0);
  }
  if (s.capture == h || (s.capture != nullptr && IsChild(h, s.capture))) s.capture = nullptr;
}

namespace {

// The window whose messages a key sent to this widget becomes: a tagged
// widget, or the inner part of a tagged Qt control (the list of a list box).
HWND keyTarget(QWidget* widget) {
  for (QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    // Tested ahead of the handle property, so menus and menu bars keep their own keyboard
    // handling.
    if (qobject_cast<QMenuBar*>(at) != nullptr || qobject_cast<QMenu*>(at) != nullptr)
      return nullptr;
    if (at->property(kHandleProperty).isValid()) return handleOf(at);
    // The walk ends at a top-level widget; otherwise a key in an untagged popup would go to the
    // window that owns it.
    if (at->isWindow()) return nullptr;
  }
  return nullptr;
}

class InputFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // Without this test a redelivered key would be queued again and would not reach its
        // control.
        if (event == input().redelivering) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr) return false;
        const HWND h = keyTarget(widget);
        if (h == nullptr) return false;
        if (inputBlocked(h)) return true;
        queueKey(h, static_cast<QKeyEvent*>(event));
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel: {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr) return false;
        const HWND h = handleOf(widget);
        // Mouse events are not queued: they are swallowed for a blocked window and otherwise go
        // straight on to Qt.
        return h != nullptr && inputBlocked(h);
      }
      case QEvent::FocusIn: {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr) return false;
        const HWND h = keyTarget(widget);
        if (h != nullptr && !get(h).destroying) focusChanged(h);
        return false;
      }
      default:
        return false;
    }
  }

 private:
  static void queueKey(HWND h, QKeyEvent* e) {
    InputState& s = input();
    StoredKey k;
    k.serial = s.nextSerial++;
    k.key = e->key();
    k.modifiers = e->modifiers();
    k.text = e->text();
    k.autoRepeat = e->isAutoRepeat();
    k.scanCode = e->nativeScanCode();
    k.virtualKey = e->nativeVirtualKey();
    k.nativeModifiers = e->nativeModifiers();
    s.keys.push_back(k);
    while (s.keys.size() > 512) s.keys.pop_front();
    const bool press = e->type() == QEvent::KeyPress;
    const bool alt = (e->modifiers() & Qt::AltModifier) != 0;
    UINT msg = press ? WM_KEYDOWN : WM_KEYUP;
    // Alt, or F10 by itself, makes a system key message, as on Windows.
    if (alt || e->key() == Qt::Key_F10) msg = press ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    // Low word: repeat count 1. Bits 16 to 23: scan code. Bit 29: Alt. Bit 30: the key was already
    // down. Bit 31: release. Releasing a key with scan code 0x1E gives 0xC01E0001.
    LPARAM lp = 1 | (static_cast<LPARAM>(e->nativeScanCode() & 0xFF) << 16);
    if (alt) lp |= LPARAM(1) << 29;
    if (e->isAutoRepeat() || !press) lp |= LPARAM(1) << 30;
    if (!press) lp |= LPARAM(1) << 31;
    postInput(h, msg, virtualKeyOf(e->key()), lp, k.serial);
  }
};

QWidget* keyReceiver(Window& w) {
  QWidget* widget = w.kind == Kind::Painted ? w.client.data() : w.frame.data();
  if (widget == nullptr) return nullptr;
  // An editable combo box takes its typing in the inner line edit, so keys go there directly.
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->isEditable())
    return combo->lineEdit();
  return widget;
}

void sendKey(QWidget* receiver, QKeyEvent& event) {
  InputState& s = input();
  // Saved and restored instead of cleared, because a handler run by sendEvent may deliver another
  // key inside this one.
  const QEvent* previous = s.redelivering;
  s.redelivering = &event;
  QCoreApplication::sendEvent(receiver, &event);
  s.redelivering = previous;
}

}  // namespace

void installInputFilter() {
  InputState& s = input();
  // Before the application object exists nothing is marked as installed, so a later call can still
  // do the work.
  if (s.filterInstalled || QCoreApplication::instance() == nullptr) return;
  s.filterInstalled = true;
  QCoreApplication::instance()->installEventFilter(new InputFilter(QCoreApplication::instance()));
}

void deliverDefaultInput(Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
  QWidget* receiver = keyReceiver(w);
  if (receiver == nullptr) return;
  // Depends on setCurrentInput having been called for this message. Without a stored key the event
  // is rebuilt from wParam, bit 30 of lParam and the live modifiers.
  const StoredKey* k = storedKey(currentInput());
  switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      const bool press = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
      const int key = k != nullptr ? k->key : qtKeyOf(static_cast<UINT>(wParam));
      const Qt::KeyboardModifiers mods =
          k != nullptr ? k->modifiers : QGuiApplication::keyboardModifiers();
      // Characters arrive as WM_CHAR; keys that are characters alone carry no text here.
      QString text;
      // Only non-printing text, such as the "\r" of Return, stays on the key event. A printable
      // "a" would otherwise be typed twice, here and again for WM_CHAR.
      if (k != nullptr && !k->text.isEmpty() && !k->text[0].isPrint()) text = k->text;
      QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, mods, text,
                      k != nullptr ? k->autoRepeat : ((lParam >> 30) & 1) != 0);
      sendKey(receiver, event);
      break;
    }
    case WM_CHAR:
    case WM_SYSCHAR: {
      const char byte = static_cast<char>(wParam & 0xFF);
      // The character as the control's font shows it (a face with signs of
      // its own draws them in place of the letters of their codes).
      const QString text = toQt(std::string_view(&byte, 1), w.font);
      // Control characters end here, since their key event has already carried them to the widget.
      if (text.isEmpty() || !text[0].isPrint()) return;
      QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
      sendKey(receiver, event);
      break;
    }
    default:
      break;
  }
}

bool redeliverKey(Window& w, const MSG& msg) {
  setCurrentInput(msg.layerInput);
  deliverDefaultInput(w, msg.message, msg.wParam, msg.lParam);
  setCurrentInput(0);
  return true;
}

HWND focusWindow(HWND hwnd, bool activate) {
  InputState& s = input();
  // Read before anything changes: setFocus below can run focusChanged through the filter, and
  // s.focus would then be the new window.
  const HWND old = find(s.focus) != nullptr ? s.focus : nullptr;
  if (hwnd == nullptr) {
    focusChanged(nullptr);
    return old;
  }
  Window* w = find(hwnd);
  if (w == nullptr) return nullptr;
  if (QWidget* fw = focusWidgetOf(*w); fw != nullptr) {
    if (Window* top = find(topLevelOf(hwnd)); activate && top != nullptr && top->frame &&
                                              top->frame->isVisible() &&
                                              !top->frame->isActiveWindow())
      top->frame->activateWindow();
    fw->setFocus(Qt::OtherFocusReason);
  }
  // Needed when setFocus raises no FocusIn event, for instance in an inactive window. If the
  // filter has already recorded the change, this call returns early.
  focusChanged(hwnd);
  return old;
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

HWND SetFocus(HWND hwnd) { return detail::focusWindow(hwnd, true); }

HWND GetFocus() {
  InputState& s = input();
  return find(s.focus) != nullptr ? s.focus : nullptr;
}

HWND SetCapture(HWND hwnd) {
  InputState& s = input();
  const HWND old = find(s.capture) != nullptr ? s.capture : nullptr;
  // An unknown handle releases the capture, just as null does.
  s.capture = find(hwnd) != nullptr ? hwnd : nullptr;
  return old;
}

BOOL ReleaseCapture() {
  input().capture = nullptr;
  return TRUE;
}

SHORT GetKeyState(int virtualKey) {
  const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
  const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  bool down = false;
  switch (static_cast<UINT>(virtualKey)) {
    case VK_SHIFT:
      down = (mods & Qt::ShiftModifier) != 0;
      break;
    case VK_CONTROL:
      down = (mods & Qt::ControlModifier) != 0;
      break;
    case VK_MENU:
      down = (mods & Qt::AltModifier) != 0;
      break;
    case VK_LBUTTON:
      down = (buttons & Qt::LeftButton) != 0;
      break;
    default:
      break;
  }
  // 0x8000 sets the sign bit, so a test for a negative value works. Keys other than the four above
  // read as up, and the toggle bit is not reported.
  return down ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

HWND GetCapture() {
  InputState& s = input();
  return find(s.capture) != nullptr ? s.capture : nullptr;
}

}  // namespace win32
