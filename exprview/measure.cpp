// Per-call preparation, the font selector and the measuring steps that run
// inside the classification loop: widths and heights of every token, running
// widths and heights of groups, fraction bars and the raise of exponents.

#include <algorithm>
#include <cctype>

#include "exprview/layout.h"

namespace exprview {

namespace {
// Exact comparison: a factor that is merely close to 1.28 or 1.6 does not match and takes the
// general divisor in measureExpClose().
bool floatIs(float value, float wanted) { return value == wanted; }

// Strips spaces and no other whitespace. A face made of spaces alone becomes empty, which
// selectFont() then replaces with the device's current face.
std::string trimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}
}  // namespace

// The device and the settings are held by reference and must outlive the layout, while the text is
// copied. The token array gets count + 1 entries so that positions 1..n index it directly; entry 0
// is never handed out.
Layout::Layout(Device& dc, const Settings& settings, std::string_view text, int count,
               std::int16_t exponentSize, bool isItalic)
    : dc_(dc),
      set_(settings),
      text_(text),
      n_(count),
      isItalic_(isItalic),
      tokens_(std::size_t(count) + 1),
      fonts_(dc),
      exponentSize_(exponentSize) {
  scratch_.kind = Kind::None;
}

// A read outside 1..n returns the shared scratch token, reset on each such access because w() may
// have left values in it. The reference is good only until the next out-of-range access, so two of
// them must not be compared.
const Token& Layout::r(int i) const {
  if (valid(i)) return tokens_[std::size_t(i)];
  scratch_ = Token{};
  scratch_.kind = Kind::None;
  return scratch_;
}

// Lets the measuring steps write to neighbours such as i + 2, or to opener 0 when no group is
// open, without a bounds check: the value lands in the scratch token and is lost.
Token& Layout::w(int i) {
  if (valid(i)) return tokens_[std::size_t(i)];
  scratch_ = Token{};
  scratch_.kind = Kind::None;
  return scratch_;
}

// The zero byte returned outside the text equals no markup character, so tests such as c(p) == '^'
// simply fail there.
char Layout::c(int p) const {
  return p >= 1 && std::size_t(p) <= text_.size() ? text_[std::size_t(p) - 1] : '\0';
}

bool Layout::isOpener(int i) const {
  const Kind k = kind(i);
  return k == Kind::OpenParen || k == Kind::OpenBracket || k == Kind::SqrtOpen ||
         k == Kind::RootOpen || k == Kind::GroupOpen;
}

// Style 1 forces italics, style 2 goes back to the entry font's slant and weight, and style 0
// keeps the current slant. Size 0 keeps the current height and an empty face the current face.
void Layout::selectFont(Px size, std::string_view face, int style) {
  // The current font must be read before fonts_.select(), which may put the entry font back before
  // creating the new one; read later, these values could describe the entry font.
  const TextMetrics now = dc_.textMetrics();
  FontRequest request;
  request.italic = style == 1 ? true : style == 2 ? entryItalic_ : now.italic;
  request.weight = style == 2 ? entryWeight_ : boldActive_ ? 700 : now.weight;
  request.underline = now.underline;
  request.strikeOut = now.strikeOut;
  Px height = size != 0 ? size : now.height;
  if (height == 15 && request.italic && request.weight == 700) height = 16;
  // A negative height loses its sign and a large one is capped: -20 becomes 20 and 40000 becomes
  // 32767.
  request.height = int(std::clamp<Px>(height < 0 ? -height : height, 0, 32767));
  request.face = trimRight(face);
  if (request.face.empty()) request.face = dc_.textFace();
  fonts_.select(request);
  // Callers take heights and the fallback width from cur_, so it has to follow every font change.
  cur_ = dc_.textMetrics();
}

// Measures in the font selected last, so the matching selectFont() must come first. If the device
// gives no width, that font's average width stands in.
Px Layout::widthOf(unsigned char ch) const {
  if (const auto width = dc_.charWidth(ch)) return *width;
  return cur_.averageWidth;
}

