#pragma once
// Screen metrics: size in pixels and twips per pixel, from the real screen
// unless MARLOWICK_SCREEN=WIDTHxHEIGHT@TWIPS says otherwise (e.g. 800x600@15),
// or a test sets an override.

#include <optional>
#include <string_view>

namespace platform::gui {

inline constexpr int kTwipsPerInch = 1440;

struct ScreenMetrics {
  int widthPixels = 640;
  int heightPixels = 480;
  int twipsPerPixelX = 15;
  int twipsPerPixelY = 15;

  int widthTwips() const { return widthPixels * twipsPerPixelX; }
  int heightTwips() const { return heightPixels * twipsPerPixelY; }
  // Logical dots per inch that these twips stand for (15 -> 96, 12 -> 120).
  double dpiX() const { return double(kTwipsPerInch) / twipsPerPixelX; }
  double dpiY() const { return double(kTwipsPerInch) / twipsPerPixelY; }

  friend bool operator==(const ScreenMetrics&, const ScreenMetrics&) = default;
};

// "800x600@15" -> metrics; nullopt for anything malformed (sizes 1..100000,
// twips 1..1440).
std::optional<ScreenMetrics> parseScreenSpec(std::string_view spec);

// Twips a pixel for a logical DPI: 96 -> 15, 120 -> 12 (rounded 1440 / dpi).
int twipsPerPixelForDpi(double dpi);

// The metrics in force: the test override, else MARLOWICK_SCREEN, else the
// primary screen of the running application, else 640x480 at 15.
// A malformed MARLOWICK_SCREEN is reported once on standard error and ignored.
ScreenMetrics screenMetrics();

// Tests set fixed metrics here; nullopt removes the override.
void setScreenMetricsOverride(std::optional<ScreenMetrics> metrics);
// The metrics a test has fixed, if any.
std::optional<ScreenMetrics> screenMetricsOverride();

// Conversions with the metrics in force.
double twipsToPixelsX(double twips);
double twipsToPixelsY(double twips);
double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);

}  // namespace platform::gui
