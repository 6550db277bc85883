#pragma once
// The seed of a test run: MARLOWICK_SEED=N makes every generator of the suite
// (the tutors' problem generators and the enrolment library's generator)
// start from N instead of the clock, so a whole-program test draws known
// problems.

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace platform {

// MARLOWICK_SEED, else the first of `aliases` that is set; nullopt when none
// is set or the value is not a whole number (reported once on standard error).
std::optional<std::uint32_t> seedFromEnvironment(std::initializer_list<const char*> aliases = {});

}  // namespace platform
