#include "tutors/network/threepoint/engine/problem_generator.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/language/format.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/threepoint/engine/normal_table.h"
#include "tutors/network/threepoint/engine/threepoint_policy.h"

namespace threepoint {

namespace {

using network::Coin;
using network::NetActivity;

float Round3(double v) { return forms::FormatToSingle(v, "0.000"); }
float Round2(double v) { return forms::FormatToSingle(v, "0.00"); }
float Round4(double v) { return forms::FormatToSingle(v, "0.0000"); }

// Draws that may repeat (a target equal to the one before, a network that
// must hold a dummy) give up after this many tries.
constexpr int kRedrawLimit = 1000;

NetActivity& Activity(GeneratedProblem& p, int index) {
  return p.problem.network.activities[static_cast<std::size_t>(index)];
}

// The lettered activity of a path letter, else -1 (the dummy never matches).
int LetteredIndex(const network::Network& net, char letter) {
  const int index = net.activityIndexExact(std::string_view(&letter, 1));
  if (index < 0 || network::IsDummyName(net.activities[static_cast<std::size_t>(index)].name))
    return -1;
  return index;
}

bool HasTimes(const NetActivity& a) { return a.mostLikely != 0; }

void Estimate(GeneratedProblem& p, int index, int m, int below, int above) {
  auto& a = Activity(p, index);
  a.mostLikely = static_cast<std::int16_t>(m);
  a.optimistic = static_cast<std::int16_t>(m - below);
  a.pessimistic = static_cast<std::int16_t>(m + above);
  SetActivityTimes(p, index);
}

}  // namespace

void SetActivityTimes(GeneratedProblem& problem, int index) {
  auto& a = Activity(problem, index);
  a.time = Round3((a.optimistic + 4.0 * a.mostLikely + a.pessimistic) / 6.0);
  const double spread = a.pessimistic - a.optimistic;
  problem.variances[static_cast<std::size_t>(index)] = Round3(spread * spread / 36.0);
}

void AssignActivityTimes(GeneratedProblem& p, forms::RandomSource& random) {
  auto& net = p.problem.network;
  const auto& paths = p.paths;
  std::size_t longest = 0;
  for (int j = 0; j < paths.count; ++j)
    longest = std::max(longest, paths.letters[static_cast<std::size_t>(j)].size());
  const int k = 1 + static_cast<int>(6 * random.Rnd());
  static constexpr int kBases[] = {0, 30, 35, 40, 45, 50, 55};
  const int base = (k <= 2 && longest > 4) ? 60 : kBases[std::clamp(k, 1, 6)];

  for (int i = 0; i < net.activityCount; ++i) {
    auto& a = Activity(p, i);
    a.optimistic = a.mostLikely = a.pessimistic = 0;
    a.time = 0;
    p.variances[static_cast<std::size_t>(i)] = 0;
  }

  std::array<float, network::PathSet::kSlots> target{};
  for (int i = 0; i < paths.count; ++i) {
    float t = static_cast<float>(base + 3 * random.Rnd());
    for (int tries = 0;
         i > 0 && t == target[static_cast<std::size_t>(i - 1)] && tries < kRedrawLimit; ++tries)
      t = static_cast<float>(base + 3 * random.Rnd());
    target[static_cast<std::size_t>(i)] = t;
  }

  std::string shared;
  for (int l = 0; l < paths.count; ++l)
    for (int m = l + 1; m < paths.count; ++m)
      for (char c : paths.letters[static_cast<std::size_t>(l)])
        if (paths.letters[static_cast<std::size_t>(m)].find(c) != std::string::npos &&
            shared.find(c) == std::string::npos)
          shared += c;

  // Shared activities, path by path, with a sign flipping from path to path.
  int open = 0;
  for (int l = 0; l < paths.count; ++l) {
    const std::string& letters = paths.letters[static_cast<std::size_t>(l)];
    const int sign = l % 2 == 0 ? 1 : -1;
    const int length = static_cast<int>(letters.size());
    if (length == 0) continue;
    double remaining = target[static_cast<std::size_t>(l)];
    int timed = 0;
    for (char c : letters) {
      const int index = LetteredIndex(net, c);
      if (index >= 0 && HasTimes(Activity(p, index))) {
        remaining -= Activity(p, index).time;
        ++timed;
      }
    }
    const int share = (timed > 0 && timed < length)
                          ? static_cast<int>(std::floor(remaining / (length - timed))) + sign
                          : static_cast<int>(std::floor(remaining / length)) + sign;
    if (timed > 0) open = length - timed;
    for (char c : shared) {
      if (letters.find(c) == std::string::npos) continue;
      const int index = LetteredIndex(net, c);
      if (index < 0 || HasTimes(Activity(p, index))) continue;
      if (open == 1) {
        Estimate(p, index, static_cast<int>(std::floor(remaining)), 1, 1);
      } else {
        const int below = 1 + Coin(random);
        const int above = 1 + Coin(random);
        Estimate(p, index, share, below, above);
        if (timed > 0) --open;
      }
      remaining -= Activity(p, index).time;
    }
  }

  // Own activities, with a sign flipping at every one handled.
  int sign = -1;
  for (int m = 0; m < paths.count; ++m) {
    const std::string& letters = paths.letters[static_cast<std::size_t>(m)];
    double own = target[static_cast<std::size_t>(m)];
    int sharedCount = 0;
    for (char c : letters) {
      if (shared.find(c) == std::string::npos) continue;
      ++sharedCount;
      const int index = LetteredIndex(net, c);
      if (index >= 0) own -= Activity(p, index).time;
    }
    const int ownCount = static_cast<int>(letters.size()) - sharedCount;
    if (own == 0 || ownCount <= 0) continue;
    double rest = own;
    const int each = static_cast<int>(std::floor(own / ownCount));
    char lastOwn = 0;
    for (char c : letters)
      if (shared.find(c) == std::string::npos) lastOwn = c;
    for (char c : letters) {
      const int index = LetteredIndex(net, c);
      if (index < 0 || HasTimes(Activity(p, index))) continue;
      sign = -sign;
      if (c != lastOwn) {
        const int below = 1 + Coin(random);
        const int above = 1 + Coin(random);
        Estimate(p, index, each + sign, below, above);
        rest -= Activity(p, index).time;
      } else {
        Estimate(p, index, static_cast<int>(std::floor(rest)), 1, 1);
      }
    }
  }

  const int dummy = net.activityIndexExact(network::kDummyName);
  if (dummy >= 0) {
    auto& d = Activity(p, dummy);
    d.optimistic = d.mostLikely = d.pessimistic = 0;
    d.time = 0;
    p.variances[static_cast<std::size_t>(dummy)] = 0;
  }
}

float ComputeSpecifiedTime(GeneratedProblem& p) {
  auto& paths = p.paths;
  network::MeasurePaths(p.problem.network, paths, &p.variances);
  for (int j = 0; j < paths.count; ++j)
    p.deviations[static_cast<std::size_t>(j)] =
        Round3(std::sqrt(paths.variances[static_cast<std::size_t>(j)]));
  const auto longest =
      network::ChooseLongestPath(paths, p.problem.network, network::TieRule::RejectNearTie);
  if (longest.rejected || longest.index < 0) {
    p.rejected = true;
    return 0;
  }
  p.criticalIndex = longest.index;
  p.criticalPath = paths.letters[static_cast<std::size_t>(longest.index)];
  float shortest = longest.length;
  for (int j = 0; j < paths.count; ++j)
    shortest = std::min(shortest, paths.times[static_cast<std::size_t>(j)]);
  const float mid = shortest == 0 ? longest.length : (longest.length + shortest) / 2;
  bool sameWhole = true;
  for (int j = 1; j < paths.count; ++j)
    if (std::floor(paths.times[static_cast<std::size_t>(j)]) !=
        std::floor(paths.times[static_cast<std::size_t>(j - 1)]))
      sameWhole = false;
  return sameWhole ? mid - 1 : mid;
}

void ComputePathProbabilities(GeneratedProblem& p, int specifiedTime) {
  double product = 1;
  for (int j = 0; j < p.paths.count; ++j) {
    const float deviation = p.deviations[static_cast<std::size_t>(j)];
    if (deviation <= 0) {
      p.rejected = true;
      return;
    }
    const float z =
        Round2((specifiedTime - p.paths.times[static_cast<std::size_t>(j)]) / deviation);
    if (std::fabs(z) > 3) {
      p.rejected = true;
      return;
    }
    p.z[static_cast<std::size_t>(j)] = z;
    p.probability[static_cast<std::size_t>(j)] = Round4(NormalCdf(z));
    product *= p.probability[static_cast<std::size_t>(j)];
  }
  p.completionProbability = Round4(product);
}

void GenerateOnce(GeneratedProblem& p, GeneratorState& state, const GenerationInputs& inputs,
                  forms::RandomSource& random) {
  const network::NetworkPolicy policy = Policy(inputs.xFactor, inputs.yFactor, 1);
  const network::DummyRule rule{
      [&](const network::StageContext& c, forms::RandomSource& r) {
        if (state.dummyQuestion == inputs.questionNumber || c.secondToLast()) return false;
        if (inputs.shortMode) return c.thirdToLast();
        return Coin(r) == 1;
      },
      [&](const network::StageContext&) { state.dummyQuestion = inputs.questionNumber; }};
  const bool wasRejected = state.lastRejected;
  p = GeneratedProblem{};
  for (int tries = 0; tries < kRedrawLimit; ++tries) {
    if (inputs.shortMode) state.dummyQuestion = 0;
    int middle = inputs.shortModeAtStart ? 4 : (inputs.questionNumber <= 1 ? 3 : 4);
    if (wasRejected) middle = 3;
    const std::string code = network::DrawStageCode(middle, random);
    network::BuildNetworkFromCode(p.problem, code, policy.generator, rule, random);
    if (!inputs.shortMode || p.problem.hasDummy) break;
  }
  network::LayOutProblemNodes(p.problem, policy.generator.layout, inputs.xFactor, inputs.yFactor);
  network::EnumeratePaths(p.problem.network, p.paths);
  network::RemoveDuplicatePaths(p.paths);
  AssignActivityTimes(p, random);

  p.rejected = false;
  const auto& net = p.problem.network;
  for (int i = 0; i < net.activityCount && !p.rejected; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    if (i > 0 && network::SameName(a.name, net.activities[static_cast<std::size_t>(i - 1)].name))
      p.rejected = true;
    if (network::IsDummyName(a.name)) continue;
    if (!(a.time > 0) || a.optimistic <= 0 || a.pessimistic <= 0 || a.mostLikely <= 0)
      p.rejected = true;
  }
  if (!p.rejected) {
    p.specifiedTime = network::RoundHalfEven(ComputeSpecifiedTime(p));
    if (!p.rejected) ComputePathProbabilities(p, p.specifiedTime);
  }
  if (!p.rejected) {
    p.timeUnit = Coin(random) == 0 ? "weeks" : "days";
    for (int j = 0; j < p.paths.count; ++j)
      if (p.paths.passesDummy(j)) p.dummyOnPath = true;
  }
  state.lastRejected = p.rejected;
}

int GenerateProblem(GeneratedProblem& p, GeneratorState& state, const GenerationInputs& inputs,
                    forms::RandomSource& random) {
  int draws = 0;
  do {
    GenerateOnce(p, state, inputs, random);
    ++draws;
  } while (p.rejected && draws < kRedrawLimit);
  return draws;
}

}  // namespace threepoint
