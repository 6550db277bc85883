// The open and save file dialogs.
//
// With MARLOWICK_ANSWERS the dialog takes its answer from the answer file
// (a file name, or cancel; see docs/testing.md "Dialogs"); otherwise a real
// file dialog is shown. The hook, when enabled, receives WM_INITDIALOG with
// the dialog's window before the dialog is shown. Paths go in and out in
// the suite's Windows form ("C:\DATA\x.sav") and through the layer's path
// service at the point of use.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/types.h"

namespace win32 {

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  LPCSTR lpstrFilter = nullptr;  // pairs of NUL-terminated texts, ended by an empty text
  LPSTR lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 0;
  LPSTR lpstrFile = nullptr;  // in: initial name; out: full path
  DWORD nMaxFile = 0;
  LPSTR lpstrFileTitle = nullptr;  // out: name without folder
  DWORD nMaxFileTitle = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;
  LPCSTR lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
  LPOFNHOOKPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
};
using OPENFILENAMEA = OPENFILENAME;

BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
// The error of the last file dialog that failed (0 after a cancel).
DWORD CommDlgExtendedError();

}  // namespace win32
