#include "tutors/failuretime/gausslife/gausslife_definition.h"

namespace gausslife {

Definition::Definition() {
  settings_.formName = "gausslife";
  settings_.programTitle = "Reliability:  Normal Failure Times";
  settings_.productCode = 29;
  settings_.moduleCode = 22;
  settings_.questionsPerSession = 5;
  settings_.strikesAllowed = 2;
}

}  // namespace gausslife
