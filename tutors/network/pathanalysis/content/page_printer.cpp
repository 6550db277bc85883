/*
 * Prints a page of data lines on a page surface, run by run, and reports how far right and down
 * the text reached. PrintPage sets the starting font and colour and feeds the lines in order to
 * one Printer. The order matters: a line can use x positions that an earlier run stored in
 * `marks`, can start below the last box drawing, and prints in the face an earlier run set.
 */
#include "tutors/network/pathanalysis/content/page_printer.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/forms/types.h"
#include "shell/pages/page_printers.h"
#include "shell/pages/run_writer.h"

namespace pathanalysis::content {

namespace {

struct Printer {
  shell::PageSurface& p;
  const PageDrawings& drawings;
  double gapScale;
  double xf, yf, ff;
  std::array<double, 40> marks{};
  double boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
  bool boxPlaced = false;
  PrintedExtent extent;

  double lineStart = -1;  // where the line's first run began

  // Finds the column's x by tabbing from the left edge, then puts the print position back.
  double columnX(int column) {
    const double x = p.X(), y = p.Y();
    p.X(0);
    p.Tab(column);
    const double cx = p.X();
    p.MoveTo(x, y);
    return cx;
  }

  // Slots run from 0 to 39; one that has not been noted yet reads 0.
  double slot(int k) const { return marks[static_cast<std::size_t>(k)]; }
  void note(int k, double x) { marks[static_cast<std::size_t>(k)] = x; }

  void run(const PlacedRun& r) {
    // A face stays in force for the runs after it.
    if (!r.face.empty()) p.FontName(r.face);
    {
      // The run is placed in its own font: its blanks, columns and widths.
      const shell::RunStyle style(p, r);
      // The order of these steps counts: a slot replaces the column, the indent and dx add to it,
      // and an end slot overrides them all. With the end slot at 100 and a text 30 wide, the run
      // starts at 70.
      if (r.blanks > 0) p.Print(std::string(static_cast<std::size_t>(r.blanks), ' '));
      if (r.column > 0) p.Tab(r.column);
      if (r.indentFrom > 0) p.X(columnX(r.indentFrom));
      if (r.atX >= 0) p.X(slot(r.atX));
      if (!r.indent.empty()) p.X(p.X() + p.TW(r.indent));
      if (r.dx != 0) p.X(p.X() + r.dx * xf);
      if (r.endAtX >= 0) p.X(slot(r.endAtX) - p.TW(r.text));
      if (r.keepX >= 0) note(r.keepX, p.X());
      if (lineStart < 0) lineStart = p.X();
      // A text that would pass the surface's right edge goes on under the
      // line's start from its last blank that fits (the faces of this
      // platform are a little wider than the design's).
      shell::RunWriting wrap;
      wrap.wrap = shell::RunWrap::AtLastBlank;
      wrap.continueAt = lineStart;
      shell::PrintRunText(p, r, wrap);
      if (!r.text.empty() && r.text.find_first_not_of(' ') != std::string::npos) {
        // Trailing blanks do not count towards the extent: their width is taken off the end
        // position.
        const std::size_t last = r.text.find_last_not_of(' ');
        const double right = p.X() - p.TW(r.text.substr(last + 1));
        extent.right = std::max(extent.right, right);
        extent.bottom = std::max(extent.bottom, p.Y() - r.raise + p.TH(r.text));
      }
      if (r.keepEnd >= 0) note(r.keepEnd, p.X());
    }
  }

