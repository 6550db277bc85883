#pragma once
// Prints a tutor page like a line printer on a window's surface: lines of
// text runs (through the shell's run writer) from a text column, a blue
// step label in the right-hand column (50 widths of "x"), raised exponents
// and stacked fractions; and keeps the printed lines, so that the
// transcript says what the page showed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/types.h"
#include "shell/pages/text_run.h"

namespace failuretime {

inline constexpr forms::Color kMtbfColour = forms::RGB(255, 0, 255);
inline constexpr forms::Color kGivenColour = forms::RGB(0, 128, 128);
inline constexpr forms::Color kRed = forms::RGB(255, 0, 0);
inline constexpr forms::Color kBlue = forms::RGB(0, 0, 255);
inline constexpr forms::Color kBlack = forms::RGB(0, 0, 0);

inline constexpr const char* kSymbolFace = "Symbol";

// The type of a page's small print (axis numbers, curve labels, table
// excerpts) in points before FontFactor: the least a student reads at
// every screen class once scaled.
inline constexpr float kSmallPrintPoints = 7;

// A piece of a page's line: a text run (an exponent is raised a third of a
// line and written after a caret; a sign of the Symbol face: \xB3 the sign
// >=, \xA3 <=, s sigma, \xA5 infinity), where it starts, or a stacked
// fraction.
struct Piece : shell::TextRun {
  Piece(std::string pieceText = {}, forms::Color pieceColour = kBlack, bool raised = false,
        bool underlined = false, bool symbol = false);
  // A stacked fraction (the text above is not printed): the numerator raised
  // by half the text height, a black rule as wide as it one text height
  // lower, the denominator centred under it; what follows goes on from the
  // base line. The transcript writes it "(numerator)/denominator".
  std::vector<Piece> numerator, denominator;
  // Printed from this x of the surface when not below 0 (a tab stop).
  double at = -1;
};

// Pieces in the colours of the pages, an underlined one, an exponent in the
// current colour or another, and a sign of the Symbol typeface.
inline Piece Black(const std::string& text) { return {text, kBlack}; }
inline Piece Given(const std::string& text) { return {text, kGivenColour}; }
inline Piece Mtbf(const std::string& text) { return {text, kMtbfColour}; }
inline Piece Red(const std::string& text) { return {text, kRed}; }
inline Piece Blue(const std::string& text) { return {text, kBlue}; }
inline Piece Underlined(const std::string& text, forms::Color colour = kBlack) {
  return {text, colour, false, true};
}
inline Piece Raised(const std::string& text, forms::Color colour = kBlack) {
  return {text, colour, true};
}
inline Piece SymbolSign(const char* text) { return {text, kBlack, false, false, true}; }
inline Piece At(double x, Piece piece) {
  piece.at = x;
  return piece;
}
inline Piece Fraction(std::vector<Piece> numerator, std::vector<Piece> denominator) {
  Piece p;
  p.numerator = std::move(numerator);
  p.denominator = std::move(denominator);
  return p;
}

// Where a stacked fraction's parts stand when it starts at (x, y), the top
// of its line: the numerator half a text height higher, the rule under it
// one text height lower and as wide as it, the denominator centred under
// the numerator from the rule down; what follows goes on at endX.
struct FractionLayout {
  double numeratorX, numeratorY;
  double ruleY, ruleEnd;
  double denominatorX, denominatorY;
  double endX;
};
FractionLayout LayOutFraction(double x, double y, double textHeight, double numeratorWidth,
                              double denominatorWidth);

class PageWriter {
 public:
  explicit PageWriter(forms::Form& surface, float yFactor = 1.0f);

  // One line from text column `column` (1 the first; 0 the left edge), with
  // a step label in blue in the right-hand column when `label` is set.
  void Line(const std::vector<Piece>& pieces, int column = 5, const std::string& label = {});
  // The same with a step label of coloured pieces (a sign, an exponent).
  void Line(const std::vector<Piece>& pieces, int column, const std::vector<Piece>& label);
  // The same from `left` on the surface.
  void LineAt(double left, const std::vector<Piece>& pieces, const std::vector<Piece>& label = {});
  // A text word-wrapped to the surface's width, every line from `column`.
  void Wrapped(const std::string& text, int column = 5, forms::Color colour = kBlack);
  void Blank();
  // The share of every blank line and move down that is kept (1: the whole;
  // less closes the page up to fit a window shorter than its design).
  double closeUp = 1;
  // What the blank lines and moves down so far took at their whole size.
  double Closable() const { return closable_; }
  // A text that the page drew outside the lines (a graph's label or
  // statement box), for the transcript only.
  void Note(const std::string& text) { lines_.push_back(text); }
  // Moves the cursor down by design units (times YFactor).
  void Down(double units);
  // The left of the step labels on the surface; below 0 (the default) 50
  // widths of "x".
  double labelLeft = -1;
  // The calculator icon of a solution page: 250 units lower, in the
  // right-hand column, with the blue "Click for the Calculator." one width
  // of "x" right of it and 50 lower; the cursor ends under the label.
  void CalculatorIcon();
  // Places and shows the surface's calculator icon with its top left corner
  // at x, y and returns its width and height (none: the label stands alone).
  std::function<std::pair<double, double>(double x, double y)> placeCalculator;
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string Text() const;
  forms::Form& surface() { return surface_; }

 private:
  // How far an exponent stands above the base line, in the surface's scale.
  double raise();
  void print(const Piece& piece);
  std::string printPieces(const std::vector<Piece>& pieces);
  std::string printFraction(const Piece& fraction);
  double widthOf(const std::vector<Piece>& pieces);
  forms::Form& surface_;
  float yFactor_;
  std::vector<std::string> lines_;
  double closable_ = 0;
};

}  // namespace failuretime
