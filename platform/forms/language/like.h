#pragma once
// The language's Like operator.

#include <string_view>

namespace forms {

// The classic Like operator of window-title patterns: "*" any run, "?" any one
// character, "#" one digit, "[abc]", "[a-z]" and "[!abc]" lists; case-sensitive.
bool Like(std::string_view text, std::string_view pattern);

}  // namespace forms
