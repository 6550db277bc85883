// The cost chart of an inventory problem in the line-graph window: its
// setup, the items each step adds, the provider the window fetches them
// from, and the legend under the chart.
#include <algorithm>
#include <cstring>
#include <string>

#include "lessons/invent/engine/text_buffer.h"
#include "lessons/invent/frame/invent_parts.h"
#include "lessons/invent/frame/invent_state.h"
#include "lessons/lib/lesson_state.h"
#include "platform/base/transcript.h"
#include "platform/win/win32.h"

namespace inventory {

using namespace win32;

namespace {

// These ids go out with SetGraph and the AddGraph calls and come back as the set argument of
// GetGraphItem, so both sides must use the same constants.
constexpr int kLineSet = 1001;
constexpr int kPointSet = 1002;
constexpr int kCurveSet = 3001;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kDarkGreen = RGB(0, 127, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);

// A live reference into the shared state, not a copy: after the problem changes, the next call
// sees the new numbers.
InventoryProblem& P() { return inventState().problem.problem; }

// A quantity of zero is answered with 0 before OrderingCostAt is called, because an ordering cost
// is a division by the quantity. TotalCurve does the same, as its sum contains that term.
double OrderingCurve(double q) { return q == 0 ? 0 : OrderingCostAt(P(), q); }
double HoldingCurve(double q) { return HoldingCostAt(P(), q); }
double TotalCurve(double q) { return q == 0 ? 0 : TotalCostAt(P(), q); }

// A graph function receives only the quantity, so the price it is to use travels through
// rozurInterval. DiscountGraphItem sets that field when it hands out a curve, so the result
// belongs to the curve item fetched last.
double DiscountRozurCost(double q) {
  if (q == 0) return 0;
  return DiscountTotalCost(P(), q, inventState().rozurInterval);
}

// The first curve index of a price. The first price has two curves, 0 and 1, and the later ones
// three apiece, so price k starts at 2 + 3(k - 1): price 3 starts at 8. A price outside 0 to 4
// gives -1, which AddPriceCurves takes as nothing to add.
int PriceRozurBase(int k) {
  static const int kBase[] = {0, 2, 5, 8, 11};
  return k >= 0 && k <= 4 ? kBase[k] : -1;
}

// Fills the slots of a curve item in the order used for this set: the range in slots 1 and 2, the
// colour in 4, the pen width in 5. Lines and points use the same slots for other things, so the
// layouts must not be mixed.
void Curve(GraphItem* item, double from, double to, COLORREF colour, int width,
           RozurFunction function) {
  item->value[0] = 0;
  item->value[1] = from;
  item->value[2] = to;
  item->value[3] = 1;
  item->value[4] = colour;
  item->value[5] = width;
  item->function = function;
}

// Fills one item of the EOQ chart. An index or set without an item leaves the caller's item as it
// was.
void EoqGraphItem(GraphItem* item, int set, int index) {
  const InventoryProblem& p = P();
  const LedgerMath& m = inventLedger();
  if (set == kLineSet) {
    const struct {
      double position;
      int orientation;
      COLORREF colour;
    } lines[] = {{p.eoq[0], 1, kMagenta},
                 {EoqStepValue(p, m, 2), 0, kDarkGreen},
                 {EoqStepValue(p, m, 4), 0, kRed},
                 {EoqStepValue(p, m, 5), 0, kBlue}};
    if (index < 0 || index > 3) return;
    item->value[0] = lines[index].position;
    item->value[1] = lines[index].orientation;
    item->value[2] = lines[index].colour;
  } else if (set == kCurveSet) {
    // The curves run from half to twice the EOQ, so an EOQ of 200 gives 100 to 400. The upper end
    // is also where SetUpCostChart ends the quantity axis.
    const double from = p.eoq[0] / 2, to = 2 * p.eoq[0];
    if (index == 0) Curve(item, from, to, kDarkGreen, 1, &OrderingCurve);
    if (index == 1) Curve(item, from, to, kBlue, 1, &HoldingCurve);
    if (index == 2) Curve(item, from, to, kRed, 1, &TotalCurve);
  }
}

// Fills one item of the discount chart. The index alone says which price and which kind of item is
// meant, so the numbering here and the ranges asked for in ShowStepChart have to change together.
void DiscountGraphItem(GraphItem* item, int set, int index) {
  InventState& s = inventState();
  const InventoryProblem& p = s.problem.problem;
  const int prices = PriceCount(p);
  const int breaks = BreakCount(p);
  if (set == kLineSet) {
    static const COLORREF kColours[] = {kMagenta, kDarkGreen, kRed, kBlue};
    if (index < 0 || index > 3 || index >= breaks) return;
    item->value[0] = p.breakQty[index];
    item->value[1] = 1;
    item->value[2] = kColours[index];
  } else if (set == kPointSet) {
    // These two slots are written before the index is checked, so a rejected point still has them
    // set but no position.
    item->value[2] = 0;
    item->value[3] = kYellow;
    double x = 0;
    int k = 0;
    // Points 0 to 4 are the EOQ at the price of that number, whether or not the quantity earns
    // that price.
    if (index >= 0 && index <= 4) {
      k = index;
      if (k >= prices) return;
      x = p.eoq[k];
    } else if (index >= 6 && index <= 9) {
      // Points 6 to 9 are the lower ends of intervals 1 to 4: index 7 gives interval 2. Interval 0
      // has no such point, and index 5 is refused below.
      k = index - 5;
      if (k >= prices) return;
      x = IntervalBounds(p, k).lower;
    } else if (index >= 10) {
      // From 10 on the index no longer selects the interval; currentInterval does. Step 5 of
      // ShowStepChart relies on this and changes currentInterval before it adds such a point.
      k = s.problem.currentInterval;
      if (k < 0 || k >= prices) return;
      const int f = FeasibleInterval(p);
      // In the feasible interval the EOQ itself is the cheapest quantity. In a later one the EOQ
      // lies below the range, so cost rises throughout it and its lower end is the best that can
      // be ordered.
      x = k == f ? p.eoq[f] : IntervalBounds(p, k).lower;
    } else {
      return;
    }
    item->value[0] = x;
    item->value[1] = DiscountTotalCost(p, x, k);
  } else if (set == kCurveSet) {
    int k = 0, segment = 0;  // segment 0 before, 1 within, 2 after
    // The first price has no range before it, so indexes 0 and 1 become segments 1 and 2. After
    // that three indexes make a price: index 7 gives k = 1 + 5 / 3 = 2 and segment 5 % 3 = 2.
    if (index <= 1) {
      k = 0;
      segment = index + 1;
    } else {
      k = 1 + (index - 2) / 3;
      segment = (index - 2) % 3;
    }
    s.rozurInterval = k;
    // An empty curve from 0 to 0 is stored first, so that an index without a price or segment
    // still returns a complete item. ShowStepChart asks for curves up to 13 whatever the number of
    // prices.
    Curve(item, 0, 0, kCyan, 1, &DiscountRozurCost);
    static const COLORREF kColours[] = {kDarkGreen, kBlue, kRed, kCyan, kCyan};
    if (k >= prices || k > 4) return;
    const double lower = IntervalBounds(p, k).lower;
    // The last interval has no upper break, so it is drawn to the chart's right end.
    // SetUpCostChart must have set chartXMax for this problem before.
    const double upper = IsLastInterval(p, k) ? s.chartXMax : p.breakQty[k];
    const COLORREF colour = kColours[k];
    // The curve starts at 1 because DiscountRozurCost returns 0 for a quantity of 0, which would
    // pull the line down to the axis.
    if (segment == 0) Curve(item, 1, lower, colour, 1, &DiscountRozurCost);
    // The part where the price really applies is drawn 3 wide, the parts outside it 1 wide. The
    // first range ends one unit before the break, since the break quantity already earns the next
    // price: with a break at 500 it runs from 1 to 499.
    if (segment == 1) {
      Curve(item, k == 0 ? 1 : lower, k == 0 ? p.breakQty[0] - 1 : upper, colour, 3,
            &DiscountRozurCost);
    }
    if (segment == 2) {
      if (IsLastInterval(p, k)) return;
      Curve(item, upper, s.chartXMax, colour, 1, &DiscountRozurCost);
    }
  }
}

// Adds the curves of one price by the numbering of DiscountGraphItem: price 0 gives 0 to 1, price
// 2 gives 5 to 7.
void AddPriceCurves(HWND g, int k) {
  if (k == 0) {
    AddGraphCurves(g, kCurveSet, 0, 1);
  } else if (const int b = PriceRozurBase(k); b >= 0) {
    AddGraphCurves(g, kCurveSet, b, b + 2);
  }
}

struct Entry {
  std::string text;
  // A pen style, or a negative number for an entry that has text but no line sample.
  int style;
  COLORREF colour;
};

// The legend's entries, the first column's four rows first.
std::vector<Entry> legendEntries(const InventoryProblem& p, const LedgerMath& m) {
  std::vector<Entry> entries;
  if (p.model == kEoqModel) {
    // The colours repeat those of EoqGraphItem. The last two entries are one sentence over two
    // rows, so the second has no sample of its own.
    entries = {{"ordering cost", PS_SOLID, kDarkGreen},
               {"holding cost", PS_SOLID, kBlue},
               {"annual total cost", PS_SOLID, kRed},
               {"optimal order quantity", PS_DOT, kMagenta},
               {"reorder point", PS_DOT, kBlue},
               {"minimum total cost", PS_DOT, kRed},
               {"ordering cost at EOQ", PS_DOT, kDarkGreen},
               {"AND holding cost at EOQ", -1, 0}};
  } else {
    static const COLORREF kPriceColours[] = {kDarkGreen, kBlue, kRed, kCyan};
    static const COLORREF kBreakColours[] = {kMagenta, kDarkGreen, kRed, kBlue};
    const int prices = PriceCount(p);
    // Prices and breaks are limited to four apiece, which fits the eight places of the legend.
    // They are packed without gaps: with three prices the first break takes the fourth row of the
    // first column.
    for (int i = 0; i < prices && i < 4; ++i) {
      char text[64] = "Total Cost @ $";
      AppendNumber(text, m, p.price[i], 2, i != 1);
      entries.push_back({text, PS_SOLID, kPriceColours[i]});
    }
    const int breaks = BreakCount(p);
    for (int i = 0; i < breaks && i < 4; ++i) {
      char text[64] = "Pricebreak = ";
      AppendNumber(text, m, p.breakQty[i], 3, true);
      entries.push_back({text, PS_DOT, kBreakColours[i]});
    }
  }
  return entries;
}

}  // namespace

// Returns 1 whether or not an item was filled; for another model the item stays untouched.
int GetGraphItem(GraphItem* item, int set, int index) {
  const int model = P().model;
  if (model == kEoqModel) EoqGraphItem(item, set, index);
  if (model == kDiscountModel) DiscountGraphItem(item, set, index);
  return 1;
}

// The chart begins at 43 percent of the main window's width, 430 in a window 1000 wide. The worked
// solutions take their right limit from this, and the legend repeats the same factor.
int CostChartLeft() { return static_cast<int>(0.43 * inventState().mainWidth); }

void SetUpCostChart() {
  InventState& s = inventState();
  const InventoryProblem& p = s.problem.problem;
  HWND g = s.graphWindow;
  if (g == nullptr) return;
  if (p.model == kEoqModel) {
    // The top of the cost axis is the total cost at twice the EOQ. At the EOQ ordering and holding
    // cost are equal; if both are 100, they are 50 and 200 at twice the quantity and 200 and 50 at
    // half of it, so 250 is the peak at both ends of the curve.
    SetGraph(g, 0, 2 * p.eoq[0], 0,
             p.demand * p.orderCost / (2 * p.eoq[0]) + p.eoq[0] * p.holdingCost, 0, 0, kLineSet, 1,
             kCurveSet, 0, 0, 0, 0, 0, 0);
    return;
  }
  const int n = BreakCount(p);
  // The quantity axis goes half as far again as the last break: breaks at 500 and 1000 give 1500.
  // DiscountGraphItem uses this value later as the end of its curves.
  s.chartXMax = 1.5 * p.breakQty[n > 0 ? n - 1 : 0];
  s.chartYMax = std::max(DiscountTotalCost(p, s.chartXMax, 0), DiscountTotalCost(p, 100, 0));
  // The lowest cost is sought over the EOQs of all prices, feasible or not, because the thin parts
  // of the curves reach those minima too. The axis then starts 5 percent lower, at 950 for a
  // minimum of 1000.
  double lowest = DiscountTotalCost(p, p.eoq[0], 0);
  const int prices = PriceCount(p);
  for (int i = 1; i < prices; ++i) lowest = std::min(lowest, DiscountTotalCost(p, p.eoq[i], i));
  s.chartYMin = 0.95 * lowest;
  SetGraph(g, 0, s.chartXMax, s.chartYMin, s.chartYMax, kPointSet, 0, kLineSet,
           static_cast<std::uint16_t>(n), kCurveSet, 2, 0, 0, 0, 0, 0);
}

// Adds what a step contributes to the chart already on show, so the steps build on each other.
// SetUpCostChart has to run first.
void ShowStepChart(int step) {
  InventState& s = inventState();
  HWND g = s.graphWindow;
  if (g == nullptr) return;
  const InventoryProblem& p = s.problem.problem;
  if (p.model == kEoqModel) {
    switch (step) {
      case 2:
        AddGraphLines(g, kLineSet, 1, 1);
        AddGraphCurves(g, kCurveSet, 0, 0);
        break;
      case 3:
        // The ordering curve is taken away so that the holding curve stands alone; step 4 puts it
        // back beside the total.
        ClearGraph(g, 2);
        AddGraphCurves(g, kCurveSet, 1, 1);
        break;
      case 4:
        AddGraphCurves(g, kCurveSet, 0, 0);
        AddGraphCurves(g, kCurveSet, 2, 2);
        AddGraphLines(g, kLineSet, 2, 2);
        break;
      case 5:
        AddGraphLines(g, kLineSet, 3, 3);
        break;
      default:
        break;
    }
    return;
  }
  if (p.model != kDiscountModel) return;
  const int f = FeasibleInterval(p);
  const int j = s.problem.currentInterval;
  switch (step) {
    case 1:
      AddGraphCurves(g, kCurveSet, 2, 4);
      break;
    case 2: {
      // Curves 5 to 13 belong to the third, fourth and fifth price; those the problem doesn't have
      // come back as empty curves.
      AddGraphCurves(g, kCurveSet, 5, 13);
      const int count = std::min(CountEntries(p.eoq.data(), 6), 6);
      // Without an EOQ the range would end at -1, so nothing is added.
      if (count > 0) AddGraphPoints(g, kPointSet, 0, count - 1);
      break;
    }
    case 3:
      // Curves and points are cleared, then only the feasible price is drawn again.
      ClearGraph(g, 2);
      ClearGraph(g, 0);
      AddGraphPoints(g, kPointSet, f, f);
      AddPriceCurves(g, f);
      break;
    case 4:
      ClearGraph(g, 2);
      ClearGraph(g, 0);
      // A feasible EOQ is shown as point j; otherwise the lower end of the interval is shown,
      // which is numbered five higher: interval 2 becomes point 7.
      if (InInterval(p, j, p.eoq[j])) {
        AddGraphPoints(g, kPointSet, j, j);
      } else {
        AddGraphPoints(g, kPointSet, j + 5, j + 5);
      }
      AddPriceCurves(g, j);
      break;
    case 5: {
      ClearGraph(g, 2);
      ClearGraph(g, 0);
      // Called for its effect: it leaves the cheapest interval in currentInterval, which the point
      // added next and the variable best both read. The returned quantity isn't needed.
      DiscountStepValue(s.problem, inventLedger(), 5);
      const int n = BreakCount(p);
      AddGraphPoints(g, kPointSet, 10 + n, 10 + n);
      const int best = s.problem.currentInterval;
      const int prices = PriceCount(p);
      for (int i = f; i < prices && i <= 5; ++i) {
        // The provider reads the interval from the state, so it must be set before the point is
        // added.
        s.problem.currentInterval = i;
        AddGraphPoints(g, kPointSet, 10 + i, 10 + i);
      }
      // The loop has overwritten the interval, and later drawing expects the best one there.
      s.problem.currentInterval = best;
      AddGraphCurves(g, kCurveSet, 0, 13);
      break;
    }
    default:
      break;
  }
}

void DrawChartLegend(HWND window, HDC dc) {
  InventState& s = inventState();
  const InventoryProblem& p = s.problem.problem;
  const LedgerMath& m = inventLedger();
  RECT client{};
  GetClientRect(window, &client);
  // Until the main window's size has been recorded, the client area stands in for it.
  const int W = s.mainWidth > 0 ? s.mainWidth : client.right;
  const int H = s.mainHeight > 0 ? s.mainHeight : client.bottom;
  HGDIOBJ oldFont = SelectObject(dc, s.firstFont);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  const int w = tm.tmAveCharWidth, h = tm.tmHeight;
  const int right = static_cast<int>(0.96 * W), top = static_cast<int>(0.65 * H);
  int left = static_cast<int>(0.43 * W);
  const std::vector<Entry> entries = legendEntries(p, m);
  // The second column starts 26 characters in, or right after the first
  // column's widest text where the type is wider than the characters
  // average; and the frame reaches as far left as its two columns need, so
  // that no text runs past its right edge (nor the window's).
  int widest[2] = {0, 0};
  // Both loops stop at eight entries, because widest has two columns and a column four rows.
  for (std::size_t i = 0; i < entries.size() && i < 8; ++i) {
    SIZE size{};
    GetTextExtentPoint32(dc, entries[i].text.c_str(), static_cast<int>(entries[i].text.size()),
                         &size);
    widest[i / 4] = std::max(widest[i / 4], static_cast<int>(size.cx));
  }
  // A column needs 4 characters for the line sample, its text and 1 character of gap. With w = 8
  // and a widest text of 180, that is 32 + 180 + 8 = 220, more than 26 * 8 = 208, so the second
  // column starts at 220.
  const int second = std::max(26 * w, 4 * w + widest[0] + w);
  left = std::max(0, std::min(left, right - (second + 4 * w + widest[1] + w)));
  MoveToEx(dc, left, top, nullptr);
  LineTo(dc, static_cast<int>(0.96 * W), top);
  LineTo(dc, static_cast<int>(0.96 * W), H);
  LineTo(dc, left, H);
  LineTo(dc, left, top);
  TextOut(dc, left + w, top + 1, "Legend:", 7);
  for (std::size_t i = 0; i < entries.size() && i < 8; ++i) {
    const int column = static_cast<int>(i) / 4;
    const int row = static_cast<int>(i) % 4;
    const int x = left + (column == 0 ? w : second);
    // Rows are two text heights apart, starting one below the frame's top for the heading: row 2
    // stands at 5h.
    const int y = top + (2 * row + 1) * h;
    if (entries[i].style >= 0) {
      HPEN pen = CreatePen(entries[i].style, 1, entries[i].colour);
      HGDIOBJ old = SelectObject(dc, pen);
      MoveToEx(dc, x, y + h / 2, nullptr);
      LineTo(dc, x + 3 * w, y + h / 2);
      // The old pen goes back first, since GDI can't delete a pen that is still selected.
      SelectObject(dc, old);
      DeleteObject(pen);
    }
    TextOut(dc, x + 4 * w, y, entries[i].text.c_str(), static_cast<int>(entries[i].text.size()));
  }
  SelectObject(dc, oldFont);
}

// Stands in front of the graph window's own procedure and passes messages on to graphProc.
// Keyboard focus is sent back to the main window, so that a click on the chart doesn't take typing
// away from the lesson.
LRESULT LnGrphSubProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  InventState& s = inventState();
  if (msg == WM_SETFOCUS) {
    SetFocus(lessons::lessonState().mainWindow);
    return CallWindowProc(s.graphProc, hwnd, msg, wParam, lParam);
  }
  if (msg == WM_PAINT) {
    CallWindowProc(s.graphProc, hwnd, msg, wParam, lParam);
    return 1;
  }
  return CallWindowProc(s.graphProc, hwnd, msg, wParam, lParam);
}

