/*
 * Composes practice and certification problems on decision trees: a composer draws random values,
 * writes a model tree without payoffs and puts the same values into the problem text.
 * ChooseProblemOrder seeds the random numbers and picks a row of problem numbers; ComposeProblem
 * turns a place in that order into a number, and ComposeNumber calls its composer. The draw, tree
 * and text functions outside the unnamed namespaces can be called by the other bank too. Since
 * each R call takes the next random number, the order of the draws is part of the result for a
 * given seed.
 */
#include "lessons/decisiontree/lib/build_bank.h"

#include "lessons/decisiontree/lib/bank_draws.h"
#include "lessons/decisiontree/lib/bank_tools.h"

namespace decisiontree {
namespace {

// Each row is one session's order of problem numbers, which are indexes into kComposers. No row
// repeats a number, but 7 and 1 in the fourth row both lead to Prototype, each time with newly
// drawn values.
const int kCertificationRows[6][6] = {
    {2, 5, 6, 7, 8, 9}, {6, 5, 9, 7, 3, 8}, {3, 7, 2, 9, 6, 5},
    {9, 5, 7, 1, 8, 6}, {8, 7, 6, 5, 2, 9}, {5, 8, 6, 9, 7, 3},
};
// Numbers 0 and 10 to 14 come up in practice only. 13 and 14 both stand for BeachHouse, so the
// third row poses it twice with different values.
const int kPracticeRows[7][4] = {
    {0, 3, 12, 10},  {1, 10, 3, 12},  {12, 11, 14, 13}, {10, 12, 2, 14},
    {11, 14, 1, 10}, {13, 12, 3, 11}, {14, 3, 11, 1},
};

void Brochure(Problem& p) {
  CopyLabels(p.L, p.names, 3551, 7);
  // The upper bound of b depends on a, so the third branch keeps at least 5 percent: a = 80 limits
  // b to 15 and leaves 5. c and d work the same way for the second chance node.
  const int a = p.R(80, 60), b = p.R(95 - a, 10), c = p.R(60, 40), d = p.R(95 - c, 10);
  // e and f go into the text only, as the model carries no payoffs.
  const int e = p.R(25, 16), f = p.R(15, 10);
  const double ca = a * 0.01, cb = b * 0.01, cr = 1 - ca - cb;
  const double wa = c * 0.01, wb = d * 0.01, wr = 1 - wa - wb;
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 4);
  w.Node(2, 0, kC, 1);
  w.Node(3, 1, kE, 2, ca);
  w.Node(4, 1, kE, 5, cb);
  w.Node(5, 1, kE, 3, cr);
  w.Node(6, 2, kE, 2, wa);
  w.Node(7, 2, kE, 5, wb);
  w.Node(8, 2, kE, 3, wr);
  w.Finish();
  TextBuilder(p.L, p.text, kBuildTextLimit)
      .S(3570)
      .S(3571)
      .S(3572)
      .Int(e)
      .S(3573)
      .Int(f)
      .S(3574)
      .S(3575)
      .Pct(ca)
      .S(3576)
      .Pct(cb)
      .S(3577)
      .Pct(cr)
      .S(3578)
      .Pct(wa)
      .S(3579)
      .Pct(wb)
      .S(3580)
      .Pct(wr)
      .S(3581);
}

void Expedition(Problem& p) {
  CopyLabels(p.L, p.names, 3601, 9);
  // b and h take their upper bounds from a and g, which must therefore be drawn first. With a =
  // 70, b is at most 28 and leaves 2 percent or more; h may use up all that g leaves, so sr can
  // come down to about 0.
  const int a = p.R(80, 60), g = p.R(10, 1), b = p.R(98 - a, 10), h = p.R(100 - g, 40);
  const int s = p.R(55, 40);
  const double storm = s * 0.01;
  const double sg = g * 0.01, sh = h * 0.01, sr = 1 - sg - sh;
  const double ca = a * 0.01, cb = b * 0.01, cr = 1 - ca - cb;
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 0);
  w.Node(2, 0, kE, 7);
  w.Node(3, 1, kC, 5, storm);
  w.Node(4, 1, kC, 3, 1 - storm);
  // Nodes 3 and 4 end in the same labels 8, 2 and 4, but in a different order and with their own
  // probabilities. A leaf's label and probability have to be moved together.
  w.Node(5, 3, kE, 8, sr);
  w.Node(6, 3, kE, 2, sh);
  w.Node(7, 3, kE, 4, sg);
  w.Node(8, 4, kE, 4, ca);
  w.Node(9, 4, kE, 8, cr);
  w.Node(10, 4, kE, 2, cb);
  w.Finish();
  TextBuilder(p.L, p.text, kBuildTextLimit)
      .S(3620)
      .Pct(storm)
      .S(3621)
      .S(3622)
      .S(3623)
      .Pct(ca)
      .S(3624)
      .Pct(cb)
      .S(3625)
      .Pct(cr)
      .S(3626)
      .Pct(sg)
      .S(3627)
      .Pct(sh)
      .S(3628)
      .Pct(sr)
      .S(3629)
      .S(3630);
}

