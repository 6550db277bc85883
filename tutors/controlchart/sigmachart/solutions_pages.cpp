// The worked solutions of the mean chart using s: the average of the sample
// means, the arithmetic of each control limit, the reading of a new sample
// against the limits and the probability of a Type I error.

#include <algorithm>
#include <cmath>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/sigmachart/explain_diagnosis.h"
#include "tutors/controlchart/sigmachart/formula_printers.h"
#include "tutors/controlchart/sigmachart/hints_pages.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {

using tutorwin::TutorPageTarget;

// Stacks three glyphs of the Symbol font into a parenthesis three rows high, centred on the
// current row. Afterwards the pen stands on that same row, just right of the widest glyph, with
// the old font back, so a caller can go on printing the line.
void PrintTallParenthesis(PageSurface& page, std::string_view bracket) {
  const char* codes = nullptr;
  static const char open[] = {'\xE6', '\xE7', '\xE8'};
  static const char close[] = {'\xF6', '\xF7', '\xF8'};
  if (bracket == "(") codes = open;
  if (bracket == ")") codes = close;
  // Leaves before the font or the pen is touched, so any other bracket text has no effect.
  if (!codes) return;
  const auto font = page.CurrentFont();
  const double x = page.X(), y = page.Y();
  page.FontName("Symbol");
  page.Bold(false);
  // Measured after the change to Symbol, since the rows must be spaced by the height of that font.
  const double h = page.TH("X");
  double width = 0;
  for (int i = 0; i < 3; ++i) {
    // The three rows start at y - h, y and y + h.
    page.MoveTo(x, y - h + i * h);
    page.Print(std::string(1, codes[i]));
    width = std::max(width, page.X() - x);
  }
  page.canvas().setFont(font);
  page.MoveTo(x + width, y);
}

// Draws a bell curve with both tails filled, z marked at each cut and the share of each tail
// written above it. x and y are unscaled and y is the base line; maxRight is already in the
// surface's own units, and zero or less stands for the full page width. The picture is schematic:
// the cuts stay in one place whatever z is.
void DrawTwoTailRozur(PageSurface& page, double x, double y, const QColor& tailColour,
                      const QColor& zColour, Single z, Single confidencePercent, double maxRight) {
  if (maxRight <= 0) maxRight = page.Width();
  const double x0 = x * page.XF(), base = y * page.YF();
  const int steps = 480;
  // The curve is 480 / 2.85, about 168 units wide, and does not grow with the page's scale; only
  // its starting point does.
  auto stepX = [&](int j) { return x0 + j / 2.85; };
  auto curveY = [&](int j) {
    // The middle is step 240 and one standard deviation is 72 steps, so the cut at step 60 lies at
    // t = -2.5, where the curve is about 2 units high.
    const double t = (j - 240) / 72.0;
    return base - 50 * std::exp(-0.5 * t * t);
  };
  page.DrawWidth(2);
  // Fills steps 0 to 60 and 420 to 480. This comes before the outline, so that the black curve is
  // drawn over the fill and not hidden by it.
  for (int j = 0; j <= steps; ++j) {
    if (j <= steps / 8 || j >= steps - steps / 8)
      page.Line(stepX(j), curveY(j) + 1, stepX(j), base, tailColour);
  }
  page.DrawWidth(1);
  for (int j = 1; j <= steps; ++j) page.Line(stepX(j - 1), curveY(j - 1), stepX(j), curveY(j));
  page.Line(x0, base, stepX(steps), base);

  const auto font = page.CurrentFont();
  if (page.At(1.05f) || page.At(1.28f)) page.FontSize(8.25 * page.FF());
  if (page.At(1.6f)) page.FontSize(9.75 * page.FF());
  const std::string zText = Format(z, "0.00##");
  // These are the inner edges of the filled tails, steps / 8 and steps - steps / 8, and must move
  // with them.
  for (int j : {60, 420}) {
    page.Line(stepX(j), curveY(j), stepX(j), base);
    const std::string label = j == 60 ? "-" + zText : zText;
    page.MoveTo(stepX(j) - page.TW(label) / 2, base + 2);
    page.Color(zColour);
    page.Print(label);
    page.Color(pagecolor::black);
  }
  // The tail labels, (1 - confidence) over 2 = half of it, above the ends
  // of their pointers and kept on the surface.
  const std::string alpha = Format(1.0 - confidencePercent / 100.0, "0.00##");
  // Half of what alpha shows: at 99.74 percent alpha reads 0.0026 and this 0.0013.
  const std::string half = Format((100.0 - confidencePercent) / 200.0, "0.00###");
  const double th = page.TH("X");
  // Steps 30 and 450 are the middles of the two filled tails, where the pointers start before they
  // lean outwards.
  for (int j : {30, 450}) {
    const double px = stepX(j), py = base - 4;
    const bool left = j < 240;
    const double endX = left ? px - 12 : px + 12, endY = py - 2.2 * th;
    page.Line(px, py, endX, endY);
    const double labelW = page.TW(alpha) + page.TW(" = " + half);
    double lx = left ? endX - labelW : endX;
    // The inner max keeps the upper bound from falling below 2 when the label is wider than the
    // room, because std::clamp requires ordered bounds. Such a label starts at 2 and runs over on
    // the right.
    lx = std::clamp(lx, 2.0, std::max(2.0, maxRight - labelW - 2));
    const double ly = endY - 2.2 * th;
    page.Color(tailColour);
    page.MoveTo(lx, ly);
    page.Print(alpha);
    // The rule under alpha and the centred 2 below it make the fraction; the result is then
    // printed level with the rule.
    page.Line(lx, ly + th + 1, lx + page.TW(alpha), ly + th + 1, tailColour);
    page.MoveTo(lx + (page.TW(alpha) - page.TW("2")) / 2, ly + th + 2);
    page.Print("2");
    page.MoveTo(lx + page.TW(alpha), ly + th / 2 + 1);
    page.Color(tailColour);
    page.Print(" = " + half);
    page.Color(pagecolor::black);
  }
  // Callers get back the font they had before the labels changed its size.
  page.canvas().setFont(font);
}

