/*
 * Prints a page held as data, lines made of runs of text, onto a form, using the form's own print
 * position and font as the cursor. PrintPage sets the body font and hands the lines in order to
 * one Printer, which places and prints the runs and calls back to the caller for drawings. The
 * Printer carries state from line to line: remembered x positions, the place of the latest box and
 * the extent of the printed text. The order of the lines therefore matters, since a run can start
 * at a position that an earlier run stored.
 */
#include "tutors/pathanalysis/content/page_printer.h"

#include <algorithm>
#include <array>

#include "shell/state.h"

namespace pathanalysis::content {

namespace {

const char* faceName(Face f) {
  switch (f) {
    case Face::Courier:
      return "Courier New";
    case Face::Serif:
      return "MS Serif";
    default:
      return "MS Sans Serif";
  }
}

// The tutor heading rule: size x FontFactor (12 becomes 24 at 1.6 and 18 at
// 1.28), underlined and bold, at column 4, a blank line after when asked;
// the former size and colour back.
void printHeading(forms::Form& w, const std::string& text, double size, int colour,
                  bool blankAfter) {
  const float ff = shell::state().FontFactor;
  const float former = w.FontSize();
  const forms::Color colourBefore = w.ForeColor();
  const bool boldBefore = w.FontBold();
  float points = static_cast<float>(size * ff);
  // At these two factors the product would give 19.2 and 15.36 points, so the sizes are set
  // outright. The comparison is exact, so any other factor keeps the product.
  if (size == 12 && ff == 1.6f) points = 24;
  if (size == 12 && ff == 1.28f) points = 18;
  w.FontSize(points);
  w.FontUnderline(true);
  w.FontBold(true);
  w.ForeColor(forms::QBColor(colour));
  w.Tab(4);
  w.Print(text);
  if (blankAfter) w.Print();
  // Underlining is switched off rather than put back; bold, size and colour return to what they
  // were on entry.
  w.FontUnderline(false);
  w.FontBold(boldBefore);
  w.FontSize(former);
  w.ForeColor(colourBefore);
}

// One Printer serves one page. It is built as an aggregate from its first six members, so their
// order must match the braces in PrintPage; the rest start from their defaults, and nothing
// carries over to the next page.
struct Printer {
  forms::Form& w;
  const PageDrawings& drawings;
  double gapScale;
  float xf, yf, ff;
  // The x positions runs store with keepX or keepEnd and read with atX or endAtX. Slots run from 0
  // to 39, and one not yet written reads 0, the left edge.
  std::array<double, 40> marks{};
  double boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
  // Until a box has been drawn, a line's belowDrawing has nothing to refer to and is ignored.
  bool boxPlaced = false;
  PrintedExtent extent;

  double lineStart = -1;  // where the line's first run began

  // A text that would pass the window's right edge goes on under the line's
  // start from its last blank that fits (the faces of this platform are a
  // little wider than the design's).
  void printWrapped(const std::string& text) {
    const double right = w.ScaleWidth() - 2;
    std::string rest = text;
    while (w.CurrentX() + w.TextWidth(rest) > right) {
      std::size_t cut = rest.find_last_of(' ');
      // Steps left from blank to blank until the part before it fits. The test for 0 must come
      // before cut - 1, which would wrap round.
      while (cut != std::string::npos && cut > 0 &&
             w.CurrentX() + w.TextWidth(rest.substr(0, cut)) > right)
        cut = rest.find_last_of(' ', cut - 1);
      // Without a usable blank, or with only blanks before it, the loop ends and the rest is
      // printed whole, even past the edge. This also keeps the loop from running forever on one
      // long word.
      if (cut == std::string::npos || cut == 0 ||
          rest.substr(0, cut).find_first_not_of(' ') == std::string::npos)
        break;
      w.PrintPart(rest.substr(0, cut));
      const double start = lineStart < 0 ? 0 : lineStart;
      w.Print();
      w.CurrentX(start);
      rest = rest.substr(cut + 1);
    }
    w.PrintPart(rest);
  }