void Exam(Problem& p) {
  CopyLabels(p.L, p.names, 3700, 6);
  const double a = p.R(70, 50) * 0.01, b = p.R(60, 40) * 0.01, c = p.R(40, 10) * 0.01;
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  const int subjects[] = {5, 1, 3};
  const double pass[] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    // Each subject takes three numbers in a row, its chance node and then its two ends: 1 to 3, 4
    // to 6 and 7 to 9. subjects and pass are read with the same i, so their entries must stay
    // paired.
    const int n = 1 + 3 * i;
    w.Node(n, 0, kC, subjects[i]);
    w.Node(n + 1, n, kE, 4, pass[i]);
    w.Node(n + 2, n, kE, 0, 1 - pass[i]);
  }
  w.Finish();
  TextBuilder(p.L, p.text, kBuildTextLimit)
      .S(3720)
      .S(3721)
      .S(3722)
      .S(3723)
      .Pct(a)
      .S(3724)
      .Pct(b)
      .S(3725)
      .Pct(c)
      .S(3726);
}

void BeachHouse(Problem& p) {
  CopyLabels(p.L, p.names, 3800, 7);
  const double a = p.R(30, 0) * 0.01, b = p.R(50, 35) * 0.01;
  // These amounts appear only in the text, which quotes e and f before c and d. The factors make
  // them round, as 10 * 13 to 10 * 17 gives 130 to 170 for c.
  const int c = 10 * p.R(17, 13), d = 100 * p.R(2, 1), e = 10 * p.R(7, 5), f = 100 * p.R(5, 3);
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  // The first choice leads straight to a second decision, so the chance nodes 3 and 4 hang below
  // node 1 and not below the root.
  w.Node(1, 0, kD, 4);
  w.Node(2, 0, kE, 0);
  w.Node(3, 1, kC, 2);
  w.Node(4, 1, kC, 5);
  w.Node(5, 3, kE, 1, a);
  w.Node(6, 3, kE, 6, 1 - a);
  w.Node(7, 4, kE, 1, b);
  w.Node(8, 4, kE, 6, 1 - b);
  w.Finish();
  TextBuilder(p.L, p.text, kBuildTextLimit)
      .S(3820)
      .S(3821)
      .Int(e)
      .S(3822)
      .Int(f)
      .S(3823)
      .Int(c)
      .S(3824)
      .Int(d)
      .S(3825)
      .Pct(a)
      .S(3826)
      .Pct(b)
      .S(3827);
}

void Restaurant(Problem& p) {
  CopyLabels(p.L, p.names, 3400, 8);
  const RestaurantDraws v = DrawRestaurant(p);
  // With false every payoff in the model is 0, and the amounts reach the student through the text
  // alone.
  RestaurantTree(p.model, v, false);
  RestaurantText(p, v, 0, kBuildTextLimit);
}

void Prototype(Problem& p) {
  CopyLabels(p.L, p.names, 3410, 8);
  const int n = 100 * p.R(60, 30), price = 10 * p.R(35, 15), design = 1000 * p.R(30, 15);
  const int build = 1000 * p.R(15, 8), setup = 1000 * p.R(24, 13), vmanual = p.R(30, 15);
  // The robot's unit cost is 85 to 90 percent of the manual one, so vmanual has to be drawn before
  // it. Dividing by 100.0 keeps the fraction: 87 percent of 17 is 14.79, which the text then shows
  // without decimals.
  const double vrobot = p.R(90, 85) * vmanual / 100.0;
  const int robot = 1000 * p.R(15, 10), s = p.R(70, 45), m = p.R(30, 15);
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 4);
  w.Node(2, 0, kE, 1);
  // s and m stay whole percentages because PrototypeText prints them as integers; the tree turns
  // them into fractions itself, 45 into 0.45.
  w.Node(3, 1, kD, 2, s / 100.0);
  w.Node(4, 1, kE, 7, 1 - s / 100.0);
  w.Node(5, 3, kE, 0);
  w.Node(6, 3, kC, 5);
  w.Node(7, 6, kE, 6, 1 - m / 100.0);
  w.Node(8, 6, kE, 3, m / 100.0);
  w.Finish();
  // The list fills PrototypeNumbers by position, so it must follow the order of the fields there;
  // two swapped ints would still compile.
  PrototypeText(p, {n, price, design, build, setup, vmanual, vrobot, robot, s, m}, kBuildTextLimit);
}

}  // namespace

// The amounts are drawn as positive numbers and get their minus sign in RestaurantTree. r3 moves
// in steps of 500, from 5000 to 10000. One statement per draw keeps the random sequence fixed.
RestaurantDraws DrawRestaurant(Problem& p) {
  RestaurantDraws v;
  v.r1 = 1000 * p.R(200, 100);
  v.r2 = 1000 * p.R(70, 35);
  v.r3 = 500 * p.R(20, 10);
  v.pr = p.R(70, 35) / 100.0;
  v.q = p.R(90, 60) / 100.0;
  v.u = p.R(30, 10) / 100.0;
  return v;
}

