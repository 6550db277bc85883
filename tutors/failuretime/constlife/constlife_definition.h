#pragma once
// constlife's one definition: the template's settings for the exponential
// failure-time tutor, its problem generator, its table of e to the power
// minus x, its Tutor window's pages and its demonstration.

#include "tutors/failuretime/constlife/exp_demo.h"
#include "tutors/failuretime/constlife/exp_pages.h"
#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/constlife/exp_table_window.h"
#include "tutors/failuretime/lib/ui/tutor_definition.h"

namespace constlife {

class Definition final
    : public failuretime::DefinitionOf<ExpProblemSource, ExpTables, ExpPages, ExpDemo> {
 public:
  Definition();
};

}  // namespace constlife
