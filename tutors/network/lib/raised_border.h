#pragma once
// The one-pixel border that sets a control off from its window: drawn on the
// window 2 pixels around the control, white above and to the left and grey
// below and to the right (raised), or the other way round (sunken).

#include "platform/forms/control.h"
#include "platform/forms/surface.h"

namespace network {

void DrawRaisedBorder(forms::Surface& window, const forms::Control& control, bool sunken);

}  // namespace network