void RestaurantTree(Tree& model, const RestaurantDraws& v, bool withPayoffs) {
  // Both variants share one node list: the amounts become 0 when payoffs are not wanted, while
  // structure, labels and probabilities stay the same.
  auto pay = [&](double amount) { return withPayoffs ? amount : 0.0; };
  const double r1 = pay(v.r1), lose = pay(-v.r2), opening = pay(-v.r3);
  ModelWriter w(model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 5, -1, opening);
  w.Node(2, 1, kD, 0, v.pr);
  w.Node(3, 1, kD, 7, 1 - v.pr);
  w.Node(4, 0, kD, 2);
  // Nodes 5, 6 and 7 offer the same two ends and the same amounts, and differ only in the chance
  // of the first: q below node 2, u below node 3 and pr below node 4, where no chance node comes
  // before the choice.
  w.Node(5, 2, kC, 1);
  w.Node(6, 3, kC, 1);
  w.Node(7, 4, kC, 1);
  w.Node(8, 5, kE, 6, v.q, r1);
  w.Node(9, 5, kE, 4, 1 - v.q, lose);
  w.Node(10, 2, kE, 3);
  w.Node(11, 6, kE, 6, v.u, r1);
  w.Node(12, 6, kE, 4, 1 - v.u, lose);
  w.Node(13, 3, kE, 3);
  w.Node(14, 7, kE, 6, v.pr, r1);
  w.Node(15, 7, kE, 4, 1 - v.pr, lose);
  w.Node(16, 4, kE, 3);
  w.Finish();
}

// pr is quoted twice because the tree uses it twice, for the branch to node 2 and for the first
// end below node 7.
void RestaurantText(Problem& p, const RestaurantDraws& v, int amountTrim, std::size_t limit) {
  TextBuilder(p.L, p.text, limit)
      .S(4101)
      .S(4102)
      .Dbl(v.r3, 2, amountTrim)
      .S(4103)
      .Dbl(v.pr, 2)
      .S(4104)
      .Dbl(v.q, 2)
      .S(4105)
      .Dbl(v.u, 2)
      .S(4106)
      .Dbl(v.r1, 2, amountTrim)
      .S(4107)
      .Dbl(v.r2, 2, amountTrim)
      .S(4108)
      .Dbl(v.pr, 2)
      .S(4109);
}

void MachineTree(Tree& model, const MachineDraws& v, bool withPayoffs) {
  auto pay = [&](double amount) { return withPayoffs ? amount : 0.0; };
  // The first two entries add up to 0.5 and so do the last two, so the four make 1 whatever a and
  // b are. a = 0.30 and b = 0.40 give 0.20, 0.30, 0.40 and 0.10.
  const double probs[4] = {0.5 - v.a, v.a, v.b, 0.5 - v.b};
  const int labels[4] = {4, 1, 2, 6};
  // machines, prices and unitCosts are parallel: entry m of each belongs to the same machine, so a
  // change of order has to be made in all three.
  const int machines[3] = {5, 0, 3};
  const double prices[3] = {static_cast<double>(v.high), static_cast<double>(v.regular),
                            static_cast<double>(v.repair)};
  const double unitCosts[3] = {v.chigh, v.creg, v.cold};
  ModelWriter w(model);
  w.Node(0, -1, kD, -1);
  // The machines take numbers 1 to 3 before any end is written, and the price is charged once, on
  // the branch to the machine.
  for (int m = 0; m < 3; ++m) w.Node(1 + m, 0, kC, machines[m], -1, pay(-prices[m]));
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 4; ++k) {
      const double d = v.d[k];
      // Ends are numbered in blocks of four from 4 on: machine 1 with demand 2 is node 10, and the
      // last one is 15. The payoff is sales less unit costs: 5000 units at a price of 3.00 and a
      // cost of 0.70 give 15000 - 3500 = 11500.
      w.Node(4 + 4 * m + k, 1 + m, kE, labels[k], probs[k], pay(d * v.price - d * unitCosts[m]));
    }
  w.Finish();
}

void MachineText(Problem& p, const MachineDraws& v, bool padShortDemand, std::size_t limit) {
  // Must stay the same formulas as in MachineTree, or the text would state other chances than the
  // model holds.
  const double probs[4] = {0.5 - v.a, v.a, v.b, 0.5 - v.b};
  TextBuilder t(p.L, p.text, limit);
  t.S(4181)
      .S(4182)
      .Amount(v.high)
      .S(4183)
      .Dbl(v.chigh, 2)
      .S(4184)
      .Amount(v.regular)
      .S(4185)
      .Dbl(v.creg, 2)
      .S(4186)
      .Amount(v.repair)
      .S(4187)
      .Dbl(v.cold, 2)
      .S(4188)
      .Dbl(v.price, 2)
      .S(4189);
  for (int k = 0; k < 4; ++k) {
    t.S(4192).Long(v.d[k]);
    // d[0] is 5000 or 10000, so 5000 is the one value that needs the blank; the other demands
    // start at 15000 and have five digits.
    if (padShortDemand && k == 0 && v.d[0] < 10000) t.Lit(" ");
    t.S(4190).Dbl(probs[k], 2);
    // The separator goes between the four demands, not after the last one.
    if (k < 3) t.S(4191);
  }
  t.S(4193);
}

