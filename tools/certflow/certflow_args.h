// What certflow is asked to do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace certflow {

enum class Step { SignIn, Show, Register, Reprint, Series };

struct Options {
  std::int32_t pcode = 29;
  std::int32_t mcode = 17;
  std::int32_t series = -1;  // -1: the signed-in student's series
  bool first_time = true;
  std::vector<Step> steps;  // in order; empty means show then register
};

// false with a message when the arguments cannot be used.
bool parse_arguments(const std::vector<std::string>& args, Options* options, std::string* message);
std::string usage();

}  // namespace certflow
