/*
 * Draws the data of six two-variable linear programming word problems and turns them into models,
 * parameter tables and statements. ComposeProblem looks up a position in problemOrder and passes
 * the number found to ComposeNumber, which picks one of four compose methods; two of these serve
 * two problems each through a flag. A compose method first runs its Make method, which draws into
 * that problem's own value set and fills the model, then writes the statement from the same set,
 * so both use the same numbers. ChooseProblemOrder has to run before ComposeProblem, because a
 * fresh problemOrder holds six zeros and would give problem 0 at every position.
 */
#include "lessons/optimize/optimize1/problem_bank.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <utility>

#include "lessons/lib/ledger.h"

namespace optimize1 {

using formulation::AddConstraint;
using formulation::ClearParameters;
using formulation::Dbl;
using formulation::Int;
using formulation::kAtLeast;
using formulation::kAtMost;
using formulation::LpProblem;
using formulation::LpRow;
using formulation::Money;
using formulation::Trim2;

namespace {

// A one-character string, so that the break can be joined to other strings with +.
const std::string kBreak(1, formulation::kBreak);
// Built from kBreak, so it must stay below it: objects in one source file are initialized in the
// order of their definitions. The five spaces are the paragraph indent; each statement's first
// paragraph has the same indent but no break before it.
const std::string kParagraph = kBreak + "     ";

// The record keeps its parameter texts by pointer; the texts built here live on.
const char* kept(const std::string& text) {
  // Elements of a std::set do not move when others are inserted, and nothing is erased here, so a
  // returned pointer stays valid until the program shuts down. A vector of strings would not give
  // that, since growing it can relocate the texts.
  static std::set<std::string> pool;
  // Inserting a text that is already there returns the existing element. Composing the same
  // problem again therefore reuses its pointers and does not enlarge the pool.
  return pool.insert(text).first->c_str();
}

// One row of a parameter table: a drawn number and the words that describe it.
struct Parameter {
  // The template lets a table mix int and double values in one braced list. A plain double
  // parameter would reject the int variables there as a narrowing conversion.
  template <class T>
  Parameter(T v, std::string t) : value(static_cast<double>(v)), text(std::move(t)) {}
  double value;
  std::string text;
};

// Replaces the problem's parameter table with the given rows. There is no bounds check, so the
// arrays in LpProblem need room for the longest table, which is the 14 rows of the mix problems.
void parameterTable(LpProblem& p, std::initializer_list<Parameter> table) {
  // Starting from zero overwrites an earlier table instead of extending it; the count then doubles
  // as the next free slot.
  p.parameterCount = 0;
  for (const auto& [value, text] : table) {
    p.parameterValue[static_cast<std::size_t>(p.parameterCount)] = value;
    p.parameterText[static_cast<std::size_t>(p.parameterCount)] = kept(text);
    ++p.parameterCount;
  }
}

// Formats a number for a column of the given width in the department table.
std::string justified(int value, int width) {
  // The zero fill makes the buffer an empty string before ItoAdd receives it. Its 64 characters
  // leave room for the widest column in use, 32.
  char buffer[64] = {};
  lessons::ItoAdd(value, buffer, width);
  return buffer;
}

// Names a base-model text for the television problem.
std::string televisionText(std::string text) {
  // Replaces every occurrence of one phrase. The search resumes behind the inserted text, so a
  // replacement is not scanned again and the loop ends even if the new phrase contains the old
  // one.
  auto swap = [&](const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  // The phrases with an article must go first. "a base model unit" becomes "an econ model unit"
  // here; if the bare "base model" were replaced first, the result would be "a econ model unit"
  // and this pattern would no longer match.
  swap("a base model", "an econ model");
  swap("a deluxe model", "an elite model");
  swap("base model", "econ model");
  swap("deluxe model", "elite model");
  return text;
}

}  // namespace

// Either generator may be passed as null, as the lesson's own member does, and is then replaced by
// a default. Passing functions instead lets a caller fix the sequence of draws.
ProblemBank::ProblemBank(Draw draw, OwnDraw own) : draw_(std::move(draw)), own_(std::move(own)) {
  // The upper bound comes first, in this default and in every draw call below.
  if (!draw_) draw_ = [](int high, int low) { return lessons::RandInt(high, low); };
  // The remainder keeps the result within 0 to 32767 even where RAND_MAX is larger, which the
  // scaling in ChooseProblemOrder relies on.
  if (!own_) own_ = [] { return std::rand() % 32768; };
}

void ProblemBank::ChooseProblemOrder() {
  // Each row is a permutation of 0 to 5, so a pass through the six positions poses every problem
  // once. A changed row has to keep that property.
  static constexpr std::array<std::array<int, 6>, 8> kOrders{{{1, 0, 2, 4, 5, 3},
                                                              {1, 0, 3, 5, 4, 2},
                                                              {5, 0, 2, 1, 3, 4},
                                                              {3, 5, 0, 2, 1, 4},
                                                              {1, 4, 2, 0, 5, 3},
                                                              {1, 4, 3, 0, 5, 2},
                                                              {2, 5, 4, 1, 3, 0},
                                                              {3, 4, 5, 0, 2, 1}}};
  const int u = own_();
  // Scales the draw to a row number by truncation: 4095 gives 0.9998 and row 0, 4096 gives 1.00003
  // and row 1. The top draw, 32767, gives exactly 8, one past the last row, which is why the upper
  // clamp below is needed.
  int k = static_cast<int>(static_cast<double>(u) / 32767.0 * 8.0);
  if (k < 0) k = 0;
  if (k > 7) k = 7;
  problemOrder = kOrders[static_cast<std::size_t>(k)];
}

// Takes a position in the order, not a problem number. The range check comes before the lookup, so
// a bad index returns false without touching the problem or the array.
bool ProblemBank::ComposeProblem(int index, LpProblem& problem) {
  if (index < 0 || index > 5) return false;
  return ComposeNumber(problemOrder[static_cast<std::size_t>(index)], problem);
}

// Takes the problem number itself and bypasses problemOrder. Problems 1 and 5 share one method, as
// do 2 and 3; the flag selects the wording and the value set.
bool ProblemBank::ComposeNumber(int number, LpProblem& problem) {
  switch (number) {
    case 0:
      ComposeNutBagProblem(problem);
      return true;
    case 1:
      ComposeDepartmentProblem(problem, false);
      return true;
    case 2:
      ComposeTwoProductProblem(problem, false);
      return true;
    case 3:
      ComposeTwoProductProblem(problem, true);
      return true;
    case 4:
      ComposePillProblem(problem);
      return true;
    case 5:
      ComposeDepartmentProblem(problem, true);
      return true;
    default:
      return false;
  }
}

// --- problem 0: nut bags ---

void ProblemBank::MakeNutBagModel(LpProblem& p) {
  // Removes the previous problem's rows before new ones are added. The old parameters may survive
  // this call, since parameterTable replaces them further down.
  formulation::ClearKeepingParameters(p);
  MixValues& v = nuts;
  // The bag weighs one pound, so a1 is both the pounds and the share of peanuts, and 1 - a1 is the
  // almonds. The draw covers 0.50 to 0.75 in steps of 0.05; leaving out 0.5 keeps the two amounts
  // from being equal.
  v.a1 = formulation::DrawExcept([&] { return draw(15, 10) * 0.05; }, {0.5});
  // The lower bound is one step above a1, so the regular bag holds more peanuts than the premium
  // one. With a1 = 0.60 the quotient is 12, the bound 13, and a2 runs from 0.65 to 0.95. The 1e-9
  // guards the truncation: a quotient of 11.999999 caused by rounding would otherwise give 11 and
  // let a2 equal a1.
  v.a2 = formulation::DrawExcept(
      [&] { return draw(19, static_cast<int>(v.a1 / 0.05 + 1e-9) + 1) * 0.05; },
      {0.5, v.a1, 1 - v.a1});
  // Peanuts cost 0.60 to 0.90 a pound and almonds 1.10 to 1.45, so almonds are always the dearer
  // ingredient. The exclusions are aimed at a price that looks like one of the four weights.
  v.k1 = formulation::DrawExcept([&] { return draw(90, 60) * 0.01; },
                                 {v.a1, 1 - v.a1, v.a2, 1 - v.a2});
  v.k2 = draw(145, 110) * 0.01;
  v.s2 = draw(60, 40) * 0.05;
  v.s1 = draw(110, 75) * 0.05;
  v.S2 = draw(45, 20) * 5;
  v.S1 = formulation::DrawExcept([&] { return draw(60, 30) * 5; }, {double(v.S2)});
  // Only six values are possible, 100 to 125 in steps of 5. The draw for M1 excludes up to three
  // of them, so at least three remain; a narrower range or more exclusions could leave nothing to
  // draw.
  v.M2 = formulation::DrawExcept([&] { return draw(25, 20) * 5; }, {double(v.S2), double(v.S1)});
  v.M1 = formulation::DrawExcept([&] { return draw(25, 20) * 5; },
                                 {double(v.M2), double(v.S2), double(v.S1)});
  // Profit is the price less the cost of both ingredients. With a1 = 0.6, k1 = 0.80, k2 = 1.20 and
  // s1 = 4.50, g1 is 4.50 - 0.48 - 0.48 = 3.54. Both profits stay positive, because a pound of mix
  // costs less than 1.45 and the lowest price is 2.00.
  v.g2 = (v.s2 - v.a2 * v.k1) - (1 - v.a2) * v.k2;
  v.g1 = (v.s1 - v.a1 * v.k1) - (1 - v.a1) * v.k2;
  // Coefficients follow the order of variableText: premium bags first, regular bags second. The
  // objective has no relation or right-hand side, hence the two zeros.
  p.objective = formulation::MakeRow({v.g1, v.g2}, 0, 0);
  AddConstraint(p, formulation::MakeRow({v.a1, v.a2}, kAtMost, v.S1), "peanut", 1);
  AddConstraint(p, formulation::MakeRow({1 - v.a1, 1 - v.a2}, kAtMost, v.S2), "almond", 1);
  // A limit on the first variable alone needs one coefficient; the same limit on the second needs
  // a leading 0, as in the next row.
  AddConstraint(p, formulation::MakeRow({1}, kAtMost, v.M1), "premium bag", 2);
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtMost, v.M2), "regular bag", 2);
  p.variableCount = 2;
  p.sense = formulation::kMaximize;
  // Set to 1 in the two mix problems, whose statements give prices and costs but leave the profits
  // to be worked out. It is 0 where the statement quotes the objective coefficients directly.
  p.objectiveBySolution = 1;
  p.variableText[0] = "the number of premium bags the store owner should make";
  p.variableText[1] = "the number of regular bags the store owner should make";
  // The derived amounts 1 - a1 and 1 - a2 and both profits are listed beside the drawn values, so
  // the table also covers numbers that the model uses but that were not drawn.
  parameterTable(p, {{v.a1, "number of lbs. of peanuts in a premium bag"},
                     {1 - v.a1, "number of lbs. of almonds in a premium bag"},
                     {v.a2, "number of lbs. of peanuts in a regular bag"},
                     {1 - v.a2, "number of lbs. of almonds in a regular bag"},
                     {v.k1, "cost of one lb. of peanuts"},
                     {v.k2, "cost of one lb. of almonds"},
                     {v.s2, "price of a regular bag"},
                     {v.s1, "price of a premium bag"},
                     {double(v.S2), "total number of lbs. of almonds available"},
                     {double(v.S1), "total number of lbs. of peanuts available"},
                     {double(v.M2), "maximum number of regular bags that can be sold"},
                     {double(v.M1), "maximum number of premium bags that can be sold"},
                     {v.g2, "amount of profit from each regular bag"},
                     {v.g1, "amount of profit from each premium bag"}});
}