  // Finds a column's x by letting Tab move there and reading the position back. Starting from 0
  // makes the result independent of how much of the line is printed, and the former position is
  // restored.
  double columnX(int column) {
    const double x = w.CurrentX(), y = w.CurrentY();
    w.CurrentX(0);
    w.Tab(column);
    const double cx = w.CurrentX();
    w.CurrentX(x);
    w.CurrentY(y);
    return cx;
  }

  void run(const Run& r, float bodySize) {
    // The face is not put back after the run, so Face::Same means the face the last run chose.
    if (r.face != Face::Same) w.FontName(faceName(r.face));
    const float size = w.FontSize();
    if (r.size > 0) w.FontSize(static_cast<float>(r.size * ff));
    w.FontUnderline(r.underline);
    if (r.bold) w.FontBold(true);
    w.ForeColor(PageColour(r.colour));
    // The placing steps work in sequence: column, indentFrom, atX and endAtX set the position and
    // override what came before, while blanks, indent and dx add to it. Font settings come first
    // because the text widths depend on them.
    if (r.blanks > 0) w.PrintPart(std::string(static_cast<std::size_t>(r.blanks), ' '));
    if (r.column > 0) w.Tab(r.column);
    if (r.indentFrom > 0) w.CurrentX(columnX(r.indentFrom));
    if (r.atX >= 0) w.CurrentX(marks[static_cast<std::size_t>(r.atX)]);
    if (!r.indent.empty()) w.CurrentX(w.CurrentX() + w.TextWidth(r.indent));
    if (r.dx != 0) w.CurrentX(w.CurrentX() + r.dx * xf);
    // Right-aligns the text at the mark: with the mark at 200 and a text 30 wide, printing starts
    // at 170.
    if (r.endAtX >= 0) w.CurrentX(marks[static_cast<std::size_t>(r.endAtX)] - w.TextWidth(r.text));
    if (r.keepX >= 0) marks[static_cast<std::size_t>(r.keepX)] = w.CurrentX();
    if (lineStart < 0) lineStart = w.CurrentX();
    const double y = w.CurrentY();
    if (r.lift != 0) w.CurrentY(y + r.lift);
    printWrapped(r.text);
    // Runs of blanks alone do not widen the extent, and trailing blanks are taken off: "ab  "
    // counts only as far as the b.
    if (!r.text.empty() && r.text.find_first_not_of(' ') != std::string::npos) {
      const std::size_t last = r.text.find_last_not_of(' ');
      const double right = w.CurrentX() - w.TextWidth(r.text.substr(last + 1));
      extent.right = std::max(extent.right, right);
      extent.bottom = std::max(extent.bottom, w.CurrentY() + w.TextHeight(r.text));
    }
    if (r.lift != 0) w.CurrentY(y);
    if (r.keepEnd >= 0) marks[static_cast<std::size_t>(r.keepEnd)] = w.CurrentX();
    if (r.size > 0) w.FontSize(size);
    (void)bodySize;
    w.FontUnderline(false);
    if (r.bold) w.FontBold(false);
    w.ForeColor(forms::vbBlack);
  }

