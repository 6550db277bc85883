#pragma once
// The showcase page: the layer's palette, fonts, symbol face and drawing
// primitives drawn on a Canvas.

namespace platform::gui {
class Canvas;
}

namespace showcase {

inline constexpr int kPageWidth = 560;
inline constexpr int kPageHeight = 300;

void drawShowcasePage(platform::gui::Canvas& canvas);

}  // namespace showcase
