#pragma once
// The expression display's Device on the layer's persistent drawing surface
// (the Canvas behind a form or picture box). Fonts are asked for by cell
// height and realised in points for the surface's dots per inch; text goes
// through the face's byte table (the Symbol map for "Symbol"); the print
// position of the surface is left where it was.

#include <functional>
#include <map>

#include "exprview/device.h"
#include "platform/gui/canvas.h"

namespace exprview {

class CanvasDevice : public Device {
 public:
  // `invalidate` repaints the window shown; without it the whole canvas is marked changed.
  explicit CanvasDevice(platform::gui::Canvas& canvas, std::function<void()> invalidate = {});

  TextMetrics textMetrics() const override;
  std::string textFace() const override;
  std::optional<int> charWidth(unsigned char ch) const override;
  FontHandle createFont(const FontRequest& request) override;
  FontHandle selectFont(FontHandle font) override;
  void deleteFont(FontHandle font) override;
  PenHandle createPen(Colour colour) override;
  PenHandle selectPen(PenHandle pen) override;
  void deletePen(PenHandle pen) override;
  Colour textColour() const override;
  void setTextColour(Colour colour) override;
  bool textAlignRight() const override { return alignRight_; }
  void setTextAlignRight(bool right) override { alignRight_ = right; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
           int yEnd) override;
  void textOut(int x, int y, std::string_view bytes) override;
  int pixelsPerInchX() const override;
  int pixelsPerInchY() const override;
  void invalidateWindow() override;

 private:
  platform::gui::Canvas& canvas_;
  std::function<void()> invalidate_;
  std::map<FontHandle, platform::gui::FontSpec> fonts_;
  std::map<PenHandle, Colour> pens_;
  platform::gui::FontSpec ownFont_;
  FontHandle selectedFont_ = 0;
  PenHandle selectedPen_ = 0;
  int nextHandle_ = 1;
  bool alignRight_ = false;
  int x_ = 0, y_ = 0;
};

// Colour conversions between colour references and Qt colours.
QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

}  // namespace exprview
