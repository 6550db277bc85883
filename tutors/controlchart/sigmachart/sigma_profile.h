#pragma once
// The profile of the mean-chart tutor using s (sigmachart, module 17): the
// template's settings for this chart and its hooks: the word problems about
// filling and machining processes, k samples of n observations around the
// machine's target, limits from s-bar, the extra samples of step 4 and the
// value axis around the target.

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart::sigma {

inline constexpr const char* kTitle = "Mean Charts:  Using s";
inline constexpr int kModuleCode = 17;

// The scenario of a problem and the target value it names.
struct Scenario {
  std::string firm;  // firm name with its suffix
  std::string machine;
  std::string itemsSampled;
  std::string measurement;
  std::string limitClause;
  std::string inspectorTitle;
  Single targetValue = 0;
  LimitKind limitKind = LimitKind::Sigma;
  Single confidencePercent = 0;
};

// The 35 firm names (entry 27 repeats entry 7; 28..34 paired names; 35 a
// two-word name), 1-based.
const std::vector<std::string>& FirmNames();

// Draws a scenario in the order the tutor draws it.
Scenario MakeScenario(RandomSource& random, LimitKind kind);

// The scenario text of a problem (n as a word, k as a number).
std::string ScenarioText(const Scenario& scenario, int sampleSize, int sampleCount);

// "one" .. "eight".
std::string NumberWord(int n);

// The mean chart's own statistics of a problem: the standard deviation of
// each sample (shown in the grid), their sum and s-bar.
struct SigmaStatistics {
  std::vector<Single> spreads;
  Single sumOfSpreads = 0;
  Single spreadBar = 0;
};
// The problem's SigmaStatistics; a problem without them gets empty ones
// (the const form answers a shared empty set).
SigmaStatistics& Spreads(Problem& problem);
const SigmaStatistics& Spreads(const Problem& problem);

class SigmaProfile final : public ChartProfile {
 public:
  SigmaProfile();
  const ProfileSettings& Settings() const override { return settings_; }
  ProfileSettings& MutableSettings() { return settings_; }

  SetPlan DrawSetPlan(RandomSource& random) const override;
  bool DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                   Problem& problem) const override;
  Single LimitSpread(const Problem& problem, Single centre) const override;
  bool DrawExtraSample(RandomSource& random, const Problem& problem,
                       ExtraSamples& extra) const override;
  ValueAxis Axis(const Problem& problem) const override;
  // The twenty lecture pages' menu, popup menus and information buttons.
  const LectureMenu& LectureMenuTree() const override;

  // Finishes a problem from its observations: means, standard deviations,
  // s-bar, centre line, z and limits, grid. Used by DrawProblem and by tests
  // that build a problem from fixed data.
  void CompleteProblem(Problem& problem) const;
  // Whether every mean lies strictly inside the displayed limits and step 4
  // can draw two distinct in-control and two distinct out-of-control samples.
  bool Acceptable(const Problem& problem) const;

 private:
  ProfileSettings settings_;
};

}  // namespace controlchart::sigma
