// The hint panel under the problem statement, the general formulas of the
// steps, and the worked solutions with the problem's numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "lessons/invent/engine/text_buffer.h"
#include "lessons/invent/frame/invent_parts.h"
#include "lessons/invent/frame/invent_state.h"
#include "lessons/lib/lesson_state.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/win/win32.h"

namespace inventory {

using namespace win32;

namespace {

const LedgerMath& M() { return inventLedger(); }

// Positions stay fractional through the grid arithmetic and are cut to whole pixels only here.
void Put(HDC dc, double x, double y, const std::string& text) {
  TextOut(dc, static_cast<int>(x), static_cast<int>(y), text.c_str(),
          static_cast<int>(text.size()));
}

std::string Num(double v, int decimals, bool trim = true) {
  // The buffer has to start out empty, because AppendNumber adds to the text already in it.
  char text[64] = {};
  AppendNumber(text, M(), v, decimals, trim);
  return text;
}

int Width(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The right edge a worked solution keeps to: a character left of the cost
// chart, whose window shows beside every solution.
int SolutionRight(HDC dc) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  return CostChartLeft() - static_cast<int>(tm.tmAveCharWidth);
}

// A text drawn from (x, y) in lines that end before `right`, broken at its
// blanks, `lineHeight` apart; the number of lines.
int PutWithin(HDC dc, double x, double y, int lineHeight, const std::string& text, int right) {
  // WrapText asks for widths one character at a time, so they are measured in the font now
  // selected in dc. The font must therefore be selected before PutWithin is called.
  const auto widthOf = [dc](unsigned char c) {
    const char letter = static_cast<char>(c);
    SIZE size{};
    GetTextExtentPoint32(dc, &letter, 1, &size);
    return static_cast<int>(size.cx);
  };
  // The room is kept at 1 pixel or more, even if x already lies beyond the right limit.
  const std::vector<std::string> lines =
      lessons::WrapText(text, widthOf, std::max(1, right - static_cast<int>(x)));
  for (std::size_t i = 0; i < lines.size(); ++i) Put(dc, x, y + lineHeight * double(i), lines[i]);
  return static_cast<int>(lines.size());
}

// The 5 extra pixels let a fraction's bar reach a little past its text.
int WiderTextWidth(HDC dc, const std::string& a, const std::string& b) {
  return std::max(Width(dc, a), Width(dc, b)) + 5;
}

void Line(HDC dc, double x1, double y1, double x2, double y2) {
  MoveToEx(dc, static_cast<int>(x1), static_cast<int>(y1), nullptr);
  LineTo(dc, static_cast<int>(x2), static_cast<int>(y2));
}

// The grid of a drawing: columns of w from x0 less the offset o, lines of h.
struct Grid {
  HDC dc;
  double x0, y, w, h, o;
  // Subtracting the offset lets the same column numbers serve the hint panel, with offset 0, and
  // the solutions, which are moved left: with x0 = 8, w = 8 and o = 5, column 15 lies at 88.
  double X(double column) const { return x0 + w * (column - o); }
  double Y(double line) const { return y + h * line; }
  void At(double column, double line, const std::string& text) const {
    Put(dc, X(column), Y(line), text);
  }
  // A fraction whose numerator stands at `numLine` and bar and denominator
  // at `denLine`, the bar from column a to b (or the wider text when b < a).
  double Fraction(double column, double numLine, double denLine, const std::string& num,
                  const std::string& den, double denColumn = -1, double barEnd = -1) const {
    // A negative denominator column means that the denominator starts under the numerator.
    const double denAt = denColumn < 0 ? column : denColumn;
    At(column, numLine, num);
    At(denAt, denLine, den);
    // Without a given end the bar runs under the wider text (a denominator
    // set to the right counts from where it starts).
    const double shift = X(denAt) - X(column);
    // For a numerator 40 wide and a denominator 50 wide set 8 to the right, the bar is max(45, 8 +
    // 50 + 5) = 63 long.
    const double end = barEnd >= 0 ? X(barEnd)
                                   : X(column) + std::max<double>(WiderTextWidth(dc, num, ""),
                                                                  shift + Width(dc, den) + 5);
    // The bar lies at the top of the denominator's line, so the numerator must be placed at least
    // one text height higher.
    Line(dc, X(column), Y(denLine), end, Y(denLine));
    return end;
  }
  // A radical sign from column `from` to pixel `endX` over a radicand whose
  // text runs from line `top` to the text line that starts at line `last`:
  // a stroke from half a text height above the radicand's bottom down to
  // it, 0.75 columns on, then up to just above the top 0.75 columns
  // further, and along to the end. For a formula's fraction (numerator at
  // -1.5, denominator at -0.5) it starts at the base line.
  void Radical(double from, double top, double last, double endX) const {
    // The text height comes from the selected font and not from the grid's h, which can be larger;
    // the sign then still ends at the foot of the radicand.
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const double bottom = Y(last) + tm.tmHeight;
    MoveToEx(dc, static_cast<int>(X(from)), static_cast<int>(bottom - tm.tmHeight / 2.0), nullptr);
    LineTo(dc, static_cast<int>(X(from + 0.75)), static_cast<int>(bottom));
    LineTo(dc, static_cast<int>(X(from + 1.5)), static_cast<int>(Y(top) - 1));
    LineTo(dc, static_cast<int>(endX), static_cast<int>(Y(top) - 1));
  }
};

std::string RemoveBlanks(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

// (2)(D)(S) as the worked solutions write it.
std::string TwoDS(const InventoryProblem& p) {
  // The field widths pad short numbers with blanks, which RemoveBlanks takes out again: a demand
  // of 500 and an order cost of 20 become "(2)(500)(20)".
  char text[96];
  std::snprintf(text, sizeof text, "(2)(%6s)(%4s)", Num(p.demand, 3).c_str(),
                Num(p.orderCost, 3).c_str());
  return RemoveBlanks(text);
}

const char* ResText(unsigned id) { return lessons::GetResString(id); }

// Writes interval k as text. The upper bound is the first quantity of the next interval, so one
// less is printed: bounds of 500 and 1000 give "500 - 999". The last interval has only a lower
// limit after the prefix, one less for "more than", so 1000 becomes "more than 999". The first
// takes its lower end from firstLower, since some callers write 0 and others 1.
std::string RangeOf(const InventoryProblem& p, int k, const char* firstLower, int decimals,
                    const char* lastPrefix, bool lastUsesLowerMinusOne, const char* separator) {
  const IntervalRange r = IntervalBounds(p, k);
  if (IsLastInterval(p, k)) {
    return std::string(lastPrefix) + Num(lastUsesLowerMinusOne ? r.lower - 1 : r.lower, decimals);
  }
  const std::string lower = k == 0 ? std::string(firstLower) : Num(r.lower, decimals);
  return lower + separator + Num(r.upper - 1, decimals);
}

// Draws the general formula upwards from y: the main line stands at -1, numerators at -1.5 and
// denominators at -0.5. The caller therefore has to leave about one and a half lines free above y.
void DrawEoqFormula(HDC dc, double x0, double y, double w, double h, int step, double o) {
  const Grid g{dc, x0, y, w, h, o};
  switch (step) {
    case 1: {
      g.At(10.25, -1, "Q* = ");
      // The radicand's bar ends at column 22 and the radical at 23, so the sign covers the whole
      // fraction.
      g.Fraction(18, -1.5, -0.5, "2DS", "H", 19, 22);
      g.Radical(15.5, -1.5, -0.5, g.X(23));
      break;
    }
    case 2:
      g.At(5, -1, "annual ordering cost = ");
      g.Fraction(27, -1.5, -0.5, "DS", "Q*", 27, 30);
      break;
    case 3:
      g.At(5, -1, "annual holding cost = ");
      g.Fraction(26, -1.5, -0.5, "Q*H", "2", 27, 30);
      break;
    case 4:
      g.At(5, -1, "annual total cost = annual ordering cost +");
      g.At(23, 0, "annual holding cost");
      break;
    case 5: {
      double base = y;
      // Only far enough down the page is there room for the formula in words above the fraction;
      // the fraction then moves down by 15 scaled pixels to make place for it.
      if (y >= 101) {
        Put(dc, g.X(4), g.Y(-1) - 10, "reorder point = daily usage x lead time");
        base = y + static_cast<int>(15 * lessons::lessonState().uniformFactor);
      }
      const Grid b{dc, x0, base, w, h, o};
      b.At(4, -1, "reorder point =");
      // The denominator starts one column right of the numerator.
      Put(dc, b.X(19) - 7, b.Y(-1.5), "units produced annually");
      Put(dc, b.X(20) - 7, b.Y(-0.5), "number of work days");
      Line(dc, b.X(19) - 7, b.Y(-0.5), b.X(41) - 7, b.Y(-0.5));
      Put(dc, b.X(42) - 7, b.Y(-1), "x  lead time");
      break;
    }
    default:
      Put(dc, x0, y, "No formula given.");
  }
}

void DrawDiscountFormula(HDC dc, double x0, double y, double w, double h, int step, double o) {
  const Grid g{dc, x0, y, w, h, o};
  // When holding cost is a rate on the price, the formulas write IP where they otherwise write H.
  const bool rate = inventState().problem.problem.holdingType == kPriceHolding;
  switch (step) {
    case 2:
    case 3:
      g.At(10.25, -1, "Q* = ");
      g.Fraction(18, -1.5, -0.5, "2DS", rate ? "IP" : "H", 19, 22);
      g.Radical(15.5, -1.5, -0.5, g.X(23));
      break;
    case 4:
      g.At(10.25, -1, "TC = ");
      g.Fraction(18, -1.5, -0.5, "DS", "Q", 18.5, 21);
      g.At(22.5, -1, "+");
      g.Fraction(25, -1.5, -0.5, rate ? "QIP" : "QH", "2", 26.5, 29);
      g.At(30.5, -1, "+  PD");
      break;
    // The last step compares costs and has no formula, so the space stays empty instead of showing
    // the default message.
    case 5:
      break;
    default:
      Put(dc, x0, y, "No formula given.");
  }
}

void DrawStepFormula(HDC dc, double x0, double y, double w, double h, int model, int step) {
  if (model == kEoqModel) {
    DrawEoqFormula(dc, x0, y, w, h, step, 0);
  } else {
    DrawDiscountFormula(dc, x0, y, w, h, step, 0);
  }
}

void DrawEoqWorking(HDC dc, double x0, double y, double w, double h, int step, double o) {
  const InventoryProblem& p = inventState().problem.problem;
  const LedgerMath& m = M();
  const Grid g{dc, x0, y, w, h, o};
  const double ordering = EoqStepValue(p, m, 2), holding = EoqStepValue(p, m, 3);
  g.At(13, 0, "= ");
  g.At(13, 3, "= ");
  g.At(13, 6, "= ");
  switch (step) {
    case 1: {
      const double end = g.Fraction(18, -1, 0, TwoDS(p), Num(p.holdingCost, 3), 19);
      g.Radical(15.5, -1, 0, end);
      // The value under the root: a demand of 1000, an order cost of 50 and a holding cost of 4
      // give 100000 / 4 = 25000.
      const std::string inner = Num(2 * p.demand * p.orderCost / p.holdingCost, 3);
      g.At(18, 3, inner);
      g.Radical(15.5, 3, 3, g.X(18) + Width(dc, inner) + 3);
      g.At(15, 6, Num(p.eoq[0], 0) + " units.");
      break;
    }
    case 2:
      g.Fraction(15, -1, 0, "(" + Num(p.demand, 3) + ")(" + Num(p.orderCost, 3) + ")",
                 Num(p.eoq[0], 3));
      g.Fraction(15, 2.5, 3.5, Num(p.demand * p.orderCost, 3), Num(p.eoq[0], 3));
      g.At(15, 6, Num(ordering, 2));
      break;
    case 3:
      g.Fraction(15, -1, 0, "(" + Num(p.eoq[0], 3) + ")(" + Num(p.holdingCost, 3) + ")", "2");
      g.Fraction(15, 2.5, 3.5, Num(p.eoq[0] * p.holdingCost, 3), "2");
      g.At(15, 6, Num(holding, 2));
      break;
    case 4: {
      const double end = g.Fraction(15, -1, 0, "DS", "Q*");
      Put(dc, end + w, g.Y(-0.5), "+");
      // The second fraction gets its own grid, because its start depends on the pixel where the
      // first one ended and not on a column.
      const Grid right{dc, end + 3 * w, y, w, h, 0};
      right.Fraction(0, -1, 0, "Q*H", "2");
      g.At(15, 3, Num(ordering, 3) + " + " + Num(holding, 3));
      // The terms are rounded to three decimals before they are added, so the total is the sum of
      // the figures on the line above.
      g.At(15, 6, Num(m.round(ordering, 3) + m.round(holding, 3), 2));
      break;
    }
    case 5: {
      const double end = g.Fraction(15, -1, 0, Num(p.demand, 3), Num(p.workDays, 3));
      Put(dc, end, g.Y(-0.5), " (" + Num(p.leadTime, 3) + ")");
      g.At(15, 3, "(" + Num(p.demand / p.workDays, 3) + ")(" + Num(p.leadTime, 3) + ")");
      // Multiplies the rounded figures shown above it. A demand of 1000 over 300 days is 3.333,
      // and with a lead time of 30 this makes 99.99, written as 100.
      g.At(15, 6, Num(m.round(p.demand / p.workDays, 3) * m.round(p.leadTime, 3), 0));
      break;
    }
    default:
      break;
  }
}

void RedCheck(HDC dc, int x, int y) {
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x, y + 3, nullptr);
  LineTo(dc, x + 3, y + 7);
  LineTo(dc, x + 10, y - 2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

COLORREF IntervalColour(int k) {
  switch (k) {
    case 0:
      return RGB(0, 127, 0);
    case 1:
      return RGB(0, 0, 255);
    case 2:
      return RGB(255, 0, 0);
    case 3:
      return RGB(0, 128, 128);
    default:
      return RGB(0, 0, 0);
  }
}

// Works out a discount step from the shared problem. Steps 4 and 5 depend on currentInterval, and
// step 5 also changes it, so painting that page isn't free of side effects.
void DrawDiscountWorking(HDC dc, double x0, double y, double w, double h, int step, double o) {
  InventState& s = inventState();
  InventoryProblem& p = s.problem.problem;
  const LedgerMath& m = M();
  const Grid g{dc, x0, y, w, h, o};
  const bool rate = p.holdingType == kPriceHolding;
  const int f = FeasibleInterval(p);
  const int prices = PriceCount(p);
  switch (step) {
    case 2:
      // With a fixed holding cost there is one EOQ for all prices, so it is looked up in a table
      // of ranges. With a rate the EOQ differs by price, and the other branch tests them one by
      // one.
      if (!rate) {
        // The table's rule runs under its headings and its rows below the
        // rule, however tall the type.
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        const int lineHeight = static_cast<int>(tm.tmHeight);
        // The heading keeps left of the chart, on a second line where the
        // window is narrow; what follows moves down as far as that needs.
        const int headingLines =
            PutWithin(dc, 30, 20, lineHeight,
                      "Find the quantity range in which the EOQ falls:", SolutionRight(dc));
        // How far the table moves down to clear the heading: two lines of 16 end at 20 + 32 + 2 =
        // 54, so it moves by 4. One such line ends at 38 and moves nothing.
        const int down = std::max(0, 20 + headingLines * lineHeight + 2 - 50);
        Put(dc, 30, 50 + down, "Quantity");
        Put(dc, 190, 50 + down, "Price");
        // The rule keeps its place at 65 unless the headings reach lower: a line height of 16 puts
        // it at 67.
        const int rule = std::max(65, 50 + lineHeight + 1) + down;
        Line(dc, 30, rule, 240, rule);
        int row = rule + 5;
        // The table starts at the feasible interval, so lower ranges are left out. Rows are at
        // least 18 apart, and more for a taller type.
        for (int k = f; k < prices; ++k, row += std::max(18, lineHeight + 1)) {
          Put(dc, 30, row, RangeOf(p, k, "1", 3, "more than ", true, " - "));
          Put(dc, 186, row, "$" + Num(p.price[k], 2, false));
        }
        Put(dc, 30, 170 + down, "EOQ = " + Num(m.round(DiscountStepValue(s.problem, m, 3), 5), 3));
        Put(dc, 30, 200 + down, "Since the EOQ falls in the range of");
        Put(dc, 30, 218 + down,
            RangeOf(p, f, "0", 3, "more than ", true, " - ") + ", the price at which");
        Put(dc, 30, 236 + down, "the EOQ is feasible is $" + Num(p.price[f], 2, false) + ".");
      } else {
        // A price takes five lines: its formula around the base line and the sentences on
        // feasibility below.
        for (int k = 0; k < prices && k < 6; ++k) {
          const Grid b{dc, x0, y + 5 * k * h, w, h, o};
          b.At(o, -1, "Q");
          const COLORREF old = SetTextColor(dc, IntervalColour(k));
          Put(dc, x0 + 2 * w, b.Y(-0.5), Num(p.price[k], 2, false));
          // The colour is for the price alone; the text after it needs the former one.
          SetTextColor(dc, old);
          b.At(13, -1, "= ");
          char den[64];
          std::snprintf(den, sizeof den, "(%s)(%s)", Num(p.holdingCost, 3).c_str(),
                        Num(p.price[k], 3).c_str());
          const double end = b.Fraction(18, -1.5, -0.5, TwoDS(p), den, 19);
          b.Radical(15.5, -1.5, -0.5, end);
          Put(dc, end, b.Y(-1), "  =  " + Num(p.eoq[k], 0));
          // Two lines under the formula say whether the EOQ is feasible; each
          // keeps left of the chart, on a further line where it needs one.
          std::pair<std::string, std::string> below;
          // Tests the EOQ of this price against the range that earns the price; the outcome
          // selects the sentences and the red check.
          if (!InInterval(p, k, p.eoq[k])) {
            below.first =
                "The EOQ is not feasible at this price, " + Num(p.price[k], 2, false) + ", because";
            // The range is written like that of RangeOf, with the upper end one below the next
            // break, but the last interval is given as " >= " its lower bound.
            const IntervalRange r = IntervalBounds(p, k);
            std::string range = k == 0 ? "0, " + Num(r.upper - 1, 3)
                                : IsLastInterval(p, k)
                                    ? " >= " + Num(r.lower, 3)
                                    : Num(r.lower, 3) + ", " + Num(r.upper - 1, 3);
            below.second = "it does not fall in the quantity range [" + range + "].";
          } else {
            below.first = "The EOQ is feasible at this price since it falls in";
            const IntervalRange r = IntervalBounds(p, k);
            std::string range = k == 0 ? "1, " + Num(r.upper - 1, 3)
                                : IsLastInterval(p, k)
                                    ? " >= " + Num(r.lower, 3)
                                    : Num(r.lower, 3) + ", " + Num(r.upper - 1, 3);
            below.second = "the quantity range [" + range + "].";
            RedCheck(dc, static_cast<int>(x0) - 2, static_cast<int>(b.Y(0.5)));
          }
          const int lineHeight = static_cast<int>(h);
          // The first sentence may wrap, so its line count decides where the second one starts.
          const int first =
              PutWithin(dc, b.X(13), b.Y(0.5), lineHeight, below.first, SolutionRight(dc));
          PutWithin(dc, b.X(13), b.Y(0.5 + first), lineHeight, below.second, SolutionRight(dc));
        }
      }
      break;
    case 3: {
      g.At(13, 0, "= ");
      std::string den = Num(p.holdingCost, 3);
      if (rate) {
        // With a rate, the denominator is the rate times the price of the feasible interval, and
        // inner below divides by the same product.
        char text[64];
        std::snprintf(text, sizeof text, "(%s)(%s)", Num(p.holdingCost, 3).c_str(),
                      Num(p.price[f], 3).c_str());
        den = text;
      }
      // The denominator stands 23 pixels right of column 19.
      const double end = g.Fraction(18, -1, 0, TwoDS(p), den, 19 + 23.0 / w);
      g.Radical(15.5, -1, 0, end);
      const double inner = rate ? 2 * p.demand * p.orderCost / (p.holdingCost * p.price[f])
                                : 2 * p.demand * p.orderCost / p.holdingCost;
      g.At(13, 3, "= ");
      const std::string innerText = Num(inner, 3);
      g.At(18, 3, innerText);
      g.Radical(15.5, 3, 3, g.X(18) + Width(dc, innerText) + 3);
      g.At(13, 6, "= ");
      g.At(16, 6, Num(DiscountStepValue(s.problem, m, 3), 3));
      break;
    }
    case 4: {
      const int j = s.problem.currentInterval;
      // The quantity to be priced is the EOQ in the feasible interval and the lower end of the
      // range elsewhere, as for the chart's points. It is rounded to whole units first, so the
      // terms and the total are computed from the quantity printed.
      const double q = m.round(j == f ? p.eoq[f] : IntervalBounds(p, j).lower, 0);
      const double price = p.price[j];
      g.At(13, 0, "= ");
      double end = g.Fraction(15, -1, 0, "(" + Num(p.demand, 3) + ")(" + Num(p.orderCost, 3) + ")",
                              Num(q, 0));
      Put(dc, end + w, g.Y(-0.5), "+");
      char num[96];
      if (rate) {
        std::snprintf(num, sizeof num, "(%s)(%s)(%s)", Num(q, 0).c_str(),
                      Num(p.holdingCost, 3).c_str(), Num(price, 2).c_str());
      } else {
        std::snprintf(num, sizeof num, "(%s)(%s)", Num(q, 0).c_str(),
                      Num(p.holdingCost, 3).c_str());
      }
      // As in the EOQ working, the second fraction is placed from the end of the first.
      const Grid right{dc, end + 3 * w, y, w, h, 0};
      end = right.Fraction(0, -1, 0, num, "2");
      // The text starts with a blank to part it from the fraction. On a line of its own it is
      // drawn from tail + 1, without that blank.
      char tail[96];
      std::snprintf(tail, sizeof tail, " +   (%s)(%s)", Num(price, 2).c_str(),
                    Num(p.demand, 3).c_str());
      // The last term keeps left of the chart: where the line has no room
      // for it, it goes under the first term, below the fractions' bars.
      if (end + Width(dc, tail) <= SolutionRight(dc))
        Put(dc, end, g.Y(-0.5), tail);
      else
        Put(dc, g.X(15), g.Y(1.5), tail + 1);
      // The yearly holding cost of one unit: a rate of 0.2 at a price of 10 gives 2, and for 300
      // units 2 * 300 / 2 = 300.
      const double h2 = rate ? p.holdingCost * price : p.holdingCost;
      char middle[160];
      std::snprintf(middle, sizeof middle, "=   %s   +   %s   +   %s",
                    Num(p.demand * p.orderCost / q, 3, false).c_str(),
                    Num(h2 * q / 2, 3, false).c_str(), Num(price * p.demand, 3, false).c_str());
      g.At(13, 3, middle);
      g.At(13, 6, "=   " + Num(DiscountTotalCost(p, q, j), 2));
      break;
    }
    case 5: {
      // Ranges below the feasible one are skipped. The interval has to be set before the call,
      // because DiscountStepValue for step 4 takes it from the problem and not as an argument.
      for (int j = f; j < prices; ++j) {
        s.problem.currentInterval = j;
        const double line = 2.0 * (j - f);
        g.At(13, line,
             "TC                 =     $" + Num(DiscountStepValue(s.problem, m, 4), 2, false));
        // The range is written in the small font beneath its cost, and the page's font returns
        // before the next line.
        const HGDIOBJ old = SelectObject(dc, s.firstFont);
        Put(dc, g.X(15), g.Y(line + 0.5), "[" + RangeOf(p, j, "1", 0, " > ", true, ", ") + "]");
        SelectObject(dc, old);
      }
      // This call must come after the loop: it replaces the interval the loop left behind with the
      // one that holds the lowest cost, and the next line reads it.
      const double best = DiscountStepValue(s.problem, m, 5);
      const int bestInterval = s.problem.currentInterval;
      s.problem.currentInterval = bestInterval;
      const double line = 2.0 * (prices - f) + 1;
      const double cost = DiscountTotalCost(p, best, bestInterval);
      g.At(o, line, "The lowest feasible cost ($" + Num(cost, 2) + ")");
      g.At(o, line + 1, "is associated with the quantity " + Num(best, 3) + ".");
      g.At(o, line + 2, "Therefore, you should order " + Num(best, 0));
      g.At(o, line + 3, "units.");
      s.problem.currentInterval = bestInterval;
      break;
    }
    default:
      break;
  }
}

}  // namespace

// Gives the name of what a step asks for, used in the sentence of the first hint. In a discount
// problem it depends on how holding cost is given at step 2 and on rangeCostMode at step 4. A
// model or step it doesn't know gives a visible placeholder.
std::string StepItemName(int model, int step) {
  const InventState& s = inventState();
  const bool discount = model == kDiscountModel;
  if (model != kEoqModel && !discount) return "NO STRING!!!!!";
  switch (step) {
    case 1:
      return ResText(6000);
    case 2:
      return ResText(discount && s.problem.problem.holdingType == kPriceHolding ? 6005 : 6001);
    case 3:
      return ResText(discount ? 6005 : 6002);
    case 4:
      return ResText(discount && s.rangeCostMode == 1 ? 6006 : 6003);
    case 5:
      return ResText(6004);
    default:
      return "NO STRING!!!!!";
  }
}

void BuildFirstHint(int model, int step) {
  InventState& s = inventState();
  InventoryProblem& p = s.problem.problem;
  // Rows 7 to 15 hold the first hint and rows 0 to 6 the second. They are emptied first, since the
  // cases below fill different rows and an earlier step's text would otherwise remain.
  for (int row = 7; row <= 15; ++row) p.hintLines[row][0] = '\0';
  SetText(p.hintLines[7], "Hint 1:  ");
  if (model == kDiscountModel && step == 5) {
    SetText(p.hintLines[8], " ");
    SetText(p.hintLines[9], "        Select the quantity associated");
    SetText(p.hintLines[10], "        with the lowest total cost.");
    return;
  }
  std::string row8 = "Compute the " + StepItemName(model, step);
  // In this mode the cost is asked for one range, so the range is added to the sentence: "more
  // than 999" for a last interval from 1000, otherwise something like "[ 500, 999 ]".
  if (model == kDiscountModel && step == 4 && s.rangeCostMode == 1) {
    const int j = s.problem.currentInterval;
    const IntervalRange r = IntervalBounds(p, j);
    if (IsLastInterval(p, j)) {
      row8 += "more than " + Num(r.lower - 1, 3);
    } else {
      row8 +=
          "[ " + (j == 0 ? std::string("0") : Num(r.lower, 3)) + ", " + Num(r.upper - 1, 3) + " ]";
    }
  }
  // For the first EOQ step the sentence fits on one row; for the others its end goes to row 9.
  if (model == kEoqModel && step == 1) {
    row8 += " using the following formula:";
  } else {
    SetText(p.hintLines[9], "using the following formula:");
  }
  SetText(p.hintLines[8], row8.c_str());
  // Row 13 lies below the formula, which DrawStepFormula draws over the rows left empty here.
  if (model == kDiscountModel && step == 2 && p.holdingType == kPriceHolding) {
    SetText(p.hintLines[13], "        Apply this formula to each price.");
  }
}

// Draws nothing at level 0, the first hint from level 1 and both at level 2. The steps that choose
// the model and the kind of holding cost have a small box with a question instead and return
// before the panel is drawn.
void DrawHints(HDC dc, const PaintMetrics& m, int hintLevel, int mode, int problemNumber,
               int step) {
  if (hintLevel <= 0) return;
  InventState& s = inventState();
  const lessons::LessonState& l = lessons::lessonState();
  RECT client{};
  GetClientRect(l.mainWindow, &client);
  const int w = m.w, h = m.h;
  const int T = static_cast<int>(20.5 * h - 1);
  // The border between the two hints: 60 percent of the width at a uniform factor of exactly 1,
  // otherwise half.
  const int S = static_cast<int>((l.uniformFactor == 1.0f ? 0.6 : 0.5) * client.right);
  const int model = s.problem.problem.model;
  if (step == 0) {
    const int x = static_cast<int>(0.45 * client.right);
    lessons::DrawBoxOutline(dc, x, 20 * h, x + 42 * w, 25 * h);
    Put(dc, x + 2 * w, 20.5 * h, "If you can answer the following question,");
    Put(dc, x + 2 * w, 21.5 * h, "you can determine the model:");
    Put(dc, x + 2 * w, 22.5 * h, "Are there any price reductions for large");
    Put(dc, x + 2 * w, 23.5 * h, "orders?");
    return;
  }
  if (step == 1 && model == kDiscountModel) {
    const int x = static_cast<int>(0.6 * client.right);
    lessons::DrawBoxOutline(dc, x, 20 * h, x + 25 * w, 23 * h);
    Put(dc, x + 2 * w, 20.5 * h, "Does the holding cost");
    Put(dc, x + 2 * w, 21.5 * h, "change with the price?");
    return;
  }
  // In a certification the frame spans the full width from the first hint on, with the place for
  // the second already marked off.
  if (mode == kCertification) {
    lessons::DrawBoxOutline(dc, 0, T - 2, client.right - 1, client.bottom - 1);
    Line(dc, S, T - 2, S, client.bottom - 1);
  }
  lessons::DrawBoxOutline(dc, 0, T - 2, S, client.bottom - 1);
  // "Hint 1:" heads the panel in practice: the first hint's own first row
  // says it at that very place, so it is written once.
  if (hintLevel == 2) {
    Line(dc, S, T - 2, client.right - 1, T - 2);
    Put(dc, S + w, T, "Hint 2:");
  }
  // The rows must be built before they are drawn below. This is done at each painting, so they
  // follow the current step and interval.
  BuildFirstHint(model, step);
  const InventoryProblem& p = s.problem.problem;
  for (int k = 0; k <= 6; ++k) Put(dc, w, T + k * h, p.hintLines[7 + k]);
  DrawStepFormula(dc, w, T + 5 * h, w, h, model, step);
  if (hintLevel == 2) {
    // Fills rows 0 to 6 of the same hintLines and so leaves the first hint's rows, already drawn,
    // out of account.
    WriteSecondHint(s.problem, s.bank, M(), problemNumber, step);
    for (int k = 0; k <= 6; ++k) Put(dc, S + w, T + k * h, p.hintLines[k]);
  }
}

// Draws a solution page: the answer given if it was wrong, the general formula, and below it the
// working with the problem's numbers.
void DrawSolution(HDC dc, const PaintMetrics& m, int step, int model) {
  InventState& s = inventState();
  const lessons::LessonState& l = lessons::lessonState();
  // These two pages carry the longest lines and use firstFont. It is selected before the text is
  // measured, so that the line height below belongs to the font in use.
  const bool ownFont = model == kDiscountModel && (step == 2 || step == 4);
  HGDIOBJ old = ownFont ? SelectObject(dc, s.firstFont) : nullptr;
  // The lines are a character height apart: the window's type's, or the
  // page's own where that is taller (the lesson's type at 120 dots an inch),
  // so that a fraction's bar stays below its numerator.
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  const int w = m.w, h = std::max(m.h, static_cast<int>(tm.tmHeight));
  if (s.answerInvalid == 1) {
    const int L = static_cast<int>(h * l.uniformFactor + 2);
    const std::string answer =
        s.lastAnswerText[0] != '\0' ? std::string(s.lastAnswerText) : "left blank.";
    // On this page the correct price is stated as well, which takes a second line and a lower
    // start.
    const bool withCorrect = model == kDiscountModel && step == 2;
    const int row = withCorrect ? 20 : 15;
    // The lines stand low on the page; where the window is too short for
    // their rows (the taller type at 120 dots an inch), they are lifted
    // together so that the last one ends inside it.
    RECT client{};
    GetClientRect(l.mainWindow, &client);
    // With L = 18 and h = 16, two lines from row 20 end at 21 * 18 + 16 = 394. In a client area
    // 380 high both rise by 14, and the first stands at 346 instead of 360.
    const int lastBottom = (withCorrect ? row + 1 : row) * L + h;
    const int top = row * L - std::max(0, lastBottom - static_cast<int>(client.bottom));
    Put(dc, w, top, "Your answer was " + answer + ".");
    if (withCorrect) {
      Put(dc, w, top + L,
          "The correct answer is $" + Num(DiscountStepValue(s.problem, M(), 2), 2, false));
    }
  }
  if (model == kEoqModel) {
    // The offset moves the page left by that many columns; formula and working share it, so their
    // equals signs keep their relation.
    const int o = step == 1 ? 10 : 5;
    DrawEoqFormula(dc, w, 2 * h, w, h, step, o);
    DrawEoqWorking(dc, w, 5 * h, w, h, step, o);
  } else if (model == kDiscountModel) {
    const int o = step >= 1 && step <= 3 ? 5 : 10;
    // Step 2 has no general formula at the top, since its page starts with the heading of the
    // table or with the first price's own formula.
    if (step != 2) DrawDiscountFormula(dc, w, 2 * h, w, h, step, o);
    DrawDiscountWorking(dc, w, 5 * h, w, static_cast<int>(h * l.uniformFactor), step, o);
  }
  // The caller's font is put back only if it was replaced above.
  if (old != nullptr) SelectObject(dc, old);
}

}  // namespace inventory
