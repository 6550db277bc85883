#pragma once
// The printing pieces the line-balancing Tutor window's pages share: the
// body font and the blue, bold, underlined headings of the window.

#include <string>

#include "shell/pages/page_surface.h"
#include "tutors/network/lib/tutor_page_kit.h"

namespace taskstations::content {

// The print pieces and colours the pages use.
using network::Blank;
using network::Col;
using network::ColPart;
using network::Ink;
using network::kBlack;
using network::kBlue;
using network::kLightBlue;
using network::kLightRed;

// The body font: MS Sans Serif 9.75 points times the font factor, black.
inline void Body(shell::PageSurface& page, bool bold = false) {
  page.Font("MS Sans Serif", 9.75 * page.FF(), bold);
  network::Ink(page, network::kBlack);
}

// The size of a heading: 18 points at font factor 1.28, 15 times the factor
// at 1.6, else 12 times the factor.
inline double HeadingSize(const shell::PageSurface& page) {
  return page.At(1.28f) ? 18 : page.At(1.6f) ? 15 * page.FF() : 12 * page.FF();
}

// A blank line, then the heading in blue, bold and underlined at `column`
// (tab 2 at font factors 1.6 and 1.28, else 4, when `column` is 0).
inline void Heading(shell::PageSurface& page, const std::string& text, int colour = network::kBlue,
                    int column = 0) {
  network::Blank(page);
  page.Font("MS Sans Serif", HeadingSize(page), true);
  page.Underline(true);
  network::Ink(page, colour);
  if (column == 0) column = page.At(1.6f) || page.At(1.28f) ? 2 : 4;
  network::Col(page, column, text);
  page.Underline(false);
  Body(page);
}

}  // namespace taskstations::content
