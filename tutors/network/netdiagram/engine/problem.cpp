/*
 * Produces a solved precedence problem, either at random or from the fixed demonstration data, and
 * derives the student's table from it. GenerateProblem picks a layer pattern, has the library
 * build a network from it, lays the nodes out, draws the durations and passes the result to
 * SolveProblem, which fills in the paths and the critical path. The table functions read the
 * network afterwards, so they show the durations as the tie-break left them. GeneratorMemory
 * carries the pattern history and the dummy's bookkeeping from one call to the next, so the caller
 * must keep one instance alive between problems.
 */
#include "tutors/network/netdiagram/engine/problem.h"

#include "tutors/network/lib/generator.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/netdiagram/engine/netdiagram_policy.h"
#include "tutors/network/netdiagram/engine/texts.h"

namespace netdiagram {

namespace {

// Tries of a pattern that the history does not hold yet.
constexpr int kPatternTries = 10;
// The short test mode builds until the problem has a dummy; a pattern of three
// or four middle layers gets one in most tries, so this bound is never met in
// practice but keeps the loop finite.
constexpr int kDummyTries = 1000;
// Counted in characters of the joined history, not in patterns: 250 patterns of four characters
// make 1000 and stay, while 251 make 1004 and are cleared at the next choice.
constexpr std::size_t kHistoryLimit = 1000;

// The tests are in order of priority: Level 1 ignores both modes, and the short mode wins over
// certification. Otherwise the question number sets the depth, so Level 2 has two middle layers up
// to question 2 and three from then on.
int middleLayersFor(const ProblemRequest& request, forms::RandomSource& random) {
  if (request.level == 0) return request.question > 2 ? 2 : 1;
  if (request.shortMode) {
    int middle = forms::RandomIndex(random, 3) + 2;
    for (int draw = 0; draw < kDummyTries && middle != 3 && middle != 4; ++draw)
      middle = forms::RandomIndex(random, 3) + 2;
    // A 2 can only be left when the draws ran out; it is raised to 3 so that the result is still a
    // depth the short mode accepts.
    return middle == 2 ? 3 : middle;
  }
  if (request.certification) return forms::RandomIndex(random, 3) + 2;
  return request.question <= 2 ? 2 : 3;
}

}  // namespace

std::string ChooseLayerPattern(GeneratorMemory& memory, const ProblemRequest& request,
                               forms::RandomSource& random) {
  const int middle = middleLayersFor(request, random);
  if (request.level != 0) return network::DrawStageCode(middle, random);
  std::string pattern;
  // The last draw is kept even if the history holds it, so a level with few possible patterns
  // repeats one instead of looping on.
  for (int tries = 0; tries < kPatternTries; ++tries) {
    pattern = network::DrawStageCode(middle, random);
    if (memory.patternHistory.find(pattern) == std::string::npos) break;
  }
  // Clearing comes before appending, so the newest pattern is always in the history for the next
  // call.
  if (memory.patternHistory.size() > kHistoryLimit) memory.patternHistory.clear();
  memory.patternHistory += pattern;
  return pattern;
}

PrecedenceProblem GenerateProblem(GeneratorMemory& memory, const ProblemRequest& request,
                                  forms::RandomSource& random) {
  // Only the generator part of this policy is used here, so the font factor is a plain 1 and no
  // problem is passed for labels.
  const network::NetworkPolicy policy = Policy(request.xFactor, request.yFactor, 1);
  network::ProblemNetwork built;
  std::string pattern;
  for (int tries = 0; tries < kDummyTries; ++tries) {
    // A failed try may have recorded its dummy although the built network kept none. Without this
    // reset the rule would refuse the dummy in every later try for the same question.
    if (request.shortMode) memory.dummyQuestion = 0;
    pattern = ChooseLayerPattern(memory, request, random);
    // The dummy's chance after each pair: never at the pair before the end
    // layer, at most once a question; 4 in 10 normally, and in the short test
    // mode exactly at the pair before that one.
    network::DummyRule rule;
    // Question numbers must not be 0, since 0 in the memory stands for no dummy yet and would
    // match. The random number is drawn only when no earlier test has returned and never in the
    // short mode, so reordering the tests shifts every later draw of the problem.
    rule.wanted = [&](const network::StageContext& stage, forms::RandomSource& r) {
      if (stage.secondToLast()) memory.skipDummyPair = true;
      const bool force = request.shortMode && stage.thirdToLast() &&
                         memory.dummyQuestion != request.question && !memory.skipDummyPair;
      if (memory.dummyQuestion == request.question) return false;
      if (memory.skipDummyPair) {
        memory.skipDummyPair = false;
        return false;
      }
      return request.shortMode ? force : forms::RandomIndex(r, 10) > 5;
    };
    rule.added = [&](const network::StageContext&) { memory.dummyQuestion = request.question; };
    network::BuildNetworkFromCode(built, pattern, policy.generator, rule, random);
    // Outside the short mode the first network is taken, with or without a dummy. If the short
    // mode uses up its tries, the last network built goes on as it is.
    if (!request.shortMode || built.hasDummy) break;
  }
  network::LayOutProblemNodes(built, policy.generator.layout, request.xFactor, request.yFactor);

  PrecedenceProblem problem;
  problem.net = built.network;
  problem.layerPattern = pattern;
  for (int i = 0; i < problem.net.activityCount; ++i) {
    auto& a = problem.net.activities[static_cast<std::size_t>(i)];
    a.time = static_cast<float>(forms::RandomIndex(random, 15) + 2);
  }
  // The durations must be in place by now, because the path lengths are sums of them.
  SolveProblem(problem);
  problem.story = forms::RandomIndex(random, kStoryCount);
  return problem;
}

// Everything is worked out afresh from the network, so the function can follow any change to it.
// The order matters: paths are listed, then measured, then compared, and the comparison may
// lengthen activities in the network itself.
void SolveProblem(PrecedenceProblem& problem) {
  network::Network& net = problem.net;
  problem.realActivityCount = net.letteredCount();
  problem.dummyIndex = -1;
  for (int i = 0; i < net.activityCount && problem.dummyIndex < 0; ++i)
    if (network::IsDummyName(net.activities[static_cast<std::size_t>(i)].name))
      problem.dummyIndex = i;
  problem.hasDummy = problem.dummyIndex >= 0;
  network::EnumeratePaths(net, problem.paths);
  network::MeasurePaths(net, problem.paths);
  const network::LongestPath longest =
      network::ChooseLongestPath(problem.paths, net, network::TieRule::LengthenUntilOne);
  problem.longestPaths = longest.longest;
  problem.criticalPath = longest.index;
  // The results are reset before the early return, so a network without any path ends with length
  // 0 and no critical letters, not with those of an earlier solution.
  problem.criticalActivities.clear();
  problem.projectLength = 0;
  problem.criticalThroughDummy = false;
  if (longest.index < 0) return;
  problem.criticalActivities = problem.paths.letters[static_cast<std::size_t>(longest.index)];
  problem.projectLength = static_cast<int>(longest.length);
  problem.criticalThroughDummy = problem.paths.passesDummy(longest.index);
}

PrecedenceProblem DemoProblem(float xFactor, float yFactor) {
  struct DemoNode {
    int x, y;
  };
  // Activities refer to nodes by their 1-based place in this list, so reordering it rewires the
  // network.
  static constexpr DemoNode kNodes[] = {{100, 150}, {150, 100}, {150, 200},
                                        {200, 100}, {200, 200}, {250, 150}};
  struct DemoActivity {
    const char* name;
    int from, to, time;
  };
  // The two paths are a - c - e with 6 + 11 + 7 = 24 and b - d - f with 12 + 8 + 6 = 26. With a
  // single longest path the tie-break has nothing to lengthen, and the demonstration's texts can
  // rely on these numbers.
  static constexpr DemoActivity kActivities[] = {{"A", 1, 2, 6}, {"B", 1, 3, 12}, {"C", 2, 4, 11},
                                                 {"D", 3, 5, 8}, {"E", 4, 6, 7},  {"F", 5, 6, 6}};
  PrecedenceProblem problem;
  int number = 0;
  for (const DemoNode& n : kNodes) {
    network::NetNode node;
    node.number = static_cast<std::int16_t>(++number);
    // Each coordinate is scaled and rounded by itself: at 1.25, 150 becomes 187.5 and then 188,
    // while 250 becomes 312.5 and then 312.
    node.x = static_cast<std::int16_t>(network::RoundHalfEven(n.x * xFactor));
    node.y = static_cast<std::int16_t>(network::RoundHalfEven(n.y * yFactor));
    problem.net.appendNode(node);
  }
  for (const DemoActivity& d : kActivities) {
    network::NetActivity a;
    a.name = d.name;
    a.from = static_cast<std::int16_t>(d.from);
    a.to = static_cast<std::int16_t>(d.to);
    a.time = static_cast<float>(d.time);
    problem.net.appendActivity(a);
  }
  problem.layerPattern = "1221";
  problem.story = 4;  // the development of a software package
  SolveProblem(problem);
  return problem;
}

std::string ProblemPrecedes(const PrecedenceProblem& problem, int row) {
  if (row < 1 || row > problem.realActivityCount) return {};
  // Row 1 is A and row 2 is B, which relies on the lettered activities running from A without
  // gaps.
  const std::string letter(1, static_cast<char>('A' + row - 1));
  const int index = problem.net.activityIndexExact(letter);
  return index < 0 ? std::string() : network::ProblemPrecedesText(problem.net, index, ",");
}

int ProblemDuration(const PrecedenceProblem& problem, std::string_view name) {
  // Names that are not exactly one character long are turned away before the lookup. The label
  // painter counts on the negative result to leave the number out.
  if (name.size() != 1) return -1;
  const int index = problem.net.activityIndexExact(name);
  if (index < 0) return -1;
  return static_cast<int>(problem.net.activities[static_cast<std::size_t>(index)].time);
}

// A problem without lettered activities gives the heading row alone.
Rows PrecedenceRows(const PrecedenceProblem& problem) {
  Rows rows{{"Activity", "Precedes", "Exp. Time"}};
  for (int r = 1; r <= problem.realActivityCount; ++r) {
    const std::string letter(1, static_cast<char>('a' + r - 1));
    rows.push_back(
        {letter, ProblemPrecedes(problem, r), std::to_string(ProblemDuration(problem, letter))});
  }
  return rows;
}

}  // namespace netdiagram
