/*
 * Composes the problems of the solving lesson: a number selects a builder, which draws the
 * figures, fills the branch names and payoff notes, writes the tree with its chances and amounts,
 * and assembles the problem text from the same draws. ChooseProblemOrder picks three numbers,
 * ComposeProblem turns a position into one of them, and ComposeNumber runs the builder. Names and
 * notes share their index, and a tree node refers to both by that index. Each builder puts costs
 * and revenues on the single branches; the cumulative payoffs are computed once, after the builder
 * has returned.
 */
#include "lessons/decisiontree/lib/solve_bank.h"

#include <cstdlib>

#include "lessons/decisiontree/lib/bank_draws.h"
#include "lessons/decisiontree/lib/bank_tools.h"

namespace decisiontree {
namespace {

// Each row is one order of three problem numbers, as ComposeNumber's switch knows them, and no row
// repeats a number. The normal rows draw on 2, 6, 7 and 8, the short ones on 2, 3, 5 and 7, and
// the practice rows on 0, 1, 3 and 5. The number 4 has no case in the switch and must not be
// entered here, or nothing would be composed for that position.
const int kSolveNormalRows[5][3] = {{2, 6, 7}, {7, 8, 6}, {6, 7, 2}, {8, 2, 7}, {6, 8, 2}};
const int kSolveShortRows[5][3] = {{2, 5, 7}, {7, 3, 5}, {5, 7, 2}, {3, 2, 7}, {5, 3, 2}};
const int kSolvePracticeRows[5][3] = {{0, 1, 3}, {1, 5, 3}, {3, 0, 1}, {5, 0, 3}, {1, 3, 5}};

// What a builder works on. The initialisation in ComposeNumber is positional, so the order of the
// two members matters.
struct Solve {
  Problem p;
  // A reference to the caller's table: notes are written straight into it, so it has to outlive
  // the builder call.
  PayoffNoteTable& notes;
};

// The figures are drawn once and passed to both the tree and the text, so the two agree. Eight
// names from 3400 and eight notes from 5760 run in parallel: position 1 is "build" in one and
// "cost of building" in the other.
void Restaurant(Solve& s) {
  Problem& p = s.p;
  const RestaurantDraws v = DrawRestaurant(p);
  CopyLabels(p.L, p.names, 3400, 8);
  CopyNotes(p.L, s.notes, 5760, 8);
  RestaurantTree(p.model, v, true);
  RestaurantText(p, v, 1, kSolveTextLimit);
}

void Prototype(Solve& s) {
  Problem& p = s.p;
  // The draws are made from left to right and line by line, because each declarator is a full
  // expression of its own. Reordering them would change which variable gets which draw from the
  // same random sequence.
  const int n = 100 * p.R(60, 30), price = 10 * p.R(35, 15), design = 1000 * p.R(30, 15);
  const int build = 1000 * p.R(15, 8), setup = 1000 * p.R(24, 13), vmanual = p.R(30, 15);
  const int vrobot = vmanual - p.R(7, 4);
  const int robot = 1000 * p.R(15, 10), sv = p.R(70, 45), m = p.R(30, 15);
  // The label positions used below fit the solving table, where 3410 is "develop prototype" and
  // 3414 "manual assembly". The building table has these names in another order.
  CopyLabels(p.L, p.names, 3410, 8);
  CopyNotes(p.L, s.notes, 5700, 8);
  // Revenue minus variable cost only; set-up, design and equipment costs stay on their own
  // branches. With 5000 monitors at 300, a manual cost of 20 and a robotic cost of 15, manual is
  // 1,400,000 and robotic 1,425,000.
  const double manual = static_cast<double>(n) * price - static_cast<double>(n) * vmanual;
  const double robotic = static_cast<double>(n) * price - static_cast<double>(n) * vrobot;
  // Nodes are written with their number, their parent's number, the kind, the label position, the
  // chance and the branch's own amount. The root has parent -1, and -1 in the place of the chance
  // marks a branch that is chosen and not left to chance. Here a parent is written before its
  // children.
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 0, -1, -(design + build));
  w.Node(2, 1, kD, 2, sv / 100.0, -setup);
  w.Node(3, 2, kE, 4, -1, manual);
  w.Node(4, 2, kC, 5, -1, -robot);
  w.Node(5, 4, kE, 6, 1 - m / 100.0, robotic);
  // If the robots malfunction, all monitors are made by hand, so this end point earns the manual
  // amount. The equipment cost on node 4 still lies on the path, which makes this outcome worse
  // than choosing manual assembly at once by exactly that cost.
  w.Node(6, 4, kE, 7, m / 100.0, manual);
  w.Node(7, 1, kE, 3, 1 - sv / 100.0, 0);
  w.Node(8, 0, kE, 1);
  w.Finish();
  // The cast is needed because a braced list does not let a non-constant int turn into a double by
  // itself.
  PrototypeText(
      p, {n, price, design, build, setup, vmanual, static_cast<double>(vrobot), robot, sv, m},
      kSolveTextLimit);
}

// Research and production costs are negative amounts on the branches, since the text states the
// sales profits without them. The production cost stands on both node 5 and node 6, once for the
// case with a competitor and once for the case without; a path passes just one of them.
void Dye(Solve& s) {
  Problem& p = s.p;
  const DyeDraws v = DrawDye(p);
  CopyLabels(p.L, p.names, 3420, 11);
  CopyNotes(p.L, s.notes, 5830, 11);
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 2, -1, -v.research);
  w.Node(16, 0, kE, 9, -1, v.other);
  w.Node(2, 1, kC, 7, v.d);
  // The remaining chance is calculated and not drawn, so the two branches add up to 1. The end
  // point has no amount of its own, so a failed development costs just the research.
  w.Node(15, 1, kE, 4, 1 - v.d);
  w.Node(3, 2, kD, 0, v.c);
  w.Node(4, 2, kD, 8, 1 - v.c);
  w.Node(5, 3, kC, 3, -1, -v.produce);
  w.Node(10, 3, kE, 6);
  w.Node(6, 4, kC, 3, -1, -v.produce);
  w.Node(14, 4, kE, 6);
  // High sales take what medium and low leave over, while in the other subtree node 13 gives the
  // remainder to low sales. Either way the three chances sum to 1.
  w.Node(7, 5, kE, 5, 1 - v.cm - v.cl, v.high);
  w.Node(8, 5, kE, 1, v.cm, v.medium);
  w.Node(9, 5, kE, 10, v.cl, v.low);
  w.Node(11, 6, kE, 5, v.nh, v.high);
  w.Node(12, 6, kE, 1, v.nm, v.medium);
  w.Node(13, 6, kE, 10, 1 - v.nh - v.nm, v.low);
  w.Finish();
  DyeText(p, v, kSolveTextLimit);
}

