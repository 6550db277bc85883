#pragma once
// The decision-making tutor's problems without windows: the criterion of
// each problem, the word problem and payoff table drawn for it, and the
// solution by the maximax, maximin, maximum-average or minimax-regret
// criterion with the regret table.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "platform/forms/types.h"
#include "shell/pages/text_run.h"
#include "tutors/payoff/lib/engine/payoff_table.h"

namespace uncertainty {

// DecisionCriterion.
enum Criterion { kMaximax = 1, kMaximin = 2, kMaximumAverage = 3, kMinimaxRegret = 4 };

// The criterion's name in the problem text, its column heading and the word
// of the last step's prompt.
const char* CriterionName(int criterion);
const char* CriterionColumn(int criterion);
const char* CriterionPromptWord(int criterion);

struct RegretTable {
  std::array<int, 4> StateBest{};
  std::array<std::array<int, 4>, 4> Regret{};  // [state][alternative]
  std::array<int, 4> MaxRegret{};
  int MinimaxRow = 2;  // grid row of the chosen alternative: its number + 1
  int MinimaxRegret = 0;
  std::string MinimaxWording;

  int regret(int state, int alternative) const {
    return Regret[static_cast<std::size_t>(state)][static_cast<std::size_t>(alternative)];
  }
  int maxRegret(int alternative) const { return MaxRegret[static_cast<std::size_t>(alternative)]; }
};

struct Solution {
  std::array<double, 4> AlternativeValue{};  // criteria 1 to 3
  int chosen = 1;                            // the alternative the criterion selects
  std::string ChosenName;
  std::string ChosenCaption;
  double CriterionValue = 0;
  RegretTable regrets;  // minimax regret only

  double value(int alternative) const {
    return AlternativeValue[static_cast<std::size_t>(alternative)];
  }
};

// A line of the problem text in runs; the criterion's name is highlighted
// (bright magenta).
inline constexpr forms::Color kHighlight = forms::RGB(255, 0, 255);
using TextLine = shell::TextRuns;

struct DecisionProblem {
  int CriterionKind = kMaximax;
  payoff::PayoffTable table;
  std::vector<TextLine> text;
  Solution solution;
};

// The criterion of each problem of a session: problems 1 to 4 take the four
// criteria once each in random order, never the criterion of the problem
// before (also across sessions); problem 5 any but the fourth's; the last
// problem of a certification maximax, maximin or maximum average.
class CriterionDraw {
 public:
  int Draw(forms::RandomSource& random, int question, bool certification, int questionsPerSession);
  int LastCriterion() const { return last_; }

 private:
  int last_ = 0;
  std::array<int, 6> used_{};
};

// The set-up of a problem of `criterion`: sizes, names, text and payoffs,
// drawn in that order, then solved.
DecisionProblem SetUpProblem(int criterion, forms::RandomSource& random);
// The payoffs of a table whose sizes and names are set.
void GeneratePayoffs(payoff::PayoffTable& table, int criterion, forms::RandomSource& random);
std::vector<TextLine> ProblemText(int criterion, const payoff::PayoffTable& table);

Solution SolveProblem(int criterion, const payoff::PayoffTable& table);
RegretTable BuildRegretTable(const payoff::PayoffTable& table);
// The average of an alternative's payoffs as "#0.00" formats it.
std::string AveragePayoff(const payoff::PayoffTable& table, int alternative);

}  // namespace uncertainty
