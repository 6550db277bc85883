#pragma once
// The narrator of a demonstration screen: paragraphs of coloured, underlined
// and symbol pieces printed on the demonstration window's picture in its body
// type, wrapped to the picture's width, with centred headings and the gaps
// of the design between them. Each chart tutor writes its screens with it.

#include <QColor>
#include <cstddef>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/pages/page_colors.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::tutorwin {

// The purple of the demonstrations' "End" button.
inline const QColor kDemoPurple{192, 0, 192};

// A piece of a paragraph: text in a colour, optionally underlined, or a symbol.
struct Run {
  std::string text;
  QColor colour = pagecolor::black;
  bool underline = false;
  const char* symbol = nullptr;  // "xbar", "a" (alpha), "z", "=" (approximately equal)
};

inline Run T(std::string text) { return Run{std::move(text)}; }
inline Run C(std::string text, const QColor& colour) { return Run{std::move(text), colour}; }
inline Run U(std::string text, const QColor& colour = pagecolor::black) {
  return Run{std::move(text), colour, true};
}
inline Run S(const char* symbol) { return Run{{}, pagecolor::black, false, symbol}; }

std::vector<Run> Join(std::vector<Run> a, const std::vector<Run>& b);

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
  void Paragraph(const std::vector<Run>& runs, double indent = 0);
  // A word with one underlined access letter (as the buttons show them).
  std::vector<Run> Access(const std::string& text, std::size_t letter, const QColor& colour);

  PageSurface& page() { return page_; }

 private:
  double BlankWidth(const std::string& blanks) const;
  void Symbol(const char* symbol);

  PageSurface& page_;
  double margin_ = 4;
  double right_ = 0;
};

}  // namespace controlchart::tutorwin