// n is quoted twice. s and m are already percentages and go through Int; Pct would multiply them
// by 100 again.
void PrototypeText(Problem& p, const PrototypeNumbers& v, std::size_t limit) {
  TextBuilder(p.L, p.text, limit)
      .S(4110)
      .S(4111)
      .Int(v.n)
      .S(4112)
      .Amount(v.price)
      .S(4113)
      .Int(v.s)
      .S(4114)
      .S(4115)
      .Amount(v.design)
      .S(4116)
      .Amount(v.build)
      .S(4117)
      .Int(v.n)
      .S(4118)
      .Amount(v.setup)
      .S(4119)
      .Amount(v.vmanual)
      .S(4120)
      .Amount(v.vrobot)
      .S(4121)
      .Amount(v.robot)
      .S(4122)
      .Int(v.m)
      .S(4123)
      .S(4124);
}

// nh with nm, and cm with cl, are two shares of a three-way chance whose third share is the
// remainder. At the top of their ranges, 0.60 and 0.40, nothing is left for the third.
DyeDraws DrawDye(Problem& p) {
  DyeDraws v;
  v.d = p.R(90, 60) / 100.0;
  v.c = p.R(50, 20) / 100.0;
  v.nh = p.R(60, 40) / 100.0;
  v.nm = p.R(40, 30) / 100.0;
  v.cm = p.R(60, 40) / 100.0;
  v.cl = p.R(40, 30) / 100.0;
  v.research = 1000 * p.R(110, 90);
  v.produce = 1000 * p.R(170, 130);
  v.high = 1000 * p.R(500, 400);
  v.medium = 1000 * p.R(300, 200);
  v.low = 1000 * p.R(140, 50);
  v.other = 1000 * p.R(50, 20);
  return v;
}

// The remainders are worked out here just as in Dye, so text and model agree. Some chances are
// written as percentages and others as fractions, so Pct and Frac are not interchangeable.
void DyeText(Problem& p, const DyeDraws& v, std::size_t limit) {
  TextBuilder(p.L, p.text, limit)
      .S(4131)
      .S(4132)
      .Amount(v.research)
      .S(4133)
      .Pct(v.d)
      .S(4134)
      .S(4135)
      .Frac(v.c)
      .S(4136)
      .S(4137)
      .Amount(v.produce)
      .S(4138)
      .Pct(1 - v.cm - v.cl)
      .S(4139)
      .Pct(v.cm)
      .S(4140)
      .Pct(v.cl)
      .S(4141)
      .Frac(v.nh)
      .S(4142)
      .Frac(v.nm)
      .S(4143)
      .Frac(1 - v.nh - v.nm)
      .S(4144)
      .Amount(v.high)
      .S(4145)
      .Amount(v.medium)
      .S(4146)
      .Amount(v.low)
      .S(4147)
      .Amount(v.other)
      .S(4148);
}

FactoryDraws DrawFactory(Problem& p, int lossUnit) {
  FactoryDraws v;
  v.h = p.R(60, 30) / 100.0;
  v.m = p.R(40, 20) / 100.0;
  // low is what h and m leave over: 0.45 and 0.30 give 0.25, while 0.60 and 0.40 leave nothing.
  v.low = 1 - v.h - v.m;
  // The ranges of s1, s2 and s3 meet at their ends, so the returns never fall from one to the next
  // but can be equal, as when s1 and s2 are both 32 million. The ranges of m1 to m4 leave gaps, so
  // those returns strictly rise.
  v.s1 = 1000000 * p.R(32, 28);
  v.s2 = 1000000 * p.R(35, 32);
  v.s3 = 1000000 * p.R(38, 35);
  v.m1 = 1000000 * p.R(40, 37);
  v.m2 = 1000000 * p.R(50, 45);
  v.m3 = 1000000 * p.R(55, 52);
  v.m4 = 1000000 * p.R(60, 57);
  // Only l1 is scaled by lossUnit; the other amounts are in millions for every caller.
  v.l1 = lossUnit * p.R(27, 20);
  v.l2 = 1000000 * p.R(45, 35);
  v.l3 = 1000000 * p.R(80, 70);
  return v;
}

// The chances are quoted as low, medium, high, the order in which Factory writes the branches,
// although h is drawn first.
void FactoryText(Problem& p, const FactoryDraws& v, std::size_t limit) {
  TextBuilder(p.L, p.text, limit)
      .S(4151)
      .Pct(v.low)
      .S(4152)
      .Pct(v.m)
      .S(4153)
      .Pct(v.h)
      .S(4154)
      .Amount(v.s1)
      .S(4155)
      .Amount(v.s2)
      .S(4156)
      .Amount(v.s3)
      .S(4157)
      .Amount(v.m1)
      .S(4158)
      .Amount(v.m2)
      .S(4159)
      .Amount(v.m3)
      .S(4160)
      .Amount(v.m4)
      .S(4161)
      .Amount(v.l1)
      .S(4162)
      .Amount(v.l2)
      .S(4163)
      .Amount(v.l3)
      .S(4164);
}

