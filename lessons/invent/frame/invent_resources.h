#pragma once
// The inventory lesson's own resources: its menu and accelerator table, the
// answer dialogs and notice boxes, and its string table.
#include "platform/win/types.h"

namespace inventory {

void AddInventResources(win32::HINSTANCE instance);

}  // namespace inventory
