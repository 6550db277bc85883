#include "shell/demo_page.h"

#include "platform/forms/app.h"
#include "shell/page_surface.h"

namespace shell {
namespace {

void PrintRuns(PageSurface& page, const std::vector<DemoRun>& runs) {
  for (const DemoRun& r : runs) {
    page.Color(forms::toQColor(r.colour));
    page.Underline(r.underline);
    const double lift = r.raise * page.YF() / forms::twipsPerPixelY();
    page.Y(page.Y() - lift);
    page.Print(r.text);
    page.Y(page.Y() + lift);
    page.Underline(false);
  }
  page.Color(forms::toQColor(forms::RGB(0, 0, 0)));
}

double LinePoints(const PageSurface& page, const DemoLine& line) {
  return line.scaled ? line.points * page.FF() : line.points;
}

}  // namespace

std::vector<std::string> DemoPageLines(const DemoPageText& page) {
  std::vector<std::string> out;
  for (const DemoLine& l : page.lines) {
    if (l.kind == DemoLine::Kind::Gap) continue;
    std::string text = l.alignUnder.empty() ? "" : std::string(l.alignUnder.size(), ' ');
    // An exponent after a caret.
    for (const DemoRun& r : l.runs) text += (r.raise != 0 ? "^" : "") + r.text;
    out.push_back(text);
  }
  return out;
}

void PrintDemoPage(PageSurface& page, const DemoPageText& text, double bodyPoints) {
  for (const DemoLine& line : text.lines) {
    switch (line.kind) {
      case DemoLine::Kind::Empty:
        page.EndLine();
        break;
      case DemoLine::Kind::Gap:
        page.Y(page.Y() + line.gap * page.YF() / forms::twipsPerPixelY());
        break;
      case DemoLine::Kind::Centred: {
        page.FontSize(LinePoints(page, line));
        std::string all;
        for (const DemoRun& r : line.runs) all += r.text;
        page.X((page.Width() - page.TW(all)) / 2);
        PrintRuns(page, line.runs);
        page.EndLine();
        page.FontSize(bodyPoints);
        break;
      }
      case DemoLine::Kind::Text: {
        if (line.points > 0) page.FontSize(LinePoints(page, line));
        if (!line.alignUnder.empty()) {
          // Blanks up to where the text above it begins.
          std::string blanks;
          while (page.TW(blanks + " ") <= page.TW(line.alignUnder) + 0.5) blanks += ' ';
          page.Print(blanks);
        }
        PrintRuns(page, line.runs);
        page.EndLine();
        if (line.points > 0) page.FontSize(bodyPoints);
        break;
      }
    }
  }
}

}  // namespace shell
