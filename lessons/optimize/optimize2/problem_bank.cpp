/*
 * Draws the numbers of five word problems and turns them into a linear programme and the text the
 * student reads. ComposeProblem finds a problem number through the order that ChooseProblemOrder
 * stored, and ComposeNumber passes it to a composer. Each composer first runs its model step,
 * which fills one value struct of the bank and the LpProblem, then writes the text from that
 * struct. The values stay in the bank for the hint writers until the same problem is composed
 * again, so hints must be asked for before that.
 */
#include "lessons/optimize/optimize2/problem_bank.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "lessons/lib/ledger.h"

namespace optimize2 {

using formulation::AddConstraint;
using formulation::Dbl;
using formulation::Int;
using formulation::kAtLeast;
using formulation::kAtMost;
using formulation::LpProblem;
using formulation::LpRow;
using formulation::Money;
using formulation::Trim2;

namespace {

// Inside this file the plain name is the one-character string; the character it is made from needs
// the formulation qualifier.
const std::string kBreak(1, formulation::kBreak);
// Starts a new line indented by five blanks. It uses kBreak and so has to be defined after it.
const std::string kParagraph = kBreak + "     ";

// For values held as double that are whole by construction, such as 65 percent or 4500 hours.
std::string whole(double v) { return Dbl(v, 0, false); }
std::string trim5(double v) { return Dbl(v, 5, true); }

// Restarts the count at zero, so a table from the problem before is overwritten; slots beyond the
// new count are not touched. There is no bounds check: the arrays in LpProblem must hold the
// longest table, which is the 29 entries of the furniture problem.
void parameters(LpProblem& p, std::initializer_list<std::pair<double, const char*>> table) {
  p.parameterCount = 0;
  for (const auto& [value, text] : table) {
    p.parameterValue[static_cast<std::size_t>(p.parameterCount)] = value;
    p.parameterText[static_cast<std::size_t>(p.parameterCount)] = text;
    ++p.parameterCount;
  }
}

// The position in the list is the variable's slot, so the texts must come in the same order as the
// coefficients in each row. variableCount is not set here; each model sets it itself.
void variables(LpProblem& p, std::initializer_list<const char*> texts) {
  std::size_t k = 0;
  for (const char* t : texts) p.variableText[k++] = t;
}

}  // namespace

// An empty function, such as the nullptr Optimize2Lesson passes, is replaced by lessons::RandInt.
// A caller can supply its own source to fix the numbers. The high bound comes first, then the low
// one.
ProblemBank::ProblemBank(Draw draw) : draw_(std::move(draw)) {
  if (!draw_) draw_ = [](int high, int low) { return lessons::RandInt(high, low); };
}

void ProblemBank::ChooseProblemOrder() {
  // Each order contains every number from 3 to 7 exactly once, so no problem returns within one
  // pass through the five places.
  static constexpr std::array<std::array<int, 5>, 5> kOrders{
      {{3, 4, 5, 7, 6}, {7, 6, 5, 4, 3}, {4, 7, 6, 3, 5}, {5, 7, 3, 6, 4}, {7, 5, 3, 4, 6}}};
  int r = draw(4, 0);
  // A supplied draw function may return something outside the bounds; the first order is then used
  // instead of indexing past the table.
  if (r < 0 || r > 4) r = 0;
  problemOrder = kOrders[static_cast<std::size_t>(r)];
}

// The index is a place from 0 to 4, and problemOrder turns it into a number. With any other index
// the result is false and the problem is left as it was.
bool ProblemBank::ComposeProblem(int index, LpProblem& problem) {
  if (index < 0 || index > 4) return false;
  return ComposeNumber(problemOrder[static_cast<std::size_t>(index)], problem);
}

// Composes by problem number, whatever the chosen order is. A number outside 3 to 7 gives false
// without touching the problem.
bool ProblemBank::ComposeNumber(int number, LpProblem& problem) {
  switch (number) {
    case 3:
      ComposePrintingProblem(problem);
      return true;
    case 4:
      ComposeFurnitureProblem(problem);
      return true;
    case 5:
      ComposeFigurineProblem(problem);
      return true;
    case 6:
      ComposeFeedMixProblem(problem);
      return true;
    case 7:
      ComposeCropProblem(problem);
      return true;
    default:
      return false;
  }
}

// --- problem 3: printing job mix ---

void ProblemBank::MakePrintingModel(LpProblem& p) {
  // A reference to the bank's own struct, not a local copy: the composer and the hint writer read
  // these values after this method has returned.
  PrintingValues& v = printing;
  // Percentages in steps of five: 55 to 75, 35 to 55 and 20 to 40. Neighbouring ranges overlap,
  // for example at 55, so DrawExcept is given the earlier values to keep the three apart.
  v.m1 = draw(15, 11) * 5.0;
  v.m2 = formulation::DrawExcept([&] { return draw(11, 7) * 5.0; }, {v.m1});
  v.m3 = formulation::DrawExcept([&] { return draw(8, 4) * 5.0; }, {v.m1, v.m2});
  v.h1 = draw(320, 240) * 5;
  v.h2 = draw(170, 130) * 5;
  v.h3 = draw(80, 40) * 5;
  v.c1 = draw(4, 2) * 0.01;
  v.c2 = draw(8, 5) * 0.01;
  v.c3 = draw(22, 16) * 0.01;
  // The hours leave ample room for the minimums. Even 600000 pages at 1200 an hour, 330000 at 650
  // and 80000 at 200 take about 1408 hours, while w is at least 4000.
  v.w = draw(50, 40) * 100.0;
  v.o1 = draw(800, 750) * 1000;
  v.o2 = draw(600, 500) * 1000;
  v.o3 = draw(200, 100) * 1000;
  // The rates are integers, so the 1.0 is needed: 1 / v.h1 would be an integer division and give
  // 0. A rate of 1500 pages an hour becomes about 0.00067 hours a page.
  v.t1 = 1.0 / v.h1;
  v.t2 = 1.0 / v.h2;
  v.t3 = 1.0 / v.h3;
  // Turns the percentage into pages, as the row needs them: 65 percent of an order of 780000 is a
  // minimum of 507000.
  v.b1 = (0.01 * v.m1) * v.o1;
  v.b2 = (0.01 * v.m2) * v.o2;
  v.b3 = (0.01 * v.m3) * v.o3;
  // Both the figures in the text and the derived ones, hours per page and minimum pages, go into
  // the table, because a student may work with either.
  parameters(
      p,
      {{v.o1, "number of one-sided, one-color pages ordered"},
       {v.o2, "number of double-sided, one-color pages ordered"},
       {v.o3, "number of one-sided, four-color pages ordered"},
       {v.c1, "cost to print a one-sided, one-color page"},
       {v.c2, "cost to print a double-sided, one-color page"},
       {v.c3, "cost to print a one-sided, four-color page"},
       {v.w, "number of hours of wages allocated for the coming month"},
       {v.m1, "percent of one-sided, one-color pages that must be printed"},
       {v.m2, "percent of double-sided, one-color pages that must be printed"},
       {v.m3, "percent of one-sided, four-color pages that must be printed"},
       {static_cast<double>(v.h1), "number of one-sided, one-color pages printed in one hour"},
       {static_cast<double>(v.h2), "number of double-sided, one-color pages printed in one hour"},
       {static_cast<double>(v.h3), "number of one-sided, four-color pages printed in one hour"},
       {v.t1, "number of hours to print a single one-sided, one-color page"},
       {v.t2, "number of hours to print a single double-sided, one-color page"},
       {v.t3, "number of hours to print a single one-sided, four-color page"},
       {v.b1, "minimum number of one-sided, one-color pages to print"},
       {v.b2, "minimum number of double-sided, one-color pages to print"},
       {v.b3, "minimum number of one-sided, four-color pages to print"}});
  // Has to come before the objective and the rows are set, since it clears what the last problem
  // left there. The parameter table filled just above is kept.
  formulation::ClearKeepingParameters(p);
  // The objective has neither a relation nor a right side, hence the two zeros after the
  // coefficients.
  p.objective = formulation::MakeRow({v.c1, v.c2, v.c3}, 0, 0);
  // The last argument is the kind by which the hint writer chooses its questions, and the name is
  // split there at its last blank. A new name must therefore still end in "minimum" or "maximum".
  AddConstraint(p, formulation::MakeRow({1}, kAtLeast, v.b1), "one-sided, one-color page minimum",
                3);
  // A coefficient's place decides its variable, so the leading zero moves the 1 to the second one.
  // Trailing variables that don't occur are simply left out.
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtLeast, v.b2),
                "double-sided, one-color page minimum", 3);
  AddConstraint(p, formulation::MakeRow({0, 0, 1}, kAtLeast, v.b3),
                "one-sided, four-color page minimum", 3);
  // No more pages can be printed than were ordered. Since each minimum is a percentage below 100
  // of the same order, it never exceeds this limit.
  AddConstraint(p, formulation::MakeRow({1}, kAtMost, v.o1), "one-sided, one-color page maximum",
                3);
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtMost, v.o2),
                "double-sided, one-color page maximum", 3);
  AddConstraint(p, formulation::MakeRow({0, 0, 1}, kAtMost, v.o3),
                "one-sided, four-color page maximum", 3);
  // Hours per page times pages gives hours, the unit of v.w. It is the one row that joins all
  // three page types.
  AddConstraint(p, formulation::MakeRow({v.t1, v.t2, v.t3}, kAtMost, v.w), "working hours", 1);
  p.variableCount = 3;
  p.sense = formulation::kMinimize;
  p.objectiveBySolution = 0;
  variables(p, {"the number of one-sided, one-color pages to print",
                "the number of double-sided, one-color pages to print",
                "the number of one-sided, four-color pages to print"});
}