void ProblemBank::ComposeNutBagProblem(LpProblem& p) {
  // Has to come first: it draws the values that the text below reads through the reference to
  // nuts.
  MakeNutBagModel(p);
  const MixValues& v = nuts;
  p.problemText =
      "     The Kernel Corner, a nut shop, is getting ready for the Riverside Harvest Fair.  The "
      "owner plans to sell a one-pound bag of mixed peanuts and almonds, the Fair Mix, in two "
      "grades: a premium bag and a regular bag, and must decide how many bags of each grade to "
      "make." +
      kParagraph + "A premium bag contains " + Trim2(v.a1) + " lbs. of peanuts and " +
      Trim2(1 - v.a1) + " lbs. of almonds, and a regular bag contains " + Trim2(v.a2) +
      " lbs. of peanuts and " + Trim2(1 - v.a2) + " lbs. of almonds.  The shop has " + Int(v.S1) +
      " lbs. of peanuts and " + Int(v.S2) + " lbs. of almonds in stock." + kParagraph +
      "Peanuts cost $" + Money(v.k1) + "/lb. and almonds cost $" + Money(v.k2) +
      "/lb.  A premium bag will sell for $" + Money(v.s1) + ", and a regular bag will sell for $" +
      Money(v.s2) + ".  The owner believes that no more than " + Int(v.M2) +
      " regular bags can be sold and no more than " + Int(v.M1) + " premium bags can be sold." +
      kParagraph +
      "How many bags of each type should the owner make to generate the largest profit?";
}

