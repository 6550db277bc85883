#pragma once
// The expression display on a form's or picture box's drawing surface: the
// Device of its canvas, invalidating the surface's window when a formula is
// done.

#include <memory>

#include "exprview/canvas_device.h"

namespace forms {
class Surface;
}

namespace exprview {

// Empty while the surface's window is not loaded (it has no canvas then).
std::unique_ptr<CanvasDevice> surfaceDevice(forms::Surface& surface);

}  // namespace exprview
