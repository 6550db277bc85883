#pragma once
// Screen scaling: every form is laid out for 640 x 480 pixels at 15 twips a
// pixel (9600 x 7200 twips). ScaleForm computes the screen factors, snaps
// non-standard ones to a standard screen class, and moves, sizes and re-fonts
// the form and each of its controls by them.

#include <cstdint>

#include "platform/gui/fonts.h"
#include "platform/gui/screen.h"

namespace forms {
class Form;
class PictureBox;
class Picture;
}  // namespace forms

namespace shell {

struct ShellState;

// The standard font factors, as single-precision constants.
inline constexpr float kFont1 = 1.0f;
inline constexpr float kFont105 = 1.05f;
inline constexpr float kFont125 = 1.25f;
inline constexpr float kFont128 = 1.28f;
inline constexpr float kFont16 = 1.6f;
bool isStandardFontFactor(float factor);

// Steps 1 to 4.2 of ScaleForm on the state: the factors of the screen, the
// 1.05 rule and, when the screen is not 640 x 480 twips, the font factor and
// snapping. Returns true when forms are to be scaled (a factor is not 1); when
// false, XPixelFactor and YPixelFactor are reset to 1.
bool ComputeScaleFactors(ShellState& s, const platform::gui::ScreenMetrics& screen);

// Snaps a non-standard FontFactor (and XFactor, YFactor, XPixelFactor) to the
// nearest lower standard class and sets FactorSnapped to -1; leaves standard
// factors alone with FactorSnapped 0.
void SnapScaleFactors(ShellState& s, int twipsPerPixelX);
// The same on the program's state with the screen in force.
void SnapScaleFactors();

// The width and height factors the curve library is given for a curve of
// the given factors: the library sizes a curve to the screen it finds, so on
// a screen whose factors were snapped to a standard class (FactorSnapped)
// they are carried to that class's size, the size of the windows the curve
// is drawn in; on a standard screen they are the given ones.
struct CurveSize {
  float width = 0, height = 0;
};
CurveSize CurveSizeOnScreen(float widthFactor, float heightFactor, const ShellState& s,
                            const platform::gui::ScreenMetrics& screen);

// Scales a form that is loading (call from its Load handler). Sets flag to 0 first.
void ScaleForm(forms::Form& form, std::int16_t& flag);
void ScaleForm(forms::Form& form);

// The font a program's design gives its message boxes (by default the
// forms' own, MS Sans Serif 8.25); every ScaleForm shows the boxes in it
// times FontFactor, the size of the program's other texts.
void SetMessageBoxDesignFont(const platform::gui::FontSpec& font);

// Redraws a picture into a picture box's surface at (w x X, h x X) pixels,
// rounded to the nearest whole number, and invalidates (w x X, h x Y).
void RedrawPictureScaled(forms::PictureBox& box, const forms::Picture& picture, float x, float y);

// A design's small type (a label inside a drawn box, an axis number) as a
// student can read it: at least 9 pixels at 96 dpi, the layout check's least.
double ReadablePoints(double points);

// Rounds to the nearest whole number, halves to even (as the old conversions do).
int roundHalfEven(double value);

}  // namespace shell
