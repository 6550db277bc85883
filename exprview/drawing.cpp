// The drawing pass: arcs, brackets, radicals and root indexes, fraction bars,
// overlines, minus lines, characters and special characters in their colours,
// and the strike-out lines; then the results.

#include <algorithm>
#include <climits>

#include "exprview/layout.h"

namespace exprview {

namespace {
// Limits to half the int range so that the device can still add or subtract two coordinates, as
// CanvasDevice::arc does with left and right, without overflow.
int px(Px v) { return int(std::clamp<Px>(v, INT_MIN / 2, INT_MAX / 2)); }

// The heights of a radical of height k with its top at y: the start of the
// rising tick (d) and its tip (f); the factors are single precision.
struct TickHeights {
  Px d, f;
};
// With y = 100 and k = 24, d is 100 + (72 + 3) / 5 = 115 and f is 115 - 2 = 113. drawRadical and
// drawRootIndex both use this, which keeps the index lined up with the tick.
TickHeights tickHeights(Px y, Px k) {
  const Px d = nearest(double(y) + (5 * double(0.6f) * double(k) + 3) / 5);
  return {d, nearest(double(d) - double(k) * double(1.0f / 12.0f))};
}
}  // namespace

bool Layout::isItalicChar(char ch) const {
  return !set_.italicChars.empty() && set_.italicChars.find(ch) != std::string::npos;
}

// The slot's colour counts only while the text colour is 0. Any other text colour, for example one
// set by a colour code, overrides it, and an unset slot falls back to the text colour.
Colour Layout::shapeColour(Colour slot) const {
  const Colour current = dc_.textColour();
  return current != 0 || slot == kNoColour ? current : slot;
}

void Layout::line(Colour colour, Px x1, Px y1, Px x2, Px y2) {
  ScopedPen pen(dc_, colour);
  dc_.moveTo(px(x1), px(y1));
  dc_.lineTo(px(x2), px(y2));
}

void Layout::drawParen(int i, bool open) {
  const Token& t = r(i);
  const double threshold = double(baseHeight_) + double(parenEdge_) + double(exponentSize_) / 4;
  // Only a parenthesis taller than this threshold is drawn as an arc; smaller ones are printed as
  // characters.
  if (double(t.height) > threshold) {
    const Px g = t.height;
    const Px cy = nearest(double(t.top) + double(g + 1) / 2);
    // 0.57735 is tan 30°. With radius g, rays 30° above and below the horizontal cut out an arc
    // exactly g tall: for g = 40 it reaches from 20 above cy to 20 below.
    const double o = 0.57735 * double(g);
    ScopedPen pen(dc_, shapeColour(open ? set_.openParen : set_.closeParen));
    if (open) {
      // The centre lies one radius to the right, so the arc's leftmost point touches t.left. It
      // runs counter-clockwise, so the upper ray comes first.
      const Px cx = t.left + g;
      dc_.arc(px(cx - g), px(cy - g), px(cx + g), px(cy + g), px(t.left),
              px(nearest(double(cy) - o)), px(t.left), px(nearest(double(cy) + o)));
    } else {
      // Mirror image of the opening case: the arc bulges to the right, so the counter-clockwise
      // order starts at the lower ray and passes through angle 0.
      const Px cx = t.left + t.width - g - 2 * parenPad_;
      dc_.arc(px(cx - g), px(cy - g), px(cx + g), px(cy + g), px(cx + g),
              px(nearest(double(cy) + o)), px(cx + g), px(nearest(double(cy) - o)));
    }
    return;
  }
  selectFont(t.exponentLevel < 1 ? baseHeight_ : exponentSize_, baseFace_, 0);
  dc_.textOut(px(t.left), px(t.top), open ? "(" : ")");
}

void Layout::drawRadical(int i) {
  const Token& t = r(i);
  const Colour slot = kind(i) == Kind::SqrtOpen ? set_.squareRootSign : set_.nthRootSign;
  const Px x = t.left, y = t.top, k = t.height;
  const auto [d, f] = tickHeights(y, k);
  // The lowest point lies about five sixths of the way down the token. The path goes up the tick
  // to f, down to m, up to the top at radicalWidth_, then along the bar to t.extent.
  const Px m = nearest(double(y) + (5 * double(k) + 3) / 6);
  ScopedPen pen(dc_, shapeColour(slot));
  dc_.moveTo(px(x), px(d));
  dc_.lineTo(px(x + radicalTick_), px(f));
  dc_.lineTo(px(x + radicalTick_ + radicalDip_), px(m));
  dc_.lineTo(px(x + radicalWidth_), px(y));
  dc_.lineTo(px(x + t.extent), px(y));
}

// Draws the index of the root at token i and returns the last token it used up, so that draw's
// loop carries on with the radicand and doesn't print the index again.
int Layout::drawRootIndex(int i) {
  const Token& t = r(i);
  const Px x = t.left;
  const Px f = tickHeights(t.top, t.height).f;
  const Colour current = dc_.textColour();
  dc_.setTextColour(shapeColour(set_.rootIndex));
  const char first = c(i + 1);
  const bool italic = isLetter(first) && !isItalic_ && isItalicChar(first);
  selectFont(exponentSize_, baseFace_, italic ? 1 : 0);
  const int caretI = findFrom(i + 1, "^I", true);
  const int nextR = findFrom(i + 1, "^R", true);
  int next = i;
  // A "^I" beyond the next "^R" belongs to a later root; in that case the index is just the one
  // character after this token.
  if (caretI > 0 && (nextR == 0 || caretI < nextR)) {
    // Tokens count from 1 and text_ from 0, so offset i is token i + 1. With i = 3 and caretI = 6
    // this copies tokens 4 and 5, and 7 is returned.
    const std::string index = text_.substr(std::size_t(i), std::size_t(caretI - i - 1));
    const Px top = nearest(double(f) - double(r(caretI - 1).height) + double(cur_.descent) / 2);
    const bool wasRight = dc_.textAlignRight();
    // Anchored at its right end, a longer index grows to the left, away from the radical's rising
    // stroke.
    dc_.setTextAlignRight(true);
    dc_.textOut(px(x + radicalTick_ + indexGap_ + radicalDip_), px(top), index);
    dc_.setTextAlignRight(wasRight);
    next = caretI + 1;
  } else if (valid(i + 1)) {
    const Px top = nearest(double(f) - double(r(i + 1).height) + double(cur_.descent) / 2);
    dc_.textOut(px(x + radicalTick_ + indexGap_ - 2), px(top), std::string(1, first));
    next = i + 1;
  }
  selectFont(0, baseFace_, 2);
  dc_.setTextColour(current);
  return next;
}

// Measures the font selected on the device, so the caller must select the right one first. A
// height of 20 gives a length of 5 + 6 / 2 = 8; below 14 the length stays 5.
void Layout::drawMinusLine(Px x, Px y, int i, bool atTop) {
  const TextMetrics m = dc_.textMetrics();
  const double length = m.height < 14 ? 5 : 5 + double(m.height - 14) / 2;
  // When level, y already is the line's height. Otherwise y is the top of the text and the line
  // goes lower by two thirds of the ascent: 8 pixels for an ascent of 12.
  const bool level = atTop || (i == leadingMinus_ && mainBar_ > 0);
  const Px ly = level ? y : y + floorPx(double(m.ascent) / 1.5);
  line(dc_.textColour(), x, ly, nearest(double(x) + length), ly);
}

void Layout::drawCharacter(int i, int expDepth) {
  const Token& t = r(i);
  const char ch = c(i);
  const bool special = kind(i) == Kind::Special || (kind(i) == Kind::AfterFraction && isDigit(ch) &&
                                                    kind(i - 1) == Kind::Caret);
  const bool letter = isLetter(ch) && !isItalic_;
  const bool inExp = expDepth >= 1;
  const Colour current = dc_.textColour();

  // Colour.
  Colour colour = current;
  if (special) {
    const std::size_t d = std::size_t(ch - '0');
    if (!inExp) {
      colour = set_.baseSpecial[d];
      if (current != 0 || colour == kNoColour) colour = current;
    } else {
      colour = set_.exponentSpecial[d];
      if (current != 0 || colour == kNoColour)
        colour = set_.exponent != kNoColour ? set_.exponent : current;
    }
  } else if (inExp) {
    colour = set_.exponent != kNoColour ? set_.exponent : current;
    // Searched from the newest entry back, so inside exponents the last matching entry wins,
    // whatever the current text colour is. Flag 1 means exponents only, 2 means both places.
    for (auto e = set_.charColours.rbegin(); e != set_.charColours.rend(); ++e)
      if ((e->expFlag == 1 || e->expFlag == 2) && e->chars.find(ch) != std::string::npos) {
        colour = e->colour;
        break;
      }
  } else if (current == 0) {
    // Outside exponents the oldest match wins, and the search runs only while the text colour is
    // 0, so a colour code takes precedence.
    for (const CharColour& e : set_.charColours)
      if ((e.expFlag == 0 || e.expFlag == 2) && e.chars.find(ch) != std::string::npos) {
        colour = e.colour;
        break;
      }
  }
  dc_.setTextColour(colour);

  // Font.
  Px top = t.top;
  bool atTop = false;
  const bool operatorSign = ch == '+' || ch == '/' || ch == '*';
  if (!inExp) {
    if (operatorSign && exponentSize_ <= 10)
      selectFont(baseHeight_, baseFace_, 0);
    else if (letter)
      selectFont(t.inSubscript ? subscriptSize_ : baseHeight_, baseFace_, isItalicChar(ch) ? 1 : 0);
    else if (ch == '-' && !special)
      selectFont(baseHeight_, "Symbol", 0);
    else
      selectFont(t.inSubscript ? subscriptSize_ : baseHeight_, baseFace_, 0);
  } else {
    if (operatorSign) {
      top -= 1;
      selectFont(exponentSize_, baseFace_, 0);
    } else if (letter) {
      selectFont(t.inSubscript ? subscriptSize_ : exponentSize_, baseFace_,
                 isItalicChar(ch) ? 1 : 0);
    } else if (ch == '-' && !special) {
      selectFont(exponentSize_, "Symbol", 0);
      if (kind(i - 1) == Kind::GroupOpen && kind(nextCaret(i) + 1) == Kind::GroupOpen) {
        // A minus between two groups in an exponent is centred on the group before it: with top
        // 40, height 20 and fracGap_ 3 it lies at 40 + 10 + 3 - 1 = 52. atTop makes drawMinusLine
        // use that height unchanged.
        top = nearest(double(r(i - 1).top) + double(r(i - 1).height) / 2 + double(fracGap_) - 1);
        atTop = true;
      }
    } else {
      selectFont(t.inSubscript ? subscriptSize_ : exponentSize_, baseFace_, 0);
    }
  }
  char drawn = ch;
  if (special) {
    // The digit picks one of the special characters set through AddSpeclChar. An entry without a
    // code prints a blank.
    const SpecialChar& sc = set_.specialChars[std::size_t(ch - '0')];
    selectFont(0, sc.fontName, 0);
    drawn = sc.charCode.empty() ? ' ' : sc.charCode[0];
  }

  // Tests the character to be drawn, not the markup, so a special character whose code starts with
  // '-' also becomes a line.
  if (drawn == '-') {
    drawMinusLine(t.left, top, i, atTop);
  } else {
    if (t.inSubscript && !special) selectFont(subscriptSize_, baseFace_, 0);
    dc_.textOut(px(t.left), px(top), std::string(1, drawn));
  }
  selectFont(baseHeight_, baseFace_, 2);
  dc_.setTextColour(current);
}

bool Layout::draw() {
  // The subscript shift below moves tops for drawing only: the layout (and
  // with it the results) stays what measuring and placement made it.
  struct Keep {
    // The destructor puts the saved tokens back on every exit, including the early return for a
    // bad overline count.
    std::vector<Token>& tokens;
    std::vector<Token> saved;
    ~Keep() { tokens = std::move(saved); }
  } keep{tokens_, tokens_};
  const Colour entry = dc_.textColour();
  dc_.setTextColour(entry);
  int expDepth = 0;
  for (int i = 1; i <= n_; ++i) {
    Token& t = tokens_[std::size_t(i)];
    if (t.inSubscript) {
      const double f = set_.resolutionFactor;
      // Tokens of exponent height move down less than the others: with exponentSize_ 12 and factor
      // 1 the shift is 12 / 4 + 1 = 4, while a base height of 16 gives 16 / 4 + 2 = 6.
      if (t.height == exponentSize_)
        t.top = nearest(double(t.top) + (double(exponentSize_) / 4 + 1) * f);
      else
        t.top = nearest(double(t.top) + (double(baseHeight_) / 4 + 2) * f);
    }
    switch (t.kind) {
      case Kind::OpenParen:
        drawParen(i, true);
        break;
      case Kind::CloseParen:
        drawParen(i, false);
        break;
      case Kind::OpenBracket: {
        ScopedPen pen(dc_, shapeColour(set_.openBracket));
        dc_.moveTo(px(t.left), px(t.top));
        dc_.lineTo(px(t.left), px(t.top + t.height));
        dc_.lineTo(px(t.left + bracketWidth_), px(t.top + t.height));
        dc_.moveTo(px(t.left), px(t.top));
        dc_.lineTo(px(t.left + bracketWidth_), px(t.top));
        break;
      }
      case Kind::CloseBracket: {
        ScopedPen pen(dc_, shapeColour(set_.closeBracket));
        dc_.moveTo(px(t.left), px(t.top));
        dc_.lineTo(px(t.left), px(t.top + t.height));
        dc_.lineTo(px(t.left - bracketWidth_), px(t.top + t.height));
        dc_.moveTo(px(t.left), px(t.top));
        dc_.lineTo(px(t.left - bracketWidth_), px(t.top));
        break;
      }
      case Kind::SqrtOpen:
        drawRadical(i);
        break;
      case Kind::RootOpen:
        drawRadical(i);
        // Jumps past the index tokens; the loop's own increment then moves on to the radicand.
        i = drawRootIndex(i);
        break;
      case Kind::ExpOpen:
        ++expDepth;
        break;
      case Kind::ExpClose:
        --expDepth;
        break;
      case Kind::Overline: {
        const char digit = c(i + 1);
        const int count = isDigit(digit) ? digit - '0' : 0;
        // The overline code needs a digit from 1 to 9. Anything else stops drawing, and
        // DisplayText turns the false into a failure message.
        if (count < 1 || count > 9) return false;
        // The line starts at the right edge of the token before the caret and covers the given
        // number of tokens after the digit. With i = 5 and digit 3 it runs from the right edge of
        // token 3 to that of token 9.
        const int p = i - 2;
        const int q = std::min(i + 1 + count, n_);
        const Px y = r(p).top - overlineGap_;
        line(shapeColour(set_.overline), r(p).left + r(p).width, y, r(q).left + r(q).width, y);
        // Skips the digit, which would otherwise be printed as a character.
        ++i;
        break;
      }
      case Kind::Slash:
      case Kind::Percent:
        line(shapeColour(set_.fractionBar), t.left, t.top, t.left + t.extent, t.top);
        break;
      case Kind::Plain:
      case Kind::Letter:
      case Kind::Special:
      case Kind::AfterFraction:
        drawCharacter(i, expDepth);
        break;
      case Kind::ColourCode:
        // The colour stays for the tokens that follow, because drawCharacter restores the colour
        // it found on entry.
        if (t.colourIndex >= 0 && t.colourIndex <= 9)
          dc_.setTextColour(set_.palette[std::size_t(t.colourIndex)]);
        break;
      case Kind::BoldOn:
        boldActive_ = true;
        break;
      case Kind::BoldOff:
        boldActive_ = false;
        selectFont(baseHeight_, {}, 2);
        break;
      default:
        break;
    }
  }
  // Drawn last so the strokes lie over the formula. Each runs from the upper right of token e - 2
  // down to the lower left of token s + 1; a pair whose end is 0 is skipped.
  for (const auto& [s, e] : strikePairs_) {
    if (e == 0) continue;
    const int b = e - 2, a = s + 1;
    line(set_.strikeColour, r(b).left + r(b).width, r(b).top + 2, r(a).left - 2,
         r(a).top + r(a).height - 2);
  }
  return true;
}

// Height is that of the tallest single token, not the span of all of them. The incoming top is
// only a starting value, replaced at the first token with a height above 0.
void Layout::results(float& width, float& height, float& top) const {
  width = float(double(r(n_).extent) * double(fx_));
  Px hm = 0;
  double y = double(top);
  for (int i = 1; i <= n_; ++i) {
    const Token& t = tokens_[std::size_t(i)];
    if (t.height > hm) {
      hm = t.height;
      y = double(t.top);
    }
    // After the tallest token so far has set y, a later token can still raise it: tops 30 and 20
    // with heights 16 and 12 give height 16 and top 20 before scaling. A top of 0 is ignored.
    if (y > double(t.top) && t.top != 0) y = double(t.top);
  }
  height = float(double(hm) * double(fy_));
  top = float(y * double(fy_));
}

}  // namespace exprview
