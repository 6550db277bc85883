#pragma once
// The classic 16-colour palette (QBColor numbers 0..15), the classic system
// colours, and the 32-bit colour values of the old interfaces (0x00BBGGRR,
// system colours 0x800000nn).

#include <QColor>
#include <array>
#include <cstdint>

namespace platform::gui {

inline constexpr std::array<QRgb, 16> kClassicPalette = {
    0xff000000, 0xff000080, 0xff008000, 0xff008080, 0xff800000, 0xff800080, 0xff808000, 0xffc0c0c0,
    0xff808080, 0xff0000ff, 0xff00ff00, 0xff00ffff, 0xffff0000, 0xffff00ff, 0xffffff00, 0xffffffff,
};

// Palette colour n (0..15); an invalid QColor for any other number.
QColor qbColor(int n);
bool isPaletteIndex(int n);

// Classic Windows system colours by index (0 scroll bar, 5 window, 7 menu text,
// 8 window text, 15 button face, 18 button text, 24 tooltip background ...);
// an invalid QColor for an unknown index.
QColor systemColor(int index);
// The colour of the classic scheme, whatever the program has set.
QColor defaultSystemColor(int index);
// Sets a system colour for this program (a Linux desktop has no system-wide
// colours: what a program sets lasts for its own run and its own windows).
// An invalid colour puts the scheme's back. False for an unknown index.
bool setSystemColor(int index, const QColor& color);
// The system colour index of disabled text (a disabled control's caption).
inline constexpr int kGrayTextColor = 17;
// The system colour index of scroll-bar troughs.
inline constexpr int kScrollBarColor = 0;

// 0x00BBGGRR -> colour; 0x800000nn -> systemColor(nn). Invalid for other values.
QColor colorFromValue(std::uint32_t value);
// Colour -> 0x00BBGGRR.
std::uint32_t valueFromColor(const QColor& color);
// The RGB(r, g, b) function of the old interfaces.
constexpr std::uint32_t rgbValue(int r, int g, int b) {
  return std::uint32_t(r & 0xff) | (std::uint32_t(g & 0xff) << 8) | (std::uint32_t(b & 0xff) << 16);
}

}  // namespace platform::gui
