#pragma once
// Progress bar: a position between Min and Max, or a marquee that moves
// without a position while work of unknown length goes on; its state shows
// progress that goes on, waits (paused) or has failed (error).

#include "platform/forms/control.h"

namespace forms {

class ProgressBar : public Control {
 public:
  enum State { Normal = 0, Paused = 1, Error = 2 };

  ProgressBar(Form& form, std::string name, int index = -1);

  int Min() const;
  void Min(int v);
  int Max() const;
  void Max(int v);
  int Value() const;
  void Value(int v);  // kept within Min and Max
  bool Marquee() const;
  void Marquee(bool v);
  // The marquee's step time in milliseconds.
  int MarqueeInterval() const;
  void MarqueeInterval(int ms);
  int BarState() const;
  void BarState(int v);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}
  void applyColors() override;

 private:
  void applyBar();
  struct Props {
    int min = 0;
    int max = 100;
    int value = 0;
    bool marquee = false;
    int marqueeInterval = 40;
    int state = Normal;
  } p_;
  int marqueeStep_ = 0;
};

}  // namespace forms
