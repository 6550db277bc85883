// Window classes, the window table, creation and destruction, window data
// and relations.
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/base/text.h"
#include "platform/gui/fonts.h"
#include "platform/gui/layout_check.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/foreign.h"
#include "platform/win/src/procs.h"
#include "platform/win/src/state.h"
#include "platform/win/src/widgets.h"

namespace win32::detail {
namespace {

// Keeps the window and class tables, and creates, changes and destroys windows on top of them.
// CreateWindowEx enters a window under a new handle, builds its widgets and then sends the
// creation messages; DestroyWindow sends the closing ones and takes it out again. Relations
// between windows are held as handles, because a message can run a handler that destroys a window;
// code that goes on after sending looks the handle up again. A destroyed window rests in the
// graveyard while handlers run, so a reference one of them still holds stays valid.
struct Tables {
  std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;
  std::vector<HWND> order;
  std::map<std::string, std::shared_ptr<WindowClass>> classes;  // by upper-case name
  // Grows by 16 with each window and is not wound back, so the handles run 0x100000, 0x100010 and
  // so on. A handle kept too long finds nothing instead of a newer window.
  std::uintptr_t next = 0x100000;
  std::vector<std::unique_ptr<Window>> graveyard;
  // Number of window procedures now on the call stack; nested sends raise it further. The
  // graveyard may be emptied only at 0.
  int depth = 0;
};

Tables& tables() {
  static auto* t = new Tables;  // kept for the whole run
  return *t;
}

// Class names ignore case, so every access to the class table has to go through this key.
std::string classKey(std::string_view name) { return platform::text::toUpperCp1252(name); }

// A name may be a number packed into the pointer, which must not be read as text. It becomes "#"
// and the number: 32770 gives "#32770", the name of the dialog class.
std::string className(LPCSTR name) {
  if (name == nullptr) return {};
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(RESOURCE_ID(name));
  return name;
}

}  // namespace

// The one test of whether a handle is live. Null comes back for a null handle, an unknown one and
// a window already released; a window that is still being destroyed is found.
Window* find(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto& t = tables();
  auto it = t.windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == t.windows.end() ? nullptr : it->second.get();
}

Window& get(HWND hwnd) { return *find(hwnd); }

// Returns a copy, so a caller can walk the list while handlers create or destroy windows.
std::vector<HWND> allWindows() { return tables().order; }

// Owned windows and dialogs are included: they have an owner but no parent.
std::vector<HWND> topLevelWindows() {
  std::vector<HWND> out;
  for (HWND h : tables().order)
    if (Window* w = find(h); w != nullptr && w->parent == nullptr) out.push_back(h);
  return out;
}

// The nearest tagged widget decides. If its window is gone the answer is null, and not the window
// of some widget further up.
HWND handleOf(const QWidget* widget) {
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    const QVariant v = at->property(kHandleProperty);
    if (v.isValid()) {
      HWND h = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(v.toULongLong()));
      if (find(h) != nullptr) return h;
      return nullptr;
    }
    // Tested after the tag, so a top-level widget's own tag still counts. The walk ends there, and
    // a popup without a tag is not taken for part of the window that opened it.
    if (at->isWindow()) break;
  }
  return nullptr;
}

// The instance plays no part: all classes share one table. The system classes are entered on the
// first call. The shared pointer lets a window keep its class after the class has left the table.
std::shared_ptr<WindowClass> findClass(std::string_view name, HINSTANCE) {
  registerSystemClasses();
  auto& classes = tables().classes;
  auto it = classes.find(classKey(name));
  return it == classes.end() ? nullptr : it->second;
}

int handlerDepth() { return tables().depth; }

// The procedure and handle are copied first, so nothing is read from the window once the handler
// has run. A window without a procedure answers 0.
LRESULT callProc(Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = w.proc;
  HWND h = w.handle();
  if (proc == nullptr) return 0;
  auto& t = tables();
  ++t.depth;
  const LRESULT r = proc(h, msg, wParam, lParam);
  --t.depth;
  return r;
}