void Layout::prepare() {
  // By default a token hangs on its predecessor; the measuring steps override this for exponents,
  // bars, closers and radicands.
  for (int i = 1; i <= n_; ++i) tokens_[std::size_t(i)].anchor = i - 1;
  const TextMetrics entry = dc_.textMetrics();
  entryItalic_ = entry.italic;
  entryWeight_ = entry.weight;
  boldActive_ = entry.weight == 700;
  baseFace_ = dc_.textFace();
  if (baseFace_.size() > 32) baseFace_.resize(32);
  // The first selection of the call, which makes FontKeeper take hold of the entry font.
  selectFont(0, {}, 0);
  baseHeight_ = entry.height;
  selectFont(exponentSize_, {}, 0);
  // The height the device reports can differ from the size requested, so layout uses
  // exponentHeight_ while font requests use exponentSize_.
  exponentHeight_ = cur_.height;
  subscriptSize_ = exponentSize_ - 1;

  // All spacing scales with the base height. For 24: pads and bar width 2, barPad_ 6, fracGap_ 2,
  // rootGap_ 5, rootTail_ 4, bracketWidth_ 8, radicalWidth_ 12, radicalDip_ 5. Halves go to the
  // even neighbour, so height 30 gives a bar width of 2, not 3.
  const double h = double(baseHeight_);
  parenPad_ = parenEdge_ = barWidth_ = nearest(h / 12);
  barPad_ = 3 * barWidth_;
  fracGap_ = nearest(h / 10);
  expFracGap_ = nearest(double(exponentHeight_) / 10);
  rootGap_ = nearest(h / 5);
  rootTail_ = nearest(h / 6);
  overlineGap_ = nearest(h / 7);
  bracketWidth_ = nearest(h / 3);
  bracketPad_ = nearest(h / 24);
  radicalWidth_ = nearest(h * 5 / 10);
  radicalTick_ = nearest(double(radicalWidth_) / 6);
  radicalDip_ = nearest(double(radicalWidth_) * 5 / 12);
  indexGap_ = nearest(double(radicalWidth_) / 18);
}

// A single pass over the text. Openers push a group, the tokens inside add to the opener's extent
// and height, and the closer finishes both ends and folds the result into the enclosing group.
void Layout::classifyAndMeasure() {
  for (int p = 1; p <= n_; ++p) {
    const int k = classify(p);
    if (k == 0) throw DisplayError{std::string(messages::kInvalidCaret)};
    if (k == -2) throw DisplayError{std::string(messages::kImproperColour)};
    // Taken after classify(), which receives p by reference and may move it; the token belongs at
    // the final position.
    Token& t = w(p);
    t.kind = Kind(k);
    // Recorded before an opener pushes its group and before a closer pops it, so in a single group
    // the opener has depth 0 while its contents and closer have depth 1.
    t.depth = int(groups_.size());
    if (!groups_.empty()) t.groupStart = groups_.back().opener;
    if (subscript_) t.inSubscript = true;
    switch (Kind(k)) {
      case Kind::OpenParen:
      case Kind::OpenBracket:
      case Kind::SqrtOpen:
      case Kind::GroupOpen:
        measureOpener(p);
        break;
      case Kind::RootOpen:
        measureRootOpen(p);
        break;
      case Kind::CloseParen:
      case Kind::CloseBracket:
      case Kind::SqrtClose:
      case Kind::RootClose:
      case Kind::GroupClose:
        measureCloser(p);
        break;
      case Kind::ExpOpen:
        measureExpOpen(p);
        break;
      case Kind::ExpClose:
        measureExpClose(p);
        break;
      case Kind::Overline:
        // The digit is the operand; without one the code is incomplete.
        if (p + 1 > n_) throw DisplayError{std::string(messages::kInvalidCaret)};
        // What follows the digit hangs on the token before the code's caret: with the code letter
        // at 5 and the digit at 6, token 7 is anchored at 3.
        w(p + 2).anchor = p - 2;
        w(p + 1).left = w(p + 1).top = 0;
        // Steps over the digit so that the loop does not classify it as a token of its own.
        ++p;
        break;
      case Kind::Slash:
      case Kind::Percent:
        measureBar(p);
        break;
      case Kind::Plain:
      case Kind::Letter:
      case Kind::Special:
        measureCharacter(p);
        break;
      default:
        measureCode(p);
        break;
    }
  }
}

