/*
 * Computes normal areas by Simpson's rule and plans where a curve's bounds and labels go, without
 * drawing anything. Each bound's rounded area from 0 is turned into an upper tail, and the area
 * between two bounds is the difference of their tails. PrepareRozur uses that result for region
 * labels, while PlanBoundLabels works only on positions and a text measure passed in. No state is
 * kept between calls.
 */
#include "shell/stats/normal_area.h"

#include <cmath>

#include "shell/stats/rounding.h"

namespace shell {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Simpson's weighted sum of e^(-x^2/2) over [0, z] in `intervals` steps.
float SimpsonSum(float z, int intervals) {
  float sum = 0;
  for (int i = 0; i <= intervals; ++i) {
    float x = z * static_cast<float>(i) / static_cast<float>(intervals);
    float y = std::exp(-x * x / 2.0f);
    // The weights run 1, 4, 2, 4, 1 for four intervals, which is why the count must be even. The
    // factor step / 3 is left to the callers.
    float weight = (i == 0 || i == intervals) ? 1.0f : (i % 2 == 1 ? 4.0f : 2.0f);
    sum += weight * y;
  }
  return sum;
}

float BoundArea(float z, int places, const AreaRule& rule) {
  float a = std::fabs(z);
  // The step is a / intervals, so dividing by 3 and by the square root of two pi completes both
  // Simpson's rule and the normal density.
  float area = a * SimpsonSum(a, rule.intervals) / static_cast<float>(rule.intervals) /
               (3.0f * std::sqrt(kTwoPi));
  if (rule.roundWithRoundToPlaces) return RoundToPlaces(area, places, rule.workingDecimals);
  return FormatToSingle(area, "0." + std::string(static_cast<std::size_t>(places), '0'));
}

// Takes the area between 0 and |z|. At 1.96 the tail is 0.5 - 0.4750 = 0.0250, and at -1.96 it is
// 0.5 + 0.4750 = 0.9750.
float UpperTail(float z, float area) { return z > 0 ? 0.5f - area : 0.5f + area; }

}  // namespace

Single NormalAreaToZ(Single z, int intervals) {
  float sum = SimpsonSum(z, intervals);
  return (z / (3.0f * static_cast<float>(intervals))) * sum / std::sqrt(kTwoPi);
}

Single NormalAreaBetween(Single z1, Single z2, const AreaRule& rule) {
  float t1 = UpperTail(z1, BoundArea(z1, rule.lowerPlaces, rule));
  float t2 = UpperTail(z2, BoundArea(z2, rule.upperPlaces, rule));
  // Both infinity cases need exactly -4 or 4; other bounds go through the difference, as in 0.9750
  // - 0.0250 = 0.95 for -1.96 to 1.96.
  if (z1 == -4.0f) return 1.0f - t2;
  if (z2 == 4.0f) return t1;
  return t1 - t2;
}

bool LabelSpanIsFree(int start1, int end1, int start2, int end2, int start, int width) {
  int end = start + width;
  // A start may touch the far edge of a taken span, but an end may not touch the near one: beside
  // (10, 20), a label from 20 to 25 passes and one from 5 to 10 is refused.
  if (start1 < start && start < end1) return false;
  if (start2 < start && start < end2) return false;
  if (start1 <= end && end <= end1) return false;
  if (start2 <= end && end <= end2) return false;
  return true;
}

RozurArguments PrepareRozur(Single axisCentre, Single axisEnd, Single z1, Single z2,
                            const std::string& leftLabel, const std::string& middleLabel,
                            const std::string& rightLabel, const AreaRule& rule,
                            const std::string& areaFormat) {
  RozurArguments r;
  float f = axisCentre;
  float g = axisEnd;
  // An axis from 0 to 1000 stands for one with infinite ends and is drawn as -4 to 4.
  if (f == 0 && g == 1000) {
    g = 4;
    r.infinityEnds = true;
  }
  r.axisEnd = g;
  float a = z1 - f;
  float b = z2 - f;
  float w = g - f;
  // Written as a negated condition so that a NaN bound also fails it. The labels and positions
  // then stay at their defaults.
  if (!(-w <= a && a <= b && b <= w)) return r;
  r.valid = true;
  // The centre maps to 500 and the ends to 0 and 1000. On an axis of -4 to 4, -1.96 becomes -245 +
  // 500 = 255.
  r.leftPosition = static_cast<int>(std::lround(a * 500.0f / w + 500.0f));
  r.rightPosition = static_cast<int>(std::lround(b * 500.0f / w + 500.0f));
  auto label = [&](const std::string& text, float from, float to) {
    if (text != "1") return text;
    return Format(NormalAreaBetween(from, to, rule), areaFormat);
  };
  r.leftLabel = label(leftLabel, -4, z1);
  r.middleLabel = label(middleLabel, z1, z2);
  r.rightLabel = label(rightLabel, z2, 4);
  return r;
}

std::string RozurBoundText(Single value) {
  // Seven significant digits hide the noise of widening a float: 1.96 prints as 1.96, not with a
  // tail of stray decimals.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  std::string plain = buf;
  if (plain.find('.') != std::string::npos) return Format(value, "0.###");
  return value < 0 ? plain : " " + plain;
}

std::vector<BoundLabel> PlanBoundLabels(Single z1, Single z2, Single centre, Single end,
                                        int originX, int originY, int width,
                                        const std::function<double(const std::string&)>& textWidth,
                                        double xWidth, double xHeight) {
  std::vector<BoundLabel> out;
  const Single half = end - centre;
  const Single leftEnd = 2 * centre - end;
  auto place = [&](Single z) { return originX + (z - leftEnd) / (2 * half) * width; };
  auto text = [](Single z) { return forms::Trim(RozurBoundText(z)); };
  const double top = originY + 5;
  const std::string t1 = text(z1);
  const double w1 = textWidth(t1);
  const double left1 = place(z1) - w1 / 2;
  double after1 = left1;
  // A first label at an end of the axis is not placed, and `after1` then stays at its left edge so
  // that its width takes no room.
  if (std::fabs(z1 - centre) != half) {
    out.push_back(
        {t1, left1, top,
         z1 == leftEnd || z1 == centre ? BoundLabel::Colour::Current : BoundLabel::Colour::Red});
    after1 = left1 + w1;
  }
  const double end1 = static_cast<double>(std::lround(after1 + xWidth));
  const std::string t2 = text(z2);
  const double left2 = place(z2) - textWidth(t2) / 2;
  double top2 = top;
  // With the first label ending at 100 and an "x" 6 wide, end1 is 106: a second label starting at
  // 106 is lowered, one starting at 107 stays on the line.
  if (static_cast<double>(std::lround(left2 - xWidth)) <= end1 - xWidth) top2 += 0.75 * xHeight;
  if (z1 != z2 && std::fabs(z2 - centre) != half)
    out.push_back(
        {t2, left2, top2,
         z2 == end || z2 == centre ? BoundLabel::Colour::Black : BoundLabel::Colour::Red});
  return out;
}

}  // namespace shell
