#pragma once
// The web transfer of setup/actions/web_download.h on Qt's network classes,
// in the setup's window module (setup/actions/gui_module.h).

#include "setup/actions/web_download.h"

namespace setup {

// DownloadUrl's transfer.
bool TransferUrl(const DownloadRequest& request);

}  // namespace setup
