// classroom: the class-record writer. Writes a class folder (path files,
// section list, master file, gradebooks, series files, lesson-time files and
// switch files) with the enrolment library's own record code. See --help.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/classroom/class_args.h"
#include "tools/classroom/class_writer.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  classroom::ClassPlan plan;
  std::string error;
  switch (classroom::parse_arguments(args, &plan, &error)) {
    case classroom::ParseResult::Help:
      std::fputs(classroom::usage().c_str(), stdout);
      return 0;
    case classroom::ParseResult::Error:
      std::fprintf(stderr, "classroom: %s\n", error.c_str());
      return 2;
    case classroom::ParseResult::Run:
      break;
  }
  if (!classroom::write_class_folder(plan, &error)) {
    std::fprintf(stderr, "classroom: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
