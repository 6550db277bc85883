#include "setup/ui/window_closing.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gui/window_registry.h"
#include "platform/gui/x_properties.h"

namespace setup::ui {
namespace {

bool holds(const QString& text, const QString& part) {
  return part.isEmpty() || text.contains(part, Qt::CaseSensitive);
}

// The first window of the suite's table that matches, of another process.
bool closeFromSuiteTable(const QString& titlePart, const QString& classPart, QString* closed) {
  for (const platform::gui::WindowEntry& entry : platform::gui::listWindows()) {
    if (entry.pid == ::getpid()) continue;
    if (!holds(entry.title, titlePart) || !holds(entry.className, classPart)) continue;
    platform::gui::requestClose(entry);
    if (closed)
      *closed = QStringLiteral("\"%1\" (%2) of process %3")
                    .arg(entry.title, entry.className)
                    .arg(entry.pid);
    return true;
  }
  return false;
}

struct XConnection {
  xcb_connection_t* c = nullptr;
  ~XConnection() {
    if (c) xcb_disconnect(c);
  }
};

using platform::gui::x11::atom;
using platform::gui::x11::property;

// The first window of the desktop's list that matches: its title is
// _NET_WM_NAME (else WM_NAME), its class name either word of WM_CLASS. The
// window manager is asked to close it (_NET_CLOSE_WINDOW).
bool closeFromDesktop(const QString& titlePart, const QString& classPart, QString* closed) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  XConnection x;
  int screenNumber = 0;
  x.c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x.c)) return false;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.c));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  if (!screens.rem) return false;
  const xcb_window_t root = screens.data->root;
  const xcb_atom_t clientList = atom(x.c, "_NET_CLIENT_LIST");
  const xcb_atom_t netName = atom(x.c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = atom(x.c, "UTF8_STRING");
  const xcb_atom_t netPid = atom(x.c, "_NET_WM_PID");
  const xcb_atom_t closeWindow = atom(x.c, "_NET_CLOSE_WINDOW");
  const QByteArray list = property(x.c, root, clientList, XCB_ATOM_WINDOW);
  std::vector<xcb_window_t> windows(static_cast<std::size_t>(list.size()) / sizeof(xcb_window_t));
  if (!windows.empty())
    std::memcpy(windows.data(), list.constData(), windows.size() * sizeof(xcb_window_t));
  for (const xcb_window_t window : windows) {
    const QByteArray pid = property(x.c, window, netPid, XCB_ATOM_CARDINAL);
    if (pid.size() == 4 &&
        *reinterpret_cast<const uint32_t*>(pid.constData()) == static_cast<uint32_t>(::getpid()))
      continue;
    QString title = QString::fromUtf8(property(x.c, window, netName, utf8));
    if (title.isEmpty())
      title = QString::fromLocal8Bit(property(x.c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    const QList<QByteArray> classes =
        property(x.c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    bool classMatches = classPart.isEmpty();
    for (const QByteArray& name : classes)
      if (!name.isEmpty() && holds(QString::fromLocal8Bit(name), classPart)) classMatches = true;
    if (!classMatches || !holds(title, titlePart)) continue;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = closeWindow;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2;  // sent by a program acting for the user
    xcb_send_event(x.c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x.c);
    if (closed)
      *closed = QStringLiteral("\"%1\" (%2), window 0x%3")
                    .arg(title, QString::fromLocal8Bit(classes.value(1)))
                    .arg(window, 0, 16);
    return true;
  }
  return false;
}

}  // namespace

bool CloseFirstWindow(const QString& titlePart, const QString& classPart, QString* closed) {
  if (titlePart.isEmpty() && classPart.isEmpty()) return false;
  return closeFromSuiteTable(titlePart, classPart, closed) ||
         closeFromDesktop(titlePart, classPart, closed);
}

}  // namespace setup::ui
