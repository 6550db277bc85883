#pragma once
// The network tutors' rule for pasting into a number box: the clipboard's
// text loses its leading and trailing blanks (and goes back on the clipboard
// so), and only digits may be pasted. Empty text pastes nothing and is not
// refused.

#include <string>
#include <string_view>

namespace network {

inline constexpr const char* kPasteRefused =
    "Sorry!  The text you wish to copy contains some characters that are not allowed.";

struct PasteCheck {
  std::string trimmed;
  bool allowed = false;
};

inline PasteCheck CheckDigitsPaste(std::string_view clipboard) {
  const std::size_t first = clipboard.find_first_not_of(' ');
  const std::size_t last = clipboard.find_last_not_of(' ');
  PasteCheck check;
  if (first != std::string_view::npos) check.trimmed = clipboard.substr(first, last - first + 1);
  check.allowed = check.trimmed.find_first_not_of("0123456789") == std::string::npos;
  return check;
}

}  // namespace network
