#pragma once
// What the Tutor window's page writers print on: a surface in the 640 x 480
// design twips with a print position, text columns, coloured and underlined
// runs, the raised comma, and boxes and lines. The window supplies one over
// its drawing surface; tests use the recorder below, which keeps the printed
// lines as text and places them with fixed metrics.

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/types.h"

namespace bomplanner::content {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A colour of the forms runtime (a text run's) as the writers take it.
constexpr Rgb RgbOf(forms::Color c) {
  return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
          static_cast<int>((c >> 16) & 0xFF)};
}

namespace ink {
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb magenta{255, 0, 255};
inline constexpr Rgb darkGreen{0, 128, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb cyan{0, 128, 128};          // palette 3
inline constexpr Rgb lightBlue{0, 0, 255};       // palette 9
inline constexpr Rgb lightRed{255, 0, 0};        // palette 12
inline constexpr Rgb lightMagenta{255, 0, 255};  // palette 13
inline constexpr Rgb paleYellow{255, 255, 200};
inline constexpr Rgb darkBlue{0, 0, 192};
}  // namespace ink

// The screen factors the pages lay themselves out by.
struct PageFactors {
  float font = 1.0f;
  float x = 1.0f;
  float y = 1.0f;
  bool at(float f) const { return font == f; }
};

class PageWriter {
 public:
  virtual ~PageWriter() = default;
  virtual const PageFactors& factors() const = 0;

  // Prints a run at the print position in a colour, leaving the line open;
  // the colour goes back to black after it.
  virtual void Text(std::string_view text, Rgb colour = ink::black) = 0;
  // Underlined run (in black), the line left open.
  virtual void Underlined(std::string_view text) = 0;
  // A larger comma raised 5 pixels; leaves the type at 9.75 x FontFactor.
  virtual void RaisedComma() = 0;
  // Ends the line (an empty print).
  virtual void EndLine() = 0;
  // Text column n (column 1 is the left edge; past it: column n of the next line).
  virtual void Tab(int column) = 0;

  virtual double X() const = 0;
  virtual double Y() const = 0;
  virtual void X(double x) = 0;
  virtual void Y(double y) = 0;
  // Font size in points, as given (callers apply FontFactor).
  virtual void FontSize(double points) = 0;
  // Font name, size and weight together.
  virtual void Font(std::string_view name, double points, bool bold) = 0;
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight() const = 0;

  // Graphics in design twips.
  virtual void Line(double x1, double y1, double x2, double y2, Rgb colour = ink::black) = 0;
  // A box outlined in one colour and filled with another.
  virtual void Box(double x1, double y1, double x2, double y2, Rgb outline, Rgb fill) = 0;

  // Conveniences built on the above.
  void Down(double twips) { Y(Y() + twips); }
  void TextLine(std::string_view text, Rgb colour = ink::black) {
    Text(text, colour);
    EndLine();
  }
  void At(int column, std::string_view text, Rgb colour = ink::black) {
    Tab(column);
    Text(text, colour);
  }
  // Body type: 9.75 x FontFactor.
  void BodyType() { FontSize(9.75 * factors().font); }
  // Text that ends at x (right-aligned to it), the line left open.
  void TextEndingAt(double x, std::string_view text) {
    X(x - TextWidth(text));
    Text(text);
  }
  // The pale yellow panel between two corners.
  void Panel(double x1, double y1, double x2, double y2) {
    Box(x1, y1, x2, y2, ink::paleYellow, ink::paleYellow);
  }
};

// A writer that keeps what is printed: the lines of text (runs joined), every
// run with its colour and place, and the graphics drawn. Metrics are fixed:
// a character is 0.6 of the type size wide and a line 1.25 of it high (in
// points x 20 twips), so that tests can follow columns and positions.
class PageRecorder : public PageWriter {
 public:
  explicit PageRecorder(PageFactors f = {}) : factors_(f) { BodyType(); }

  struct Run {
    std::string text;
    Rgb colour;
    double x = 0, y = 0;
    bool underlined = false;
  };
  struct Shape {
    char kind = 'l';  // 'l' line, 'b' box
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour, fill;
  };

  const PageFactors& factors() const override { return factors_; }
  void Text(std::string_view text, Rgb colour = ink::black) override;
  void Underlined(std::string_view text) override;
  void RaisedComma() override;
  void EndLine() override;
  void Tab(int column) override;
  double X() const override { return x_; }
  double Y() const override { return y_; }
  void X(double x) override { x_ = x; }
  void Y(double y) override;
  void FontSize(double points) override { points_ = points; }
  void Font(std::string_view, double points, bool) override { points_ = points; }
  double TextWidth(std::string_view text) const override;
  double TextHeight() const override { return points_ * 20 * 1.25; }
  void Line(double x1, double y1, double x2, double y2, Rgb colour = ink::black) override;
  void Box(double x1, double y1, double x2, double y2, Rgb outline, Rgb fill) override;

  // The printed lines, one entry a line that has text (runs of a line joined).
  std::vector<std::string> Lines() const;
  // All the text, lines joined by "\n".
  std::string All() const;
  const std::vector<Run>& Runs() const { return runs_; }
  const std::vector<Shape>& Shapes() const { return shapes_; }
  // The runs printed in a colour, in order.
  std::vector<std::string> RunsIn(Rgb colour) const;

 private:
  void put(std::string_view text, Rgb colour, bool underlined);
  PageFactors factors_;
  double x_ = 0, y_ = 0, points_ = 9.75;
  int line_ = 0;  // which printed line the position is on (advances with EndLine and Y)
  std::vector<Run> runs_;
  std::vector<int> runLine_;
  std::vector<Shape> shapes_;
};

}  // namespace bomplanner::content
