#pragma once
// gausslife's one definition: the template's settings for the normal
// failure-time tutor and its problem generator.

#include "tutors/failuretime/gausslife/gauss_demo.h"
#include "tutors/failuretime/gausslife/gauss_help_page.h"
#include "tutors/failuretime/gausslife/gauss_pages.h"
#include "tutors/failuretime/gausslife/gauss_problem.h"
#include "tutors/failuretime/gausslife/gauss_table_window.h"
#include "tutors/failuretime/ui/tutor_definition.h"

namespace gausslife {

class Definition final : public failuretime::TutorDefinition {
 public:
  Definition();
  const failuretime::TutorSettings& Settings() const override { return settings_; }
  failuretime::ProblemSource& Problems() override { return problems_; }
  failuretime::TableSet* Tables() override { return &tables_; }
  const failuretime::TutorPages* Pages() const override { return &pages_; }
  const failuretime::ui::AnswerHelpPage* HelpPage() const override { return &help_; }
  const failuretime::DemoContent* Demo() const override { return &demo_; }

 private:
  failuretime::TutorSettings settings_;
  GaussProblemSource problems_;
  GaussTables tables_;
  GaussPages pages_{problems_.problem};
  GaussHelpPage help_;
  GaussDemo demo_;
};

}  // namespace gausslife
