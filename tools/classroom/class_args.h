// The command line of the class-record writer.
#pragma once

#include <string>
#include <vector>

#include "tools/classroom/class_plan.h"

namespace classroom {

enum class ParseResult { Run, Help, Error };

// Reads the arguments (argv[1..]) into a plan; Error with a message.
ParseResult parse_arguments(const std::vector<std::string>& args, ClassPlan* plan,
                            std::string* error);

// The --help text.
std::string usage();

}  // namespace classroom
