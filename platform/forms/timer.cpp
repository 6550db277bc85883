/*
 * Runs a QTimer for a control that has no widget of its own, calling onTimer at each timeout.
 * Creation, a new interval and a change of the enabled state all go through restart(), which alone
 * decides whether the timer runs.
 */
#include "platform/forms/timer.h"

#include <QTimer>
#include <algorithm>

#include "platform/forms/form.h"

namespace forms {

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, ControlKind::Timer, std::move(name), index) {}

Timer::~Timer() {
  if (timer_) timer_->stop();
}

void Timer::copyOwnProperties(const Control& from) {
  interval_ = static_cast<const Timer&>(from).interval_;
}

QWidget* Timer::createWidget(QWidget*) { return nullptr; }

void Timer::widgetCreated() {
  timer_ = new QTimer(bridge());
  onSignal(timer_, &QTimer::timeout, [this] { fire(); });
  restart();
}

void Timer::widgetDestroying() {
  if (timer_) timer_->stop();
  // With the pointer cleared, later property changes only store their values.
  timer_ = nullptr;
}

void Timer::restart() {
  if (!timer_) return;
  // An interval of 0 means stopped, even when enabled.
  if (common().enabled && interval_ > 0)
    timer_->start(interval_);
  else
    timer_->stop();
}

void Timer::applyEnabled() { restart(); }

int Timer::Interval() const {
  touch();
  return interval_;
}
void Timer::Interval(int ms) {
  touch();
  interval_ = std::clamp(ms, 0, 65535);
  restart();
}

void Timer::fire() {
  if (onTimer) onTimer();
}

}  // namespace forms