void Factory(Solve& s) {
  Problem& p = s.p;
  const FactoryDraws v = DrawFactory(p, 10000);
  const double h = v.h, m = v.m, low = v.low;
  const int s1 = v.s1, s2 = v.s2, s3 = v.s3, m1 = v.m1, m2 = v.m2, m3 = v.m3, m4 = v.m4;
  const int l1 = v.l1, l2 = v.l2, l3 = v.l3;
  CopyLabels(p.L, p.names, 3434, 8);
  CopyNotes(p.L, s.notes, 5850, 8);
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 5);
  w.Node(2, 0, kC, 1);
  w.Node(3, 0, kC, 3);
  w.Node(5, 1, kE, 0, low, s1);
  w.Node(6, 1, kE, 6, m, s2);
  w.Node(7, 1, kE, 4, h, s3);
  w.Node(8, 2, kE, 0, low, m1);
  w.Node(9, 2, kE, 6, m, m2);
  // High demand for a medium factory is not an end point but leads to a further choice, so the
  // node carries the chance and no amount. The profits are on its two children, "do nothing" and
  // "expand".
  w.Node(4, 2, kD, 4, h);
  w.Node(10, 4, kE, 2, -1, m3);
  w.Node(11, 4, kE, 7, -1, m4);
  // The text says the company "would lose" this sum, so the figure is kept positive for the
  // wording and negated for the tree.
  w.Node(12, 3, kE, 0, low, -l1);
  w.Node(13, 3, kE, 6, m, l2);
  w.Node(14, 3, kE, 4, h, l3);
  w.Finish();
  FactoryText(p, v, kSolveTextLimit);
}

