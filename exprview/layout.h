#pragma once
// The state of one DisplayText call and the passes over it: classification
// and measuring (tokenizer.cpp, measure.cpp), fraction and raise resolution
// (resolve.cpp), placement (placement.cpp) and drawing (drawing.cpp). The
// layout reads and writes only positions 1..n of the token array: a position
// outside it reads as a token of kind None and a write to it is dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exprview/device.h"
#include "exprview/settings.h"
#include "exprview/token.h"

namespace exprview {

// A failure of the call, carrying the message that is shown.
struct DisplayError {
  std::string message;
};

namespace messages {
inline constexpr std::string_view kNull = "The sting you passed is null!";
inline constexpr std::string_view kNotEnclosed =
    "The string you have passed should be enclosed properly with Square brackets";
inline constexpr std::string_view kInvalidCaret = "Error: Invalid Character after ^ found.";
inline constexpr std::string_view kImproperColour =
    "Error: Improper use of ^C.  The whole string including ^C should be enclosed in logical "
    "square brackets(intCurIndex.e., ^( and ^)).";
inline constexpr std::string_view kEmptyIndex = "Empty nth root index specified";
inline constexpr std::string_view kInvalidSpecial = "Invalid Special Character Specified";
inline constexpr std::string_view kNoBrackets = "Error: No matching Brackets found.";
inline constexpr std::string_view kNoExpStart = "Error: No matching ^E found in the format string.";
inline constexpr std::string_view kNoGroupForBar =
    "Error: No starting ^( or closing ^) found in the format string.";
inline constexpr std::string_view kExpUnclosed = "Error: No matching of start/end of exponent.";
inline constexpr std::string_view kScaleMode =
    "The scalemode value of the window should be between 1 to 7.";
inline constexpr std::string_view kTextAlign = "The TEXT ALIGN value of the window is illegal.";
inline constexpr std::string_view kExponentBase = "Illegal character type before exponent.";
inline constexpr std::string_view kRecurring =
    "The number of the recurring characters should be between between 1 to 9.  An illegal value "
    "has been entered.";
inline constexpr std::string_view kTooComplex = "Error: Expression too complex.";
inline constexpr std::string_view kTooLarge = "Error: Expression too large to display.";
}  // namespace messages

// Shows a failure message through the installed sink (expr_view.cpp).
void reportMessage(std::string_view text);

// Nearest integer, halves to the even neighbour; Floor downwards. Both clamp
// far outside any drawable range instead of overflowing.
Px nearest(double x);
Px floorPx(double x);
// Horizontal depth of a parenthesis arc of height a.
Px parenInset(Px a);

// The limits of the group stack, the exponent stack and the fraction-bar list.
inline constexpr std::size_t kMaxGroups = 40;
inline constexpr std::size_t kMaxExponents = 20;
inline constexpr std::size_t kMaxBars = 40;

// Fonts created during the call: the entry font is held while the call runs
// and selected back, and the one created font deleted, on every path.
class FontKeeper {
 public:
  explicit FontKeeper(Device& dc) : dc_(dc) {}
  ~FontKeeper();
  FontKeeper(const FontKeeper&) = delete;
  FontKeeper& operator=(const FontKeeper&) = delete;
  // Creates and selects a font. The first call of a layout holds the font it
  // replaces as the entry font; later calls delete the font they replace.
  void select(const FontRequest& request);
  // Selects the entry font back and deletes the created one.
  void restore();

 private:
  Device& dc_;
  FontHandle entry_ = 0;
  FontHandle created_ = 0;
  bool holdingEntry_ = false;
};

// A pen created and selected for one shape, deselected and deleted after it.
class ScopedPen {
 public:
  ScopedPen(Device& dc, Colour colour);
  ~ScopedPen();
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  Device& dc_;
  PenHandle pen_;
  PenHandle previous_;
};

struct GroupEntry {
  int opener = -1;
  int bar = -1;
  Px raise = 0;
};

class Layout {
 public:
  Layout(Device& dc, const Settings& settings, std::string_view text, int count,
         std::int16_t exponentSize, bool isItalic);

  // Passes, in the order DisplayText runs them. Each throws DisplayError.
  void prepare();
  void classifyAndMeasure();
  void endChecks();
  void anchorAfterCodes();
  void sizeFractionBars();
  void resolveRaises();
  void place(float x, float y, int align, int mapMode);
  void checkRange() const;
  // Draws; returns false when it stopped at a bad recurring count.
  bool draw();
  // Width, height and top in scale units; `top` comes in as the caller's value.
  void results(float& width, float& height, float& top) const;
  void restoreFonts() { fonts_.restore(); }

