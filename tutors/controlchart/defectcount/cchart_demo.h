#pragma once
// The c-chart's demonstration: the lecture's worked example (16 cars of
// Brackwater Motors, 192 defects, limits holding 90 % of the counts) solved
// on seven screens. Its answers are the example's own, worked out by the
// profile: c-bar 12, UCL 17.698, LCL 6.302, a next sample of 5 defects out
// of control and a Type I error of 0.10.

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/tutorwin/demo_staging.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart::cchart {

class CChartProfile;

// The next sample of step 4: 5 defects.
inline constexpr int kDemoNextCount = 5;

// The demonstration's problem, completed by the profile.
Problem MakeDemoProblem(const CChartProfile& profile);

class CChartDemoScript final : public tutorwin::DemoScript {
 public:
  explicit CChartDemoScript(const CChartProfile& profile)
      : profile_(profile), problem_(MakeDemoProblem(profile)) {}
  tutorwin::DemoStaging Stage(int screen) const override;
  void Narrate(PageSurface& picture, int screen) const override;
  const Problem& DemoProblem() const { return problem_; }

 private:
  const CChartProfile& profile_;
  Problem problem_;
};

}  // namespace controlchart::cchart
