#pragma once
// The profile of the R-chart tutor (range, module 63): the template's
// settings for a chart of sample ranges and its hooks: word problems about
// firms that sample n items (6 to 9) at k time periods (10 to 20), the
// average range as the Center Line, limits from the factors D3 and D4 of the
// control-chart factor table, next samples of step 4 drawn as new samples
// whose range is moved inside or beyond the limits, and the fixed value axis
// from 0 to 0.18.

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart::rchart {

inline constexpr const char* kTitle = "R-Chart";
inline constexpr int kModuleCode = 63;

// ---- the control-chart factor table

// One row of the table as its cells show it: n with one leading blank, A2,
// D3 and D4.
struct FactorRow {
  std::string n, a2, d3, d4;
};
// The rows for n = 2 to 20, in order.
const std::vector<FactorRow>& FactorTable();
// D3 and D4 for a sample size as the limits read them: the cell texts of the
// rows for n = 2 to 10 taken as numbers; 0 for a size outside those rows.
Single FactorD3(int sampleSize);
Single FactorD4(int sampleSize);

// ---- the range statistics

// The R-chart's own statistics of a problem.
struct RangeStatistics {
  Single rangeSum = 0;           // of the shown ranges
  Single averageRangeExact = 0;  // rangeSum / k, unrounded
  Single upperLimitExact = 0;    // averageRangeExact * D4, unrounded
  Single factorD3 = 0, factorD4 = 0;
};
RangeStatistics& Ranges(Problem& problem);
const RangeStatistics& Ranges(const Problem& problem);

// A value as a cell of two decimals shows it ("##0.00"), read back.
Single Shown2(double value);
// The range of a sample as shown: largest minus smallest of its two-decimal
// cells (the largest started at 0, the smallest at 100), two decimals.
Single ShownRange(const std::vector<Single>& cells);

// ---- the next samples of step 4

// The limits a next sample is judged against.
struct NextSampleLimits {
  Single upper = 0, lower = 0;
};
// Whether a range fits the case of a next sample: in control strictly
// between the lower limit + 0.01 and the upper limit - 0.01 (both at two
// decimals); out of control above the upper limit + 0.01 (at two decimals);
// in both cases equal to neither limit.
bool RangeFitsCase(Single range, bool inControl, const NextSampleLimits& limits);
// Moves the two-decimal cells of a next sample by 0.02 at a time until its
// range fits the case: an in-control sample too wide lowers its largest
// cell, one too narrow raises its largest cell; an out-of-control sample
// raises the chosen cell. At most `cap` moves; false when the range does not
// fit by then (the caller draws the sample again).
bool SettleNextSample(std::vector<Single>& cells, int chosen, bool inControl,
                      const NextSampleLimits& limits, int cap);

// ---- the scenario

struct Scenario {
  std::string firm;  // firm name and industry word, a blank on each side of the word
  std::string process;
  std::string inspector;
  std::string items;
  std::string substance;
  std::string measure;  // ends in a blank
  Single targetValue = 0;
  int firmNumber = 0;  // 1..35
};

// The 35 firm names (entry 27 repeats entry 7; 28..34 two names joined by
// " & "; 35 a place name and " Steel"), 1-based.
const std::vector<std::string>& FirmNames();
// Draws a scenario in the order the tutor draws it.
Scenario MakeScenario(RandomSource& random);
// The word problem (n and k as plain integers).
std::string ScenarioText(const Scenario& scenario, int sampleSize, int sampleCount);

// ---- the profile

class RChartProfile final : public ChartProfile {
 public:
  RChartProfile();
  const ProfileSettings& Settings() const override { return settings_; }
  ProfileSettings& MutableSettings() { return settings_; }

  SetPlan DrawSetPlan(RandomSource& random) const override;
  bool DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                   Problem& problem) const override;
  // The limits of the factor table, whatever the centre given.
  ControlLimits ComputeLimits(const Problem& problem, Single centre) const override;
  Single LimitSpread(const Problem& problem, Single centre) const override;
  bool DrawExtraSample(RandomSource& random, const Problem& problem,
                       ExtraSamples& extra) const override;
  // Three-sigma limits: 0.003 for every problem.
  Single TypeOneErrorProbability(const Problem& problem) const override;
  ValueAxis Axis(const Problem& problem) const override;
  std::string StepQuestion(int step, const Problem& problem) const override;
  // Step 1 right within half a thousandth of the average range; step 2 right
  // within a thousandth of the upper limit or of the limit from the
  // unrounded average range; step 3 within a thousandth of the lower limit;
  // the two-decimal roundings as the tutor finds them.
  CheckResult CheckStep(int step, std::string_view text, Single answer, int selectedOption,
                        const Problem& problem, const ExtraSamples& extra) const override;
  // The Center Line stays the average range; an upper limit that matched
  // only the limit from the unrounded average range replaces the upper
  // limit (rounded to three decimals) for the later steps.
  void AcceptAnswer(int step, std::string_view text, Single answer,
                    Problem& problem) const override;
  std::string RoundingMessage(RoundingNotice notice, int step) const override;
  // The eighteen lecture pages' menu and popup menus.
  const LectureMenu& LectureMenuTree() const override;

  // Finishes a problem from its observations: ranges, their sum, the
  // average range, the factors and limits, the grid. Used by DrawProblem
  // and by tests that build a problem from fixed data.
  void CompleteProblem(Problem& problem) const;

 private:
  ProfileSettings settings_;
};

}  // namespace controlchart::rchart
