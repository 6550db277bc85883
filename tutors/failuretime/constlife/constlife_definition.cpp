#include "tutors/failuretime/constlife/constlife_definition.h"

namespace constlife {

Definition::Definition() {
  settings_.formName = "constlife";
  settings_.programTitle = "Reliability:  Exponential Failure Times";
  settings_.productCode = 29;
  settings_.moduleCode = 86;
}

}  // namespace constlife