void ProblemBank::ComposePrintingProblem(LpProblem& p) {
  MakePrintingModel(p);
  const PrintingValues& v = printing;
  // The text gives percentages and pages per hour, not the numbers of the rows. Finding the
  // minimum pages and the hours per page is the student's work, and the hints walk through it.
  p.problemText =
      "   Halverd Press has fallen behind on its printing jobs.  Its press can print "
      "one-sided or double-sided pages in one color, and one-sided pages in four colors.  "
      "The orders waiting to be printed are " +
      Int(v.o1) + " one-sided, one-color pages, " + Int(v.o2) +
      " double-sided, one-color pages and " + Int(v.o3) +
      " one-sided, four-color pages.  It costs $" + Money(v.c1) +
      " to print a one-sided, one-color page, $" + Money(v.c2) +
      " to print a double-sided, one-color page and $" + Money(v.c3) +
      " to print a one-sided, four-color page." + kParagraph +
      "The manager would like to minimize the printing costs for the coming month.  Wages have "
      "been committed for " +
      whole(v.w) + " hours of press time.  In one hour the press prints " + Int(v.h1) +
      " one-sided, one-color pages, " + Int(v.h2) + " double-sided, one-color pages or " +
      Int(v.h3) + " one-sided, four-color pages.  At least " + whole(v.m1) +
      "% of the one-sided, one-color order, " + whole(v.m2) +
      "% of the double-sided, one-color order and " + whole(v.m3) +
      "% of the one-sided, four-color order must be printed this month.  The manager wishes to "
      "use as many of the allocated hours during the month as possible.  How many pages of each "
      "type should be printed?";
}

// --- problem 4: furniture production ---

