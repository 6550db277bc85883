#pragma once
// The screen factors that size a lesson's main window and its font: the
// screen against the 640 by 480 design, capped at 1.6, and the font factor
// for the screen's dots per inch.

#include "platform/gui/fonts.h"
#include "platform/win/types.h"

namespace lessons {

struct ScreenFactors {
  float xFactor = 1.0f;
  float yFactor = 1.0f;
  float uniformFactor = 1.0f;
  float fontFactor = 0.0f;
  int largeFonts = 0;
  int bigScreen = 0;
};

// The factors of a screen of `width` by `height` pixels with `twipsPerPixel`
// (15 at 96 dots an inch, 12 at 120). `previous` gives the font factor and
// the large-fonts flag that stay when the screen is of no known class.
ScreenFactors ComputeScreenFactors(int width, int height, int twipsPerPixel,
                                   const ScreenFactors& previous);

// The factors of the screen the program runs on, into the given outputs; the
// program's message boxes then take MessageBoxFontFor those factors, and its
// dialogs' fonts grow by PointSizeFactor.
void GetScreenMetrics(win32::HWND window, float* xFactor, float* yFactor, float* uniformFactor,
                      float* fontFactor, int* largeFonts, int* bigScreen);

// What a font sized in points is multiplied by on a screen of those factors
// and twips a pixel, to be as many pixels high as the lesson's own texts,
// which grow by the font factor.
double PointSizeFactor(const ScreenFactors& factors, int twipsPerPixel);

// The font of a lesson's message boxes: the dialog face at its design size
// times PointSizeFactor.
platform::gui::FontSpec MessageBoxFontFor(const ScreenFactors& factors, int twipsPerPixel);

}  // namespace lessons
