#pragma once
// A page of the tutor window as a list of printing steps, built without
// windows so that what a page says can be tested alone: words in colour or
// underlined at the moving print position, moves to a text column, line
// ends, small moves down, a boxed word, and a move to a height of the page.
// The window prints the steps in order.

#include <cstdint>
#include <string>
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
    Box,        // a rectangle filled with `color`, outlined in `outline`
    Segment,    // a line in `color`
    Centred,    // text centred on x at y
    MarkStart,  // remember where factor `mark` begins
    MarkEnd,    // and where it ends
    Under,      // text centred under factor `mark`, then the print position at its end
  };
  Kind kind = Kind::Text;
  std::string text;
  std::uint32_t color = 0;  // 0x00BBGGRR as the forms colours
  bool underline = false;
  double amount = 0;  // the column, the units down, or the height
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t outline = 0x0000FFu;
  int mark = 0;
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

  // The page shows the legend of the figures (Backups, Switches, Components, Subsystem).
  bool legend = false;

  const std::vector<PageStep>& steps() const { return steps_; }
  // The words of the page, lines joined by "\n" (for the transcript and tests).
  std::string plainText() const;

 private:
  std::vector<PageStep> steps_;
};

}  // namespace reliable
