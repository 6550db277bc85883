#pragma once
// Timer: raises Timer every Interval milliseconds while Enabled and its form is loaded.

#include "platform/forms/control.h"

class QTimer;

namespace forms {

class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index = -1);
  ~Timer() override;

  int Interval() const;  // milliseconds; 0 stops the timer
  void Interval(int ms);

  std::function<void()> onTimer;
  // Raises Timer as if the interval had passed (tests).
  void fire();

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void widgetCreated() override;
  void resetProperties() override { interval_ = 0; }
  void copyOwnProperties(const Control& from) override;
  void applyEnabled() override;
  void widgetDestroying() override;
  void applyGeometry() override {}
  void applyCaption() override {}
  void applyColors() override {}
  void applyFont() override {}
  bool hasWindow() const override { return false; }
  void setArrayTimerHook(std::function<void()> hook) override { onTimer = std::move(hook); }

 private:
  void restart();
  int interval_ = 0;
  QTimer* timer_ = nullptr;
};

}  // namespace forms
