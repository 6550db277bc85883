/*
 * Fits tick marks and labels to an axis of given pixel length and turns curve functions into pixel
 * positions. ScaleAxis comes first: it chooses the tick count and writes the tick step and spacing
 * into the axis, and the value and pixel conversions then depend on those two fields. Label widths
 * come from the decimal digits of neighbouring tick values, which FixedDigits supplies. Sampling a
 * curve converts a pixel on its free axis to a value, calls the function and converts the result
 * to a pixel on the other axis.
 */
#include "lessons/invent/engine/graph_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace inventory {
namespace {

// Trailing '0's removed while the text is longer than `keep`.
void StripZeros(std::string& digits, std::size_t keep) {
  while (digits.size() > keep && digits.back() == '0') digits.pop_back();
}

double Pow10(int e) { return std::pow(10.0, e); }

}  // namespace

// The point counts digits before the decimal point and goes negative for zeros right after it:
// 12.5 gives 2, 0.5 gives 0 and 0.05 gives -1.
FixedDigitsResult FixedDigits(double v) {
  FixedDigitsResult r;
  r.negative = v < 0 ? 1 : 0;
  // The largest finite double has 309 integer digits, so with the point and 8 decimals it fits.
  char text[400];
  std::snprintf(text, sizeof text, "%.8f", std::fabs(v));
  std::string all;
  int integerDigits = 0;
  bool beforePoint = true;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '.') {
      beforePoint = false;
      continue;
    }
    all.push_back(*c);
    if (beforePoint) ++integerDigits;
  }
  // Leading zeros go; the point moves with them.
  std::size_t first = 0;
  while (first < all.size() && all[first] == '0') ++first;
  // Zero keeps a '0' as first digit, which no other result has; TickLabelChars recognises zero by
  // it.
  if (first == all.size()) {
    r.digits = std::string(8, '0');
    r.point = 0;
    return r;
  }
  r.digits = all.substr(first);
  r.point = integerDigits - static_cast<int>(first);
  return r;
}

// The result is a distance, which the caller adds to or subtracts from pixelStart. With min 0, a
// step of 25 and a spacing of 40, the value 50 gives 80. On false the pixel is left untouched.
bool ValueToPixel(const GraphAxis& axis, double v, std::int32_t* pixel, const LedgerMath& m) {
  if (v < axis.min || v > axis.max || axis.tickStep == 0) return false;
  *pixel = static_cast<std::int32_t>(m.round((v - axis.min) / axis.tickStep * axis.tickSpacing, 0));
  return true;
}

double PixelToValue(const GraphAxis& axis, std::int32_t p) {
  if (axis.tickSpacing == 0) return 0;
  // Y axes run towards smaller pixels, so the subtraction is turned round to keep distances
  // towards pixelEnd positive.
  if (axis.pixelStart <= axis.pixelEnd) {
    return (p - axis.pixelStart) / axis.tickSpacing * axis.tickStep;
  }
  return (axis.pixelStart - p) / axis.tickSpacing * axis.tickStep;
}

// Shifts the point until two digits stand before it, so that steps of any size compare alike:
// 0.125 becomes 12.5, 250 becomes 25 and 7 becomes 70.
double TickMantissa(double x) {
  const int e = FixedDigits(x).point - 2;
  if (e < 0) return x * Pow10(-e);
  if (e > 0) return x / Pow10(e);
  return x;
}

// Tries each count from maxTicks down to 3 and keeps the step with the fewest decimals, then the
// smallest leading part. For a range of 100 and at most 8 ticks, 8 gives 12.5, 5 gives 20 and 4
// gives 25, so 5 wins. A full tie keeps the larger count.
int NiceTickCount(double range, int maxTicks, const LedgerMath& m) {
  if (maxTicks <= 2) return maxTicks;
  int best = maxTicks;
  int bestDecimals = 0;
  int bestLead = 0;
  bool have = false;
  for (int c = maxTicks; c >= 3; --c) {
    // Rounded to 8 decimals first, so that a mantissa carried as 24.99999...
    // counts as the 25 it stands for.
    const double mantissa = m.round(TickMantissa(range / c), 8);
    const double lead = std::floor(mantissa);
    char text[64] = {};
    m.catdbl(text, mantissa - lead, 8, 1);
    const int decimals = static_cast<int>(std::string(text).size()) - 1;
    const int leading = static_cast<int>(lead);
    if (!have || decimals < bestDecimals || (decimals == bestDecimals && leading < bestLead)) {
      have = true;
      best = c;
      bestDecimals = decimals;
      bestLead = leading;
    }
  }
  return best;
}