// A window that is gone answers 0, the same as a handler that returned 0. The call may destroy the
// window, so a caller that goes on must use find again.
LRESULT send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  return callProc(*w, msg, wParam, lParam);
}

void collectGarbage() {
  auto& t = tables();
  // Above 0 some handler may still hold a reference to a window in the graveyard, so nothing is
  // freed then.
  if (t.depth == 0) t.graveyard.clear();
}

// Climbs only through windows with WS_CHILD, so an owned dialog is its own top-level window. If a
// parent is no longer found, the last window reached is the answer.
HWND topLevelOf(HWND hwnd) {
  Window* w = find(hwnd);
  while (w != nullptr && w->parent != nullptr && (w->style & WS_CHILD) != 0) {
    Window* p = find(w->parent);
    if (p == nullptr) break;
    w = p;
  }
  return w == nullptr ? nullptr : w->handle();
}

// No owner at all does not count as gone. A handle missing from the table may still belong to a
// window outside this layer, so that is asked before giving it up.
bool ownerGone(HWND owner) {
  if (owner == nullptr) return false;
  if (const Window* w = find(owner); w != nullptr) return w->destroying;
  return !foreignExists(owner);
}

// The search begins with the window itself, so a dialog is its own answer. It ends at the first
// window that is not a child, and so does not run on from a popup to its owner.
HWND dialogOf(HWND hwnd) {
  for (Window* w = find(hwnd); w != nullptr; w = find(w->parent)) {
    if (w->isDialog) return w->handle();
    if ((w->style & WS_CHILD) == 0) break;
  }
  return nullptr;
}

// One disabled window on the way up to the top level blocks all beneath it. Owners are not looked
// at: a dialog stays usable while its owner is disabled.
bool inputBlocked(HWND hwnd) {
  for (Window* w = find(hwnd); w != nullptr; w = find(w->parent)) {
    if (!w->enabled) return true;
    if ((w->style & WS_CHILD) == 0) break;
  }
  return false;
}

// With a font the bytes are read through the table of its face; otherwise they count as
// Windows-1252. Text must go back with the same font in fromQt, or characters may change.
QString toQt(std::string_view bytes, HFONT font) {
  if (font != nullptr) return platform::gui::decodeForFace(faceOf(font), bytes);
  return platform::text::fromCp1252(bytes);
}

std::string fromQt(const QString& text) { return platform::text::toCp1252(text); }

std::string fromQt(const QString& text, HFONT font) {
  if (font != nullptr) return platform::gui::encodeForFace(faceOf(font), text);
  return fromQt(text);
}

// A single mark is dropped and a double one becomes one character: "&Save && Exit" gives "Save &
// Exit". A mark at the very end is dropped too.
QString stripMnemonic(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

QString mnemonicToQt(const QString& text) { return text; }

// Children live in the parent's client widget, so their positions count from the client area. A
// top-level window has no parent and gets null.
QWidget* parentWidgetFor(const Window& w) {
  if (Window* p = find(w.parent); p != nullptr) return p->client;
  return nullptr;
}

// A painted window takes the focus in its client area, a control in its outermost widget.
QWidget* focusWidgetOf(Window& w) {
  return w.kind == Kind::Painted ? w.client.data() : w.frame.data();
}

// Runs its work once. It must come before the program's first class goes in, because the loop
// below writes over entries of the same name.
void registerSystemClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  struct Sys {
    const char* name;
    WNDPROC proc;
    Kind kind;
    UINT style;
    int extra;
  };
  const Sys list[] = {
      {"BUTTON", &ButtonProc, Kind::Button, CS_DBLCLKS, 0},
      {"EDIT", &EditProc, Kind::Edit, CS_DBLCLKS, 0},
      {"STATIC", &StaticProc, Kind::Painted, 0, 0},
      {"LISTBOX", &ListBoxProc, Kind::ListBox, CS_DBLCLKS, 0},
      {"COMBOBOX", &ComboBoxProc, Kind::ComboBox, CS_DBLCLKS, 0},
      {"SCROLLBAR", &ScrollBarProc, Kind::ScrollBar, 0, 0},
      {"#32770", &DialogWndProc, Kind::Painted, CS_SAVEBITS, DLGWINDOWEXTRA},
  };
  for (const Sys& s : list) {
    auto c = std::make_shared<WindowClass>();
    c->name = s.name;
    c->wc.lpfnWndProc = s.proc;
    c->wc.style = s.style;
    c->wc.cbWndExtra = s.extra;
    c->system = true;
    c->kind = s.kind;
    tables().classes[classKey(s.name)] = c;
  }
}