namespace {

void Dye(Problem& p) {
  CopyLabels(p.L, p.names, 3420, 11);
  const DyeDraws v = DrawDye(p);
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 2);
  w.Node(2, 0, kE, 9);
  w.Node(3, 1, kC, 7, v.d);
  w.Node(4, 1, kE, 4, 1 - v.d);
  // Nodes 5 and 6 offer the same decision, but the ends below them differ in their chances: node 7
  // uses cm and cl, node 9 uses nh and nm.
  w.Node(5, 3, kD, 0, v.c);
  w.Node(6, 3, kD, 8, 1 - v.c);
  w.Node(7, 5, kC, 3);
  w.Node(8, 5, kE, 6);
  w.Node(9, 6, kC, 3);
  w.Node(10, 6, kE, 6);
  // Below node 7 the first end gets the remainder, below node 9 the third one does. With cm = 0.50
  // and cl = 0.30 node 11 gets 0.20; with nh = 0.50 and nm = 0.35 node 16 gets 0.15.
  w.Node(11, 7, kE, 5, 1 - v.cm - v.cl);
  w.Node(12, 7, kE, 1, v.cm);
  w.Node(13, 7, kE, 10, v.cl);
  w.Node(14, 9, kE, 5, v.nh);
  w.Node(15, 9, kE, 1, v.nm);
  w.Node(16, 9, kE, 10, 1 - v.nh - v.nm);
  w.Finish();
  DyeText(p, v, kBuildTextLimit);
}

void Factory(Problem& p) {
  CopyLabels(p.L, p.names, 3434, 8);
  const FactoryDraws v = DrawFactory(p, 1000000);
  const double h = v.h, m = v.m, low = v.low;
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  const int factories[] = {5, 1, 3};
  // next hands out the numbers in writing order, since the factories do not have equally many
  // nodes: they start at 1, 5 and 11, and the last end is 14.
  int next = 1;
  for (int f = 0; f < 3; ++f) {
    const int at = next++;
    w.Node(at, 0, kC, factories[f]);
    w.Node(next++, at, kE, 0, low);
    w.Node(next++, at, kE, 6, m);
    // Only the second factory faces a further decision when demand is high, so it has four ends
    // where the others have three. Node 8 is that decision, with ends 9 and 10.
    if (f == 1) {
      const int high = next++;
      w.Node(high, at, kD, 4, h);
      w.Node(next++, high, kE, 2);
      w.Node(next++, high, kE, 7);
    } else {
      w.Node(next++, at, kE, 4, h);
    }
  }
  w.Finish();
  FactoryText(p, v, kBuildTextLimit);
}

}  // namespace

MachineDraws DrawMachine(Problem& p) {
  MachineDraws v;
  // Both stay below 0.5, so the shares 0.5 - a and 0.5 - b in MachineTree remain positive, at
  // least 0.05.
  v.a = p.R(45, 25) / 100.0;
  v.b = p.R(45, 30) / 100.0;
  v.regular = 100 * p.R(45, 25);
  v.high = 100 * p.R(65, 85);
  v.repair = 10 * p.R(90, 50);
  v.creg = p.R(110, 90) / 100.0;
  v.chigh = p.R(80, 55) / 100.0;
  v.cold = p.R(140, 125) / 100.0;
  v.price = p.R(400, 200) / 100.0;
  // The four ranges do not overlap, so the demands always rise: 5000 to 10000, 15000 to 25000,
  // 40000 to 50000 and 60000 to 75000.
  v.d[0] = 5000 * p.R(2, 1);
  v.d[1] = 5000 * p.R(5, 3);
  v.d[2] = 5000 * p.R(10, 8);
  v.d[3] = 5000 * p.R(15, 12);
  return v;
}

namespace {

void Machine(Problem& p) {
  // Drawn before the names are filled, because four of the branch names contain the demands.
  const MachineDraws v = DrawMachine(p);
  p.names.fill(std::string());
  auto units = [&](int demand) {
    std::string t;
    p.L.CatLong(t, demand);
    return t + p.L.ResString(3457);
  };
  p.names[0] = p.L.ResString(3454);
  // The places must match the labels in MachineTree: demands 0 to 3 are looked up there as labels
  // 4, 1, 2 and 6.
  p.names[1] = units(v.d[1]);
  p.names[2] = units(v.d[2]);
  p.names[3] = p.L.ResString(3455);
  p.names[4] = units(v.d[0]);
  p.names[5] = p.L.ResString(3456);
  p.names[6] = units(v.d[3]);
  MachineTree(p.model, v, false);
  MachineText(p, v, false, kBuildTextLimit);
}

}  // namespace