  // Read-only views for tests.
  int count() const { return n_; }
  const Token& token(int i) const { return r(i); }
  int mainBar() const { return mainBar_; }
  Px baseHeight() const { return baseHeight_; }
  Px exponentSize() const { return exponentSize_; }
  Px exponentHeight() const { return exponentHeight_; }

 private:
  // Token access: r() reads (None outside 1..n), w() writes (dropped outside).
  const Token& r(int i) const;
  Token& w(int i);
  bool valid(int i) const { return i >= 1 && i <= n_; }
  Kind kind(int i) const { return r(i).kind; }
  // The markup byte at position p (1-based), 0 outside the text.
  char c(int p) const;
  bool isOpener(int i) const;

  // Fonts.
  void selectFont(Px size, std::string_view face, int style);
  Px widthOf(unsigned char ch) const;

  // Classification (tokenizer.cpp).
  int classify(int& p);
  int findFrom(int from, std::string_view what, bool caseless) const;

  // Measuring steps (measure.cpp).
  void measureOpener(int i);
  void measureRootOpen(int& p);
  void measureCloser(int i);
  void measureExpOpen(int e);
  void measureExpClose(int x);
  void measureBar(int i);
  void measureCharacter(int i);
  void measureCode(int i);
  bool inExponent() const { return !groups_.empty() && groups_.back().raise >= 1; }
  bool isTall(int i) const;
  int firstLevelAnchor(int i) const;
  int barAnchor(int anchor, int opener) const;

  // Placement (placement.cpp).
  void alignExpression(int align);
  Px alignBaseline();
  void placeTokens();
  void placeToken(int i);
  void placeExponentToken(int i);
  void placeFollowing(int i);
  void placeFractionPart(int i);
  int firstExponentToken(int i) const;
  int nextCaret(int i) const;

  // Drawing (drawing.cpp).
  Colour shapeColour(Colour slot) const;
  void drawParen(int i, bool open);
  void drawRadical(int i);
  int drawRootIndex(int i);
  void drawCharacter(int i, int expDepth);
  void drawMinusLine(Px x, Px y, int i, bool atTop);
  void line(Colour colour, Px x1, Px y1, Px x2, Px y2);
  bool isItalicChar(char ch) const;

  Device& dc_;
  const Settings& set_;
  std::string text_;
  int n_;
  bool isItalic_;
  std::vector<Token> tokens_;
  mutable Token scratch_;
  FontKeeper fonts_;
  TextMetrics cur_;

  // Metrics of the call.
  Px baseHeight_ = 0;
  Px exponentSize_ = 0;
  Px exponentHeight_ = 0;
  Px subscriptSize_ = 0;
  std::string baseFace_;
  Px parenPad_ = 0, parenEdge_ = 0, barWidth_ = 0, barPad_ = 0;
  Px fracGap_ = 0, expFracGap_ = 0, rootGap_ = 0, rootTail_ = 0, overlineGap_ = 0;
  Px bracketWidth_ = 0, bracketPad_ = 0;
  Px radicalWidth_ = 0, radicalTick_ = 0, radicalDip_ = 0, indexGap_ = 0;
  bool boldActive_ = false;
  bool entryItalic_ = false;
  int entryWeight_ = 400;

  // Layout lists.
  std::vector<GroupEntry> groups_;
  std::vector<Px> expRaises_;
  std::vector<int> bars_;
  std::vector<int> slashBars_;
  std::vector<int> percentBars_;
  std::vector<std::pair<int, int>> strikePairs_;
  int mainBar_ = -1;
  int leadingMinus_ = 0;
  int firstLevelBar_ = 1;
  bool anyBarOutsideExponent_ = false;
  int expParity_ = 0;
  bool expBaseError_ = false;

  // Loop state of the classification loop.
  bool subscript_ = false, fractionOpen_ = false, expInFraction_ = false, slashAhead_ = false;
  int slashPos_ = 0;
  bool percentSeen_ = false, expAfterParen_ = false, parenSeen_ = false, rootPending_ = false;
  bool rootInFraction_ = false, nestedRoot_ = false, denominatorAdded_ = false;
  Px indexSum_ = 0;

  // Placement.
  float fx_ = 1, fy_ = 1, refX_ = 0, refY_ = 0;
  std::vector<Px> fracY_;
};

}  // namespace exprview
