#pragma once
// The three-estimate tutor's random problems: a network from the shared
// generator with at most one dummy, three time estimates per activity so
// that each path's expected time lands near a drawn target, the checks that
// reject a draw, the time T asked about with its unit, and every path's
// statistics, Z value and probability.

#include <array>
#include <string>

#include "platform/forms/language/random.h"
#include "tutors/network/lib/generator.h"
#include "tutors/network/lib/paths.h"

namespace threepoint {

struct GeneratedProblem {
  network::ProblemNetwork problem;
  std::array<float, network::kTableSlots> variances{};
  network::PathSet paths;
  std::array<float, network::PathSet::kSlots> deviations{};
  std::array<float, network::PathSet::kSlots> z{};
  std::array<float, network::PathSet::kSlots> probability{};
  float completionProbability = 0;
  int criticalIndex = -1;
  std::string criticalPath;
  int specifiedTime = 0;  // T
  std::string timeUnit;   // "weeks" or "days"
  bool dummyOnPath = false;
  bool rejected = false;
  const network::Network& network() const { return problem.network; }
};

// What lives from draw to draw: the question that last received a dummy (for
// the whole run) and whether the last draw was rejected.
struct GeneratorState {
  int dummyQuestion = 0;
  bool lastRejected = false;
};

struct GenerationInputs {
  int questionNumber = 1;  // 1..3
  bool shortMode = false;  // the short test mode: every problem has a dummy
  bool shortModeAtStart = false;
  float xFactor = 1;
  float yFactor = 1;
};

// One draw; `problem.rejected` tells whether it must be drawn again.
void GenerateOnce(GeneratedProblem& problem, GeneratorState& state, const GenerationInputs& inputs,
                  forms::RandomSource& random);
// Draws until a problem is accepted (bounded: after many rejections the last
// draw stands, so no loop can hang the tutor). Returns the number of draws.
int GenerateProblem(GeneratedProblem& problem, GeneratorState& state,
                    const GenerationInputs& inputs, forms::RandomSource& random);

// The steps of a draw, for tests.
void AssignActivityTimes(GeneratedProblem& problem, forms::RandomSource& random);
// T before rounding, from the paths' expected times (sets `rejected` on a
// near tie for the longest path).
float ComputeSpecifiedTime(GeneratedProblem& problem);
// Z and probability of every path at T, and the completion probability; sets
// `rejected` when a path's |Z| exceeds 3.
void ComputePathProbabilities(GeneratedProblem& problem, int specifiedTime);
// The expected time and variance of the activity at `index` from its estimates.
void SetActivityTimes(GeneratedProblem& problem, int index);

}  // namespace threepoint