// The first eight values and the four costs are used only in the text; the model takes just the
// chances pt, pr, pn and pd.
DeliDraws DrawDeli(Problem& p) {
  DeliDraws v;
  v.te = 1000 * p.R(80, 65);
  v.ti = 1000 * p.R(50, 35);
  v.re = 1000 * p.R(65, 50);
  v.ri = 1000 * p.R(35, 25);
  v.ne = 1000 * p.R(57, 45);
  v.ni = 1000 * p.R(25, 15);
  v.de = 1000 * p.R(45, 35);
  v.di = 1000 * p.R(20, 10);
  v.pt = p.R(85, 70) / 100.0;
  v.pr = p.R(75, 60) / 100.0;
  v.pn = p.R(65, 45) / 100.0;
  v.pd = p.R(50, 30) / 100.0;
  v.setup = 1000 * p.R(50, 25);
  v.ct = 100 * p.R(120, 90);
  v.cr = 100 * p.R(75, 60);
  v.cn = 100 * p.R(50, 35);
  v.cd = 100 * p.R(34, 20);
  return v;
}

// String 4223 comes four times, each time between a campaign's cost and its chance.
void DeliText(Problem& p, const DeliDraws& v, std::size_t limit) {
  TextBuilder(p.L, p.text, limit)
      .S(4220)
      .Amount(v.setup)
      .S(4221)
      .S(4222)
      .Amount(v.ct)
      .S(4223)
      .Frac(v.pt)
      .S(4224)
      .Amount(v.cr)
      .S(4223)
      .Frac(v.pr)
      .S(4225)
      .Amount(v.cn)
      .S(4223)
      .Frac(v.pn)
      .S(4226)
      .Amount(v.cd)
      .S(4223)
      .Frac(v.pd)
      .S(4227)
      .Long(v.te)
      .S(4228)
      .Long(v.ti)
      .S(4229)
      .Long(v.re)
      .S(4230)
      .Long(v.ri)
      .S(4231)
      .Long(v.ne)
      .S(4232)
      .Long(v.ni)
      .S(4233)
      .Long(v.de)
      .S(4234)
      .Long(v.di)
      .S(4235);
}

namespace {

void Deli(Problem& p) {
  CopyLabels(p.L, p.names, 3480, 8);
  const DeliDraws v = DrawDeli(p);
  ModelWriter w(p.model);
  w.Node(0, -1, kD, -1);
  // campaigns and chances are parallel, so entry k of both describes the same campaign.
  const int campaigns[4] = {2, 5, 0, 4};
  const double chances[4] = {v.pt, v.pr, v.pn, v.pd};
  for (int k = 0; k < 4; ++k) w.Node(1 + k, 0, kC, campaigns[k]);
  for (int k = 0; k < 4; ++k) {
    // Campaign k has its two ends at 5 + 2k and 6 + 2k: k = 2 gives nodes 9 and 10, and the tree
    // ends at 12.
    w.Node(5 + 2 * k, 1 + k, kE, 1, chances[k]);
    w.Node(6 + 2 * k, 1 + k, kE, 3, 1 - chances[k]);
  }
  w.Finish();
  DeliText(p, v, kBuildTextLimit);
}

}  // namespace

ConcertDraws DrawConcert(Problem& p) {
  ConcertDraws v;
  v.ps = p.R(70, 30) / 100.0;
  v.pd = p.R(30, 10) / 100.0;
  // x and y stay below 0.5 for the same reason as a and b in DrawMachine, since ConcertTree splits
  // the buyers' shares in the same way.
  v.x = p.R(45, 25) / 100.0;
  v.y = p.R(45, 25) / 100.0;
  v.att = p.R(85, 50);
  v.batch = 100 * p.R(60, 40);
  v.sell = p.R(15, 10);
  int cap = v.batch / 100;
  if (cap > 50) cap = 50;
  v.merchant = p.R(30, cap) / 10.0;
  return v;
}

void ConcertTree(Tree& model, const ConcertDraws& v, LedgerServices* payoffs) {
  // batch is the price of 1000 pieces: 2000 pieces at a batch price of 5000 give -10000. A null
  // payoffs makes all three helpers return 0, and then Round is not called.
  auto buy = [&](int quantity) { return payoffs ? -v.batch * quantity / 1000.0 : 0.0; };
  auto storm = [&](int quantity) { return payoffs ? quantity * v.merchant : 0.0; };
  auto share = [&](int quantity, double attendance, double part) {
    if (!payoffs) return 0.0;
    // Attendance and share give the number of buyers, but no more than the stock can be sold; the
    // rest goes to the merchant. With 10000 tickets, full attendance and a share of 0.25 there are
    // 2500 buyers. A stock of 3000 then sells 2500 at `sell` and 500 at `merchant`, while a stock
    // of 2000 is sold out.
    const int buyers = static_cast<int>(payoffs->Round(v.tickets * attendance * part, 0));
    const int sold = buyers < quantity ? buyers : quantity;
    return sold * static_cast<double>(v.sell) + (quantity - sold) * v.merchant;
  };
  ModelWriter w(model);
  w.Node(0, -1, kD, -1);
  const int buyLabels[3] = {6, 3, 10};
  const int shareLabels[4] = {4, 8, 1, 7};
  const double shares[4] = {0.5 - v.x, v.x, v.y, 0.5 - v.y};
  const double shareOf[4] = {0.15, 0.20, 0.25, 0.30};
  for (int q = 0; q < 3; ++q) {
    const int quantity = 1000 * (q + 1);
    w.Node(1 + q, 0, kC, buyLabels[q], -1.0, buy(quantity));
    // Every quantity has a sunny and a drizzly node, 4 and 5, 6 and 7, 8 and 9, which must not run
    // into the ends starting at 10.
    const int sunny = 4 + 2 * q, drizzly = 5 + 2 * q;
    w.Node(sunny, 1 + q, kC, 9, v.ps, 0);
    w.Node(drizzly, 1 + q, kC, 2, v.pd, 0);
    // Each quantity owns nine ends: four sunny, four drizzly and one for the remaining weather.
    // For q = 2 they are 28 to 36, so 37 is free for the root's last branch.
    const int first = 10 + 9 * q;
    for (int k = 0; k < 4; ++k) {
      w.Node(first + k, sunny, kE, shareLabels[k], shares[k], share(quantity, 1.0, shareOf[k]));
      w.Node(first + 4 + k, drizzly, kE, shareLabels[k], shares[k],
             share(quantity, v.att * 0.01, shareOf[k]));
    }
    w.Node(first + 8, 1 + q, kE, 5, 1 - v.ps - v.pd, storm(quantity));
  }
  w.Node(37, 0, kE, 0, -1.0, 0);
  w.Finish();
}

