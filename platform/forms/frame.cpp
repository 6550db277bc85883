/*
 * Wraps a QGroupBox as a form control and keeps its title and outline in step with the stored
 * caption and border style.
 */
#include "platform/forms/frame.h"

#include <QGroupBox>

#include "platform/forms/detail/text.h"

namespace forms {

Frame::Frame(Form& form, std::string name, int index)
    : Frame(form, ControlKind::Frame, std::move(name), index) {}
Frame::Frame(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {
  // Goes with the NoFocus policy of the group box: the Tab key passes the frame by.
  common().tabStop = false;
}

void Frame::copyOwnProperties(const Control& from) {
  borderStyle_ = static_cast<const Frame&>(from).borderStyle_;
}

QWidget* Frame::createWidget(QWidget* parent) {
  auto* g = new QGroupBox(parent);
  g->setFocusPolicy(Qt::NoFocus);
  return g;
}

void Frame::applyCaption() {
  auto* g = qobject_cast<QGroupBox*>(widget());
  if (!g) return;
  g->setTitle(detail::shown(common().font, common().caption));
  g->setFlat(borderStyle_ == 0);
}

int Frame::BorderStyle() const {
  touch();
  return borderStyle_;
}
void Frame::BorderStyle(int v) {
  touch();
  // Any nonzero value becomes 1, so BorderStyle(5) reads back as 1.
  borderStyle_ = v ? 1 : 0;
  applyCaption();
}

}  // namespace forms
