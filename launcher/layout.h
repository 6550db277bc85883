#pragma once
// Design places of the index form, in twips of the 640 x 480 design.

namespace launcher {

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

inline constexpr double kModuleButtonWidth = 3550;
inline constexpr double kModuleButtonHeight = 400;
inline constexpr double kIconSize = 480;

// Module button i (0..22) inside the button panel: buttons 0..11 in the left
// column, 12..22 in the right one, both columns starting at top 120.
TwipsRect moduleButtonPlace(int i);
// Icon i beside its button, a little higher so that it centres on the button.
TwipsRect moduleIconPlace(int i);

// On a snapped screen the form keeps a fixed size, 9720 x XFactor by
// 7320 x YFactor, centred on a screen of the given size (twips).
TwipsRect snappedFormPlace(double screenWidth, double screenHeight, double xFactor, double yFactor);

}  // namespace launcher
