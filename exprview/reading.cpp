/*
 * Turns markup into plain text in one pass, copying ordinary characters and consuming each caret
 * together with its code. "^[x^E2^X^]" becomes "x^(2)". Brackets are not matched, so unbalanced
 * markup gives unbalanced text.
 */
#include "exprview/reading.h"

namespace exprview {

std::string Reading(std::string_view markup) {
  std::string out;
  for (std::size_t i = 0; i < markup.size(); ++i) {
    const char ch = markup[i];
    // A caret at the very end has no code and is copied.
    if (ch != '^' || i + 1 >= markup.size()) {
      out += ch;
      continue;
    }
    const char code = markup[++i];
    switch (code) {
      case 'S':
        out += "\u221A(";
        break;
      case 'E':
        out += "^(";
        break;
      case 'P':
        out += "_(";
        break;
      case 'Q':
      case 'X':
      case 'p':
        out += ')';
        break;
      case 'C':
        // A colour code: ^C and its digit.
        if (i + 1 < markup.size() && markup[i + 1] >= '0' && markup[i + 1] <= '9') ++i;
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace exprview
