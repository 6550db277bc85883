#pragma once
// Label: a caption with alignment, AutoSize and WordWrap. With AutoSize and
// no WordWrap the label takes the width and height of its one-line caption;
// with both it keeps its width and takes the height of the wrapped caption.

#include "platform/forms/control.h"

namespace forms {

class Label : public Control {
 public:
  Label(Form& form, std::string name, int index = -1);

  void Caption(const std::string& value) override;
  using Control::Caption;
  int Alignment() const;  // vbLeftJustify, vbRightJustify, vbCenter
  void Alignment(int v);
  bool AutoSize() const;
  void AutoSize(bool v);
  bool WordWrap() const;
  void WordWrap(bool v);
  int BackStyle() const;  // 0 transparent, 1 opaque
  void BackStyle(int v);
  int BorderStyle() const;  // 0 none, 1 fixed single
  void BorderStyle(int v);
  // Whether "&" marks an access key (true) or shows literally.
  bool UseMnemonic() const;
  void UseMnemonic(bool v);

  // Applies AutoSize to the current caption and font (also done on each change).
  void fitToCaption();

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
    int alignment = vbLeftJustify;
    bool autoSize = false;
    bool wordWrap = false;
    int backStyle = 1;
    int borderStyle = 0;
    bool useMnemonic = true;
  } p_;
};

}  // namespace forms
