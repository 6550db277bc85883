// Writes a class folder with the enrolment library's own record code.
#pragma once

#include <string>

#include "tools/classroom/class_plan.h"

namespace classroom {

// Writes the folder; false with a message in `error` on failure.
bool write_class_folder(const ClassPlan& plan, std::string* error);

}  // namespace classroom