// --- problem 4: headache pills ---

void ProblemBank::MakePillModel(LpProblem& p) {
  // The same structure as the nut bag model, with a pill of 10 grains in place of a one-pound bag
  // and money in cents.
  formulation::ClearKeepingParameters(p);
  MixValues& v = pills;
  v.a1 = formulation::DrawExcept([&] { return static_cast<double>(draw(8, 2)); }, {5.0});
  // Together with the exclusion of 5 for a1, this makes all four grain counts different. With a1 =
  // 3 the other count is 7, so a2 may be 2, 4, 6 or 8. Leaving out 10 - a1 prevents two pills that
  // merely swap their ingredients.
  v.a2 = formulation::DrawExcept([&] { return static_cast<double>(draw(8, 2)); },
                                 {v.a1, 5.0, 10 - v.a1});
  v.k1 = draw(10, 1) * 0.1;
  v.k2 = formulation::DrawExcept([&] { return draw(10, 1) * 0.1; }, {v.k1});
  // Size B sells for 12 to 20 cents and Size A for 23 to 33, so the ranges alone keep Size A
  // dearer.
  v.s2 = draw(20, 12);
  v.s1 = formulation::DrawExcept([&] { return static_cast<double>(draw(33, 23)); }, {v.s2});
  v.S2 = draw(45, 20) * 400;
  v.S1 = formulation::DrawExcept([&] { return draw(60, 30) * 400; }, {double(v.S2)});
  v.M2 = formulation::DrawExcept([&] { return draw(25, 20) * 50; }, {double(v.S2), double(v.S1)});
  v.M1 = formulation::DrawExcept([&] { return draw(25, 20) * 50; },
                                 {double(v.M2), double(v.S2), double(v.S1)});
  // With a1 = 3, k1 = 0.5, k2 = 0.2 and s1 = 25, g1 is 25 - 1.5 - 1.4 = 22.1 cents. Ingredients
  // cost at most 1 cent a grain, so a pill costs no more than 10 cents and the lowest price of 12
  // still leaves a profit. Widening the cost range or lowering the prices would need this checked
  // again.
  v.g2 = (v.s2 - v.a2 * v.k1) - (10 - v.a2) * v.k2;
  v.g1 = (v.s1 - v.a1 * v.k1) - (10 - v.a1) * v.k2;
  p.objective = formulation::MakeRow({v.g1, v.g2}, 0, 0);
  AddConstraint(p, formulation::MakeRow({v.a1, v.a2}, kAtMost, v.S1), "aspirin", 1);
  AddConstraint(p, formulation::MakeRow({10 - v.a1, 10 - v.a2}, kAtMost, v.S2), "bicarbonate", 1);
  AddConstraint(p, formulation::MakeRow({1}, kAtMost, v.M1), "Size A pill", 2);
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtMost, v.M2), "Size B pill", 2);
  p.variableCount = 2;
  p.sense = formulation::kMaximize;
  p.objectiveBySolution = 1;
  p.variableText[0] = "the number of Size A pills the firm should make";
  p.variableText[1] = "the number of Size B pills the firm should make";
  parameterTable(p, {{v.a1, "number of grains of aspirin in a Size A pill"},
                     {10 - v.a1, "number of grains of bicarbonate in a Size A pill"},
                     {v.a2, "number of grains of aspirin in a Size B pill"},
                     {10 - v.a2, "number of grains of bicarbonate in a Size B pill"},
                     {v.k1, "cost of one grain of aspirin"},
                     {v.k2, "cost of one grain of bicarbonate"},
                     {v.s2, "price of a Size B pill"},
                     {v.s1, "price of a Size A pill"},
                     {double(v.S2), "total number of grains of bicarbonate available"},
                     {double(v.S1), "total number of grains of aspirin available"},
                     {double(v.M2), "maximum number of Size B pills that can be sold"},
                     {double(v.M1), "maximum number of Size A pills that can be sold"},
                     {v.g2, "amount of profit from each Size B pill"},
                     {v.g1, "amount of profit from each Size A pill"}});
}

