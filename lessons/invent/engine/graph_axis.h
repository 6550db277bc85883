#pragma once
// The line-graph window's axis layout without windows: how many ticks an
// axis gets (steps with few significant digits, small leading digits
// first), how wide its labels are, whether X labels alternate between two
// rows, the value-to-pixel mapping, the label text and the sampling of a
// curve function into pixel positions.
#include <cstdint>
#include <string>
#include <vector>

#include "lessons/invent/engine/ledger_math.h"

namespace inventory {

struct GraphAxis {
  double min = 0;
  double max = 0;
  std::int32_t pixelStart = 0;  // pixel of min (X: left end; Y: the X axis row)
  std::int32_t pixelEnd = 0;    // pixel of the far end (Y: above pixelStart)
  double tickStep = 0;          // value between two ticks
  double tickSpacing = 0;       // pixels between two ticks
  std::int32_t labelChars = 0;
  std::int32_t stagger = 0;  // X: in, alternating rows allowed; out, needed
  std::int32_t ticksOn = 0;
};

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

// The digits of |v| in fixed notation with 8 decimals, from the first
// significant digit on (all zeros for 0), the place of the point relative to
// the first digit, and the sign.
struct FixedDigitsResult {
  std::string digits;
  int point = 0;
  int negative = 0;
};
FixedDigitsResult FixedDigits(double v);

// Distance in pixels of v from the axis minimum; false when v lies outside
// [min, max].
bool ValueToPixel(const GraphAxis& axis, double v, std::int32_t* pixel, const LedgerMath& m);
// Distance in value of pixel p from the minimum (callers add min).
double PixelToValue(const GraphAxis& axis, std::int32_t p);

int ScaleAxis(GraphAxis& axis, int orientation, int charWidth, int lineHeight,
              const LedgerMath& m);
int NiceTickCount(double range, int maxTicks, const LedgerMath& m);
double TickMantissa(double x);
int TickLabelChars(double min, double max, int n, const LedgerMath& m);
int ValueDigits(double min, double max);
std::string FormatTickLabel(double v, int labelChars, const LedgerMath& m);

using RozurFunction = double (*)(double);

// A curve given by a function: y = f(x) (orientation 0) or x = f(y) (1),
// sampled every `step` pixels from `start` to `end` along its free axis.
struct GraphRozur {
  RozurFunction function = nullptr;
  std::vector<std::int32_t> samples;  // -1 where the value lies off the other axis
  bool sampled = false;
  std::int32_t orientation = 0;
  std::int32_t step = 1;
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int32_t sampleCount = 0;
};

// The sample of index i computed from the function (what the table holds).
std::int32_t RozurSampleAt(const GraphRozur& curve, int i, const GraphAxis& xAxis,
                           const GraphAxis& yAxis, const LedgerMath& m);
// Fills the table; false when it cannot be had.
bool SampleRozur(GraphRozur& curve, const GraphAxis& xAxis, const GraphAxis& yAxis,
                 const LedgerMath& m);

}  // namespace inventory
