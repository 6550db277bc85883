#include "tutors/network/lib/tutor_page_kit.h"

#include "shell/page_printers.h"

namespace network {

using shell::PageSurface;

void Ink(PageSurface& page, int colour) { page.Color(shell::PaletteColor(colour)); }

void Col(PageSurface& page, int column, std::string_view text, ColumnWrap wrap) {
  page.Tab(column);
  if (wrap == ColumnWrap::AtLastBlank) {
    const double left = page.X();
    const double right = page.Width() - 2;
    while (left + page.TW(text) > right) {
      std::size_t cut = text.find_last_of(' ');
      while (cut != std::string_view::npos && cut > 0 &&
             left + page.TW(text.substr(0, cut)) > right)
        cut = text.find_last_of(' ', cut - 1);
      if (cut == std::string_view::npos || cut == 0) break;
      page.PrintLine(text.substr(0, cut));
      page.X(left);
      text = text.substr(cut + 1);
    }
  }
  page.PrintLine(text);
}

void ColPart(PageSurface& page, int column, std::string_view text) {
  page.Tab(column);
  page.Print(text);
}

void Blank(PageSurface& page, int lines) {
  for (int i = 0; i < lines; ++i) page.EndLine();
}

}  // namespace network