void ProblemBank::ComposePillProblem(LpProblem& p) {
  MakePillModel(p);
  const MixValues& v = pills;
  // The ingredient costs are multiples of 0.1 cent and are shown with one decimal. The prices are
  // whole numbers held as double, so lround only converts them for Int and loses nothing.
  p.problemText =
      "     A local firm manufactures headache pills in two sizes: Size A and Size B.  Each pill "
      "holds 10 grains of aspirin and bicarbonate together." +
      kParagraph + "A Size A pill contains " + Trim2(v.a1) + " grains of aspirin and " +
      Trim2(10 - v.a1) + " grains of bicarbonate, and a Size B pill contains " + Trim2(v.a2) +
      " grains of aspirin and " + Trim2(10 - v.a2) + " grains of bicarbonate.  Each day " +
      Int(v.S1) + " grains of aspirin and " + Int(v.S2) + " grains of bicarbonate are available." +
      kParagraph + "Aspirin costs " + Dbl(v.k1, 1, false) + " cents/grain and bicarbonate costs " +
      Dbl(v.k2, 1, false) + " cents/grain.  A Size A pill sells for " + Int(std::lround(v.s1)) +
      " cents, and a Size B pill sells for " + Int(std::lround(v.s2)) +
      " cents.  The firm believes that no more than " + Int(v.M1) + " Size A pills and " +
      Int(v.M2) + " Size B pills can be sold per day." + kParagraph +
      "How many pills of each size should the firm make to generate the largest profit?";
}

