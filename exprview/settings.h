#pragma once
// The process-wide settings of the expression display: colour slots, the
// colour palette selected by ^C, the per-character colour table, special
// characters, italic letters, the resolution factor and the strike colour.
// Every ExprView of a process shares one Settings object; tests replace it
// with resetSettings() or by assigning a prepared object to settings().

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace exprview {

// A 32-bit colour reference: red in the low byte, then green, then blue.
using Colour = std::int32_t;
// "No colour set" in the colour slots and special-colour arrays.
inline constexpr Colour kNoColour = -1;

constexpr Colour rgb(int red, int green, int blue) {
  return Colour(red & 0xff) | Colour(green & 0xff) << 8 | Colour(blue & 0xff) << 16;
}

// One entry of the per-character colour table: the characters, their colour
// and where it applies (0 outside exponents, 1 inside, 2 both).
struct CharColour {
  std::string chars;
  Colour colour = 0;
  std::int16_t expFlag = 0;
};

// A special character: the first byte of `charCode` drawn in font `fontName`.
struct SpecialChar {
  std::string fontName;
  std::string charCode;
};

struct Settings {
  // Colour slots of the drawn shapes and exponents.
  Colour openParen = kNoColour;
  Colour closeParen = kNoColour;
  Colour openBracket = kNoColour;
  Colour closeBracket = kNoColour;
  Colour nthRootSign = kNoColour;
  Colour rootIndex = kNoColour;
  Colour squareRootSign = kNoColour;
  Colour exponent = kNoColour;
  Colour overline = kNoColour;
  Colour fractionBar = kNoColour;

  // Colours of special characters 0..9 outside and inside exponents.
  std::array<Colour, 10> baseSpecial = filled(kNoColour);
  std::array<Colour, 10> exponentSpecial = filled(kNoColour);

  // The colours ^C0..^C9 select; an entry holding 0 gets its default at the
  // start of every DisplayText call.
  std::array<Colour, 10> palette = filled(0);

  std::vector<CharColour> charColours;
  std::array<SpecialChar, 10> specialChars{};
  std::string italicChars;
  float resolutionFactor = 0.0f;
  Colour strikeColour = 0;

  // Gives every palette entry that holds 0 its default colour.
  void fillPaletteDefaults();

 private:
  static constexpr std::array<Colour, 10> filled(Colour c) {
    std::array<Colour, 10> a{};
    for (Colour& x : a) x = c;
    return a;
  }
};

// The default colour of palette entry i (0..9).
Colour defaultPaletteColour(int index);

// The settings of this process.
Settings& settings();
// Back to the settings a freshly loaded library has.
void resetSettings();

}  // namespace exprview