// Names and notes contain drawn demands, so they are put together here and not copied as a run.
// Both tables use the same positions: 0, 3 and 5 for the three machines, and 4, 1, 2 and 6 for the
// demands d[0] to d[3].
void Machine(Solve& s) {
  Problem& p = s.p;
  const MachineDraws v = DrawMachine(p);
  // Only positions 0 to 6 are filled below, so clearing first keeps names of an earlier problem
  // from staying in the rest.
  p.names.fill(std::string());
  auto number = [&](int demand) {
    std::string t;
    p.L.CatLong(t, demand);
    return t;
  };
  // The string begins with a space, so it can be joined directly to the number. The note text 5713
  // ends with one for the same reason.
  const std::string unitsSold = p.L.ResString(3457);
  p.names[0] = p.L.ResString(3454);
  p.names[1] = number(v.d[1]) + unitsSold;
  p.names[2] = number(v.d[2]) + unitsSold;
  p.names[3] = p.L.ResString(3455);
  p.names[4] = number(v.d[0]) + unitsSold;
  p.names[5] = p.L.ResString(3456);
  p.names[6] = number(v.d[3]) + unitsSold;
  const std::string producing = p.L.ResString(5713);
  s.notes[0] = p.L.ResString(5710);
  s.notes[1] = producing + number(v.d[1]) + " units.";
  s.notes[2] = producing + number(v.d[2]) + " units.";
  s.notes[3] = p.L.ResString(5711);
  s.notes[4] = producing + number(v.d[0]) + " units.";
  s.notes[5] = p.L.ResString(5712);
  s.notes[6] = producing + number(v.d[3]) + " units.";
  MachineTree(p.model, v, true);
  MachineText(p, v, true, kSolveTextLimit);
}

void Deli(Solve& s) {
  Problem& p = s.p;
  const DeliDraws v = DrawDeli(p);
  CopyLabels(p.L, p.names, 3480, 8);
  CopyNotes(p.L, s.notes, 5820, 8);
  const int costs[4] = {v.ct, v.cr, v.cn, v.cd};
  const double chances[4] = {v.pt, v.pr, v.pn, v.pd};
  const int good[4] = {v.te, v.re, v.ne, v.de};
  const int bad[4] = {v.ti, v.ri, v.ni, v.di};
  // Label positions of the four campaigns: television, radio, newspaper and direct mail, that is
  // 3482, 3485, 3480 and 3484. The arrays above share the index k with this one, so all of them
  // must keep the same order.
  const int campaigns[4] = {2, 5, 0, 4};
  ModelWriter w(p.model);
  // Unlike the other roots written here, this one has a label, "initial setup cost", and an
  // amount. The cost lies at the start of every path, so it lowers all outcomes equally and does
  // not change which campaign is best.
  w.Node(0, -1, kD, 7, -1, -v.setup);
  for (int k = 0; k < 4; ++k) w.Node(1 + k, 0, kC, campaigns[k], -1, -costs[k]);
  for (int k = 0; k < 4; ++k) {
    // The campaigns are nodes 1 to 4 and their end points follow in pairs. For k = 2 the campaign
    // is node 3 with end points 9 and 10, and the last pair is 11 and 12, so no number is used
    // twice.
    w.Node(5 + 2 * k, 1 + k, kE, 1, chances[k], good[k]);
    w.Node(6 + 2 * k, 1 + k, kE, 3, 1 - chances[k], bad[k]);
  }
  w.Finish();
  DeliText(p, v, kSolveTextLimit);
}

