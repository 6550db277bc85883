// The ten economic-order-quantity word problems (0-3 and 14-19): their
// random data, statements and second hints.
#include <cmath>

#include "lessons/invent/engine/bank_internal.h"
#include "lessons/invent/engine/text_buffer.h"

namespace inventory {
namespace {

using bank_detail::AddNumberToRow;
using bank_detail::AddToRow;
using bank_detail::SetRow;
using bank_detail::TextValue;
using bank_detail::ValueKind;

// The bounds count steps of scale, not final amounts: {240, 360, .25} draws a whole number from
// 240 to 360 and yields 60.00 to 90.00 in quarters.
struct Range {
  int low;
  int high;
  double scale;
};

// A range whose letter is missing from drawOrder is not read, so such rows leave u at zeros. A new
// problem needs a row here and a case in ComposeEoqStatement, and one with a unit cost also needs
// its own line at the end of GenerateEoqProblem.
struct EoqSpec {
  int number;
  // D and S must stand before H, because drawing H also computes the order quantity from both.
  // Problem 15 needs W before D as well, since its demand is multiplied by the work days.
  const char* drawOrder;  // letters D S H W L U in the order drawn
  Range d, s, h, w, l, u;
  const char* itemA;
  const char* itemB;
  const char* annualLabel;
};

// clang-format off
const EoqSpec kEoqSpecs[] = {
  {0, "DSHWL", {7000, 12000, 1}, {240, 360, .25}, {12, 40, .25}, {270, 320, 1}, {2, 4, 1}, {0, 0, 0},
   "Q* = optimal number of microwave", "        oven covers to order", "units produced annually = "},
  {1, "DSHWL", {450, 1200, 1}, {32, 64, .25}, {10, 40, .05}, {275, 330, 1}, {2, 4, 1}, {0, 0, 0},
   "Q* = optimal number of spools", "        of speaker wire to order", "units sold annually = "},
  {2, "DSHWL", {5000, 10000, 1}, {80, 140, .25}, {180, 260, .25}, {280, 345, 1}, {2, 4, 1}, {0, 0, 0},
   "Q* = optimal number of", "        car stereos to buy", "units sold annually = "},
  {3, "DSHWL", {7500, 11500, 1}, {100, 160, .25}, {10, 60, .05}, {270, 315, 1}, {2, 4, 1}, {0, 0, 0},
   "Q* = optimal number of hard", "        disk drives to buy", "units used annually = "},
  {14, "DSHWL", {1200, 1400, 1}, {80, 180, .25}, {12, 32, .25}, {355, 365, 1}, {2, 5, 1}, {0, 0, 0},
   "Q* = optimal number of bags", "        of sugar to buy", "units produced annually = "},
  {15, "WDSHL", {160, 260, .25}, {72, 144, .25}, {12, 28, .25}, {315, 340, 1}, {2, 4, 1}, {0, 0, 0},
   "Q* = optimal # of gallons", "        of fuel to buy", "units produced annually = "},
  {16, "DSHWLU", {10000, 24500, 1}, {64, 104, .25}, {25, 60, .01}, {332, 365, 1}, {2, 5, 1}, {12, 26, .01},
   "Q* = optimal number of", "        paper bags to buy", "units needed annually = "},
  {17, "WDSHLU", {200, 300, 1}, {40, 80, .25}, {4, 10, .25}, {300, 350, 1}, {2, 5, 1}, {20, 45, .01},
   "Q* = optimal number of", "        boxes to buy", "units produced annually = "},
  {18, "WDSHL", {27000, 30000, 1}, {160, 254, .25}, {28, 60, .25}, {270, 320, 1}, {2, 5, 1}, {0, 0, 0},
   "Q* = optimal number of", "        headlights to order", "units produced annually = "},
  {19, "WDSHLU", {27000, 30000, 1}, {160, 268, .25}, {20, 48, .25}, {300, 345, 1}, {2, 5, 1}, {6, 10, .01},
   "Q* = optimal number of", "        spark plugs to order", "units produced annually = "},
};
// clang-format on

const EoqSpec* FindEoqSpec(int number) {
  // The numbers jump from 3 to 14, so a row is searched for, not indexed: problem 14 sits at index
  // 4.
  for (const EoqSpec& s : kEoqSpecs) {
    if (s.number == number) return &s;
  }
  return nullptr;
}

double DrawScaled(const LedgerMath& m, const Range& r) { return m.randint(r.high, r.low) * r.scale; }

}  // namespace

// Draws the data that the statement, the hints and the step answers read later, so it has to run
// before them. An unknown number returns before anything is changed.
void GenerateEoqProblem(ProblemContext& c, InventoryBank& bank, const LedgerMath& m, int number) {
  const EoqSpec* spec = FindEoqSpec(number);
  if (spec == nullptr) return;
  InventoryProblem& p = c.problem;
  SetText(bank.unitPhrase, "");
  double unitCost = 0;
  // Each letter takes one number from randint, so reordering a string also changes which random
  // number lands in which field.
  for (const char* letter = spec->drawOrder; *letter != '\0'; ++letter) {
    switch (*letter) {
      case 'D':
        // For problem 15 a draw of 200 means 50 a day; with 320 work days the demand becomes
        // 16000.
        p.demand = DrawScaled(m, spec->d);
        // The fuel problem draws the daily use; the demand is a year of it.
        if (number == 15) p.demand *= p.workDays;
        break;
      case 'S':
        p.orderCost = DrawScaled(m, spec->s);
        break;
      case 'H':
        p.holdingCost = DrawScaled(m, spec->h);
        // Kept as a whole number, and steps 2 to 4 of EoqStepValue build on this rounded value.
        // With D = 9000, S = 80 and H = 8 the root is 424.26 and 424 is stored. The h ranges all
        // start above zero, so the division is defined.
        p.eoq[0] = m.round(std::sqrt(2.0 * p.demand * p.orderCost / p.holdingCost), 0);
        break;
      case 'W':
        p.workDays = DrawScaled(m, spec->w);
        break;
      case 'L':
        p.leadTime = DrawScaled(m, spec->l);
        break;
      case 'U':
        unitCost = DrawScaled(m, spec->u);
        break;
    }
  }
  // The unit cost is kept in the bank, one field per problem, for ComposeEoqStatement to read;
  // drawing another problem leaves these three fields as they were.
  if (number == 16) bank.unitCost16 = unitCost;
  if (number == 17) bank.unitCost17 = unitCost;
  if (number == 19) bank.unitCost19 = unitCost;
  // StepAnswer picks the EOQ formulas over the discount ones by this value.
  p.model = kEoqModel;
}

namespace bank_detail {

// The values go in as an ordered list, and the order differs from problem to problem, so it has to
// be checked case by case when a text changes.
void ComposeEoqStatement(ProblemContext& c, const InventoryBank& bank, const LedgerMath& m,
                         int number) {
  InventoryProblem& p = c.problem;
  const TextValue D{p.demand, ValueKind::Count};
  const TextValue S{p.orderCost, ValueKind::Money};
  const TextValue H{p.holdingCost, ValueKind::Money};
  const TextValue W{p.workDays, ValueKind::Count};
  const TextValue L{p.leadTime, ValueKind::Count};
  switch (number) {
    case 0:
      ComposeStatement(p, m, 5000, {D, L, S, H, W});
      break;
    case 1:
      ComposeStatement(p, m, 5008, {D, S, H, L, W});
      break;
    case 2:
      ComposeStatement(p, m, 5016, {D, W, L, S, H});
      break;
    case 3:
      ComposeStatement(p, m, 5024, {D, S, H, W, L});
      break;
    case 14:
      ComposeStatement(p, m, 5179, {D, S, L, H, W});
      break;
    case 15:
      // Only the yearly demand is stored, so the daily use is recovered by division: 16000 / 320 =
      // 50. The work days must have been drawn by now.
      ComposeStatement(p, m, 5186, {W, {p.demand / p.workDays, ValueKind::Count}, H, S, L});
      break;
    case 16:
      // The unit cost appears in the statement only; no EOQ step formula uses it.
      ComposeStatement(p, m, 5199, {D, S, L, {bank.unitCost16, ValueKind::Money}, H, W});
      break;
    case 17:
      ComposeStatement(p, m, 5208, {D, {bank.unitCost17, ValueKind::Money}, H, S, L, W});
      break;
    case 18:
      ComposeStatement(p, m, 5216, {D, H, S, L, W});
      break;
    case 19:
      ComposeStatement(p, m, 5224, {D, {bank.unitCost19, ValueKind::Money}, H, S, L, W});
      break;
    default:
      break;
  }
}

// Each step's hint lists the inputs of the matching EoqStepValue formula. The hint is started
// before the check, so even a bad number or step ends with a row of text.
void WriteEoqHint(ProblemContext& c, const LedgerMath& m, int number, int step) {
  InventoryProblem& p = c.problem;
  StartSecondHint(p);
  const EoqSpec* spec = FindEoqSpec(number);
  if (spec == nullptr || step < 1 || step > 5) {
    SetRow(p, 1, "No hint for this section.");
    return;
  }
  const bool sugar = number == 14;
  const char* costLabel = sugar ? "     cost for EOQ = " : "     cost for the EOQ = ";
  const char* daysLabel = sugar ? "workdays per year = " : "work days per year = ";
  // The label has to be set before the number is added to the same row.
  auto labelled = [&](int row, const char* label, double value, int decimals) {
    SetRow(p, row, label);
    AddNumberToRow(p, m, row, value, decimals, true);
  };
  switch (step) {
    case 1: {
      SetRow(p, 1, spec->itemA);
      SetRow(p, 2, spec->itemB);
      // Problem 15 spends two rows on demand, which pushes S and H to rows 5 and 6 instead of 4
      // and 5.
      int row = 3;
      if (number == 15) {
        SetRow(p, 3, "D = gall/day  x  # of days used");
        labelled(4, "    = ", p.demand, 3);
        row = 5;
      } else {
        labelled(3, "D = ", p.demand, 3);
        row = 4;
      }
      labelled(row, "S = ", p.orderCost, 3);
      labelled(row + 1, "H = ", p.holdingCost, 3);
      break;
    }
    case 2:
      labelled(2, "D = ", p.demand, 3);
      labelled(3, "S = ", p.orderCost, 3);
      labelled(4, "Q* = ", p.eoq[0], 0);
      break;
    case 3:
      labelled(2, "Q* = ", p.eoq[0], 0);
      labelled(3, "H = ", p.holdingCost, 3);
      break;
    case 4:
      SetRow(p, 1, "annual ordering");
      // The two costs shown here add up to the answer of step 4. Each is shown to 2 decimals, so
      // their sum is off by about 0.01 at most, well inside the 0.2 tolerance.
      labelled(2, costLabel, EoqStepValue(p, m, 2), 2);
      SetRow(p, 3, "annual holding");
      labelled(4, costLabel, EoqStepValue(p, m, 3), 2);
      break;
    case 5:
      labelled(1, spec->annualLabel, p.demand, 3);
      labelled(2, daysLabel, p.workDays, 3);
      labelled(3, "lead time = ", p.leadTime, 3);
      AddToRow(p, 3, " days");
      break;
    default:
      break;
  }
}

}  // namespace bank_detail
}  // namespace inventory
