/*
 * Shows a position, or a moving marquee, on a QProgressBar. The setters change p_ and then call
 * applyBar(), which writes the whole of p_ to the widget, or does nothing while there is none.
 * Value is held inside the range on every change, with a Max below Min counted as Min. A timer
 * owned by the widget drives the marquee.
 */
#include "platform/forms/progressbar.h"

#include <QPalette>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

namespace forms {

ProgressBar::ProgressBar(Form& form, std::string name, int index)
    : Control(form, ControlKind::ProgressBar, std::move(name), index) {
  resetProperties();
}

void ProgressBar::resetProperties() {
  p_ = Props{};
  common().tabStop = false;
}

void ProgressBar::copyOwnProperties(const Control& from) {
  p_ = static_cast<const ProgressBar&>(from).p_;
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  bar->setFocusPolicy(Qt::NoFocus);
  return bar;
}

void ProgressBar::widgetCreated() {
  // The marquee moves a block along the bar, one step each interval.
  auto* timer = new QTimer(widget());
  timer->setObjectName(QStringLiteral("marquee"));
  onSignal(timer, &QTimer::timeout, [this] {
    if (!p_.marquee) return;
    marqueeStep_ = (marqueeStep_ + 2) % 120;
    if (auto* bar = qobject_cast<QProgressBar*>(widget())) bar->setValue(marqueeStep_ % 101);
  });
  applyBar();
}

void ProgressBar::applyColors() {
  Control::applyColors();
  applyBar();
}

void ProgressBar::applyBar() {
  auto* bar = qobject_cast<QProgressBar*>(widget());
  if (!bar) return;
  auto* timer = bar->findChild<QTimer*>(QStringLiteral("marquee"));
  if (p_.marquee) {
    bar->setRange(0, 100);
    // Restarted only when stopped or given a new interval: calls that came faster than the
    // interval would otherwise put off each timeout.
    if (timer && (!timer->isActive() || timer->interval() != p_.marqueeInterval))
      timer->start(p_.marqueeInterval);
  } else {
    if (timer) timer->stop();
    bar->setRange(p_.min, std::max(p_.min, p_.max));
    // After setRange, since Qt ignores a value outside its range.
    bar->setValue(p_.value);
  }
  // Paused shows in yellow, failed in red, as the taskbar does.
  QPalette palette = bar->palette();
  // QPalette() is the application's palette: the bar's own may still hold yellow or red.
  const QColor fill = p_.state == Error    ? QColor(204, 0, 0)
                      : p_.state == Paused ? QColor(230, 190, 0)
                                           : QPalette().color(QPalette::Highlight);
  if (palette.color(QPalette::Highlight) != fill) {
    palette.setColor(QPalette::Highlight, fill);
    bar->setPalette(palette);
  }
}

int ProgressBar::Min() const { return p_.min; }
void ProgressBar::Min(int v) {
  touch();
  p_.min = v;
  p_.value = std::max(p_.value, v);
  applyBar();
}
int ProgressBar::Max() const { return p_.max; }
void ProgressBar::Max(int v) {
  touch();
  p_.max = v;
  // With Min 50 and Value 80, Max(20) leaves Value at 50.
  p_.value = std::min(p_.value, std::max(p_.min, v));
  applyBar();
}
int ProgressBar::Value() const { return p_.value; }
void ProgressBar::Value(int v) {
  touch();
  // std::clamp needs its bounds in order, so a Max below Min counts as Min.
  p_.value = std::clamp(v, p_.min, std::max(p_.min, p_.max));
  applyBar();
}
bool ProgressBar::Marquee() const { return p_.marquee; }
void ProgressBar::Marquee(bool v) {
  touch();
  p_.marquee = v;
  applyBar();
}
int ProgressBar::MarqueeInterval() const { return p_.marqueeInterval; }
void ProgressBar::MarqueeInterval(int ms) {
  touch();
  // A zero interval would fire at every pass of the event loop.
  p_.marqueeInterval = std::max(1, ms);
  applyBar();
}
int ProgressBar::BarState() const { return p_.state; }
void ProgressBar::BarState(int v) {
  touch();
  p_.state = std::clamp(v, 0, 2);
  applyBar();
}

}  // namespace forms
