#pragma once
// gausslife's one definition: the template's settings for the normal
// failure-time tutor and its problem generator.

#include "tutors/failuretime/gausslife/gauss_demo.h"
#include "tutors/failuretime/gausslife/gauss_help_page.h"
#include "tutors/failuretime/gausslife/gauss_pages.h"
#include "tutors/failuretime/gausslife/gauss_problem.h"
#include "tutors/failuretime/gausslife/gauss_table_window.h"
#include "tutors/failuretime/lib/ui/tutor_definition.h"

namespace gausslife {

class Definition final
    : public failuretime::DefinitionOf<GaussProblemSource, GaussTables, GaussPages, GaussDemo> {
 public:
  Definition();
  const failuretime::ui::AnswerHelpPage* HelpPage() const override { return &help_; }

 private:
  GaussHelpPage help_;
};

}  // namespace gausslife
