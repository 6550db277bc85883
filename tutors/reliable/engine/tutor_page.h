#pragma once
// A page of the tutor window as a list of printing steps, built without
// windows so that what a page says can be tested alone: the shell's text
// runs (words in an ink, underlined) at the moving print position, and the
// page's layout around them: moves to a text column, line ends, small moves
// down, a boxed word, a move to a height of the page, boxes, lines, the
// factors' marks, the table and the tool pictures. The window prints the
// steps in order, the runs through the shell's run writer.

#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"

namespace reliable {

// The colours of the pages that are not among the shell's inks: the dark
// purple of the words joining probabilities ("and", "x") and the greys of
// the figures' boxes.
inline constexpr forms::Color kDarkPurple = forms::RGB(128, 0, 128);
inline constexpr forms::Color kLightGrey = forms::RGB(192, 192, 192);
inline constexpr forms::Color kDarkGrey = forms::RGB(128, 128, 128);

// A colour a page gives its words and figures: one of the shell's inks or
// a colour of the page's own.
struct PageColour {
  constexpr PageColour(forms::Color c) : value(c) {}
  constexpr PageColour(shell::Ink ink) : value(shell::InkColour(ink)) {}
  forms::Color value;
};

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
    Under,       // `runs` centred as one text under factor `mark`
    Label,       // text with its top left corner at (x1, y1); the print position stays behind it
    Grid,        // the page's table (`grid`), below the print position, left of mark `mark` + ten A
    HalfLineUp,  // the print position up by half a text height
    AtMark,      // the print position's x to where factor `mark` began
    Margin,      // x at `amount` widths of the letter `letter` (x when empty)
    Points,      // the font size: `amount` points (0 the page's body size)
    CentreLine,  // the run centred across the window on the current line, the line ended
    ToolPicture,  // the picture of drawing tool `mark` (5 Edit, 6 Erase) at the print position
  };
  Kind kind = Kind::Text;
  // The words the step prints (Text, Boxed, Label, Centred, CentreLine) in
  // their colour and underline; what a ToolPicture stands for in the text.
  shell::TextRun run;
  // Under: the words in their own colours, centred as one text.
  shell::TextRuns runs;
  // Margin: the letter whose widths it counts.
  std::string letter;
  forms::Color color = shell::kRunBlack;  // a Box's fill, a Segment's line
  double amount = 0;                      // the column, the units down, or the height
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  forms::Color outline = shell::InkColour(shell::Ink::Red);
  int mark = 0;
  // Under: after the value the print position jumps to the end of the factor.
  bool toSpanEnd = false;
  // Down on the demonstration window: a move of plain twips, not scaled.
  bool unscaled = false;
};

// The table a page shows in the window's grid: rows of cells (row 0 the
// headings) and its size in page units (0: the size the window gave it).
struct PageGrid {
  std::vector<std::vector<std::string>> rows;
  double width = 0, height = 0;
};

class TutorPage {
 public:
  TutorPage& text(shell::TextRun run);
  TutorPage& text(const std::string& t, PageColour color = shell::Ink::Black) {
    return text(shell::Run(t, color.value));
  }
  TutorPage& blue(const std::string& t) { return text(t, shell::Ink::Blue); }
  TutorPage& red(const std::string& t) { return text(t, shell::Ink::Red); }
  TutorPage& teal(const std::string& t) { return text(t, shell::Ink::Teal); }
  TutorPage& underlined(const std::string& t, PageColour color = shell::Ink::Black) {
    return text(shell::UnderlinedRun(t, color.value));
  }
  TutorPage& column(int n);
  TutorPage& endLine();
  TutorPage& gap(int lines = 1);  // empty lines after ending the current one
  TutorPage& down(double units);
  TutorPage& downUnscaled(double units);
  TutorPage& boxed(const std::string& t);
  TutorPage& atY(double y);
  TutorPage& atX(double x);
  TutorPage& box(double x1, double y1, double x2, double y2, PageColour fill,
                 PageColour outline = shell::Ink::Red);
  TutorPage& segment(double x1, double y1, double x2, double y2, PageColour color);
  TutorPage& centred(const std::string& t, double x, double y, PageColour color);
  TutorPage& markStart(int mark);
  TutorPage& markEnd(int mark);
  TutorPage& under(int mark, const std::string& t, PageColour color = shell::Ink::Black);
  // The value centred under factor `mark`, then the print position at the factor's end.
  TutorPage& underToEnd(int mark, const std::string& t, PageColour color = shell::Ink::Black);
  TutorPage& underRuns(int mark, shell::TextRuns runs, bool toEnd);
  TutorPage& label(const std::string& t, double x, double y, PageColour color = shell::Ink::Black);
  TutorPage& showGrid(int mark);
  TutorPage& halfLineUp();
  TutorPage& atMark(int mark);
  TutorPage& margin(int widths, const std::string& letter = "");
  TutorPage& points(double size);
  TutorPage& centreLine(const std::string& t, PageColour color);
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
                    PageColour color);
  std::vector<PageStep> steps_;
};

}  // namespace reliable