void ProblemBank::MakeFurnitureModel(LpProblem& p) {
  FurnitureValues& v = furniture;
  // Prices in steps of five dollars. The upholstered chair (175 to 300) and the kitchen table (150
  // to 275) share a range, so the table's price excludes the chair's.
  v.sp[0] = draw(120, 90) * 5.0;
  v.sp[1] = draw(60, 35) * 5.0;
  v.sp[2] = draw(25, 12) * 5.0;
  v.sp[3] = formulation::DrawExcept([&] { return draw(55, 30) * 5.0; }, {v.sp[1]});
  // Draws five different department totals between 2875 and 3250 hours. The inner loop repeats
  // until a value differs from those already stored; with 76 possible values this ends quickly,
  // but a draw function that always returned the same number would never leave it.
  for (std::size_t i = 0; i < 5; ++i) {
    while (true) {
      const int a = draw(650, 575) * 5;
      bool clash = false;
      for (std::size_t j = 0; j < i; ++j) clash = clash || v.A[j] == a;
      if (!clash) {
        v.A[i] = a;
        break;
      }
    }
  }
  // Times are whole numbers of quarter hours. Multiples of 0.25 are exact in binary, so the
  // excluded values can be compared without rounding trouble.
  v.cut[0] = draw(26, 21) * 0.25;
  v.cut[1] = draw(20, 16) * 0.25;
  v.cut[2] = formulation::DrawExcept([&] { return draw(20, 16) * 0.25; }, {v.cut[1]});
  v.cut[3] = formulation::DrawExcept([&] { return draw(30, 25) * 0.25; }, {v.cut[0]});
  v.dr[0] = draw(8, 5) * 0.25;
  v.dr[1] = draw(3, 1) * 0.25;
  // Of 0.5, 0.75, 1.0 and 1.25 both 1.0 and the upholstered chair's time are ruled out. If that
  // chair takes 0.5, then 0.75 and 1.25 remain.
  v.dr[2] = formulation::DrawExcept([&] { return draw(5, 2) * 0.25; }, {v.dr[1], 1.0});
  v.dr[3] = formulation::DrawExcept([&] { return draw(8, 5) * 0.25; }, {v.dr[0], v.dr[2]});
  v.as[0] = draw(17, 13) * 0.25;
  v.as[1] = draw(12, 9) * 0.25;
  v.as[2] = formulation::DrawExcept([&] { return draw(12, 9) * 0.25; }, {v.as[1]});
  v.as[3] = formulation::DrawExcept([&] { return draw(17, 13) * 0.25; }, {v.as[0]});
  // The upholstering and finishing times overlap with the cutting times and each other, so each
  // draw lists the earlier values it could meet. This makes the order of these lines matter: a
  // value must be drawn before it is excluded.
  v.up1 = formulation::DrawExcept([&] { return draw(32, 26) * 0.25; }, {v.cut[0], v.cut[3]});
  v.up2 = formulation::DrawExcept([&] { return draw(36, 28) * 0.25; }, {v.up1, v.cut[3]});
  v.fi3 = formulation::DrawExcept([&] { return draw(36, 28) * 0.25; }, {v.up1, v.up2, v.cut[3]});
  v.fi4 = draw(44, 37) * 0.25;
  // Finishing a kitchen table can take exactly 10 or 11 hours, which are also possible minimums,
  // so fi4 is excluded here. These minimums are small beside the hours: at the top of all ranges
  // they need 422.5 hours of cutting, with at least 2875 available.
  v.d[0] = formulation::DrawExcept([&] { return draw(15, 10); }, {v.fi4});
  v.d[1] =
      formulation::DrawExcept([&] { return draw(15, 10); }, {static_cast<double>(v.d[0]), v.fi4});
  v.d[2] = draw(20, 16);
  v.d[3] = formulation::DrawExcept([&] { return draw(20, 16); }, {static_cast<double>(v.d[2])});
  // Widens the integers placed in braced lists of doubles. A right side such as v.A[0] is an
  // ordinary argument and converts without help.
  auto dd = [](int x) { return static_cast<double>(x); };
  parameters(p, {{v.cut[0], "number of hours of cutting time required for an upholstered sofa"},
                 {v.cut[1], "number of hours of cutting time required for an upholstered chair"},
                 {v.cut[2], "number of hours of cutting time required for a kitchen chair"},
                 {v.cut[3], "number of hours of cutting time required for a kitchen table"},
                 {v.dr[0], "number of hours of drilling time required for an upholstered sofa"},
                 {v.dr[1], "number of hours of drilling time required for an upholstered chair"},
                 {v.dr[2], "number of hours of drilling time required for a kitchen chair"},
                 {v.dr[3], "number of hours of drilling time required for a kitchen table"},
                 {v.as[0], "number of hours of assembling time required for an upholstered sofa"},
                 {v.as[1], "number of hours of assembling time required for an upholstered chair"},
                 {v.as[2], "number of hours of assembling time required for a kitchen chair"},
                 {v.as[3], "number of hours of assembling time required for a kitchen table"},
                 {v.up1, "number of hours of upholstering time required for an upholstered sofa"},
                 {v.up2, "number of hours of upholstering time required for an upholstered chair"},
                 {v.fi3, "number of hours of finishing time required for a kitchen chair"},
                 {v.fi4, "number of hours of finishing time required for a kitchen table"},
                 {dd(v.d[0]), "minimum number of upholstered sofas the company must produce"},
                 {dd(v.d[1]), "minimum number of upholstered chairs the company must produce"},
                 {dd(v.d[2]), "minimum number of kitchen chairs the company must produce"},
                 {dd(v.d[3]), "minimum number of kitchen tables the company must produce"},
                 {dd(v.A[0]), "maximum number of hours of cutting time available"},
                 {dd(v.A[1]), "maximum number of hours of drilling time available"},
                 {dd(v.A[2]), "maximum number of hours of assembling time available"},
                 {dd(v.A[3]), "maximum number of hours of upholstering time available"},
                 {dd(v.A[4]), "maximum number of hours of finishing time available"},
                 {v.sp[0], "amount of revenue from an upholstered sofa"},
                 {v.sp[1], "amount of revenue from an upholstered chair"},
                 {v.sp[2], "amount of revenue from a kitchen chair"},
                 {v.sp[3], "amount of revenue from a kitchen table"}});
  formulation::ClearKeepingParameters(p);
  p.objective = formulation::MakeRow({v.sp[0], v.sp[1], v.sp[2], v.sp[3]}, 0, 0);
  // The five department rows come first and in this order; each name is used as a word in a
  // question, as in "hours of cutting time".
  AddConstraint(p, formulation::MakeRow({v.cut[0], v.cut[1], v.cut[2], v.cut[3]}, kAtMost, v.A[0]),
                "cutting", 1);
  AddConstraint(p, formulation::MakeRow({v.dr[0], v.dr[1], v.dr[2], v.dr[3]}, kAtMost, v.A[1]),
                "drilling", 1);
  AddConstraint(p, formulation::MakeRow({v.as[0], v.as[1], v.as[2], v.as[3]}, kAtMost, v.A[2]),
                "assembling", 1);
  // Only the two upholstered products pass through this department. The finishing row is its
  // counterpart, with two leading zeros that skip to the kitchen products.
  AddConstraint(p, formulation::MakeRow({v.up1, v.up2}, kAtMost, v.A[3]), "upholstering", 1);
  AddConstraint(p, formulation::MakeRow({0, 0, v.fi3, v.fi4}, kAtMost, v.A[4]), "finishing", 1);
  // These four must remain rows 5 to 8, in variable order, because the furniture hints take the
  // product names from there. The name is the singular product, to which the hint writer adds an
  // s.
  AddConstraint(p, formulation::MakeRow({1}, kAtLeast, v.d[0]), "upholstered sofa", 2);
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtLeast, v.d[1]), "upholstered chair", 2);
  AddConstraint(p, formulation::MakeRow({0, 0, 1}, kAtLeast, v.d[2]), "kitchen chair", 2);
  AddConstraint(p, formulation::MakeRow({0, 0, 0, 1}, kAtLeast, v.d[3]), "kitchen table", 2);
  p.variableCount = 4;
  p.sense = formulation::kMaximize;
  p.objectiveBySolution = 0;
  variables(
      p, {"the number of upholstered sofas to build", "the number of upholstered chairs to build",
          "the number of kitchen chairs to build", "the number of kitchen tables to build"});
}

