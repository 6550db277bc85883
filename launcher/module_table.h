#pragma once
// The menu of the index program: the 23 module buttons, each with its caption
// (with the "&" accelerator, without the one leading blank every stored
// caption carries) and the program file it starts.

#include <array>
#include <string>
#include <string_view>

namespace launcher {

inline constexpr int kModuleCount = 23;

struct ModuleEntry {
  std::string_view caption;  // with the accelerator, without the leading blank
  std::string_view file;     // program file in the program folder
};

// Button i (0..22) pairs caption row i + 1 with file entry i.
const std::array<ModuleEntry, kModuleCount>& moduleTable();

// The caption without its "&" accelerator marks ("&&" stays one "&").
std::string plainCaption(std::string_view accelerated);

// The row whose plain caption is the widest of the menu and sets the reference
// width of the caption padding (row 6, " Reliability:  Exponential Failure Times").
inline constexpr int kReferenceCaptionRow = 6;

}  // namespace launcher
