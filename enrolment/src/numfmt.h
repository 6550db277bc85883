#pragma once
// Rounding and the appending number formatters. Each formatter appends to
// dst, which must already hold a text (possibly empty).
#include <cstdint>

namespace ledger {

// Rounds x to places decimals, half up (toward plus infinity) with a
// tolerance of 0.000001: a fraction of 0.499999 or more already rounds up.
double round_places(double x, int32_t places);
// Cuts x to places decimals toward minus infinity (also for negative x).
double trunc_places(double x, int32_t places);

char* catint(char* dst, int32_t value);
char* catlong(char* dst, int32_t value);
// Appends value with places decimals, exactly as wide as it needs to be; zero
// gets a digit before the point, other values below 1 none. With trim set,
// trailing zeros (and then a trailing point) of the appended number are cut;
// text already in dst is never touched.
void catdbl(char* dst, double value, int32_t places, int32_t trim);

// Pads with pad blanks: before src when width >= 1 (right-justified), after
// it when width < 1; a pad of 0 or less adds no blanks.
void justify(int32_t pad, char* dst, int32_t width, const char* src);
// The decimal value justified in |width| columns (right for a positive width,
// left for a negative one; width 0 appends the bare number).
void itoadd(int32_t value, char* dst, int32_t width);
void ltoadd(int32_t value, char* dst, int32_t width);
void ltoadd_new(int32_t value, char* dst, int32_t width);
// The value rounded half away from zero to places decimals, no leading zero
// before the point, right-justified in width columns; a width that leaves no
// room for the point gives the bare integer part.
void ftoadd(double value, char* dst, int32_t width, int32_t places);

// Longest text ftoadd builds, NUL excluded.
inline constexpr int kFormattedNumberMax = 31;

}  // namespace ledger