void ProblemBank::ComposeFurnitureProblem(LpProblem& p) {
  MakeFurnitureModel(p);
  const FurnitureValues& v = furniture;
  // The third entry speaks of a set, as the furniture hints do when they ask for building time.
  // The orders and prices further down name the kitchen chair itself.
  static constexpr const char* kProducts[] = {"upholstered sofa", "upholstered chair",
                                              "set of kitchen chairs", "kitchen table"};
  std::string t =
      "     A furniture company makes four types of furniture:  upholstered sofas, upholstered "
      "chairs, kitchen chairs, and kitchen tables.  There are five processes that the furniture "
      "may go through as it is built.  The departments are cutting, drilling, assembling, "
      "upholstering and finishing.";
  for (std::size_t k = 0; k < 4; ++k) {
    t += kParagraph + "Building a" + (k == 0 ? "n " : " ") + kProducts[k] + " takes " +
         Trim2(v.cut[k]) + " hours of cutting, " + Trim2(v.dr[k]) + " hours of drilling, " +
         Trim2(v.as[k]) + " hours of assembling and ";
    // The last process depends on the product: slots 0 and 1 end with upholstering (up1, up2),
    // slots 2 and 3 with finishing (fi3, fi4). The first three processes are common to all.
    if (k < 2)
      t += Trim2(k == 0 ? v.up1 : v.up2) + " hours of upholstering.";
    else
      t += Trim2(k == 2 ? v.fi3 : v.fi4) + " hours of finishing.";
  }
  t += kParagraph + "Next month there are " + Int(v.A[0]) + " hours of cutting, " + Int(v.A[1]) +
       " hours of drilling, " + Int(v.A[2]) + " hours of assembling, " + Int(v.A[3]) +
       " hours of upholstering and " + Int(v.A[4]) +
       " hours of finishing available.  The company has orders for at least " + Int(v.d[0]) +
       " upholstered sofas, " + Int(v.d[1]) + " upholstered chairs, " + Int(v.d[2]) +
       " kitchen chairs and " + Int(v.d[3]) + " kitchen tables.  An upholstered sofa sells for $" +
       Trim2(v.sp[0]) + ", an upholstered chair for $" + Trim2(v.sp[1]) +
       ", a kitchen chair for $" + Trim2(v.sp[2]) + " and a kitchen table for $" + Trim2(v.sp[3]) +
       ".  How many of each type of furniture should the company produce in order to generate "
       "the largest revenue?";
  p.problemText = t;
}

// --- problem 5: porcelain figurines ---