void Layout::measureOpener(int i) {
  // Inside an open fraction, looks ahead for the next slash; isTall() then leaves the characters
  // before it at normal height.
  if (kind(i) == Kind::GroupOpen && fractionOpen_ && !slashAhead_) {
    slashPos_ = findFrom(i, "/", false);
    slashAhead_ = slashPos_ > 0;
  }
  if (groups_.size() >= kMaxGroups) throw DisplayError{std::string(messages::kTooComplex)};
  const Px enclosingRaise = groups_.empty() ? 0 : groups_.back().raise;
  groups_.push_back({i, -1, 0});
  // Contents test just the innermost group's raise, so a group opened inside an exponent must
  // inherit it to be measured at exponent size.
  if (enclosingRaise > 0) groups_.back().raise = enclosingRaise;
  w(i).groupStart = i;
  if (kind(i) == Kind::OpenParen) parenSeen_ = true;
  if (kind(i) == Kind::SqrtOpen) {
    rootPending_ = true;
    if (fractionOpen_) rootInFraction_ = true;
  }
}

// Consumes the whole index here and moves p past it. With the opener at 2, a one-character index
// at 3 and "^I" at 4 and 5, p ends at 5 and the radicand starts at 6.
void Layout::measureRootOpen(int& p) {
  const int nPos = p;
  if (groups_.size() >= kMaxGroups) throw DisplayError{std::string(messages::kTooComplex)};
  groups_.push_back({nPos, -1, 0});
  const int indexStart = nPos + 1;
  const int caretI = findFrom(indexStart, "^I", true);
  const int nextR = findFrom(indexStart, "^R", true);
  int radicand = 0;
  // A "^I" counts as this root's only if no "^R" comes before it.
  if (caretI > 0 && (nextR == 0 || caretI < nextR)) {
    if (caretI == indexStart) throw DisplayError{std::string(messages::kEmptyIndex)};
    indexSum_ = 0;
    for (int q = indexStart; q < caretI; ++q) {
      Token& t = w(q);
      t.kind = Kind::RootIndex;
      selectFont(exponentSize_, baseFace_, 0);
      const unsigned char ch = static_cast<unsigned char>(c(q));
      Px width = widthOf(ch);
      if (ch == '-') width = nearest(double(width) + double(set_.resolutionFactor));
      t.width = t.extent = width;
      t.height = cur_.height;
      t.depth = int(groups_.size());
      t.groupStart = nPos;
      // The last character's width is left out: widths 5, 5 and 5 with a radicalDip_ of 5 give 15.
      // The closing code adds this sum to an enclosing group that has no bar.
      if (q != caretI - 1) indexSum_ += t.extent;
    }
    Token& caret = w(caretI);
    caret.kind = Kind::Caret;
    caret.left = caret.top = 0;
    caret.width = 0;
    caret.height = cur_.height;
    indexSum_ += radicalDip_;
    w(caretI + 1).width = indexSum_;
    p = caretI + 1;
    radicand = caretI + 2;
  } else {
    Token& t = w(indexStart);
    t.kind = Kind::RootIndex;
    t.width = 0;
    t.height = exponentHeight_;
    t.depth = int(groups_.size());
    t.groupStart = nPos;
    p = indexStart;
    radicand = indexStart + 1;
  }
  // A code's token sits on the letter after its caret, so the anchor has to go there. The radicand
  // then hangs on the root itself rather than on the index.
  if (c(radicand) == '^') ++radicand;
  w(radicand).anchor = nPos;
  if (fractionOpen_) rootInFraction_ = true;
  rootPending_ = true;
}

