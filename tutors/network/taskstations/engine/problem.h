#pragma once
// The line-balancing problems: an assembly line that runs a number of minutes
// a day, the demand (or management goal) from which the cycle time follows,
// five to nine tasks A, B, C ... with their times in minutes and their
// immediate predecessors from fixed patterns. The generator draws in a fixed
// order from the source it is given, so a seeded source repeats a problem.

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/language/random.h"

namespace taskstations {

struct BalancingTask {
  char name = 'A';
  int time = 0;              // whole minutes
  std::string predecessors;  // "", "A" or "C,D"
};

struct BalancingProblem {
  double operatingMinutes = 0;
  double demandPerDay = 0;
  double totalTaskTime = 0;
  int managementGoal = 0;  // 0 minimum cycle time, 1 a stated demand, 2 maximum output
  int problemVariant = 0;  // 4 for the hours case (no task equals the cycle time)
  int cycle = 0;           // the drawn cycle time
  std::string text;        // the problem as the Problem Description shows it
  std::vector<BalancingTask> tasks;

  int taskCount() const { return static_cast<int>(tasks.size()); }
  // The time of the task with that letter (any case), 0 when there is none.
  int timeOf(char letter) const;
  // The greatest task time.
  int longestTime() const;
  // The first task whose time equals `time`, else 0.
  char firstTaskOfTime(int time) const;
};

// Whole number nearest to the value, halves to the even neighbour.
int Nearest(double value);

// The grid rows (one heading row and one per task) a problem window holds
// when it is loaded.
inline constexpr int kLoadedGridRows = 10;

class ProblemGenerator {
 public:
  // A new problem. `gridRows` is the task grid's row count before the call
  // (kLoadedGridRows for a window just loaded, else the previous problem's);
  // it is set to the new problem's row count. The short test mode narrows
  // the precedence patterns of five and six tasks.
  BalancingProblem Generate(forms::RandomSource& random, bool shortMode, int& gridRows);

 private:
  int lastRowCount_ = 0;  // kept from problem to problem for the whole run
};

// The predecessors of tasks B, C, ... of the pattern `pattern` (1..4) for
// `tasks` tasks (5..9); empty for a pattern that does not exist.
std::vector<std::string> PrecedencePattern(int tasks, int pattern);

// The demonstration's fixed problem: six tasks, 240 minutes, 40 units.
BalancingProblem DemoProblem();

// The expected arrows of the diagram, (predecessor, task) in task order, a
// two-letter predecessor text giving its first and last letter.
std::vector<std::pair<char, char>> ExpectedLinks(const BalancingProblem& problem);

// The task table as the grid shows it: headings, then letter, time with one
// leading blank, predecessors.
std::vector<std::vector<std::string>> TaskTable(const BalancingProblem& problem);

// A whole number with the sign position the language's plain conversion
// keeps: " 4", "-3".
std::string SignText(long long value);

}  // namespace taskstations
