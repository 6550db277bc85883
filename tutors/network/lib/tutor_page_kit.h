#pragma once
// The printing pieces that the network tutors' Tutor window pages share on
// the shell's page surface: the palette colours they print in, the text
// colour set to one, text at a text column, empty lines, and the place of an
// example arc's label.

#include <functional>
#include <string_view>
#include <vector>

#include "shell/pages/page_surface.h"
#include "tutors/network/lib/geometry.h"

namespace network {

// Palette colours the pages print in.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kDarkRed = 4;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kWhite = 15;

// The text colour set to a palette colour.
void Ink(shell::PageSurface& page, int colour);

// How text at a column meets the window's right edge.
enum class ColumnWrap {
  None,         // the line runs on past the edge
  AtLastBlank,  // it goes on at the same column from its last blank that fits
};

// Text at column n, the line ended (Col) or left open (ColPart).
void Col(shell::PageSurface& page, int column, std::string_view text,
         ColumnWrap wrap = ColumnWrap::None);
void ColPart(shell::PageSurface& page, int column, std::string_view text);
// The x of text column n on the current line; the print position stays.
double ColumnX(shell::PageSurface& page, int column);
// n empty lines (the first ends a line left open); each moves down a line,
// or BlankLineShare() of a line while a page is printed closed up.
void Blank(shell::PageSurface& page, int lines = 1);

// The part of a line that an empty line of a page moves down: 1, or one
// half while PrintClosingUp prints a page again.
double BlankLineShare();
// Prints a page by `print`; when a text of it ends below `foot` right of
// `fromX` (pixels: the room that a window shorter than its design leaves
// it, or the place of its page buttons), clears the page and prints it
// again in the same type with its empty lines closed up to half a line, so
// that its last lines keep their room. `print` prints the whole page from
// the top.
void PrintClosingUp(shell::PageSurface& page, double foot, double fromX,
                    const std::function<void()>& print);

// Moves the print position to where `label`, in the page's current type,
// stands beside the arc from (x1, y1) to (x2, y2) whose page places it at
// (x, y): there, or the nearest place clear of the arc's line, the nodes at
// its ends and the drawing's `otherLines` (ClearLabelPlace).
void MoveToArcLabel(shell::PageSurface& page, std::string_view label, double x, double y, double x1,
                    double y1, double x2, double y2, const std::vector<Segment>& otherLines = {});

}  // namespace network
