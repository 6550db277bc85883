/*
 * Turns grid text into a GridData and back, and wraps both directions in file reads and writes.
 * The parser cuts the text into lines, checks the heading line, then takes one keyword per line
 * and eats its words off the front of a shrinking view. The first bad line ends the parse with its
 * number and a reason, and no partly filled grid is returned. The writer puts the size before the
 * cells, because a cell is checked against the size known when its line is read.
 */
#include "platform/forms/gridfile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace forms {

namespace {

constexpr const char* kMagic = "MARLOWICK-GRID";
constexpr int kMaxCols = 1024;
constexpr int kMaxRows = 65536;

std::string_view trimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Splits off the next blank-separated word.
std::string_view nextWord(std::string_view& rest) {
  rest = trimLeft(rest);
  std::size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
  std::string_view word = rest.substr(0, end);
  // The blank that ended the word stays in rest; the cell branch counts on it to find where its
  // text begins.
  rest.remove_prefix(end);
  return word;
}

bool toInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole word must be a number: "12x" stops at the x and fails.
  return ec == std::errc() && p == s.data() + s.size();
}

bool toDouble(std::string_view s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also reads "inf" and "nan"; they are refused here because nan would slip through
  // the callers' range comparisons.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool unescape(std::string_view s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A backslash that ends the text has no letter to go with it, so the text is refused.
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

// The inverse of unescape: a character escaped here needs its case there, or written files no
// longer load.
std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string number(double v) {
  std::ostringstream os;
  os.imbue(std::locale::classic());
  os << v;
  return os.str();
}

GridParseResult failure(int line, std::string why) {
  GridParseResult r;
  r.errorLine = line;
  r.error = std::move(why);
  return r;
}

}  // namespace

std::string GridData::text(int col, int row) const {
  auto it = cells.find({col, row});
  return it == cells.end() ? std::string() : it->second;
}

