#pragma once
// A test-only profile shaped like a chart of proportions: one count of
// defectives a sample of 200 items, the sample proportions plotted, the
// Center Line the proportion over all samples, limits at three standard
// errors, a Sum tool and the short test mode. It lets the template's tests
// run without any tutor folder and on a chart unlike the mean chart.

#include <string_view>

#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart::kit {

class ProportionProfile final : public ChartProfile {
 public:
  static constexpr int kItemsPerSample = 200;
  static constexpr int kSamples = 20;

  ProportionProfile();
  const ProfileSettings& Settings() const override { return settings_; }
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

 private:
  ProfileSettings settings_;
};

}  // namespace controlchart::kit
