#pragma once
// How the chart tutors print the pages of the tool window's Help: lines at a
// tab column, lines carried on under the text after an item's number, and
// the choice of the page to draw. The pages' words are each tutor's own.

#include <initializer_list>

#include "tutors/controlchart/lib/ui/tool_windows.h"

namespace controlchart::ui {

// The lines at one tab column, each on a line of its own; an empty line ("")
// is a blank line, and with `spaced` a blank line follows every line.
void PrintHelpLines(HelpWindow& w, int column, std::initializer_list<const char*> lines,
                    bool spaced = false);

// Puts the print position at Tab 5 past `lead`, the item's number ("1.  "),
// where an item's text goes on.
void StartHelpIndented(HelpWindow& w, const char* lead);
// The lines of an item that go on at Tab 5 past `lead`.
void PrintHelpIndented(HelpWindow& w, const char* lead, std::initializer_list<const char*> lines);

// A page drawer of the Help: page 1 the tool, 2 copying the data, 3 rounding.
using HelpPageDrawer = void (*)(HelpWindow&);
// Draws the Help's page `page` by its drawer; another number draws nothing.
void DrawHelpPageOf(HelpWindow& w, int page, HelpPageDrawer tool, HelpPageDrawer copyData,
                    HelpPageDrawer rounding);

}  // namespace controlchart::ui
