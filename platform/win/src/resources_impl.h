// Resource modules, menus and accelerator tables inside the layer.
#pragma once

#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "platform/win/resources.h"

class QMenu;

namespace win32 {

struct HINSTANCE__ {
  std::string name;
  std::map<std::string, DialogTemplate> dialogs;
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
bool liveMenu(HMENU menu);
// Builds the Qt menu bar of a window from its menu, and keeps it current.
void rebuildMenuBar(HWND hwnd);
void refreshMenusShowing(HMENU menu);
// Fills a Qt menu from a popup menu (commands go to the owner window).
void fillQtMenu(QMenu* menu, HMENU source, HWND owner, bool post);
// Finds a menu command by its text (without "&" and trailing dots); 0 if none.
UINT findMenuCommand(HMENU menu, const QString& text);

}  // namespace win32::detail
