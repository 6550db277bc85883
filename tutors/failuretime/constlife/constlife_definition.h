#pragma once
// constlife's one definition: the template's settings for the exponential
// failure-time tutor, its problem generator, its table of e to the power
// minus x, its Tutor window's pages and its demonstration.

#include "tutors/failuretime/constlife/exp_demo.h"
#include "tutors/failuretime/constlife/exp_pages.h"
#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/constlife/exp_table_window.h"
#include "tutors/failuretime/ui/tutor_definition.h"

namespace constlife {

class Definition final : public failuretime::TutorDefinition {
 public:
  Definition();
  const failuretime::TutorSettings& Settings() const override { return settings_; }
  failuretime::ProblemSource& Problems() override { return problems_; }
  failuretime::TableSet* Tables() override { return &tables_; }
  const failuretime::TutorPages* Pages() const override { return &pages_; }
  const failuretime::DemoContent* Demo() const override { return &demo_; }

 private:
  failuretime::TutorSettings settings_;
  ExpProblemSource problems_;
  ExpTables tables_;
  ExpPages pages_{problems_.problem};
  ExpDemo demo_;
};

}  // namespace constlife
