/*
 * Declares a control that is also a container, placed like the form's other controls while holding
 * controls within its own widget.
 */
#pragma once
// Frame: a captioned group box that holds other controls (in twips).

#include "platform/forms/control.h"

namespace forms {

class Frame : public Control, public Container {
 public:
  Frame(Form& form, std::string name, int index = -1);
  QWidget* clientWidget() const override { return widget(); }
  Control* asControl() override { return this; }
  int BorderStyle() const;
  void BorderStyle(int v);

 protected:
  // Lets a derived class act as a frame under a control kind of its own.
  Frame(Form& form, ControlKind kind, std::string name, int index);
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override { borderStyle_ = 1; }
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;
  bool clicksOnRelease() const override { return true; }
  bool consumesMouse() const override { return true; }

 private:
  // 0 for a flat box, otherwise 1.
  int borderStyle_ = 1;
};

}  // namespace forms