void ProblemBank::MakeFigurineModel(LpProblem& p) {
  FigurineValues& v = figurine;
  auto dd = [](int x) { return static_cast<double>(x); };
  // The dog and pig minimums share the range 13 to 18, so the second excludes the first. The
  // elephant's range, 7 to 12, lies below both and needs no exclusion.
  v.d1 = draw(18, 13);
  v.d2 = formulation::DrawExcept([&] { return draw(18, 13); }, {dd(v.d1)});
  v.d3 = draw(12, 7);
  // Prices in steps of 25 dollars: dog and pig between 250 and 350, elephant from 450 to 575, so
  // the elephant is always the dearest.
  v.sp1 = draw(14, 10) * 25.0;
  v.sp2 = formulation::DrawExcept([&] { return draw(14, 10) * 25.0; }, {v.sp1});
  v.sp3 = draw(23, 18) * 25.0;
  v.x1 = draw(5, 2);
  v.x2 = formulation::DrawExcept([&] { return static_cast<double>(draw(5, 2)); }, {v.x1});
  // An elephant takes 6 to 8 mixing hours, more than the 2 to 5 of a dog or pig. d3 is excluded
  // because it can be 7 or 8 too.
  v.x3 = formulation::DrawExcept([&] { return static_cast<double>(draw(8, 6)); }, {dd(v.d3)});
  v.y1 = formulation::DrawExcept([&] { return static_cast<double>(draw(9, 6)); }, {dd(v.d3), v.x3});
  // The tightest draw of this model: four values, 6 to 9, with up to three excluded. If d3 is 9,
  // x3 is 7 and y1 is 6, only 8 is left. A narrower range or a further exclusion could leave
  // nothing to draw.
  v.y2 = formulation::DrawExcept([&] { return static_cast<double>(draw(9, 6)); },
                                 {v.y1, dd(v.d3), v.x3});
  // The range 10 to 14 can meet all three minimums. With 13, 14 and 11 excluded, 10 and 12 remain.
  v.y3 = formulation::DrawExcept([&] { return static_cast<double>(draw(14, 10)); },
                                 {dd(v.d1), dd(v.d2), dd(v.d3)});
  v.X = draw(49, 25) * 5;
  // The molding hours, 275 to 400, can coincide with a dog or pig price such as 300, so both
  // prices are excluded.
  v.Y = formulation::DrawExcept([&] { return draw(80, 55) * 5; }, {v.sp1, v.sp2});
  parameters(p, {{dd(v.d1), "minimum number of porcelain dogs the factory must produce"},
                 {dd(v.d2), "minimum number of porcelain pigs the factory must produce"},
                 {dd(v.d3), "minimum number of porcelain elephants the factory must produce"},
                 {v.sp1, "amount of revenue from a porcelain dog"},
                 {v.sp2, "amount of revenue from a porcelain pig"},
                 {v.sp3, "amount of revenue from a porcelain elephant"},
                 {v.x1, "number of mixing hours required to make a porcelain dog"},
                 {v.x2, "number of mixing hours required to make a porcelain pig"},
                 {v.x3, "number of mixing hours required to make a porcelain elephant"},
                 {v.y1, "number of molding hours required to make a porcelain dog"},
                 {v.y2, "number of molding hours required to make a porcelain pig"},
                 {v.y3, "number of molding hours required to make a porcelain elephant"},
                 {dd(v.X), "total number of mixing hours available"},
                 {dd(v.Y), "total number of molding hours available"}});
  formulation::ClearKeepingParameters(p);
  p.objective = formulation::MakeRow({v.sp1, v.sp2, v.sp3}, 0, 0);
  // Unlike the furniture model, the minimum rows stand first here. The figurine hints read the
  // product names from rows 0 to 2, so the departments must stay behind them.
  AddConstraint(p, formulation::MakeRow({1}, kAtLeast, v.d1), "porcelain dog", 3);
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtLeast, v.d2), "porcelain pig", 3);
  AddConstraint(p, formulation::MakeRow({0, 0, 1}, kAtLeast, v.d3), "porcelain elephant", 3);
  // Kind 1 marks a department, and its name fits after "hours of" in the hint. Each coefficient is
  // the hours for one figurine, so the sum is in hours like the right side.
  AddConstraint(p, formulation::MakeRow({v.x1, v.x2, v.x3}, kAtMost, v.X), "mixing", 1);
  AddConstraint(p, formulation::MakeRow({v.y1, v.y2, v.y3}, kAtMost, v.Y), "molding", 1);
  p.variableCount = 3;
  p.sense = formulation::kMaximize;
  p.objectiveBySolution = 0;
  variables(p, {"the number of porcelain dogs the factory should make",
                "the number of porcelain pigs the factory should make",
                "the number of porcelain elephants the factory should make"});
}

void ProblemBank::ComposeFigurineProblem(LpProblem& p) {
  MakeFigurineModel(p);
  const FigurineValues& v = figurine;
  // The text lists the times by product, while the rows are built by department. The student has
  // to collect the three mixing figures into one row and the three molding figures into the other.
  p.problemText =
      "     A factory produces three products: porcelain dogs, porcelain pigs, and porcelain "
      "elephants.  Each figurine is made in two departments: the clay is mixed in the mixing "
      "department and the figurine is shaped in the molding department.  Next week " +
      Int(v.X) + " hours of mixing and " + Int(v.Y) + " hours of molding are available." +
      kParagraph + "A porcelain dog takes " + Trim2(v.x1) + " hours of mixing and " + Trim2(v.y1) +
      " hours of molding, a porcelain pig " + Trim2(v.x2) + " hours of mixing and " + Trim2(v.y2) +
      " hours of molding, and a porcelain elephant " + Trim2(v.x3) + " hours of mixing and " +
      Trim2(v.y3) + " hours of molding.  A dog sells for $" + Trim2(v.sp1) + ", a pig for $" +
      Trim2(v.sp2) + " and an elephant for $" + Trim2(v.sp3) +
      ".  The factory has promised its customers at least " + Int(v.d1) + " dogs, " + Int(v.d2) +
      " pigs and " + Int(v.d3) +
      " elephants.  If the goal is generating the largest revenue, how many of each product "
      "should the factory produce?";
}

// --- problem 6: cattle-feed mix ---

