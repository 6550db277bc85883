#pragma once
// The demonstration of the R-chart: one fixed, worked problem (four castings
// of 78.00 pounds weighed at 15 time periods) on seven screens. Its answers
// and chart points are what its own data give: the ranges sum to 0.52, so
// the Center Line is 0.52 / 15 = 0.035 and the upper limit 2.28 x 0.035.

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/tutorwin/demo_staging.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {

// The ranges of the 15 periods.
const std::vector<Single>& DemoRanges();
// The new sample of step 4 (period 16): range 0.09.
const std::vector<Single>& DemoNextSample();
// The demonstration's problem, completed by the profile.
Problem MakeDemoProblem(const RChartProfile& profile);

class RChartDemoScript final : public tutorwin::DemoScript {
 public:
  explicit RChartDemoScript(const RChartProfile& profile);
  tutorwin::DemoStaging Stage(int screen) const override;
  void Narrate(PageSurface& picture, int screen) const override;
  const Problem& DemoProblem() const { return problem_; }

 private:
  const RChartProfile& profile_;
  Problem problem_;
};

}  // namespace controlchart::rchart