void destroyOwnedGdi(Window& w) {
  if (w.dialogFont != nullptr) {
    DeleteObject(w.dialogFont);
    // Clearing the handle makes a second call harmless.
    w.dialogFont = nullptr;
  }
}

namespace {

// Translates window styles into Qt's flags. A captioned window with a system menu gets title, menu
// and close button; a WS_POPUP window without a full caption becomes a frameless dialog.
Qt::WindowFlags topLevelFlags(DWORD style, DWORD exStyle, bool owned) {
  Qt::WindowFlags f = owned || (style & WS_POPUP) != 0 ? Qt::Dialog : Qt::Window;
  // Replaces the type chosen above rather than adding to it, so it has to stand before the hints
  // are added.
  if ((exStyle & WS_EX_TOOLWINDOW) != 0) f = Qt::Tool;
  // Turns off Qt's default decorations, so just the parts asked for below appear.
  f |= Qt::CustomizeWindowHint;
  if ((style & WS_CAPTION) == WS_CAPTION)
    f |= Qt::WindowTitleHint;
  else if ((style & WS_POPUP) != 0)
    f |= Qt::FramelessWindowHint;
  if ((style & WS_SYSMENU) != 0) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((style & WS_MINIMIZEBOX) != 0 && (style & WS_CHILD) == 0 &&
      (style & WS_CAPTION) == WS_CAPTION)
    f |= Qt::WindowMinimizeButtonHint;
  if ((style & WS_MAXIMIZEBOX) != 0 && (style & WS_CHILD) == 0 &&
      (style & WS_CAPTION) == WS_CAPTION)
    f |= Qt::WindowMaximizeButtonHint;
  if ((exStyle & WS_EX_TOPMOST) != 0) f |= Qt::WindowStaysOnTopHint;
  return f;
}

// Sends WM_DESTROY from the top down: a parent hears it while its children still exist.
void destroyTreeMessages(HWND h) {
  Window* w = find(h);
  if (w == nullptr) return;
  send(h, WM_DESTROY, 0, 0);
  w = find(h);
  if (w == nullptr) return;
  // Works on a copy, because a handler may destroy a child and so change the list during the loop.
  const std::vector<HWND> kids = w->children;
  for (HWND c : kids) {
    // Marks the child first, so that a handler calling DestroyWindow on it returns at once instead
    // of starting a second destruction.
    if (Window* cw = find(c); cw != nullptr) cw->destroying = true;
    destroyTreeMessages(c);
  }
}

// Takes the windows out from the bottom up: children get WM_NCDESTROY and leave the tables before
// their parent. destroyTreeMessages must have run for the whole tree by then.
void releaseTree(HWND h) {
  Window* w = find(h);
  if (w == nullptr) return;
  // Each child removes itself from the parent's list, so the loop needs a copy.
  const std::vector<HWND> kids = w->children;
  for (HWND c : kids) releaseTree(c);
  send(h, WM_NCDESTROY, 0, 0);
  w = find(h);
  if (w == nullptr) return;
  // Timers and queued messages go while the window is still in the table, so none is left behind
  // for a dead handle.
  killWindowTimers(h);
  forgetWindowMessages(h);
  destroyControlState(*w);
  destroyOwnedGdi(*w);
  if (w->menu != nullptr && (w->style & WS_CHILD) == 0) {
    DestroyMenu(w->menu);
    w->menu = nullptr;
  }
  auto& t = tables();
  t.order.erase(std::remove(t.order.begin(), t.order.end(), h), t.order.end());
  if (Window* p = find(w->parent); p != nullptr)
    p->children.erase(std::remove(p->children.begin(), p->children.end(), h), p->children.end());
  auto it = t.windows.find(w->value);
  // Ownership leaves the table before the widget is touched, so events that Qt raises while hiding
  // it find no window and send no messages.
  std::unique_ptr<Window> dead = std::move(it->second);
  t.windows.erase(it);
  if (dead->frame) {
    // An invalid value removes the property, so handleOf no longer takes the waiting widget for a
    // window of the layer.
    dead->frame->setProperty(kHandleProperty, QVariant());
    dead->frame->hide();
    // The widget may be inside its own event handler (a button that ended
    // its dialog), so it goes at the next turn of the event loop.
    if (dead->frame->parentWidget() == nullptr || dead->parent == nullptr) {
      dead->frame->setParent(nullptr);
    }
    dead->frame->deleteLater();
  }
  // The record outlives its handle here, since callers further up the stack may still hold a
  // reference to it.
  t.graveyard.push_back(std::move(dead));
}

}  // namespace

}  // namespace win32::detail

