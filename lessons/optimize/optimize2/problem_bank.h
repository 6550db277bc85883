#pragma once
// The problem bank of Linear Programming II: five word problems (numbers 3
// to 7) whose data are drawn afresh for every problem, with their model
// answers, parameter tables and statements; the order they are posed in;
// and the working values their hint writers read.

#include <array>
#include <functional>
#include <string>

#include "lessons/optimize/lib/lp_problem.h"

namespace optimize2 {

// A draw of the enrolment library's generator: an integer from low to high.
using Draw = std::function<int(int high, int low)>;

struct PrintingValues {
  double m1 = 0, m2 = 0, m3 = 0;
  int h1 = 0, h2 = 0, h3 = 0;
  double c1 = 0, c2 = 0, c3 = 0, w = 0;
  int o1 = 0, o2 = 0, o3 = 0;
  double t1 = 0, t2 = 0, t3 = 0, b1 = 0, b2 = 0, b3 = 0;
};
struct FurnitureValues {
  std::array<double, 4> sp{}, cut{}, dr{}, as{};
  std::array<int, 5> A{};
  double up1 = 0, up2 = 0, fi3 = 0, fi4 = 0;
  std::array<int, 4> d{};
};
struct FigurineValues {
  int d1 = 0, d2 = 0, d3 = 0;
  double sp1 = 0, sp2 = 0, sp3 = 0, x1 = 0, x2 = 0, x3 = 0, y1 = 0, y2 = 0, y3 = 0;
  int X = 0, Y = 0;
};
struct FeedMixValues {
  std::array<double, 3> P{}, I{}, K{}, C{}, B{}, c{};
  std::array<int, 3> W{};
  double RP = 0, RI = 0, RK = 0, RC = 0, F = 0;
  int H = 0;
};
struct CropValues {
  int LA = 0, LB = 0, MW = 0, MC = 0, XW = 0, XC = 0, XT = 0;
  std::array<int, 5> Y{}, G{};  // Y1..Y5, G1..G5
  int HA = 0, HB = 0;
  double PW = 0, PC = 0, PT = 0;
  std::array<double, 5> e{};
};

class ProblemBank {
 public:
  explicit ProblemBank(Draw draw);

  // The order of the five problems (get_randint(4, 0) picks one of five rows).
  void ChooseProblemOrder();
  // Builds the problem problemOrder[index] into `problem` and its statement.
  // False (the problem unchanged) for a number outside 3 to 7.
  bool ComposeProblem(int index, formulation::LpProblem& problem);
  bool ComposeNumber(int number, formulation::LpProblem& problem);

  std::array<int, 5> problemOrder{};
  PrintingValues printing;
  FurnitureValues furniture;
  FigurineValues figurine;
  FeedMixValues feedMix;
  CropValues crop;

 private:
  int draw(int high, int low) const { return draw_(high, low); }
  void MakePrintingModel(formulation::LpProblem& p);
  void MakeFurnitureModel(formulation::LpProblem& p);
  void MakeFigurineModel(formulation::LpProblem& p);
  void MakeFeedMixModel(formulation::LpProblem& p);
  void MakeCropModel(formulation::LpProblem& p);
  void ComposePrintingProblem(formulation::LpProblem& p);
  void ComposeFurnitureProblem(formulation::LpProblem& p);
  void ComposeFigurineProblem(formulation::LpProblem& p);
  void ComposeFeedMixProblem(formulation::LpProblem& p);
  void ComposeCropProblem(formulation::LpProblem& p);
  Draw draw_;
};

// The hint and solution text of a row (-1 the objective function) of the
// problem `number` at `level` (1 the questions, 2 or more the solution).
std::string ExplainRow(const ProblemBank& bank, const formulation::LpProblem& problem, int number,
                       int row, int level);

}  // namespace optimize2
