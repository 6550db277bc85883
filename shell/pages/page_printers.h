#pragma once
// The column text printer of tutor pages, on the page surface: coloured
// words inside a sentence, centred text, the tutor heading rule, the built-up
// fraction, a button caption with its access key, underlined questions and
// the arrow head of small network pictures. Each prints at the surface's
// print position and moves it as printing does.

#include <QColor>
#include <string_view>

#include "platform/gui/fonts.h"
#include "shell/pages/page_surface.h"

namespace shell {

// Keeps the font and the print position's y of a printer and puts them back.
class FontKeeper {
 public:
  explicit FontKeeper(PageSurface& page, bool keepY = true);
  ~FontKeeper();
  FontKeeper(const FontKeeper&) = delete;
  FontKeeper& operator=(const FontKeeper&) = delete;
  double startY() const { return y_; }
  const platform::gui::FontSpec& font() const { return font_; }

 private:
  PageSurface& page_;
  platform::gui::FontSpec font_;
  double y_;
  bool keepY_;
};

// The colour of palette number n (0..15 of the standard palette); black for
// any other number.
QColor PaletteColor(int n);

// Prints text in a colour without ending the line, then black again; ends the
// line when endLine is set.
void PrintInColor(PageSurface& page, const QColor& color, std::string_view text,
                  bool endLine = false);

// The print position's x so that `text` in the current font is centred on the surface.
void CenterText(PageSurface& page, std::string_view text);

// How a tutor heading takes its size.
struct HeadingRule {
  // The size times FontFactor, 12 points becoming 24 at FontFactor 1.6 and 18
  // at 1.28 (the network tutors); otherwise the size as given.
  bool scaleByFontFactor = true;
  // The body size put back afterwards is the former size rounded to whole
  // points (otherwise exactly the former size).
  bool roundFormerSize = false;
};
// The rule of headings that keep the given size and put back the rounded size.
inline constexpr HeadingRule kFixedSizeHeading{false, true};

// An underlined bold heading at column 4 in a palette colour, the line ended,
// an empty line after when blankAfter; then underline and bold off and the
// former size and colour back.
void PrintTutorHeading(PageSurface& page, std::string_view text, double size, int colour,
                       bool blankAfter, HeadingRule rule = {});

// The points a heading of this size gets under the network tutors' rule.
double HeadingPoints(double size, float fontFactor);

// A built-up fraction at the print position in a palette colour: the
// numerator centred over a bar as wide as the wider text, the denominator
// centred under it (in "Ms Sans serif", which stays the font's name). The
// print position ends right of the fraction on the line where it began.
void PrintFraction(PageSurface& page, std::string_view numerator, std::string_view denominator,
                   int colour);

// A button caption printed the way the button shows it: PrintCaptionText
// prints its text in the colour, PrintCaptionAccessKey its first character
// underlined and the rest not, both without ending the line and with the
// colour back to black after.
void PrintCaptionText(PageSurface& page, std::string_view text, const QColor& color);
void PrintCaptionAccessKey(PageSurface& page, std::string_view text, const QColor& color);

// Prints text and draws a one-pixel black line under it, from where it began
// to where it ended, at the top of the next line; ends the line.
void PrintUnderlinedQuestion(PageSurface& page, std::string_view text);

// A comma of a larger type raised 5 pixels so that it sits on the line
// (after a coloured term, a symbol or a clause); the type in force comes back.
void PrintRaisedComma(PageSurface& page);
// The line under a question printed in parts: from x1 to x2 at the y of the
// line below the print position's line (the position moves to the next line).
void UnderlineFrom(PageSurface& page, double x1, double x2);

// Where a slanted arrow's head stands: at (x2, y2), or 10 pixels short of it
// along the line so that it touches the circle of a node centred there.
enum class ArrowTip { AtEnd, ShortOfNode };

// The two strokes of an arrow head at (x2, y2) of a line from (x1, y1), in
// palette colour `colour`. On vertical and horizontal lines the tip stands 9
// pixels short of (x2, y2) and the strokes are 10 pixels long, 3 to each side.
void DrawArrowHead(PageSurface& page, double x1, double y1, double x2, double y2, int colour,
                   ArrowTip tip = ArrowTip::AtEnd);

}  // namespace shell