// Finds the width at which neighbouring ticks can still be told apart, and returns the widest such
// need over all n steps.
int TickLabelChars(double min, double max, int n, const LedgerMath& m) {
  if (n <= 0) return 0;
  const double step = (max - min) / n;
  int w = 0;
  double v = min;
  auto digitsOf = [&m](double value) {
    // Rounding removes the drift that repeated adding of step builds up. Zeros before the point
    // are kept, so 100 stays three digits long.
    FixedDigitsResult r = FixedDigits(m.round(value, 8));
    StripZeros(r.digits, static_cast<std::size_t>(std::max(r.point, 1)));
    return r;
  };
  auto alone = [](const FixedDigitsResult& r) {
    if (r.point < 1) {
      if (!r.digits.empty() && r.digits[0] == '0') return 1;
      return std::abs(r.point) + 2 + r.negative;
    }
    return r.point + r.negative;
  };
  for (int i = 0; i < n; ++i) {
    const FixedDigitsResult a = digitsOf(v);
    const FixedDigitsResult b = digitsOf(v + step);
    int wa = 0, wb = 0;
    // With equal sign and magnitude, digits are needed up to the first difference after the point:
    // 1.25 and 1.5 differ at the first decimal, so 3 characters do. Two whole numbers such as 10
    // and 20 need just their integer digits.
    if (a.negative == b.negative && a.point == b.point) {
      std::size_t k = static_cast<std::size_t>(std::max(a.point, 0));
      while (k < a.digits.size() && k < b.digits.size() && a.digits[k] == b.digits[k]) ++k;
      const std::size_t p = static_cast<std::size_t>(std::max(a.point, 0));
      if (a.point < 1) {
        wa = static_cast<int>(k) + std::abs(a.point) + 2 + a.negative;
      } else if (k == p && a.digits.size() == p && b.digits.size() == p) {
        wa = a.point + a.negative;
      } else {
        wa = static_cast<int>(k) + 2 + a.negative;
      }
      wb = wa;
    } else {
      wa = alone(a);
      wb = alone(b);
    }
    w = std::max({w, wa, wb});
    v += step;
  }
  return w;
}

int ValueDigits(double min, double max) {
  auto count = [](double value, int* integer, int* fraction) {
    if (value == 0) {
      *integer = 1;
      *fraction = 0;
      return;
    }
    FixedDigitsResult r = FixedDigits(value);
    StripZeros(r.digits, 1);
    *integer = std::max(r.point, 0) + r.negative;
    const int len = static_cast<int>(r.digits.size());
    *fraction = len > r.point ? len - r.point + 1 : 0;
  };
  int i1 = 0, f1 = 0, i2 = 0, f2 = 0, ir = 0, fr = 0;
  count(min, &i1, &f1);
  count(max, &i2, &f2);
  const double range = std::fabs(max - min);
  if (range != 0) count(range, &ir, &fr);
  return std::max(i1, i2) + std::max({f1, f2, fr});
}

std::string FormatTickLabel(double v, int labelChars, const LedgerMath& m) {
  const FixedDigitsResult r = FixedDigits(m.round(v, 8));
  // Goes negative when the integer part is wider than labelChars, and the value is then rounded to
  // tens or hundreds.
  const int decimals = labelChars - r.point - r.negative;
  char text[64] = {};
  m.catdbl(text, m.round(v, decimals), 6, 1);
  return text;
}