// The order matters: the opener's extent and height are completed first, then copied to the
// closer, then folded into the outer group after the pop.
void Layout::measureCloser(int i) {
  const Kind k = kind(i);
  if (k == Kind::CloseParen && !parenSeen_) {
    // A ")" before any "(" is an ordinary character.
    selectFont(baseHeight_, baseFace_, 0);
    Token& t = w(i);
    t.kind = Kind::Plain;
    t.width = t.extent = widthOf(')');
    t.height = baseHeight_;
    if (!groups_.empty()) w(groups_.back().opener).extent += t.width;
    return;
  }
  if (groups_.empty()) throw DisplayError{std::string(messages::kNoBrackets)};
  const GroupEntry group = groups_.back();
  const int o = group.opener;
  const bool hasBar = group.bar != -1;
  if (hasBar) {
    w(o).extent += barWidth_ + barPad_;
    w(i).extent = r(o).extent;
    // Reads expInFraction_ before it is cleared: a bar closed within an exponent leaves the
    // surrounding fraction open.
    fractionOpen_ = fractionOpen_ && expInFraction_;
    expInFraction_ = false;
  }
  Px pad = 0;
  switch (k) {
    case Kind::CloseParen: {
      w(i).height = r(o).height;
      // For height 24 the inset is 4. With parenPad_ 2 the widths are 6 and 8 and the extent grows
      // by 10; the remaining 4 reach the outer group through pad, making 14 in all.
      const Px m = parenInset(r(i).height);
      w(o).width = m + parenPad_;
      w(i).width = m + 2 * parenPad_;
      w(o).extent += 2 * m + parenPad_;
      w(i).extent = r(o).extent;
      pad = 2 * parenPad_;
      break;
    }
    case Kind::CloseBracket:
      w(o).height += 2 * bracketPad_;
      w(i).height = r(o).height;
      w(o).extent += 2 * bracketWidth_;
      w(i).extent = r(o).extent;
      w(o).width = bracketWidth_;
      w(i).width = bracketWidth_;
      pad = bracketWidth_;
      break;
    case Kind::SqrtClose:
    case Kind::RootClose: {
      // The slice runs from the opener's letter to the position before the closer's letter. The
      // opener's own caret is outside it, so a "^S" or "^N" found here belongs to a nested root.
      const std::string_view inside = std::string_view(text_).substr(
          std::size_t(std::max(o, 1)) - 1, std::size_t(std::max(i - 1 - o + 1, 0)));
      std::string upper(inside);
      for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
      if (upper.find("^S") != std::string::npos || upper.find("^N") != std::string::npos) {
        w(o).height += 2 * rootGap_;
        nestedRoot_ = true;
      }
      w(i).height = r(o).height;
      w(o).width = radicalWidth_ + rootTail_;
      w(i).width = rootTail_;
      w(o).extent += radicalWidth_ + rootTail_;
      w(i).extent = r(o).extent;
      pad = rootTail_;
      const int before = i - 2;
      // Position i - 2 is the last token before the closing code's caret. If the radicand ends in
      // a raised group as high as the first parenthesis found, the radical grows by 4 *
      // parenEdge_.
      if (kind(before) == Kind::GroupClose && r(before).raise > 0) {
        const int paren = findFrom(o, "(", false);
        if (paren > 0 && r(paren).height == r(before).height) {
          w(i).height += 4 * parenEdge_;
          w(o).height = r(i).height;
        }
      }
      rootPending_ = rootInFraction_ = false;
      break;
    }
    default:  // ^]
      w(i).height = r(o).height;
      w(i).extent = r(o).extent;
      w(o).width = 0;
      w(i).width = 0;
      break;
  }
  // From here on a closer's anchor names its opener; the raise rules below and firstLevelAnchor()
  // depend on it.
  w(i).anchor = o;
  // Inner groups close first and have already filled their tokens, so each token keeps its
  // innermost closer.
  for (int q = std::max(o, 1); q <= i; ++q)
    if (r(q).groupEnd == 0) w(q).groupEnd = i;

  // Raise.
  if (k == Kind::CloseParen) {
    // Holds when the parentheses contain exactly one "^[" group, whose letter is at o + 2 after
    // its caret. The raise of a fraction is thus handed out through its wrappers.
    const int before = i - 1;
    if (kind(before) == Kind::GroupClose && r(before).anchor == o + 2) {
      w(o).raise = w(i).raise = r(o + 2).raise;
    }
  } else if (k == Kind::SqrtClose || k == Kind::RootClose) {
    const Px raise = r(i - 2).raise + (nestedRoot_ ? 2 * rootGap_ : 0);
    w(i).raise = raise;
    w(o).raise = raise;
  } else if (k == Kind::GroupClose) {
    const int before = i - 2;
    const Kind b = kind(before);
    if (b == Kind::CloseParen && r(before).anchor == o + 1) {
      w(o).raise = w(i).raise = r(o + 1).raise;
    } else if (b == Kind::GroupClose && r(before).anchor == o + 2) {
      w(o).raise = w(i).raise = r(o + 2).raise;
    } else if (b == Kind::SqrtClose || b == Kind::RootClose) {
      w(o).raise = w(i).raise = r(before).raise;
    }
  }
  w(o).exponentLevel = group.raise;
  w(i).exponentLevel = group.raise;
  // A fraction that took no raise from its contents is raised by the height of the token just
  // before its bar.
  if (r(o).raise < 1 && hasBar) {
    const Px raise = r(group.bar - 1).height;
    w(o).raise = raise;
    w(i).raise = raise;
  }

  groups_.pop_back();
  if (!groups_.empty()) {
    const GroupEntry& outer = groups_.back();
    const int oo = outer.opener;
    // Without a bar the parts stand side by side: extents add and the greater height wins. After a
    // bar they are stacked: a height of 24, plus gaps of 4, plus a denominator of 24 gives 52, and
    // the wider part sets the extent.
    if (outer.bar == -1) {
      w(oo).extent += pad + r(i).extent + (k == Kind::RootClose ? indexSum_ : 0);
      w(oo).height = std::max(r(oo).height, r(i).height);
    } else {
      w(oo).height += r(i).height;
      w(oo).extent = std::max(r(oo).extent, r(i).extent);
    }
  }
  denominatorAdded_ = false;
}

