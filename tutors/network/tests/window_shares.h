#pragma once
// For the network tutors' window tests: where a control stands as shares of
// its window's client area, and the check that a window laid out at another
// screen class keeps each control where it stands at 640 x 480.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace network::testing {

struct Share {
  double left = 0, top = 0, right = 0, bottom = 0;
};

inline Share ShareOf(const forms::Form& w, const forms::Control& c) {
  const double width = w.ScaleWidth(), height = w.ScaleHeight();
  return {c.Left() / width, c.Top() / height, (c.Left() + c.Width()) / width,
          (c.Top() + c.Height()) / height};
}

// Across within a hundredth of the width; down within three hundredths of
// the height (the title and menu bars do not grow quite as the window does).
inline void ExpectSamePlace(const std::string& what, const Share& got, const Share& want) {
  EXPECT_NEAR(got.left, want.left, 0.01) << what;
  EXPECT_NEAR(got.right, want.right, 0.01) << what;
  EXPECT_NEAR(got.top, want.top, 0.03) << what;
  EXPECT_NEAR(got.bottom, want.bottom, 0.03) << what;
}

}  // namespace network::testing