namespace win32 {
using namespace detail;

ATOM RegisterClass(const WNDCLASS* wc) {
  // The system classes must be in the table first: registered later, they would overwrite a class
  // of the program with the same name.
  registerSystemClasses();
  if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpfnWndProc == nullptr) return 0;
  const std::string name = className(wc->lpszClassName);
  auto& classes = tables().classes;
  const std::string key = classKey(name);
  // A second class of the same name is refused unless the present one is a system class, which the
  // program may replace. Windows already made keep the class they were made with.
  if (auto it = classes.find(key); it != classes.end() && !it->second->system) return 0;
  auto c = std::make_shared<WindowClass>();
  c->name = name;
  c->wc = *wc;
  if (wc->lpszMenuName != nullptr && !IS_INTRESOURCE(wc->lpszMenuName)) {
    // The caller's text need not outlive the call, so it is copied, and the pointer in the stored
    // structure is turned to this copy below.
    c->menuName = wc->lpszMenuName;
  }
  // The caller's pointer is not kept; GetClassInfo fills in the name it was asked with.
  c->wc.lpszClassName = nullptr;
  if (!c->menuName.empty()) c->wc.lpszMenuName = c->menuName.c_str();
  // A negative count is taken as 0; turned straight into a size it would ask for a huge block.
  c->classExtra.assign(static_cast<std::size_t>(std::max(0, wc->cbClsExtra)), 0);
  classes[key] = c;
  static ATOM atoms = 0xC000;
  return atoms++;
}

// Only removes the name from the table. Windows of the class live on, because each holds the class
// through a shared pointer. System classes cannot be removed.
BOOL UnregisterClass(LPCSTR name, HINSTANCE) {
  auto& classes = tables().classes;
  auto it = classes.find(classKey(className(name)));
  if (it == classes.end() || it->second->system) return FALSE;
  classes.erase(it);
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR name, WNDCLASS* out) {
  auto c = findClass(className(name), instance);
  if (c == nullptr) return FALSE;
  // Passing no structure is allowed and simply asks whether the class exists.
  if (out != nullptr) {
    *out = c->wc;
    out->lpszClassName = name;
  }
  return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  Window* w = find(hwnd);
  if (w == nullptr || buffer == nullptr || size <= 0) return 0;
  return static_cast<int>(
      platform::text::copyBounded(buffer, static_cast<std::size_t>(size), w->cls->name));
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                        instance, param);
}