void ProblemBank::MakeFeedMixModel(LpProblem& p) {
  FeedMixValues& v = feedMix;
  // Index 0 is soybean, 1 corn and 2 wheat in all arrays of this struct, matching the variable
  // slots. The contents are pounds of nutrient in one pound of feed.
  v.P[0] = draw(38, 32) * 0.01;
  v.I[0] = draw(4, 1) * 0.01;
  v.K[0] = draw(8, 1) * 0.001;
  v.C[0] = formulation::DrawExcept([&] { return draw(33, 27) * 0.01; }, {v.P[0]});
  v.P[1] = draw(21, 14) * 0.01;
  v.I[1] = formulation::DrawExcept([&] { return draw(4, 1) * 0.01; }, {v.I[0]});
  v.K[1] = formulation::DrawExcept([&] { return draw(8, 1) * 0.001; }, {v.K[0]});
  // The only content that isn't drawn. Wheat's protein and carbohydrate ranges, 0.17 to 0.24,
  // include 0.22, so both draws below exclude it.
  v.C[1] = 0.22;
  v.P[2] = formulation::DrawExcept([&] { return draw(24, 17) * 0.01; }, {v.P[1], v.C[1]});
  // Just four values exist for iron, 0.01 to 0.04, and two are taken by now, which leaves two for
  // wheat.
  v.I[2] = formulation::DrawExcept([&] { return draw(4, 1) * 0.01; }, {v.I[0], v.I[1]});
  v.K[2] = formulation::DrawExcept([&] { return draw(8, 1) * 0.001; }, {v.K[0], v.K[1]});
  v.C[2] = formulation::DrawExcept([&] { return draw(24, 17) * 0.01; }, {v.P[1], v.C[1], v.P[2]});
  v.RP = draw(18, 16) * 0.1;
  v.RI = formulation::DrawExcept([&] { return draw(16, 9) * 0.01; }, {v.P[1]});
  v.RK = formulation::DrawExcept([&] { return draw(37, 27) * 0.001; }, {v.I[0], v.I[1], v.I[2]});
  v.RC = draw(29, 20) * 0.1;
  v.B[0] = draw(2231, 2214) * 0.01;
  v.B[1] = draw(1180, 936) * 0.01;
  v.B[2] = draw(1296, 1281) * 0.01;
  // Bushel weights are whole pounds. Wheat, at most 21, can meet corn's 20 to 24 but not soybean's
  // 23 to 27, so it excludes corn alone.
  v.W[0] = draw(27, 23);
  v.W[1] = formulation::DrawExcept([&] { return draw(24, 20); }, {static_cast<double>(v.W[0])});
  v.W[2] = formulation::DrawExcept([&] { return draw(21, 16); }, {static_cast<double>(v.W[1])});
  v.F = formulation::DrawExcept([&] { return draw(39, 33) * 0.1; }, {v.B[2]});
  // The size of the herd appears in the text and the table but in no row: the programme is written
  // for one steer, so the student must notice that it isn't needed.
  v.H = draw(1050, 950);
  // The price per pound is rounded to cents before it enters the objective, so that a student who
  // works in cents gets the same coefficient. A bushel of corn at 11.00 weighing 23 lbs. gives
  // 0.478, stored as 0.48.
  for (std::size_t i = 0; i < 3; ++i) v.c[i] = lessons::Round(v.B[i] / v.W[i], 2);
  auto dd = [](int x) { return static_cast<double>(x); };
  parameters(p, {{v.P[0], "protein content of soybean"},
                 {v.I[0], "iron content of soybean"},
                 {v.K[0], "potassium content of soybean"},
                 {v.C[0], "carbohydrate content of soybean"},
                 {v.P[1], "protein content of corn"},
                 {v.I[1], "iron content of corn"},
                 {v.K[1], "potassium content of corn"},
                 {v.C[1], "carbohydrate content of corn"},
                 {v.P[2], "protein content of wheat"},
                 {v.I[2], "iron content of wheat"},
                 {v.K[2], "potassium content of wheat"},
                 {v.C[2], "carbohydrate content of wheat"},
                 {v.RP, "daily protein requirement of a steer"},
                 {v.RI, "daily iron requirement of a steer"},
                 {v.RK, "daily potassium requirement of a steer"},
                 {v.RC, "daily carbohydrate requirement of a steer"},
                 {v.B[0], "cost of a bushel of soybean"},
                 {v.B[1], "cost of a bushel of corn"},
                 {v.B[2], "cost of a bushel of wheat"},
                 {dd(v.W[0]), "number of lbs. of soybean per bushel"},
                 {dd(v.W[1]), "number of lbs. of corn per bushel"},
                 {dd(v.W[2]), "number of lbs. of wheat per bushel"},
                 {v.F, "minimum number of lbs. of feed a steer eats daily"},
                 {dd(v.H), "number of steers on the farm"},
                 {v.c[0], "cost of a pound of soybean"},
                 {v.c[1], "cost of a pound of corn"},
                 {v.c[2], "cost of a pound of wheat"}});
  formulation::ClearKeepingParameters(p);
  p.objective = formulation::MakeRow({v.c[0], v.c[1], v.c[2]}, 0, 0);
  // Kind 4 marks a nutrient row. Each row of this model is an at-least row with positive
  // coefficients, so large enough amounts satisfy them all whatever was drawn, and the cost is
  // what holds the amounts down.
  AddConstraint(p, formulation::MakeRow({v.P[0], v.P[1], v.P[2]}, kAtLeast, v.RP), "protein", 4);
  AddConstraint(p, formulation::MakeRow({v.I[0], v.I[1], v.I[2]}, kAtLeast, v.RI), "iron", 4);
  AddConstraint(p, formulation::MakeRow({v.K[0], v.K[1], v.K[2]}, kAtLeast, v.RK), "potassium", 4);
  AddConstraint(p, formulation::MakeRow({v.C[0], v.C[1], v.C[2]}, kAtLeast, v.RC), "carbohydrate",
                4);
  // The coefficients are 1 because the variables are already pounds; their sum is the weight of
  // the daily feed. Kind 1 gives this row its own question instead of the nutrient ones.
  AddConstraint(p, formulation::MakeRow({1, 1, 1}, kAtLeast, v.F), "minimum feed", 1);
  p.variableCount = 3;
  p.sense = formulation::kMinimize;
  p.objectiveBySolution = 1;
  variables(p, {"the number of pounds of soybean per steer to buy",
                "the number of pounds of corn per steer to buy",
                "the number of pounds of wheat per steer to buy"});
}

void ProblemBank::ComposeFeedMixProblem(LpProblem& p) {
  MakeFeedMixModel(p);
  const FeedMixValues& v = feedMix;
  // Capitalised because each name opens a sentence in the text.
  static constexpr const char* kIngredients[] = {"Soybean", "Corn", "Wheat"};
  std::string t = "     A large cattle farm wants to mix feed for its herd of " + Int(v.H) +
                  " mature steer.  A steer eats at least " + trim5(v.F) +
                  " lbs. of feed a day and needs at least " + trim5(v.RP) + " lbs. of protein, " +
                  trim5(v.RI) + " lbs. of iron, " + trim5(v.RK) + " lbs. of potassium and " +
                  trim5(v.RC) +
                  " lbs. of carbohydrate daily.  The feed is mixed from soybean, corn and wheat.";
  // Gives the weight and the price of a bushel but not the price of a pound, which the student
  // finds by division. Contents go through trim5, as potassium can be as low as 0.001.
  for (std::size_t k = 0; k < 3; ++k)
    t += kParagraph + kIngredients[k] + " contains " + trim5(v.P[k]) + " lbs. of protein, " +
         trim5(v.I[k]) + " lbs. of iron, " + trim5(v.K[k]) + " lbs. of potassium and " +
         trim5(v.C[k]) + " lbs. of carbohydrate per pound.  A bushel of it weighs " +
         Trim2(v.W[k]) + " lbs. and costs $" + Money(v.B[k]) + ".";
  t += kParagraph +
       "How much of each ingredient should be included in the feed mix in order to minimize the "
       "feed cost per steer?";
  p.problemText = t;
}

