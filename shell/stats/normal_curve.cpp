/*
 * Draws a normal curve on a form: a native library paints the curve, and the code here adds the
 * dots and texts along its axis. DrawNormalRozur switches the form to pixels, records the
 * geometry, has the bounds checked by PrepareRozur and calls the library, whose returned axis
 * width then places every label through Labeller. The geometry of the last draw, the library
 * handle and the query-mark switch live in one process-wide state, so each draw overwrites the
 * geometry of the one before.
 */
#include "shell/stats/normal_curve.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/base/library.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/types.h"
#include "platform/gui/screen.h"
#include "shell/frame/errorlog.h"
#include "shell/frame/language.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {
namespace {

using DisplayNDRozurFn = std::int32_t (*)(void*, void*, std::int32_t, std::int32_t, float, float,
                                          std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t,
                                          std::int32_t, const char*, const char*, const char*);

// The curve library, loaded on first use and kept; nullptr when it is missing
// (reported once through the log).
DisplayNDRozurFn curveRoutine() {
  NormalCurveState& curve = normalCurveState();
  if (!curve.libraryTried) {
    // Set before the attempt, so a failed load is neither repeated nor reported again on later
    // draws.
    curve.libraryTried = true;
    shell::ShellState& s = shell::state();
    // The shared state names the library only while it is being loaded; both fields are cleared
    // afterwards, whether the load worked or not.
    s.LoadingResource = -1;
    s.ResourceName = "bellplot32.dll";
    curve.library = platform::Library::load("bellplot32");
    if (!curve.library || !curve.library->symbol("DisplayNDRozur")) {
      // A library without the routine is dropped, so the test at the end treats it like one that
      // was not found.
      curve.library.reset();
      shell::ReportMissingResource("bellplot32.dll");
    }
    s.ResourceName.clear();
    s.LoadingResource = 0;
  }
  return curve.library ? curve.library->function<DisplayNDRozurFn>("DisplayNDRozur") : nullptr;
}

// The language's Str of a number: a leading blank when not negative.
std::string plainText(double v) {
  std::string t = ShortestText(static_cast<Single>(v));
  if (t.empty() || t[0] != '-') t.insert(t.begin(), ' ');
  return t;
}

std::string axisValueText(double v) {
  const std::string plain = plainText(v);
  return plain.find('.') != std::string::npos ? Format(v, "0.0##") : plain;
}

// The horizontal pixels a printed label takes, rounded and widened by a margin.
struct Span {
  int start = 0, end = 0;
};

// Prints the dots and texts under one curve. It keeps references to the form and the geometry, so
// both must outlive it, and it expects the form to be in pixels with axisWidth already known.
// boundLabels must run before axisLabels, which leaves out texts that would run into the spans
// recorded there.
class Labeller {
 public:
  Labeller(forms::Form& form, const RozurState& st) : form_(form), s_(st) {}

  // Maps an axis value to a pixel column; the axis runs from 2 * centre - end to end. With centre
  // 0, end 4, origin 100 and width 400, the value 1 lands at 100 + 5 / 8 * 400 = 350.
  double pos(double v) const {
    const double f = s_.axisCentre, g = s_.axisEnd;
    return s_.originX + (v - (2 * f - g)) / (2 * (g - f)) * s_.axisWidth;
  }
  double wx() const { return form_.TextWidth("x"); }
  double hx() const { return form_.TextHeight("x"); }

  void ticks(double y) {
    // The fill settings are put back afterwards because the form belongs to the caller.
    const int oldStyle = form_.FillStyle();
    const forms::Color oldFill = form_.FillColor();
    form_.FillStyle(0);
    form_.FillColor(forms::vbBlack);
    for (int i = 0; i <= 8; ++i)
      form_.Circle(s_.originX + i * s_.axisWidth / 8.0, y, 1, forms::vbBlack);
    form_.FillStyle(oldStyle);
    form_.FillColor(oldFill);
  }

  void printAt(const std::string& text, double left, double top, forms::Color colour) {
    PrintCurveLabel(form_, text, left, top, colour);
  }