// Just the outermost exponent adds a raise. With exponentHeight_ 12 the group goes from 0 to 12
// and a nested exponent adds 0; that 0 is still pushed so that each close subtracts what its
// opening added.
void Layout::measureExpOpen(int e) {
  if (expRaises_.size() >= kMaxExponents) throw DisplayError{std::string(messages::kTooComplex)};
  Px levelRaise = 0;
  if (groups_.empty() || groups_.back().raise == 0) levelRaise = exponentHeight_;
  expRaises_.push_back(levelRaise);
  if (!groups_.empty()) groups_.back().raise += levelRaise;
  w(e + 1).anchor = e - 2;
  if (fractionOpen_) expInFraction_ = true;
  expAfterParen_ = kind(e - 2) == Kind::CloseParen;
}

void Layout::measureExpClose(int x) {
  if (expRaises_.empty()) throw DisplayError{std::string(messages::kNoExpStart)};
  const Px levelRaise = expRaises_.back();
  // With no group open, o is 0 and the height written below is dropped by w().
  const int o = groups_.empty() ? 0 : groups_.back().opener;
  if (!groups_.empty()) groups_.back().raise -= levelRaise;
  const int p = x - 2;
  if (expAfterParen_ && kind(p) == Kind::GroupClose && kind(o) != Kind::OpenParen) {
    // An exponent ending in a group after a ")" adds two thirds of that group's height: 24 and 18
    // give 36.
    w(o).height = nearest(double(r(o).height) + double(r(p).height) / 1.5);
    w(o).raisedAfterGroup = true;
    expAfterParen_ = false;
  } else if ((parenSeen_ || expInFraction_) && !percentSeen_ && !rootInFraction_) {
    if (parenSeen_ && rootPending_ && !fractionOpen_)
      w(o).height = nearest(double(r(o).height) + double(r(p).height) / 4);
  } else {
    const float f = set_.resolutionFactor;
    // The part of the exponent added to the group's height: 24 with an exponent of 12 gives 27 for
    // divisor 4 and 28 for 3.3.
    const double d = floatIs(f, 1.28f) || floatIs(f, 1.6f) ? 3.3 : 4;
    w(o).height = nearest(double(r(o).height) + double(r(p).height) / d);
  }
  expRaises_.pop_back();
  w(x).left = w(x).top = 0;
  expInFraction_ = percentSeen_ = false;
}

