#pragma once
// constlife's one definition: the template's settings for the exponential
// failure-time tutor and its problem generator.

#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/ui/tutor_definition.h"

namespace constlife {

class Definition final : public failuretime::TutorDefinition {
 public:
  Definition();
  const failuretime::TutorSettings& Settings() const override { return settings_; }
  failuretime::ProblemSource& Problems() override { return problems_; }

 private:
  failuretime::TutorSettings settings_;
  ExpProblemSource problems_;
};

}  // namespace constlife