  // The red bound labels; returns their spans.
  void boundLabels(float z1, float z2) {
    const double top = s_.originY + 5;
    const std::string t1 = RozurBoundText(z1);
    const double w1 = form_.TextWidth(t1);
    const double left1 = pos(z1) - w1 / 2;
    printAt(t1, left1, top, forms::vbRed);
    span1_ = {static_cast<int>(std::lround(left1 - wx() / 2)),
              static_cast<int>(std::lround(left1 + w1 + wx() / 2))};
    // With equal bounds only one label exists; copying its span lets freeAt test two spans without
    // a special case.
    span2_ = span1_;
    if (z2 == z1) return;
    const std::string t2 = RozurBoundText(z2);
    const double w2 = form_.TextWidth(t2);
    const double left2 = pos(z2) - w2 / 2;
    double top2 = top;
    // The "x" width cancels out, so the second label drops when it starts at or before span1_.end,
    // which already includes half an "x" of margin.
    if (left2 - wx() <= span1_.end - wx()) top2 += 0.75 * hx();
    printAt(t2, left2, top2, forms::vbRed);
    span2_ = {static_cast<int>(std::lround(left2 - wx())),
              static_cast<int>(std::lround(left2 + w2 + wx()))};
  }

  // The bounds alone (PlanBoundLabels).
  void boundsOnly(float z1, float z2) {
    // Read before printing, because labels marked Current use the colour the form had on entry.
    // The form is left with black as its text colour.
    const forms::Color current = form_.ForeColor();
    for (const BoundLabel& l : PlanBoundLabels(
             z1, z2, s_.axisCentre, s_.axisEnd, s_.originX, s_.originY, s_.axisWidth,
             [this](const std::string& t) { return form_.TextWidth(t); }, wx(), hx()))
      printAt(l.text, l.left, l.top,
              l.colour == BoundLabel::Colour::Red     ? forms::vbRed
              : l.colour == BoundLabel::Colour::Black ? forms::vbBlack
                                                      : current);
    form_.ForeColor(forms::vbBlack);
  }

  bool freeAt(double start, double width) const {
    return LabelSpanIsFree(span1_.start, span1_.end, span2_.start, span2_.end,
                           static_cast<int>(std::lround(start)),
                           static_cast<int>(std::lround(width)));
  }

  void axisLabels(bool infinityEnds) {
    const double top = s_.originY + 5;
    const double f = s_.axisCentre, g = s_.axisEnd;
    if (infinityEnds) {
      const std::string name = form_.FontName();
      const float size = form_.FontSize();
      // The font changes before measuring as well as printing, since 0xA5 is the infinity sign
      // only in Symbol and the widths must match it.
      form_.FontName("Symbol");
      form_.FontSize(9);
      const std::string minusInfinity = std::string("-") + static_cast<char>(0xA5);
      printAt(minusInfinity, s_.originX - form_.TextWidth(minusInfinity), top, forms::vbBlack);
      const double tickX = s_.originX + s_.axisWidth;
      printAt(std::string(1, static_cast<char>(0xA5)), tickX + form_.TextWidth("X"), top,
              forms::vbBlack);
      form_.FontName("MS Sans Serif");
      form_.FontSize(8.25f);
      const double w = form_.TextWidth("0");
      const double left = s_.originX + s_.axisWidth / 2.0 - w / 2;
      // The centre's 0 is left out when a bound label already takes its place.
      if (freeAt(left, w)) printAt("0", left, top, forms::vbBlack);
      form_.FontName(name);
      form_.FontSize(size);
      return;
    }
    const bool small = s_.widthFactor < 0.75f;
    if (small) {
      form_.FontName("Small Fonts");
      form_.FontSize(7);
    }
    for (int i = 0; i <= 8; ++i) {
      // A narrow curve labels every second place: with centre 0 and end 4 that leaves -4, -2, 0, 2
      // and 4 of the nine values.
      if (small && i % 2 != 0) continue;
      const double v = 2 * f - g + (g - f) * i / 4.0;
      const std::string text = axisValueText(v);
      const double w = form_.TextWidth(text);
      const double left = s_.originX + i * s_.axisWidth / 8.0 - w / 2;
      const bool whole = plainText(v).find('.') == std::string::npos;
      // Only the overlap test is moved, by half a text width to the left for whole numbers in the
      // normal font; the text itself is still printed at `left`.
      const double candidate = !small && whole ? left - w / 2 : left;
      if (freeAt(candidate, w)) printAt(text, left, top, forms::vbBlack);
    }
  }

