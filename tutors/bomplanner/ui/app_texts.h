#pragma once
// Texts and small helpers that several parts of the requirements tutor's
// program share: the certification's closing messages and upper case.

#include <cctype>
#include <string>

#include "tutors/bomplanner/core/session.h"

namespace bomplanner::ui {

inline constexpr const char* kTooManyErrors =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";
inline constexpr const char* kCompleted =
    "You have successfully completed the Certification Session.";

inline std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace bomplanner::ui
