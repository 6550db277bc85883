// Dialog internals shared by the dialog manager and the scripted answers.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/gui/answers.h"
#include "platform/win/src/state.h"

namespace win32::detail {

// Runs a modal dialog on the answers of MARLOWICK_ANSWERS (or the in-process
// script) until it ends; returns EndDialog's value. When its first answer is
// "Real input" (and `leftToRealInput` is given) it answers nothing, sets
// `*leftToRealInput` and returns: the dialog is the mouse's and keys' then.
INT_PTR runScriptedDialog(HWND dialog, bool* leftToRealInput = nullptr);
// Records a dialog a person answered.
void recordDialog(HWND dialog, const QString& answer, const QString& source);
// The transcript's record of a dialog as it stands: its title, texts and buttons.
platform::gui::TranscriptRecord baseRecord(HWND dialog);
// Ends a modal dialog that no one will answer (box_wait.h): recorded so, its
// Escape (Cancel) pressed as a person would, and ended by the layer with
// Cancel if it stays open. Returns EndDialog's value.
INT_PTR escapeDialog(HWND dialog, const QString& reason);
// Texts and button captions of a dialog, for the transcript.
QStringList dialogTexts(HWND dialog);
QStringList dialogButtons(HWND dialog);
QString dialogTitle(HWND dialog);

// Presses a dialog's button as a click does (WM_COMMAND when there is no such control).
void pressDialogButton(HWND dialog, int id);

}  // namespace win32::detail