  void drawing(const Line& l) {
    const double x = w.CurrentX(), y = w.CurrentY();
    const bool box = l.drawing == Drawing::BoxCriticalPath ||
                     l.drawing == Drawing::BoxStudentSelection ||
                     l.drawing == Drawing::BoxBackwards;
    double width = 0, height = 0;
    // Without a boxSize callback the size stays 0 by 0, so a centred box would start at the middle
    // of the window.
    if (box && drawings.boxSize) std::tie(width, height) = drawings.boxSize(l.drawing);
    double left = x + l.drawX * xf;
    switch (l.place) {
      case DrawPlace::FromSlot:
        left = marks[static_cast<std::size_t>(l.drawSlot)] + l.drawX * xf;
        break;
      case DrawPlace::FromColumn:
        left = columnX(l.drawColumn) + w.TextWidth(l.drawIndent) + l.drawX * xf;
        break;
      case DrawPlace::Centred:
        left = (w.ScaleWidth() - width) / 2;
        // Leaves a mark 25 units inside the box's left edge, so later runs can line up with the
        // centred box.
        marks[kMarginSlot] = left + 25 * xf;
        break;
      case DrawPlace::CentredRight: {
        // Centres the box between the offset o and the right edge: in a window 600 wide, with o at
        // 300 and a box 100 wide, left is 400. At factor 1.05 the offset 387 replaces the line's
        // own.
        const double o = xf * (ff == 1.05f ? 387 : l.drawX);
        left = o + (w.ScaleWidth() - o - width) / 2;
        break;
      }
      case DrawPlace::Fixed:
        left = l.drawX * xf;
        break;
      case DrawPlace::FromPrint:
        break;
    }
    // A drawing never starts left of the window (it would be cut).
    const double top = (l.drawTopFixed || l.place == DrawPlace::Fixed ? 0 : y) + l.drawY * yf;
    left = std::max(0.0, left);
    if (box) {
      boxLeft = left, boxTop = top, boxWidth = width, boxHeight = height;
      boxPlaced = true;
      if (drawings.drawBox) drawings.drawBox(l.drawing, left, top);
    } else if (drawings.drawOnPage) {
      drawings.drawOnPage(l.drawing, left, top);
    }
    // The print position is put back, so a drawing never moves the text that follows.
    w.CurrentX(x);
    w.CurrentY(y);
  }

  void line(const Line& l, float bodySize) {
    if (l.belowDrawing >= 0 && boxPlaced) w.CurrentY(boxTop + boxHeight + l.belowDrawing * yf);
    if (l.gap != 0) w.CurrentY(w.CurrentY() + l.gap * gapScale);
    if (l.heading && !l.runs.empty()) {
      const double top = w.CurrentY();
      // A heading prints only its first run and ends its own line, so the other runs and the ends
      // flag have no effect.
      printHeading(w, l.runs[0].text, l.headingSize, l.runs[0].colour, l.blankAfter);
      extent.bottom = std::max(extent.bottom, top + w.TextHeight(l.runs[0].text));
      if (l.drawing != Drawing::None) drawing(l);
      return;
    }
    if (l.centred) {
      const float size = w.FontSize();
      // The joined text is measured at the first run's size, since that size is not yet set on the
      // form. The old size then returns, because each run sets its own.
      std::string all;
      for (const Run& r : l.runs) all += r.text;
      if (!l.runs.empty() && l.runs[0].size > 0)
        w.FontSize(static_cast<float>(l.runs[0].size * ff));
      w.CurrentX((w.ScaleWidth() - w.TextWidth(all)) / 2);
      w.FontSize(size);
    }
    for (const Run& r : l.runs) run(r, bodySize);
    if (l.drawing != Drawing::None) drawing(l);
    // A line without ends leaves the position and lineStart alone, so the next Line continues on
    // the same row.
    if (l.ends) {
      w.Print();
      lineStart = -1;
    }
  }
};

}  // namespace

// kPureRed is a marker, not a QBColor number, so it must be caught before the lookup.
forms::Color PageColour(int colour) {
  if (colour == kPureRed) return forms::RGB(255, 0, 0);
  return forms::QBColor(colour);
}

PrintedExtent PrintPage(forms::Form& window, const Page& page, const PageDrawings& drawings,
                        double gapScale) {
  const shell::ShellState& s = shell::state();
  Printer p{window, drawings, gapScale, s.XFactor, s.YFactor, s.FontFactor};
  const float body = static_cast<float>(page.bodySize * s.FontFactor);
  window.FontSize(body);
  window.FontName("MS Sans Serif");
  window.ForeColor(forms::vbBlack);
  for (const Line& l : page.lines) p.line(l, body);
  return p.extent;
}

}  // namespace pathanalysis::content
