#pragma once
// The data of one practice or certification problem of a control-chart tutor:
// what the generator of the tutor's profile makes and what the answer check,
// the chart and the pages read. Quantities a given chart does not use stay 0.

#include <any>
#include <array>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {

// How the scenario states the limits.
enum class LimitKind { Sigma = 0, AlphaRisk = 1, Percentage = 2 };

// The control limits and the tolerance band the answer check allows: the
// limits computed with the two table z values bracketing the z used.
struct ControlLimits {
  Single upper = 0, lower = 0;
  Single upperLowZ = 0, upperHighZ = 0;
  Single lowerLowZ = 0, lowerHighZ = 0;
};

// The data grid of the Problem Description window, as texts: a heading row
// and one row per sample (column 0 the period).
struct SampleGrid {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
};

struct Problem {
  int problemNumber = 0;   // 1.. within the set
  int sampleSize = 0;      // n
  int sampleCount = 0;     // k
  Single targetValue = 0;  // machine setting; centre of the chart's value axis

  // Observations, sample j (0..k-1), observation i (0..n-1).
  std::vector<std::vector<Single>> observations;
  // The statistic plotted per sample (the sample means of the mean chart).
  std::vector<Single> statistics;
  // The chart's own statistics of the problem (of a type its profile
  // defines, such as the mean chart's standard deviations); empty until the
  // profile sets them.
  std::any chartStatistics;

  Single centerLine = 0;
  LimitKind limitKind = LimitKind::Sigma;
  Single confidencePercent = 0;
  Single zValue = 0, zLow = 0, zHigh = 0;
  ControlLimits limits;
  Single smallestStatistic = 0, largestStatistic = 0;
  Single typeOneErrorProbability = 0;  // set when step 5 is prepared

  // Scenario.
  std::string scenarioText;
  std::string firmName;
  std::string limitClause;
  std::string machine;
  std::string itemsSampled;
  std::string measurement;
  std::string inspectorTitle;

  SampleGrid grid;
  int drawRounds = 0;  // how many draws the generator needed (diagnostics)
};

// The chart's own statistics of a problem, of the type its profile defines:
// made empty on first use through a changeable problem; through a constant
// one, an empty set when the profile has not set them yet.
template <class Statistics>
Statistics& ChartStatistics(Problem& problem) {
  if (auto* s = std::any_cast<Statistics>(&problem.chartStatistics)) return *s;
  return problem.chartStatistics.emplace<Statistics>();
}

template <class Statistics>
const Statistics& ChartStatistics(const Problem& problem) {
  static const Statistics none;
  const auto* s = std::any_cast<Statistics>(&problem.chartStatistics);
  return s ? *s : none;
}

// The new samples of step 4: entry 0 the last sample of the problem, 1..3 the
// extra samples.
struct ExtraSamples {
  int index = 0;                                    // NextSampleIndex: 0 before step 4, then 1..3
  std::array<int, 4> cases{};                       // 1..3: 0 in control, 1 out of control
  std::array<Single, 5> statistics{};               // the statistic of each (NextSampleMeans)
  std::array<std::vector<Single>, 4> observations;  // 1..3: the shown observations
  int correctOption = 0;                            // case of the current extra sample
};

}  // namespace controlchart
