#pragma once
// Line and Shape: figures drawn on their container. A line runs from (X1, Y1)
// to (X2, Y2) in the container's scale; a shape is a rectangle, square, oval,
// circle or rounded rectangle within its Left, Top, Width and Height.

#include "platform/forms/control.h"

namespace forms {

class Line : public Control {
 public:
  Line(Form& form, std::string name, int index = -1);

  double X1() const;
  void X1(double v);
  double Y1() const;
  void Y1(double v);
  double X2() const;
  void X2(double v);
  double Y2() const;
  void Y2(double v);
  Color BorderColor() const;
  void BorderColor(Color c);
  int BorderWidth() const;  // pixels
  void BorderWidth(int v);
  int BorderStyle()
      const;  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
  void BorderStyle(int v);

  // The ends in twips.
  double x1Twips() const { return x1_; }
  double y1Twips() const { return y1_; }
  double x2Twips() const { return x2_; }
  double y2Twips() const { return y2_; }

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyGeometry() override;
  void applyColors() override;
  void applyCaption() override {}
  void applyFont() override {}

 private:
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;  // twips
  Color borderColor_ = vbWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;

 public:
  void paintLine(QWidget* w) const;
};

class Shape : public Control {
 public:
  Shape(Form& form, std::string name, int index = -1);

  int shape()
      const;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
  void shape(int v);
  Color BorderColor() const;
  void BorderColor(Color c);
  int BorderWidth() const;
  void BorderWidth(int v);
  int BorderStyle() const;
  void BorderStyle(int v);
  Color FillColor() const;
  void FillColor(Color c);
  int FillStyle() const;  // 0 solid, 1 transparent
  void FillStyle(int v);
  int BackStyle() const;  // 0 transparent, 1 opaque (BackColor)
  void BackStyle(int v);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyColors() override;
  void applyCaption() override {}
  void applyFont() override {}

 private:
  struct Props {
    int shape = 0;
    Color borderColor = vbWindowText;
    int borderWidth = 1;
    int borderStyle = 1;
    Color fillColor = vbBlack;
    int fillStyle = 1;
    int backStyle = 0;
  } p_;

 public:
  void paintShape(QWidget* w) const;
};

}  // namespace forms