  void queryMarks(float z1, float z2) {
    const shell::ShellState& sh = shell::state();
    const double f = s_.axisCentre, g = s_.axisEnd;
    // Bounds at the centre or at an end of the axis get no question mark. Magnitudes are compared,
    // and the left end is matched after rounding to four decimals.
    auto marked = [&](float z) {
      const double a = std::fabs(z);
      return a != std::fabs(f) && a != std::fabs(g) &&
             std::fabs(std::round(z * 10000.0) / 10000.0) != std::fabs(2 * f - g);
    };
    const double lineLength = 20 * sh.YFactor;
    bool first = true;
    Span firstSpan;
    for (float z : {z1, z2}) {
      if (!first && z2 == z1) break;
      const bool isFirst = first;
      // Cleared before the skip below, so that the second bound is not taken for the first when
      // the first has no mark.
      first = false;
      if (!marked(z)) continue;
      const double x = pos(z);
      form_.Line(x, s_.originY, x, s_.originY + lineLength, forms::vbBlack);
      const double w = form_.TextWidth("?");
      const double left = x - w / 2;
      double top = s_.originY + lineLength;
      if (!isFirst && left - wx() <= firstSpan.end - wx()) top += 0.75 * hx();
      printAt("?", left, top, forms::vbRed);
      if (isFirst)
        firstSpan = {static_cast<int>(std::lround(left - wx())),
                     static_cast<int>(std::lround(left + w + wx()))};
    }
  }

  void queryAxisLabels() {
    const shell::ShellState& sh = shell::state();
    const double f = s_.axisCentre, g = s_.axisEnd;
    const bool small = s_.widthFactor < 0.75f;
    if (small) {
      // At these two font factors the normal font is used at a fixed size; at others the small
      // font is scaled.
      if (sh.FontFactor == 1.6f || sh.FontFactor == 1.25f) {
        form_.FontName("MS Sans Serif");
        form_.FontSize(8.25f);
      } else {
        form_.FontName("Small Fonts");
        form_.FontSize(7 * sh.FontFactor);
      }
    }
    const double top = s_.originY + 5 * sh.YFactor;
    for (int i = 0; i <= 8; ++i) {
      if (small && i % 2 != 0) continue;
      const double v = 2 * f - g + (g - f) * i / 4.0;
      const std::string text = axisValueText(v);
      printAt(text, s_.originX + i * s_.axisWidth / 8.0 - form_.TextWidth(text) / 2, top,
              forms::vbBlack);
    }
  }

 private:
  forms::Form& form_;
  const RozurState& s_;
  Span span1_, span2_;
};

}  // namespace

void PrintCurveLabel(forms::Form& form, const std::string& text, double left, double top,
                     unsigned colour) {
  // The text colour is restored, but the print position stays where the text ended.
  const forms::Color old = form.ForeColor();
  form.ForeColor(colour);
  form.CurrentX(left);
  form.CurrentY(top);
  form.PrintPart(text);
  form.ForeColor(old);
}

double BellHeight(double step, double centre, double spread, double height) {
  // The peak equals `height` at the centre, and one spread away it falls to about 0.607 of it:
  // with height 100, centre 50 and spread 5, step 55 gives about 60.7. `spread` must not be 0.
  const double z = (step - centre) / spread;
  return height * std::exp(-0.5 * z * z);
}

NormalCurveState& normalCurveState() {
  // Created at the first call and shared from then on; rozurState() and rozurQueryMarks() return
  // references into it, so writing through them changes the next draw.
  static NormalCurveState state;
  return state;
}

RozurState& rozurState() { return normalCurveState().last; }

int& rozurQueryMarks() { return normalCurveState().queryMarks; }

