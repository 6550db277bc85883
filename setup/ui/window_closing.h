#pragma once
// Closing other programs' windows by a part of their title and a part of
// their class name: a close request, as the window's own close button sends,
// never the end of a process. The windows looked at are the desktop's own
// list of top-level windows (X's _NET_CLIENT_LIST, when a window manager
// keeps one) and the suite's window table, which also holds the windows of
// programs on an offscreen display. The setup's own windows are left alone.

#include <QString>

namespace setup::ui {

// Sends a close request to the first window whose title holds titlePart and
// whose class name holds classPart (each case-sensitive; an empty part
// matches any). True when a window matched; closed then names it for the log.
bool CloseFirstWindow(const QString& titlePart, const QString& classPart, QString* closed);

}  // namespace setup::ui