// --- problem 7: crop planting ---

void ProblemBank::MakeCropModel(LpProblem& p) {
  CropValues& v = crop;
  auto dd = [](int x) { return static_cast<double>(x); };
  // Both fields have 27 to 38 acres and never the same size, so the right side tells the two
  // acreage rows apart.
  v.LA = draw(38, 27);
  v.LB = formulation::DrawExcept([&] { return draw(38, 27); }, {dd(v.LA)});
  // The minimums can't contradict the other rows: they differ and are at most 13, so together they
  // need no more than 25 acres, less than either field and less than any maximum.
  v.MW = draw(13, 7);
  v.MC = formulation::DrawExcept([&] { return draw(13, 5); }, {dd(v.MW)});
  v.XW = formulation::DrawExcept([&] { return draw(35, 27); }, {dd(v.LA), dd(v.LB)});
  v.XC = formulation::DrawExcept([&] { return draw(35, 27); }, {dd(v.LA), dd(v.LB), dd(v.XW)});
  // The third maximum avoids four earlier values. The range 27 to 35 has nine, so at least five
  // remain.
  v.XT = formulation::DrawExcept([&] { return draw(35, 27); },
                                 {dd(v.LA), dd(v.LB), dd(v.XW), dd(v.XC)});
  // Five different yields out of the nine values from 18 to 26. The inner loop draws again on a
  // clash and stores a yield only when it is new.
  for (std::size_t i = 0; i < 5; ++i) {
    while (true) {
      const int y = draw(26, 18);
      bool clash = false;
      for (std::size_t j = 0; j < i; ++j) clash = clash || v.Y[j] == y;
      if (!clash) {
        v.Y[i] = y;
        break;
      }
    }
  }
  // The upper limits for the sandy loam hours of wheat, corn and cotton, read at i - 2 because the
  // loop starts at index 2.
  static constexpr int kHigh[] = {12, 12, 14};
  // The sandy loam hours are drawn first, since the red clay loop below compares with all three of
  // them. Each must also differ from the two minimum acreages.
  for (std::size_t i = 2; i < 5; ++i) {
    while (true) {
      const int g = draw(kHigh[i - 2], 6);
      bool clash = g == v.MC || g == v.MW;
      for (std::size_t j = 2; j < i; ++j) clash = clash || v.G[j] == g;
      if (!clash) {
        v.G[i] = g;
        break;
      }
    }
  }
  // Red clay takes 10 to 17 hours. At most six of these eight values are taken, five by the
  // earlier draws and one by G[0], so a fitting value still exists for the last draw.
  for (std::size_t i = 0; i < 2; ++i) {
    while (true) {
      const int g = draw(17, 10);
      bool clash = g == v.MC || g == v.MW || g == v.G[2] || g == v.G[3] || g == v.G[4];
      if (i == 1) clash = clash || g == v.G[0];
      if (!clash) {
        v.G[i] = g;
        break;
      }
    }
  }
  // The hours available are tied to the field: the average hours per acre, cut to a whole number,
  // times the acres, plus up to 75. With 13 and 16 hours on 30 acres the average 14.5 becomes 14,
  // the base 420 and HA lies between 420 and 495.
  const int bA = static_cast<int>(std::trunc((v.G[0] + v.G[1]) / 2.0)) * v.LA;
  v.HA = draw(bA + 75, bA);
  // The same for three crops: 7, 9 and 12 hours average 9.33, cut to 9, and 35 acres give a base
  // of 315.
  const int bB = static_cast<int>(std::trunc((v.G[2] + v.G[3] + v.G[4]) / 3.0)) * v.LB;
  v.HB = formulation::DrawExcept([&] { return draw(bB + 75, bB); }, {dd(v.HA)});
  // Prices are counted in steps of five cents. k is kept because corn's lower limit depends on it:
  // corn brings at least 25 cents more than wheat. With k = 50 wheat is 2.50 and corn 2.75 to
  // 4.00. As k is at most 60, k + 5 never passes the upper limit of 80.
  const int k = draw(60, 43);
  v.PW = k * 0.05;
  v.PC = draw(80, k + 5) * 0.05;
  v.PT = formulation::DrawExcept([&] { return draw(90, 60) * 0.05; }, {v.PC, v.PW});
  // Profit per acre is yield times profit per bushel, so 20 bushels at 2.50 make 50. Wheat's price
  // serves slots 0 and 2, corn's slots 1 and 3 and cotton's slot 4.
  v.e = {v.Y[0] * v.PW, v.Y[1] * v.PC, v.Y[2] * v.PW, v.Y[3] * v.PC, v.Y[4] * v.PT};
  parameters(p,
             {{dd(v.LA), "acres of red clay available in Field A"},
              {dd(v.LB), "acres of sandy loam available in Field B"},
              {dd(v.MW), "minimum amount of wheat that must be planted"},
              {dd(v.MC), "minimum amount of corn that must be planted"},
              {dd(v.XW), "maximum amount of wheat that can be planted"},
              {dd(v.XC), "maximum amount of corn that can be planted"},
              {dd(v.XT), "maximum amount of cotton that can be planted"},
              {dd(v.Y[0]), "number of bushels of wheat produced in an acre of red clay"},
              {dd(v.Y[1]), "number of bushels of corn produced in an acre of red clay"},
              {dd(v.Y[2]), "number of bushels of wheat produced in an acre of sandy loam"},
              {dd(v.Y[3]), "number of bushels of corn produced in an acre of sandy loam"},
              {dd(v.Y[4]), "number of bushels of cotton produced in an acre of sandy loam"},
              {dd(v.G[0]), "number of hours needed to cultivate wheat in an acre of red clay"},
              {dd(v.G[1]), "number of hours needed to cultivate corn in an acre of red clay"},
              {dd(v.G[2]), "number of hours needed to cultivate wheat in an acre of sandy loam"},
              {dd(v.G[3]), "number of hours needed to cultivate corn in an acre of sandy loam"},
              {dd(v.G[4]), "number of hours needed to cultivate cotton in an acre of sandy loam"},
              {dd(v.HA), "maximum number of cultivation hours available in red clay"},
              {dd(v.HB), "maximum number of cultivation hours available in sandy loam"},
              {v.PW, "amount of profit from selling a bushel of wheat"},
              {v.PC, "amount of profit from selling a bushel of corn"},
              {v.PT, "amount of profit from selling a bushel of cotton"},
              {v.e[0], "amount of profit from wheat grown in red clay"},
              {v.e[1], "amount of profit from corn grown in red clay"},
              {v.e[2], "amount of profit from wheat grown in sandy loam"},
              {v.e[3], "amount of profit from corn grown in sandy loam"},
              {v.e[4], "amount of profit from cotton grown in sandy loam"}});
  formulation::ClearKeepingParameters(p);
  p.objective = formulation::MakeRow({v.e[0], v.e[1], v.e[2], v.e[3], v.e[4]}, 0, 0);
  // The crop hints test row numbers, so the order of these nine rows is fixed: two fields, three
  // maximums, two minimums, two cultivation rows. The fields must be rows 0 and 1.
  AddConstraint(p, formulation::MakeRow({1, 1}, kAtMost, v.LA), "red clay", 1);
  AddConstraint(p, formulation::MakeRow({0, 0, 1, 1, 1}, kAtMost, v.LB), "sandy loam", 1);
  // A crop's limit covers both fields, so wheat has a 1 in slots 0 and 2 and corn in slots 1 and
  // 3. Cotton has slot 4 alone, as it isn't grown in red clay.
  AddConstraint(p, formulation::MakeRow({1, 0, 1}, kAtMost, v.XW), "wheat maximum", 3);
  AddConstraint(p, formulation::MakeRow({0, 1, 0, 1}, kAtMost, v.XC), "corn maximum", 3);
  AddConstraint(p, formulation::MakeRow({0, 0, 0, 0, 1}, kAtMost, v.XT), "cotton maximum", 3);
  AddConstraint(p, formulation::MakeRow({1, 0, 1}, kAtLeast, v.MW), "wheat minimum", 3);
  AddConstraint(p, formulation::MakeRow({0, 1, 0, 1}, kAtLeast, v.MC), "corn minimum", 3);
  // Hours per acre times acres, compared with the hours of that field. Kind 5 separates these rows
  // from the acreage rows of kind 1; they must be rows 7 and 8, with red clay first.
  AddConstraint(p, formulation::MakeRow({dd(v.G[0]), dd(v.G[1])}, kAtMost, v.HA),
                "red clay cultivation", 5);
  AddConstraint(p, formulation::MakeRow({0, 0, dd(v.G[2]), dd(v.G[3]), dd(v.G[4])}, kAtMost, v.HB),
                "sandy loam cultivation", 5);
  p.variableCount = 5;
  p.sense = formulation::kMaximize;
  p.objectiveBySolution = 1;
  // Slots are one crop in one field, red clay first. The yields, the hours, the profits and the
  // question table of the crop hints all use this numbering.
  variables(p, {"acres of red clay planted with wheat", "acres of red clay planted with corn",
                "acres of sandy loam planted with wheat", "acres of sandy loam planted with corn",
                "acres of sandy loam planted with cotton"});
}

