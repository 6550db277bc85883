/*
 * Joins a QScrollBar to the values in p_, which hold with or without a widget. Moves by the user
 * reach p_ through valueChanged. Moves by the program go through the setters: Min, Max and Value
 * set syncing_ around their widget calls, so that the signal is not taken for a user's move.
 */
#include "platform/forms/scrollbar.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/forms/form.h"

namespace forms {

ScrollBar::ScrollBar(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

HScrollBar::HScrollBar(Form& form, std::string name, int index)
    : ScrollBar(form, ControlKind::HScrollBar, std::move(name), index) {}
VScrollBar::VScrollBar(Form& form, std::string name, int index)
    : ScrollBar(form, ControlKind::VScrollBar, std::move(name), index) {}

void ScrollBar::resetProperties() { p_ = Props{}; }
void ScrollBar::copyOwnProperties(const Control& from) {
  p_ = static_cast<const ScrollBar&>(from).p_;
}

QWidget* ScrollBar::createWidget(QWidget* parent) {
  return new QScrollBar(kind() == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
}

void ScrollBar::widgetCreated() {
  auto* s = static_cast<QScrollBar*>(widget());
  s->setRange(std::min(p_.min, p_.max), std::max(p_.min, p_.max));
  s->setValue(p_.value);
  s->setSingleStep(p_.smallChange);
  s->setPageStep(p_.largeChange);
  // Qt needs the lower bound first, so Min 100 and Max 0 become the range 0 to 100, drawn the
  // other way round.
  s->setInvertedAppearance(p_.min > p_.max);
  // Connected after the values are set, so building the widget raises no event.
  onSignal(s, &QScrollBar::valueChanged, [this, s](int v) {
    if (syncing_ || v == p_.value) return;
    p_.value = v;
    // A drag raises onScroll at each step and onChange once, when the thumb is released.
    if (s->isSliderDown()) {
      if (onScroll) onScroll();
    } else if (onChange) {
      onChange();
    }
  });
  onSignal(s, &QScrollBar::sliderReleased, [this] {
    if (onChange) onChange();
  });
}

int ScrollBar::Min() const {
  touch();
  return p_.min;
}
int ScrollBar::Max() const {
  touch();
  return p_.max;
}
int ScrollBar::Value() const {
  touch();
  return p_.value;
}
int ScrollBar::SmallChange() const {
  touch();
  return p_.smallChange;
}
int ScrollBar::LargeChange() const {
  touch();
  return p_.largeChange;
}

void ScrollBar::Min(int v) {
  touch();
  p_.min = v;
  if (auto* s = qobject_cast<QScrollBar*>(widget())) {
    syncing_ = true;
    s->setRange(std::min(p_.min, p_.max), std::max(p_.min, p_.max));
    s->setInvertedAppearance(p_.min > p_.max);
    syncing_ = false;
  }
}

void ScrollBar::Max(int v) {
  touch();
  p_.max = v;
  if (auto* s = qobject_cast<QScrollBar*>(widget())) {
    syncing_ = true;
    s->setRange(std::min(p_.min, p_.max), std::max(p_.min, p_.max));
    s->setInvertedAppearance(p_.min > p_.max);
    syncing_ = false;
  }
}

void ScrollBar::Value(int v) {
  touch();
  // Refused before p_ changes, so a caught error leaves the old value.
  if (v < std::min(p_.min, p_.max) || v > std::max(p_.min, p_.max))
    throw RuntimeError(380, "Invalid property value");
  if (v == p_.value) return;
  p_.value = v;
  if (auto* s = qobject_cast<QScrollBar*>(widget())) {
    syncing_ = true;
    s->setValue(v);
    syncing_ = false;
  }
  // The signal handler ignored this move, so onChange is raised here, and only on a loaded form.
  if (parentForm().IsLoaded() && onChange) onChange();
}

void ScrollBar::SmallChange(int v) {
  touch();
  // Zero and negative steps become 1.
  p_.smallChange = std::max(1, v);
  if (auto* s = qobject_cast<QScrollBar*>(widget())) s->setSingleStep(p_.smallChange);
}

void ScrollBar::LargeChange(int v) {
  touch();
  p_.largeChange = std::max(1, v);
  if (auto* s = qobject_cast<QScrollBar*>(widget())) s->setPageStep(p_.largeChange);
}

}  // namespace forms
