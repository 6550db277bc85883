#include "platform/gui/palette.h"

namespace platform::gui {
namespace {

// The classic Windows standard scheme, by system colour index.
constexpr std::array<QRgb, 25> kSystemColors = {
    0xffc0c0c0,  // 0 scroll bar
    0xff008080,  // 1 desktop
    0xff000080,  // 2 active caption
    0xff808080,  // 3 inactive caption
    0xffc0c0c0,  // 4 menu bar
    0xffffffff,  // 5 window background
    0xff000000,  // 6 window frame
    0xff000000,  // 7 menu text
    0xff000000,  // 8 window text
    0xffffffff,  // 9 caption text
    0xffc0c0c0,  // 10 active border
    0xffc0c0c0,  // 11 inactive border
    0xff808080,  // 12 application workspace
    0xff000080,  // 13 highlight
    0xffffffff,  // 14 highlight text
    0xffc0c0c0,  // 15 button face
    0xff808080,  // 16 button shadow
    0xff808080,  // 17 grey text
    0xff000000,  // 18 button text
    0xffc0c0c0,  // 19 inactive caption text
    0xffffffff,  // 20 button highlight
    0xff000000,  // 21 3D dark shadow
    0xffc0c0c0,  // 22 3D light
    0xff000000,  // 23 tooltip text
    0xffffffe1,  // 24 tooltip background
};

}  // namespace

bool isPaletteIndex(int n) { return n >= 0 && n < int(kClassicPalette.size()); }

QColor qbColor(int n) {
  if (!isPaletteIndex(n)) return {};
  return QColor::fromRgb(kClassicPalette[std::size_t(n)]);
}

// The colours the program has set over the scheme (0 where it has not).
std::array<QRgb, kSystemColors.size()>& setColors() {
  static std::array<QRgb, kSystemColors.size()> colors{};
  return colors;
}

QColor defaultSystemColor(int index) {
  if (index < 0 || index >= int(kSystemColors.size())) return {};
  return QColor::fromRgb(kSystemColors[std::size_t(index)]);
}

QColor systemColor(int index) {
  if (index < 0 || index >= int(kSystemColors.size())) return {};
  const QRgb set = setColors()[std::size_t(index)];
  return QColor::fromRgb(set != 0 ? set : kSystemColors[std::size_t(index)]);
}

bool setSystemColor(int index, const QColor& color) {
  if (index < 0 || index >= int(kSystemColors.size())) return false;
  setColors()[std::size_t(index)] = color.isValid() ? (color.rgb() | 0xff000000u) : 0;
  return true;
}

QColor colorFromValue(std::uint32_t value) {
  if ((value & 0xff000000u) == 0x80000000u) return systemColor(int(value & 0x00ffffffu));
  if ((value & 0xff000000u) != 0) return {};
  return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

std::uint32_t valueFromColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return rgbValue(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace platform::gui
