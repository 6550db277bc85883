/*
 * Implements push buttons, check boxes and option buttons as thin layers over Qt widgets, with the
 * state that counts held in p_ and the widget rewritten from it. A user's click arrives through
 * onSignal, changes p_ where the control has a value, then calls applyCaption and onClick.
 * Property setters call touch() first, because loading the form resets p_ and would wipe a value
 * written earlier. Despite its name, applyCaption pushes the button's own state as well as its
 * text.
 */
#include "platform/forms/buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/forms/app.h"
#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"

namespace forms {

// Command button.

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::CommandButton, std::move(name), index) {}

void CommandButton::resetProperties() { p_ = Props{}; }
// The cast is unchecked, so the caller must pass a control of this same class.
void CommandButton::copyOwnProperties(const Control& from) {
  p_ = static_cast<const CommandButton&>(from).p_;
}

QWidget* CommandButton::createWidget(QWidget* parent) {
  auto* b = new QPushButton(parent);
  // Inside a dialog Qt would otherwise let a focused push button take over Enter; here
  // p_.isDefault alone decides.
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

void CommandButton::widgetCreated() {
  auto* b = static_cast<QPushButton*>(widget());
  onSignal(b, &QPushButton::clicked, [this] {
    if (onClick) onClick();
  });
}

void CommandButton::applyCaption() {
  auto* b = qobject_cast<QPushButton*>(widget());
  // Null when there is no window; the setters still keep the value in p_, and the next call with a
  // window shows it.
  if (!b) return;
  // "&" marks the access key, as the button's own text does in Qt.
  b->setText(detail::shown(common().font, common().caption));
  if (!p_.picture.isNull()) {
    b->setIcon(QIcon(QPixmap::fromImage(p_.picture.image())));
    // Without an explicit size Qt would fit the picture to the style's small icon size.
    b->setIconSize(p_.picture.image().size());
  } else {
    b->setIcon(QIcon());
  }
  b->setDefault(p_.isDefault);
}

bool CommandButton::Default() const {
  touch();
  return p_.isDefault;
}
void CommandButton::Default(bool v) {
  touch();
  // Clearing covers controls of kind CommandButton on the whole form, whatever their container;
  // the kind test is what makes the cast valid. Setting false leaves the form with no default
  // button if this was it.
  if (v) {
    // Only one default button on a form.
    for (Control* c : parentForm().Controls())
      if (c != this && c->kind() == ControlKind::CommandButton)
        static_cast<CommandButton*>(c)->p_.isDefault = false;
  }
  p_.isDefault = v;
  applyCaption();
}
bool CommandButton::Cancel() const {
  touch();
  return p_.isCancel;
}
void CommandButton::Cancel(bool v) {
  touch();
  if (v)
    for (Control* c : parentForm().Controls())
      if (c != this && c->kind() == ControlKind::CommandButton)
        static_cast<CommandButton*>(c)->p_.isCancel = false;
  p_.isCancel = v;
}
void CommandButton::Value(bool v) {
  touch();
  // Works like a trigger, not a state: false does nothing, and true runs onClick directly without
  // involving the widget.
  if (v) click();
}
Picture CommandButton::picture() const {
  touch();
  return p_.picture;
}
void CommandButton::picture(const Picture& p) {
  touch();
  p_.picture = p;
  applyCaption();
}

// Check box.

CheckBox::CheckBox(Form& form, std::string name, int index)
    : CheckBox(form, ControlKind::CheckBox, std::move(name), index) {}
CheckBox::CheckBox(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

void CheckBox::resetProperties() { p_ = Props{}; }
void CheckBox::copyOwnProperties(const Control& from) {
  p_ = static_cast<const CheckBox&>(from).p_;
}

QWidget* CheckBox::createWidget(QWidget* parent) { return new QCheckBox(parent); }

void CheckBox::widgetCreated() {
  auto* b = static_cast<QCheckBox*>(widget());
  // Qt has already changed the widget's own state when clicked arrives, so p_ is worked out
  // separately and written back. A grayed box (2) becomes checked (1), and the next click makes it
  // unchecked (0).
  onSignal(b, &QCheckBox::clicked, [this] {
    if (syncing_) return;
    // A click turns a checked box off and anything else on.
    p_.value = p_.value == vbChecked ? vbUnchecked : vbChecked;
    applyCaption();
    if (onClick) onClick();
  });
}

void CheckBox::applyCaption() {
  auto* b = qobject_cast<QCheckBox*>(widget());
  if (!b) return;
  // While the widget is being written from p_, the click handler ignores whatever it raises.
  syncing_ = true;
  b->setText(detail::shown(common().font, common().caption));
  // Leaves the third state out of Qt's click cycle unless the box is grayed now.
  b->setTristate(p_.value == vbGrayed);
  b->setCheckState(p_.value == vbChecked  ? Qt::Checked
                   : p_.value == vbGrayed ? Qt::PartiallyChecked
                                          : Qt::Unchecked);
  b->setLayoutDirection(p_.alignment == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
  syncing_ = false;
}

int CheckBox::Value() const {
  touch();
  return p_.value;
}
void CheckBox::Value(int v) {
  touch();
  // Out-of-range values are pulled in, not refused: 5 becomes 2 and -1 becomes 0. Writing the
  // value already held raises no Click.
  v = std::clamp(v, 0, 2);
  if (v == p_.value) return;
  p_.value = v;
  applyCaption();
  // Values set while IsLoaded() is still false are stored and shown without running the click
  // handler.
  if (parentForm().IsLoaded() && onClick) onClick();
}
int CheckBox::Alignment() const {
  touch();
  return p_.alignment;
}
void CheckBox::Alignment(int v) {
  touch();
  // Any nonzero value counts as 1, which applyCaption shows by mirroring the layout so that the
  // box sits right of its text.
  p_.alignment = v ? 1 : 0;
  applyCaption();
}

// Option button.

OptionButton::OptionButton(Form& form, std::string name, int index)
    : OptionButton(form, ControlKind::OptionButton, std::move(name), index) {}
OptionButton::OptionButton(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

void OptionButton::resetProperties() { p_ = Props{}; }
void OptionButton::copyOwnProperties(const Control& from) {
  p_ = static_cast<const OptionButton&>(from).p_;
}

QWidget* OptionButton::createWidget(QWidget* parent) {
  auto* b = new QRadioButton(parent);
  // The form keeps one option button of a container on; Qt's own grouping would
  // not raise Click for the button turned off from code.
  b->setAutoExclusive(false);
  return b;
}

void OptionButton::widgetCreated() {
  auto* b = static_cast<QRadioButton*>(widget());
  onSignal(b, &QRadioButton::clicked, [this] {
    if (syncing_) return;
    // With auto-exclusion off, Qt unchecks a button that is clicked while on. p_.value is still
    // true then, so applyCaption checks it again, and Click is raised even though nothing changed.
    if (!p_.value) {
      p_.value = true;
      turnOthersOff();
    }
    applyCaption();
    if (onClick) onClick();
  });
}

void OptionButton::turnOthersOff() {
  for (Control* c : parentForm().Controls()) {
    // The group is the set of buttons with the same container pointer; those placed directly on
    // the form share nullptr.
    if (c == this || c->container() != container()) continue;
    if (c->kind() != ControlKind::OptionButton && c->kind() != ControlKind::SSOption) continue;
    auto* o = static_cast<OptionButton*>(c);
    // Writes p_ directly, so the buttons turned off raise no Click.
    if (o->p_.value) {
      o->p_.value = false;
      o->applyCaption();
    }
  }
}

void OptionButton::applyCaption() {
  auto* b = qobject_cast<QRadioButton*>(widget());
  if (!b) return;
  syncing_ = true;
  b->setText(detail::shown(common().font, common().caption));
  b->setChecked(p_.value);
  b->setLayoutDirection(p_.alignment == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
  syncing_ = false;
}

bool OptionButton::Value() const {
  touch();
  return p_.value;
}
void OptionButton::Value(bool v) {
  touch();
  if (v == p_.value) return;
  p_.value = v;
  // The others go off before onClick runs, so the handler sees one button on. Setting false leaves
  // the group with none on and raises nothing.
  if (v) turnOthersOff();
  applyCaption();
  if (v && parentForm().IsLoaded() && onClick) onClick();
}
int OptionButton::Alignment() const {
  touch();
  return p_.alignment;
}
void OptionButton::Alignment(int v) {
  touch();
  p_.alignment = v ? 1 : 0;
  applyCaption();
}

}  // namespace forms
