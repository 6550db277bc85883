#pragma once
// Horizontal and vertical scroll bars: Min, Max, Value, SmallChange,
// LargeChange, Change (after a move) and Scroll (while the thumb is dragged).

#include "platform/forms/control.h"

namespace forms {

class ScrollBar : public Control {
 public:
  int Min() const;
  void Min(int v);
  int Max() const;
  void Max(int v);
  int Value() const;
  void Value(int v);  // raises Change when it changes
  int SmallChange() const;
  void SmallChange(int v);
  int LargeChange() const;
  void LargeChange(int v);

  std::function<void()> onChange;
  std::function<void()> onScroll;

 protected:
  ScrollBar(Form& form, ControlKind kind, std::string name, int index);
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}
  void setArrayChangeHook(std::function<void()> hook) override { onChange = std::move(hook); }

 private:
  struct Props {
    int min = 0, max = 32767, value = 0, smallChange = 1, largeChange = 1;
  } p_;
  bool syncing_ = false;
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Form& form, std::string name, int index = -1);
};

class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Form& form, std::string name, int index = -1);
};

}  // namespace forms
