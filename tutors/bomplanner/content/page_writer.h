#pragma once
// What the Tutor window's page writers print on: a surface in the 640 x 480
// design twips with a print position, text columns, the shell's text runs
// (coloured, underlined, the raised comma), and boxes and lines. The window
// supplies one over its drawing surface (printing the runs through the
// shell's run writer); tests use the recorder below, which keeps the
// printed lines as text and places them with fixed metrics.

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/text_run.h"

namespace bomplanner::content {

// The colours of the pages that are not inks of the text runs.
inline constexpr forms::Color kPanelYellow = forms::RGB(255, 255, 200);

class PageWriter {
 public:
  virtual ~PageWriter() = default;
  virtual const shell::PageFactors& factors() const = 0;

  // Prints a run at the print position in its colour (underlined where it
  // asks; the raised comma as its mark), the line left open unless the run
  // ends it; the colour goes back to black after it. The raised comma
  // leaves the type at 9.75 x FontFactor.
  virtual void Print(const shell::TextRun& run) = 0;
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
  virtual void Line(double x1, double y1, double x2, double y2,
                    forms::Color colour = shell::kRunBlack) = 0;
  // A box outlined in one colour and filled with another.
  virtual void Box(double x1, double y1, double x2, double y2, forms::Color outline,
                   forms::Color fill) = 0;

  // Conveniences built on the above.
  void Print(const shell::TextRuns& runs) {
    for (const shell::TextRun& r : runs) Print(r);
  }
  // A run of text in a colour, the line left open.
  void Text(std::string_view text, forms::Color colour = shell::kRunBlack) {
    Print(shell::Run(std::string(text), colour));
  }
  // An underlined run (in black), the line left open.
  void Underlined(std::string_view text) { Print(shell::UnderlinedRun(std::string(text))); }
  // A larger comma raised 5 pixels.
  void RaisedComma() { Print(shell::RaisedComma()); }
  void Down(double twips) { Y(Y() + twips); }
  void TextLine(std::string_view text, forms::Color colour = shell::kRunBlack) {
    Text(text, colour);
    EndLine();
  }
  void At(int column, std::string_view text, forms::Color colour = shell::kRunBlack) {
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
    Box(x1, y1, x2, y2, kPanelYellow, kPanelYellow);
  }
};

// A writer that keeps what is printed: the lines of text (runs joined), every
// run with its colour and place, and the graphics drawn. Metrics are fixed:
// a character is 0.6 of the type size wide and a line 1.25 of it high (in
// points x 20 twips), so that tests can follow columns and positions.
class PageRecorder : public PageWriter {
 public:
  explicit PageRecorder(shell::PageFactors f = {}) : factors_(f) { BodyType(); }

  struct Run {
    std::string text;
    forms::Color colour = shell::kRunBlack;
    double x = 0, y = 0;
    bool underlined = false;
  };
  struct Shape {
    char kind = 'l';  // 'l' line, 'b' box
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    forms::Color colour = shell::kRunBlack, fill = shell::kRunBlack;
  };

  const shell::PageFactors& factors() const override { return factors_; }
  void Print(const shell::TextRun& run) override;
  using PageWriter::Print;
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
  void Line(double x1, double y1, double x2, double y2,
            forms::Color colour = shell::kRunBlack) override;
  void Box(double x1, double y1, double x2, double y2, forms::Color outline,
           forms::Color fill) override;

  // The printed lines, one entry a line that has text (runs of a line joined).
  std::vector<std::string> Lines() const;
  // All the text, lines joined by "\n".
  std::string All() const;
  const std::vector<Run>& Runs() const { return runs_; }
  const std::vector<Shape>& Shapes() const { return shapes_; }
  // The runs printed in a colour, in order.
  std::vector<std::string> RunsIn(forms::Color colour) const;

 private:
  void put(std::string_view text, forms::Color colour, bool underlined);
  shell::PageFactors factors_;
  double x_ = 0, y_ = 0, points_ = 9.75;
  int line_ = 0;  // which printed line the position is on (advances with EndLine and Y)
  std::vector<Run> runs_;
  std::vector<int> runLine_;
  std::vector<Shape> shapes_;
};

}  // namespace bomplanner::content