// Finds where the numerator before a first-level bar begins. In the default case the predecessor's
// anchor is used, which for a closed group is its opener.
int Layout::firstLevelAnchor(int i) const {
  const int before = i - 1;
  switch (kind(before)) {
    case Kind::SqrtClose:
    case Kind::RootClose:
      return r(before).anchor - 1;
    case Kind::Special:
      return i - 2;
    case Kind::Plain:
    case Kind::Letter:
      return i - 1;
    case Kind::BoldOff: {
      // Position i - 3 is the last bold token, before the caret of the bold-off code. If a bold-on
      // code precedes its anchor, the 2 steps back over that code's letter and caret.
      int x = r(i - 3).anchor;
      if (kind(x - 1) == Kind::BoldOn) x -= 2;
      return x;
    }
    default:
      return r(before).anchor;
  }
}

// With the opener at 2, a numerator at 3 and the bar at 4, the caller passes 3 - 2 = 1, which lies
// before the opener, so 2 is returned.
int Layout::barAnchor(int anchor, int opener) const {
  // A one-character numerator right after the opener would tie the bar to
  // the opener's "^", which is never placed (the fraction would land in the
  // window's corner); the bar is placed from the opener then.
  if (anchor < opener || kind(anchor) == Kind::Caret) return opener;
  return anchor;
}

void Layout::measureBar(int i) {
  if (groups_.empty()) throw DisplayError{std::string(messages::kNoGroupForBar)};
  GroupEntry& group = groups_.back();
  const int m = group.opener;
  const bool inExp = group.raise >= 1;
  Token& t = w(i);
  if (!inExp) {
    if (bars_.size() >= kMaxBars) throw DisplayError{std::string(messages::kTooComplex)};
    bars_.push_back(i);
    slashBars_.push_back(i);
    t.width = barWidth_;
    t.extent = barPad_;
    t.height = fracGap_;
    // One gap above the bar and one below it; a bar inside an exponent adds a single gap.
    w(m).height += 2 * fracGap_;
    group.bar = i;
    anyBarOutsideExponent_ = true;
    fractionOpen_ = true;
    slashAhead_ = false;
    if (groups_.size() == 1) {
      // Kept for measureCharacter(), which ties the first character after the fraction to this
      // bar.
      firstLevelBar_ = i;
      w(i).anchor = barAnchor(firstLevelAnchor(i) - 2, m);
    } else {
      w(i).anchor = m;
    }
  } else if (t.kind == Kind::Slash) {
    // "/" inside an exponent is an ordinary slash.
    t.height = exponentHeight_;
    selectFont(exponentSize_, dc_.textFace(), 0);
    Token& s = w(i);
    s.width = cur_.averageWidth;
    s.extent = r(m).extent + s.width;
    s.kind = Kind::Plain;
  } else {
    if (bars_.size() >= kMaxBars) throw DisplayError{std::string(messages::kTooComplex)};
    bars_.push_back(i);
    percentBars_.push_back(i);
    t.width = barWidth_;
    t.extent = barPad_;
    t.height = fracGap_;
    w(m).height += fracGap_;
    group.bar = i;
    percentSeen_ = true;
    if (groups_.size() == 1) {
      firstLevelBar_ = i;
      w(i).anchor = barAnchor(firstLevelAnchor(i) - 1, m);
    } else {
      w(i).anchor = m;
    }
  }
}

bool Layout::isTall(int i) const {
  return fractionOpen_ && !expInFraction_ && !(slashAhead_ && slashPos_ > i);
}

