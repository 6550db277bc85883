#pragma once
// For the network tutors' window tests: where a control stands as shares of
// its window's client area, and the check that a window laid out at another
// screen class keeps each control, and each measure of its drawings, where
// it is at 640 x 480.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/gui/screen.h"

namespace network::testing {

struct Share {
  double left = 0, top = 0, right = 0, bottom = 0;
};

inline Share ShareOf(const forms::Form& w, const forms::Control& c) {
  const double width = w.ScaleWidth(), height = w.ScaleHeight();
  return {c.Left() / width, c.Top() / height, (c.Left() + c.Width()) / width,
          (c.Top() + c.Height()) / height};
}

// A window's layout: its controls' shares, and measures of its drawings as
// shares of the window's width.
struct Placed {
  std::map<std::string, Share> controls;
  std::map<std::string, double> drawings;
};

// Lays the window out with `placedAt` at 640 x 480 and 1280 x 1024 with 15
// twips a pixel and at 1024 x 768 with 12, and expects every control and
// measure where it is at 640 x 480: across within a hundredth of the width,
// down within three hundredths of the height (the title and menu bars do
// not grow quite as the window does), each control inside the client area.
// Returns the 640 x 480 layout.
inline Placed ExpectSameAtEachScreenClass(
    const std::function<Placed(const platform::gui::ScreenMetrics&)>& placedAt) {
  using platform::gui::ScreenMetrics;
  platform::gui::setScreenMetricsOverride(ScreenMetrics{640, 480, 15, 15});
  const Placed design = placedAt(ScreenMetrics{640, 480, 15, 15});
  for (const ScreenMetrics& screen : {ScreenMetrics{1024, 768, 12, 12}, {1280, 1024, 15, 15}}) {
    platform::gui::setScreenMetricsOverride(screen);
    const Placed at = placedAt(screen);
    const std::string where =
        std::to_string(screen.widthPixels) + "@" + std::to_string(screen.twipsPerPixelX);
    for (const auto& [name, want] : design.controls) {
      const bool placed = at.controls.count(name) > 0;
      EXPECT_TRUE(placed) << name << " " << where;
      if (!placed) continue;
      const Share& got = at.controls.at(name);
      EXPECT_NEAR(got.left, want.left, 0.01) << name << " " << where;
      EXPECT_NEAR(got.right, want.right, 0.01) << name << " " << where;
      EXPECT_NEAR(got.top, want.top, 0.03) << name << " " << where;
      EXPECT_NEAR(got.bottom, want.bottom, 0.03) << name << " " << where;
      EXPECT_LE(got.bottom, 1.0) << name << " " << where;
    }
    for (const auto& [name, want] : design.drawings) {
      const bool measured = at.drawings.count(name) > 0;
      EXPECT_TRUE(measured) << name << " " << where;
      if (measured) {
        EXPECT_NEAR(at.drawings.at(name), want, 0.01) << name << " " << where;
      }
    }
  }
  platform::gui::setScreenMetricsOverride(std::nullopt);
  return design;
}

}  // namespace network::testing
