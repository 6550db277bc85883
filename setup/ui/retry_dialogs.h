#pragma once
// The dialogs that ask how to go on when a web package block could not be
// fetched or unpacked, on the forms runtime and answerable by the answer
// script like every dialog:
//   "Retry Download?": the proxy fields Server, Port, User and Password and
//   the buttons Yes and No;
//   "Retry Extraction?": the choices Download (a fresh copy) and Extract
//   (unpack again) and the buttons OK and Cancel; after a minute without an
//   answer it downloads.

#include "setup/actions/web_download.h"
#include "setup/core/message_table.h"

namespace setup::ui {

// True (Yes) with the proxy settings as the user left them.
bool AskRetryDownload(const MessageTable& texts, ProxySettings& proxy);

// 0 cancel, 1 download a fresh copy, 2 unpack again.
int AskRetryExtraction(const MessageTable& texts);

}  // namespace setup::ui
