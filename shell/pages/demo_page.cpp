#include "shell/pages/demo_page.h"

#include "platform/forms/app.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"

namespace shell {
namespace {

// The runs of a line; an exponent is raised by twips x YFactor.
void PrintLineRuns(PageSurface& page, const TextRuns& runs) {
  RunWriting how;
  how.raiseUnit = page.YF() / forms::twipsPerPixelY();
  PrintRuns(page, runs, how);
}

double LinePoints(const PageSurface& page, const DemoLine& line) {
  return line.scaled ? line.points * page.FF() : line.points;
}

// The smallest type a tightened page is printed in.
constexpr double kLeastPoints = 6;

// How a page is printed: its gaps and empty lines at `gap` of their height,
// its type at `type` of its size.
struct Tightness {
  double gap = 1;
  double type = 1;
};

double GapPixels(const PageSurface& page, const DemoLine& line) {
  return line.gap * page.YF() / forms::twipsPerPixelY();
}

// How tight the page must be to end above `bottom` when it starts at `top`.
Tightness TightnessFor(PageSurface& page, const DemoPageText& text, double body, double top,
                       double bottom) {
  const double room = bottom - top;
  const double loose = DemoPageHeight(page, text, body);
  if (bottom <= 0 || loose <= room) return {};
  const double lines = DemoPageHeight(page, text, body, 0);
  if (lines <= room) return {(room - lines) / (loose - lines), 1};
  Tightness t{0, 1};
  while (body * t.type - 0.25 >= kLeastPoints && DemoPageHeight(page, text, body, 0, t.type) > room)
    t.type = (body * t.type - 0.25) / body;
  return t;
}

}  // namespace

std::vector<std::string> DemoPageLines(const DemoPageText& page) {
  std::vector<std::string> out;
  for (const DemoLine& l : page.lines) {
    if (l.kind == DemoLine::Kind::Gap) continue;
    std::string text = l.alignUnder.empty() ? "" : std::string(l.alignUnder.size(), ' ');
    // An exponent after a caret.
    for (const TextRun& r : l.runs) text += (r.raise != 0 ? "^" : "") + r.text;
    out.push_back(text);
  }
  return out;
}

double DemoPageHeight(PageSurface& page, const DemoPageText& text, double bodyPoints,
                      double gapShare, double typeShare) {
  double height = 0;
  for (const DemoLine& line : text.lines) {
    switch (line.kind) {
      case DemoLine::Kind::Empty:
        page.FontSize(bodyPoints * typeShare);
        height += page.LineHeight() * gapShare;
        break;
      case DemoLine::Kind::Gap: {
        // A move up (an exponent's way back) is kept whole.
        const double gap = GapPixels(page, line);
        height += gap > 0 ? gap * gapShare : gap;
        break;
      }
      case DemoLine::Kind::Centred:
      case DemoLine::Kind::Text:
        page.FontSize((line.points > 0 ? LinePoints(page, line) : bodyPoints) * typeShare);
        height += page.LineHeight();
        break;
    }
  }
  page.FontSize(bodyPoints);
  return height;
}

void PrintDemoPage(PageSurface& page, const DemoPageText& text, double bodyPoints, double bottom) {
  const Tightness tight = TightnessFor(page, text, bodyPoints, page.Y(), bottom);
  const double body = bodyPoints * tight.type;
  page.FontSize(body);
  for (const DemoLine& line : text.lines) {
    switch (line.kind) {
      case DemoLine::Kind::Empty: {
        const double y = page.Y() + page.LineHeight() * tight.gap;
        page.EndLine();
        page.Y(y);
        break;
      }
      case DemoLine::Kind::Gap: {
        const double gap = GapPixels(page, line);
        page.Y(page.Y() + (gap > 0 ? gap * tight.gap : gap));
        break;
      }
      case DemoLine::Kind::Centred: {
        page.FontSize(LinePoints(page, line) * tight.type);
        std::string all;
        for (const TextRun& r : line.runs) all += r.text;
        page.X((page.Width() - page.TW(all)) / 2);
        PrintLineRuns(page, line.runs);
        page.EndLine();
        page.FontSize(body);
        break;
      }
      case DemoLine::Kind::Text: {
        if (line.points > 0) page.FontSize(LinePoints(page, line) * tight.type);
        if (!line.alignUnder.empty()) {
          // Blanks up to where the text above it begins.
          std::string blanks;
          while (page.TW(blanks + " ") <= page.TW(line.alignUnder) + 0.5) blanks += ' ';
          page.Print(blanks);
        }
        PrintLineRuns(page, line.runs);
        page.EndLine();
        if (line.points > 0) page.FontSize(body);
        break;
      }
    }
  }
  page.FontSize(bodyPoints);
}

}  // namespace shell
