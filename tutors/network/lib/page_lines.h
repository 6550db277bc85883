#pragma once
// A printed page as data, for the network tutors' pages: lines of the
// shell's text runs placed at text columns or at x positions noted earlier
// on the page, with the moves down between lines, the tutor headings and the
// places where a network drawing goes. A tutor builds its lecture, hints,
// solutions, explanations and demonstration screens as pages from its
// problem's numbers, without windows, and its windows print them through the
// family's printer (page_printer.h), which asks the tutor only for its
// drawings.

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"

namespace network::pages {

// Console colours (QBColor numbers) of the pages.
inline constexpr int kBlack = 0;
inline constexpr int kDarkBlue = 1;
inline constexpr int kCyan = 3;
inline constexpr int kBlue = 9;
inline constexpr int kLightRed = 12;
inline constexpr int kMagenta = 13;
// Pure red (RGB 255, 0, 0) where a page asks for it rather than console 12.
inline constexpr int kPureRed = 112;

// The faces the pages print in; a face stays in force for the runs after
// it, as the pages print.
inline constexpr const char* kSans = "MS Sans Serif";
inline constexpr const char* kCourier = "Courier New";
inline constexpr const char* kSerif = "MS Serif";

// The colour of a page colour: a palette colour, or pure red.
inline forms::Color Ink(int colour) {
  return colour == kPureRed ? forms::RGB(255, 0, 0) : forms::QBColor(colour);
}

// A text run of the page (a size before the font factor, raised by pixels)
// and where it starts on its line.
struct PlacedRun : shell::TextRun {
  int column = 0;      // printed from text column n (0: where the line stands)
  int blanks = 0;      // n blank characters printed first
  int keepX = -1;      // the x where the run starts is noted in slot k
  int keepEnd = -1;    // the x where the run ends is noted in slot k
  int atX = -1;        // the run starts at the x of slot k
  int endAtX = -1;     // the run ends at the x of slot k
  double dx = 0;       // pixels x XFactor moved right first
  std::string indent;  // starts the printed width of this text further right (of `column`,
                       // the noted x or `indentFrom`)
  int indentFrom = 0;  // with `indent`: from text column n's x on the same line (no new line)
};

// A drawing of a page, by the tutor's own number (0: none). A drawing in a
// box goes in the window's drawing box, sized and drawn by the tutor;
// another is drawn on the page itself.
struct PageDrawing {
  int id = 0;
  bool inBox = false;
  friend constexpr bool operator==(const PageDrawing&, const PageDrawing&) = default;
};
inline constexpr PageDrawing kNoDrawing{};

// Where a drawing goes: left = the print x (FromPrint), a noted x (FromSlot)
// or a text column's x (FromColumn), plus drawX; centred in the window
// (Centred; the text margin slot 30 becomes its left + 25) or between drawX
// and the right edge (CentredRight), or at left drawX (Fixed). Top = the
// print y + drawY, or drawY when drawTopFixed.
enum class DrawPlace { FromPrint, FromSlot, FromColumn, Centred, CentredRight, Fixed };
inline constexpr int kMarginSlot = 30;

struct Line {
  double gap = 0;  // moved down before the line (pixels x YFactor; twips x YFactor on the demo)
  std::vector<PlacedRun> runs;  // none: an empty line
  bool ends = true;             // false: the next line goes on where this one stops
  bool centred = false;         // the runs as one text centred in the window
  // A heading through the tutor heading rule: runs[0]'s text in
  // `headingSize` points and palette colour `headingColour`, a blank line
  // after when asked.
  bool heading = false;
  double headingSize = 0;
  int headingColour = kBlue;
  bool blankAfter = false;
  // A drawing placed after the line's text (see DrawPlace).
  PageDrawing drawing = kNoDrawing;
  DrawPlace place = DrawPlace::FromPrint;
  double drawX = 0, drawY = 0;  // pixels at the design size (x XFactor, x YFactor)
  int drawSlot = -1;            // FromSlot: the slot whose x the drawing starts from
  int drawColumn = 0;           // FromColumn: the text column ...
  std::string drawIndent;       // ... plus the printed width of this text
  bool drawTopFixed = false;    // drawY from the window's top, not from the print position
  // Before the line, the print position moves to the drawing's bottom plus
  // this many pixels x YFactor (negative: it stays).
  double belowDrawing = -1;
};

struct Page {
  std::string caption;
  std::vector<Line> lines;
  double bodySize = 9.75;  // points before the font factor
};

// Builders that keep the page texts short.
inline PlacedRun T(std::string text, int colour = kBlack) {
  PlacedRun r;
  r.text = std::move(text);
  r.colour = Ink(colour);
  return r;
}
inline PlacedRun U(std::string text, int colour = kBlack) {
  PlacedRun r = T(std::move(text), colour);
  r.underline = true;
  return r;
}
inline PlacedRun At(int column, std::string text, int colour = kBlack) {
  PlacedRun r = T(std::move(text), colour);
  r.column = column;
  return r;
}
inline PlacedRun Indented(int column, std::string indent, std::string text, int colour = kBlack) {
  PlacedRun r = T(std::move(text), colour);
  r.indentFrom = column;
  r.indent = std::move(indent);
  return r;
}
inline PlacedRun Keep(PlacedRun r, int slot) {
  r.keepX = slot;
  return r;
}
inline PlacedRun AtSlot(int slot, std::string text, int colour = kBlack) {
  PlacedRun r = T(std::move(text), colour);
  r.atX = slot;
  return r;
}
inline PlacedRun InFace(PlacedRun r, const char* face) {
  r.face = face;
  return r;
}
inline Line L(std::vector<PlacedRun> runs, double gap = 0) {
  Line l;
  l.runs = std::move(runs);
  l.gap = gap;
  return l;
}
inline Line Col(int column, std::string text, int colour = kBlack, double gap = 0) {
  return L({At(column, std::move(text), colour)}, gap);
}
inline Line Blank() { return Line{}; }
// A line that only places a drawing (the next line goes on where it stands).
inline Line DrawingAt(PageDrawing d, DrawPlace place, double x, double y, bool topFixed) {
  Line l;
  l.ends = false;
  l.drawing = d;
  l.place = place;
  l.drawX = x;
  l.drawY = y;
  l.drawTopFixed = topFixed;
  return l;
}
inline Line Heading(std::string text, double size, int colour = kBlue, bool blankAfter = false,
                    double gap = 0) {
  Line l;
  l.runs = {T(std::move(text), colour)};
  l.heading = true;
  l.headingColour = colour;
  l.headingSize = size;
  l.blankAfter = blankAfter;
  l.gap = gap;
  return l;
}

// The page's text, one printed line a line (runs joined; a line that does
// not end continues on the next), for the transcript and the tests.
std::string PageText(const Page& page);
// The printed lines.
std::vector<std::string> PageLines(const Page& page);

}  // namespace network::pages