// --- problems 1 and 5: two models through three departments ---

void ProblemBank::MakeDepartmentModel(LpProblem& p, bool tv) {
  // The flag chooses the value set, and ComposeDepartmentProblem must choose the same way, or its
  // text would show another problem's numbers.
  DepartmentValues& v = tv ? television : cleaner;
  v.h11 = draw(6, 5);
  v.h21 = draw(4, 3);
  v.h31 = draw(2, 1);
  // This and the next two lines give the deluxe model the number left over from a pair: 1 and 2, 3
  // and 4, or 5 and 6. The six hour figures are thus always 1 to 6, each used once. Drawing h11 =
  // 5, h21 = 4 and h31 = 1 gives h12 = 2, h22 = 6 and h32 = 3.
  v.h12 = v.h31 == 1 ? 2 : 1;
  v.h22 = v.h11 == 5 ? 6 : 5;
  v.h32 = v.h21 == 3 ? 4 : 3;
  v.H1 = draw(160, 120) * 10;
  v.H2 = draw(220, 180) * 10;
  v.H3 = draw(90, 60) * 10;
  v.g1 = draw(90, 60);
  // Starts at 151, well above the 60 to 90 of the first model, so the second model always earns
  // more per unit.
  v.g2 = draw(180, 151);
  v.u1 = draw(24, 19) * 5;
  v.u2 = draw(30, 25) * 5;
  // Texts are written once for the vacuum cleaner models and reworded for television. Texts that
  // name no model, such as the department totals, do not need to pass through it.
  auto name = [&](const std::string& text) { return tv ? televisionText(text) : text; };
  parameterTable(
      p, {{v.h11, name("number of Dept. 1 work hours required to produce a base model unit")},
          {v.h12, name("number of Dept. 1 work hours required to produce a deluxe model unit")},
          {v.H1, "total monthly work hours available to Dept. 1"},
          {v.h21, name("number of Dept. 2 work hours required to produce a base model unit")},
          {v.h22, name("number of Dept. 2 work hours required to produce a deluxe model unit")},
          {v.H2, "total monthly work hours available to Dept. 2"},
          {v.h31, name("number of Dept. 3 work hours required to produce a base model unit")},
          {v.h32, name("number of Dept. 3 work hours required to produce a deluxe model unit")},
          {v.H3, "total monthly work hours available to Dept. 3"},
          {v.g1, name("amount of profit from each base model unit")},
          {v.g2, name("amount of profit from each deluxe model unit")},
          {v.u1, name("minimum number of base model units that must be produced")},
          {v.u2, name("minimum number of deluxe model units that must be produced")}});
  // The parameter table is already filled at this point, so only a clear that keeps parameters
  // will do here. The rows must still be cleared before the first AddConstraint.
  formulation::ClearKeepingParameters(p);
  p.objective = formulation::MakeRow({v.g1, v.g2}, 0, 0);
  // The contract minimums are rows 0 and 1 in order of adding, ahead of the three departments; in
  // the mix problems the resource limits come first.
  AddConstraint(p, formulation::MakeRow({1}, kAtLeast, v.u1), name("base model"), 2);
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtLeast, v.u2), name("deluxe model"), 2);
  AddConstraint(p, formulation::MakeRow({double(v.h11), double(v.h12)}, kAtMost, v.H1),
                "Department 1", 1);
  AddConstraint(p, formulation::MakeRow({double(v.h21), double(v.h22)}, kAtMost, v.H2),
                "Department 2", 1);
  AddConstraint(p, formulation::MakeRow({double(v.h31), double(v.h32)}, kAtMost, v.H3),
                "Department 3", 1);
  p.variableCount = 2;
  p.sense = formulation::kMaximize;
  p.objectiveBySolution = 0;
  p.variableText[0] = name("the number of base model units the company should produce");
  p.variableText[1] = name("the number of deluxe model units the company should produce");
}

