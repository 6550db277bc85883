#pragma once
// The texts of the drawing-tool help: three pages, each a block per tool
// with what it is for and how it is used with the mouse and the keyboard.

#include <string>
#include <vector>

namespace reliable {

struct ToolHelpBlock {
  std::string tool;  // the tool's name as the heading shows it
  int picture = 0;   // the tool's picture (0 Move .. 7 Undo, as the work area's buttons)
  std::vector<std::string> purpose, mouse, keyboard;
};

// The blocks of help page 1, 2 or 3 (none for another number).
std::vector<ToolHelpBlock> ToolHelpPage(int page);
// The note that ends page 1, after its red "Note".
inline constexpr const char* kToolHelpNote =
    ":  Axes can be selected from the ''Draw Tool'' pull-down menu.";

}  // namespace reliable
