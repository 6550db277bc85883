/*
 * Prints help text at the window's moving print position, either line by line at a tab column or
 * indented past an item's number, and picks the drawer for a page.
 */
#include "tutors/controlchart/lib/ui/help_lines.h"

#include <string>

namespace controlchart::ui {

void PrintHelpLines(HelpWindow& w, int column, std::initializer_list<const char*> lines,
                    bool spaced) {
  for (const char* line : lines) {
    if (*line == '\0') {
      w.Print();
      continue;
    }
    w.Tab(column);
    w.Print(std::string(line));
    if (spaced) w.Print();
  }
}

void StartHelpIndented(HelpWindow& w, const char* lead) {
  w.Tab(5);
  // Measured in the window's current font, so the lines align only when the number was printed in
  // that same font.
  w.CurrentX(w.CurrentX() + w.TextWidth(lead));
}

void PrintHelpIndented(HelpWindow& w, const char* lead, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    StartHelpIndented(w, lead);
    w.Print(std::string(line));
  }
}

void DrawHelpPageOf(HelpWindow& w, int page, HelpPageDrawer tool, HelpPageDrawer copyData,
                    HelpPageDrawer rounding) {
  switch (page) {
    case 1:
      tool(w);
      break;
    case 2:
      copyData(w);
      break;
    case 3:
      rounding(w);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::ui
