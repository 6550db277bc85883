#pragma once
// The lecture's worked example: eight activities with their three time
// estimates on two paths, solved by the tutor's own arithmetic (expected
// times and variances, path statistics, Z values and probabilities at the
// time limit), so that the pages always print figures that agree.

#include <string>

#include "tutors/network/threepoint/engine/problem_generator.h"

namespace threepoint::content {

// The weeks within which the example asks the project to be completed.
inline constexpr int kLectureTimeLimit = 18;

struct LectureExample {
  GeneratedProblem problem;  // the network, estimates, paths and probabilities
  // The path slots of a-c-e-g and b-d-f-h.
  int first = 0;
  int second = 1;
  // The activity's table index by its letter ("a" .. "h").
  int Index(char letter) const;
};
const LectureExample& Lecture();

// Number texts of the pages: three, two and four decimals, and the plain
// text of a single-precision value (at most 7 significant digits, no
// trailing zeros).
std::string Fixed3(double v);
std::string Fixed2(double v);
std::string Fixed4(double v);
std::string Plain(double v);

}  // namespace threepoint::content
