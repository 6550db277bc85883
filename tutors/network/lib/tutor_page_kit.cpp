#include "tutors/network/lib/tutor_page_kit.h"

#include <string>

#include "platform/forms/types.h"
#include "shell/pages/page_printers.h"
#include "shell/pages/run_writer.h"

namespace network {

using shell::PageSurface;

void Ink(PageSurface& page, int colour) { page.Color(shell::PaletteColor(colour)); }

void Col(PageSurface& page, int column, std::string_view text, ColumnWrap wrap) {
  page.Tab(column);
  if (wrap == ColumnWrap::AtLastBlank) {
    // In the colour the page prints in, going on at the column.
    shell::RunWriting how;
    how.wrap = shell::RunWrap::AtLastBlank;
    how.after = page.Color();
    shell::PrintRun(page, shell::Run(std::string(text), forms::fromQColor(page.Color())), how);
    page.EndLine();
    return;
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
