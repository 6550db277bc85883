/*
 * Shows caption text through a QLabel and, with AutoSize on, works out the control's size from
 * that text. Settings live in p_ and in the common properties, so they can be set before a widget
 * exists; applyCaption copies them over once there is one. Caption, Alignment, WordWrap and
 * UseMnemonic store the value, run fitToCaption and then applyCaption. Both of these prepare the
 * text in the same way, so the text measured is the text drawn.
 */
#include "platform/forms/label.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"
#include "platform/gui/fonts.h"

namespace forms {

namespace {

Qt::Alignment qtAlignment(int a) {
  switch (a) {
    case vbRightJustify:
      return Qt::AlignRight | Qt::AlignTop;
    case vbCenter:
      return Qt::AlignHCenter | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

}  // namespace

Label::Label(Form& form, std::string name, int index)
    : Control(form, ControlKind::Label, std::move(name), index) {
  resetProperties();
}

void Label::resetProperties() {
  p_ = Props{};
  // Matches the NoFocus policy set in createWidget: a label is no stop for the Tab key.
  common().tabStop = false;
}

// The cast is unchecked, so from must be a Label.
void Label::copyOwnProperties(const Control& from) { p_ = static_cast<const Label&>(from).p_; }

QWidget* Label::createWidget(QWidget* parent) {
  auto* l = new QLabel(parent);
  // Keeps Qt from reading a caption such as "<b>x</b>" as markup.
  l->setTextFormat(Qt::PlainText);
  // With no margin or indent the text needs no more room than fitToCaption measures.
  l->setMargin(0);
  l->setIndent(0);
  l->setFocusPolicy(Qt::NoFocus);
  return l;
}

void Label::Caption(const std::string& value) {
  touch();
  common().caption = value;
  fitToCaption();
  applyCaption();
}

void Label::fitToCaption() {
  if (!p_.autoSize) return;
  const Font& f = common().font;
  QFontMetrics fm(platform::gui::makeFont(f));
  const QString text = detail::shown(
      f, p_.useMnemonic ? detail::withoutAccessKeys(common().caption) : common().caption);
  // Lines are counted as the window lays them out, one line pitch each.
  const int pitch = std::max(1, fm.lineSpacing());
  // Rounds to the nearest whole line. The leading after the last line is added back first: with a
  // pitch of 15 and a leading of 2, a height of 28 gives (28 + 2 + 7) / 15 = 2 lines. Empty text
  // still counts as one line.
  auto linesOf = [&](const QRect& r) {
    return std::max(1, (r.height() + fm.leading() + pitch / 2) / pitch);
  };
  if (p_.wordWrap) {
    const int width = std::max(1, pixelWidth());
    const QRect r = fm.boundingRect(QRect(0, 0, width, 1 << 20),
                                    Qt::TextWordWrap | qtAlignment(p_.alignment), text);
    common().height = linesOf(r) * pitch * twipsPerPixelY();
  } else {
    // Line breaks in the caption still start new lines here, so the height can be more than one
    // pitch.
    const QRect r = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), qtAlignment(p_.alignment), text);
    common().width = (text.isEmpty() ? 0 : r.width()) * twipsPerPixelX();
    common().height = linesOf(r) * pitch * twipsPerPixelY();
  }
  applyGeometry();
}

void Label::applyCaption() {
  auto* l = qobject_cast<QLabel*>(widget());
  if (!l) return;
  const std::string& cap = common().caption;
  l->setText(detail::shown(common().font, p_.useMnemonic ? detail::withoutAccessKeys(cap) : cap));
  l->setAlignment(qtAlignment(p_.alignment));
  l->setWordWrap(p_.wordWrap);
  l->setFrameStyle(p_.borderStyle == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

void Label::applyColors() {
  Control::applyColors();
  if (QWidget* w = widget()) w->setAutoFillBackground(p_.backStyle != 0);
}

// The font decides both the measured size and, through detail::shown, the text itself, so both are
// redone.
void Label::applyFont() {
  Control::applyFont();
  fitToCaption();
  applyCaption();
}

int Label::Alignment() const {
  touch();
  return p_.alignment;
}
void Label::Alignment(int v) {
  touch();
  p_.alignment = std::clamp(v, 0, 2);
  fitToCaption();
  applyCaption();
}
bool Label::AutoSize() const {
  touch();
  return p_.autoSize;
}
// Turning AutoSize off keeps the last fitted size, because fitToCaption then returns at once.
void Label::AutoSize(bool v) {
  touch();
  p_.autoSize = v;
  fitToCaption();
}
bool Label::WordWrap() const {
  touch();
  return p_.wordWrap;
}
void Label::WordWrap(bool v) {
  touch();
  p_.wordWrap = v;
  fitToCaption();
  applyCaption();
}
int Label::BackStyle() const {
  touch();
  return p_.backStyle;
}
void Label::BackStyle(int v) {
  touch();
  p_.backStyle = v ? 1 : 0;
  applyColors();
}
int Label::BorderStyle() const {
  touch();
  return p_.borderStyle;
}
void Label::BorderStyle(int v) {
  touch();
  p_.borderStyle = v ? 1 : 0;
  applyCaption();
}
bool Label::UseMnemonic() const {
  touch();
  return p_.useMnemonic;
}
void Label::UseMnemonic(bool v) {
  touch();
  p_.useMnemonic = v;
  fitToCaption();
  applyCaption();
}

}  // namespace forms
