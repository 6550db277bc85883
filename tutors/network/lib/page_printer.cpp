#include "tutors/network/lib/page_printer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/page_printers.h"
#include "shell/pages/run_writer.h"
#include "tutors/network/lib/tutor_page_kit.h"

namespace network::pages {

namespace {

struct Printer {
  shell::PageSurface& p;
  const PageDrawings& drawings;
  double gapScale;
  double xf, yf, ff;
  std::array<double, 40> marks{};
  double boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
  bool boxPlaced = false;
  // Where the page's drawings stand, which the lines after them keep clear of.
  std::vector<QRectF> drawn;
  PrintedExtent extent;

  double lineStart = -1;  // where the line's first run began
  // An empty line moves down this part of a line (a page closed up to fit
  // a short window).
  double blankShare = 1;

  double columnX(int column) { return network::ColumnX(p, column); }

  double slot(int k) const { return marks[static_cast<std::size_t>(k)]; }
  void note(int k, double x) { marks[static_cast<std::size_t>(k)] = x; }

  // Moves the print position to where the run starts (in the run's font);
  // its blanks are printed, or only passed over when the line is measured.
  void place(const PlacedRun& r, bool printing) {
    const std::string blanks(static_cast<std::size_t>(std::max(0, r.blanks)), ' ');
    if (printing && !blanks.empty()) p.Print(blanks);
    if (!printing) p.X(p.X() + p.TW(blanks));
    if (r.column > 0) p.Tab(r.column);
    if (r.indentFrom > 0) p.X(columnX(r.indentFrom));
    if (r.atX >= 0) p.X(slot(r.atX));
    if (!r.indent.empty()) p.X(p.X() + p.TW(r.indent));
    if (r.dx != 0) p.X(p.X() + r.dx * xf);
    if (r.endAtX >= 0) p.X(slot(r.endAtX) - p.TW(r.text));
  }

  // Where a line's printed text would lie, without printing it: its left,
  // top, right and bottom (an empty box when it prints nothing).
  QRectF measure(const Line& l) {
    const double x = p.X(), y = p.Y();
    const shell::FontKeeper keep(p);
    double left = 0, right = 0, height = 0;
    bool any = false;
    for (const PlacedRun& r : l.runs) {
      if (!r.face.empty()) p.FontName(r.face);
      const shell::RunStyle style(p, r);
      place(r, false);
      const std::size_t last = r.text.find_last_not_of(' ');
      if (last != std::string::npos) {
        const std::size_t first = r.text.find_first_not_of(' ');
        const double from = p.X() + p.TW(r.text.substr(0, first));
        const double to = p.X() + p.TW(r.text.substr(0, last + 1));
        left = any ? std::min(left, from) : from;
        right = std::max(right, std::min<double>(to, p.Width()));
        height = std::max(height, p.TH(r.text));
        any = true;
      }
      p.X(p.X() + p.TW(r.text));
    }
    p.MoveTo(x, y);
    return any ? QRectF(left, y, right - left, height) : QRectF();
  }

  // A line about to start where it would run into a drawing placed before
  // it goes down below the drawing (a few pixels under its foot).
  void clearOfDrawings(const Line& l) {
    if (drawn.empty()) return;
    for (bool moved = true; moved;) {
      moved = false;
      const QRectF text = measure(l);
      if (text.isEmpty()) return;
      for (const QRectF& d : drawn)
        if (text.intersects(d)) {
          p.Y(d.bottom() + 2 * yf);
          moved = true;
        }
    }
  }

  void run(const PlacedRun& r) {
    // A face stays in force for the runs after it.
    if (!r.face.empty()) p.FontName(r.face);
    {
      // The run is placed in its own font: its blanks, columns and widths.
      const shell::RunStyle style(p, r);
      place(r, true);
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
        const std::size_t last = r.text.find_last_not_of(' ');
        const double right = p.X() - p.TW(r.text.substr(last + 1));
        extent.right = std::max(extent.right, right);
        extent.bottom = std::max(extent.bottom, p.Y() - r.raise + p.TH(r.text));
      }
      if (r.keepEnd >= 0) note(r.keepEnd, p.X());
    }
  }

