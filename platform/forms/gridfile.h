#pragma once
// Grid files: the plain-text files that spreadsheet grids load and save (the
// format is written down in docs/formats.md). Parsing and writing are pure
// logic, apart from any window.

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace forms {

struct GridData {
  int maxCols = 500;
  int maxRows = 500;
  // Cell texts (8-bit) by (column, row); row 0 and column 0 are the headings.
  std::map<std::pair<int, int>, std::string> cells;
  // Column widths in characters and row heights in points, where set.
  std::map<int, double> colWidths;
  std::map<int, double> rowHeights;
  // Grid font, where the file sets one.
  std::optional<std::string> fontName;
  std::optional<float> fontSize;
  std::optional<bool> fontBold;

  std::string text(int col, int row) const;
  bool operator==(const GridData&) const = default;
};

struct GridParseResult {
  std::optional<GridData> grid;
  // Line number (1-based) and reason when the text is not a grid file.
  int errorLine = 0;
  std::string error;
};

GridParseResult parseGridText(const std::string& text);
std::string writeGridText(const GridData& grid);

// Reads a grid file by native path.
GridParseResult readGridFile(const std::string& nativePath);
bool writeGridFile(const std::string& nativePath, const GridData& grid);

}  // namespace forms
