// Resource modules: each program and each library of the suite keeps its
// own dialogs, menus, string tables and accelerator tables under an
// instance handle. Resources are named by text (compared without regard to
// case) or by number (MAKEINTRESOURCE). Tables are written in C++ or in the
// small resource text format read by AddResourceText (see docs/testing.md
// "Dialogs" for the answer lines that fill and press a dialog's controls).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"

namespace win32 {

// One control of a dialog template; positions and sizes in dialog units.
struct DialogItemTemplate {
  std::string className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX" or a
                          // registered class
  std::string text;
  int id = -1;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  DWORD style = 0;  // WS_CHILD | WS_VISIBLE are implied
  DWORD exStyle = 0;
};

// A dialog: client size in dialog units of its font.
struct DialogTemplate {
  std::string title;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string faceName = "MS Sans Serif";
  int pointSize = 8;
  LONG weight = 400;
  bool italic = false;
  std::string menu;       // menu resource name, empty for none
  std::string className;  // empty for the dialog class
  std::vector<DialogItemTemplate> items;
};

struct MenuItemTemplate {
  std::string text;  // "&File", "&Open\tCtrl+O"; empty with MF_SEPARATOR
  UINT id = 0;
  UINT flags = 0;                       // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_HELP ...
  std::vector<MenuItemTemplate> popup;  // non-empty makes a popup
};
using MenuTemplate = std::vector<MenuItemTemplate>;

// The module of the running program (also what a null instance means).
HINSTANCE GetModuleHandle(LPCSTR moduleName);
// A named resource module (a library's own); created on first use.
HINSTANCE GetResourceModule(LPCSTR moduleName);
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

void AddDialogResource(HINSTANCE instance, LPCSTR name, DialogTemplate tmpl);
void AddMenuResource(HINSTANCE instance, LPCSTR name, MenuTemplate tmpl);
void AddStringResource(HINSTANCE instance, UINT id, std::string text);
void AddAcceleratorResource(HINSTANCE instance, LPCSTR name, std::vector<ACCEL> table);

// Reads resources written in the layer's text format and adds them to the
// module. Returns true, or false with a message naming the line at fault.
//
//   DIALOG ENROLL 20 20 200 120
//   CAPTION "Enrollment"
//   STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
//   FONT 8 "MS Sans Serif"
//   MENU HINTMENU
//   BEGIN
//     LTEXT "Select your Professor." 10002 10 6 180 10
//     LISTBOX 10001 10 20 180 60 WS_VSCROLL LBS_NOTIFY
//     DEFPUSHBUTTON "&OK" 1 40 90 50 14
//     CONTROL "text" 1200 STATIC 10 10 10 10 SS_BLACKFRAME
//   END
//   MENU HINTMENU
//   BEGIN
//     MENUITEM "&Prev. Hint..." 1001
//     POPUP "&File"
//     BEGIN
//       MENUITEM "E&xit" 40001 GRAYED
//       MENUITEM SEPARATOR
//     END
//   END
//   STRINGTABLE
//   BEGIN
//     101 "Text with \"quotes\" and \n line feed"
//   END
//
// Control keywords: LTEXT CTEXT RTEXT PUSHBUTTON DEFPUSHBUTTON CHECKBOX
// AUTOCHECKBOX RADIOBUTTON AUTORADIOBUTTON GROUPBOX EDITTEXT LISTBOX
// SCROLLBAR COMBOBOX CONTROL. A resource name made of digits is a number.
bool AddResourceText(HINSTANCE instance, std::string_view text, std::string* error);

// As AddResourceText, but each dialog is read only when it is first looked
// up, so that a library of many dialogs loads without reading those that a
// run never shows. The text must last as long as the module (a literal). A
// fault inside a dialog is found then: the look-up finds no dialog and says
// why on standard error (a test should read such a text with AddResourceText).
bool AddResourceTextOnDemand(HINSTANCE instance, std::string_view text, std::string* error);

// Looks up resources (null when missing).
const DialogTemplate* FindDialogResource(HINSTANCE instance, LPCSTR name);
const MenuTemplate* FindMenuResource(HINSTANCE instance, LPCSTR name);

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

}  // namespace win32