  // Places the line's drawing from the print position (x, y).
  void drawing(const Line& l, double x, double y) {
    const double px = p.X(), py = p.Y();
    const bool box = l.drawing.inBox;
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
    const double top = (l.drawTopFixed ? 0 : y) + l.drawY * yf;
    left = std::max(0.0, left);
    {
      // The drawing keeps the page's font and colour.
      const shell::FontKeeper keep(p, false);
      const QColor colour = p.Color();
      if (box) {
        QRectF placed(left, top, width, height);
        if (drawings.drawBox) placed = drawings.drawBox(l.drawing, left, top);
        boxLeft = placed.left(), boxTop = placed.top();
        boxWidth = placed.width(), boxHeight = placed.height();
        boxPlaced = true;
        drawn.push_back(placed);
      } else if (drawings.drawOnPage) {
        drawn.push_back(drawings.drawOnPage(l.drawing, left, top));
      }
      p.Color(colour);
    }
    p.MoveTo(px, py);
  }

  void line(const Line& l) {
    if (l.belowDrawing >= 0 && boxPlaced) p.Y(boxTop + boxHeight + l.belowDrawing * yf);
    if (l.gap != 0) p.Y(p.Y() + l.gap * gapScale);
    if (l.heading && !l.runs.empty()) {
      const double top = p.Y();
      const PlacedRun& r = l.runs[0];
      shell::PrintTutorHeading(p, r.text, l.headingSize, l.headingColour, l.blankAfter);
      extent.bottom = std::max(extent.bottom, top + p.TH(r.text));
      if (l.drawing != kNoDrawing) drawing(l, p.X(), p.Y());
      return;
    }
    if (l.centred) {
      const double size = p.CurrentFont().size;
      std::string all;
      for (const PlacedRun& r : l.runs) all += r.text;
      if (!l.runs.empty() && l.runs[0].points > 0) p.FontSize(l.runs[0].points * ff);
      p.X((p.Width() - p.TW(all)) / 2);
      p.FontSize(size);
    }
    if (lineStart < 0 && !l.centred) clearOfDrawings(l);
    for (const PlacedRun& r : l.runs) run(r);
    // A drawing after a line's text stands below the line when the line
    // ends (from where its text ended), beside it when it goes on.
    const bool below = l.ends && std::any_of(l.runs.begin(), l.runs.end(), [](const PlacedRun& r) {
                         return r.text.find_first_not_of(' ') != std::string::npos;
                       });
    const double endX = p.X();
    if (l.drawing != kNoDrawing && !below) drawing(l, p.X(), p.Y());
    if (l.ends) {
      const double step = p.LineHeight();
      p.EndLine();
      if (l.runs.empty() && l.drawing == kNoDrawing) p.Y(p.Y() - step * (1 - blankShare));
      lineStart = -1;
    }
    if (l.drawing != kNoDrawing && below) drawing(l, endX, p.Y());
  }
};

}  // namespace

PrintedExtent PrintPage(shell::PageSurface& surface, const Page& page, const PageDrawings& drawings,
                        double gapScale) {
  PrintedExtent extent;
  // A page that runs past the foot of a window shorter than its design (a
  // window manager's title bar takes its room) closes up its empty lines.
  network::PrintClosingUp(surface, surface.Height(), 0, [&] {
    Printer p{surface, drawings, gapScale, surface.XF(), surface.YF(), surface.FF()};
    p.blankShare = network::BlankLineShare();
    surface.FontSize(page.bodySize * surface.FF());
    surface.FontName("MS Sans Serif");
    surface.Color(shell::pagecolor::black);
    for (const Line& l : page.lines) p.line(l);
    extent = p.extent;
  });
  return extent;
}

}  // namespace network::pages
