/*
 * Breaks a text into words and fills lines greedily. Each word is measured by the caller's
 * function in the form it would be printed, and stays on the current line while the running width
 * is below the line width. A word that does not fit opens a new line, where it is built and
 * measured again because its blanks change.
 */
#include "tutors/controlchart/lib/engine/scenario_layout.h"

#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart {
namespace {

LayoutPiece Plain(std::string text) {
  LayoutPiece p;
  p.text = std::move(text);
  return p;
}

LayoutPiece Piece(std::string printed, std::string_view word, std::string_view chartSymbolWord) {
  LayoutPiece p;
  std::string trimmed = Trim(word);
  if (!chartSymbolWord.empty() && trimmed == chartSymbolWord)
    p.symbol = 'x';
  else if (trimmed == "^arisk")
    p.symbol = 'a';
  p.text = std::move(printed);
  return p;
}

}  // namespace

ScenarioLayout LayOutScenarioText(std::string_view text, double lineWidth,
                                  const PieceMeasure& widthOf, std::string_view chartSymbolWord) {
  ScenarioLayout layout;
  // Appended, not `" " + ...`: GCC 12 at -O3 reports a false overlap there.
  const std::string full = std::string(" ").append(Trim(text)).append(" ");
  // The negated comparison also catches a line width that is not a number, so the division below
  // gets a positive divisor.
  if (!(lineWidth >= widthOf(Plain("X"))) || lineWidth <= 0) {
    layout.skipped = true;
    return layout;
  }
  layout.heightInLines = widthOf(Plain(full)) / lineWidth;
  layout.lines.emplace_back();
  double running = 0;
  std::size_t start = 0;  // a blank
  // The closing blank ends the last word: " ab cd " gives " ab" and " cd", then stops at index 6.
  while (start + 1 < full.size()) {
    std::size_t next = full.find(' ', start + 1);
    if (next == std::string::npos) next = full.size() - 1;
    std::string_view word(full.data() + start, next - start);  // with its leading blank
    LayoutPiece piece = Piece(std::string(word), word, chartSymbolWord);
    const double width = widthOf(piece);
    // The second case takes a first word wider than the line, which would otherwise leave an empty
    // line above it.
    if (running + width < lineWidth || (running == 0 && layout.lines.back().empty())) {
      running += width;
      layout.lines.back().push_back(std::move(piece));
    } else {
      // At a line's start the word is printed trimmed, with one blank behind.
      layout.lines.emplace_back();
      piece = Piece(Trim(word) + " ", word, chartSymbolWord);
      running = widthOf(piece);
      layout.lines.back().push_back(std::move(piece));
    }
    start = next;
  }
  return layout;
}

}  // namespace controlchart
