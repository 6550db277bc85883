// The classic Like operator, as window-title patterns use it.
#include "platform/forms/language/like.h"

namespace forms {

namespace {

// Matches a bracketed list at pattern[p] (just after "[") against c; p moves past "]".
// Returns false for a malformed list (no closing bracket).
bool matchList(std::string_view pattern, std::size_t& p, char c, bool& matched) {
  bool negate = false;
  if (p < pattern.size() && pattern[p] == '!') {
    negate = true;
    ++p;
  }
  bool hit = false;
  bool first = true;
  while (p < pattern.size() && (pattern[p] != ']' || first)) {
    first = false;
    const char low = pattern[p];
    if (p + 2 < pattern.size() && pattern[p + 1] == '-' && pattern[p + 2] != ']') {
      const char high = pattern[p + 2];
      if (c >= low && c <= high) hit = true;
      p += 3;
    } else {
      if (c == low) hit = true;
      ++p;
    }
  }
  if (p >= pattern.size()) return false;
  ++p;  // the "]"
  matched = hit != negate;
  return true;
}

bool matchFrom(std::string_view text, std::size_t t, std::string_view pattern, std::size_t p) {
  while (p < pattern.size()) {
    const char pc = pattern[p];
    if (pc == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      if (p == pattern.size()) return true;
      for (std::size_t k = t; k <= text.size(); ++k)
        if (matchFrom(text, k, pattern, p)) return true;
      return false;
    }
    if (t >= text.size()) return false;
    const char c = text[t];
    if (pc == '?') {
      ++p;
    } else if (pc == '#') {
      if (c < '0' || c > '9') return false;
      ++p;
    } else if (pc == '[') {
      std::size_t q = p + 1;
      bool matched = false;
      if (!matchList(pattern, q, c, matched)) {
        // An unclosed list is taken literally.
        if (c != '[') return false;
        ++p;
      } else {
        if (!matched) return false;
        p = q;
      }
    } else {
      if (c != pc) return false;
      ++p;
    }
    ++t;
  }
  return t == text.size();
}

}  // namespace

bool Like(std::string_view text, std::string_view pattern) {
  return matchFrom(text, 0, pattern, 0);
}

}  // namespace forms
