/*
 * Prints text at columns, spaces lines and finds places for arc labels on a page surface. The
 * helpers work from the page's current position, type and colour, so the order of calls matters.
 * They also share one spacing value, which PrintClosingUp lowers for a second printing and Blank
 * reads.
 */
#include "tutors/network/lib/tutor_page_kit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/forms/types.h"
#include "shell/pages/page_printers.h"
#include "shell/pages/run_writer.h"
#include "tutors/network/lib/painter.h"

namespace network {

using shell::PageSurface;

void Ink(PageSurface& page, int colour) { page.Color(shell::PaletteColor(colour)); }

void Col(PageSurface& page, int column, std::string_view text, ColumnWrap wrap) {
  page.Tab(column);
  if (wrap == ColumnWrap::AtLastBlank) {
    // In the colour the page prints in, going on at the column.
    shell::RunWriting how;
    how.wrap = shell::RunWrap::AtLastBlank;
    how.after = page.Color();
    shell::PrintRun(page, shell::Run(std::string(text), forms::fromQColor(page.Color())), how);
    page.EndLine();
    return;
  }
  page.PrintLine(text);
}

void ColPart(PageSurface& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
}

// Tabs from the left edge, so the answer does not depend on how far along the line printing has
// got, then puts the old position back.
double ColumnX(PageSurface& page, int column) {
  const double x = page.X(), y = page.Y();
  page.X(0);
  page.Tab(column);
  const double cx = page.X();
  page.MoveTo(x, y);
  return cx;
}

namespace {
double blankShare = 1;
}  // namespace

void Blank(PageSurface& page, int lines) {
  for (int i = 0; i < lines; ++i) {
    const double step = page.LineHeight();
    page.EndLine();
    // With a share of 0.5 and a line height of 16, the position goes back up 8 after the line
    // ends.
    if (blankShare < 1) page.Y(page.Y() - step * (1 - blankShare));
  }
}

double BlankLineShare() { return blankShare; }

// The callback may run twice, so whatever it does besides printing must bear repeating. The second
// printing is not measured again.
void PrintClosingUp(PageSurface& page, double foot, double fromX,
                    const std::function<void()>& print) {
  // Saved before the first printing, which may change both.
  const platform::gui::FontSpec font = page.CurrentFont();
  const QColor colour = page.Color();
  print();
  const auto& texts = page.TextExtents();
  if (std::none_of(texts.begin(), texts.end(), [&](const shell::TextExtent& t) {
        return t.rect.bottom() > foot && t.rect.right() > fromX;
      }))
    return;
  page.Cls();
  page.ClearTextExtents();
  page.canvas().setFont(font);
  page.Color(colour);
  // The destructor restores full spacing even if the callback throws.
  struct ClosedUp {
    ClosedUp() { blankShare = 0.5; }
    ~ClosedUp() { blankShare = 1; }
    ClosedUp(const ClosedUp&) = delete;
    ClosedUp& operator=(const ClosedUp&) = delete;
  } closedUp;
  print();
}

void MoveToArcLabel(shell::PageSurface& page, std::string_view label, double x, double y, double x1,
                    double y1, double x2, double y2, const std::vector<Segment>& otherLines) {
  const Segment arc{x1, y1, x2, y2};
  LabelObstacles around;
  around.lines = otherLines;
  around.lines.push_back(arc);
  // The nodes at the arc's ends: a page's arcs stop at or a little short of
  // their circles (of radius 10 x XFactor).
  const double r = 15 * page.XF();
  // At a factor of 1 the boxes reach 15 pixels from the arc's ends, which covers a circle of
  // radius 10 and a small gap.
  for (const auto& [ex, ey] : {std::pair{x1, y1}, std::pair{x2, y2}})
    around.boxes.push_back({ex - r, ey - r, ex + r, ey + r});
  const auto [lx, ly] = ClearLabelPlace(arc, x, y, page.TW(label), page.TH(label), around);
  page.MoveTo(lx, ly);
}

}  // namespace network
