#pragma once
// The demonstration of the p-chart: one worked problem of an electronics
// maker that sampled 100 circuits at each of 16 time periods, with 2-sigma
// limits, a Center Line of 0.120 and a next sample of 5 defectives, on
// seven screens. Its counts are those of the lecture's example grid
// "Tutor4.SS".

#include <array>
#include <string>

#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/tutorwin/demo_staging.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart::pchart {

class PChartProfile;

// The example firm's two-word name.
inline constexpr const char* kDemoFirmFirst = "Circuit";
inline constexpr const char* kDemoFirmSecond = "Designs";

// The defectives of the 16 samples of 100 circuits.
const std::array<int, 16>& DemoCounts();
// The next sample of step 4: 5 defectives, proportion 0.05, below the LCL.
inline constexpr int kDemoNextDefectives = 5;

// The demonstration's problem, completed by the profile.
Problem MakeDemoProblem(const PChartProfile& profile);

class PChartDemoScript final : public tutorwin::DemoScript {
 public:
  explicit PChartDemoScript(const PChartProfile& profile);

  tutorwin::DemoStaging Stage(int screen) const override;
  void Narrate(PageSurface& picture, int screen) const override;

  const Problem& DemoProblem() const { return problem_; }

 private:
  const PChartProfile& profile_;
  Problem problem_;
};

}  // namespace controlchart::pchart
