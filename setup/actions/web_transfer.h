#pragma once
// The web transfer of setup/actions/web_download.h on Qt's network classes:
// the setup's web module, setupweb.lib, which DownloadUrl opens on the first
// transfer of a run, so that neither the windows nor a run that downloads
// nothing map Qt Network and what it brings.

#include "setup/actions/web_download.h"

namespace setup {

// The module's file name.
inline constexpr const char* kWebModuleFile = "setupweb.lib";

// DownloadUrl's transfer.
bool TransferUrl(const DownloadRequest& request);

}  // namespace setup

// The one function the module exports: TransferUrl.
extern "C" bool MarlowickSetupTransferUrl(const setup::DownloadRequest& request);
