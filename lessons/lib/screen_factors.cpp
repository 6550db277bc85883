#include "lessons/lib/screen_factors.h"

#include "platform/gui/message_box.h"
#include "platform/win/win32.h"

namespace lessons {

ScreenFactors ComputeScreenFactors(int width, int height, int twipsPerPixel,
                                   const ScreenFactors& previous) {
  ScreenFactors f = previous;
  f.xFactor = static_cast<float>(width) / 640.0f;
  f.yFactor = static_cast<float>(height) / 480.0f;
  f.uniformFactor = f.xFactor > f.yFactor ? f.xFactor : f.yFactor;
  if (f.uniformFactor > 1.6f) {
    f.bigScreen = 1;
    f.uniformFactor = f.xFactor = f.yFactor = 1.6f;
  } else {
    f.bigScreen = 0;
  }
  const float u = f.uniformFactor;
  if (twipsPerPixel == 15) {
    if (u == 1.0f || u == 1.25f) {
      f.largeFonts = 0;
      f.fontFactor = 1.075f;
    } else if (u == 1.6f) {
      f.largeFonts = 0;
      f.fontFactor = 1.15f;
    }
  } else if (twipsPerPixel == 12) {
    if (u == 1.0f) {
      f.largeFonts = 1;
      f.fontFactor = 1.0f;
    } else if (u == 1.25f || u == 1.6f) {
      f.largeFonts = 1;
      f.fontFactor = 1.5f;
    }
  }
  return f;
}

void GetScreenMetrics(win32::HWND window, float* xFactor, float* yFactor, float* uniformFactor,
                      float* fontFactor, int* largeFonts, int* bigScreen) {
  win32::HDC dc = win32::GetDC(window);
  const int width = win32::GetDeviceCaps(dc, win32::HORZRES);
  const int height = win32::GetDeviceCaps(dc, win32::VERTRES);
  const int dpi = win32::GetDeviceCaps(dc, win32::LOGPIXELSX);
  win32::ReleaseDC(window, dc);
  ScreenFactors previous;
  previous.fontFactor = *fontFactor;
  previous.largeFonts = *largeFonts;
  const int twips = dpi > 0 ? 1440 / dpi : 15;
  const ScreenFactors f = ComputeScreenFactors(width, height, twips, previous);
  *xFactor = f.xFactor;
  *yFactor = f.yFactor;
  *uniformFactor = f.uniformFactor;
  *fontFactor = f.fontFactor;
  *largeFonts = f.largeFonts;
  *bigScreen = f.bigScreen;
  // The lesson's message boxes and dialogs show their texts at the size of
  // its other texts.
  platform::gui::setMessageBoxFont(MessageBoxFontFor(f, twips));
  win32::SetDialogFontScale(PointSizeFactor(f, twips));
}

double PointSizeFactor(const ScreenFactors& factors, int twipsPerPixel) {
  // The lesson's own texts (its window font, tree labels, answer fields) are
  // sized in pixels times the font factor, which already allows for a screen
  // of 120 dots an inch. A font sized in points is enlarged by the screen's
  // dots an inch by itself: that is taken back out, so a text in points has
  // the lesson's text size in pixels. A screen of no known class leaves the
  // font factor 0: such texts keep their design size then.
  if (factors.fontFactor <= 0.0f || twipsPerPixel <= 0) return 1.0;
  return factors.fontFactor * twipsPerPixel / 15.0;
}

platform::gui::FontSpec MessageBoxFontFor(const ScreenFactors& factors, int twipsPerPixel) {
  platform::gui::FontSpec font;
  font.size *= PointSizeFactor(factors, twipsPerPixel);
  return font;
}

}  // namespace lessons
