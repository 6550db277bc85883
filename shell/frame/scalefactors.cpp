// The screen factors of ScaleForm and SnapScaleFactors, apart from any form.
#include <algorithm>
#include <cmath>

#include "platform/gui/layout_check.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {

bool isStandardFontFactor(float factor) {
  return factor == kFont1 || factor == kFont105 || factor == kFont125 || factor == kFont128 ||
         factor == kFont16;
}

int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

bool ComputeScaleFactors(ShellState& s, const platform::gui::ScreenMetrics& screen) {
  const double widthTwips = screen.widthTwips();
  const double heightTwips = screen.heightTwips();
  s.XFactor = static_cast<float>(widthTwips / 9600.0);
  s.YFactor = static_cast<float>(heightTwips / 7200.0);
  s.FontFactor = kFont1;
  s.XPixelFactor = static_cast<float>(widthTwips / (640.0 * screen.twipsPerPixelX));
  // The width, not the height, gives the vertical pixel factor too.
  s.YPixelFactor = static_cast<float>(widthTwips / (480.0 * screen.twipsPerPixelY));
  // An 800-pixel-wide screen at 12 twips a pixel takes the 1.05 font factor.
  auto largeFontsRule = [&s] {
    if (s.XPixelFactor == kFont125 && s.XFactor == 1.0f) s.FontFactor = kFont105;
  };
  largeFontsRule();
  if (s.XFactor != 1.0f || s.YFactor != 1.0f) {
    s.FontFactor = s.XFactor > s.YFactor ? s.XFactor : s.YFactor;
    largeFontsRule();
    SnapScaleFactors(s, screen.twipsPerPixelX);
    return true;
  }
  s.XPixelFactor = 1.0f;
  s.YPixelFactor = 1.0f;
  return false;
}

void SnapScaleFactors(ShellState& s, int twipsPerPixelX) {
  if (isStandardFontFactor(s.FontFactor)) {
    s.FactorSnapped = 0;
    return;
  }
  s.FactorSnapped = -1;
  if (twipsPerPixelX == 15) {
    const float v = s.FontFactor < kFont125 ? kFont1 : s.FontFactor < kFont16 ? kFont125 : kFont16;
    s.FontFactor = s.XFactor = s.YFactor = s.XPixelFactor = v;
  } else if (s.FontFactor < kFont128) {
    s.FontFactor = kFont105;
    s.XFactor = s.YFactor = 1.0f;
    s.XPixelFactor = kFont125;
  } else {
    s.FontFactor = s.XFactor = s.YFactor = kFont128;
    s.XPixelFactor = kFont16;
  }
}

CurveSize CurveSizeOnScreen(float widthFactor, float heightFactor, const ShellState& s,
                            const platform::gui::ScreenMetrics& screen) {
  if (s.FactorSnapped == 0 || screen.widthPixels <= 0 || screen.heightPixels <= 0)
    return {widthFactor, heightFactor};
  // A standard class is 640 x 480 pixels times its horizontal pixel factor.
  const double classWidth = 640.0 * s.XPixelFactor, classHeight = 480.0 * s.XPixelFactor;
  return {static_cast<float>(widthFactor * classWidth / screen.widthPixels),
          static_cast<float>(heightFactor * classHeight / screen.heightPixels)};
}

void SnapScaleFactors() {
  SnapScaleFactors(state(), platform::gui::screenMetrics().twipsPerPixelX);
}

double ReadablePoints(double points) {
  // Type is set in whole pixels of the screen: the least is the first whole
  // pixel size at or above the check's least.
  const double dpi = platform::gui::screenMetrics().dpiY();
  if (dpi <= 0) return std::max(points, platform::gui::kLeastReadablePoints);
  const double pixels = std::ceil(platform::gui::kLeastReadablePoints * dpi / 72.0 - 1e-6);
  return std::max(points, pixels * 72.0 / dpi);
}

}  // namespace shell