void Layout::measureCharacter(int i) {
  const Kind k = kind(i);
  const bool inExp = inExponent();
  Token& t = w(i);
  if (k == Kind::Special) {
    // Needs a digit at i, since its value is the index: '3' selects entry 3.
    const int d = c(i) - '0';
    const SpecialChar& special = set_.specialChars[std::size_t(d)];
    if (special.charCode.empty()) throw DisplayError{std::string(messages::kInvalidSpecial)};
    const Px size = subscript_ ? subscriptSize_ : inExp ? exponentSize_ : baseHeight_;
    selectFont(size, special.fontName, 0);
    w(i).height =
        isTall(i) ? nearest(double(cur_.height) + double(exponentSize_) / 4) : Px(cur_.height);
    w(i).width = w(i).extent = widthOf(static_cast<unsigned char>(special.charCode[0]));
    // Puts the base face and the entry style back, because later selections with style 0 or an
    // empty face would carry on from the special font.
    selectFont(0, baseFace_, 2);
  } else {
    const char ch = c(i);
    const bool italic = k == Kind::Letter && set_.italicChars.find(ch) != std::string::npos;
    if (!inExp) {
      t.height = isTall(i) ? nearest(double(baseHeight_) + double(exponentSize_) / 4) : baseHeight_;
      if ((ch == '+' || ch == '/' || ch == '*') && exponentSize_ <= 10) {
        selectFont(baseHeight_, baseFace_, 0);
      } else if (ch == '-') {
        // In the Symbol font this code is a true minus sign, wider than a text hyphen.
        selectFont(baseHeight_, "Symbol", 0);
        if (kind(i - 1) == Kind::GroupOpen && c(i + 2) == '[') leadingMinus_ = i;
      } else {
        selectFont(subscript_ ? subscriptSize_ : baseHeight_, baseFace_, italic ? 1 : 0);
      }
    } else {
      t.height = exponentHeight_;
      if (ch == '+' || ch == '/' || ch == '*') {
        selectFont(exponentSize_, baseFace_, 0);
      } else if (ch == '-') {
        selectFont(exponentSize_, "Symbol", 0);
      } else {
        selectFont(subscript_ ? subscriptSize_ : exponentSize_, baseFace_, italic ? 1 : 0);
      }
    }
    // Must be read before the next selectFont(), which would change the font being measured.
    const Px width = widthOf(static_cast<unsigned char>(ch));
    w(i).width = w(i).extent = width;
    if (k == Kind::Letter) selectFont(baseHeight_, {}, 2);
  }

  // With the bar at 8, the character at 9 is the denominator and is passed over; the next one
  // measured at first level hangs on 8. Setting -1 limits this to one token per bar.
  if (groups_.size() == 1 && firstLevelBar_ > 1 && i != firstLevelBar_ + 1) {
    w(i).kind = Kind::AfterFraction;
    w(i).anchor = firstLevelBar_;
    firstLevelBar_ = -1;
  }

  if (!groups_.empty()) {
    const GroupEntry& group = groups_.back();
    const int m = group.opener;
    // Before a bar, each character widens the group and lifts it to at least the line height or
    // the exponent's raise. After one, just the first denominator character adds its height, as
    // the rest share its line.
    if (group.bar == -1) {
      w(m).extent += r(i).width;
      const Px level = group.raise >= 1 ? group.raise : baseHeight_;
      if (r(m).height < level)
        w(m).height = isTall(m) ? nearest(double(level) + double(exponentSize_) / 4) : level;
    } else if (!denominatorAdded_) {
      w(m).height += r(i).height;
      denominatorAdded_ = true;
    }
  }
}

void Layout::measureCode(int i) {
  switch (kind(i)) {
    case Kind::BoldOn:
      boldActive_ = true;
      break;
    case Kind::BoldOff:
      boldActive_ = false;
      // Style 2 is needed here: style 0 would keep the weight of the current font, and the bold
      // would carry on.
      selectFont(baseHeight_, {}, 2);
      break;
    case Kind::StrikeOpen:
      // The 0 marks a strike that has no end yet; a closing code fills in the latest pair, and one
      // without any opener is ignored.
      strikePairs_.push_back({i, 0});
      break;
    case Kind::StrikeClose:
      if (!strikePairs_.empty()) strikePairs_.back().second = i;
      break;
    case Kind::SubOpen:
      subscript_ = true;
      break;
    case Kind::SubClose:
      subscript_ = false;
      break;
    default:
      break;
  }
}

}  // namespace exprview
