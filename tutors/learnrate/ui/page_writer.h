#pragma once
// Writing a page of text onto a form in millimetres, piece by piece: coloured
// and underlined pieces, raised commas, line ends with the page's extra line
// gap, a margin the lines start at; and the page's plain text (lines joined
// by "\n") kept for the transcript.

#include <string>
#include <string_view>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"

namespace forms {
class Form;
}

namespace learnrate::ui {

inline constexpr forms::Color kGreen = forms::RGB(0, 128, 0);
inline constexpr forms::Color kMagenta = forms::RGB(255, 0, 255);
inline constexpr forms::Color kRed = forms::RGB(255, 0, 0);
inline constexpr forms::Color kBlue = forms::RGB(0, 0, 255);

class PageWriter {
 public:
  // Clears the form and starts at its top left in millimetres.
  explicit PageWriter(forms::Form& form);

  // The margin at print column `column` of the current font (the lines start there).
  void MarginAtColumn(int column);
  void MarginAt(double x);
  double margin() const { return margin_; }
  // The extra height after each line end (millimetres).
  void LineGap(double mm) { gap_ = mm; }

  PageWriter& Text(std::string_view text, forms::Color colour = forms::vbBlack);
  PageWriter& Underlined(std::string_view text, forms::Color colour = forms::vbBlack);
  // The raised list comma.
  PageWriter& Comma();
  // Ends the line; the next starts at the margin, the gap (plus `extra`) lower.
  PageWriter& End(double extra = 0);
  // An empty line.
  PageWriter& Blank();
  // The print position to x (millimetres) on this line.
  PageWriter& At(double x);
  // The print position `mm` lower.
  PageWriter& Down(double mm);

  const std::string& plain() const { return plain_; }
  forms::Form& form() { return form_; }

 private:
  // A run at the print position, at the margin at the earliest.
  PageWriter& Print(const shell::TextRun& run);
  forms::Form& form_;
  double margin_ = 0;
  double gap_ = 0;
  std::string plain_;
};

}  // namespace learnrate::ui
