/*
 * Writes what stands under a normal curve's axis, as a callback that the curve drawing runs with
 * its own geometry. GaussCurveStyle packs the scale and the marks into that callback, and each run
 * makes a fresh Labeller. The bounds are written first and leave their spans behind; the axis
 * numbers then use those spans to keep clear of them. Reversing that order would test the numbers
 * against empty spans.
 */
#include "tutors/failuretime/gausslife/rozur_labels.h"

#include <cmath>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace gausslife {

namespace {

// The tolerance lets a value that float arithmetic left a hair off a whole number still print
// without decimals.
bool fractional(double v) { return std::fabs(v - std::round(v)) > 1e-6; }

// A whole number as plain digits, anything else in `pattern`.
std::string valueText(double v, const char* pattern) {
  if (!fractional(v)) return std::to_string(static_cast<long long>(std::llround(v)));
  return forms::Format(v, pattern);
}

double round4(double v) { return std::round(v * 10000.0) / 10000.0; }

struct Span {
  double a = 0, b = 0;
};

// Keeps references to the form and the curve state, so it must not outlive the labels call that
// makes it. lower_ and upper_ start as empty spans and are filled by boundValues or boundMarks.
class Labeller {
 public:
  Labeller(forms::Form& f, const shell::RozurState& st, float scale)
      : f_(f), st_(st), scale_(scale), yf_(shell::state().YFactor) {}

  void smallFont() {
    const float ff = shell::state().FontFactor;
    // These are exact comparisons, so a factor that differs even slightly from the three takes the
    // other font.
    if (ff == 1.25f || ff == 1.28f || ff == 1.6f) {
      f_.FontName("ms sans serif");
      f_.FontSize(8.25f);
    } else {
      f_.FontName("Small Fonts");
      f_.FontSize(failuretime::kSmallPrintPoints * ff);
    }
  }

  double place(double v) const {
    const double centre = st_.axisCentre, r = st_.axisEnd - st_.axisCentre;
    // Maps the axis range linearly onto its pixels: with centre 0 and end 4, a value of 1 lies (1
    // + 4) / 8 = 0.625 of the way along.
    return st_.originX + (v - (centre - r)) / (2 * r) * st_.axisWidth;
  }

  void ticks() {
    for (int i = 0; i <= 8; ++i)
      f_.Circle(st_.originX + i * st_.axisWidth / 8.0, st_.originY + 2 * yf_, 1, f_.ForeColor());
  }

  void write(const std::string& text, double left, double top, forms::Color colour) {
    shell::PrintCurveLabel(f_, text, left, top, colour);
  }

  // The two bounds' values; their spans are kept for the axis numbers.
  void boundValues(double lower, double upper) {
    const double centre = st_.axisCentre, r = st_.axisEnd - st_.axisCentre;
    const double top = st_.originY + 5 * yf_, wx = f_.TextWidth("x");
    const auto one = [&](double v, double extraTop) {
      const std::string text = valueText(v, "0.####");
      // Up to four decimals are printed but the centring goes by three, so the last digit of
      // 0.1234 hangs to the right.
      const double centring = f_.TextWidth(valueText(v, "0.###"));
      const double left = place(v) - centring / 2;
      const bool end = v == round4(centre - r) || v == round4(centre + r);
      write(text, left, top + extraTop, end ? forms::vbBlack : failuretime::kGivenColour);
      // The span is one "x" wider than the text on each side, which leaves a gap before the next
      // axis number.
      return Span{left - wx, left + f_.TextWidth(text) + wx};
    };
    lower_ = one(lower, 0);
    // With a single bound both spans are the same, so the later test needs no special case.
    upper_ = lower_;
    if (upper == lower) return;
    const double left = place(upper) - f_.TextWidth(valueText(upper, "0.###")) / 2;
    // Where the upper value would start within the lower one's padded span, it drops three
    // quarters of a line. If that span ends at 106, a start at 104 drops and one at 110 stays on
    // the line.
    const bool under = left - wx <= lower_.b - wx;
    upper_ = one(upper, under ? 0.75 * f_.TextHeight("x") : 0);
  }

