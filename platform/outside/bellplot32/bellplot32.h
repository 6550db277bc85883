#pragma once
// bellplot32: the suite's normal-curve library. DisplayNDRozur draws a
// standard normal curve over the axis -4..4 above a baseline, fills the
// region left of a bound, between the two bounds and right of the other with
// three colours, and writes a label text in each region ("0" or an empty text
// writes none). It returns the length in pixels of the drawn axis.
//
// Handles are pointer-sized: the window is the caller's window handle (kept
// for the interface; not used here) and the device context is the layer's
// drawing surface of that window (a platform::gui::Canvas), in pixels. Sizes
// follow the screen: widthFactor 1 is an axis 480 pixels long on a 640-pixel
// wide screen, heightFactor 1 a curve 170 pixels high on a 480-pixel screen.

#include <cstdint>

extern "C" {

// Positions are on a scale of 0 (left end of the axis) to 1000 (right end);
// colours are 0x00BBGGRR.
std::int32_t DisplayNDRozur(void* window, void* deviceContext, std::int32_t originX,
                            std::int32_t originY, float widthFactor, float heightFactor,
                            std::uint32_t leftColour, std::uint32_t middleColour,
                            std::uint32_t rightColour, std::int32_t leftPosition,
                            std::int32_t rightPosition, const char* leftLabel,
                            const char* middleLabel, const char* rightLabel);
}
