#pragma once
// The skeleton of the network tutors' random problems: a stage code ("1",
// one digit 2 or 3 per middle stage, "1") drawn from one injectable random
// source, the network built pair by pair from the eight pair codes, the one
// dummy a tutor's rule may add, the redundant dummy removed, and the nodes
// laid out for drawing. Each tutor's policy says where a dummy may go and how
// the nodes are placed; what a tutor does with the network afterwards (times,
// checks) is its own.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/language/random.h"
#include "tutors/network/lib/model.h"

namespace network {

// Where the build is when a tutor's dummy rule is asked.
struct StageContext {
  int pair = 0;       // 1-based index of the pair in the code
  int pairCount = 0;  // length of the code - 1
  char first = '1';   // the pair's digits
  char second = '1';
  bool secondToLast() const { return pair == pairCount - 1; }
  bool thirdToLast() const { return pair == pairCount - 2; }
};

// A tutor's dummy rule. `wanted` is asked after each pair's activities and
// draws from the random source as the tutor does (a rule that draws no coin
// for a pair simply does not draw); the dummy is added when it answers true,
// the pair's first digit is above 1 and its second is not 1. `added` is told
// when it was.
struct DummyRule {
  std::function<bool(const StageContext&, forms::RandomSource&)> wanted;
  std::function<void(const StageContext&)> added;
};

// How a tutor places the nodes of stage s (0-based) whose width is w.
struct NodeLayout {
  double columnStep = 50;  // x of stage s: step x s + firstX, times XFactor
  double firstX = 25;
  // When set, step x XFactor and firstX x XFactor are each rounded before use;
  // otherwise the whole x is rounded once.
  bool roundEachTerm = false;
  // y of the nodes of a stage of width 1..4, top to bottom (before YFactor).
  std::array<std::array<double, 4>, 4> y{
      {{120, 0, 0, 0}, {70, 170, 0, 0}, {70, 120, 170, 0}, {20, 70, 170, 220}}};
};

struct GeneratorPolicy {
  bool dropRedundantDummy = false;  // a dummy whose two ends lead to one node goes
  NodeLayout layout;
  // Told when an activity letter to be added already exists (the activity is
  // then left out): "Problem randomization failed".
  std::function<void(std::string_view)> notify;
};

inline constexpr std::string_view kRandomizationFailed = "Problem randomization failed";

// The problem a generator builds.
struct ProblemNetwork {
  Network network;
  int nextLetter = 0;  // lettered activities so far; the next is 65 + this
  bool hasDummy = false;
  std::string stageCode;
  int failures = 0;  // activities refused as repeated letters
};

// Zero or one, as floor(2 x Rnd).
int Coin(forms::RandomSource& random);
// "1", `middleStages` digits each 2 + a coin, "1".
std::string DrawStageCode(int middleStages, forms::RandomSource& random);

// Empties the problem's names, node numbers and times and both counts; the
// next letter starts again at A.
void ClearProblemNetwork(ProblemNetwork& problem);
// Appends the activity named 65 + letter from node `from` to node `to`,
// creating a node numbered after the last for a number not yet present.
// A letter already used is refused with the policy's message.
void AddProblemActivity(ProblemNetwork& problem, int from, int to, int letter,
                        const GeneratorPolicy& policy);
// Appends the dummy between two existing nodes.
void AddProblemDummy(ProblemNetwork& problem, int from, int to);
// Index of the first activity named by character code 65 + letter, else -1.
int FindActivityByLetterIndex(const Network& network, int letter);

// Builds nodes and activities for `code` (cleared first), asking `rule` for
// the dummy after each pair, then removes a redundant dummy when the policy
// says so. The frontier of a stage never exceeds four nodes.
void BuildNetworkFromCode(ProblemNetwork& problem, std::string_view code,
                          const GeneratorPolicy& policy, const DummyRule& rule,
                          forms::RandomSource& random);
// Removes the dummy when the last lettered activity leaving its from-node and
// the last leaving its to-node end at one node.
void DropRedundantDummy(ProblemNetwork& problem);
// Places the nodes stage by stage, in node-table order, by the layout.
void LayOutProblemNodes(ProblemNetwork& problem, const NodeLayout& layout, double xFactor,
                        double yFactor);

}  // namespace network
