#pragma once
// Laying a scenario text out in lines, word by word, as the Problem
// Description window prints it. Pure: the caller gives the line width and a
// measure of pieces in the same unit (twips of the window's font, or
// characters in a test), which measures a piece as it prints it: a symbol
// word in the types it is printed in.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace controlchart {

struct LayoutPiece {
  std::string text;  // as printed (with its leading blank, or trimmed plus one blank behind at a
                     // line start)
  // 'x' for the chart's symbol word (its first letter barred and italic),
  // 'a' for "^arisk" (alpha-risk), else 0.
  char symbol = 0;
};

struct ScenarioLayout {
  // True when the window is too narrow for one character: nothing is laid
  // out (and nothing is divided by the width).
  bool skipped = false;
  std::vector<std::vector<LayoutPiece>> lines;
  // The whole text's width over the line width: the picture height in lines.
  double heightInLines = 0;
};

// The width a piece takes where it is printed (a piece without a symbol is
// its text in the window's font).
using PieceMeasure = std::function<double(const LayoutPiece&)>;

// `chartSymbolWord` is the word printed as the chart's symbol ("x-chart";
// "" for none).
ScenarioLayout LayOutScenarioText(std::string_view text, double lineWidth,
                                  const PieceMeasure& widthOf, std::string_view chartSymbolWord);

}  // namespace controlchart
