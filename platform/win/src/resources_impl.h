// Resource modules, menus and accelerator tables inside the layer.
#pragma once

#include <QPointer>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/resources.h"

class QMenu;

namespace win32 {

namespace detail {
// A dialog of a resource text read on demand, not yet read: its lines, from
// the DIALOG line to its END, in the caller's text, and the number of the
// first of them.
struct PendingDialog {
  std::string_view text;
  int firstLine = 1;
};
}  // namespace detail

struct HINSTANCE__ {
  std::string name;
  std::map<std::string, DialogTemplate> dialogs;
  std::map<std::string, detail::PendingDialog> pendingDialogs;  // by key, read on first look-up
  std::map<std::string, MenuTemplate> menus;
  std::map<UINT, std::string> strings;
  std::map<std::string, std::vector<ACCEL>> accelerators;
};

struct HMENU__ {
  struct Item {
    std::string text;
    UINT id = 0;
    UINT flags = 0;
    HMENU popup = nullptr;
  };
  std::vector<Item> items;
  bool popupMenu = false;
};

struct HACCEL__ {
  std::vector<ACCEL> entries;
};

}  // namespace win32

namespace win32::detail {

// The key of a resource name: "#12" for a number, the upper-case text otherwise.
std::string resourceKey(LPCSTR name);
std::string resourceKey(const std::string& name);
HINSTANCE moduleOrProgram(HINSTANCE instance);
// Keeps a dialog to be read when first looked up (in place of one of that name).
void addPendingDialog(HINSTANCE module, const std::string& name, std::string_view text,
                      int firstLine);
// Reads a kept dialog into the module; false with a message naming the line.
bool readPendingDialog(HINSTANCE module, const PendingDialog& dialog, std::string& error);
bool liveMenu(HMENU menu);
// Builds the Qt menu bar of a window from its menu, and keeps it current.
void rebuildMenuBar(HWND hwnd);
void refreshMenusShowing(HMENU menu);
// Fills a Qt menu from a popup menu (commands go to the owner window).
void fillQtMenu(QMenu* menu, HMENU source, HWND owner, bool post);
// Finds a menu command by its text (without "&" and trailing dots); 0 if none.
UINT findMenuCommand(HMENU menu, const QString& text);
// Shows a window's system menu (its own copy, else the standard one) at its
// top left corner; a chosen command is posted to it as WM_SYSCOMMAND.
void showSystemMenu(HWND hwnd);

}  // namespace win32::detail
