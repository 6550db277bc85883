/*
 * Builds a random problem network from a stage code, a string of digits that each give the number
 * of nodes in one column. DrawStageCode makes the code, BuildNetworkFromCode turns each pair of
 * neighbouring digits into activities, and LayOutProblemNodes later places the nodes from the same
 * stored code. Nodes are numbered and stored column by column, and the layout relies on that
 * order. The random numbers are drawn in a fixed sequence, so moving a draw changes the network a
 * given sequence yields.
 */
#include "tutors/network/lib/generator.h"

#include <algorithm>
#include <vector>

#include "tutors/network/lib/geometry.h"

namespace network {

// A draw of 0.49 gives 0 and one of 0.5 gives 1.
int Coin(forms::RandomSource& random) { return static_cast<int>(2 * random.Rnd()); }

// Two middle stages with coins 0 and 1 give "1231". At least one middle stage is needed for a
// network, as BuildNetworkFromCode has no rule for the pair "11".
std::string DrawStageCode(int middleStages, forms::RandomSource& random) {
  std::string code = "1";
  for (int i = 0; i < middleStages; ++i) code += static_cast<char>('2' + Coin(random));
  return code + "1";
}

void ClearProblemNetwork(ProblemNetwork& problem) {
  auto& network = problem.network;
  for (int i = 0; i < network.activityCount; ++i) {
    auto& activity = network.activities[static_cast<std::size_t>(i)];
    activity.name.clear();
    activity.time = 0;
    activity.from = activity.to = 0;
    activity.earliestStart = activity.earliestFinish = 0;
    activity.latestStart = activity.latestFinish = 0;
  }
  for (int i = 0; i < network.nodeCount; ++i) network.nodes[static_cast<std::size_t>(i)].number = 0;
  // The counts are reset after the loops because they bound them.
  network.activityCount = 0;
  network.nodeCount = 0;
  problem.nextLetter = 0;
  problem.hasDummy = false;
  problem.failures = 0;
}

int FindActivityByLetterIndex(const Network& network, int letter) {
  const std::string name(1, static_cast<char>('A' + letter));
  for (int i = 0; i < network.activityCount; ++i)
    if (network.activities[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

namespace {

// The node of that number, appended (numbered after the last) when missing.
int EnsureNode(Network& network, int number) {
  // A missing node is numbered nodeCount + 1 whatever number was asked for, so new nodes have to
  // be requested in ascending order without gaps.
  if (network.findNodeIndex(number) >= 0) return number;
  NetNode node;
  node.number = static_cast<std::int16_t>(network.nodeCount + 1);
  return network.appendNode(node) ? node.number : -1;
}

}  // namespace

void AddProblemActivity(ProblemNetwork& problem, int from, int to, int letter,
                        const GeneratorPolicy& policy) {
  auto& network = problem.network;
  from = EnsureNode(network, from);
  to = EnsureNode(network, to);
  if (from < 0 || to < 0 || FindActivityByLetterIndex(network, letter) >= 0 ||
      network.activityCount >= kTableLimit) {
    // A failed addition leaves nextLetter as it was; the letter is used up only when an activity
    // is appended.
    ++problem.failures;
    if (policy.notify) policy.notify(kRandomizationFailed);
    return;
  }
  NetActivity activity;
  activity.name = std::string(1, static_cast<char>('A' + letter));
  activity.from = static_cast<std::int16_t>(from);
  activity.to = static_cast<std::int16_t>(to);
  network.appendActivity(activity);
  ++problem.nextLetter;
}

// A dummy takes no letter, so nextLetter stays. The nodes are not created here and must already
// exist.
void AddProblemDummy(ProblemNetwork& problem, int from, int to) {
  NetActivity dummy;
  dummy.name = std::string(kDummyName);
  dummy.from = static_cast<std::int16_t>(from);
  dummy.to = static_cast<std::int16_t>(to);
  if (problem.network.appendActivity(dummy)) problem.hasDummy = true;
}

void BuildNetworkFromCode(ProblemNetwork& problem, std::string_view code,
                          const GeneratorPolicy& policy, const DummyRule& rule,
                          forms::RandomSource& random) {
  ClearProblemNetwork(problem);
  problem.stageCode = std::string(code);
  std::vector<int> front{1};
  const int pairCount = static_cast<int>(code.size()) - 1;
  // `front` holds the nodes of the column reached so far. For "121", the pair "12" adds A 1-2 and
  // B 1-3 and leaves front {2, 3}; the pair "21" then adds C 2-4 and D 3-4.
  for (int k = 1; k <= pairCount; ++k) {
    const StageContext context{k, pairCount, code[static_cast<std::size_t>(k - 1)],
                               code[static_cast<std::size_t>(k)]};
    const int width = context.second - '0';
    if (width < 1 || width > 4) break;
    // Node 1 comes with the first activity; new nodes follow the highest number.
    const int last = std::max(1, problem.network.lastNodeNumber());
    const int n1 = last + 1, n2 = last + 2, n3 = last + 3;
    auto add = [&](int from, int to) {
      AddProblemActivity(problem, from, to, problem.nextLetter, policy);
    };
    auto f = [&](std::size_t i) { return i < front.size() ? front[i] : front.back(); };
    const std::string pair{context.first, context.second};
    std::vector<int> next;
    if (pair == "12" || pair == "13") {
      for (int j = 0; j < width; ++j) add(f(0), n1 + j);
      for (int j = 0; j < width; ++j) next.push_back(n1 + j);
    } else if (pair == "21" || pair == "31") {
      for (std::size_t j = 0; j < front.size(); ++j) add(f(j), n1);
      next = {n1};
    } else if (pair == "22") {
      add(f(0), n1);
      add(f(1), n2);
      next = {n1, n2};
    } else if (pair == "23") {
      add(f(0), n1);
      // Three activities leave two nodes, so the coin decides which of the two starts a second
      // one.
      add(f(static_cast<std::size_t>(Coin(random))), n2);
      add(f(1), n3);
      next = {n1, n2, n3};
    } else if (pair == "32") {
      add(f(0), n1);
      // Three activities enter two nodes: the outer ones are fixed and the coin picks where the
      // middle one ends.
      add(f(1), Coin(random) == 0 ? n1 : n2);
      add(f(2), n2);
      next = {n1, n2};
    } else if (pair == "33") {
      add(f(0), n1);
      add(f(1), n2);
      add(f(2), n3);
      next = {n1, n2, n3};
    } else {
      break;  // a code the stage table does not know
    }
    front = next;
    // The rule is asked before the other conditions are tested, so any random number it draws is
    // used up even where no dummy can go.
    const bool wish = rule.wanted && rule.wanted(context, random);
    if (wish && context.first > '1' && context.second != '1' && front.size() >= 2 && front[0] > 1 &&
        front[0] < front[1]) {
      AddProblemDummy(problem, front[1], front[0]);
      if (rule.added) rule.added(context);
    }
  }
  if (policy.dropRedundantDummy) DropRedundantDummy(problem);
}

// The dummy goes when the activities after its two ends lead to the same node. In "1221" a dummy
// 5-4 is followed by 4-6 and 5-6, so a and b are both 6 and it is removed. A zero means that no
// activity leaves that end, and the dummy stays.
void DropRedundantDummy(ProblemNetwork& problem) {
  auto& network = problem.network;
  int dummy = -1;
  for (int i = 0; i < network.activityCount && dummy < 0; ++i)
    if (SameName(network.activities[static_cast<std::size_t>(i)].name, kDummyName)) dummy = i;
  if (dummy < 0) return;
  const int x = network.activities[static_cast<std::size_t>(dummy)].from;
  const int y = network.activities[static_cast<std::size_t>(dummy)].to;
  int a = 0, b = 0;
  for (int i = 0; i < network.activityCount; ++i) {
    const auto& activity = network.activities[static_cast<std::size_t>(i)];
    if (IsDummyName(activity.name)) continue;
    if (activity.from == x)
      a = activity.to;
    else if (activity.from == y)
      b = activity.to;
  }
  if (a != 0 && a == b) {
    network.removeActivity(dummy);
    problem.hasDummy = false;
  }
}

void LayOutProblemNodes(ProblemNetwork& problem, const NodeLayout& layout, double xFactor,
                        double yFactor) {
  auto& network = problem.network;
  // The index runs on across the stages, matching digits to nodes in table order, and stops at
  // nodeCount if the network holds fewer nodes than the code asks for.
  int index = 0;
  for (std::size_t s = 0; s < problem.stageCode.size(); ++s) {
    const int width = problem.stageCode[s] - '0';
    if (width < 1 || width > 4) continue;
    double x = 0;
    // The two ways can differ by pixels: with columnStep 10, firstX 0 and xFactor 1.25, stage 2
    // lies at 12 * 2 = 24 when each term is rounded, but at 25 when the sum is.
    if (layout.roundEachTerm)
      x = RoundHalfEven(layout.columnStep * xFactor) * static_cast<double>(s) +
          RoundHalfEven(layout.firstX * xFactor);
    else
      x = RoundHalfEven((layout.columnStep * static_cast<double>(s) + layout.firstX) * xFactor);
    for (int j = 0; j < width && index < network.nodeCount; ++j, ++index) {
      auto& node = network.nodes[static_cast<std::size_t>(index)];
      node.x = static_cast<std::int16_t>(x);
      node.y = static_cast<std::int16_t>(RoundHalfEven(
          layout.y[static_cast<std::size_t>(width - 1)][static_cast<std::size_t>(j)] * yFactor));
    }
  }
}

}  // namespace network
