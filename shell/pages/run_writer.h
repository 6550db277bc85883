#pragma once
// The writer of text runs (shell/pages/text_run.h) on the page surface: each run
// at the print position in its colour and font changes, the font and the
// colour put back after it, the line ended where a run ends it; wrapped at
// the surface's right edge where a page asks for it, in one of the two ways
// the tutors' pages wrap; and the marks of a page (symbols, icons) drawn
// and measured by the page's own hooks.

#include <QColor>
#include <functional>

#include "shell/pages/page_colors.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/text_run.h"

namespace forms {
class Surface;
}

namespace shell {

// How a text too wide for the rest of the line goes on.
enum class RunWrap {
  None,  // it runs on past the edge
  // A run's text goes on from its last blank that fits, on the next line at
  // `continueAt`; a text that has no such blank runs on.
  AtLastBlank,
  // The runs are laid out word by word (a word may span runs, a mark is a
  // word of its own): a word that would pass the edge starts the next line
  // at `continueAt`, unless it is the first of its line; each part of a
  // word prints on its own. A line with a mark taller than the line stands
  // apart from its neighbours by half the difference (RunMarks::height).
  Words,
  // The same, but a line is measured and printed a phrase at a time (a
  // run's words on the line as one text, the blanks between runs moved
  // over); a line with a mark stands lower by what the mark's drawing
  // reaches above the line and the next one by what it reaches below. The
  // position ends at the start of the first line's place, under the last line.
  Phrases,
};

// A page's marks: what the writer asks of each mark it meets. The raised
// comma (shell::RaisedComma) the writer draws itself.
struct RunMarks {
  // Draws the mark with its left at the print position on the line; the
  // writer then moves the position on by `advance`, when there is one.
  std::function<void(PageSurface&, const TextRun&)> draw;
  // How wide the mark stands (for the line's wrapping) and how far it moves
  // the print position on; without `advance`, as far as drawing it moved it.
  std::function<double(PageSurface&, const TextRun&)> width;
  std::function<double(PageSurface&, const TextRun&)> advance;
  // How tall the mark is (RunWrap::Words): a line with a mark taller than
  // the line stands apart from the lines above and below by half the
  // difference, so that the mark, centred on it, covers neither.
  std::function<double(PageSurface&, const TextRun&)> height;
};

// How the writer prints the raised comma (shell::RaisedComma). By default
// it is 13.5/9.75 of the type in force, 5 pixels up, and the type in force
// comes back after it.
struct RaisedCommaStyle {
  // Its size in design points (scaled as TextRun::points); 0: the default.
  double points = 0;
  // How far it stands above the line, in the writer's unit of raising;
  // below 0: 5 pixels.
  double raise = -1;
  // The size in design points the type is left at after it; 0: the type in
  // force before.
  double after = 0;
};

struct RunWriting {
  RunWrap wrap = RunWrap::None;
  // The right edge wrapped text keeps to (pixels of the surface); below 0:
  // the surface's width less 2.
  double right = -1;
  // Where a wrapped line goes on (pixels); below 0: where the first run began.
  double continueAt = -1;
  // Pixels a unit of TextRun::raise and TextRun::down stands for (1: pixels).
  double raiseUnit = 1;
  // Pixels a unit of TextRun::gap stands for (1: pixels).
  double gapUnit = 1;
  // Points a design point of TextRun::points stands for; below 0 the
  // surface's font factor.
  double pointsScale = -1;
  // A run that ends its line ends it in its own font (the line as high as
  // the run's type, as a form ends a line printed in a font set for it);
  // otherwise in the page's font.
  bool endInRunFont = false;
  // The colour the writer leaves after each run.
  QColor after = pagecolor::black;
  RunMarks marks;
  RaisedCommaStyle comma;
};

// A run's font changes and colour on the surface while it lives; then the
// font as it was and the colour `how.after`. For a page that places a run
// itself (its text columns and blanks measured in the run's font).
class RunStyle {
 public:
  RunStyle(PageSurface& page, const TextRun& run, const RunWriting& how = {});
  ~RunStyle();
  RunStyle(const RunStyle&) = delete;
  RunStyle& operator=(const RunStyle&) = delete;

 private:
  PageSurface& page_;
  platform::gui::FontSpec font_;
  QColor after_;
};

// Prints a run's text (or draws its mark) in the surface's present font and
// colour, raised as the run asks and wrapped as `how` asks (RunWrap::None
// or AtLastBlank), without its line end.
void PrintRunText(PageSurface& page, const TextRun& run, const RunWriting& how = {});

// Prints one run at the print position (moved by the run's gap and down
// first) and leaves the position behind it (on the next line when the run
// ends its line).
void PrintRun(PageSurface& page, const TextRun& run, const RunWriting& how = {});
// Prints the runs one after the other; with RunWrap::Words and Phrases the
// whole list is laid out in lines first and the position ends at the start
// of the line after the last.
void PrintRuns(PageSurface& page, const TextRuns& runs, const RunWriting& how = {});
// The same on a form or picture box, at its print position: on a page
// surface over its drawing surface, with the shell's factors. The form's own
// font and colour settings are left as they were.
void PrintRun(forms::Surface& surface, const TextRun& run, const RunWriting& how = {});
void PrintRuns(forms::Surface& surface, const TextRuns& runs, const RunWriting& how = {});
// How far the runs move the print position on, each in its own font.
double RunsWidth(PageSurface& page, const TextRuns& runs, const RunWriting& how = {});

}  // namespace shell
