#pragma once
// Item table 4 as the worked example of the computations fixes it: a chair,
// 250 units, 10 weeks, component D with 30 received in week 2.

#include "tutors/bomplanner/core/problem.h"

namespace bomplanner::fixtures {

inline PlanningProblem chairExample() {
  FixedProblem f;
  f.product = "Chair";
  f.order = 250;
  f.weeks = 10;
  f.itemTable = 4;
  // Chair: A(2),G(1),B(1),H(2); A: D(1); B: F(2),C(1); C: E(3); D: G(2),F(1); H: E(2)
  f.quantities = {2, 1, 1, 2, 1, 2, 1, 3, 2, 1, 2};
  f.leadTimes = {2, 1, 1, 1, 2, 1, 1, 1, 1};
  f.onHand = {30, 45, 10, 30, 20, 30, 15, 25, 20};
  f.planComponent = "D";
  f.receiptWeek = 2;
  f.receiptQuantity = 30;
  return MakeProblem(f);
}

}  // namespace bomplanner::fixtures
