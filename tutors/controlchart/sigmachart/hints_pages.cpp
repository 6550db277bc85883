// The hint pages of the mean chart using s: two pages for the Center Line,
// three for each control limit, two for the state of the process and two for
// the Type I error, each stating the rule and, on the later pages, working it
// on the current problem.

#include "tutors/controlchart/sigmachart/hints_pages.h"

#include <algorithm>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/sigmachart/explain_diagnosis.h"
#include "tutors/controlchart/sigmachart/formula_printers.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {

using tutorwin::TutorPageTarget;

// Ends the current line first, so a count of 2 after printed text leaves one empty row. A count of
// zero or less does nothing.
void BlankLines(PageSurface& page, int count) {
  for (int i = 0; i < count; ++i) page.EndLine();
}

// Does not end the line, so the next print continues behind the text; callers add EndLine
// themselves.
void PrintAt(PageSurface& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
}

// Gives the X of a column counted from 1, pulled left when a block of that width would pass the
// right edge less a margin of 6. Column 62 at 8 per character is 488; on a page 500 wide a block
// of 60 moves to 434. A block wider than the page starts at 0.
double ColumnX(const PageSurface& page, int column, double width) {
  const double x = (column - 1) * page.CharWidth();
  return std::max(0.0, std::min(x, page.Width() - width - 6));
}

// Samples count from 1, grid rows from 0. In a row the mean stands at index sampleSize + 1, so 6
// for samples of 5. The grid's own text comes first, so the page repeats what the grid shows; the
// computed statistic is the fallback, and an empty text means neither has the row.
std::string MeanText(const Problem& p, int sample) {
  const auto row = static_cast<std::size_t>(sample - 1);
  const auto col = static_cast<std::size_t>(p.sampleSize + 1);
  if (row < p.grid.rows.size() && col < p.grid.rows[row].size()) return p.grid.rows[row][col];
  return row < p.statistics.size() ? Format(p.statistics[row], "0.0000") : std::string();
}

// Works as MeanText does, one grid column further right, with the computed spreads as the
// fallback.
std::string StdDevText(const Problem& p, int sample) {
  const auto row = static_cast<std::size_t>(sample - 1);
  const auto col = static_cast<std::size_t>(p.sampleSize + 2);
  if (row < p.grid.rows.size() && col < p.grid.rows[row].size()) return p.grid.rows[row][col];
  return row < Spreads(p).spreads.size() ? Format(Spreads(p).spreads[row], "0.0000")
                                         : std::string();
}

// Has one entry for each sample, even where the text is empty, so a position in the list still
// gives the sample number.
std::vector<std::string> MeanTexts(const Problem& p) {
  std::vector<std::string> texts;
  for (int i = 1; i <= p.sampleCount; ++i) texts.push_back(MeanText(p, i));
  return texts;
}

std::vector<std::string> StdDevTexts(const Problem& p) {
  std::vector<std::string> texts;
  for (int i = 1; i <= p.sampleCount; ++i) texts.push_back(StdDevText(p, i));
  return texts;
}

// Adds up the printed texts and not the underlying numbers, so the total agrees with what a
// student gets from the column: 1.23456 shown as 1.2346 counts as 1.2346. The sum is kept in
// single precision and returned for callers that work on with it.
Single PrintValueColumn(PageSurface& page, const std::vector<std::string>& values,
                        const ValueColumn& c) {
  // Both edges start at the middle so that an empty list still has a place for its rule and total.
  double y = c.top, left = c.valueMiddle, right = c.valueMiddle;
  Single total = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    page.MoveTo(c.numberRight - page.TW(number), y);
    page.Print(number);
    // Values are centred on valueMiddle while sample numbers end at numberRight, so 9 and 10 line
    // up on their last digit.
    left = c.valueMiddle - page.TW(values[i]) / 2;
    right = left + page.TW(values[i]);
    page.MoveTo(left, y);
    page.Print(values[i]);
    total += static_cast<Single>(Val(values[i]));
    y += page.LineHeight();
  }
  // left and right still hold the edges of the last value, so the rule and the total's right end
  // are fitted to the bottom row.
  page.Line(left - c.ruleBefore, y + 1, right + c.ruleAfter, y + 1);
  y += page.LineHeight() - c.totalLift + 4;
  page.MoveTo(c.totalX, y);
  page.Print("Total");
  const std::string totalText = Format(total, "0.0000");
  page.MoveTo(right - page.TW(totalText), y);
  page.Print(totalText);
  // Leaves the position at the left margin below the total; callers that print beside the table
  // must move it themselves.
  page.MoveTo(0, y + page.LineHeight());
  return total;
}

