#pragma once
// The profile of the p-chart tutor (defectshare, module 88): the template's
// settings for a chart of sample proportions and its hooks: word problems
// about firms that count the defective units of k samples of n units, the
// proportion defective over all samples as the Center Line, limits with the
// mean of the two table z values around z, next samples of step 4 drawn as
// counts of defectives, and a value axis from 0 to 0.20.

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart::pchart {

inline constexpr const char* kTitle = "p-Chart";
inline constexpr int kModuleCode = 88;

// The scenario of a problem.
struct Scenario {
  std::string firm;  // firm name with its suffix
  std::string item;
  std::string manager;
  std::string limitsPhrase;
  LimitKind limitKind = LimitKind::Sigma;
  Single confidencePercent = 0;
};

// The 15 firm names, 1-based.
const std::vector<std::string>& FirmNames();

// Draws a scenario in the order the tutor draws it: firm, suffix, item, the
// kind's phrase and percentage, manager. `twoSigma` picks 2-sigma limits for
// a sigma problem (else 3-sigma).
Scenario MakeScenario(RandomSource& random, LimitKind kind, bool twoSigma);

// The word problem (n and k as plain integers).
std::string ScenarioText(const Scenario& scenario, int sampleSize, int sampleCount);

// The rounded proportions a next sample of step 4 can show: in control
// (counts 5..19 strictly inside the limits at two decimals) or out of
// control (counts 2..35 at most 0.2 and on or outside the limits at three
// decimals), never equal to a limit at two decimals; distinct and ascending.
std::vector<Single> AdmissibleNextProportions(const Problem& problem, bool inControl);
// Whether a count of defectives is admissible as such a next sample.
bool AdmissibleNextCount(const Problem& problem, bool inControl, int count);

class PChartProfile final : public ChartProfile {
 public:
  static constexpr int kMinCount = 7, kMaxCount = 14;  // defectives of a table sample

  PChartProfile();
  const ProfileSettings& Settings() const override { return settings_; }
  ProfileSettings& MutableSettings() { return settings_; }
  void ReadCommandLine(std::string_view commandLine) override {
    ApplyShortTestMode(settings_, commandLine);
  }

  SetPlan DrawSetPlan(RandomSource& random) const override;
  bool DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                   Problem& problem) const override;
  Single LimitSpread(const Problem& problem, Single centre) const override;
  bool DrawExtraSample(RandomSource& random, const Problem& problem,
                       ExtraSamples& extra) const override;
  ValueAxis Axis(const Problem& problem) const override;
  // Step 4 names the next sample's size and defectives; step 5 asks as the
  // manager who concluded Out of Control.
  using ChartProfile::StepQuestion;
  std::string StepQuestion(int step, const Problem& problem,
                           const ExtraSamples& extra) const override;
  // The tutor window's Lecture menu of the nineteen lecture pages.
  const LectureMenu& LectureMenuTree() const override;
  // The template's checks, except that the Center Line is right within half
  // a thousandth of its three-decimal value (0.1225 to 0.1235 for 0.123),
  // and that the Type I error of a 2-sigma
  // problem is compared at two decimals (0.05 for 0.046), every other at
  // three.
  CheckResult CheckStep(int step, std::string_view text, Single answer, int selectedOption,
                        const Problem& problem, const ExtraSamples& extra) const override;

  // Finishes a problem from its counts of defectives (observations, one a
  // sample): proportions, Center Line, z and limits, grid. Used by
  // DrawProblem and by tests that build a problem from fixed counts.
  void CompleteProblem(Problem& problem) const;
  // Whether the chart is usable: every proportion strictly inside the limits
  // at the lower table z, the upper limit below 0.2, a band wider than 0.02
  // and at most 0.17, a lower limit that can be typed (not negative), and at
  // least two distinct in-control and two out-of-control next samples.
  bool Acceptable(const Problem& problem) const;

 private:
  ProfileSettings settings_;
};

}  // namespace controlchart::pchart
