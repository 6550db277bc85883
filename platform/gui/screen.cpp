/*
 * Works out the screen size and twips per pixel that the unit conversions divide and multiply by.
 * Nothing is cached except the override slot: each conversion asks for the metrics again, so a
 * changed override, environment value or screen takes effect at the next call. The text parser and
 * the DPI rounding both keep twips at 1 or more, so these sources never cause a division by zero.
 */
#include "platform/gui/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform::gui {
namespace {

std::optional<ScreenMetrics>& overrideSlot() {
  static std::optional<ScreenMetrics> slot;
  return slot;
}

// Reads one number off the front of rest and consumes its terminator, so calls chain: "800x600@15"
// leaves "600@15" after the first. A '\0' terminator demands the end of the text. Signs like "-5"
// parse here; the caller's range check rejects them.
bool parseInt(std::string_view& rest, int& value, char terminator) {
  const char* begin = rest.data();
  const char* end = rest.data() + rest.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr == begin) return false;
  rest.remove_prefix(std::size_t(ptr - begin));
  if (terminator == '\0') return rest.empty();
  if (rest.empty() || (rest.front() != terminator && !(terminator == 'x' && rest.front() == 'X')))
    return false;
  rest.remove_prefix(1);
  return true;
}

std::optional<ScreenMetrics> fromEnvironment() {
  const char* spec = std::getenv("MARLOWICK_SCREEN");
  if (spec == nullptr || *spec == '\0') return std::nullopt;
  auto metrics = parseScreenSpec(spec);
  if (!metrics) {
    static std::once_flag warned;
    // The metrics are looked up at every conversion, so without this the message would repeat each
    // time.
    std::call_once(warned, [spec] {
      std::fprintf(stderr,
                   "MARLOWICK_SCREEN=\"%s\" is not WIDTHxHEIGHT@TWIPS (e.g. 800x600@15); using the "
                   "real screen.\n",
                   spec);
    });
  }
  return metrics;
}

}  // namespace

std::optional<ScreenMetrics> parseScreenSpec(std::string_view spec) {
  ScreenMetrics m;
  std::string_view rest = spec;
  if (!parseInt(rest, m.widthPixels, 'x') || !parseInt(rest, m.heightPixels, '@'))
    return std::nullopt;
  int twips = 0;
  if (!parseInt(rest, twips, '\0')) return std::nullopt;
  if (m.widthPixels < 1 || m.widthPixels > 100000 || m.heightPixels < 1 || m.heightPixels > 100000)
    return std::nullopt;
  if (twips < 1 || twips > kTwipsPerInch) return std::nullopt;
  m.twipsPerPixelX = m.twipsPerPixelY = twips;
  return m;
}

int twipsPerPixelForDpi(double dpi) {
  // Written as a negation so that NaN also gets 15.
  if (!(dpi > 0)) return 15;
  long twips = std::lround(kTwipsPerInch / dpi);
  // At 4000 dpi the quotient 0.36 rounds to 0, which becomes 1.
  return twips < 1 ? 1 : int(twips);
}

ScreenMetrics screenMetrics() {
  if (overrideSlot()) return *overrideSlot();
  if (auto env = fromEnvironment()) return *env;
  ScreenMetrics m;
  // Without a GUI application, as in a console test, the struct's defaults stand.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize size = screen->size();
      m.widthPixels = size.width();
      m.heightPixels = size.height();
      m.twipsPerPixelX = twipsPerPixelForDpi(screen->logicalDotsPerInchX());
      m.twipsPerPixelY = twipsPerPixelForDpi(screen->logicalDotsPerInchY());
    }
  }
  return m;
}

void setScreenMetricsOverride(std::optional<ScreenMetrics> metrics) { overrideSlot() = metrics; }

std::optional<ScreenMetrics> screenMetricsOverride() { return overrideSlot(); }

// Fractions are kept: 100 twips at 15 give about 6.67 pixels.
double twipsToPixelsX(double twips) { return twips / screenMetrics().twipsPerPixelX; }
double twipsToPixelsY(double twips) { return twips / screenMetrics().twipsPerPixelY; }
double pixelsToTwipsX(double pixels) { return pixels * screenMetrics().twipsPerPixelX; }
double pixelsToTwipsY(double pixels) { return pixels * screenMetrics().twipsPerPixelY; }

}  // namespace platform::gui