void DrawNormalRozur(forms::Form& form, double x, double y, float widthFactor, float heightFactor,
                     const RozurColours& colours, float axisCentre, float axisEnd, float z1,
                     float z2, const std::string& leftLabel, const std::string& middleLabel,
                     const std::string& rightLabel, const AreaRule& rule, const RozurStyle& style) {
  const int savedScale = form.ScaleMode();
  const std::string savedFontName = form.FontName();
  const float savedFontSize = std::round(form.FontSize());
  const int savedFillStyle = form.FillStyle();
  form.ScaleMode(forms::vbPixels);
  form.FillStyle(0);

  RozurState& st = rozurState();
  // Scaled before being stored, so the narrow-curve tests in Labeller see the factor as it applies
  // on this screen.
  if (style.scaledFactors) {
    widthFactor *= shell::state().XFactor;
    heightFactor *= shell::state().YFactor;
  }
  st.widthFactor = widthFactor;
  st.heightFactor = heightFactor;
  st.axisCentre = axisCentre;
  st.axisEnd = axisEnd;
  bool infinityEnds = false;
  // The stored axis must end at 4 for the labels to be placed. PrepareRozur still receives the
  // original 1000 and makes the same replacement itself.
  if (axisCentre == 0 && axisEnd == 1000) {
    st.axisEnd = 4;
    infinityEnds = true;
  }

  // Called on every way out, the refusals included. The print position is set to the curve's
  // origin first, while the form still measures in pixels, and only then does the scale mode go
  // back.
  auto restore = [&] {
    form.CurrentX(st.originX);
    form.CurrentY(st.originY);
    form.ScaleMode(savedScale);
    form.FontName(savedFontName);
    form.FontSize(savedFontSize);
    form.FillStyle(savedFillStyle);
  };

  if (savedScale == forms::vbTwips) {
    // The origin is kept in pixels whatever the form used: at 15 twips a pixel, an x of 1500
    // becomes 100.
    st.originX = static_cast<int>(std::lround(x / forms::twipsPerPixelX()));
    st.originY = static_cast<int>(std::lround(y / forms::twipsPerPixelY()));
  } else if (savedScale == forms::vbPixels) {
    st.originX = static_cast<int>(std::lround(x));
    st.originY = static_cast<int>(std::lround(y));
  } else {
    forms::MsgBox(
        "This verson supports scale mode only in Twips and Pixels, please avoid other scale modes.",
        forms::vbOKOnly, "Sorry!");
    restore();
    return;
  }

  const RozurArguments args = PrepareRozur(axisCentre, axisEnd, z1, z2, leftLabel, middleLabel,
                                           rightLabel, rule, style.areaFormat);
  if (!args.valid) {
    forms::MsgBox(style.improperText, forms::vbOKOnly);
    restore();
    return;
  }

  // Cleared so that the width of an earlier curve is not taken for this one when the routine
  // cannot be loaded. Otherwise the library's return value fills it, which is why labelling waits
  // until after the call.
  st.axisWidth = 0;
  if (DisplayNDRozurFn display = curveRoutine()) {
    // The curve routine sizes the curve to the screen it finds. On a screen
    // whose factors were snapped to a standard class, the windows the curve
    // is drawn in have that class's size, and so has the curve.
    const CurveSize size = CurveSizeOnScreen(widthFactor, heightFactor, shell::state(),
                                             platform::gui::screenMetrics());
    st.axisWidth =
        display(form.window(), form.canvas(), st.originX, st.originY, size.width, size.height,
                colours.left, colours.middle, colours.right, args.leftPosition, args.rightPosition,
                args.leftLabel.c_str(), args.middleLabel.c_str(), args.rightLabel.c_str());
  }

  if (widthFactor < 1) {
    form.FontName(style.smallFontName);
    form.FontSize(style.smallFontSize * (style.scaledFactors ? shell::state().FontFactor : 1.0f));
  }
  Labeller labels(form, st);
  // The first match wins: the caller's own label routine, then bounds alone, then question marks,
  // then the full labelling. A caller's routine gets its bounds rounded to four decimals, so
  // 1.959964 arrives as 1.96.
  if (style.labels) {
    const auto round4 = [](float v) {
      return static_cast<float>(std::round(v * 10000.0) / 10000.0);
    };
    style.labels(form, st, round4(z1), round4(z2));
  } else if (style.boundsOnly) {
    labels.ticks(st.originY + 2);
    labels.boundsOnly(z1, z2);
  } else if (rozurQueryMarks() == -1) {
    labels.ticks(st.originY + 2 * shell::state().YFactor);
    labels.queryMarks(z1, z2);
    labels.queryAxisLabels();
  } else {
    labels.ticks(st.originY + 2);
    // The bound labels go first and take their places; axisLabels then fills in the values that
    // still fit.
    labels.boundLabels(z1, z2);
    labels.axisLabels(infinityEnds);
  }
  restore();
}

}  // namespace shell