namespace {

// Tab columns of a standard type scale: the base value, or the one given for
// FontFactor 1.25 or 1.6.
int ColumnAt(const PageSurface& page, int base, int at125, int at16) {
  if (page.At(1.25f)) return at125;
  if (page.At(1.6f)) return at16;
  return base;
}

// The edges go in the order left, top, bottom, right, unlike the usual left, top, right, bottom.
void ChartOnPage(TutorPageTarget& target, double x, double top, double bottom, double right) {
  target.ShowAxes(x, top, bottom, right);
  target.DrawChartGrid();
}

// ---------------------------------------------------------------- step 1

void CenterLineHint(TutorPageTarget& target, const Problem& p, int hintPage) {
  PageSurface& page = target.Page();
  const int k = p.sampleCount;
  // Page 1 has only the rule and the formula. Any other page number gets the version with the
  // table and the chart, which starts the formula further left to leave room.
  if (hintPage == 1) {
    BlankLines(page, 4);
    PrintAt(page, 5, "To find the ");
    PrintBlueOnForm(page, "Center Line");
    PrintRaisedComma(page);
    page.Print(" calculate the average of the " + std::to_string(k) + " sample means.");
    page.EndLine();
    BlankLines(page, 4);
    page.Tab(21);
    PrintCenterLineFormula(page, true);
    return;
  }
  BlankLines(page, page.At(1.05f) ? 3 : 4);
  PrintAt(page, 5, "To find the ");
  PrintBlueOnForm(page, "Center Line");
  PrintRaisedComma(page);
  page.PrintLine(" calculate the ");
  PrintAt(page, 5, "average of the " + std::to_string(k) + " sample means.");
  page.EndLine();
  BlankLines(page, 2);
  page.Tab(9);
  PrintCenterLineFormula(page, true);

  // The table of the means at the top right.
  // The table stands at its columns, moved left as a block where the type
  // is too wide for them.
  const int numberTab = ColumnAt(page, 44, 47, 57);
  const int meanTab = ColumnAt(page, 62, 65, 75);
  const int rowTab = ColumnAt(page, 49, 52, 62);
  const double cw = page.CharWidth();
  // How far the mean column must move left to fit, or 0 when it fits. The same shift is taken from
  // the other columns, so their distances stay. If column 62 falls from 488 to 434, the shift is
  // 54 and column 44 goes from 344 to 290.
  const double shift =
      (meanTab - 1) * cw - ColumnX(page, meanTab, page.TW("13.0000") + 17 * page.P());
  page.MoveTo((numberTab - 1) * cw - shift, 20 * page.YF());
  page.Print("Sample Number");
  const double headX = (meanTab - 1) * cw - shift;
  page.MoveTo(headX, 20 * page.YF());
  page.Print("Mean ");
  PrintXBarSymbol(page);
  // The right edge of a single digit at rowTab; numbers with two digits grow to the left from
  // here.
  const double rowRight = (rowTab - 1) * cw - shift + page.TW("0");
  ValueColumn column;
  column.numberRight = rowRight;
  column.valueMiddle = headX + page.TW("mean x") / 2;
  column.top = 20 * page.YF() + page.LineHeight() + 5;
  column.ruleAfter = 17 * page.P();
  column.totalX = rowRight - page.TW("0") - page.TW("Total") / 2;
  column.totalLift = 10 * page.YF();
  PrintValueColumn(page, MeanTexts(p), column);

  ChartOnPage(target, 40 * page.XF(), 200 * page.YF(), 365 * page.YF(), 335 * page.XF());
}

// ---------------------------------------------------------------- steps 2 and 3

LegendContext Legend(const Problem& p, int step, int hintPage) {
  return LegendContext{step, hintPage, p.limitKind != LimitKind::Sigma};
}

// The table of the sample standard deviations at the right; returns their total.
Single PrintStdDevTable(PageSurface& page, const Problem& p) {
  // The font is kept before the smaller size is set and put back at the end, so the caller goes on
  // in its own type. The measurements below must come after the size change, since they have to
  // fit the type the table is printed in.
  const auto keptFont = page.CurrentFont();
  if (page.At(1.05f)) page.FontSize(8.25);
  const double y0 = page.TH("X") / 10;
  const int b = page.At(1.05f) ? 70 : page.At(1.6f) ? 55 : 50;
  const int rowTab = page.At(1.05f) ? 73 : page.At(1.6f) ? 58 : 53;
  const double cw = page.CharWidth();
  // The reserved width runs from the sample number to the end of the longer heading, so the whole
  // table moves left together when it does not fit.
  const double bx = ColumnX(page, b, 9 * cw + page.TW("Standard Deviation"));
  const double lineH = page.LineHeight();
  page.MoveTo(bx, y0);
  page.Print("Sample");
  page.MoveTo(bx + 14 * cw, y0);
  page.Print("Sample");
  page.MoveTo(bx, y0 + lineH);
  page.Print("Number");
  const double headX = bx + 9 * cw;
  page.MoveTo(headX, y0 + lineH);
  page.Print("Standard Deviation");
  ValueColumn column;
  column.numberRight = bx + (rowTab - b) * cw + page.TW("0");
  column.valueMiddle = headX + page.TW("Standard Deviation") / 2;
  column.top = y0 + 2 * lineH + 5 * page.YF();
  column.ruleBefore = column.ruleAfter = page.TW("X");
  column.totalX = bx;
  column.totalLift = 10 * page.YF();
  const Single total = PrintValueColumn(page, StdDevTexts(p), column);
  page.canvas().setFont(keptFont);
  return total;
}

void LimitName(PageSurface& page, int step) {
  PrintBlueOnForm(page, step == 2 ? "Upper Control Limit" : "Lower Control Limit");
  page.Print(step == 2 ? " (UCL) = " : " (LCL) = ");
  PrintControlLimitFormula(page, step == 2 ? "UCL" : "LCL");
}

// Page 1 is the legend alone, page 2 adds the table of standard deviations, s-bar and the chart,
// and any other number gives the last page, which works out s-bar and z. Steps 2 and 3 share it
// all; the step picks the limit and the answers shown.
void ControlLimitHint(TutorPageTarget& target, const Problem& p, int step, int hintPage) {
  PageSurface& page = target.Page();
  const int k = p.sampleCount;
  if (hintPage == 1) {
    BlankLines(page, 2);
    PrintControlLimitLegend(page, 15, Legend(p, step, 1));
    return;
  }
  if (hintPage == 2) {
    PrintControlLimitLegend(page, 5, Legend(p, step, 2));
    // The table has its own coordinates at the right and leaves the print position below itself,
    // hence the MoveTo before s-bar. Its total becomes the numerator of the fraction, so the two
    // figures match.
    const Single total = PrintStdDevTable(page, p);
    const double y = (page.At(1.28f) || page.At(1.05f) ? 200 : 150) * page.YF();
    page.MoveTo(0, y);
    PrintSBarFormula(page, 4, true);
    const double lineH = page.LineHeight();
    page.Y(page.Y() + lineH / 4);
    page.Print("  =  ");
    PrintStackedFraction(page, Format(total, "0.0000"), std::to_string(k));
    // The net move is a quarter line up, -3/4 + 1/2, which takes back the quarter added before the
    // first equals sign.
    page.Y(page.Y() - lineH * 3 / 4 + lineH / 2);
    page.Print("  =  ");
    // A total of 12.3456 over 10 samples shows as 1.235.
    PrintMagentaOnForm(page, Format(total / static_cast<Single>(k), "0.000"));
    // At these two scales s-bar stands at 200 instead of 150, so the chart starts lower as well,
    // at 300 instead of 210.
    const bool low = page.At(1.05f) || page.At(1.28f);
    ChartOnPage(target, 40 * page.XF(), (low ? 300 : 210) * page.YF(),
                (low ? 445 : 365) * page.YF(), 335 * page.XF());
    // Stops short of the current step, so the chart does not give away the answer being asked for:
    // step 2 shows the Center Line, step 3 the upper limit too.
    for (int s = 1; s < step; ++s) target.ShowStepAnswer(s);
    return;
  }

  // Page 3: the left column works s-bar, the right one finds z.
  const bool fromTable = p.limitKind != LimitKind::Sigma;
  // Sigma problems need no table, so their page is one column set further in. The others start at
  // column 5 and leave the space right of the divider for finding z.
  const int textTab = fromTable ? 5 : 15;
  page.EndLine();
  page.Tab(textTab);
  const double columnX = page.X();
  LimitName(page, step);
  const double formulaEnd = page.X();
  const double xw = page.TW("X");
  const double divider = formulaEnd + xw;
  const double right = divider + xw;
  if (fromTable) page.Line(divider, 0, divider, 550 * page.YF());

  page.MoveTo(0, 2 * page.TH("X"));
  BlankLines(page, 3);
  page.X(columnX);
  PrintSBarFormula(page, fromTable ? 4 : 13, true);
  const double lineH = page.LineHeight();
  page.Y(page.Y() + lineH / 4);
  page.Print("   =  ");
  // Steps back over the equals sign just printed, so that the second one, with the quotient,
  // stands right under it.
  const double equalsX = page.X() - page.TW(" =  ");
  PrintStackedFraction(page, Format(Spreads(p).sumOfSpreads, "0.0000"), std::to_string(k));
  page.MoveTo(equalsX, page.Y() + 2 * lineH);
  page.Print(" =  ");
  PrintMagentaOnForm(page, Format(Spreads(p).sumOfSpreads / static_cast<Single>(k), "0.000"));
  page.EndLine();
  page.EndLine();
  page.X(columnX);
  page.PrintLine("The size of the sample taken at each ");
  page.X(columnX);
  page.Print("time period is ");
  page.Color(pagecolor::navy);
  page.Print(std::to_string(p.sampleSize));
  page.Color(pagecolor::black);
  page.PrintLine(".");

  // The page for sigma limits ends inside this block; everything after it applies to limits set by
  // an alpha risk or a percentage.
  if (!fromTable) {
    page.EndLine();
    page.X(columnX);
    page.PrintLine("Management would like to construct an x-bar chart ");
    page.X(columnX);
    // The f suffix matters: the percentage is a single, and 95.44 as a double would not compare
    // equal to it. Any other percentage counts as 3 sigma.
    const std::string sigmas = p.confidencePercent == 95.44f ? "2" : "3";
    page.PrintLine("with " + sigmas + "-sigma control limits.  ");
    page.EndLine();
    page.X(columnX);
    page.Print("Thus");
    PrintRaisedComma(page);
    page.EndLine();
    page.EndLine();
    page.Tab(30);
    page.Color(pagecolor::green);
    PrintMathSymbol(page, "z");
    page.Print(" = " + sigmas);
    page.Color(pagecolor::black);
    return;
  }

  // The z-table button and the way to z.
  double bl = 0, bt = 0, bw = 0, bh = 0;
  // The call fills in the button's place and size, and the caption is then set one "X" to its
  // right.
  target.ShowZTableButton(bl, bt, bw, bh);
  page.MoveTo(bl + bw + xw, bt);
  page.PrintLine("Click here to see the ");
  page.X(bl + bw + xw);
  page.Print("standard normal table.");

  const Single percent = p.confidencePercent;
  // q is the area between 0 and z, half of the percentage; pText is the area of one tail. For 95
  // they are 0.475 and 0.025, and step 1 below reads 0.5 - 0.025 = 0.475.
  const std::string q = Format(percent / 200.0, "0.000");
  const std::string pText = Format(0.5 - percent / 200.0, "0.000");
  // A line end returns to the page's left side, so each line of the right column has to be moved
  // back here before it prints.
  auto at = [&](double extra = 0) { page.X(right + extra); };
  // Starts the right column again from the top of the page, whatever height the left column
  // reached.
  page.MoveTo(right, 0);
  page.EndLine();
  at();
  page.PrintLine("Management would like to construct an ");
  at();
  if (p.limitKind == LimitKind::AlphaRisk) {
    page.Print("x-bar chart with an ");
    PrintMathSymbol(page, "a");
    page.Print("-risk of ");
    PrintGreenOnForm(page, NumberText(100.0 - percent, "0.##"));
    page.PrintLine("%.  The value");
    at();
    page.Print("of ");
    page.Color(pagecolor::green);
    PrintMathSymbol(page, "z");
    page.Color(pagecolor::black);
    page.PrintLine(" can be obtained from the standard ");
    at();
    page.PrintLine("normal table as follows:");
  } else {
    // Means inside the limits are turned into a risk first: 95 percent gives 1 - 0.95 = 0.05.
    const std::string f = Format(percent / 100.0, "0.00");
    const std::string g = Format(1.0 - percent / 100.0, "0.00");
    page.PrintLine("x-bar chart that will include " + NumberText(percent, "0.##") + "% of the ");
    at();
    page.PrintLine("sample means if the process is in control.  ");
    at();
    page.Print("This implies that the ");
    PrintMathSymbol(page, "a");
    page.PrintLine("-risk is ");
    at();
    page.Print("1 - " + f + " = ");
    PrintGreenOnForm(page, g);
    page.Print(" and the ");
    page.Color(pagecolor::green);
    PrintMathSymbol(page, "z");
    page.Color(pagecolor::black);
    page.PrintLine("-value can be ");
    at();
    page.PrintLine("obtained from the standard normal table  ");
    at();
    page.PrintLine("as follows:");
  }
  page.EndLine();
  page.Y(page.Y() + lineH / 2);
  at();
  page.PrintLine("1.  Find the area under the normal curve ");
  // The width of the step number, so that second lines align with the text behind it in all three
  // steps.
  const double indent = page.TW("1.  ");
  at(indent);
  page.Print("between ");
  PrintGreenOnForm(page, "0 ");
  page.Print("and ");
  page.Color(pagecolor::green);
  PrintMathSymbol(page, "z");
  page.Color(pagecolor::black);
  page.PrintLine(":");
  page.Y(page.Y() + lineH / 2);
  at(8 * xw);
  page.PrintLine("0.5 - " + pText + " = " + q);
  page.Y(page.Y() + lineH / 2);
  at();
  page.Print("2.  Look ");
  page.Underline(true);
  page.Print("inside");
  page.Underline(false);
  page.PrintLine(" the standard normal table ");
  at(indent);
  page.PrintLine("for the probability closest to " + q + ".");
  page.Y(page.Y() + lineH / 2);
  at();
  page.Print("3.  Find the value of ");
  PrintMathSymbol(page, "z");
  page.PrintLine(" associated with that   ");
  at(indent);
  page.PrintLine(p.limitKind == LimitKind::AlphaRisk
                     ? "probability.  (Look to the left and then up.)"
                     : "probability.(Look to the left and then up.)");

  // The two-tailed curve under the steps.
  double l = 5, m = 16;
  // l and m place the curve in widths and heights of "X", chosen by font factor and by the kind of
  // problem, whose texts above differ in length. At a factor not listed, an alpha risk keeps 5 and
  // 16 and a percentage gets 6 and 18.
  const bool alpha = p.limitKind == LimitKind::AlphaRisk;
  if (page.At(1.0f))
    l = 6, m = 18;
  else if (page.At(1.05f))
    l = 6, m = alpha ? 20 : 18;
  else if (page.At(1.25f))
    l = alpha ? 5 : 6, m = alpha ? 16 : 18;
  else if (page.At(1.28f))
    l = alpha ? 5.5 : 6, m = alpha ? 14 : 16;
  else if (page.At(1.6f))
    l = alpha ? 5.5 : 4, m = alpha ? 14 : 13;
  else if (!alpha)
    l = 6, m = 18;
  // Must come before the drawing call, which measures the height of "X" in this size; xw keeps the
  // width measured at the top of the page.
  if (page.At(1.25f) && !alpha) page.FontSize(9.75);
  DrawTwoTailRozur(page, l * xw / page.XF(), m * page.TH("X") / page.YF(), pagecolor::green,
                   pagecolor::green, p.zValue, percent, divider - 4);
}

// ---------------------------------------------------------------- step 4

void ProcessStateHint(TutorPageTarget& target, const ChartSession& engine, int hintPage) {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  const ExtraSamples& extra = engine.Extra();
  BlankLines(page, 2);
  // Picks the rule by the state that is correct for the extra sample, whereas the Explain Error
  // page follows the student's choice.
  if (extra.correctOption == 1) {
    PrintAt(page, 8, "If the sample mean falls above the Upper Control Limit or if the   ");
    page.EndLine();
    PrintAt(page, 8, "sample mean falls below the Lower Control Limit");
    PrintRaisedComma(page);
    page.PrintLine(" the process ");
    PrintAt(page, 8, "is deemed to be \"out of control\".");
  } else {
    PrintAt(page, 8, "If the sample mean falls below the Upper Control Limit and above  ");
    page.EndLine();
    PrintAt(page, 8, "the Lower Control Limit (i.e.");
    PrintRaisedComma(page);
    page.Print(" within the Control Limits)");
    PrintRaisedComma(page);
    page.PrintLine(" the process ");
    PrintAt(page, 8, "is deemed to be \"in control\".");
  }
  page.EndLine();
  if (hintPage != 2) return;
  const bool at105 = page.At(1.05f);
  target.ShowAxes(155 * page.P(), (at105 ? 150 : 100) * page.YF(), (at105 ? 315 : 265) * page.YF(),
                  450 * page.P());
  target.DrawChartGrid();
  // Includes the current step, unlike the limit hints, which stop one earlier.
  for (int s = 1; s <= engine.CurrentStep(); ++s) target.ShowStepAnswer(s);
  const int k = p.sampleCount;
  // Joins neighbouring means, so 10 samples give 9 segments. Chart positions count from 1 and
  // statistics from 0, hence the i - 1.
  for (int i = 1; i < k; ++i)
    target.DrawChartSegment(i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                            p.statistics[static_cast<std::size_t>(i)], pagecolor::black);
  // Extra samples follow the k original ones: with k = 10 they stand at 11, 12 and 13, three at
  // most. Their statistics are read from index 1. The first is joined to the last original mean,
  // and index 0 is used only when there is none.
  for (int j = 1; j <= extra.index && j <= 3; ++j) {
    const auto uj = static_cast<std::size_t>(j);
    const Single previous =
        j == 1 && !p.statistics.empty() ? p.statistics.back() : extra.statistics[uj - 1];
    target.DrawChartSegment(k + j - 1, previous, k + j, extra.statistics[uj], pagecolor::black);
    // The flag is true for the newest extra sample alone.
    target.PlotChartPoint(k + j, extra.statistics[uj], j == extra.index, pagecolor::blue);
  }
}

// ---------------------------------------------------------------- step 5

void TypeOneErrorHint(TutorPageTarget& target, const Problem& p, int hintPage) {
  PageSurface& page = target.Page();
  BlankLines(page, 2);
  PrintAt(page, 4, "A ");
  PrintBlueOnForm(page, "Type I error ");
  page.PrintLine("is the error of concluding that the process is \"out of control\" when the ");
  PrintAt(page, 4, "process is actually \"in control\".");
  page.EndLine();
  page.EndLine();
  // The first page gives the definition only. The second goes on to recall how the limits were
  // set, from which the student has to derive the probability.
  if (hintPage != 2) return;
  page.EndLine();
  const Single percent = p.confidencePercent;
  switch (p.limitKind) {
    case LimitKind::AlphaRisk:
      PrintAt(page, 4, "The control limits were established with an ");
      page.Color(pagecolor::green);
      PrintMathSymbol(page, "a");
      page.Color(pagecolor::black);
      page.Print("-risk of ");
      PrintGreenOnForm(page, NumberText(100.0 - percent, "0.##"));
      page.PrintLine("%.  ");
      break;
    case LimitKind::Percentage:
      PrintAt(page, 4, "The control limits have been set such that ");
      PrintGreenOnForm(page, NumberText(percent, "0.##") + "% ");
      page.PrintLine("of the sample means will fall within ");
      PrintAt(page, 4, "the control limits if the process is \"in control\".  ");
      page.EndLine();
      break;
    case LimitKind::Sigma: {
      // Uses the same exact comparison in single precision as the last control limit page, so both
      // name the same sigma count.
      const bool two = percent == 95.44f;
      PrintAt(page, 4, "The control limits have been set at");
      PrintGreenOnForm(page, two ? " 2 " : " 3 ");
      page.PrintLine("standard deviations above and below the ");
      PrintAt(page, 4, "center line (i.e.");
      PrintRaisedComma(page);
      page.Print(" ");
      PrintGreenOnForm(page, two ? " 2" : " 3");
      page.PrintLine("-sigma control limits).  ");
      break;
    }
  }
}

}  // namespace

// Steps 2 and 3 share a method, and a step outside 1 to 5 draws nothing. The page number is passed
// on unchecked; each method decides which layout an unexpected number gets.
void SigmaTutorPages::DrawHintPage(TutorPageTarget& target, const ChartSession& engine, int step,
                                   int hintPage) const {
  const Problem& p = engine.CurrentProblem();
  switch (step) {
    case 1:
      CenterLineHint(target, p, hintPage);
      break;
    case 2:
    case 3:
      ControlLimitHint(target, p, step, hintPage);
      break;
    case 4:
      ProcessStateHint(target, engine, hintPage);
      break;
    case 5:
      TypeOneErrorHint(target, p, hintPage);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::sigma