void Concert(Solve& s) {
  Problem& p = s.p;
  const ConcertDraws v = DrawConcert(p);
  CopyLabels(p.L, p.names, 3492, 11);
  CopyNotes(p.L, s.notes, 5720, 11);
  ConcertTree(p.model, v, &p.L);
  // The text is assembled here piece by piece because the solving table has the fragments from
  // 4242 on in an order of its own, with the frisbee percentages before the weather. 4244 is the
  // ", " between chances and is therefore used twice. The four chances belong to 15%, 20%, 25% and
  // 30% in that order and sum to 1: with x = 0.2 and y = 0.3 they are 0.3, 0.2, 0.3 and 0.2. The
  // chance of a storm is again what the other two leave.
  TextBuilder(p.L, p.text, kSolveTextLimit)
      .S(4238)
      .Int(v.tickets)
      .S(4239)
      .S(4240)
      .Amount(v.batch)
      .S(4241)
      .Amount(v.sell)
      .S(4242)
      .S(4243)
      .Frac(0.5 - v.x)
      .S(4244)
      .Frac(v.x)
      .S(4244)
      .Frac(v.y)
      .S(4245)
      .Frac(0.5 - v.y)
      .S(4246)
      .Dbl(v.merchant, 2)
      .S(4247)
      .S(4248)
      .Dbl(v.att, 0)
      .S(4249)
      .Frac(v.ps)
      .S(4250)
      .Frac(v.pd)
      .S(4251)
      .Frac(1 - v.ps - v.pd)
      .S(4252);
}

// Thirteen names from 3507 and thirteen notes from 5740 run in parallel, so position 5 is "go to
// court" in both. The count must cover the whole run, since the last position, 12, is "one
// lawsuit".
void Discount(Solve& s) {
  Problem& p = s.p;
  const DiscountDraws v = DrawDiscount(p);
  CopyLabels(p.L, p.names, 3507, 13);
  CopyNotes(p.L, s.notes, 5740, 13);
  DiscountTree(p.model, v, true);
  DiscountText(p, v, kSolveTextLimit);
}

}  // namespace

// Has to run before ComposeProblem, which reads the order stored here. One random draw selects a
// whole row, so the three problems always differ from each other.
void SolveBank::ChooseProblemOrder(bool certification, bool shortTest) {
  int r = ledger_.GetRandInt(4, 0);
  // The draw is used as an array index, so a value outside the five rows falls back to the first.
  if (r < 0 || r > 4) r = 0;
  // Without certification the practice rows are taken and shortTest has no influence. With both
  // flags set and r = 3, the order is 3, 2, 7: factory, dye, deli.
  const int(*rows)[3] = !certification ? kSolvePracticeRows
                        : shortTest    ? kSolveShortRows
                                       : kSolveNormalRows;
  for (int i = 0; i < 3; ++i) problemOrder[At(i)] = rows[r][i];
}

void SolveBank::ComposeProblem(int problemIndex, const SolveProblem& out) {
  // Indexes wrap round after three, so 4 gives position 1. Negative ones go to 0 explicitly,
  // because % keeps the sign in C++ and -1 % 3 would be -1.
  const int at = problemIndex >= 0 ? problemIndex % 3 : 0;
  ComposeNumber(problemOrder[At(at)], out);
}

void SolveBank::ComposeNumber(int number, const SolveProblem& out) {
  // The four targets are dereferenced below, so if one is null the call returns without composing
  // or reporting anything. payoffWord is optional and tested separately.
  if (!out.model || !out.names || !out.notes || !out.text) return;
  Solve s{{ledger_, *out.model, *out.names, *out.text}, *out.notes};
  switch (number) {
    case 0:
      Restaurant(s);
      break;
    case 1:
      Prototype(s);
      break;
    case 2:
      Dye(s);
      break;
    case 3:
      Factory(s);
      break;
    case 5:
      Machine(s);
      break;
    case 6:
      Discount(s);
      break;
    case 7:
      Deli(s);
      break;
    case 8:
      Concert(s);
      break;
    default:
      // An unknown number, 4 included, leaves before the last two steps, so payoffWord and the
      // model stay as they were.
      return;
  }
  if (out.payoffWord) *out.payoffWord = 3;
  // Must come after the switch, because it works on the nodes and branch amounts the builder has
  // just written.
  ComputeCumulativePayoffs(*out.model);
}

}  // namespace decisiontree
