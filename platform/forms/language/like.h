#pragma once
// The language's Like operator.

#include <string_view>

namespace shell {

// The classic Like operator of window-title patterns: "*" any run, "?" any one
// character, "#" one digit, "[abc]", "[a-z]" and "[!abc]" lists; case-sensitive.
bool likeMatch(std::string_view text, std::string_view pattern);

}  // namespace shell
