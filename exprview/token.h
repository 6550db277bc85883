#pragma once
// The token record that every position of a markup gets, and the token kinds.

#include <cstdint>

namespace exprview {

enum class Kind : std::uint8_t {
  Invalid = 0,
  OpenParen = 1,
  CloseParen = 2,
  OpenBracket = 3,
  CloseBracket = 4,
  SqrtOpen = 5,
  SqrtClose = 6,
  RootOpen = 7,
  RootClose = 8,
  ExpOpen = 9,
  ExpClose = 10,
  GroupOpen = 11,
  GroupClose = 12,
  Overline = 13,
  Slash = 14,
  RootIndex = 15,
  AfterFraction = 16,
  Special = 17,
  Plain = 18,
  Caret = 19,
  ColourCode = 21,
  ColourDigit = 22,
  Letter = 23,
  BoldOn = 24,
  BoldOff = 25,
  Percent = 26,
  StrikeOpen = 27,
  StrikeClose = 28,
  SubOpen = 30,
  SubClose = 31,
  // A position outside the markup: matches no kind.
  None = 255
};

// Lengths are pixels, held in 64 bits while the layout is computed; the
// results are checked against the 16-bit range before anything is drawn.
using Px = std::int64_t;

struct Token {
  Kind kind = Kind::Invalid;
  Px left = -1;
  Px top = -1;
  int anchor = 0;
  Px height = 0;
  Px width = 0;
  Px extent = 0;
  int colourIndex = -1;
  int depth = 0;
  int groupStart = 0;
  int groupEnd = 0;
  bool inSubscript = false;
  Px raise = 0;
  bool inFraction = false;
  bool crossFraction = false;
  Px exponentLevel = 0;
  bool raisedAfterGroup = false;
};

// The markup's character classes (ASCII only, whatever the locale).
inline bool isLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
inline bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace exprview
