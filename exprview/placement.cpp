// Placement: the reference position in pixels, the outer group aligned by
// the alignment code, and every token placed relative to its anchor.

#include <algorithm>

#include "exprview/layout.h"

namespace exprview {

namespace {
bool oneOf(Kind k, std::initializer_list<Kind> kinds) {
  return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
}
}  // namespace

// Token numbers start at 1, so 0 means that no caret follows. Callers add one to the result to
// reach the code after the caret; with no caret left they therefore read token 1.
int Layout::nextCaret(int i) const {
  for (int q = i + 1; q <= n_; ++q)
    if (kind(q) == Kind::Caret) return q;
  return 0;
}

// Finds the token that opens an exponent's content by stepping over carets, code letters and
// colour digits. From the caret of "^C4x" the C is skipped because it follows a caret and the 4
// because it is a colour digit, so x, three tokens on, is the result. 0 means nothing was found.
int Layout::firstExponentToken(int i) const {
  if (!valid(i)) return 0;
  if (kind(i) != Kind::Caret) return i;
  if (c(i + 1) == '[') return i;
  for (int q = i + 1; q <= n_; ++q) {
    if (kind(q) == Kind::Caret) continue;
    const bool afterCaret = kind(q - 1) == Kind::Caret;
    if (!afterCaret) {
      // The digit of a ^C is passed over.
      if (kind(q) == Kind::ColourDigit) continue;
      return q;
    }
    if (kind(q) == Kind::Special || c(q) == '[') return q;
  }
  return 0;
}

void Layout::place(float x, float y, int align, int mapMode) {
  // A left of -1 marks a token as not yet placed. Setting it here keeps placeTokens from touching
  // token 1, and alignExpression does the same for token 2.
  w(1).left = 0;
  const double dx = dc_.pixelsPerInchX() > 0 ? dc_.pixelsPerInchX() : 96;
  const double dy = dc_.pixelsPerInchY() > 0 ? dc_.pixelsPerInchY() : 96;
  // Each mode sets how many caller units make one pixel. At 96 pixels per inch mode 1 gives 1440 /
  // 96 = 15, so x = 300 becomes reference pixel 20; mode 3 takes the caller's numbers as pixels.
  switch (mapMode) {
    case 1:
      fx_ = float(1440 / dx), fy_ = float(1440 / dy);
      break;
    case 2:
      fx_ = float(72 / dx), fy_ = float(72 / dy);
      break;
    case 3:
      fx_ = 1, fy_ = 1;
      break;
    case 4:
      fx_ = float(1440 / (120 * dx)), fy_ = float(1440 / (240 * dy));
      break;
    case 5:
      fx_ = float(1 / dx), fy_ = float(1 / dy);
      break;
    case 6:
      fx_ = float(14400 / (567 * dx)), fy_ = float(14400 / (567 * dy));
      break;
    case 7:
      fx_ = float(1440 / (567 * dx)), fy_ = float(1440 / (567 * dy));
      break;
    default:
      throw DisplayError{std::string(messages::kScaleMode)};
  }
  refX_ = float(double(x) / double(fx_));
  refY_ = float(double(y) / double(fy_));
  alignExpression(align);
  placeTokens();
  // Has to follow placeTokens, since the main bar has no final top before it. A minus that opens
  // the expression is levelled with that bar.
  if (mainBar_ > 0 && c(3) == '-') w(3).top = r(mainBar_).top;
  // placeExponentToken only notes a bad base; the error is raised here, after the placing loop has
  // ended.
  if (expBaseError_) throw DisplayError{std::string(messages::kExponentBase)};
}

// Fixes the position of token 2, from which the other positions follow through their anchors. The
// last token's extent and height serve as the size of the whole expression. With a reference x of
// 100 and a width of 60, code 1 gives left 70 and code 2 gives 40.
void Layout::alignExpression(int align) {
  static constexpr int kCodes[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 16, 17, 18};
  if (std::find(std::begin(kCodes), std::end(kCodes), align) == std::end(kCodes))
    throw DisplayError{std::string(messages::kTextAlign)};
  const double W = double(r(n_).extent);
  const double hl = double(r(n_).height);
  const double rx = refX_, ry = refY_;
  double h0 = 0;
  if ((align >= 3 && align <= 6) || align >= 16) {
    // Selecting the base font updates cur_, which alignBaseline reads, so this must happen before
    // that call.
    selectFont(baseHeight_, {}, 0);
    h0 = cur_.height;
  }
  Px x = 0, top = 0;
  switch (align) {
    case 0:
    case 3:
    case 4:
    case 8:
    case 16:
      x = nearest(rx);
      break;
    case 1:
    case 5:
    case 9:
    case 17:
      x = nearest(rx - W / 2);
      break;
    default:  // 2, 6, 10, 18
      x = nearest(rx - W);
      break;
  }
  // Codes up to 2 put the top at the reference, 3 to 6 the baseline rule, 8 to 10 the bottom, and
  // 16 and above the middle, lowered by half a line. With y = 100, height 40 and a 16-pixel font,
  // code 17 gives 100 - 20 + 8 = 88.
  if (align <= 2)
    top = nearest(ry);
  else if (align <= 6)
    top = alignBaseline();
  else if (align <= 10)
    top = nearest(ry - hl);
  else
    top = nearest(ry - hl / 2 + h0 / 2);
  if (x < 0) x = 0;
  // Unlike the left edge, a negative top is kept when the reference y is 0.
  if (top < 0 && refY_ != 0) top = 0;
  w(2).left = x;
  w(2).top = top;
}

// Without a main bar the last line rests on the reference: a single 16-pixel line keeps top = y.
// With one, the numerator's height decides: for "^[a/b^]" at y = 50 the top is 50 - 16 + 16 / 4 =
// 38.
Px Layout::alignBaseline() {
  const double h0 = cur_.height, a0 = cur_.ascent;
  const double ry = refY_;
  const double hl = double(r(n_).height);
  if (mainBar_ <= 0) return nearest(ry - hl + h0);
  const int b = mainBar_;
  const int o = r(b).anchor;
  // A main fraction inside parentheses that carry an exponent needs more room above, so the
  // exponent's height is added to the bar's before the top is worked out.
  if (kind(o) == Kind::GroupOpen && o > 2 && kind(o - 2) == Kind::OpenParen) {
    const int close = r(o - 2).groupEnd;
    if (close > 0 && c(close + 1) == '^' && c(close + 2) == 'E') {
      const Px l = r(b).height + (kind(close + 3) == Kind::Caret ? r(close + 4).height
                                                                 : r(r(o).groupEnd + 3).height);
      return nearest(ry - double(l) + a0 / 2 + h0 + double(fracGap_));
    }
  }
  return nearest(ry - double(r(b).height) + h0 / 4);
}

// Goes from left to right, so an anchor on the left is placed already. A numerator hangs on the
// bar to its right, and that bar is placed first on demand. This reaches one step only: the bar's
// own anchor must have its position by then.
void Layout::placeTokens() {
  for (int i = 1; i <= n_; ++i) {
    // Undoes the increment made in placeExponentToken. It stands before the skip below so that it
    // also counts when the token has been placed.
    if (i < n_ && c(i) == '^' && c(i + 1) == 'X') --expParity_;
    if (r(i).left != -1 || r(i).anchor <= 0) continue;
    const int a = r(i).anchor;
    if (r(a).left < 0) placeToken(a);
    placeToken(i);
  }
}

void Layout::placeToken(int i) {
  if (!valid(i) || r(i).anchor <= 0) return;
  const int a = r(i).anchor;
  const Kind k = kind(i);
  const Kind ak = kind(a);
  const bool anchoredToOpener = oneOf(
      ak, {Kind::OpenParen, Kind::OpenBracket, Kind::SqrtOpen, Kind::RootOpen, Kind::GroupOpen});
  if (k == Kind::CloseParen) {
    // The closing parenthesis ends at the outer edge of the pair, hence its own width is taken
    // off.
    w(i).left = r(a).left + r(a).extent + 2 * parenPad_ - r(i).width;
    w(i).top = r(a).top;
  } else if (oneOf(k, {Kind::CloseBracket, Kind::SqrtClose, Kind::RootClose, Kind::GroupClose})) {
    w(i).left = r(a).left + r(a).extent;
    w(i).top = r(a).top;
    // When the group around a fraction closes, that fraction's line is dropped from fracY_, so the
    // groups that follow use the line of the enclosing fraction again.
    for (const auto* list : {&slashBars_, &percentBars_})
      for (const int bar : *list)
        if (r(bar).groupEnd == i && !fracY_.empty()) fracY_.pop_back();
  } else if ((k == Kind::Slash || k == Kind::Percent) && anchoredToOpener) {
    w(i).left = r(a).left + r(a).width;
    w(i).top = r(a).top + r(i - 1).height + fracGap_;
  } else if (k == Kind::AfterFraction) {
    w(i).left = r(a).left + r(a).width + r(a).extent;
    // What follows a fraction is centred on its bar: with the bar at 56, a 16-pixel token gets top
    // 48.
    w(i).top = nearest(double(r(a).top) - double(r(i).height) / 2);
  } else if (ak == Kind::Slash || ak == Kind::Percent) {
    placeFractionPart(i);
  } else if (k == Kind::ExpOpen) {
    w(i).left = r(a).left + r(a).width;
    w(i).top = r(a).top;
    // The first token of the exponent is placed at once with its raise; as its left is then set,
    // placeTokens skips it later.
    const int first = firstExponentToken(i + 1);
    if (first > 0) placeExponentToken(first);
  } else if (kind(i - 1) == Kind::ColourDigit && kind(i - 4) == Kind::ExpOpen) {
    placeExponentToken(i);
  } else {
    placeFollowing(i);
  }
}

void Layout::placeExponentToken(int i) {
  const int a = r(i).anchor;
  const Kind ak = kind(a);
  w(i).left = r(a).left + r(a).width;
  if (oneOf(ak, {Kind::CloseParen, Kind::CloseBracket, Kind::Plain, Kind::Letter})) {
    ++expParity_;
    const float f = set_.resolutionFactor;
    // The larger the divisor, the smaller the raise: a 10-pixel exponent rises 2 pixels with 5.
    // The factors are compared exactly as floats, so a value merely close to 1.28 also gets 5.
    const double k = f == 1.28f ? 6 : (f == 1.05f || f == 1.25f) ? 7 : 5;
    w(i).top = nearest(double(r(a).top) - double(r(i).height) / k);
  } else if (ak == Kind::BoldOff) {
    // The anchor is the D of "y^D", which is no visible base, so position and height come from y,
    // two tokens earlier.
    const int p = a - 2;
    w(i).top = nearest(double(r(p).top) - double(r(p).height) / 4);
    w(i).left = r(p).left + r(p).width;
  } else {
    expBaseError_ = true;
  }
}

void Layout::placeFollowing(int i) {
  const int a = r(i).anchor;
  const Kind k = kind(i);
  const Kind ak = kind(a);
  const float f = set_.resolutionFactor;
  w(i).left = r(a).left + (k == Kind::RootOpen ? r(nextCaret(i) + 1).width : r(a).width);
  // Subtracting d from the anchor's top makes both bottoms level; subtracting half of it centres
  // the token on the anchor. For an anchor at 50, 16 high, and a token 36 high, d is 20 and the
  // tops are 30 and 40.
  const Px d = r(i).height - r(a).height;
  const double at = double(r(a).top);
  const bool groupish =
      oneOf(k, {Kind::GroupOpen, Kind::OpenParen, Kind::SqrtOpen}) && i > 2 &&
      oneOf(ak, {Kind::GroupOpen, Kind::OpenParen, Kind::SqrtOpen, Kind::GroupClose});
  const auto lastRule = [&] { return r(a).top - floorPx(double(d) / 2); };
  if (!groupish) {
    if (k == Kind::GroupOpen && kind(i - 2) == Kind::ExpOpen) {
      const bool small = r(i).height == exponentHeight_;
      if (kind(i - 4) == Kind::CloseParen) {
        w(i).top = small ? nearest(at - double(cur_.ascent) / 5)
                         : nearest(at - double(d) + double(r(i - 4).height) / 3);
      } else {
        const double q = f == 1.25f ? 1.8 : 1.9;
        w(i).top = small ? nearest(at - double(r(i).height) / 5)
                         : nearest(at - double(d) + double(r(i - 4).height) / q);
      }
    } else if (kind(nextCaret(i) + 1) == Kind::ExpOpen || ak == Kind::SqrtOpen ||
               ak == Kind::RootOpen) {
      w(i).top = r(a).top - d;
    } else {
      w(i).top = r(a).top - nearest(double(d) / 2);
    }
    return;
  }
  const Token& t = r(i);
  const bool inExp = t.exponentLevel > 0;
  const double ry = refY_;
  // Inside a fraction, groups are placed from the line that placeFractionPart left in fracY_, not
  // from their anchor, so groups of different heights share one baseline.
  const auto ruleF = [&]() -> Px {
    if (fracY_.empty()) return lastRule();
    const double y = double(fracY_.back());
    if (r(i).raise < 1)
      return nearest(y - double(r(i).height) + double(floorPx(double(baseHeight_) / 2)));
    return fracY_.back() - r(i).raise - fracGap_;
  };
  // Outside fractions the reference y takes the place of that line. With y = 100, raise 30, base
  // height 16 and s = 3 the top is 100 - 30 + 5.33, rounded to 75.
  const auto outside = [&](double s) -> Px {
    if (r(i).raise < 1) return nearest(ry - double(r(i).height) + double(baseHeight_));
    return nearest(ry - double(r(i).raise) + double(baseHeight_) / s);
  };
  Px top = 0;
  // When the inner group's end lies two tokens before the outer's, as in "^[^[x^]^]", the outer
  // pair adds nothing and both get the same top. This must be tested before the fraction flags.
  if ((k == Kind::GroupOpen || k == Kind::OpenParen) && ak == Kind::GroupOpen &&
      r(a).groupEnd == t.groupEnd + 2 && !anyBarOutsideExponent_) {
    top = r(a).top;
  } else if (t.inFraction && t.crossFraction) {
    top = inExp ? nearest(at - double(d) / 2) : ruleF();
  } else if (t.inFraction) {
    top = inExp ? lastRule() : ruleF();
  } else if (t.crossFraction) {
    top = inExp ? lastRule() : outside(f == 1.25f || f == 1.05f ? 2.8 : 3);
  } else if (!inExp) {
    top = outside(3);
  } else {
    // An odd expParity_ levels the bottoms, an even one centres the group on its anchor.
    top = (expParity_ % 2 != 0) ? r(a).top - d : lastRule();
  }
  w(i).top = top;
}

// Centres a numerator or denominator on its bar, then records in fracY_ the line that
// placeFollowing uses for the groups inside it.
void Layout::placeFractionPart(int i) {
  const int b = r(i).anchor;
  const float f = set_.resolutionFactor;
  w(i).left = nearest(double(r(b).left) + double(r(b).extent - r(i).extent) / 2);
  const Px g = r(i).height == exponentHeight_ ? expFracGap_ : fracGap_;
  Px lmax = 0, rmax = 0;
  bool any = false;
  const int end = std::min(r(i).groupEnd, n_);
  for (int q = i + 1; q <= end; ++q) {
    if (kind(q) != Kind::GroupOpen) continue;
    bool improved = false;
    if (r(q).raise <= 0 || r(q).exponentLevel > 0) {
      if (r(q).height > lmax) lmax = r(q).height, improved = true;
    } else if (r(q).raise > rmax) {
      rmax = r(q).raise, improved = true;
    }
    if (improved) {
      any = true;
      // Once a group has raised a maximum its inside is skipped; groups that did not are searched
      // further.
      if (r(q).groupEnd > q) q = r(q).groupEnd;
    }
  }
  if (rmax == 0) lmax = r(i).height;
  if (!any) {
    rmax = r(i).raise;
    lmax = r(i).height;
  }
  bool fit = true;
  // If the largest raise cannot account for the tallest group, the height is used instead. With
  // base height 16, gap 2, lmax 40 and rmax 20, 22 is below 32, so rmax becomes 40 and fit is
  // false.
  if (rmax + g < lmax - floorPx(double(baseHeight_) / 2)) {
    rmax = lmax;
    fit = false;
  }
  const double bt = double(r(b).top);
  // sizeFractionBars left 1 in top for a denominator and -1 for a numerator. The mark is lost as
  // soon as the real top is written, so a part can be placed only once.
  if (r(i).top == 1) {
    w(i).top = r(b).top + g;
    if (r(i).height == exponentHeight_) return;
    const int firstPercent = findFrom(1, "%", false);
    int slashesBefore = 0;
    for (int q = 1; firstPercent > 0 && q < firstPercent; ++q)
      if (c(q) == '/') ++slashesBefore;
    const bool twoSlashes = firstPercent > 0 && slashesBefore >= 2;
    Px y = 0;
    if (fit) {
      // placeFollowing later subtracts the raise and one gap, which puts the group with the
      // largest raise exactly one gap below the bar.
      y = (twoSlashes && f == 1.28f) ? nearest(bt + 9.75 * double(g) + double(rmax))
                                     : r(b).top + 2 * g + rmax;
    } else if (firstPercent == 0) {
      y = nearest(double(g) + bt + double(rmax) - double(baseHeight_) / 2.1);
    } else if (twoSlashes) {
      const double q = f == 1.05f ? 3.25 : 2.5;
      y = nearest(bt + q * double(g) + double(rmax));
    } else {
      y = nearest(double(g) + bt + double(rmax) - double(baseHeight_) / 2);
    }
    // The denominator replaces its numerator's line instead of adding one, so a single pop at the
    // group's end removes the entry.
    if (fracY_.empty())
      fracY_.push_back(y);
    else
      fracY_.back() = y;
  } else {
    w(i).top = r(b).top - g - r(i).height;
    const Px y =
        fit ? r(b).top + rmax - g - r(i).height : nearest(bt - double(g) - double(baseHeight_) / 2);
    if (fracY_.size() < kMaxBars + 1) fracY_.push_back(y);
  }
}

// Positions and sizes must fit a signed 16-bit number: 32767 passes, 32768 throws.
void Layout::checkRange() const {
  const auto fits = [](Px v) { return v >= -32768 && v <= 32767; };
  for (int i = 1; i <= n_; ++i) {
    const Token& t = tokens_[std::size_t(i)];
    if (!fits(t.left) || !fits(t.top) || !fits(t.width) || !fits(t.height) || !fits(t.extent))
      throw DisplayError{std::string(messages::kTooLarge)};
  }
}

}  // namespace exprview