  // A tick mark under each bound inside the axis, with its letter.
  void boundMarks(double lower, double upper, const RozurMarks& marks) {
    const double centre = st_.axisCentre, end = st_.axisEnd, r = end - centre;
    const double depth = 20 * yf_, wx = f_.TextWidth("x");
    const auto marked = [&](double v) {
      const double a = std::fabs(v);
      // Bounds at the ends or the centre get no mark. For the area above z = 1.28 on the standard
      // curve, 1.28 is marked and the upper bound 4 is not.
      return a != std::fabs(round4(centre - r)) && a != std::fabs(centre) && a != std::fabs(end);
    };
    const std::string letter = marks.boundIsZ ? "z" : marks.boundIsMinusZ ? "-z" : "?";
    const forms::Color colour =
        marks.boundIsZ || marks.boundIsMinusZ ? failuretime::kBlue : forms::vbRed;
    const auto one = [&](double v, bool second) {
      const double x = place(v);
      f_.Line(x, st_.originY, x, st_.originY + depth, forms::vbBlack);
      const double w = f_.TextWidth(letter), left = x - w / 2;
      double top = st_.originY + depth;
      // If the lower bound had no mark, lower_ is still 0 to 0 and a letter to the right of that
      // stays on its line.
      if (second && left - wx <= lower_.b - wx) top += 0.75 * f_.TextHeight("x");
      write(letter, left, top, colour);
      return Span{left - wx, left + w + wx};
    };
    if (marked(lower)) lower_ = one(lower, false);
    if (upper != lower && marked(upper)) upper_ = one(upper, true);
  }

  // The numbers under the nine ticks (only every other one below scale
  // 0.75, in the small font), those that would touch a bound's value left out.
  void axisNumbers(bool testSpans) {
    const double centre = st_.axisCentre, r = st_.axisEnd - st_.axisCentre;
    const double top = st_.originY + 5 * yf_;
    const bool small = scale_ < 0.75f;
    for (int i = 0; i <= 8; ++i) {
      if (small && i % 2 != 0) continue;
      if (small) smallFont();
      // The nine values step by a quarter of the half axis: with centre 0 and end 4 they are -4 to
      // 4, and the small curve keeps -4, -2, 0, 2 and 4.
      const double v = centre - r + r * i / 4.0;
      const std::string text = valueText(v, "0.0##");
      const double centring = f_.TextWidth(forms::Format(v, small ? "0.###" : "0.0##"));
      const double left = st_.originX + i * st_.axisWidth / 8.0 - centring / 2;
      const double w = f_.TextWidth(text);
      if (!testSpans || LabelSpanIsClear(lower_.a, lower_.b, upper_.a, upper_.b, left - w / 2, w))
        write(text, left, top, forms::vbBlack);
    }
  }

 private:
  forms::Form& f_;
  const shell::RozurState& st_;
  float scale_;
  float yf_;
  Span lower_, upper_;
};

}  // namespace

bool LabelSpanIsClear(double a1, double b1, double a2, double b2, double start, double width) {
  // Strict on both sides, so a label that starts exactly where a span ends is still clear.
  const auto inside = [](double v, double a, double b) { return a < v && v < b; };
  const double end = start + width;
  return !(inside(start, a1, b1) || inside(end, a1, b1) || inside(start, a2, b2) ||
           inside(end, a2, b2));
}

shell::RozurStyle GaussCurveStyle(float scale, const RozurMarks& marks) {
  shell::RozurStyle style;
  // Scale and marks are captured by copy because the style outlives this call, and the marks may
  // be a temporary of the caller.
  style.labels = [scale, marks](forms::Form& f, const shell::RozurState& st, float lower,
                                float upper) {
    Labeller l(f, st, scale);
    // The small font starts below 1 but numbers are dropped only below 0.75, so a scale between
    // the two shows all nine in the small font.
    if (scale < 1) l.smallFont();
    l.ticks();
    if (marks.bounds) {
      l.boundMarks(lower, upper, marks);
      l.axisNumbers(false);
    } else {
      l.boundValues(lower, upper);
      // Must follow boundValues, whose spans it tests against.
      l.axisNumbers(true);
    }
  };
  return style;
}

}  // namespace gausslife
