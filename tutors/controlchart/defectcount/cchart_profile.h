#pragma once
// The profile of the c-chart tutor (defectcount, module 0): the template's
// settings for a chart of defect counts per unit and its hooks: word problems
// about firms that count the defects of one unit at each of k time periods,
// the average count c-bar as the Center Line, limits c-bar +/- z * sqrt(c-bar),
// next samples of step 4 drawn as whole counts, and a value axis from 0 to 25.

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart::cchart {

inline constexpr const char* kTitle = "c-Chart";
inline constexpr int kModuleCode = 0;

// The scenario of a problem.
struct Scenario {
  std::string firm;  // firm name with its industry suffix
  std::string item;
  std::string activity;     // "production", "painting", "manufacturing"
  std::string preposition;  // the defects are counted "in" or "on" the item
  std::string manager;
  std::string limitsPhrase;
  LimitKind limitKind = LimitKind::Sigma;
  Single confidencePercent = 0;
};

// What a c-chart problem holds besides the template's fields
// (Problem::chartStatistics).
struct DefectCounts {
  int total = 0;     // TotalDefects
  int largest = 0;   // MaxDefects
  int smallest = 0;  // MinDefects
  std::string activity;
  std::string preposition;
};
DefectCounts& Counts(Problem& problem);
const DefectCounts& Counts(const Problem& problem);

// The ten firm draws, 1-based (draws 2 and 3 name the same firm).
const std::vector<std::string>& FirmNames();

// The plural of an item: the item and "s", except for the items already
// measured in lengths ("10 ft of copper wire", ...), which stay unchanged.
std::string PluralOf(const std::string& item);

// Draws a scenario in the order the tutor draws it: firm, industry, item, the
// kind's phrase and percentage, manager. `twoSigma` picks 2-sigma limits for
// a sigma problem (else 3-sigma).
Scenario ChooseScenario(RandomSource& random, LimitKind kind, bool twoSigma);

// The word problem for k samples.
std::string ScenarioText(const Scenario& scenario, int sampleCount);

// The count of a next sample of step 4 with the rounded limits lower and
// upper: in control a count 2..19 with lower + 1 < count < upper - 1; out of
// control a count 0..24 below lower - 1 or above upper + 1, each draw adding
// one to `drawCounter`, at most until it reaches 1000; once the counter has
// reached 500 the count is 25 and the counter starts again from 0. A count
// equal to an exact limit is drawn again. Every loop is bounded by
// `maxDraws`; an in-control draw that finds nothing takes the nearest count
// inside the rule, or -1 when there is none.
int NextSampleCount(RandomSource& random, Single lowerLimit, Single upperLimit, bool inControl,
                    int& drawCounter, int maxDraws);

class CChartProfile final : public ChartProfile {
 public:
  static constexpr int kMinSamples = 5, kMaxSamples = 19;
  static constexpr int kMinCount = 2, kMaxCount = 19;

  CChartProfile();
  const ProfileSettings& Settings() const override { return settings_; }
  ProfileSettings& MutableSettings() { return settings_; }

  SetPlan DrawSetPlan(RandomSource& random) const override;
  bool DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                   Problem& problem) const override;
  Single LimitSpread(const Problem& problem, Single centre) const override;
  // NextSample: a next sample's statistic is its count, its one observation
  // its period (k + 1 .. k + 3), as the answer window shows them.
  bool DrawExtraSample(RandomSource& random, const Problem& problem,
                       ExtraSamples& extra) const override;
  ValueAxis Axis(const Problem& problem) const override;
  // Step 4 names the count of the next sample: "14 defects were detected on
  // the randomly selected car."; the other steps ask the template's questions.
  using ChartProfile::StepQuestion;
  const LectureMenu& LectureMenuTree() const override;
  std::string StepQuestion(int step, const Problem& problem,
                           const ExtraSamples& extra) const override;

  // Finishes a problem from its defect counts (observations, one a sample):
  // totals, c-bar at three decimals, z and the limits, grid. Used by
  // DrawProblem and by tests that build a problem from fixed counts.
  void CompleteProblem(Problem& problem) const;
  // Whether the data fit the chart: the lower limit at the lower table z at
  // least 1, the upper limit there at most 23, every count strictly between
  // those two limits.
  static bool Acceptable(const Problem& problem);

  // The out-of-control draws of NextSample so far (kept for the life of the
  // program, across problems).
  int NextSampleDraws() const { return nextSampleDraws_; }
  void SetNextSampleDraws(int draws) const { nextSampleDraws_ = draws; }

 private:
  ProfileSettings settings_;
  mutable int nextSampleDraws_ = 0;
};

}  // namespace controlchart::cchart
