#pragma once
// The normal curve the tutors' windows draw (module ROZUR): prepares the
// arguments of bellplot32's DisplayNDRozur, lets it draw the curve with its
// shaded regions, and marks the axis with its ticks, values and the bounds.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/library.h"
#include "shell/stats/normal_area.h"

namespace forms {
class Form;
}

namespace shell {

// What the last drawing left for the labelling (RozurState).
struct RozurState {
  int originX = 0, originY = 0;  // pixels: the left end of the axis baseline
  float widthFactor = 0, heightFactor = 0;
  float axisCentre = 0, axisEnd = 4;
  int axisWidth = 0;  // pixels, as the curve library returned it
};

// The normal curve's state in this program: the curve library (loaded on
// first use and kept; none when it is missing, reported once through the
// log), what the last drawing left and the query-mark switch.
struct NormalCurveState {
  std::unique_ptr<platform::Library> library;
  bool libraryTried = false;
  RozurState last;
  // RozurQueryMarks: -1 while the bounds are to be marked with "?" instead of numbers.
  int queryMarks = 0;
};
NormalCurveState& normalCurveState();

// The fields of normalCurveState() under their module names.
RozurState& rozurState();
int& rozurQueryMarks();

struct RozurColours {
  unsigned left, middle, right;  // forms colours (0x00BBGGRR)
};

// The bell of the curves the tutors draw on their pages themselves (sketches
// of tail areas, a curve on its side, rows of curves): the height at `step` of
// a curve whose peak `height` stands at step `centre`, `spread` steps making
// one standard deviation.
double BellHeight(double step, double centre, double spread, double height);

// How a program's curves are scaled and labelled; the default is the chart
// tutors' curve (values under the ticks, the bounds in red).
struct RozurStyle {
  // Only the two bounds are labelled, centred on their places: none at the
  // ends of the axis, the centre in black, any other bound in red, the
  // second moved down when it would touch the first.
  bool boundsOnly = false;
  // The width and height factors are multiplied by XFactor and YFactor
  // before the curve library draws with them; a scaled width factor below 1
  // takes the small font at its size times FontFactor.
  bool scaledFactors = false;
  std::string smallFontName = "Small Fonts";
  float smallFontSize = 7;
  // The format of a region's area put in for a label "1".
  std::string areaFormat = "#.0###";
  // The refusal of bounds off the axis or out of order.
  std::string improperText = "Improper Parameter passing to\rNormal Distribution Rozur.";
  // A program's own marks under the axis in place of the ones above: called
  // after the curve is drawn, with the surface in pixels, the curve's state
  // and the two bounds rounded to four decimals.
  std::function<void(forms::Form&, const RozurState&, float lower, float upper)> labels;
};

// Writes `text` with its top left corner at (left, top) of the surface in
// `colour` (forms colour 0x00BBGGRR), the surface's ink colour put back: the
// curve's labels under its axis.
void PrintCurveLabel(forms::Form& form, const std::string& text, double left, double top,
                     unsigned colour);

// DrawNormalRozur(form, x, y, widthFactor, heightFactor, colours, axisCentre,
// axisEnd, z1, z2, labels): x and y in the surface's scale (twips or pixels).
// The surface's scale mode, font and fill style come back as they were (the
// font size rounded to a whole number).
void DrawNormalRozur(forms::Form& form, double x, double y, float widthFactor, float heightFactor,
                     const RozurColours& colours, float axisCentre, float axisEnd, float z1,
                     float z2, const std::string& leftLabel, const std::string& middleLabel,
                     const std::string& rightLabel, const AreaRule& rule = {},
                     const RozurStyle& style = {});

}  // namespace shell