namespace {

// ---------------------------------------------------------------- step 1

void CenterLineSolution(TutorPageTarget& target, const Problem& p) {
  // Works from the table to the result: the sample means are listed and totalled in small type,
  // then the total is divided by k and the rounded centre line is given in red.
  PageSurface& page = target.Page();
  const int k = p.sampleCount;
  page.MoveTo(0, 6);
  page.Tab(2);
  page.Print("To find the ");
  PrintBlueOnForm(page, "Center Line");
  PrintRaisedComma(page);
  page.PrintLine(" calculate the average of the " + std::to_string(k) + " sample means.");

  // Kept so that the formula below can be printed and measured in the normal type again.
  const auto body = page.CurrentFont();
  page.SmallFont();
  page.EndLine();
  const bool small = page.At(1.05f) || page.At(1.25f);
  const int periodTab = small ? 65 : 70, meanTab = small ? 85 : 90;
  // The table at its columns, moved left as a block where the type is too wide.
  const double cw = page.CharWidth();
  // The distance between the nominal mean column and the place ColumnX finds for it. Both columns
  // move by this amount, so the gap between them stays as it was.
  const double shift = (meanTab - 1) * cw - ColumnX(page, meanTab, page.TW("mean x") + 4);
  const double headY = page.Y();
  page.MoveTo((periodTab - 1) * cw - shift, headY);
  page.Print("Time Period");
  const double headX = (meanTab - 1) * cw - shift;
  page.MoveTo(headX, headY);
  page.Print("Mean ");
  PrintXBarSymbol(page);
  page.EndLine();
  // The period numbers are right-aligned to a field two digits wide, enough for the 10 to 20
  // samples of a drawn problem.
  const double periodRight = ((small ? 69 : 74) - 1) * cw - shift + page.TW("00");
  ValueColumn column;
  column.numberRight = periodRight;
  column.valueMiddle = headX + page.TW("mean x") / 2;
  column.top = page.Y();
  column.ruleBefore = column.ruleAfter = 4;
  column.totalX = periodRight - page.TW("Total");
  column.totalLift = page.LineHeight() - 3;
  // The total comes from the printer of the column, so the fraction below uses the same figure as
  // the table.
  const Single total = PrintValueColumn(page, MeanTexts(p), column);
  page.canvas().setFont(body);

  // The formula and its arithmetic under the chart.
  page.MoveTo(0, 3800 * page.YF() / 15.0);
  page.Tab(10);
  const double x = page.X();
  PrintCenterLineFormula(page, true);
  page.EndLine();
  page.EndLine();
  // Both result rows are set off from the same x, which lines up their equals signs.
  page.X(x + page.TW("Center Line =  x"));
  page.Print(" = ");
  PrintStackedFraction(page, Format(total, "##0.0000"), std::to_string(k));
  page.EndLine();
  page.EndLine();
  page.X(x + page.TW("Center Line =  x"));
  page.Print(" = ");
  // The stored centre line is shown, already rounded to three places: a total of 210.1230 over 15
  // samples is 14.0082 and appears as 14.008.
  PrintRedOnForm(page, Format(p.centerLine, "#0.000"), true);
}

// ---------------------------------------------------------------- steps 2 and 3

void LimitComputation(PageSurface& page, const Problem& p, double axisBottom, bool upper) {
  // Puts the problem's numbers into centre line plus or minus z times s-bar over the root of n.
  // With 14.008, z = 3, s-bar 0.024 and n = 4 the upper limit is 14.008 + 3 * 0.012 = 14.044. The
  // colours repeat those of the symbols in LimitSolution, so a reader can match number and term.
  const double th = page.TH("X");
  page.MoveTo(0, axisBottom + 2 * th);
  page.Tab(2);
  PrintBlueOnForm(page, upper ? "Upper Control Limit" : "Lower Control Limit");
  page.Tab(19);
  page.Print(upper ? " =  UCL  =  " : " =  LCL  =  ");
  PrintControlLimitFormula(page, upper ? "UCL" : "LCL");
  page.EndLine();
  BlankLines(page, 2);
  page.Tab(19);
  page.Print(" =  ");
  page.Color(pagecolor::teal);
  page.Print(Format(p.centerLine, "0.00#"));
  page.Color(pagecolor::black);
  page.Print(upper ? " + " : " - ");
  page.Color(pagecolor::green);
  page.Print(Format(p.zValue, "0.00##"));
  page.Color(pagecolor::black);
  PrintTallParenthesis(page, "(");
  // The pen is back on the row's own height after the parenthesis; the fraction and the root are
  // placed relative to this point.
  const double fx = page.X(), fy = page.Y();
  const std::string sbar = Format(Spreads(p).spreadBar, "0.00#");
  // The minimum width keeps the fraction bar from shrinking under a short value.
  const double barW = std::max(page.TW(" 0.03"), page.TW(sbar));
  page.MoveTo(fx + (barW - page.TW(sbar)) / 2, fy - 0.7 * th);
  page.Color(pagecolor::magenta);
  page.Print(sbar);
  page.Line(fx, fy + 0.35 * th, fx + barW, fy + 0.35 * th);
  const std::string n = std::to_string(p.sampleSize);
  // The 3 units to the right leave space for the root sign, whose strokes begin 8 units left of n.
  const double nx = fx + (barW - page.TW(n)) / 2 + 3;
  page.MoveTo(nx, fy + 0.45 * th);
  page.Color(pagecolor::navy);
  page.Print(n);
  page.Color(pagecolor::black);
  // The radical over n: a short stroke down, a long one up, the top bar.
  const double ry = fy + 0.45 * th + th * 0.55;
  page.Line(nx - 8, ry - 3, nx - 5, ry + 2);
  page.Line(nx - 5, ry + 2, nx - 2, fy + 0.45 * th);
  page.Line(nx - 2, fy + 0.45 * th, nx + page.TW(n) + 2, fy + 0.45 * th);
  // Returns to the row's height first, because the closing parenthesis centres itself on the
  // current y, which is still down at n.
  page.MoveTo(fx + barW + 2, fy);
  PrintTallParenthesis(page, ")");
  page.EndLine();
  page.EndLine();
  page.Tab(19);
  page.Print(" =  ");
  // Shows the stored limit and does not work it out again from the rounded figures printed above.
  PrintRedOnForm(page, Format(upper ? p.limits.upper : p.limits.lower, "0.00#"), true);
}

// Serves both limit steps: step 2 explains the upper limit, any other step the lower one. The
// meaning of the symbols goes at the top, their values to the right of the chart and the
// arithmetic below the axis, so axisBottom and chartRight must arrive already scaled.
void LimitSolution(TutorPageTarget& target, const Problem& p, int step, double axisBottom,
                   double chartRight) {
  PageSurface& page = target.Page();
  const bool upper = step == 2;
  // For sigma limits z is given by the problem; for the other kinds it comes from the table, which
  // changes the explanation of z and adds the pointer to the hint.
  const bool fromTable = p.limitKind != LimitKind::Sigma;
  // The formula on a line of its own (it stands a line tall), then what its
  // symbols are.
  page.MoveTo(0, page.LineHeight());
  page.Tab(2);
  page.Print("The ");
  PrintBlueOnForm(page, upper ? "Upper Control Limit" : "Lower Control Limit");
  page.Print(" = ");
  const double formulaFoot = PrintControlLimitFormula(page, upper ? "UCL" : "LCL");
  page.EndLine();
  // The next line starts under the root that hangs below the formula's line.
  page.Y(std::max(page.Y() + page.LineHeight() * 0.6, formulaFoot + 1));
  page.Tab(2);
  page.Print("where  ");
  page.Color(pagecolor::teal);
  PrintXDoubleBarSymbol(page);
  page.Color(pagecolor::black);
  page.Print(" is the Center Line");
  PrintRaisedComma(page);
  page.Print(" ");
  page.Color(pagecolor::magenta);
  PrintMathSymbol(page, "s");
  page.Color(pagecolor::black);
  page.Print(" is the average of the sample standard deviations");
  PrintRaisedComma(page);
  page.EndLine();
  page.Tab(2);
  page.Color(pagecolor::green);
  PrintMathSymbol(page, "z");
  page.Color(pagecolor::black);
  page.PrintLine(fromTable ? " is the value from the standard normal table"
                           : " is the value from the given problem");
  page.Tab(2);
  page.Print("and ");
  page.Color(pagecolor::navy);
  PrintMathSymbol(page, "n");
  page.Color(pagecolor::black);
  page.PrintLine(" is the size of the sample taken at each time period.");

  // The values of the formula's terms, right of the chart.
  const double xw = page.TW("X");
  // The values start 38 letter widths in, or further right where the chart would otherwise run
  // into them.
  const double symbolX = std::max(38 * xw, chartRight + xw);
  const double equalsX = symbolX + xw;
  page.EndLine();
  const double lineH = page.LineHeight();
  double y = page.Y() + lineH;
  // Prints one "symbol = value" row at y and moves y down by one and a half lines. The symbol is
  // passed as a callable because each one sets its own colour and must put black back.
  auto valueLine = [&](auto symbol, const std::string& value) {
    page.MoveTo(symbolX, y);
    symbol();
    // A symbol wider than one letter pushes its equals sign to the right instead of being
    // overprinted.
    page.MoveTo(std::max(equalsX, page.X()), y);
    page.Print(" = " + value);
    y += lineH * 1.5;
  };
  valueLine(
      [&] {
        page.Color(pagecolor::teal);
        PrintXDoubleBarSymbol(page);
        page.Color(pagecolor::black);
      },
      Format(p.centerLine, "0.000"));
  valueLine(
      [&] {
        page.Color(pagecolor::green);
        PrintMathSymbol(page, "z");
        page.Color(pagecolor::black);
      },
      Format(p.zValue, "0.00##"));
  // y has already moved on by one and a half lines, so going back half a line puts the note one
  // line below the row for z.
  page.MoveTo(equalsX, y - lineH / 2);
  page.Print(fromTable ? "(See Hint 3 for more details.)" : "");
  // Added even when the note is empty, so that the rows below keep the same places for each kind
  // of limit.
  y += lineH;
  page.MoveTo(symbolX, y);
  // The formula printer is given a text column counted from 1, hence the division by the letter
  // width and the 1 added.
  PrintSBarFormula(page, static_cast<int>(symbolX / xw) + 1, true);
  y += lineH * 2.5;
  page.MoveTo(equalsX, y);
  page.Print(" = ");
  PrintStackedFraction(page, Format(Spreads(p).sumOfSpreads, "0.0000"),
                       std::to_string(p.sampleCount));
  y += lineH * 2;
  page.MoveTo(equalsX, y);
  page.Print(" = ");
  // Divides the exact sum and rounds only for display: 0.3612 over 15 samples is 0.02408 and reads
  // 0.024.
  PrintMagentaOnForm(page,
                     Format(Spreads(p).sumOfSpreads / static_cast<Single>(p.sampleCount), "0.000"));
  y += lineH * 1.5;
  valueLine(
      [&] {
        page.Color(pagecolor::navy);
        PrintMathSymbol(page, "n");
        page.Color(pagecolor::black);
      },
      std::to_string(p.sampleSize));

  // Sets its own position from axisBottom, so it does not depend on how far down the values
  // reached.
  LimitComputation(page, p, axisBottom, upper);
}

// ---------------------------------------------------------------- step 4

void ProcessStateSolution(TutorPageTarget& target, const ChartSession& engine) {
  // Redraws the original means, states the rule that fits the latest extra sample, applies that
  // rule to its numbers and finally adds the extra samples to the chart.
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  const ExtraSamples& extra = engine.Extra();
  const int k = p.sampleCount;
  // Chart periods count from 1 and the statistics from 0, so period i takes entry i - 1.
  for (int i = 1; i < k; ++i)
    target.DrawChartSegment(i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                            p.statistics[static_cast<std::size_t>(i)], pagecolor::black);
  // Extra samples are stored in entries 1 to 3; the clamp keeps the index in that range even
  // before one has been counted.
  const int index = std::clamp(extra.index, 1, 3);
  const Single m = extra.statistics[static_cast<std::size_t>(index)];
  // The verdict compares values rounded to three decimals, in line with the limits as printed. A
  // mean of 14.0442 against a limit of 14.0444 thus counts as equal. The == tests below work
  // because both sides went through the same rounding.
  const Single upper = FormatToSingle(p.limits.upper, "0.000");
  const Single lower = FormatToSingle(p.limits.lower, "0.000");
  const Single mean3 = FormatToSingle(m, "0.000");

  page.MoveTo(0, 0);
  page.EndLine();
  // In control means strictly between the limits; a mean equal to a limit is out of control and
  // gets its own wording.
  if (mean3 < upper && mean3 > lower) {
    PrintAt(page, 8, "If the sample mean falls below the Upper Control Limit and above the Lower ");
    page.EndLine();
    PrintAt(page, 8, "Control Limit (i.e.");
    PrintRaisedComma(page);
    page.Print(" within the Control Limits)");
    PrintRaisedComma(page);
    page.PrintLine(" the process is deemed to be \"in control\".");
  } else if (mean3 == upper || mean3 == lower) {
    PrintAt(page, 8,
            mean3 == upper ? "If the sample mean falls equal to the Upper Control Limit"
                           : "If the sample mean falls equal to the Lower Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process is");
    PrintAt(page, 8, "deemed to be \"out of control\".");
    page.EndLine();
  } else {
    PrintAt(page, 8, "If the sample mean falls above the Upper Control Limit or below the Lower ");
    page.EndLine();
    PrintAt(page, 8, "Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process is deemed to be \"out of control\".");
  }

  const double th = page.TH("X");
  target.MoveBelowChart((page.At(1.6f) ? 11.5 * page.YF() : 17.0) * th);
  page.Tab(8);
  page.Print("Sample ");
  const auto font = page.CurrentFont();
  page.FontName("Arial");
  page.Print("#");
  page.canvas().setFont(font);
  // Numbering runs on from the original samples: with k = 15 the second extra sample is number 17.
  page.Print(" " + std::to_string(k + index) + ":   ");
  const auto& xs = extra.observations[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < xs.size(); ++i) {
    page.Print(Format(xs[i], "##0.00"));
    if (i + 1 < xs.size()) {
      PrintRaisedComma(page);
      page.Print(" ");
    }
  }
  page.PrintLine("     Sample mean: " + Format(m, "#0.0000"));
  page.EndLine();
  page.Tab(8);
  page.Print("As ");
  PrintRedOnForm(page, Format(m, "#0.000#"));
  const std::string u = Format(p.limits.upper, "0.000"), l = Format(p.limits.lower, "0.000");
  // The same test as for the general rule above, so the rule and its application cannot disagree.
  if (mean3 < upper && mean3 > lower) {
    page.PrintLine(" is less than " + u + " and is greater than " + l + " (i.e." +
                   Format(m, "0.0###") + " falls within");
    PrintAt(page, 8, "the Control Limits) the process is deemed to be ");
    PrintRedOnForm(page, "In Control");
    page.PrintLine(".");
  } else if (mean3 >= upper) {
    page.Print(mean3 == upper ? " is equal to " + Format(p.limits.upper, "0.00#")
                              : " is greater than " + u);
    PrintRaisedComma(page);
    page.Print(" the Upper Control Limit");
    PrintRaisedComma(page);
    page.EndLine();
    PrintAt(page, 8, "the process is deemed to be ");
    PrintRedOnForm(page, "Out of Control");
    page.PrintLine(".");
  } else {
    // Only a mean at or below the lower limit gets here, since the two branches before took
    // everything else.
    page.Print((mean3 == lower ? " is equal to " : " is less than ") +
               Format(p.limits.lower, "0.00#"));
    PrintRaisedComma(page);
    page.Print(" the Lower Control Limit");
    PrintRaisedComma(page);
    page.EndLine();
    PrintAt(page, 8, "the process is deemed to be ");
    PrintRedOnForm(page, "Out of Control");
    page.PrintLine(".");
  }

  // Every new sample so far, in red and joined, the latest ringed.
  for (int j = 1; j <= index; ++j) {
    const auto uj = static_cast<std::size_t>(j);
    // The first red segment starts at the last original mean, which joins the new samples to the
    // old line; later ones start at the extra sample before.
    const Single previous =
        j == 1 && !p.statistics.empty() ? p.statistics.back() : extra.statistics[uj - 1];
    target.DrawChartSegment(k + j - 1, previous, k + j, extra.statistics[uj], pagecolor::red);
    target.PlotChartPoint(k + j, extra.statistics[uj], j == index, pagecolor::red);
  }
}

// ---------------------------------------------------------------- step 5

void TypeOneErrorSolution(PageSurface& page, const Problem& p) {
  page.EndLine();
  PrintAt(page, 4, "A ");
  PrintBlueOnForm(page, "Type I error ");
  page.PrintLine("is the error of concluding that the process is \"out of control\" when the ");
  PrintAt(page, 4, "process is actually \"in control\".");
  page.EndLine();
  page.EndLine();
  const Single percent = p.confidencePercent;
  // The share outside the limits, in percent: 95 gives "5.0".
  const std::string risk = Format(100.0 - percent, "0.0#");
  switch (p.limitKind) {
    case LimitKind::AlphaRisk:
      PrintAt(page, 4, "The control limits were established with an ");
      PrintMathSymbol(page, "a");
      page.PrintLine("-risk of " + NumberText(100.0 - percent, "0.##") + "%.  By definition, the ");
      PrintAt(page, 4, "");
      PrintMathSymbol(page, "a");
      page.PrintLine("-risk is the probability of making a Type I error.  Thus");
      PrintAt(page, 4,
              "the probability that the production manager will conclude that the process is");
      page.EndLine();
      PrintAt(page, 4, "\"out of control\" when it is actually \"in control\" is ");
      PrintRedOnForm(page, Format(p.typeOneErrorProbability, "0.00"));
      page.PrintLine(".");
      break;
    case LimitKind::Percentage:
      PrintAt(page, 4,
              "The control limits were set so that " + NumberText(percent, "0.##") +
                  "% of the sample means fall within them");
      page.EndLine();
      PrintAt(page, 4,
              "when the process is \"in control\".  Thus " + risk +
                  "% of the sample means fall outside the limits");
      page.EndLine();
      PrintAt(page, 4, "even though the process is \"in control\": the ");
      PrintMathSymbol(page, "a");
      page.PrintLine("-risk is " + Format(p.typeOneErrorProbability, "0.000") + ".");
      PrintAt(page, 4,
              "So the probability of concluding \"out of control\" when the process is \"in "
              "control\" is ");
      PrintRedOnForm(page, Format(p.typeOneErrorProbability, "0.000"));
      page.PrintLine(".");
      break;
    case LimitKind::Sigma: {
      // The exact comparison holds only for a percentage set from this same float literal.
      // Scenarios from MakeScenario carry 99.74f and so get the wording for 3 standard deviations.
      const bool two = percent == 95.44f;
      PrintAt(page, 4,
              std::string("The control limits lie ") + (two ? "2" : "3") +
                  " standard deviations above and below the center line, so");
      page.EndLine();
      PrintAt(page, 4, "");
      PrintMathSymbol(page, "z");
      page.PrintLine(std::string(" = ") + (two ? "2" : "3") +
                     " and the probability is found in the standard normal table:");
      // The share of one tail as a probability: 99.74 percent gives 0.26 / 200 = 0.0013, and the
      // two tails add up to 0.0026 before the final figure is shown to three places.
      const Single tail = (100.0f - percent) / 200.0f;
      DrawTwoTailRozur(page, 100, 250, pagecolor::green, pagecolor::green, p.zValue, percent);
      page.BodyFont();
      // Places the sum to the right of the curve, whose base starts at 100.
      page.MoveTo(430 * page.XF(), 200 * page.YF());
      PrintMathSymbol(page, "a");
      page.Print(" = " + Format(tail, ".00###") + " + " + Format(tail, ".00###"));
      // Skips the width of the letter above, so that the second equals sign stands under the
      // first.
      page.MoveTo(430 * page.XF() + page.TW("a"), 200 * page.YF() + page.LineHeight() * 1.5);
      // The sum of the two tails, then the probability the answer is checked against.
      page.Print(" = " + Format(2.0 * tail, ".00###") + " ");
      PrintMathSymbol(page, "=");
      page.Print(" ");
      PrintRedOnForm(page, Format(p.typeOneErrorProbability, ".000"));
      break;
    }
  }
}

}  // namespace

// Chooses the worked solution for a step of the current problem; a step outside 1 to 5 prints
// nothing. Step 4 is handed the whole session because the extra samples are kept there and not in
// the problem.
void SigmaTutorPages::DrawStepSolution(TutorPageTarget& target, const ChartSession& engine,
                                       int step) const {
  const Problem& p = engine.CurrentProblem();
  PageSurface& page = target.Page();
  SolutionAxes axes;
  // Filled in for any step, though only the two limit steps place their text by these axes.
  SolutionAxesFor(step, page.FF(), axes);
  switch (step) {
    case 1:
      CenterLineSolution(target, p);
      break;
    case 2:
    case 3:
      // The axis positions are scaled here because LimitSolution uses them directly as places on
      // the page.
      LimitSolution(target, p, step, axes.yBottom * page.YF(), axes.xRight * page.XF());
      break;
    case 4:
      ProcessStateSolution(target, engine);
      break;
    case 5:
      TypeOneErrorSolution(page, p);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::sigma