// Builds the window in a fixed order: table entry, widgets, geometry, WM_NCCREATE, WM_CREATE,
// WM_SIZE, and showing last. The result is null if the class is unknown, a child has no live
// parent, or a handler refuses or destroys the window on the way.
HWND CreateWindowEx(DWORD exStyle, LPCSTR classNameIn, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param) {
  installInputFilter();
  auto cls = findClass(className(classNameIn), instance);
  if (cls == nullptr) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  Window* parentWindow = find(parent);
  if (child && parentWindow == nullptr) return nullptr;

  auto& t = tables();
  auto owned = std::make_unique<Window>();
  // The reference stays good when the pointer moves into the table below, since the object itself
  // does not move.
  Window& w = *owned;
  w.value = t.next;
  t.next += 16;
  w.cls = cls;
  // A copy for each window, so SetWindowLongPtr can subclass one window without touching others of
  // its class.
  w.proc = cls->wc.lpfnWndProc;
  w.style = style;
  w.exStyle = exStyle;
  w.instance = instance;
  w.kind = cls->kind;
  w.text = windowName != nullptr ? windowName : "";
  w.extra.assign(static_cast<std::size_t>(std::max(0, cls->wc.cbWndExtra)), 0);
  // The same argument means two things: the control id for a child, the menu handle for a
  // top-level window.
  if (child) {
    w.parent = parent;
    w.id = reinterpret_cast<LONG_PTR>(menuOrId);
  } else {
    // Lifts the given window to its top level: a dialog opened with a button as its parent is
    // owned by the window that holds the button.
    w.owner = parent != nullptr ? topLevelOf(parent) : nullptr;
    w.menu = menuOrId;
    // The class menu is only a fallback for a window created without a menu of its own.
    if (w.menu == nullptr && cls->wc.lpszMenuName != nullptr)
      w.menu = LoadMenu(cls->wc.hInstance != nullptr ? cls->wc.hInstance : instance,
                        cls->wc.lpszMenuName);
  }
  if ((style & WS_DISABLED) != 0) w.enabled = false;
  const HWND h = w.handle();
  // Entered before the widgets exist, because they raise events that look the handle up.
  t.windows.emplace(w.value, std::move(owned));
  t.order.push_back(h);
  if (parentWindow != nullptr) parentWindow->children.push_back(h);

  // Default placement of top-level windows.
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  const int screenH = GetSystemMetrics(SM_CYSCREEN);
  if (!child) {
    // The default mark in x settles y as well, and the one in width settles height. On a screen of
    // 1920 by 1080 the default size is 1440 by 810.
    if (x == CW_USEDEFAULT) {
      x = 40;
      y = 40;
    }
    if (width == CW_USEDEFAULT) {
      width = screenW * 3 / 4;
      height = screenH * 3 / 4;
    }
  } else {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
  }

  // Carries the position and size with the defaults already resolved. It lives on the stack, so a
  // handler must not keep the pointer beyond its message.
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = classNameIn;
  cs.dwExStyle = exStyle;

  if (w.kind == Kind::Painted) {
    QWidget* qtParent = nullptr;
    Qt::WindowFlags flags;
    if (child) {
      qtParent = parentWindow->client;
    } else {
      // The owner's frame becomes the Qt parent, which keeps an owned window above its owner.
      Window* ownerWindow = find(w.owner);
      qtParent = ownerWindow != nullptr ? ownerWindow->frame.data() : nullptr;
      flags = topLevelFlags(style, exStyle, ownerWindow != nullptr);
    }
    auto* frame = new FrameWidget(h, qtParent, flags);
    w.frame = frame;
    w.client = new ClientWidget(h, frame);
    // A frame static is an outline drawn round a place (a picture area): the
    // ground of the texts that stand on it, not a sibling over them.
    if (child && platform::text::equalsIgnoreCase(cls->name, "STATIC") && isFrameStatic(style))
      platform::gui::markFigure(frame);
    // Only top-level windows hand their text to the window manager; a child's caption is painted
    // by its frame from the stored text.
    if (!child) {
      frame->setWindowTitle(toQt(w.text));
      frame->setProperty("marlowickClass", QString::fromStdString(cls->name));
      // The class icon is the window's own (else the application's shows).
      if (cls->wc.hIcon != nullptr) frame->setWindowIcon(qiconOf(cls->wc.hIcon));
    }
    // Window scroll bars start with the range 0 to 100.
    if ((style & WS_HSCROLL) != 0) {
      w.hscroll.shown = true;
      w.hscroll.max = 100;
    }
    if ((style & WS_VSCROLL) != 0) {
      w.vscroll.shown = true;
      w.vscroll.max = 100;
    }
    if (w.menu != nullptr) attachMenuBar(w);
    // A top-level window's ground is its class brush: the colour it reads as
    // (and a frame shows around its client). A menu bar takes its ground from
    // the frame, so a window with a menu keeps the toolkit's.
    if (!child && w.menu == nullptr && cls->wc.hbrBackground != nullptr) {
      if (const QColor ground = brushColor(cls->wc.hbrBackground); ground.isValid()) {
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, ground);
        frame->setPalette(pal);
      }
    }
    syncScrollBar(w, SB_HORZ);
    syncScrollBar(w, SB_VERT);
    // A disabled top-level window stays enabled for Qt; the layer holds its input back through
    // inputBlocked.
    if (!w.enabled && child) frame->setEnabled(false);
  } else {
    createControlWidget(w, cs);
  }
  // The size is set before any message is sent, so a handler of WM_CREATE can already ask for the
  // client area. The frame sends no move or activation message yet, as created is still false.
  applyGeometry(w, x, y, width, height, true, true);

  // An answer of 0 refuses the window. If the handler has destroyed it already, the next check
  // returns null without destroying it twice.
  if (send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0 && find(h) != nullptr) {
    DestroyWindow(h);
    return nullptr;
  }
  if (find(h) == nullptr) return nullptr;
  // Here -1 refuses, unlike WM_NCCREATE where 0 does.
  if (send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || find(h) == nullptr) {
    if (find(h) != nullptr) DestroyWindow(h);
    return nullptr;
  }
  Window* live = find(h);
  if (live == nullptr) return nullptr;
  // From here on the frame passes activation, state and move events to the procedure.
  live->created = true;
  // WM_SIZE follows WM_CREATE.
  live->lastClientSize = QSize(-1, -1);
  // No real size equals -1 by -1, so the first size counts as a change even if it was noted during
  // creation.
  noteClientSize(*live);
  if ((live->style & WS_VISIBLE) != 0) {
    // Cleared so that ShowWindow meets a window that still counts as hidden and shows it.
    live->style &= ~WS_VISIBLE;
    ShowWindow(h, SW_SHOW);
  }
  // The handlers of sizing and showing may have destroyed the window, so the handle is checked a
  // last time.
  return find(h) != nullptr ? h : nullptr;
}

