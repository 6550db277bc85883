/*
 * Joins a surface's canvas to a CanvasDevice whose callback invalidates the full canvas area; it
 * captures the surface by reference, so the surface must outlive the device.
 */
#include "exprview/surface_device.h"

#include "platform/forms/surface.h"

namespace exprview {

std::unique_ptr<CanvasDevice> surfaceDevice(forms::Surface& surface) {
  platform::gui::Canvas* canvas = surface.canvas();
  if (canvas == nullptr) return nullptr;
  return std::make_unique<CanvasDevice>(*canvas, [&surface, canvas] {
    surface.invalidatePixels(0, 0, canvas->width(), canvas->height());
  });
}

}  // namespace exprview
