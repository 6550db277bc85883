/*
 * Walks the lines in order and turns each into position changes and printed runs on the page. The
 * type size, the print position and the remembered x carry over from one line to the next, so a
 * screen's list has to be printed whole and in its own order.
 */
#include "tutors/bomplanner/demo/demo_narration.h"

#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"

namespace bomplanner::demo {

void PrintNarration(shell::PageSurface& page, const std::vector<Line>& lines, double fontFactor,
                    const NarrationPlace& place, double typeScale) {
  page.FontSize(TypeSize(Type::Body, fontFactor) * typeScale);
  double remembered = 0;
  for (const Line& line : lines) {
    if (line.type != Type::Keep) page.FontSize(TypeSize(line.type, fontFactor) * typeScale);
    // Has to come before the switch: the two icon cases set an absolute y, which replaces any move
    // down made here.
    if (line.down != 0) page.Y(page.Y() + line.down * page.YF() * place.unitsToPixels);
    switch (line.start) {
      case Start::Left:
        page.X(0);
        break;
      case Start::Centred:
        page.X(page.Width() / 2.0 -
               page.TW(line.centreOn.empty() ? shell::RunsText(line.runs) : line.centreOn) / 2.0);
        break;
      case Start::Column:
        page.Tab(line.column);
        break;
      case Start::Remembered:
        page.X(remembered);
        break;
      case Start::AtIcon: {
        const std::size_t i = static_cast<std::size_t>(line.icon);
        // The text is lowered by 0.3 of icon 2's height, whichever icon it stands by.
        page.MoveTo(0, place.iconTops[i] + 0.3 * place.iconHeights[2]);
        page.Tab(line.column);
        break;
      }
      case Start::BelowIcons:
        page.MoveTo(0, place.iconTops[2] + place.iconHeights[2]);
        break;
    }
    if (!line.indentBy.empty()) page.X(page.X() + page.TW(line.indentBy));
    for (std::size_t i = 0; i < line.runs.size(); ++i) {
      // Taken before the run prints, so a later Remembered line begins exactly under this run.
      if (static_cast<int>(i) == line.remember) remembered = page.X();
      shell::PrintRun(page, line.runs[i]);
    }
    page.EndLine();
  }
}

}  // namespace bomplanner::demo
