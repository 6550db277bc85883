#pragma once
// The narrator of a demonstration screen: paragraphs of text runs (coloured,
// underlined, and the chart's symbols as marks) printed on the demonstration
// window's picture in its body type, wrapped to the picture's width by the
// shell's run writer, with centred headings and the gaps of the design
// between them. Each chart tutor writes its screens with it.

#include <QColor>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"
#include "tutors/controlchart/lib/pages/page_colors.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::tutorwin {

// The purple of the demonstrations' "End" button.
inline const QColor kDemoPurple{192, 0, 192};

// The pieces of a paragraph are text runs: text in a colour, optionally
// underlined, or a symbol (the mark "xbar", "a" (alpha), "z" or "="
// (approximately equal)).
inline shell::TextRun T(std::string text) { return shell::Run(std::move(text)); }
inline shell::TextRun C(std::string text, const QColor& colour) {
  return shell::Run(std::move(text), forms::fromQColor(colour));
}
inline shell::TextRun U(std::string text, const QColor& colour = pagecolor::black) {
  return shell::UnderlinedRun(std::move(text), forms::fromQColor(colour));
}
inline shell::TextRun S(const char* symbol) { return shell::MarkRun(symbol); }

shell::TextRuns Join(shell::TextRuns a, const shell::TextRuns& b);

class Narrator {
 public:
  explicit Narrator(PageSurface& page);

  // The body type: 8.25 x FontFactor points (12 at FontFactor 1.6).
  void Body();
  // Extra space between paragraphs, in twips of the design.
  void Gap(double twips);
  // A line centred on the picture in a colour and size.
  void Centred(const std::string& text, const QColor& colour, double points);
  // A paragraph wrapped at the picture's width; continuation lines start at
  // `indent` pixels.
  void Paragraph(const shell::TextRuns& runs, double indent = 0);
  // A word with one underlined access letter (as the buttons show them).
  shell::TextRuns Access(const std::string& text, std::size_t letter, const QColor& colour);

  PageSurface& page() { return page_; }

 private:
  PageSurface& page_;
  double margin_ = 4;
  double right_ = 0;
};

}  // namespace controlchart::tutorwin
