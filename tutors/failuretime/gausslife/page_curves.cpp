#include "tutors/failuretime/gausslife/page_curves.h"

#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/normal_curve.h"
#include "shell/state.h"
#include "tutors/failuretime/gausslife/rozur_labels.h"
#include "tutors/failuretime/ui/page_writer.h"

namespace gausslife {

namespace {

std::string boundText(float v) { return forms::ShortestText(v); }

}  // namespace

std::string RegionStatement(const Region& r, const char* variable) {
  const std::string v = variable;
  switch (r.form) {
    case Region::Upper:
      return "P( " + v + " > " + boundText(r.a) + " )";
    case Region::Lower:
      return "P( " + v + " < " + boundText(r.a) + " )";
    case Region::Between:
      return "P( " + boundText(r.a) + " < " + v + " < " + boundText(r.b) + " )";
    case Region::Whole:
      break;
  }
  return "P( -inf < " + v + " < inf)";
}

double DrawPageCurve(failuretime::PageWriter& w, double indent, const PageCurve& c) {
  forms::Form& f = w.surface();
  const shell::ShellState& s = shell::state();
  // The page keeps its own scale; the curve is drawn in twips.
  const double left = f.ScaleLeft(), top = f.ScaleTop(), width = f.ScaleWidth(),
               height = f.ScaleHeight();
  const double startY = f.CurrentY();
  const double yTwips = f.ScaleY(startY - top, forms::vbUser, forms::vbTwips);
  f.ScaleMode(forms::vbTwips);
  const float end = c.mean + 4 * c.sd, start = c.mean - 4 * c.sd;
  float lower = c.region.a, upper = c.region.b;
  if (c.region.form == Region::Upper) upper = end;
  if (c.region.form == Region::Lower) {
    lower = start;
    upper = c.region.a;
  }
  if (c.region.form == Region::Whole) {
    lower = start;
    upper = end;
  }
  // The curve library sizes the curve to the screen itself, so it is given
  // the design scale; the labels go by the scale on this screen.
  const float m = c.small ? 0.3f : 0.4f;
  shell::DrawNormalRozur(
      f, indent * s.XFactor, yTwips, m, m,
      {forms::vbWhite, c.small ? failuretime::kRed : failuretime::kGivenColour, forms::vbWhite},
      c.mean, end, lower, upper, "0", c.label, "0", {},
      GaussCurveStyle(m * s.XFactor, {c.marks, c.boundIsZ, c.boundIsMinusZ}));
  const shell::RozurState& st = shell::rozurState();
  const double rightTwips = (st.originX + st.axisWidth) * forms::twipsPerPixelX();
  const double leftTwips = indent * s.XFactor;
  f.Scale(left, top, left + width, top + height);
  const double right = left + f.ScaleX(rightTwips, forms::vbTwips, forms::vbUser);
  f.CurrentY(startY);
  w.Down(350);
  if (c.caption) {
    const std::string statement = RegionStatement(c.region, c.captionInT ? "T" : "z");
    const double middle =
        left + f.ScaleX((leftTwips + rightTwips) / 2, forms::vbTwips, forms::vbUser);
    const double x = f.TextWidth("x");
    const int column = static_cast<int>(std::lround((middle - f.TextWidth(statement) / 2) / x));
    w.Line({failuretime::Black(statement)}, column < 1 ? 1 : column);
  }
  return right;
}

}  // namespace gausslife
