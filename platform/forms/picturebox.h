/*
 * Declares two controls that show pictures, one with a surface to draw on and one that only
 * displays. The first joins three bases: Control supplies geometry, colours and font, Surface does
 * the drawing and asks for these through the surface... overrides, and Container lets other
 * controls sit inside, with conversions between the box's scale and twips. Both keep their own
 * properties in a Props struct that is reset and copied as a whole.
 */
#pragma once
// Picture box: a control with a drawing surface (persistent with AutoRedraw),
// a picture, alignment to the form's top or bottom, and room for controls.
// Image: a picture shown as it is or stretched to the control.

#include "platform/forms/control.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"

namespace forms {

class PictureBox : public Control, public Container, public Surface {
 public:
  PictureBox(Form& form, std::string name, int index = -1);

  // 0 none, 1 top, 2 bottom, 3 left, 4 right of the form.
  int Align() const;
  // Aligning overwrites the stored position and size along the edge; going back to 0 does not
  // restore them.
  void Align(int v);
  bool AutoSize() const;  // the box takes its picture's size
  // Turning it off leaves the size as it is, and an empty picture does not change it either.
  void AutoSize(bool v);
  int BorderStyle() const;  // 0 none, 1 fixed single
  void BorderStyle(int v);
  Picture picture() const;
  void picture(const Picture& p);

  // Inner size in pixels.
  int innerPixelWidth() const { return surfacePixelWidth(); }
  int innerPixelHeight() const { return surfacePixelHeight(); }

  std::function<void()> onPaint;
  // Raised after the surface has taken its new size, and only while the control is alive.
  std::function<void()> onResize;
  // Raised when a picture is assigned while the form is loaded, even if it is the same picture.
  std::function<void()> onChange;

  // This is the outer frame and not the inner surface, so positions in it count from the frame's
  // corner.
  QWidget* clientWidget() const override { return widget(); }
  Control* asControl() override { return this; }
  double unitsToTwipsX(double v) const override;
  double unitsToTwipsY(double v) const override;
  double unitsToTwipsW(double v) const override;
  double unitsToTwipsH(double v) const override;
  double twipsToUnitsX(double v) const override;
  double twipsToUnitsY(double v) const override;
  double twipsToUnitsW(double v) const override;
  double twipsToUnitsH(double v) const override;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void widgetCreated() override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override {}
  void applyColors() override;
  void applyGeometry() override;
  void applyFont() override;
  void widgetDestroying() override;
  float mouseUnitsX(int pixels) const override;
  float mouseUnitsY(int pixels) const override;
  bool clicksOnRelease() const override { return true; }
  bool consumesMouse() const override { return true; }

  // Read from common() on every call, so the surface keeps no second copy that could fall out of
  // step.
  Color surfaceForeColor() const override { return common().foreColor; }
  Color surfaceBackColor() const override { return common().backColor; }
  const Font& surfaceFont() const override { return common().font; }
  QWidget* surfaceWidget() const override { return widget(); }
  void surfaceTouch() const override { touch(); }
  int surfacePixelWidth() const override;
  int surfacePixelHeight() const override;
  void surfacePaintEvent() override;

 private:
  friend class PictureBoxWidgetAccess;
  void fitToPicture();
  int borderPixels() const;
  // A new property needs a default here, as resetProperties assigns a fresh Props.
  struct Props {
    int align = 0;
    bool autoSize = false;
    int borderStyle = 1;
    Picture picture;
  } p_;
  // The back colour last passed to the surface. Comparing with it keeps applyColors from erasing
  // the drawing when the colour has not changed.
  Color appliedBack_ = 0xFFFFFFFFu;

 public:
  void widgetResized();
};

class Image : public Control {
 public:
  Image(Form& form, std::string name, int index = -1);

  Picture picture() const;
  void picture(const Picture& p);
  bool Stretch() const;
  void Stretch(bool v);
  int BorderStyle() const;
  void BorderStyle(int v);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override {}
  void applyColors() override {}
  // Brings over properties that were set before the widget existed.
  void widgetCreated() override { fit(); }
  bool clicksOnRelease() const override { return true; }
  bool consumesMouse() const override { return true; }

 private:
  // Run after each property change; it also sets the control's size from the picture unless
  // Stretch is on.
  void fit();
  struct Props {
    Picture picture;
    bool stretch = false;
    int borderStyle = 0;
  } p_;
};

}  // namespace forms