namespace {

void Concert(Problem& p) {
  CopyLabels(p.L, p.names, 3492, 11);
  const ConcertDraws v = DrawConcert(p);
  // The null pointer asks for the tree without payoffs.
  ConcertTree(p.model, v, nullptr);
  TextBuilder(p.L, p.text, kBuildTextLimit)
      .S(4238)
      .Int(v.tickets)
      .S(4239)
      .S(4240)
      .Amount(v.batch)
      .S(4241)
      .Amount(v.sell)
      .S(4242)
      .S(4243)
      .Dbl(v.att, 0)
      .S(4244)
      .Frac(v.ps)
      .S(4245)
      .Frac(v.pd)
      .S(4246)
      .Frac(1 - v.ps - v.pd)
      .S(4247)
      .S(4248)
      .Frac(0.5 - v.x)
      .S(4249)
      .Frac(v.x)
      .S(4249)
      .Frac(v.y)
      .S(4250)
      .Frac(0.5 - v.y)
      .S(4251)
      .Amount(v.merchant)
      .S(4252);
}

}  // namespace

DiscountDraws DrawDiscount(Problem& p) {
  // The chances stay whole percentages here; the tree and the text each multiply them by 0.01.
  DiscountDraws v;
  v.one = p.R(33, 28);
  v.two = p.R(23, 28);
  v.settle = p.R(42, 37);
  v.win = p.R(71, 66);
  v.high = p.R(34, 28);
  v.medium = p.R(39, 34);
  // w, s and b are indexed by market in the order high, medium, rest, as in DiscountTree. Within
  // each array the ranges do not overlap, so the amounts fall from one market to the next.
  v.w[0] = 100 * p.R(400, 382);
  v.w[1] = 100 * p.R(360, 347);
  v.w[2] = 100 * p.R(345, 335);
  v.s[0] = 100 * p.R(430, 420);
  v.s[1] = 100 * p.R(405, 395);
  v.s[2] = 100 * p.R(390, 380);
  v.b[0] = 100 * p.R(780, 775);
  v.b[1] = 100 * p.R(750, 745);
  v.b[2] = 100 * p.R(715, 700);
  v.lose = 1000 * p.R(20, 15);
  v.pay = 1000 * p.R(10, 7);
  return v;
}

void DiscountTree(Tree& model, const DiscountDraws& v, bool withPayoffs) {
  const double one = v.one * 0.01, two = v.two * 0.01, settle = v.settle * 0.01;
  const double win = v.win * 0.01, high = v.high * 0.01, medium = v.medium * 0.01;
  // The third market gets the remainder: 30 and 35 percent leave 35.
  const double markets[3] = {high, medium, 1 - high - medium};
  const int marketLabels[3] = {6, 11, 4};
  auto pay = [&](double amount) { return withPayoffs ? amount : 0.0; };
  ModelWriter w(model);
  w.Node(0, -1, kD, -1);
  w.Node(1, 0, kC, 8);
  w.Node(2, 0, kC, 3);
  w.Node(3, 0, kC, 10);
  for (int k = 0; k < 3; ++k) w.Node(19 + k, 1, kE, marketLabels[k], markets[k], pay(v.w[k]));
  for (int k = 0; k < 3; ++k) {
    const int market = 4 + k;
    w.Node(market, 2, kC, marketLabels[k], markets[k], pay(v.s[k]));
    // Each market below node 2 owns seven ends in a row, from 22, 29 and 36: one without a suit,
    // then three for each number of suits.
    const int noSuit = 22 + 7 * k;
    w.Node(noSuit, market, kE, 0, 1 - one - two, 0);
    for (int suits = 1; suits <= 2; ++suits) {
      // For k = 1 and two suits this gives lawsuit 10, court 16, settlement end 33 and court ends
      // 34 and 35, all below market 5.
      const int lawsuit = 7 + 2 * k + (suits - 1);
      w.Node(lawsuit, market, kC, suits == 1 ? 12 : 7, suits == 1 ? one : two, 0);
      const int settleEnd = noSuit + 1 + 3 * (suits - 1);
      const int court = 13 + 2 * k + (suits - 1);
      // Settling and losing cost their amount once per suit: with pay = 8000, two suits settled
      // give -16000. Winning costs nothing.
      w.Node(settleEnd, lawsuit, kE, 1, settle, pay(-suits * v.pay));
      w.Node(court, lawsuit, kC, 5, 1 - settle, 0);
      w.Node(settleEnd + 1, court, kE, 2, win, 0);
      w.Node(settleEnd + 2, court, kE, 9, 1 - win, pay(-suits * v.lose));
    }
  }
  // The ends of the third choice take the last numbers, 43 to 45, after the 21 ends of the second.
  for (int k = 0; k < 3; ++k) w.Node(43 + k, 3, kE, marketLabels[k], markets[k], pay(v.b[k]));
  w.Finish();
}

