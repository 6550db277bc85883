#pragma once
// Small helpers that several parts of the requirements tutor's program
// share: upper case.

#include <cctype>
#include <string>

#include "tutors/bomplanner/core/session.h"

namespace bomplanner::ui {

inline std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace bomplanner::ui
