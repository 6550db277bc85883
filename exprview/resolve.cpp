// The post-passes after measuring: every fraction bar is tied to its
// numerator and denominator and gets its length; the main bar that sets the
// baseline is chosen and the raises of groups in and across fractions settled.

#include <algorithm>

#include "exprview/layout.h"

namespace exprview {

// Makes each numerator and denominator hang on its bar and marks which is which in top, for
// placeFractionPart to read. A numerator that ends in a closing token is represented by its
// opener.
void Layout::sizeFractionBars() {
  for (const int b : bars_) {
    int num = b - 1;
    // After bold text, as in "y^D/", the visible character stands two tokens before the code
    // letter.
    if (kind(num) == Kind::BoldOn || kind(num) == Kind::BoldOff) num -= 2;
    if (kind(num) == Kind::Plain || kind(num) == Kind::Letter) {
      w(num).anchor = b;
      w(num).top = -1;
    } else {
      const int held = r(num).anchor;
      w(held).anchor = b;
      w(held).top = -1;
    }
    int den = b + 1;
    if (kind(den) == Kind::Caret) ++den;
    w(den).anchor = b;
    w(den).top = 1;
    // The longer part is added to what extent already holds, so a second run would lengthen the
    // bar again.
    w(b).extent += r(num).extent > r(den).extent ? r(num).extent : r(den).extent;
    if (isOpener(r(b).anchor)) w(b).height = r(num).height;
  }
}

void Layout::resolveRaises() {
  const auto insideGroupOf = [&](int bar, int i) {
    return r(bar).groupStart < i && i < r(bar).groupEnd;
  };
  // ")" followed by ^E: the raise it gives, from the height of what the exponent holds.
  const auto raiseAfterParen = [&](int paren) {
    // With a raise of 30 and a 12-pixel exponent this gives 30 + 8 = 38 for a group and 30 + 6 =
    // 36 otherwise.
    if (c(paren + 3) == '^' && c(paren + 4) == '[')
      return nearest(double(r(paren).raise) + double(r(paren + 4).height) / 1.5);
    return nearest(double(r(paren).raise) + double(r(paren + 3).height) / 2);
  };
  const auto parenBeforeExp = [&](int q) {
    return kind(q) == Kind::CloseParen && c(q + 1) == '^' && c(q + 2) == 'E';
  };

  Px a = 0;
  if (!slashBars_.empty()) {
    mainBar_ = slashBars_.front();
    Px best = -1;
    // The slash bar with the tallest numerator becomes the main bar. Bars nested in another
    // fraction's group weigh 0, and on a tie the earlier one stays.
    for (const int i : slashBars_) {
      bool nested = false;
      for (const int j : slashBars_)
        if (j != i && r(j).groupStart < r(i).groupStart && r(j).groupEnd > r(i).groupEnd)
          nested = true;
      const Px weight = nested ? 0 : r(i - 1).height;
      if (weight > best) {
        best = weight;
        mainBar_ = i;
      }
    }
    a = std::max<Px>(best, 0);
  }

  for (int i = 3; i <= n_ && mainBar_ > 0; ++i) {
    const Kind k = kind(i);
    if (k != Kind::GroupOpen && k != Kind::OpenParen && k != Kind::SqrtOpen && k != Kind::RootOpen)
      continue;
    if (r(i).exponentLevel >= 1) continue;
    const Kind ak = kind(r(i).anchor);
    if (ak != Kind::GroupOpen && ak != Kind::OpenParen && ak != Kind::SqrtOpen &&
        ak != Kind::GroupClose && ak != Kind::RootOpen && ak != Kind::Slash && ak != Kind::Percent)
      continue;

    // k0 becomes the enclosing bar whose group is lowest in height; 0 means the token is in no
    // slash fraction, and it then counts as crossFraction too.
    int k0 = 0;
    for (const int bar : slashBars_) {
      if (!insideGroupOf(bar, i)) continue;
      if (k0 == 0 || r(r(bar).groupStart).height < r(r(k0).groupStart).height) k0 = bar;
    }
    if (k0 != 0) w(i).inFraction = true;
    bool cross = k0 == 0;
    for (const int j : slashBars_) {
      if (cross) break;
      if (j == k0) continue;
      const bool withinOwn = i < j && j < r(i).groupEnd;
      if (!withinOwn && r(j).groupStart > k0 + 2 && r(j).groupEnd < r(k0).groupEnd) cross = true;
    }
    if (cross) w(i).crossFraction = true;

    const int end = std::min(r(i).groupEnd, n_);
    // An opener without a raise takes the largest one found among the groups it holds, leaving out
    // those in exponents.
    if (r(i).raise == 0) {
      Px largest = 0;
      for (int q = i; q <= end; ++q)
        if (kind(q) == Kind::GroupOpen && r(q).exponentLevel < 1)
          largest = std::max(largest, r(q).raise);
      w(i).raise = largest;
    }
    if (r(i).raisedAfterGroup && r(i + 1).raise == r(i).raise) {
      for (int q = end; q >= i; --q) {
        if (kind(q) != Kind::CloseParen) continue;
        if (parenBeforeExp(q) && r(q).raise == r(i).raise) w(i).raise = raiseAfterParen(q);
        w(r(i).anchor).raise = r(i).raise;
      }
    }
  }

  // Roots get the same correction, but here the closing token is compared with the main
  // numerator's height, and its raise is copied to the opener.
  for (int i = 1; i <= n_ && mainBar_ > 0; ++i) {
    if (kind(i) != Kind::SqrtClose && kind(i) != Kind::RootClose) continue;
    const int opener = r(i).anchor;
    const Px wanted = r(mainBar_ - 1).height;
    for (int q = i; q > opener && q >= 1; --q) {
      if (kind(q) != Kind::CloseParen) continue;
      if (parenBeforeExp(q) && r(q).raise == wanted) w(i).raise = raiseAfterParen(q);
      w(opener).raise = r(i).raise;
    }
  }

  // Token 2 ends up with the largest raise outside fractions, but at least the main numerator's
  // height, which a still holds from above.
  for (int i = 3; i <= n_; ++i) {
    const Kind k = kind(i);
    if ((k == Kind::GroupOpen || k == Kind::OpenParen || k == Kind::SqrtOpen) && !r(i).inFraction)
      a = std::max(a, r(i).raise);
  }
  if (a != 0)
    w(2).raise = a;
  else if (mainBar_ > 0)
    w(2).raise = r(mainBar_).height;
}

}  // namespace exprview