void DiscountText(Problem& p, const DiscountDraws& v, std::size_t limit) {
  const double one = v.one * 0.01, two = v.two * 0.01;
  const double high = v.high * 0.01, medium = v.medium * 0.01;
  TextBuilder(p.L, p.text, limit)
      .S(4256)
      .S(4257)
      .S(4258)
      .S(4259)
      .Amount(v.w[0])
      .S(4260)
      .Amount(v.w[1])
      .S(4261)
      .Amount(v.w[2])
      .S(4262)
      .Amount(v.b[0])
      .S(4263)
      .Amount(v.b[1])
      .S(4264)
      .Amount(v.b[2])
      .S(4265)
      .Pct(one)
      .S(4266)
      .Pct(two)
      .S(4267)
      .Pct(1 - one - two)
      .S(4268)
      .Pct(v.settle * 0.01)
      .S(4269)
      .Pct(v.win * 0.01)
      .S(4270)
      .Amount(v.pay)
      .S(4271)
      .Amount(v.lose)
      .S(4272)
      .Amount(v.s[0])
      .S(4273)
      .Amount(v.s[1])
      .S(4274)
      .Amount(v.s[2])
      .S(4275)
      .Pct(high)
      .S(4276)
      .Pct(medium)
      .S(4277)
      .Pct(1 - high - medium)
      .S(4278);
}

namespace {

void Discount(Problem& p) {
  CopyLabels(p.L, p.names, 3507, 13);
  const DiscountDraws v = DrawDiscount(p);
  DiscountTree(p.model, v, false);
  DiscountText(p, v, kBuildTextLimit);
}

// A random row of an order table, the first of them should the draw fall
// outside the table.
template <std::size_t Rows, std::size_t Columns>
void TakeRandomRow(LedgerServices& ledger, const int (&rows)[Rows][Columns],
                   std::array<int, 6>& order) {
  // The row count comes from the table's type, so a row added to a table joins the draw without a
  // change here.
  constexpr int last = static_cast<int>(Rows) - 1;
  int k = ledger.GetRandInt(last, 0);
  if (k < 0 || k > last) k = 0;
  for (std::size_t i = 0; i < Columns; ++i) order[i] = rows[k][i];
}

using Composer = void (*)(Problem&);
// The problem of each number; the short test mode has its own for 8 and 9.
const Composer kComposers[15] = {Restaurant, Prototype,  Dye,       Factory,    Machine,
                                 Machine,    Deli,       Prototype, Concert,    Discount,
                                 Brochure,   Expedition, Exam,      BeachHouse, BeachHouse};

}  // namespace

// Has to run before ComposeProblem, which reads problemOrder. The seeding comes first so that the
// row, like the values drawn later, depends on the seed.
void BuildBank::ChooseProblemOrder(bool certification) {
  ledger_.SeedRand();
  if (certification) {
    TakeRandomRow(ledger_, kCertificationRows, problemOrder);
  } else {
    TakeRandomRow(ledger_, kPracticeRows, problemOrder);
  }
}

void BuildBank::ComposeProblem(int problemIndex, bool shortTest, Tree& model,
                               BranchNameTable& names, std::string& text) {
  // A session that asks past its six problems starts the order again.
  const int at = problemIndex >= 0 ? problemIndex % 6 : 0;
  // With the order 3, 7, 2, 9, 6, 5 a problemIndex of 7 wraps to place 1 and gives number 7; a
  // negative index counts as 0.
  ComposeNumber(problemOrder[At(at)], shortTest, model, names, text);
}

void BuildBank::ComposeNumber(int number, bool shortTest, Tree& model, BranchNameTable& names,
                              std::string& text) {
  // A number without a composer leaves the model, the names and the text as they were.
  if (number < 0 || number >= 15) return;
  Problem p{ledger_, model, names, text};
  // The short test swaps the two largest trees, the concert with 38 nodes and the discount with
  // 46, for trees of 11 and 10 nodes.
  if (shortTest && number == 8) {
    Expedition(p);
  } else if (shortTest && number == 9) {
    Exam(p);
  } else {
    kComposers[At(number)](p);
  }
}

}  // namespace decisiontree
