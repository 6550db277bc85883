// The classifier of the caret markup, the anchors that follow runs of codes,
// and the checks at the end of the text.

#include <cctype>

#include "exprview/layout.h"

namespace exprview {

// Classifies caret markup by 1-based position and records which earlier position a later one is
// anchored to. classify handles one character or code and leaves its position on the last
// character used. endChecks then rejects groups and exponents left open. anchorAfterCodes must
// come after classification, because it recognises a run of codes by the kinds already stored in
// the tokens.
int Layout::findFrom(int from, std::string_view what, bool caseless) const {
  if (from < 1) from = 1;
  // The last start at which the text still fits: 5 characters searched for 2 give 4. For a longer
  // text the loop is skipped and the result is 0, which is no valid position.
  const int last = n_ - int(what.size()) + 1;
  for (int p = from; p <= last; ++p) {
    bool match = true;
    for (std::size_t k = 0; k < what.size() && match; ++k) {
      char a = c(p + int(k)), b = what[k];
      if (caseless) {
        a = char(std::toupper(static_cast<unsigned char>(a)));
        b = char(std::toupper(static_cast<unsigned char>(b)));
      }
      match = a == b;
    }
    if (match) return p;
  }
  return 0;
}

// Returns a kind as an int, 0 for a code it does not accept, or -2 for a colour code with no
// position in front to anchor to. On 0, p stays on the caret.
int Layout::classify(int& p) {
  const char ch = c(p);
  switch (ch) {
    case '(':
      return int(Kind::OpenParen);
    case ')':
      return int(Kind::CloseParen);
    case '[':
      return int(Kind::OpenBracket);
    case ']':
      return int(Kind::CloseBracket);
    case '/':
      return int(Kind::Slash);
    case '%':
      return int(Kind::Percent);
    case '^':
      break;
    default:
      return int(isLetter(ch) && !isItalic_ ? Kind::Letter : Kind::Plain);
  }

  Token& caret = w(p);
  caret.kind = Kind::Caret;
  caret.left = caret.top = 0;
  if (p > 1) {
    const int a = r(p + 1).anchor;
    if (kind(a) != Kind::RootOpen && a != 0) w(p + 1).anchor = p - 1;
    // A colour code takes three positions, so three back from its digit is the character before
    // its caret.
    if (kind(r(p + 1).anchor) == Kind::ColourDigit) w(p + 1).anchor = r(p + 1).anchor - 3;
  }
  const int cp = p + 1;
  const char code = cp <= n_ ? c(cp) : '\0';
  Kind k = Kind::Invalid;
  switch (code) {
    case 'B':
      w(cp).left = w(cp).top = 0;
      w(cp + 1).anchor = cp - 2;
      // After ^E^B the anchor skips both codes: in x^E^B2 the 2 at 6 is anchored to the x at 1.
      if (kind(cp - 2) == Kind::ExpOpen && c(cp - 3) == '^') w(cp + 1).anchor = cp - 4;
      k = Kind::BoldOn;
      break;
    case 'D':
      w(cp).left = w(cp).top = 0;
      w(cp + 1).anchor = cp - 2;
      k = Kind::BoldOff;
      break;
    case 'S':
      k = Kind::SqrtOpen;
      break;
    case 'Q':
      k = Kind::SqrtClose;
      break;
    case 'N':
      k = Kind::RootOpen;
      break;
    case 'R':
      k = Kind::RootClose;
      break;
    case 'E':
      k = Kind::ExpOpen;
      break;
    case 'X':
      k = Kind::ExpClose;
      break;
    case 'L':
      k = Kind::Overline;
      break;
    case '[':
      k = Kind::GroupOpen;
      break;
    case ']':
      k = Kind::GroupClose;
      break;
    case 'P':
      w(cp + 1).anchor = cp - 2;
      k = Kind::SubOpen;
      break;
    case 'p':
      w(cp + 1).anchor = cp - 2;
      k = Kind::SubClose;
      break;
    case 'T':
      w(cp).anchor = cp - 2;
      k = Kind::StrikeOpen;
      break;
    case 't':
      w(cp).anchor = cp - 2;
      k = Kind::StrikeClose;
      break;
    case 'C': {
      const int d = cp + 1;
      // ^C needs its digit.
      if (d > n_ || !isDigit(c(d))) return 0;
      Token& colourCode = w(cp);
      colourCode.kind = Kind::ColourCode;
      colourCode.left = colourCode.top = 0;
      colourCode.colourIndex = c(d) - '0';
      Token& digit = w(d);
      digit.kind = Kind::ColourDigit;
      digit.left = digit.top = 0;
      digit.anchor = cp - 2;
      p = d;
      if (d < 4) return -2;
      // The group holds nothing but the colour code, so the anchor goes to the position after ^]:
      // in x^[^C2^]y the y at 9 gets the x at 1.
      if (kind(d - 3) == Kind::GroupOpen && c(d + 1) == '^' && c(d + 2) == ']') {
        if (d < 6) return -2;
        int target = d - 5;
        if (kind(d - 5) == Kind::RootIndex)
          target = d - 6;
        else if (kind(d - 5) == Kind::ExpOpen)
          target = d - 7;
        w(d + 3).anchor = target;
      } else {
        int target = d - 3;
        if (kind(d - 3) == Kind::RootIndex)
          target = d - 4;
        else if (kind(d - 3) == Kind::SubOpen || kind(d - 3) == Kind::ExpOpen)
          target = d - 5;
        w(d + 1).anchor = target;
      }
      return int(Kind::ColourDigit);
    }
    default:
      if (isDigit(code)) {
        // In x^C2^5 the 5 at 6 is anchored past the colour code, to the x at 1.
        if (kind(cp - 3) == Kind::ColourCode) w(cp).anchor = cp - 5;
        k = Kind::Special;
        break;
      }
      return 0;
  }
  p = cp;
  return int(k);
}

void Layout::endChecks() {
  if (!groups_.empty()) {
    // Accepted only when the text ends with a "(" that no ")" follows.
    int lastOpen = 0;
    for (int q = n_; q >= 1; --q)
      if (c(q) == '(') {
        lastOpen = q;
        break;
      }
    bool closedLater = false;
    for (int q = lastOpen + 1; lastOpen > 0 && q <= n_; ++q)
      if (c(q) == ')') closedLater = true;
    if (lastOpen == 0 || closedLater) throw DisplayError{std::string(messages::kNoBrackets)};
    w(lastOpen).width = cur_.averageWidth;
  }
  if (!expRaises_.empty()) throw DisplayError{std::string(messages::kExpUnclosed)};
}

// Gives the first plain character, letter or special after a run of codes the position before the
// run as its anchor. In ab^B^C2y the run steps through 3 and 5 to 8, so the y at 8 is anchored to
// the b at 2.
void Layout::anchorAfterCodes() {
  const auto runCode = [](char code) {
    switch (code) {
      case 'E':
      case 'X':
      case 'B':
      case 'D':
      case 'T':
      case 't':
      case 'P':
      case 'p':
      case 'C':
        return true;
      default:
        return false;
    }
  };
  for (int q = 3; q <= n_; ++q) {
    if (kind(q) != Kind::Caret || !runCode(c(q + 1))) continue;
    const int before = q - 1;
    int pos = q;
    bool intoGroup = false;
    while (pos <= n_ && kind(pos) == Kind::Caret && runCode(c(pos + 1))) {
      const char code = c(pos + 1);
      const int next = pos + (code == 'C' ? 3 : 2);
      // An exponent that opens a group ends the run: the caret of ^[ takes the position before the
      // run, and the bracket takes the E.
      if (code == 'E' && c(next) == '^' && c(next + 1) == '[') {
        w(next).anchor = before;
        w(next + 1).anchor = pos + 1;
        q = next + 1;
        intoGroup = true;
        break;
      }
      pos = next;
    }
    if (intoGroup) continue;
    int target = pos;
    if (kind(pos) == Kind::Caret && isDigit(c(pos + 1))) target = pos + 1;
    const Kind k = kind(target);
    if (k == Kind::Plain || k == Kind::Letter || k == Kind::Special) w(target).anchor = before;
    // The loop's ++q then resumes at pos, the first position after the run.
    q = pos - 1;
  }
}

}  // namespace exprview