  // The print position is restored at the end, so a drawing takes no room in the text; a line that
  // must clear a box uses belowDrawing.
  void drawing(const Line& l) {
    const double x = p.X(), y = p.Y();
    const bool box = l.drawing == Drawing::BoxCriticalPath ||
                     l.drawing == Drawing::BoxStudentSelection ||
                     l.drawing == Drawing::BoxBackwards;
    double width = 0, height = 0;
    if (box && drawings.boxSize) std::tie(width, height) = drawings.boxSize(l.drawing);
    double left = x + l.drawX * xf;
    switch (l.place) {
      case DrawPlace::FromSlot:
        left = slot(l.drawSlot) + l.drawX * xf;
        break;
      case DrawPlace::FromColumn:
        left = columnX(l.drawColumn) + p.TW(l.drawIndent) + l.drawX * xf;
        break;
      case DrawPlace::Centred:
        left = (p.Width() - width) / 2;
        note(kMarginSlot, left + 25 * xf);
        break;
      case DrawPlace::CentredRight: {
        // Centres the box in the strip right of `o`: on a surface 900 wide, with `o` 300 and a box
        // 200 wide, left is 300 + (900 - 300 - 200) / 2 = 500.
        const double o = xf * (p.At(1.05f) ? 387 : l.drawX);
        left = o + (p.Width() - o - width) / 2;
        break;
      }
      case DrawPlace::Fixed:
        left = l.drawX * xf;
        break;
      case DrawPlace::FromPrint:
        break;
    }
    // A drawing never starts left of the surface (it would be cut).
    const double top = (l.drawTopFixed || l.place == DrawPlace::Fixed ? 0 : y) + l.drawY * yf;
    left = std::max(0.0, left);
    {
      // The drawing keeps the page's font and colour.
      const shell::FontKeeper keep(p, false);
      const QColor colour = p.Color();
      if (box) {
        boxLeft = left, boxTop = top, boxWidth = width, boxHeight = height;
        boxPlaced = true;
        if (drawings.drawBox) drawings.drawBox(l.drawing, left, top);
      } else if (drawings.drawOnPage) {
        drawings.drawOnPage(l.drawing, left, top);
      }
      p.Color(colour);
    }
    p.MoveTo(x, y);
  }

  void line(const Line& l) {
    // A box at 100 that is 200 high, with belowDrawing 10 and yf 1, puts the line at 310, and the
    // gap is added after that. Until a box is placed, belowDrawing is ignored.
    if (l.belowDrawing >= 0 && boxPlaced) p.Y(boxTop + boxHeight + l.belowDrawing * yf);
    if (l.gap != 0) p.Y(p.Y() + l.gap * gapScale);
    if (l.heading && !l.runs.empty()) {
      // Only the first run of a heading is printed, and the line returns before EndLine.
      const double top = p.Y();
      const PlacedRun& r = l.runs[0];
      shell::PrintTutorHeading(p, r.text, l.headingSize, l.headingColour, l.blankAfter);
      extent.bottom = std::max(extent.bottom, top + p.TH(r.text));
      if (l.drawing != Drawing::None) drawing(l);
      return;
    }
    if (l.centred) {
      // The whole line is measured before its first run prints, at that run's size; then the old
      // size returns.
      const double size = p.CurrentFont().size;
      std::string all;
      for (const PlacedRun& r : l.runs) all += r.text;
      if (!l.runs.empty() && l.runs[0].points > 0) p.FontSize(l.runs[0].points * ff);
      p.X((p.Width() - p.TW(all)) / 2);
      p.FontSize(size);
    }
    for (const PlacedRun& r : l.runs) run(r);
    if (l.drawing != Drawing::None) drawing(l);
    // A line without `ends` shares its start with the next one, so wrapped text keeps returning to
    // the same x until a line ends.
    if (l.ends) {
      p.EndLine();
      lineStart = -1;
    }
  }
};

}  // namespace

PrintedExtent PrintPage(shell::PageSurface& surface, const Page& page, const PageDrawings& drawings,
                        double gapScale) {
  Printer p{surface, drawings, gapScale, surface.XF(), surface.YF(), surface.FF()};
  surface.FontSize(page.bodySize * surface.FF());
  surface.FontName("MS Sans Serif");
  surface.Color(shell::pagecolor::black);
  for (const Line& l : page.lines) p.line(l);
  return p.extent;
}

}  // namespace pathanalysis::content