BOOL IsWindow(HWND hwnd) { return find(hwnd) != nullptr || foreignExists(hwnd) ? TRUE : FALSE; }

// Destroys owned windows first, then sends WM_DESTROY through the tree, then releases the tree.
// The record itself is freed later by collectGarbage.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = find(hwnd);
  if (w == nullptr) return FALSE;
  // A handler may call this again for the window being destroyed; that counts as success and must
  // not start over.
  if (w->destroying) return TRUE;
  w->destroying = true;
  if (w->frame && (w->style & WS_VISIBLE) != 0) {
    w->frame->hide();
  }
  // Owned windows go first.
  for (HWND other : allWindows()) {
    Window* o = find(other);
    if (o != nullptr && o->owner == hwnd && !o->destroying) DestroyWindow(other);
  }
  // The focus is taken away while the windows inside still exist and can be found.
  clearFocusIfInside(hwnd);
  destroyTreeMessages(hwnd);
  // A top-level window's owner becomes active again.
  releaseTree(hwnd);
  // Wakes the queue, so a loop waiting for this window to go can look again.
  wake();
  return TRUE;
}

// Lets a subclass procedure call the one it replaced. The call is counted like callProc, so the
// graveyard stays untouched while it runs.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (proc == nullptr) return 0;
  auto& t = tables();
  ++t.depth;
  const LRESULT r = proc(hwnd, msg, wParam, lParam);
  --t.depth;
  return r;
}

