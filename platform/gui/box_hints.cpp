#include "platform/gui/box_hints.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gui/x_properties.h"

namespace platform::gui {

namespace {

constexpr char kTypeGiven[] = "marlowickBoxTypeGiven";
constexpr char kActionsGiven[] = "marlowickActionsGiven";

// The Motif hints' fields and the bits of their functions.
enum MotifField { kMotifFlags, kMotifFunctions, kMotifDecorations, kMotifInputMode, kMotifStatus };
constexpr uint32_t kMotifFunctionsGiven = 1;
constexpr uint32_t kMotifAll = 1, kMotifResize = 2, kMotifMove = 4, kMotifMinimize = 8,
                   kMotifMaximize = 16, kMotifClose = 32;

using x11::atom;

// The name the running window manager gives itself (_NET_SUPPORTING_WM_CHECK).
std::string managerName(xcb_connection_t* c) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (screen == nullptr) return {};
  const QByteArray check =
      x11::property(c, screen->root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  if (check.size() < static_cast<qsizetype>(sizeof(xcb_window_t))) return {};
  xcb_window_t wm = 0;
  std::memcpy(&wm, check.constData(), sizeof wm);
  return x11::property(c, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING")).toStdString();
}

// Most window managers take the minimize away as the Motif hints of a window
// without a minimize button ask; Openbox keeps it against those hints
// and takes it away only from a window whose type is a tool bar (which it
// frames and focuses as any dialog, with a title bar and a close button).
// The manager is asked each time: a desktop may start or change it later.
bool managerMinimizesAgainstHints(xcb_connection_t* c) { return managerName(c) == "Openbox"; }

void setWindowTypes(xcb_connection_t* c, xcb_window_t window,
                    const std::vector<const char*>& names) {
  std::vector<xcb_atom_t> atoms;
  for (const char* n : names) atoms.push_back(atom(c, n));
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()), atoms.data());
  xcb_flush(c);
}

bool framedWindow(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
         !(window->windowFlags() & Qt::FramelessWindowHint);
}

// The toolkit writes the Motif hints of a window's decorations only and asks
// for every function, and a window manager that goes by the functions
// (Openbox among them) then offers a minimize and a maximize that the title
// bar does not show. The functions are written as the style gives them (the
// window's size hints say whether it may be resized); a window that asks
// for all of them again gets the toolkit's "all" back.
void hintStyleActions(xcb_connection_t* c, QWidget* window) {
  const WindowActions wanted = styleActions(window);
  const bool all = wanted == WindowActions{};
  const bool given = window->property(kActionsGiven).toBool();
  if (all && !given) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
  uint32_t hints[5] = {0, kMotifAll, 0, 0, 0};
  const QByteArray old = x11::property(c, id, motif, motif);
  if (old.size() >= static_cast<qsizetype>(sizeof hints))
    std::memcpy(hints, old.constData(), sizeof hints);
  if (all) {
    hints[kMotifFlags] &= ~kMotifFunctionsGiven;
    hints[kMotifFunctions] = kMotifAll;
  } else {
    hints[kMotifFlags] |= kMotifFunctionsGiven;
    hints[kMotifFunctions] = kMotifMove | kMotifResize | (wanted.minimize ? kMotifMinimize : 0) |
                             (wanted.maximize ? kMotifMaximize : 0) |
                             (wanted.close ? kMotifClose : 0);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hints);
  xcb_flush(c);
  window->setProperty(kActionsGiven, !all);
}

// Before a window of its own is mapped (a Show event comes first): a window
// whose style has no minimize (a box that holds the input, a window without
// a control box or a minimize box) gets the type that takes the minimize
// away where the manager goes by the type alone; a window that got it before
// and has a minimize now gets its own type back.
void hintBeforeMapping(QWidget* window) {
  xcb_connection_t* c = x11::connection();
  if (c == nullptr) return;
  // The functions are written for the windows the manager frames; a box that
  // holds the input takes the type below whatever its frame.
  if (framedWindow(window)) hintStyleActions(c, window);
  const bool given = window->property(kTypeGiven).toBool();
  const bool noMinimize = !styleActions(window).minimize;
  if (!noMinimize && !given) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (noMinimize && managerMinimizesAgainstHints(c)) {
    setWindowTypes(c, id, {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_DIALOG"});
    window->setProperty(kTypeGiven, true);
  } else if (given) {
    const bool dialog = (window->windowType() & Qt::Dialog) == Qt::Dialog;
    setWindowTypes(c, id, {dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL"});
    window->setProperty(kTypeGiven, false);
  }
}

// Whether `window` stands, through its chain of owners, under `box` (an
// owner taken from there would make the chain a ring).
bool ownedThrough(const QWindow* window, const QWindow* box) {
  for (const QWindow* w = window; w != nullptr; w = w->transientParent())
    if (w == box) return true;
  return false;
}

bool canOwn(const QWidget* candidate, const QWidget* box) {
  return candidate != nullptr && candidate != box && candidate->isWindow() &&
         candidate->isVisible() && !candidate->isMinimized() &&
         candidate->windowHandle() != nullptr &&
         !ownedThrough(candidate->windowHandle(), box->windowHandle()) &&
         (candidate->windowType() == Qt::Window || candidate->windowType() == Qt::Dialog ||
          candidate->windowType() == Qt::Tool);
}

// The window a box without a visible owner is shown over: the program's
// active window, else its last shown top-level window that is visible.
QWidget* visibleOwnerFor(const QWidget* box) {
  if (QWidget* active = QApplication::activeWindow(); canOwn(active, box)) return active;
  QWidget* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (canOwn(w, box)) found = w;
  return found;
}

// A box that holds the input, shown with no owner or over a hidden one, is
// left by the toolkit transient for its hidden client leader, and a window
// manager then lets a click on the program's main window raise it over the
// box (while the box still holds the keys). Such a box is made transient
// for the window the student sees, so the manager keeps it above.
void ownByVisibleWindow(QWidget* box) {
  if (!holdsInputBox(box)) return;
  QWindow* handle = box->windowHandle();
  if (handle == nullptr) return;
  if (const QWindow* owner = handle->transientParent(); owner != nullptr && owner->isVisible())
    return;
  if (QWidget* owner = visibleOwnerFor(box)) handle->setTransientParent(owner->windowHandle());
}

class BoxHintFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && w->testAttribute(Qt::WA_WState_Created)) {
        ownByVisibleWindow(w);
        hintBeforeMapping(w);
      }
    }
    return false;
  }
};

}  // namespace

