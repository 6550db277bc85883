#pragma once
// Areas under the standard normal curve as the tutors compute them: Simpson's
// rule over [0, |z|] in single precision, with the interval count and the
// rounding of each bound's area taken from the tutor's settings.

#include <functional>
#include <string>
#include <vector>

#include "shell/frame/language.h"

namespace shell {

// How a tutor works out NormalAreaBetween.
struct AreaRule {
  int intervals = 10;  // Simpson intervals on [0, |z|]
  // Decimals each bound's area is rounded to (lower bound, upper bound), and
  // whether through the format "0.0000" (false) or RoundToPlaces (true).
  int lowerPlaces = 4;
  int upperPlaces = 4;
  bool roundWithRoundToPlaces = false;
  int workingDecimals = 6;  // of RoundToPlaces, when used
};

// The area between 0 and z (signed like z), Simpson's rule with `intervals`
// (an even count) intervals, in single precision; with 10: 0.3413 at 1,
// 0.4750 at 1.96, 0.4986 at 3 (four decimals).
Single NormalAreaToZ(Single z, int intervals = 10);

// The probability that a standard normal value lies between z1 and z2; -4 as
// the lower bound stands for minus infinity and 4 as the upper bound for plus
// infinity, so (-4, 4) gives exactly 1.
Single NormalAreaBetween(Single z1, Single z2, const AreaRule& rule = {});

// True when a label starting at `start`, `width` wide, may stand beside two
// labels occupying (start1, end1) and (start2, end2).
bool LabelSpanIsFree(int start1, int end1, int start2, int end2, int start, int width);

// What the curve drawing hands to the curve library besides the window:
// the bounds on the 0..1000 scale across the axis and the three label texts
// (a label "1" replaced by its region's area formatted `areaFormat`).
struct RozurArguments {
  bool valid = false;  // false: bounds off the axis or out of order
  int leftPosition = 0;
  int rightPosition = 0;
  std::string leftLabel, middleLabel, rightLabel;
  bool infinityEnds = false;
  Single axisEnd = 4;
};
RozurArguments PrepareRozur(Single axisCentre, Single axisEnd, Single z1, Single z2,
                            const std::string& leftLabel, const std::string& middleLabel,
                            const std::string& rightLabel, const AreaRule& rule = {},
                            const std::string& areaFormat = "#.0###");

// The text of a bound label on the curve's axis: "0.###" when its plain text
// has a decimal point, else the plain text (with a leading blank when not
// negative, as the language's Str writes it).
std::string RozurBoundText(Single value);

// The bound labels of a curve labelled at its bounds alone, on an axis from
// 2 x centre - end to end whose base line starts at (originX, originY) and is
// `width` pixels long: each label centred on its place, none at the ends of
// the axis, the second moved down by three quarters of `xHeight` when it
// would touch the first. `textWidth` measures a text, `xWidth` is the width
// of "x".
struct BoundLabel {
  enum class Colour { Current, Black, Red };
  std::string text;
  double left = 0, top = 0;
  Colour colour = Colour::Red;
};
std::vector<BoundLabel> PlanBoundLabels(Single z1, Single z2, Single centre, Single end,
                                        int originX, int originY, int width,
                                        const std::function<double(const std::string&)>& textWidth,
                                        double xWidth, double xHeight);

}  // namespace shell
