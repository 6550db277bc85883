#pragma once
// What the expression display needs of the surface it measures and draws on:
// the selected font's metrics and character widths, fonts and pens that are
// created, selected and deleted, the text colour and alignment, lines, arcs,
// 8-bit text output, the pixels per inch and invalidating the window. The
// layer's drawing surface implements it (canvas_device.h); tests use a
// recording device with fixed metrics.

#include <optional>
#include <string>
#include <string_view>

#include "exprview/settings.h"

namespace exprview {

// Metrics of the selected font, in pixels; `height` is the cell height.
struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

// A font asked for by cell height (pixels), weight and face.
struct FontRequest {
  int height = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::string face;

  friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// Handles of fonts and pens; 0 is none.
using FontHandle = int;
using PenHandle = int;

class Device {
 public:
  virtual ~Device() = default;

  virtual TextMetrics textMetrics() const = 0;
  virtual std::string textFace() const = 0;
  // The advance width of one byte in the selected font; nullopt when unknown.
  virtual std::optional<int> charWidth(unsigned char ch) const = 0;

  virtual FontHandle createFont(const FontRequest& request) = 0;
  // Selects a font and returns the one selected before.
  virtual FontHandle selectFont(FontHandle font) = 0;
  virtual void deleteFont(FontHandle font) = 0;

  // A solid pen of width 1.
  virtual PenHandle createPen(Colour colour) = 0;
  virtual PenHandle selectPen(PenHandle pen) = 0;
  virtual void deletePen(PenHandle pen) = 0;

  virtual Colour textColour() const = 0;
  virtual void setTextColour(Colour colour) = 0;
  // Text output anchored at its left (false) or right (true) end.
  virtual bool textAlignRight() const = 0;
  virtual void setTextAlignRight(bool right) = 0;

  virtual void moveTo(int x, int y) = 0;
  // A line from the current position with the selected pen, not drawing the last point.
  virtual void lineTo(int x, int y) = 0;
  // The counter-clockwise arc of the ellipse in the box, from the ray through
  // the start point to the ray through the end point.
  virtual void arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                   int yEnd) = 0;
  // 8-bit text with its top at y in the selected font and text colour.
  virtual void textOut(int x, int y, std::string_view bytes) = 0;

  virtual int pixelsPerInchX() const = 0;
  virtual int pixelsPerInchY() const = 0;
  // Invalidates the whole window drawn on (erased before it is painted again).
  virtual void invalidateWindow() = 0;
};

}  // namespace exprview
