// Lecture pages 11 and 12: what the z-value is in the three cases of a
// problem, and z for the alpha risks .01, .04 and .10.
#include <algorithm>
#include <cmath>
#include <string>

#include "tutors/controlchart/defectshare/content/lecture_pages.h"
#include "tutors/controlchart/defectshare/content/pchart_formulas.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"

namespace controlchart::pchart {

using namespace layout;
namespace c = pagecolor;

namespace {

// The heading "What is the z - value?" and its kin: text, z, text, drawn underline.
void ZHeading(PageSurface& p, std::string_view before, std::string_view after) {
  p.Tab(4);
  // The start x is kept because three separate prints follow; the rule then spans all of them, the
  // z included, whatever their widths are in the current font.
  const double x = p.X();
  p.Print(before);
  PrintZ(p, c::black);
  p.Print(after);
  UnderlineFrom(p, x, p.X());
}

// "Case ..." in green at tab 4 and its statement.
void CaseLine(PageSurface& p, std::string_view name, std::string_view statement) {
  p.Tab(4);
  PrintInColor(p, c::green, name);
  p.Print(statement);
}

// Blue "Example" and ":  " at tab 8; returns where the example's lines hang.
double ExampleLead(PageSurface& p) {
  p.Tab(8);
  PrintBlueOnForm(p, "Example");
  p.Print(":  ");
  return p.X();
}

// Labels for a curve whose alpha is split over two tails. The texts come ready made and are not
// checked against each other: for alpha "0.05" the half is "= 0.025", the central ".475" is .5 -
// .025, and 1.96 is the z that belongs to .475.
TailCurveSpec AlphaCurve(int leftMark, std::string alpha, std::string half, std::string z,
                         std::string central) {
  TailCurveSpec s;
  s.leftMark = leftMark;
  // The marks mirror each other about 240, the middle of the 480 steps: a left mark of 60 gives
  // 420 on the right.
  s.rightMark = 480 - leftMark;
  // z and alpha are each copied into their labels first and moved from only at their last use; a
  // move any earlier would leave the later labels with an unspecified text.
  s.zLeft = "-" + z;
  s.zRight = z;
  s.zColor = c::red;
  s.centralArea = std::move(central);
  s.alpha = alpha;
  s.halfAlpha = std::move(half);
  s.endZ = std::move(z);
  s.alphaAtStart = std::move(alpha);
  return s;
}

// Sketch labels use 8.25 points at the font factors whose body type crowds them.
double SketchPoints(const PageSurface& p) {
  // The result has the font factor already in it: 9.75 * 1.25 is about 12.2 points at 1.25, but a
  // fixed 8.25 at 1.28. Code that fills labelPoints therefore divides by FF() again.
  return p.At(1.05f) || p.At(1.28f) || p.At(1.6f) ? 8.25 : 9.75 * p.FF();
}

}  // namespace

// The page is laid out from the top down: the end of the Case II text sets the curve's base, the
// base sets where Case III starts, and text end and Case III together place the button. A line
// added higher up moves everything after it.
void DrawZValueDefinitionPage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  p.EndLine();
  ZHeading(p, "What is the ", " - value?");
  Gap(p, 5.0 / 16);
  CaseLine(p, "Case I", ":  Control Limits are given in terms of distance from the Center Line.");
  p.EndLine();
  // This hanging indent also serves Cases II and III, whose ExampleLead() prints the same lead
  // from the same tab, so their return values are not needed.
  const double x1 = ExampleLead(p);
  p.Print("If control limits are set at ");
  PrintInColor(p, c::green, "3 standard deviations ");
  p.PrintLine("above and below the ");
  p.X(x1);
  p.Print("center line(i.e.");
  Comma(p);
  p.Print(" 3-sigma control limits)");
  Comma(p);
  p.Print(" then ");
  PrintZ(p, c::red);
  p.Print(" = ");
  PrintRedOnForm(p, "3", true);
  Gap(p, 5.0 / 16);
  CaseLine(p, "Case II", ":  Alpha Risk (");
  PrintAlpha(p);
  p.PrintLine("-risk) is stated explicitly in the problem.");
  ExampleLead(p);
  p.Print("If control limits are set such that the ");
  PrintInColor(p, c::green, "alpha risk ");
  p.PrintLine("(probability of making a");
  p.X(x1);
  p.Print("Type I error) is ");
  PrintInColor(p, c::green, "5%");
  Comma(p);
  p.Print(" then the ");
  PrintZ(p, c::black);
  p.PrintLine(" - value can be determined from the ");
  p.X(x1);
  p.PrintLine("standard normal table.");
  const double textEnd = p.Y();
  const double base = textEnd + 4.5 * p.TH("A");
  TailCurveSpec curve = AlphaCurve(60, "0.05", "= 0.025", "1.96", ".475");
  curve.labelPoints = SketchPoints(p) / p.FF();
  DrawTailAreaCurve(p, curve, 170 * p.XF(), base);
  // Leaves the row of z labels under the curve's base free before the next case begins.
  const double caseThree = base + 2 + 1.3 * p.LineHeight();
  p.MoveTo(0, caseThree);
  CaseLine(p, "Case III",
           ":  Percentage of sample proportions to be included within the control limits for ");
  p.EndLine();
  p.Tab(4);
  // Indents by the width of the case name, so that the second line hangs under the statement and
  // not under "Case III".
  p.X(p.X() + p.TW("Case III:  "));
  p.Print("a process that is in control(i.e.");
  Comma(p);
  p.PrintLine(" confidence level).");
  ExampleLead(p);
  p.Print("If control limits are set such that ");
  PrintInColor(p, c::green, "95% of the sample proportions will fall", true);
  p.X(x1);
  p.Print("within the control limits, then ");
  p.Print("5% of the proportions will fall outside ");
  p.PrintLine("the limits");
  p.X(x1);
  p.Print("and the ");
  PrintInColor(p, c::green, "alpha risk ");
  p.Print("is ");
  PrintInColor(p, c::green, "0.05");
  p.Print(".  Thus");
  Comma(p);
  p.Print(" ");
  PrintZ(p, c::red);
  p.Print(" = ");
  PrintRedOnForm(p, "1.96");
  p.PrintLine(".(See Case II.)");

