#pragma once
// What the network painter draws on: a few primitives in pixels with palette
// colour numbers (0..15 of the classic palette). The layer's persistent
// drawing surface implements it in canvas_surface.h; tests record the calls.

#include <string>
#include <string_view>
#include <vector>

namespace network {

struct TextStyle {
  double size = 8.25;  // points
  bool bold = false;
  int colour = 0;
  bool operator==(const TextStyle&) const = default;
};

class NetSurface {
 public:
  virtual ~NetSurface() = default;
  // Clears the surface to its back colour.
  virtual void clear() = 0;
  virtual void line(double x1, double y1, double x2, double y2, int colour, bool dotted) = 0;
  // A circle filled with `fill`, outlined with `outline`.
  virtual void circle(double cx, double cy, double radius, int fill, int outline) = 0;
  // Text with its top left corner at (x, y).
  virtual void text(double x, double y, std::string_view text, const TextStyle& style) = 0;
  virtual double textWidth(std::string_view text, const TextStyle& style) = 0;
  virtual double textHeight(std::string_view text, const TextStyle& style) = 0;
};

// A surface that writes each call as one line of text, for tests that compare
// a drawing with the calls expected; text is measured as 6 pixels a
// character and 13 pixels high.
class RecordingSurface final : public NetSurface {
 public:
  void clear() override;
  void line(double x1, double y1, double x2, double y2, int colour, bool dotted) override;
  void circle(double cx, double cy, double radius, int fill, int outline) override;
  void text(double x, double y, std::string_view text, const TextStyle& style) override;
  double textWidth(std::string_view text, const TextStyle& style) override;
  double textHeight(std::string_view text, const TextStyle& style) override;

  const std::vector<std::string>& calls() const { return calls_; }
  void reset() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace network
