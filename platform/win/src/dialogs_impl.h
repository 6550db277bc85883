// Dialog internals shared by the dialog manager and the scripted answers.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/win/src/state.h"

namespace win32::detail {

// Runs a modal dialog on the answers of MARLOWICK_ANSWERS (or the in-process
// script) until it ends; returns EndDialog's value. When its first answer is
// "Real input" (and `leftToRealInput` is given) it answers nothing, sets
// `*leftToRealInput` and returns: the dialog is the mouse's and keys' then.
INT_PTR runScriptedDialog(HWND dialog, bool* leftToRealInput = nullptr);
// Records a dialog a person answered.
void recordDialog(HWND dialog, const QString& answer, const QString& source);
// Texts and button captions of a dialog, for the transcript.
QStringList dialogTexts(HWND dialog);
QStringList dialogButtons(HWND dialog);
QString dialogTitle(HWND dialog);

// Presses a dialog's button as a click does (WM_COMMAND when there is no such control).
void pressDialogButton(HWND dialog, int id);

}  // namespace win32::detail
