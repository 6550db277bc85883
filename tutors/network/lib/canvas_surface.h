#pragma once
// The network painter's surface over the layer's persistent drawing surface:
// palette numbers become the classic palette's colours, a dotted line the
// dotted draw style, text is printed at the print position in the surface's
// own font face.

#include "platform/gui/canvas.h"
#include "tutors/network/lib/surface.h"

namespace network {

class CanvasSurface final : public NetSurface {
 public:
  explicit CanvasSurface(platform::gui::Canvas& canvas) : canvas_(canvas) {}
  void clear() override;
  void line(double x1, double y1, double x2, double y2, int colour, bool dotted) override;
  void circle(double cx, double cy, double radius, int fill, int outline) override;
  void text(double x, double y, std::string_view text, const TextStyle& style) override;
  double textWidth(std::string_view text, const TextStyle& style) override;
  double textHeight(std::string_view text, const TextStyle& style) override;

 private:
  void applyFont(const TextStyle& style);
  platform::gui::Canvas& canvas_;
};

}  // namespace network
