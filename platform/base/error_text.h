#pragma once
// The layer's calls that can fail take an optional `std::string* error`
// (null when the caller wants no text); this sets it.
#include <string>

namespace platform {

inline void setError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

}  // namespace platform
