#pragma once
// Texts and small helpers that several parts of the requirements tutor's
// program share: the certification's closing messages and the transcript's
// mode names.

#include <cctype>
#include <string>

#include "tutors/bomplanner/core/session.h"

namespace bomplanner::ui {

inline constexpr const char* kTooManyErrors =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";
inline constexpr const char* kCompleted =
    "You have successfully completed the Certification Session.";

inline std::string modeName(Mode mode) {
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

inline std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace bomplanner::ui
