#pragma once
// The random values of the problems that both lessons use, drawn in one
// order, and the trees and texts that the two banks share.

#include <string>

#include "lessons/decisiontree/lib/ledger_services.h"
#include "lessons/decisiontree/lib/tree_model.h"

namespace decisiontree {

// Short names of the node kinds for the builders' node lists.
inline constexpr int kD = kDecisionNode;
inline constexpr int kC = kChanceNode;
inline constexpr int kE = kEndOfPath;

// One problem being composed.
struct Problem {
  LedgerServices& L;
  Tree& model;
  BranchNameTable& names;
  std::string& text;
  int R(int high, int low) { return L.GetRandInt(high, low); }
};

// The restaurant: the returns and the chances of its problem.
struct RestaurantDraws {
  int r1, r2, r3;
  double pr, q, u;
};
RestaurantDraws DrawRestaurant(Problem& p);
// The restaurant's 17 nodes, with or without payoffs.
void RestaurantTree(Tree& model, const RestaurantDraws& v, bool withPayoffs);
// The text; `amountTrim` is how the lesson trims the amounts' decimals.
void RestaurantText(Problem& p, const RestaurantDraws& v, int amountTrim, std::size_t limit);

// The prototype's numbers as its text shows them; each bank draws its own
// cost of the robot's unit.
struct PrototypeNumbers {
  int n, price, design, build, setup, vmanual;
  double vrobot;
  int robot, s, m;
};
void PrototypeText(Problem& p, const PrototypeNumbers& v, std::size_t limit);

struct DyeDraws {
  double d, c, nh, nm, cm, cl;
  int research, produce, high, medium, low, other;
};
DyeDraws DrawDye(Problem& p);
void DyeText(Problem& p, const DyeDraws& v, std::size_t limit);

// The three factories: the chances of high, medium and low demand and the
// returns of the small, medium and large factory. `lossUnit` is what one unit
// of the large factory's loss at low demand counts in each lesson.
struct FactoryDraws {
  double h, m, low;
  int s1, s2, s3, m1, m2, m3, m4, l1, l2, l3;
};
FactoryDraws DrawFactory(Problem& p, int lossUnit);
void FactoryText(Problem& p, const FactoryDraws& v, std::size_t limit);

struct MachineDraws {
  double a, b;
  int regular, high, repair;
  double creg, chigh, cold, price;
  int d[4];
};
MachineDraws DrawMachine(Problem& p);
// The machine problem's 16 nodes, with or without payoffs.
void MachineTree(Tree& model, const MachineDraws& v, bool withPayoffs);
// The machine problem's text; with `padShortDemand` a four-digit first demand
// takes one more blank so that it lines up with the five-digit ones.
void MachineText(Problem& p, const MachineDraws& v, bool padShortDemand, std::size_t limit);

struct DeliDraws {
  int te, ti, re, ri, ne, ni, de, di;
  double pt, pr, pn, pd;
  int setup, ct, cr, cn, cd;
};
DeliDraws DrawDeli(Problem& p);
void DeliText(Problem& p, const DeliDraws& v, std::size_t limit);

struct ConcertDraws {
  int tickets = 10000;
  double ps, pd, x, y;
  int att, batch, sell;
  double merchant;
};
ConcertDraws DrawConcert(Problem& p);
// The concert's 38 nodes; with `payoffs` (which rounds the buyers) every
// branch carries its payoff, else every payoff is 0.
void ConcertTree(Tree& model, const ConcertDraws& v, LedgerServices* payoffs);

struct DiscountDraws {
  int one, two, settle, win, high, medium;
  int w[3], s[3], b[3];
  int lose, pay;
};
DiscountDraws DrawDiscount(Problem& p);
// The discount problem's 46 nodes, with or without payoffs.
void DiscountTree(Tree& model, const DiscountDraws& v, bool withPayoffs);
void DiscountText(Problem& p, const DiscountDraws& v, std::size_t limit);

}  // namespace decisiontree
