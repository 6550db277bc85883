/*
 * Holds the one Settings object of the process and the default palette.
 */
#include "exprview/settings.h"

namespace exprview {

Colour defaultPaletteColour(int index) {
  static constexpr std::array<Colour, 10> defaults = {
      rgb(0, 0, 0),     rgb(0, 0, 255),   rgb(0, 255, 0),     rgb(0, 128, 128),   rgb(255, 0, 0),
      rgb(128, 0, 128), rgb(255, 255, 0), rgb(255, 255, 255), rgb(128, 128, 128), rgb(0, 255, 255)};
  // An index outside 0 to 9 gives 0, which is also black.
  return index >= 0 && index < 10 ? defaults[std::size_t(index)] : 0;
}

void Settings::fillPaletteDefaults() {
  // Since 0 means unset, black cannot be chosen for other slots: entry 4 set to black turns red.
  for (std::size_t i = 0; i < palette.size(); ++i)
    if (palette[i] == 0) palette[i] = defaultPaletteColour(int(i));
}

Settings& settings() {
  static Settings shared;
  return shared;
}

void resetSettings() { settings() = Settings{}; }

}  // namespace exprview
