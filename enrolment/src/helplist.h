// The help list: a modal dialog with a list box filled from string resources
// of the calling program or from a help text file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace ledger {

// The lines of help file "HELP<suffix>" (parent directory first, then the
// current one), each read in pieces of at most 50 characters; the single
// line "Help File Not Found!" when neither opens.
std::vector<std::string> help_file_lines(const char* suffix);

// instance non-null: list is an array of string ids (UINT values as 32-bit
// integers) ended by 0; otherwise a name suffix.
std::int32_t show_help(win32::HWND owner, win32::HINSTANCE instance, const char* list);
win32::INT_PTR HelpCmd(win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM);

}  // namespace ledger
