#pragma once
// The printer of the lecture pages and the demonstration's narration, in
// millimetres on a form: pieces in colours at the print position, "t" with
// its subscript, powers with their raised exponent, the multiplication sign
// of the symbol font, raised commas, notes with their indented
// continuation lines and stacked fractions; and the page's plain text (one
// printed line a line) for the transcript.

#include <string>
#include <string_view>

#include "platform/forms/types.h"
#include "shell/pages/run_writer.h"
#include "shell/pages/text_run.h"

namespace forms {
class Form;
class Surface;
}  // namespace forms

namespace learnrate::ui {

inline constexpr forms::Color kDarkRed = forms::RGB(128, 0, 0);
inline constexpr forms::Color kNavy = forms::RGB(0, 0, 128);
inline constexpr forms::Color kTeal = forms::RGB(0, 128, 128);

// The units of the pages' text runs on a form in millimetres: a run's
// raise, down and gap in millimetres, its size in the form's own points (the
// runs below carry their sizes with the font factor in force).
shell::RunWriting MillimetreRuns(const forms::Surface& form);
// `points` x FontFactor as a form keeps a font size (single precision).
double ScaledPoints(double points);
// `sub` as the subscript of what was just printed: lowered and smaller
// ("Small Fonts" at 7 pt x FontFactor, 2 mm lower; at FontFactor 1.25, 1.28
// and 1.6 "MS Sans Serif" at 8.25 pt, 2, 2.5 and 3 mm lower).
shell::TextRun SubscriptRun(std::string sub);
// `text` in "Small Fonts" at 7 pt x FontFactor, `lower` mm below the line.
shell::TextRun SmallLoweredRun(std::string text, double lower, forms::Color colour);
// A text in the symbol font, at `points` x FontFactor (0: the page's size).
shell::TextRun SymbolRun(std::string text, double points = 0);
// `text` at the body size followed by its exponent `sup` ("MS Serif" at
// 8 pt x FontFactor, YFactor mm higher); the line goes on at the whole
// millimetre nearest to `y`, where it stood (millimetres).
shell::TextRuns PowerRuns(std::string text, std::string sup, double y);
// How far right and how low a run printed at the print position reaches
// (millimetres): the end and the foot of its text in its own font and place.
struct RunPlace {
  double right = 0;
  double foot = 0;
};
RunPlace RunReach(forms::Surface& form, const shell::TextRun& run);
double RunFoot(forms::Surface& form, const shell::TextRun& run);

// A printed page's plain text and how far its print reached (millimetres).
struct PrintedPage {
  std::string text;
  double right = 0;
  double bottom = 0;
};

class LectureWriter {
 public:
  // Clears the form at the page font (9.75 pt x FontFactor in the form's
  // font name), black, in millimetres, the print position `top` mm below
  // the top; the margin at print column `column`.
  LectureWriter(forms::Form& form, double top, int column);

  float ff() const;
  float xf() const;
  float yf() const;
  // FontFactor is this standard factor.
  bool at(double factor) const;

  // A piece at the print position (the colour back to black after it).
  LectureWriter& T(std::string_view text, forms::Color colour = forms::vbBlack);
  // The same, underlined.
  LectureWriter& U(std::string_view text, forms::Color colour = forms::vbBlack);
  // The raised comma.
  LectureWriter& Comma();
  // `text` followed by its lowered, smaller subscript.
  LectureWriter& Sub(std::string_view text, std::string_view sub);
  // `text` followed by its raised exponent.
  LectureWriter& Sup(std::string_view text, std::string_view sup);
  // A run of its own font and place (a subscript, a symbol) at the print
  // position, `plain` for the transcript (by default the run's text).
  LectureWriter& R(const shell::TextRun& run);
  LectureWriter& R(const shell::TextRun& run, std::string_view plain);
  // The multiplication sign " x " of the symbol font, nudged right.
  LectureWriter& Times();
  // A character of the symbol font at `points` x FontFactor.
  LectureWriter& Symbol(std::string_view text, double points, std::string_view plain);
  // "Note" in red and ":  "; its continuation lines start under the text
  // that follows (NoteLine).
  LectureWriter& Note();
  // Ends the line and starts the next one at the note's indentation.
  LectureWriter& NoteLine(double extra = 0);

  // Ends the line; the next starts at the margin, `extra` mm lower.
  LectureWriter& End(double extra = 0);
  // An empty line.
  LectureWriter& Blank();
  // The print position to x mm on this line.
  LectureWriter& At(double x);
  // The print position `mm` further right (a gap in the plain text).
  LectureWriter& Gap(double mm);
  // The print position `mm` lower.
  LectureWriter& Down(double mm);
  // The print position at print column `column` of the current font.
  LectureWriter& Column(int column);

  double X() const;
  double Y() const;
  void Y(double y);
  double Width(std::string_view text) const;
  double margin() const { return margin_; }
  void Margin(double x) { margin_ = x; }
  // The x of print column `column` of the current font.
  double ColumnX(int column) const;

  // A line from (x1, y1) to (x2, y2) in the colour.
  void Line(double x1, double y1, double x2, double y2, forms::Color colour = forms::vbBlack);
  // The page font's size (9.75 pt x FontFactor) or another size x FontFactor.
  void Size(double points);
  // Text for the transcript only (what a drawing shows, for example).
  void Plain(std::string_view text) { plain_ += text; }

  forms::Form& form() { return form_; }
  const std::string& plain() const { return plain_; }
  // The plain text with the right-most and lowest place printed on.
  PrintedPage page() const { return {plain_, right_, bottom_}; }

 private:
  forms::Form& form_;
  double margin_ = 0;
  double noteIndent_ = 0;
  std::string plain_;
  double right_ = 0, bottom_ = 0;
  // Takes in what was just printed: `text` ending at the print position.
  void reached(const std::string& text);
};

}  // namespace learnrate::ui