bool holdsInputBox(const QWidget* window) {
  if (window == nullptr) return false;
  return window->windowModality() != Qt::NonModal || window->property(kHoldsInputMark).toBool() ||
         window->property(kMustNotCoverMark).toBool();
}

WindowActions styleActions(const QWidget* window) {
  WindowActions a;
  if (window == nullptr) return a;
  const Qt::WindowFlags f = window->windowFlags();
  if (f & Qt::CustomizeWindowHint) {
    a.minimize = (f & Qt::WindowMinimizeButtonHint) != 0;
    a.maximize = (f & Qt::WindowMaximizeButtonHint) != 0;
    a.close = (f & Qt::WindowCloseButtonHint) != 0;
  }
  if (holdsInputBox(window)) a.minimize = false;
  return a;
}

bool windowManagerRuns() {
  xcb_connection_t* c = x11::connection();
  return c != nullptr && !managerName(c).empty();
}

OfferedActions offeredActions(const QWidget* window) {
  OfferedActions offered;
  xcb_connection_t* c = x11::connection();
  if (c == nullptr || window == nullptr || !window->isWindow() ||
      !window->testAttribute(Qt::WA_WState_Created) || managerName(c).empty())
    return offered;
  const QByteArray bytes = x11::property(c, static_cast<xcb_window_t>(window->winId()),
                                         atom(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM);
  if (bytes.isEmpty()) return offered;
  std::vector<xcb_atom_t> listed(bytes.size() / sizeof(xcb_atom_t));
  std::memcpy(listed.data(), bytes.constData(), listed.size() * sizeof(xcb_atom_t));
  auto has = [&](const char* name) {
    return std::find(listed.begin(), listed.end(), atom(c, name)) != listed.end();
  };
  offered.known = true;
  offered.actions.minimize = has("_NET_WM_ACTION_MINIMIZE");
  offered.actions.maximize =
      has("_NET_WM_ACTION_MAXIMIZE_HORZ") || has("_NET_WM_ACTION_MAXIMIZE_VERT");
  offered.actions.close = has("_NET_WM_ACTION_CLOSE");
  return offered;
}

void watchBoxHints() {
  static QPointer<BoxHintFilter> filter;
  auto* app = QCoreApplication::instance();
  if (filter || app == nullptr) return;
  filter = new BoxHintFilter(app);
  app->installEventFilter(filter);
}

}  // namespace platform::gui