std::string ModeName() {
  return lessons::lessonState().mode == kCertification ? "certification" : "practice";
}

// Records the problem as shown, under step 0, with its numbers in a table of name and text. The
// zero-based problemIndex is written counting from 1.
void WriteShownProblem() {
  InventState& s = inventState();
  const InventoryProblem& p = s.problem.problem;
  const LedgerMath& m = inventLedger();
  platform::transcript::Shown shown;
  shown.mode = ModeName();
  shown.problem = lessons::lessonState().problemIndex + 1;
  shown.step = 0;
  shown.text = p.statement;
  // The problem's numbers as its statement gives them.
  platform::transcript::Table data{"data", {}};
  auto row = [&](const char* name, double v, int decimals) {
    char text[64] = {};
    AppendNumber(text, m, v, decimals, true);
    data.rows.push_back({name, text});
  };
  data.rows.push_back({"number", std::to_string(s.problemNumber)});
  data.rows.push_back({"model", p.model == kEoqModel ? "eoq" : "discount"});
  row("D", p.demand, 4);
  row("S", p.orderCost, 4);
  row(p.model == kDiscountModel && p.holdingType == kPriceHolding ? "I" : "H", p.holdingCost, 4);
  if (p.model == kEoqModel) {
    row("W", p.workDays, 0);
    row("L", p.leadTime, 0);
  } else {
    // Prices and breaks repeat the same row name, so their order in the table tells them apart.
    for (int i = 0; i < PriceCount(p); ++i) row("P", p.price[i], 2);
    for (int i = 0; i < BreakCount(p); ++i) row("B", p.breakQty[i], 0);
  }
  shown.tables.push_back(std::move(data));
  platform::transcript::write(shown);
}

// Step, strikes and correct count are taken from the state at the moment of the call, so whether
// they include this answer depends on when the caller updates them.
void WriteJudged(const std::string& question, const std::string& typed,
                 platform::transcript::Verdict verdict, const std::string& message) {
  const InventState& s = inventState();
  platform::transcript::Judged judged;
  judged.mode = ModeName();
  judged.problem = lessons::lessonState().problemIndex + 1;
  judged.step = s.step;
  judged.question = question;
  judged.typed = typed;
  judged.verdict = verdict;
  judged.message = message;
  judged.strikes = lessons::lessonState().strikes;
  judged.correctCount = s.correctCount;
  platform::transcript::write(judged);
}

}  // namespace inventory