// Tries the standard indices first, then a dialog's own slots, then the window's extra bytes. An
// index that fits none gives 0, which cannot be told from a stored 0.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(w->parent != nullptr ? w->parent : w->owner);
    case GWLP_ID:
      return w->id;
    case GWL_STYLE:
      return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
      return w->userData;
    default:
      break;
  }
  // Has to come before the extra bytes: the dialog slots have indices from 0 up and would
  // otherwise be read from there.
  if (w->isDialog) {
    if (index == DWLP_MSGRESULT) return w->msgResult;
    if (index == DWLP_DLGPROC) return reinterpret_cast<LONG_PTR>(w->dlgProc);
    if (index == DWLP_USER) return w->dlgUser;
  }
  // The whole value must fit. With 16 extra bytes and 8-byte values, index 8 is the last that
  // works. The copy by bytes allows an index that is not aligned.
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    LONG_PTR v = 0;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return 0;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  // Read before anything changes, so each branch can return the previous value.
  const LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC:
      // Takes effect with the next message; a call already running finishes in the old procedure.
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT:
      // A child's parent is left alone here; moving a child is the work of SetParent.
      if (w->parent == nullptr) w->owner = reinterpret_cast<HWND>(value);
      return old;
    case GWLP_ID:
      w->id = value;
      return old;
    case GWL_STYLE: {
      // Visibility is kept as it is, whatever the new style says, so the bit goes on matching what
      // is on the screen.
      const DWORD visible = w->style & WS_VISIBLE;
      w->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | visible;
      if (w->control) applyControlColors(*w);
      return old;
    }
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      return old;
    case GWLP_USERDATA:
      w->userData = value;
      return old;
    default:
      break;
  }
  if (w->isDialog) {
    if (index == DWLP_MSGRESULT) {
      w->msgResult = value;
      return old;
    }
    if (index == DWLP_DLGPROC) {
      w->dlgProc = reinterpret_cast<DLGPROC>(value);
      return old;
    }
    if (index == DWLP_USER) {
      w->dlgUser = value;
      return old;
    }
  }
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  return 0;
}

// Reads just a LONG from the extra bytes. With 8 extra bytes and 4-byte LONGs, a program can keep
// separate values at 0 and 4, where the pointer-sized call would read both at once. Dialogs and
// negative indices go through that call.
LONG GetWindowLong(HWND hwnd, int index) {
  Window* w = find(hwnd);
  if (w != nullptr && index >= 0 && !w->isDialog &&
      static_cast<std::size_t>(index) + sizeof(LONG) <= w->extra.size()) {
    LONG v = 0;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  Window* w = find(hwnd);
  if (w != nullptr && index >= 0 && !w->isDialog &&
      static_cast<std::size_t>(index) + sizeof(LONG) <= w->extra.size()) {
    // The old value is copied out before the new bytes go over it.
    LONG old = 0;
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

WORD GetWindowWord(HWND hwnd, int index) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  // Two bytes must fit, so with 4 extra bytes index 2 is the last one served here.
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(WORD) <= w->extra.size()) {
    WORD v = 0;
    std::memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
  }
  return static_cast<WORD>(GetWindowLongPtr(hwnd, index));
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
  Window* w = find(hwnd);
  if (w == nullptr) return 0;
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(WORD) <= w->extra.size()) {
    WORD old = 0;
    std::memcpy(&old, w->extra.data() + index, sizeof old);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
  }
  return static_cast<WORD>(SetWindowLongPtr(hwnd, index, value));
}

