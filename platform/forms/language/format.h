#pragma once
// Number and text services of the forms runtime's language: single-precision
// values, numeric formatting by pattern ("0.000", "#0.00#", "##.0#",
// "0.0###", ...), lenient reading of a number from text (Val), Int and Trim.
// Kept in one place so that every program formats and reads numbers the same
// way.

#include <string>
#include <string_view>

namespace forms {

// The language's single-precision real.
using Single = float;

// Formats a number with a digit pattern: an optional run of '#' and '0' before
// an optional '.', and a run of '0' then '#' after it. '0' is a digit always
// written, '#' one written only when needed; the value is rounded half away
// from zero at the last decimal the pattern allows, working on the value's
// 15-significant-digit decimal form. Without any '0' before the point a zero
// whole part is left out (".5" for "#.0###"). A pattern with a point but no
// decimal written keeps the point ("5." for "0.#"). Characters other than
// '#', '0' and '.' are copied as they stand. A result of all zeros has no sign.
std::string Format(double value, std::string_view pattern);

// Reads a number the lenient way: blanks, tabs and line feeds are skipped
// anywhere, then an optional sign, digits, one '.', and an optional exponent
// (E or D); reading stops at the first character that cannot continue the
// number. An empty text, "." or a text without digits reads as 0.
double Val(std::string_view text);

// Format then Val: the number a formatted text reads back as, as a Single.
Single FormatToSingle(double value, std::string_view pattern);

// The largest whole number not above the value (Int of the language).
double Int(double value);

// Trims leading and trailing blanks (Trim of the language: blanks only).
std::string Trim(std::string_view text);

// The shortest decimal text of a value (the language's plain number text,
// without the leading blank): 12.345, 0.5, -0.012, 7.
std::string ShortestText(Single value);

}  // namespace forms
