#pragma once
// The problem bank of Linear Programming I: six word problems in two
// variables (numbers 0 to 5) whose data are drawn afresh for every problem,
// with their model answers, parameter tables and statements; the order they
// are posed in, drawn from the program's own generator; and the working
// values their hint writers read.

#include <array>
#include <functional>
#include <string>

#include "lessons/optimize/lib/lp_problem.h"

namespace optimize1 {

// A draw of the enrolment library's generator: an integer from low to high.
using Draw = std::function<int(int high, int low)>;
// A draw of the program's own generator: 0 to 32767.
using OwnDraw = std::function<int()>;

// Problems 0 (nut bags) and 4 (headache pills): a two-ingredient mix.
struct MixValues {
  double a1 = 0, a2 = 0;  // the first ingredient in the first and second product
  double k1 = 0, k2 = 0;  // cost of a unit of the first and second ingredient
  double s2 = 0, s1 = 0;  // price of the second and first product
  int S2 = 0, S1 = 0;     // stock of the second and first ingredient
  int M2 = 0, M1 = 0;     // most units of the second and first product sold
  double g2 = 0, g1 = 0;  // profit per unit of the second and first product
};
// Problems 1 and 5: two models through three departments.
struct DepartmentValues {
  int h11 = 0, h21 = 0, h31 = 0, h12 = 0, h22 = 0, h32 = 0;
  int H1 = 0, H2 = 0, H3 = 0;
  double g1 = 0, g2 = 0;
  int u1 = 0, u2 = 0;
};
// Problems 2 and 3: two products with minimums and two processes.
struct TwoProductValues {
  double c1 = 0, c2 = 0;
  int m1 = 0, m2 = 0;
  double k1 = 0, k2 = 0, K = 0, d1 = 0, d2 = 0, D = 0;
};

class ProblemBank {
 public:
  ProblemBank(Draw draw, OwnDraw own);

  // The order of the six problems: one of eight rows by the own generator.
  void ChooseProblemOrder();
  // Builds the problem problemOrder[index] into `problem` and its statement.
  // False (the problem unchanged) for a number outside 0 to 5.
  bool ComposeProblem(int index, formulation::LpProblem& problem);
  bool ComposeNumber(int number, formulation::LpProblem& problem);

  std::array<int, 6> problemOrder{};
  MixValues nuts;
  DepartmentValues cleaner;
  TwoProductValues glue;
  TwoProductValues twoType;
  MixValues pills;
  DepartmentValues television;

 private:
  int draw(int high, int low) const { return draw_(high, low); }
  void MakeNutBagModel(formulation::LpProblem& p);
  void MakePillModel(formulation::LpProblem& p);
  void MakeDepartmentModel(formulation::LpProblem& p, bool television);
  void MakeTwoProductModel(formulation::LpProblem& p, bool typePQ);
  void ComposeNutBagProblem(formulation::LpProblem& p);
  void ComposeDepartmentProblem(formulation::LpProblem& p, bool television);
  void ComposeTwoProductProblem(formulation::LpProblem& p, bool typePQ);
  void ComposePillProblem(formulation::LpProblem& p);
  Draw draw_;
  OwnDraw own_;
};

// The hint and solution text of a row (-1 the objective function) of the
// problem `number` at `level` (1 the questions, 2 or more the solution).
std::string ExplainRow(const ProblemBank& bank, const formulation::LpProblem& problem, int number,
                       int row, int level, const formulation::TutorRules& rules);

}  // namespace optimize1