void ProblemBank::ComposeDepartmentProblem(LpProblem& p, bool tv) {
  MakeDepartmentModel(p, tv);
  const DepartmentValues& v = tv ? television : cleaner;
  const std::string first = tv ? "econ model" : "base model";
  const std::string second = tv ? "elite model" : "deluxe model";
  // The same rule is drawn above the headings, below them and under the last row, so its length is
  // set in one place.
  const std::string rule(99, '-');
  std::string text =
      tv ? "     Vistaline Electronics makes two models of television sets: an econ model and an "
           "elite model."
         : "     Sweepwell Robotics makes two models of robotic vacuum cleaners: a base model and "
           "a deluxe model.";
  text += "  Because of a contract with a large distributor, they must manufacture at least " +
          Int(v.u1) + " " + first + " units and " + Int(v.u2) + " " + second +
          " units each month.  The profit is $" + Money(v.g1) + " for each " + first +
          " unit and $" + Money(v.g2) + " for each " + second + " unit.";
  text += kParagraph +
          "Each product requires assembly in three departments.  The hours required per product "
          "and the monthly hours available in each department are as follows:";
  text += kBreak + rule + kBreak;
  // The headings are spaced by hand, while the rows below use column widths of 3, 20, 28 and 32. A
  // change to one has to be matched in the other to keep the columns under their headings.
  text += "                    HOURS REQUIRED                              Monthly hours" + kBreak;
  text += "Dept.          " + first + "               " + second + "                   available" +
          kBreak + rule + kBreak;
  // One line per department: hours for the first model, hours for the second, hours available. The
  // loop prints them in that order behind the department number.
  const int h[3][3] = {{v.h11, v.h12, v.H1}, {v.h21, v.h22, v.H2}, {v.h31, v.h32, v.H3}};
  for (int i = 0; i < 3; ++i)
    text += justified(i + 1, 3) + justified(h[i][0], 20) + justified(h[i][1], 28) +
            justified(h[i][2], 32) + kBreak;
  text += rule + kParagraph +
          "Assuming the firm can sell all of the products it can produce, what monthly output "
          "combination is the most profitable?";
  p.problemText = text;
}

