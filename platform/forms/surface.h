#pragma once
// The drawing surface of a form or picture box: a persistent bitmap with a
// print position, scale modes, text printing and metrics, lines, boxes,
// circles, points and pictures. Coordinates are in the owner's scale
// (ScaleMode twips, pixels, points, millimetres ... or a user scale).

#include <memory>
#include <string>

#include "platform/forms/picture.h"
#include "platform/forms/types.h"

class QWidget;
class QImage;

namespace platform::gui {
class Canvas;
class CanvasWidget;
}  // namespace platform::gui

namespace forms {

// Options of Line: a plain line, an outlined box (B) or a filled box (BF).
enum class LineShape { Line, Box, BoxFill };

class Surface {
 public:
  Surface();
  virtual ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Scale.
  int ScaleMode() const;
  void ScaleMode(int mode);
  double ScaleLeft() const;
  void ScaleLeft(double v);
  double ScaleTop() const;
  void ScaleTop(double v);
  double ScaleWidth() const;
  void ScaleWidth(double v);
  double ScaleHeight() const;
  void ScaleHeight(double v);
  // Scale (x1, y1)-(x2, y2): a user scale with these corners.
  void Scale(double x1, double y1, double x2, double y2);
  // Scale with no arguments: back to twips.
  void Scale();
  // Converts a width or height between two scale modes (vbUser means this surface's scale).
  double ScaleX(double value, int fromMode, int toMode) const;
  double ScaleY(double value, int fromMode, int toMode) const;

  // Print position.
  double CurrentX() const;
  void CurrentX(double v);
  double CurrentY() const;
  void CurrentY(double v);

  // Drawing state.
  int DrawWidth() const;  // pixels
  void DrawWidth(int pixels);
  int DrawStyle()
      const;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid
  void DrawStyle(int style);
  int DrawMode() const;  // 13 copy pen (the default); 6 invert, 7 xor pen
  void DrawMode(int mode);
  Color FillColor() const;
  void FillColor(Color c);
  int FillStyle() const;  // 0 solid, 1 transparent (default), 2..7 hatches
  void FillStyle(int style);
  bool FontTransparent() const;
  void FontTransparent(bool v);
  // Persistent drawing. The drawing is always kept on this platform (nothing
  // drawn is lost when a window is covered); without AutoRedraw the Paint
  // event also runs each time the window is shown or grows.
  bool AutoRedraw() const;
  void AutoRedraw(bool v);

  // Text. Print writes at the print position and ends the line; PrintPart
  // ("Print x;") leaves the position behind the text.
  void Print(const std::string& text = {});
  void PrintPart(const std::string& text);
  // Tab(n): moves to text column n (column 1 is the left edge; a new line
  // first when already past it). Spc(n): n blanks.
  void Tab(int column);
  void Spc(int count);
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text = "X") const;

  // Graphics.
  void Cls();
  // Line (x1, y1)-(x2, y2), colour (-1: ForeColor), B or BF. The print
  // position moves to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, long long color = -1,
            LineShape shape = LineShape::Line);
  // Line -(x2, y2): from the print position.
  void LineTo(double x2, double y2, long long color = -1, LineShape shape = LineShape::Line);
  // Circle (x, y), r, colour, start, end (radians, negative: draw the radius), aspect.
  void Circle(double x, double y, double radius, long long color = -1, double start = 0,
              double end = 0, double aspect = 1.0);
  void PSet(double x, double y, long long color = -1);
  Color Point(double x, double y) const;
  // PaintPicture picture, x, y, [w, h, [sx, sy, sw, sh]]; negative sizes use the picture's.
  void PaintPicture(const Picture& picture, double x, double y, double w = -1, double h = -1,
                    double sx = 0, double sy = 0, double sw = -1, double sh = -1);
  // Stretch-copies a bitmap in pixels (the GDI path of programs that draw pictures scaled).
  void stretchPixels(const QImage& image, int x, int y, int w, int h);
  // Marks a pixel rectangle for repainting.
  void invalidatePixels(int x, int y, int w, int h);

  // The persistent image (what Image returns) and the background picture.
  Picture Image() const;
  Picture surfacePicture() const;
  void surfacePicture(const Picture& p);

  // The layer's drawing surface behind this one (for GDI-style drawing), while loaded.
  platform::gui::Canvas* canvas() const;

  // Pixel conversions of this surface's scale.
  double toPixelsX(double v) const;
  double toPixelsY(double v) const;
  double toPixelsW(double v) const;
  double toPixelsH(double v) const;
  double fromPixelsX(double px) const;
  double fromPixelsY(double py) const;
  double fromPixelsW(double px) const;
  double fromPixelsH(double py) const;

 protected:
  // What the owner supplies.
  virtual Color surfaceForeColor() const = 0;
  virtual Color surfaceBackColor() const = 0;
  virtual const Font& surfaceFont() const = 0;
  virtual QWidget* surfaceWidget() const = 0;
  virtual void surfaceTouch() const = 0;
  // Inner size in pixels (of the window, or the design size when not shown).
  virtual int surfacePixelWidth() const = 0;
  virtual int surfacePixelHeight() const = 0;
  virtual void surfacePaintEvent() {}

  // The owner calls these as its window comes and goes and changes size.
  void surfaceReset();
  void surfaceAttach(platform::gui::CanvasWidget* widget);
  void surfaceDetach();
  void surfaceResized();
  // The owner's font or colours changed (a new back colour erases the drawing).
  void surfaceSyncFont();
  void surfaceSyncForeColor();
  void surfaceSyncBackColor();
  // The window was exposed: raises Paint (without AutoRedraw).
  void surfaceExposed();

 private:
  struct State;
  std::unique_ptr<State> s_;
  double unitsPerPixelX(int mode) const;
  double unitsPerPixelY(int mode) const;
  void toUserScale();
};

}  // namespace forms
