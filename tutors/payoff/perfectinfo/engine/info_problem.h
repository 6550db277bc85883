#pragma once
// The payoff problem of the expected-value tutor without windows: a table of
// whole-number profits (millions of dollars) for three alternatives under
// two or three levels of demand, a probability in tenths for each level, one
// of five scenarios with its word problem, and the three values the student
// works out: the expected value under certainty, the expected monetary value
// (EMV) of each alternative and the value of perfect information.
//
// With two alternatives only alternative 3 and one of alternatives 1 and 2
// (the shown pair) are listed; the other one is hidden and its payoffs are 0.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "tutors/payoff/lib/engine/payoff_table.h"

namespace perfectinfo {

enum Scenario : int { kStore = 1, kTheater = 2, kArena = 3, kApartment = 4, kSteelPlant = 5 };

// The EMV given to the hidden alternative.
inline constexpr double kHiddenEmv = -9999;

struct InfoProblem {
  // Payoff(state, alternative) for all three alternatives; StateCount and
  // AlternativeCount are the counts the student sees.
  payoff::PayoffTable table;
  std::array<double, 4> StateProbability{};  // 1 High, 2 Moderate, 3 Low (0 with two states)
  std::array<std::string, 4> StateName{"", "High", "Moderate", "Low"};
  int ScenarioKind = kStore;
  int StateLayout = 1;            // 4: two states (High, Low); otherwise three
  int AlternativeLayout = 1;      // 1 three alternatives, 2 two
  int ShownPair = 1;              // with two alternatives: 1 lists 1 and 3, 2 lists 2 and 3
  std::vector<std::string> text;  // the word problem, one printed line each

  int StateCount() const { return StateLayout == 4 ? 2 : 3; }
  int AlternativeCount() const { return AlternativeLayout == 1 ? 3 : 2; }
  // The listed alternatives in their order (1, 2, 3 or the shown one and 3).
  std::vector<int> Listed() const;
  // The states shown in their order (1, 2, 3 or 1, 3).
  std::vector<int> Shown() const;
  // The first listed alternative: the best one under High and Moderate.
  int FirstListed() const { return Listed().front(); }
  double probability(int state) const { return StateProbability[static_cast<std::size_t>(state)]; }
};

struct InfoSolution {
  double CertaintyValue = 0;
  std::array<double, 4> AlternativeEmv{0, kHiddenEmv, kHiddenEmv, 0};
  double InformationValue = 0;
  double MaximumEmv() const;
};

// What the generator remembers from one problem to the next for the life of
// the program: the scenarios of the session and the layouts of the last draw.
struct ProblemMemory {
  int LastScenario = 0;
  std::array<int, 6> UsedScenarios{};  // by question number 1..5
  int LastStateLayout = 0;
  int LastAlternativeLayout = 0;
  int LastShownPair = 0;
};

// The whole part of n x r + k for a fresh uniform r: k to k + n - 1.
int Draw(forms::RandomSource& random, int n, int k);

// The scenario of problem `questionNumber` (1..5): not the last one drawn
// and none of those of the session's earlier problems.
int DrawScenario(ProblemMemory& memory, forms::RandomSource& random, int questionNumber);

// The layouts, payoffs and probabilities, then the scenario's names, text and
// payoff rules; the hidden alternative and an absent Moderate state zeroed.
InfoProblem GenerateProblem(int scenario, ProblemMemory& memory, forms::RandomSource& random);

// The three values of the problem.
InfoSolution Solve(const InfoProblem& p);

// A probability as the tables show it ("0.3").
std::string ProbabilityText(double p);
// The heading of a state's column: "High(0.3)".
std::string StateHeading(const InfoProblem& p, int state);
// The problem grid as the student reads it: the headings, then one row per
// listed alternative with its payoffs as money cells, the first one starred.
std::vector<std::vector<std::string>> ProblemRows(const InfoProblem& p);

// The retailer of the store scenario.
inline constexpr const char* kRetailerName = "Brackwell Hardware";

}  // namespace perfectinfo
