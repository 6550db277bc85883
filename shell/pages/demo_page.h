#pragma once
// A demonstration page as text: a list of lines, each line a list of text
// runs (in a colour, maybe underlined or raised as an exponent by twips x
// YFactor), with the page's empty lines, moves of the print position and its
// font changes. A program builds its pages as data (tested alone) and the
// demonstration frame prints them.

#include <string>
#include <vector>

#include "shell/pages/text_run.h"

namespace shell {

class PageSurface;

struct DemoLine {
  enum class Kind {
    Text,     // the runs, then a line end
    Empty,    // an empty line
    Gap,      // the print position down by `gap` twips x YFactor (up when negative)
    Centred,  // the runs centred on the window, at `points` (x FontFactor)
  };
  Kind kind = Kind::Text;
  TextRuns runs;
  // Blanks put before the runs so that they start under the end of this text
  // (the continuation of a note); empty: no such indentation.
  std::string alignUnder;
  double points = 0;  // 0: the page's body size; else this size for the line
  double gap = 0;
  bool scaled = true;  // `points` times FontFactor
};

struct DemoPageText {
  std::vector<DemoLine> lines;
};

// The lines' texts joined as printed (blanks included, each line one text;
// the moves of the print position left out), for tests and the transcript.
std::vector<std::string> DemoPageLines(const DemoPageText& page);

// Prints the page at the surface's print position, line by line, in the
// surface's font; a line with its own size goes back to `bodyPoints` after.
// With a `bottom` (pixels of the surface, above the window's buttons), a page
// that would run below it is printed tighter: its gaps and empty lines
// shrink first, down to none, and where its lines alone are still too tall
// its type shrinks (by quarter points, to no less than 6 points), so that
// every line stands above `bottom`.
void PrintDemoPage(PageSurface& surface, const DemoPageText& page, double bodyPoints,
                   double bottom = 0);

// The height (pixels) the page takes when printed with its gaps and empty
// lines at `gapShare` of their height and its type at `typeShare` of its size.
double DemoPageHeight(PageSurface& surface, const DemoPageText& page, double bodyPoints,
                      double gapShare = 1, double typeShare = 1);

}  // namespace shell