  // The z-value button beside the sketch, halfway down the band between the
  // Case II text and Case III, right of the sketch's last label.
  ctx.host.ShowControl(PageControl::ZValueInfoButton, -1, {});
  // Read after the first ShowControl() because the centring needs the button's height; an empty
  // rectangle leaves place.top unset. With the text ending at 200, Case III at 300 and a button 24
  // high, the top is (200 + 300 - 24) / 2 = 238. The max() keeps a button taller than the band
  // from rising into the text.
  const QRectF button = ctx.host.ControlRect(PageControl::ZValueInfoButton, -1);
  ControlPlace place;
  if (!button.isEmpty())
    place.top = std::round(std::max(textEnd, (textEnd + caseThree - button.height()) / 2));
  ShowControlClearOfTexts(ctx.host, p, PageControl::ZValueInfoButton, -1, place);
}

// Buttons and curves share one spacing: tops and bases both step by 100 units scaled by YF(),
// which keeps button i beside sketch i. Changing one step means changing the other.
void DrawZValueExamplePage(LecturePageContext& ctx) {
  PageSurface& p = ctx.page;
  // The information buttons beside the three sketches, by font factor.
  struct Places {
    float ff;
    double top0, left;
    // True when left still has to be multiplied by XF(), false when it is used as it stands.
    bool leftScaled;
  };
  const Places places[] = {{1.0f, 40, 500, true},
                           {1.05f, 30, 470, false},
                           {1.25f, 40, 555, false},
                           {1.28f, 40, 420, true},
                           {1.6f, 55, 365, true}};
  // The row for factor 1.0 is also the fallback when no factor matches.
  Places place = places[0];
  for (const Places& pl : places)
    if (p.At(pl.ff)) place = pl;
  for (int i = 0; i < 3; ++i) {
    ControlPlace cp;
    cp.top = (place.top0 + 100 * i) * p.YF();
    cp.left = place.leftScaled ? place.left * p.XF() : place.left;
    ctx.host.ShowControl(PageControl::InfoButton, i, cp);
  }
  p.EndLine();
  p.Tab(4);
  const double hx = p.X();
  p.Print("Finding the ");
  PrintZ(p, c::black);
  p.Print(" - value for various ");
  PrintAlpha(p);
  p.Print("-risks:");
  UnderlineFrom(p, hx, p.X());

  struct Sketch {
    int mark;
    const char *alpha, *half, *z, *central;
    double base;
  };
  // In each row half is alpha / 2 and central is .5 less that half, as .005 and .495 for .01. The
  // mark moves towards the middle as alpha grows and z shrinks.
  const Sketch sketches[] = {{60, ".01", "= .005", "2.575", ".495", 120},
                             {80, ".04", "= .02", "2.05", ".48", 220},
                             {120, ".10", "= .05", "1.645", ".45", 320}};
  for (const Sketch& s : sketches) {
    TailCurveSpec curve = AlphaCurve(s.mark, s.alpha, s.half, s.z, s.central);
    curve.labelPoints = SketchPoints(p) / p.FF();
    DrawTailAreaCurve(p, curve, 190 * p.XF(), s.base * p.YF());
  }
  // The note under the z labels of the last sketch.
  p.Font("MS Sans Serif", SketchPoints(p));
  // Measured while the sketch type is still set, before SmallFont() changes the line height. The
  // 320 repeats the base of the last sketch, so the two have to change together.
  const double labelsBottom = 320 * p.YF() + 2 + 1.25 * p.LineHeight();
  p.SmallFont(true);
  p.MoveTo(0, labelsBottom);
  const double nx = NoteLead(p, 4);
  p.Print("The ");
  PrintZ(p, c::black);
  p.PrintLine(" - value represents the number of standard deviations the control limits will be");
  p.X(nx);
  p.Print("set above and below the center line.  If, for example, ");
  PrintAlpha(p);
  p.PrintLine(" = .01, the control limits");
  XLines(p, nx, {"will be set at 2.575 standard deviations above and below the center line."});
  p.BodyFont();
}

}  // namespace controlchart::pchart
