#pragma once
// The demonstration of the mean chart using s: one fixed, worked problem of
// Brastow Castings (15 periods of four castings weighed in pounds, limits
// with an alpha risk of 5%) on seven screens. Its answers, chart dots and
// narration are the values its own data give: the problem is completed by
// the tutor's own arithmetic, never written in as separate numbers.

#include <array>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/tutorwin/demo_staging.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {

// The observations of the 15 periods (four weights each).
const std::vector<std::array<Single, 4>>& DemoObservations();
// The sample of step 4: 78.03, 78.04, 78.05, 78.05.
const std::array<Single, 4>& DemoNextSample();

// The demonstration's problem, completed by the profile: means, standard
// deviations, Center Line, z and limits.
Problem MakeDemoProblem(const SigmaProfile& profile);

// The answers the demonstration shows, as the answer window writes them.
struct DemoAnswers {
  std::string centerLine;      // "0.000"
  std::string upperLimit;      // "0.000"
  std::string lowerLimit;      // "0.000"
  std::string nextSampleMean;  // "#0.0000", as the step-4 mean label
  Single nextMean = 0;
  bool nextSampleOut = false;  // the step-4 sample lies outside the limits
  std::string typeOneError;    // "0.0##"
};
DemoAnswers MakeDemoAnswers(const SigmaProfile& profile, const Problem& problem);

class SigmaDemoScript final : public tutorwin::DemoScript {
 public:
  explicit SigmaDemoScript(const SigmaProfile& profile);

  tutorwin::DemoStaging Stage(int screen) const override;
  void Narrate(PageSurface& picture, int screen) const override;

  const Problem& DemoProblem() const { return problem_; }
  const DemoAnswers& Answers() const { return answers_; }

 private:
  const SigmaProfile& profile_;
  Problem problem_;
  DemoAnswers answers_;
};

}  // namespace controlchart::sigma