HWND GetParent(HWND hwnd) {
  Window* w = find(hwnd);
  if (w == nullptr) return nullptr;
  // For a window without WS_CHILD the answer is its owner, so a dialog reports the window that
  // opened it.
  return (w->style & WS_CHILD) != 0 ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND newParent) {
  Window* w = find(child);
  Window* p = find(newParent);
  if (w == nullptr) return nullptr;
  // Taken before the relations change, as it is the result.
  const HWND old = GetParent(child);
  if (Window* op = find(w->parent); op != nullptr)
    op->children.erase(std::remove(op->children.begin(), op->children.end(), child),
                       op->children.end());
  if (p != nullptr && (w->style & WS_CHILD) != 0) {
    w->parent = newParent;
    p->children.push_back(child);
    if (w->frame) {
      // Qt moves a widget to 0, 0 and hides it when its parent changes, so the geometry is saved,
      // put back, and the widget shown again if the window was visible.
      const QRect g = w->frame->geometry();
      w->frame->setParent(p->client);
      w->frame->setGeometry(g);
      if ((w->style & WS_VISIBLE) != 0) w->frame->show();
    }
  } else {
    w->owner = newParent;
  }
  return old;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = find(hwnd);
  if (w == nullptr) return nullptr;
  // Child and owner are answered from the window itself; the other relations need the list of
  // siblings.
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  std::vector<HWND> siblings;
  // Children are looked up among their parent's children, all others among the top-level windows.
  if (Window* p = find(w->parent); p != nullptr && (w->style & WS_CHILD) != 0)
    siblings = p->children;
  else
    siblings = topLevelWindows();
  if (siblings.empty()) return nullptr;
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      // There is no wrapping: the last window has no next one, and the first has no previous one
      // below.
      return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return (it == siblings.end() || it == siblings.begin()) ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  // Without a window the answer is the last top-level window in the table's order, which is the
  // newest.
  if (hwnd == nullptr) {
    const auto tops = topLevelWindows();
    return tops.empty() ? nullptr : tops.back();
  }
  return GetWindow(hwnd, GW_CHILD);
}

// Finds descendants at any depth. A window is not its own child, and the climb stops at the first
// window without WS_CHILD, so owned windows do not count.
BOOL IsChild(HWND parent, HWND hwnd) {
  Window* w = find(hwnd);
  while (w != nullptr && (w->style & WS_CHILD) != 0) {
    if (w->parent == parent) return TRUE;
    w = find(w->parent);
  }
  return FALSE;
}

HWND GetAncestorWindow(HWND hwnd) { return topLevelOf(hwnd); }

// A null class or title matches all. Both are compared without regard to case, and windows being
// destroyed are passed over. Windows outside the layer are searched only if none of its own fits.
HWND FindWindow(LPCSTR classNameIn, LPCSTR windowName) {
  const std::string cls = classNameIn != nullptr ? className(classNameIn) : std::string();
  for (HWND h : topLevelWindows()) {
    Window& w = get(h);
    if (w.destroying) continue;
    if (!cls.empty() && !platform::text::equalsIgnoreCase(cls, w.cls->name)) continue;
    if (windowName != nullptr && !platform::text::equalsIgnoreCase(windowName, w.text)) continue;
    return h;
  }
  return findForeignWindow(classNameIn, windowName);
}

// Visits each child before that child's own children. A FALSE from the callback ends the whole
// walk, since it is handed up through every level.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  Window* w = find(parent);
  if (w == nullptr || proc == nullptr) return FALSE;
  const std::vector<HWND> kids = w->children;
  for (HWND c : kids) {
    // The callback may have destroyed a window that is still in the copied list.
    if (find(c) == nullptr) continue;
    if (proc(c, lParam) == FALSE) return FALSE;
    if (EnumChildWindows(c, proc, lParam) == FALSE) return FALSE;
  }
  return TRUE;
}

// Goes through WM_SETTEXT instead of storing the text, so controls and subclass procedures take
// part. Null is sent as an empty text.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  if (find(hwnd) == nullptr) return FALSE;
  return send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : "")) != 0
             ? TRUE
             : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // Ends the text at once, so the caller can read the buffer even when the window is unknown and 0
  // comes back.
  buffer[0] = '\0';
  // A window outside the layer has no procedure here to ask, so its title is copied directly.
  if (isForeign(hwnd))
    return static_cast<int>(
        platform::text::copyBounded(buffer, static_cast<std::size_t>(size), foreignTitle(hwnd)));
  if (find(hwnd) == nullptr) return 0;
  return static_cast<int>(
      send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  if (find(hwnd) == nullptr) return 0;
  return static_cast<int>(send(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

}  // namespace win32
