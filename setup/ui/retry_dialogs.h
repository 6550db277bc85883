#pragma once
// The dialogs that ask how to go on when a web package block could not be
// fetched or unpacked, or a plug-in library is not where the setup sources
// should be, on the forms runtime and answerable by the answer script like
// every dialog:
//   "Retry Download?": the proxy fields Server, Port, User and Password and
//   the buttons Yes and No;
//   "Retry Extraction?": the choices Download (a fresh copy) and Extract
//   (unpack again) and the buttons OK and Cancel; after a minute without an
//   answer it downloads;
//   the setup sources: the text box Folder and the buttons OK and Cancel.

#include "setup/actions/web_download.h"
#include "setup/core/message_table.h"

namespace setup::ui {

// True (Yes) with the proxy settings as the user left them.
bool AskRetryDownload(const MessageTable& texts, ProxySettings& proxy);

// 0 cancel, 1 download a fresh copy, 2 unpack again.
int AskRetryExtraction(const MessageTable& texts);

// The folder typed (Windows form), empty when the user cancels.
QString AskSourceFolder(const QString& text, const QString& caption);

}  // namespace setup::ui
