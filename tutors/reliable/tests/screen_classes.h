#pragma once
// The five standard screen classes the window tests print at, each with the
// screen set to it and the shell's state made afresh.

#include <string>

#include "platform/forms/tests/screen_at.h"
#include "shell/frame/state.h"

namespace reliable::ui {

struct ScreenClass {
  int width, height, twips;
  // "800x600@12": pixels and twips a pixel.
  std::string Name() const {
    return std::to_string(width) + "x" + std::to_string(height) + "@" + std::to_string(twips);
  }
};

inline constexpr ScreenClass kScreenClasses[] = {
    {640, 480, 15}, {800, 600, 15}, {1024, 768, 15}, {800, 600, 12}, {1024, 768, 12}};

// Calls body(name) once for each class, on its screen.
template <typename Body>
void ForEachScreenClass(Body body) {
  for (const ScreenClass& s : kScreenClasses) {
    forms::testing::ScreenAt screen(s.width, s.height, s.twips);
    shell::resetState();
    body(s.Name());
  }
}

}  // namespace reliable::ui