// --- problems 2 and 3: two products with minimums and two processes ---

void ProblemBank::MakeTwoProductModel(LpProblem& p, bool pq) {
  // As with the departments, the flag picks the value set, and ComposeTwoProductProblem has to
  // pick the same one.
  TwoProductValues& v = pq ? twoType : glue;
  v.c1 = draw(170, 120) * 10.0;
  v.c2 = draw(250, 220) * 10.0;
  v.m1 = draw(45, 20);
  // The minimums must differ, so that the two numbers in the statement cannot be confused with
  // each other.
  v.m2 = formulation::DrawExcept([&] { return draw(45, 20); }, {double(v.m1)});
  // The four process times come from the same six values, 1.5 to 4.0 in steps of 0.5, and each
  // draw excludes the earlier ones. The last, d2, still has three values to choose from. Multiples
  // of 0.5 are exact in binary, so equal draws compare as equal.
  v.k1 = draw(8, 3) * 0.5;
  v.k2 = formulation::DrawExcept([&] { return draw(8, 3) * 0.5; }, {v.k1});
  v.K = draw(90, 20) + (v.m1 * v.k1 + v.m1 * v.k1);
  v.d1 = formulation::DrawExcept([&] { return draw(8, 3) * 0.5; }, {v.k1, v.k2});
  v.d2 = formulation::DrawExcept([&] { return draw(8, 3) * 0.5; }, {v.k1, v.k2, v.d1});
  v.D = formulation::DrawExcept([&] { return draw(90, 20) + (v.m1 * v.d1 + v.m1 * v.d1); }, {v.K});
  // Clears the old parameters before the new table is written; moved below it, this call would
  // discard the table.
  ClearParameters(p);
  if (pq)
    parameterTable(p, {{v.c1, "cost to produce one unit of Type P"},
                       {v.c2, "cost to produce one unit of Type Q"},
                       {v.m1, "minimum number of units of Type P to be produced"},
                       {v.m2, "minimum number of units of Type Q to be produced"},
                       {v.k1, "number of hours each unit of Type P is grinded"},
                       {v.k2, "number of hours each unit of Type Q is grinded"},
                       {v.K, "total number of grinding hours available"},
                       {v.d1, "number of hours each unit of Type P is polished"},
                       {v.d2, "number of hours each unit of Type Q is polished"},
                       {v.D, "total number of polishing hours available"}});
  else
    parameterTable(p, {{v.c1, "cost to produce a ton of household glue"},
                       {v.c2, "cost to produce a ton of container glue"},
                       {v.m1, "minimum number of tons of household glue to be produced"},
                       {v.m2, "minimum number of tons of container glue to be produced"},
                       {v.k1, "number of hours household glue is cooked"},
                       {v.k2, "number of hours container glue is cooked"},
                       {v.K, "total number of cooking hours available"},
                       {v.d1, "number of hours household glue is distilled"},
                       {v.d2, "number of hours container glue is distilled"},
                       {v.D, "total number of distilling hours available"}});
  // Comes after the table is filled, so it must be the variant that leaves the parameters alone.
  formulation::ClearKeepingParameters(p);
  p.objective = formulation::MakeRow({v.c1, v.c2}, 0, 0);
  AddConstraint(p, formulation::MakeRow({1}, kAtLeast, v.m1), pq ? "Type P" : "household glue", 3);
  AddConstraint(p, formulation::MakeRow({0, 1}, kAtLeast, v.m2), pq ? "Type Q" : "container glue",
                3);
  AddConstraint(p, formulation::MakeRow({v.k1, v.k2}, kAtMost, v.K), pq ? "grinding" : "cooking",
                1);
  AddConstraint(p, formulation::MakeRow({v.d1, v.d2}, kAtMost, v.D),
                pq ? "polishing" : "distilling", 1);
  p.variableCount = 2;
  // The only model here that minimizes. Both costs are positive, so without the two at-least rows
  // the cheapest plan would be to produce nothing.
  p.sense = formulation::kMinimize;
  p.objectiveBySolution = 0;
  p.variableText[0] = pq ? "the number of units of Type P the company should produce"
                         : "the number of tons of household glue the company should produce";
  p.variableText[1] = pq ? "the number of units of Type Q the company should produce"
                         : "the number of tons of container glue the company should produce";
}

