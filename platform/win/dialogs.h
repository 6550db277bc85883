// Dialogs from templates, dialog procedures and the helpers that reach a
// dialog's controls by id.
//
// DialogBox shows a modal dialog: its owner (the owner's top-level window)
// is disabled in the layer's own enable state while the dialog runs, so
// other windows (a modeless dialog, another program window) stay usable,
// unless the program has its dialog boxes hold the input (below). A
// dialog may be opened from any handler, a paint handler included.
//
// When the program runs with MARLOWICK_ANSWERS, a modal dialog takes its
// answer from that file (see docs/testing.md, "Dialogs"): the answer line
// fills controls by id and presses a button; the dialog procedure then runs
// as if the user had done it; the answer "Real input" leaves it to the mouse
// and keys. Every dialog shown is written to MARLOWICK_TRANSCRIPT with its
// title, texts, buttons and the answer.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/resources.h"
#include "platform/win/types.h"

namespace win32 {

INT_PTR DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM initParam);
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* tmpl, HWND owner,
                               DLGPROC proc, LPARAM initParam);
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                       LPARAM initParam);
HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* tmpl, HWND owner,
                               DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);
// A program whose modeless dialogs are its work (a lesson's answer panels)
// has its modal dialog boxes hold the input of every one of its windows while
// they are up, as a task-modal message box does: nothing else of the program
// takes the mouse or the keys until the box goes.
void SetDialogBoxesHoldInput(bool hold);
BOOL IsDialogMessage(HWND dialog, MSG* msg);
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// The program's dialogs draw their template's font at its point size times
// `scale` (1 unless set); their dialog units, and so their sizes and the
// places of their controls, follow that font. A program whose own texts
// grow with the screen sets it once, so its dialogs' texts keep their size.
void SetDialogFontScale(double scale);
double DialogFontScale();

// Dialog units of a dialog's font to pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();

// Controls by id.
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

}  // namespace win32
