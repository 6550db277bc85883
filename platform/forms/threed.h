#pragma once
// The 3D controls: SSCommand (a button with a picture and AutoSize), SSPanel
// (a bevelled panel that holds controls), SSRibbon (a toggle button with up,
// down and disabled pictures), SSFrame (a bevelled frame), SSOption and
// SSCheck (option and check buttons with the 3D look).

#include "platform/forms/buttons.h"
#include "platform/forms/control.h"
#include "platform/forms/frame.h"
#include "platform/forms/picture.h"

namespace forms {

// Bevel kinds of SSPanel.
inline constexpr int ssBevelNone = 0;
inline constexpr int ssBevelInset = 1;
inline constexpr int ssBevelRaised = 2;

class SSCommand : public Control {
 public:
  SSCommand(Form& form, std::string name, int index = -1);

  Picture picture() const;
  void picture(const Picture& p);
  // 0 none, 1 the picture is fitted to the button, 2 the button takes the picture's size.
  int AutoSize() const;
  void AutoSize(int v);
  int BevelWidth() const;
  void BevelWidth(int v);
  int Font3D() const;
  void Font3D(int v);
  bool Outline() const;
  void Outline(bool v);
  bool Default() const;
  void Default(bool v);
  bool Cancel() const;
  void Cancel(bool v);
  // Value = true presses the button from code (raises Click).
  void Value(bool v);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void widgetCreated() override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;

 private:
  void applyPicture();
  struct Props {
    Picture picture;
    int autoSize = 0;
    int bevelWidth = 2;
    int font3D = 0;
    bool outline = true;
    bool isDefault = false;
    bool isCancel = false;
  } p_;
};

class SSPanel : public Control, public Container {
 public:
  SSPanel(Form& form, std::string name, int index = -1);

  int BevelOuter() const;
  void BevelOuter(int v);
  int BevelInner() const;
  void BevelInner(int v);
  int BevelWidth() const;  // pixels
  void BevelWidth(int v);
  int BorderWidth() const;  // pixels between the bevels
  void BorderWidth(int v);
  // 0..8: left/right/centre by top/middle/bottom (7 centre-middle, the default).
  int Alignment() const;
  void Alignment(int v);
  int Font3D() const;
  void Font3D(int v);
  bool Outline() const;
  void Outline(bool v);
  // Flood fill: 0 none, 1 left to right, 2 right to left, 3 top to bottom, 4 bottom to top, 5
  // circle.
  int FloodType() const;
  void FloodType(int v);
  int FloodPercent() const;
  void FloodPercent(int v);
  Color FloodColor() const;
  void FloodColor(Color c);
  bool AutoSize() const;
  void AutoSize(bool v);

  QWidget* clientWidget() const override { return widget(); }
  Control* asControl() override { return this; }

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;
  void applyColors() override;
  void applyFont() override;
  bool clicksOnRelease() const override { return true; }
  bool consumesMouse() const override { return true; }

 private:
  struct Props {
    int bevelOuter = ssBevelRaised;
    int bevelInner = ssBevelNone;
    int bevelWidth = 1;
    int borderWidth = 3;
    int alignment = 7;
    int font3D = 0;
    bool outline = false;
    int floodType = 0;
    int floodPercent = 0;
    Color floodColor = RGB(0, 0, 255);
    bool autoSize = false;
  } p_;

 public:
  void paintPanel(QWidget* w) const;
};

class SSRibbon : public Control {
 public:
  SSRibbon(Form& form, std::string name, int index = -1);

  Picture PictureUp() const;
  void PictureUp(const Picture& p);
  Picture PictureDn() const;
  void PictureDn(const Picture& p);
  Picture PictureDisabled() const;
  void PictureDisabled(const Picture& p);
  // Down (true) or up.
  bool Value() const;
  void Value(bool v);  // a change raises Click
  // Ribbons with the same group number in one container act as option buttons
  // (0: no group, each toggles alone).
  int GroupNumber() const;
  void GroupNumber(int v);
  bool GroupAllowAllUp() const;
  void GroupAllowAllUp(bool v);
  int BevelWidth() const;
  void BevelWidth(int v);
  bool AutoSize() const;
  void AutoSize(bool v);

  // The picture shown now (disabled, down or up).
  const Picture& shownPicture() const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override {}
  void applyEnabled() override;
  bool clicksOnRelease() const override { return false; }

 private:
  void pressed();
  struct Props {
    Picture up, down, disabled;
    bool value = false;
    int groupNumber = 0;
    bool groupAllowAllUp = true;
    int bevelWidth = 1;
    bool autoSize = false;
  } p_;

 public:
  void paintRibbon(QWidget* w) const;
  void userPressed() { pressed(); }
};

class SSFrame : public Frame {
 public:
  SSFrame(Form& form, std::string name, int index = -1);
  int ShadowStyle() const;  // 0 inset, 1 raised
  void ShadowStyle(int v);
  int Alignment() const;
  void Alignment(int v);
  int Font3D() const;
  void Font3D(int v);

 protected:
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;

 private:
  int shadowStyle_ = 0;
  int alignment_ = 0;
  int font3D_ = 0;
};

class SSOption : public OptionButton {
 public:
  SSOption(Form& form, std::string name, int index = -1);
  int Font3D() const { return font3D_; }
  void Font3D(int v) { font3D_ = v; }

 private:
  int font3D_ = 0;
};

class SSCheck : public CheckBox {
 public:
  SSCheck(Form& form, std::string name, int index = -1);
  int Font3D() const { return font3D_; }
  void Font3D(int v) { font3D_ = v; }

 private:
  int font3D_ = 0;
};

}  // namespace forms
