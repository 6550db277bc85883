#pragma once
// Names and properties of an X server's windows, read over an xcb
// connection: what the window manager and the desktop's window list say.

#include <xcb/xcb.h>

#include <QByteArray>

namespace platform::gui::x11 {

// The application's connection to its X server (nullptr on any other
// platform, the offscreen one among them).
xcb_connection_t* connection();

// The atom of a name (XCB_ATOM_NONE when the server gives none).
xcb_atom_t atom(xcb_connection_t* c, const char* name);

// A property's bytes (at most 64 KiB; empty when the window has none).
QByteArray property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

}  // namespace platform::gui::x11
