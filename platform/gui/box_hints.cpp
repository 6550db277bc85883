#include "platform/gui/box_hints.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gui/x_properties.h"

namespace platform::gui {

namespace {

constexpr char kTypeGiven[] = "marlowickBoxTypeGiven";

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

// Most window managers take the minimize away as the toolkit's Motif hints of
// a box without a minimize button ask; Openbox keeps it against those hints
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

// Before a window of its own is mapped (a Show event comes first): a box
// that holds the input gets the type that takes the minimize away; a window
// that got it before and holds nothing now gets its own type back.
void hintBeforeMapping(QWidget* window) {
  xcb_connection_t* c = x11::connection();
  if (c == nullptr) return;
  const bool given = window->property(kTypeGiven).toBool();
  const bool holds = holdsInputBox(window);
  if (!holds && !given) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (holds && managerMinimizesAgainstHints(c)) {
    setWindowTypes(c, id, {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_DIALOG"});
    window->setProperty(kTypeGiven, true);
  } else if (given) {
    const bool dialog = (window->windowType() & Qt::Dialog) == Qt::Dialog;
    setWindowTypes(c, id, {dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL"});
    window->setProperty(kTypeGiven, false);
  }
}

class BoxHintFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && w->testAttribute(Qt::WA_WState_Created)) hintBeforeMapping(w);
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

void watchBoxHints() {
  static QPointer<BoxHintFilter> filter;
  auto* app = QCoreApplication::instance();
  if (filter || app == nullptr) return;
  filter = new BoxHintFilter(app);
  app->installEventFilter(filter);
}

}  // namespace platform::gui