GridParseResult parseGridText(const std::string& text) {
  GridData grid;
  // Views into text, valid only as long as it is; what the grid keeps is copied out of them.
  std::vector<std::string_view> lines;
  {
    std::string_view all(text);
    while (!all.empty()) {
      std::size_t nl = all.find('\n');
      std::string_view line = all.substr(0, nl);
      // Files with CR LF line ends parse like those with LF alone.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      if (nl == std::string_view::npos) break;
      all.remove_prefix(nl + 1);
    }
  }
  std::size_t first = 0;
  while (first < lines.size() && trimLeft(lines[first]).empty()) ++first;
  if (first == lines.size()) return failure(1, "empty file");
  {
    std::string_view rest = lines[first];
    int version = 0;
    if (nextWord(rest) != kMagic || !toInt(nextWord(rest), version) || !trimLeft(rest).empty())
      return failure(static_cast<int>(first) + 1,
                     "not a grid file (first line must be \"MARLOWICK-GRID 1\")");
    if (version != 1) return failure(static_cast<int>(first) + 1, "unknown grid file version");
  }
  // The last size line, blamed when a cell no longer fits. It can stay 0 without harm: with no
  // size line, the cells were checked against the same default limits throughout.
  int sizeLine = 0;
  for (std::size_t i = first + 1; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    std::string_view rest = lines[i];
    std::string_view key = nextWord(rest);
    // A # starts a comment only as the first thing on a line; within a cell's text it is kept.
    if (key.empty() || key.front() == '#') continue;
    if (key == "size") {
      int cols = 0, rows = 0;
      // The tests run left to right, so each takes the next word and the last one sees what is
      // left over: "size 3 2 1" fails.
      if (!toInt(nextWord(rest), cols) || !toInt(nextWord(rest), rows) || !trimLeft(rest).empty())
        return failure(lineNo, "size needs two whole numbers: columns and rows");
      if (cols < 1 || cols > kMaxCols || rows < 1 || rows > kMaxRows)
        return failure(lineNo, "size out of range");
      grid.maxCols = cols;
      grid.maxRows = rows;
      sizeLine = lineNo;
    } else if (key == "cell") {
      int col = 0, row = 0;
      if (!toInt(nextWord(rest), col) || !toInt(nextWord(rest), row))
        return failure(lineNo, "cell needs a column and a row");
      // The limits are inclusive because 0 is the heading: after "size 3 2" the columns run from 0
      // to 3 and the rows from 0 to 2.
      if (col < 0 || col > grid.maxCols || row < 0 || row > grid.maxRows)
        return failure(lineNo, "cell outside the grid");
      // The text is everything after the one blank that follows the row.
      if (!rest.empty()) rest.remove_prefix(1);
      // Further blanks belong to the text: with two blanks after the row, "cell 1 2  ab" gives "
      // ab".
      std::string value;
      if (!unescape(rest, value)) return failure(lineNo, "bad escape in cell text");
      // An empty text removes what an earlier line gave that cell, so parsing never stores an
      // empty string.
      if (value.empty())
        grid.cells.erase({col, row});
      else
        grid.cells[{col, row}] = value;
    } else if (key == "colwidth" || key == "rowheight") {
      int at = 0;
      double size = 0;
      if (!toInt(nextWord(rest), at) || !toDouble(nextWord(rest), size) || !trimLeft(rest).empty())
        return failure(lineNo, std::string(key) + " needs an index and a size");
      if (at < 0 || size < 0 || size > 10000)
        return failure(lineNo, std::string(key) + " out of range");
      if (key == "colwidth") {
        if (at > grid.maxCols) return failure(lineNo, "colwidth outside the grid");
        grid.colWidths[at] = size;
      } else {
        if (at > grid.maxRows) return failure(lineNo, "rowheight outside the grid");
        grid.rowHeights[at] = size;
      }
    } else if (key == "font") {
      double size = 0;
      int bold = 0;
      if (!toDouble(nextWord(rest), size) || !toInt(nextWord(rest), bold) || size <= 0 ||
          size > 400 || (bold != 0 && bold != 1))
        return failure(lineNo, "font needs a size, 0 or 1 for bold, and a face name");
      // The face name is the rest of the line and may hold blanks, as in "font 10 1 Courier New".
      std::string_view name = trimLeft(rest);
      if (name.empty()) return failure(lineNo, "font needs a face name");
      grid.fontSize = static_cast<float>(size);
      grid.fontBold = bold == 1;
      grid.fontName = std::string(name);
    } else {
      return failure(lineNo, "unknown line \"" + std::string(key) + "\"");
    }
  }
  // Cells and sizes given before a smaller "size" line must still fit.
  for (const auto& [at, cell] : grid.cells) {
    (void)cell;
    if (at.first > grid.maxCols || at.second > grid.maxRows)
      return failure(sizeLine, "size leaves out a cell given before it");
  }
  GridParseResult ok;
  ok.grid = std::move(grid);
  return ok;
}

std::string writeGridText(const GridData& grid) {
  std::string out = std::string(kMagic) + " 1\n";
  out += "size " + std::to_string(grid.maxCols) + " " + std::to_string(grid.maxRows) + "\n";
  // The format has no line for a name or a size alone, so a font missing either is left out; an
  // unset bold is written as 0.
  if (grid.fontName && grid.fontSize)
    out += "font " + number(*grid.fontSize) + " " + (grid.fontBold.value_or(false) ? "1" : "0") +
           " " + *grid.fontName + "\n";
  for (const auto& [col, w] : grid.colWidths)
    out += "colwidth " + std::to_string(col) + " " + number(w) + "\n";
  for (const auto& [row, h] : grid.rowHeights)
    out += "rowheight " + std::to_string(row) + " " + number(h) + "\n";
  // Row by row, left to right, as a person reads the grid.
  std::map<std::pair<int, int>, const std::string*> byRow;
  // The key is turned round to (row, column) so that the map sorts by row first: cell (2, 1) is
  // written before cell (1, 2). The pointers refer to the texts inside grid.
  for (const auto& [at, text] : grid.cells) byRow[{at.second, at.first}] = &text;
  for (const auto& [at, text] : byRow)
    out += "cell " + std::to_string(at.second) + " " + std::to_string(at.first) + " " +
           escape(*text) + "\n";
  return out;
}

GridParseResult readGridFile(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return failure(0, "file not found");
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return failure(0, "file cannot be read");
  return parseGridText(content.str());
}

bool writeGridFile(const std::string& nativePath, const GridData& grid) {
  std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << writeGridText(grid);
  // Flushing here lets a failed write show in the result; left to the destructor, it would go
  // unreported.
  return static_cast<bool>(out.flush());
}

}  // namespace forms
