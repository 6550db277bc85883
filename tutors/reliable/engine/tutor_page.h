#pragma once
// A page of the tutor window as a list of printing steps, built without
// windows so that what a page says can be tested alone: words in colour or
// underlined at the moving print position, moves to a text column, line
// ends, small moves down, a boxed word, and a move to a height of the page.
// The window prints the steps in order.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reliable {

struct PageStep {
  enum class Kind {
    Text,
    Column,
    EndLine,
    Down,
    Boxed,
    AtY,
    AtX,
    Box,         // a rectangle filled with `color`, outlined in `outline`
    Segment,     // a line in `color`
    Centred,     // text centred on x at y
    MarkStart,   // remember where factor `mark` begins
    MarkEnd,     // and where it ends
    Under,       // text centred under factor `mark` (in `runs` when set)
    Label,       // text with its top left corner at (x1, y1); the print position stays behind it
    Grid,        // the page's table (`grid`), below the print position, left of mark `mark` + ten A
    HalfLineUp,  // the print position up by half a text height
    AtMark,      // the print position's x to where factor `mark` began
    Margin,      // x at `amount` widths of the letter `text` (x when empty)
    Points,      // the font size: `amount` points (0 the page's body size)
    CentreLine,  // `text` centred across the window on the current line, the line ended
    ToolPicture,  // the picture of drawing tool `mark` (5 Edit, 6 Erase) at the print position
  };
  Kind kind = Kind::Text;
  std::string text;
  std::uint32_t color = 0;  // 0x00BBGGRR as the forms colours
  bool underline = false;
  double amount = 0;  // the column, the units down, or the height
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t outline = 0x0000FFu;
  int mark = 0;
  // Under: after the value the print position jumps to the end of the factor.
  bool toSpanEnd = false;
  // Down on the demonstration window: a move of plain twips, not scaled.
  bool unscaled = false;
  // Under: words in their own colours, centred as one text.
  std::vector<std::pair<std::string, std::uint32_t>> runs;
};

// The colours of the pages (0x00BBGGRR).
namespace ink {
inline constexpr std::uint32_t kBlack = 0, kBlue = 0xFF0000u, kRed = 0x0000FFu, kTeal = 0x808000u;
inline constexpr std::uint32_t kPurple = 0x800080u, kMagenta = 0xC000C0u, kWhite = 0xFFFFFFu;
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0u, kDarkGrey = 0x808080u;
}  // namespace ink

// The table a page shows in the window's grid: rows of cells (row 0 the
// headings) and its size in page units (0: the size the window gave it).
struct PageGrid {
  std::vector<std::vector<std::string>> rows;
  double width = 0, height = 0;
};

class TutorPage {
 public:
  TutorPage& text(const std::string& t, std::uint32_t color = 0, bool underline = false);
  TutorPage& blue(const std::string& t) { return text(t, 0xFF0000u); }
  TutorPage& red(const std::string& t) { return text(t, 0x0000FFu); }
  TutorPage& underlined(const std::string& t, std::uint32_t color = 0) {
    return text(t, color, true);
  }
  TutorPage& column(int n);
  TutorPage& endLine();
  TutorPage& gap(int lines = 1);  // empty lines after ending the current one
  TutorPage& down(double units);
  TutorPage& downUnscaled(double units);
  TutorPage& boxed(const std::string& t);
  TutorPage& atY(double y);
  TutorPage& atX(double x);
  TutorPage& box(double x1, double y1, double x2, double y2, std::uint32_t fill,
                 std::uint32_t outline = 0x0000FFu);
  TutorPage& segment(double x1, double y1, double x2, double y2, std::uint32_t color);
  TutorPage& centred(const std::string& t, double x, double y, std::uint32_t color);
  TutorPage& markStart(int mark);
  TutorPage& markEnd(int mark);
  TutorPage& under(int mark, const std::string& t, std::uint32_t color = 0);
  // The value centred under factor `mark`, then the print position at the factor's end.
  TutorPage& underToEnd(int mark, const std::string& t, std::uint32_t color = 0);
  TutorPage& underRuns(int mark, std::vector<std::pair<std::string, std::uint32_t>> runs,
                       bool toEnd);
  TutorPage& label(const std::string& t, double x, double y, std::uint32_t color = 0);
  TutorPage& showGrid(int mark);
  TutorPage& halfLineUp();
  TutorPage& atMark(int mark);
  TutorPage& margin(int widths, const std::string& letter = "");
  TutorPage& points(double size);
  TutorPage& centreLine(const std::string& t, std::uint32_t color);
  // The picture of the Edit (5) or Erase (6) tool in the line; `name` stands for it in the text.
  TutorPage& toolPicture(int tool, const std::string& name);

  // The page shows the legend of the figures (Backups, Switches, Components, Subsystem).
  bool legend = false;
  // The table of the page (shown by a Grid step).
  PageGrid grid;

  const std::vector<PageStep>& steps() const { return steps_; }
  // The words of the page, lines joined by "\n" (for the transcript and tests).
  std::string plainText() const;

 private:
  PageStep& add(PageStep::Kind kind);
  TutorPage& placed(PageStep::Kind kind, const std::string& t, double x, double y,
                    std::uint32_t color);
  std::vector<PageStep> steps_;
};

}  // namespace reliable