void ProblemBank::ComposeCropProblem(LpProblem& p) {
  MakeCropModel(p);
  const CropValues& v = crop;
  // The profit per acre isn't stated; the student multiplies yield by profit per bushel. The hours
  // are told for sandy loam wheat and corn first, then red clay, then cotton, so they must be
  // sorted into the two cultivation rows.
  p.problemText =
      "     Farmer Orvand Kessel owns two tracts of land: field A, " + Int(v.LA) +
      " acres of red clay, and field B, " + Int(v.LB) +
      " acres of sandy loam.  He must plant at least " + Int(v.MW) + " acres of wheat and " +
      Int(v.MC) + " acres of corn.  He can grow wheat, corn, and cotton.  He can plant at most " +
      Int(v.XW) + " acres of wheat, " + Int(v.XC) + " acres of corn and " + Int(v.XT) +
      " acres of cotton." + kParagraph + "An acre of red clay yields " + Int(v.Y[0]) +
      " bushels of wheat or " + Int(v.Y[1]) +
      " bushels of corn; cotton will not grow at all in red clay.  An acre of sandy loam yields " +
      Int(v.Y[2]) + " bushels of wheat, " + Int(v.Y[3]) + " bushels of corn or " + Int(v.Y[4]) +
      " bushels of cotton." + kParagraph + "Cultivating an acre of sandy loam takes " +
      Int(v.G[2]) + " hours for wheat and " + Int(v.G[3]) +
      " hours for corn; an acre of red clay takes " + Int(v.G[0]) + " hours for wheat and " +
      Int(v.G[1]) + " hours for corn, and an acre of cotton in sandy loam takes " + Int(v.G[4]) +
      " hours.  There are " + Int(v.HA) + " hours of cultivation available for red clay and " +
      Int(v.HB) + " hours for sandy loam.  The profit on a bushel is $" + Money(v.PW) +
      " for wheat, $" + Money(v.PC) + " for corn and $" + Money(v.PT) +
      " for cotton.  How many acres of each crop should Orvand Kessel plant in each field to "
      "maximize his profit?";
}

}  // namespace optimize2
