#pragma once
// Fixes the screen's size and twips per pixel for the life of the object.

#include <optional>

#include "platform/gui/screen.h"

namespace forms::testing {

class ScreenAt {
 public:
  ScreenAt(int width, int height, int twips) {
    platform::gui::setScreenMetricsOverride(
        platform::gui::ScreenMetrics{width, height, twips, twips});
  }
  ~ScreenAt() { platform::gui::setScreenMetricsOverride(std::nullopt); }
  ScreenAt(const ScreenAt&) = delete;
  ScreenAt& operator=(const ScreenAt&) = delete;
};

}  // namespace forms::testing
