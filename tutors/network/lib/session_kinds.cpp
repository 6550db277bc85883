/*
 * Names the session's mode as a lower-case word, with "idle" for any mode not listed.
 */
#include "tutors/network/lib/session_kinds.h"

namespace network {

std::string ModeName(Mode mode) {
  switch (mode) {
    case Mode::Practice:
      return "practice";
    case Mode::Certification:
      return "certification";
    case Mode::Demonstration:
      return "demonstration";
    default:
      return "idle";
  }
}

}  // namespace network