// Label width and tick count depend on each other, so a rough width gives a first count, that
// count a better width, and the final count the final width. For 0 to 100 on 400 pixels with
// charWidth 7 and no stagger, the limit goes from 16 to 12 and the result is 10 ticks, 40 pixels
// apart.
int ScaleAxis(GraphAxis& axis, int orientation, int charWidth, int lineHeight,
              const LedgerMath& m) {
  const int len = std::abs(axis.pixelEnd - axis.pixelStart);
  const int direction = axis.pixelStart < axis.pixelEnd ? 1 : -1;
  const double range = axis.max - axis.min;
  const int entryEnd = axis.pixelEnd;
  // The field is permission on entry and result on exit, so a caller scaling a horizontal axis
  // again has to set it back to 1 to allow two rows.
  const int entryStagger = axis.stagger;
  // An axis too short for labels still gets one tick, never a division by 0.
  const int cw = std::max(charWidth, 1);
  int ticks = 1;
  if (orientation == kHorizontal) {
    axis.labelChars = std::min(ValueDigits(axis.min, axis.max), 5);
    int maxTicks = len / std::max(axis.labelChars * (cw + 1), 1);
    int charsAvailable = len / cw;
    if (entryStagger == 1) charsAvailable = static_cast<int>(charsAvailable * 1.5);
    maxTicks = std::max(maxTicks, 1);
    axis.labelChars = TickLabelChars(axis.min, axis.max, maxTicks, m) + 1;
    if (axis.labelChars * maxTicks > charsAvailable && axis.labelChars > 0) {
      maxTicks = static_cast<int>(std::ceil(static_cast<double>(charsAvailable) / axis.labelChars));
    }
    ticks = std::max(NiceTickCount(range, std::max(maxTicks, 1), m), 1);
    axis.labelChars = TickLabelChars(axis.min, axis.max, ticks, m);
    if (entryStagger == 1) {
      axis.stagger = axis.pixelStart + (axis.labelChars + 1) * cw * (ticks - 1) > entryEnd ? 1 : 0;
    }
  } else {
    const int maxTicks = std::max(len / (lineHeight + 1), 1);
    ticks = std::max(NiceTickCount(range, maxTicks, m), 1);
    axis.labelChars = TickLabelChars(axis.min, axis.max, ticks, m);
    axis.stagger = 0;
  }
  axis.tickSpacing = static_cast<double>(len) / ticks;
  // The end lands one pixel past the last tick, so 0 to 400 becomes 0 to 401, and scaling the same
  // axis again adds another pixel.
  axis.pixelEnd = axis.pixelStart +
                  (static_cast<int>(m.round(ticks * axis.tickSpacing, 0)) + 1) * direction;
  axis.tickStep = range / ticks;
  return ticks;
}

std::int32_t RozurSampleAt(const GraphRozur& curve, int i, const GraphAxis& xAxis,
                           const GraphAxis& yAxis, const LedgerMath& m) {
  std::int32_t pixel = 0;
  if (curve.orientation == 0) {
    const std::int32_t px = std::min(curve.start + i * curve.step, curve.end);
    const double x = xAxis.min + PixelToValue(xAxis, px);
    const double y = curve.function(x);
    // The finite test must come first: NaN fails both range comparisons in ValueToPixel and would
    // reach its integer cast.
    if (!std::isfinite(y) || !ValueToPixel(yAxis, y, &pixel, m)) return -1;
    return yAxis.pixelStart - pixel;
  }
  const std::int32_t py = std::max(curve.start - i * curve.step, curve.end);
  const double y = yAxis.min + PixelToValue(yAxis, py);
  const double x = curve.function(y);
  if (!std::isfinite(x) || !ValueToPixel(xAxis, x, &pixel, m)) return -1;
  return xAxis.pixelStart + pixel;
}

bool SampleRozur(GraphRozur& curve, const GraphAxis& xAxis, const GraphAxis& yAxis,
                 const LedgerMath& m) {
  const int step = std::max(curve.step, 1);
  // Written back because RozurSampleAt reads the step from the curve.
  curve.step = step;
  // Rounds up, with the end itself left out: 0 to 10 in steps of 4 gives 3 samples, at 0, 4 and 8.
  const int n = (std::abs(curve.end - curve.start) + step - 1) / step;
  curve.sampleCount = n;
  try {
    curve.samples.assign(static_cast<std::size_t>(n), 0);
  } catch (const std::bad_alloc&) {
    curve.samples.clear();
    curve.sampleCount = 0;
    curve.sampled = false;
    return false;
  }
  for (int i = 0; i < n; ++i) curve.samples[i] = RozurSampleAt(curve, i, xAxis, yAxis, m);
  curve.sampled = true;
  return true;
}

}  // namespace inventory