// Draws the model first, then words it for one of two settings. The branches quote the same fields
// in the same order, so a change to what the statement tells the student belongs in both.
void ProblemBank::ComposeTwoProductProblem(LpProblem& p, bool pq) {
  MakeTwoProductModel(p, pq);
  const TwoProductValues& v = pq ? twoType : glue;
  if (pq) {
    p.problemText =
        "     A company produces two types of products:  Type P and Type Q.  It costs $" +
        Money(v.c1) + " to produce one unit of Type P and $" + Money(v.c2) +
        " to produce one unit of Type Q." + kParagraph + "Each unit of Type P is ground for " +
        Trim2(v.k1) + " hours and polished for " + Trim2(v.d1) +
        " hours; each unit of Type Q is ground for " + Trim2(v.k2) + " hours and polished for " +
        Trim2(v.d2) + " hours." + kParagraph + "Next month the company must produce at least " +
        Int(v.m1) + " units of Type P and " + Int(v.m2) + " units of Type Q, and it has " +
        Trim2(v.K) + " hours of grinding and " + Trim2(v.D) + " hours of polishing available." +
        kParagraph +
        "How many units of each type should be produced in order to minimize the production "
        "cost?";
  } else {
    p.problemText =
        "     The Tackfast Glue Company makes two types of glue: household glue and container "
        "glue.  It costs $" +
        Money(v.c1) + " to produce a ton of household glue and $" + Money(v.c2) +
        " to produce a ton of container glue." + kParagraph +
        "A ton of household glue is cooked for " + Trim2(v.k1) + " hours and distilled for " +
        Trim2(v.d1) + " hours; a ton of container glue is cooked for " + Trim2(v.k2) +
        " hours and distilled for " + Trim2(v.d2) + " hours." + kParagraph +
        "Next month the company must produce at least " + Int(v.m1) +
        " tons of household glue and " + Int(v.m2) + " tons of container glue, and it has " +
        Trim2(v.K) + " hours of cooking and " + Trim2(v.D) + " hours of distilling available." +
        kParagraph +
        "How much of each type of glue should be produced in order to minimize the production "
        "cost?";
  }
}

}  // namespace optimize1
