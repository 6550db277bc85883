/*
 * Builds bevelled controls on Qt widgets: a push button with a picture, and a panel and a toggle
 * button painted by hand through callbacks. A setter stores its value in the control, clamped
 * where it has a range, and where the look depends on it goes on to update the widget or request a
 * repaint. Those steps check for a widget first, so properties can be set before one exists, and
 * the paint methods read the stored state afresh. The frame, option and check controls take their
 * behaviour from their base classes.
 */
#include "platform/forms/threed.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "platform/forms/app.h"
#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"
#include "platform/gui/fonts.h"
#include "platform/gui/palette.h"

namespace forms {

namespace {

QColor light() { return QColor(255, 255, 255); }
QColor dark() { return QColor(128, 128, 128); }

// A one-pixel line from one point to another along a row or a column, as a
// rectangle: the same pixels as a drawn line, which a raster painter would
// set one by one.
void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour) {
  // Both end points belong to the line, hence the + 1: from x 0 to x 9 gives a width of 10. Taking
  // the smaller coordinate lets the ends come in either order.
  p.fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1,
             colour);
}

// Draws a bevel of `width` pixels inside `r`; raised is light at the top left.
void drawBevel(QPainter& p, QRect& r, int width, bool raised) {
  // Each pass draws a one-pixel ring and then shrinks the caller's rectangle, so on return r is
  // the area inside the bevel: 100 by 20 with width 2 leaves 96 by 16. The bottom and right edges
  // are drawn last and so own the top right and bottom left corner pixels.
  for (int i = 0; i < width; ++i) {
    const QColor topLeft = raised ? light() : dark();
    const QColor bottomRight = raised ? dark() : light();
    line(p, r.left(), r.top(), r.right(), r.top(), topLeft);
    line(p, r.left(), r.top(), r.left(), r.bottom(), topLeft);
    line(p, r.left(), r.bottom(), r.right(), r.bottom(), bottomRight);
    line(p, r.right(), r.top(), r.right(), r.bottom(), bottomRight);
    r.adjust(1, 1, -1, -1);
  }
}

// A widget that hands its painting and mouse presses to callbacks, so that the control object
// keeps all the state. The callbacks capture the control, which therefore has to outlive any paint
// or press.
class PaintedWidget : public QWidget {
 public:
  PaintedWidget(QWidget* parent, std::function<void(QWidget*)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}
  std::function<void()> onPress;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (paint_) paint_(this);
  }
  void mousePressEvent(QMouseEvent* e) override {
    QWidget::mousePressEvent(e);
    if (onPress) onPress();
  }

 private:
  std::function<void(QWidget*)> paint_;
};

}  // namespace

// SSCommand.

SSCommand::SSCommand(Form& form, std::string name, int index)
    : Control(form, ControlKind::SSCommand, std::move(name), index) {}

// A fresh Props brings back the defaults declared beside the fields, so a field added there is
// reset and copied without a change here.
void SSCommand::resetProperties() { p_ = Props{}; }
void SSCommand::copyOwnProperties(const Control& from) {
  // The cast is unchecked: the source must be a control of the same class.
  p_ = static_cast<const SSCommand&>(from).p_;
}

QWidget* SSCommand::createWidget(QWidget* parent) {
  auto* b = new QPushButton(parent);
  // Inside a dialog Qt would otherwise let the Enter key press this button whenever it has the
  // focus.
  b->setAutoDefault(false);
  return b;
}

void SSCommand::widgetCreated() {
  auto* b = static_cast<QPushButton*>(widget());
  // onClick is looked up at the moment of the click, so a handler may be assigned or replaced
  // after the widget was made.
  onSignal(b, &QPushButton::clicked, [this] {
    if (onClick) onClick();
  });
}

void SSCommand::applyPicture() {
  // Runs ahead of the widget check, so the stored size follows the picture even with no button
  // yet. The margin on each side is the bevel plus 2 pixels: a 16 pixel wide picture with bevel 2
  // needs 16 + 2 * 4 = 24 pixels, which is then converted to twips. With no picture the size stays
  // as it was.
  if (p_.autoSize == 2 && !p_.picture.isNull()) {
    common().width = (p_.picture.widthPixels() + 2 * (p_.bevelWidth + 2)) * twipsPerPixelX();
    common().height = (p_.picture.heightPixels() + 2 * (p_.bevelWidth + 2)) * twipsPerPixelY();
    applyGeometry();
  }
  auto* b = qobject_cast<QPushButton*>(widget());
  if (!b) return;
  if (p_.picture.isNull()) {
    // An empty icon removes the one left by an earlier picture.
    b->setIcon(QIcon());
    return;
  }
  b->setIcon(QIcon(QPixmap::fromImage(p_.picture.image())));
  QSize size = p_.picture.image().size();
  if (p_.autoSize == 1) {
    // Fits the picture into the face inside the margins with its proportions kept. A 40 by 30
    // button with bevel 2 leaves 32 by 22, so a 64 by 32 picture is shown at 32 by 16. The lower
    // limit of 1 keeps the box valid on a button smaller than its margins.
    const int inset = 2 * (p_.bevelWidth + 2);
    size.scale(std::max(1, pixelWidth() - inset), std::max(1, pixelHeight() - inset),
               Qt::KeepAspectRatio);
  }
  b->setIconSize(size);
}

void SSCommand::applyCaption() {
  auto* b = qobject_cast<QPushButton*>(widget());
  if (b) b->setText(detail::shown(common().font, common().caption));
  applyPicture();
}

Picture SSCommand::picture() const {
  touch();
  return p_.picture;
}
void SSCommand::picture(const Picture& p) {
  touch();
  p_.picture = p;
  applyPicture();
}
int SSCommand::AutoSize() const {
  touch();
  return p_.autoSize;
}
void SSCommand::AutoSize(int v) {
  touch();
  // Going from 2 back to another mode keeps the size the picture gave the button; the former size
  // is not remembered.
  p_.autoSize = std::clamp(v, 0, 2);
  applyPicture();
}
int SSCommand::BevelWidth() const {
  touch();
  return p_.bevelWidth;
}
void SSCommand::BevelWidth(int v) {
  touch();
  p_.bevelWidth = std::clamp(v, 0, 10);
  applyPicture();
}
int SSCommand::Font3D() const {
  touch();
  return p_.font3D;
}
void SSCommand::Font3D(int v) {
  touch();
  p_.font3D = v;
}
bool SSCommand::Outline() const {
  touch();
  return p_.outline;
}
void SSCommand::Outline(bool v) {
  touch();
  p_.outline = v;
}
bool SSCommand::Default() const {
  touch();
  return p_.isDefault;
}
void SSCommand::Default(bool v) {
  touch();
  p_.isDefault = v;
}
bool SSCommand::Cancel() const {
  touch();
  return p_.isCancel;
}
void SSCommand::Cancel(bool v) {
  touch();
  p_.isCancel = v;
}
void SSCommand::Value(bool v) {
  touch();
  if (v) click();
}

// SSPanel.

SSPanel::SSPanel(Form& form, std::string name, int index)
    : Control(form, ControlKind::SSPanel, std::move(name), index) {
  common().tabStop = false;
}

void SSPanel::resetProperties() {
  p_ = Props{};
  // tabStop lives in the common properties, outside p_, so the constructor's choice has to be
  // repeated here.
  common().tabStop = false;
}

void SSPanel::copyOwnProperties(const Control& from) { p_ = static_cast<const SSPanel&>(from).p_; }

QWidget* SSPanel::createWidget(QWidget* parent) {
  auto* w = new PaintedWidget(parent, [this](QWidget* self) { paintPanel(self); });
  // A click on the panel leaves the keyboard focus where it is.
  w->setFocusPolicy(Qt::NoFocus);
  return w;
}

// Paints from the outside in, with r as the area still free: background, outline, outer bevel,
// border, inner bevel, flood, caption. With the default bevel 1, border 3 and no inner bevel, a
// 100 by 30 panel leaves 92 by 22 for flood and caption. Changing the order moves everything that
// follows.
void SSPanel::paintPanel(QWidget* w) const {
  QPainter p(w);
  const Common& c = common();
  QRect r = w->rect();
  p.fillRect(r, toQColor(c.backColor));
  if (p_.outline) {
    p.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges just outside the given rectangle, so it is
    // made one pixel smaller to stay in the widget.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  if (p_.bevelOuter != ssBevelNone) drawBevel(p, r, p_.bevelWidth, p_.bevelOuter == ssBevelRaised);
  r.adjust(p_.borderWidth, p_.borderWidth, -p_.borderWidth, -p_.borderWidth);
  if (p_.bevelInner != ssBevelNone) drawBevel(p, r, p_.bevelWidth, p_.bevelInner == ssBevelRaised);
  if (p_.floodType != 0 && p_.floodPercent > 0) {
    QRect flood = r;
    const int pct = std::clamp(p_.floodPercent, 0, 100);
    switch (p_.floodType) {
      case 1:
        // Multiplying before dividing keeps the precision, and the result is rounded down: 92
        // pixels at 33 percent give 30.
        flood.setWidth(r.width() * pct / 100);
        break;
      case 2:
        flood.setLeft(r.right() - r.width() * pct / 100);
        break;
      case 3:
        flood.setHeight(r.height() * pct / 100);
        break;
      case 4:
        flood.setTop(r.bottom() - r.height() * pct / 100);
        break;
      default:
        break;
    }
    // Filled before the caption is drawn, so the text stays readable on top of the flood.
    p.fillRect(flood, toQColor(p_.floodColor));
  }
  if (c.caption.empty()) return;
  int flags = Qt::TextWordWrap;
  // The code counts down the rows of one column before going to the next: 5 gives 5 / 3 = 1,
  // right, and 5 % 3 = 2, bottom.
  const int a = std::clamp(p_.alignment, 0, 8);
  const int horizontal = a / 3;  // 0 left, 1 right, 2 centre
  const int vertical = a % 3;    // 0 top, 1 middle, 2 bottom
  flags |= horizontal == 0 ? Qt::AlignLeft : horizontal == 1 ? Qt::AlignRight : Qt::AlignHCenter;
  flags |= vertical == 0 ? Qt::AlignTop : vertical == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  p.setFont(platform::gui::makeFont(c.font));
  const QRect textRect = r.adjusted(1, 0, -1, 0);
  const QString text = detail::shown(c.font, c.caption);
  if (!c.enabled) {
    // A disabled panel's caption is etched: white one pixel down and right,
    // disabled grey over it.
    p.setPen(light());
    p.drawText(textRect.translated(1, 1), flags, text);
    p.setPen(platform::gui::systemColor(platform::gui::kGrayTextColor));
  } else {
    p.setPen(toQColor(c.foreColor));
  }
  p.drawText(textRect, flags, text);
}

// Doubles as the repaint request of the property setters, since paintPanel reads everything from
// the stored state. Qt merges several update() calls into one paint, so setting many properties in
// a row is cheap.
void SSPanel::applyCaption() {
  if (QWidget* w = widget()) w->update();
}
void SSPanel::applyColors() {
  if (QWidget* w = widget()) w->update();
}
void SSPanel::applyFont() {
  if (QWidget* w = widget()) w->update();
}

int SSPanel::BevelOuter() const {
  touch();
  return p_.bevelOuter;
}
void SSPanel::BevelOuter(int v) {
  touch();
  p_.bevelOuter = std::clamp(v, 0, 2);
  applyCaption();
}
int SSPanel::BevelInner() const {
  touch();
  return p_.bevelInner;
}
void SSPanel::BevelInner(int v) {
  touch();
  p_.bevelInner = std::clamp(v, 0, 2);
  applyCaption();
}
int SSPanel::BevelWidth() const {
  touch();
  return p_.bevelWidth;
}
void SSPanel::BevelWidth(int v) {
  touch();
  // One width serves both the outer and the inner bevel.
  p_.bevelWidth = std::clamp(v, 0, 30);
  applyCaption();
}
int SSPanel::BorderWidth() const {
  touch();
  return p_.borderWidth;
}
void SSPanel::BorderWidth(int v) {
  touch();
  p_.borderWidth = std::clamp(v, 0, 30);
  applyCaption();
}
int SSPanel::Alignment() const {
  touch();
  return p_.alignment;
}
void SSPanel::Alignment(int v) {
  touch();
  p_.alignment = std::clamp(v, 0, 8);
  applyCaption();
}
int SSPanel::Font3D() const {
  touch();
  return p_.font3D;
}
void SSPanel::Font3D(int v) {
  touch();
  p_.font3D = v;
  applyCaption();
}
bool SSPanel::Outline() const {
  touch();
  return p_.outline;
}
void SSPanel::Outline(bool v) {
  touch();
  p_.outline = v;
  applyCaption();
}
int SSPanel::FloodType() const {
  touch();
  return p_.floodType;
}
void SSPanel::FloodType(int v) {
  touch();
  p_.floodType = std::clamp(v, 0, 5);
  applyCaption();
}
int SSPanel::FloodPercent() const {
  touch();
  return p_.floodPercent;
}
void SSPanel::FloodPercent(int v) {
  touch();
  p_.floodPercent = std::clamp(v, 0, 100);
  applyCaption();
}
Color SSPanel::FloodColor() const {
  touch();
  return p_.floodColor;
}
void SSPanel::FloodColor(Color c) {
  touch();
  p_.floodColor = c;
  applyCaption();
}
bool SSPanel::AutoSize() const {
  touch();
  return p_.autoSize;
}
void SSPanel::AutoSize(bool v) {
  touch();
  p_.autoSize = v;
}

// SSRibbon.

SSRibbon::SSRibbon(Form& form, std::string name, int index)
    : Control(form, ControlKind::SSRibbon, std::move(name), index) {}

void SSRibbon::resetProperties() { p_ = Props{}; }
void SSRibbon::copyOwnProperties(const Control& from) {
  p_ = static_cast<const SSRibbon&>(from).p_;
}

QWidget* SSRibbon::createWidget(QWidget* parent) {
  auto* w = new PaintedWidget(parent, [this](QWidget* self) { paintRibbon(self); });
  // Acts on the press, not on the release, and only while the control is alive and enabled.
  w->onPress = [this] {
    if (alive() && common().enabled) pressed();
  };
  w->setFocusPolicy(Qt::StrongFocus);
  return w;
}

// The disabled picture wins over the down picture, and the up picture is the fallback, which may
// itself be null. The reference points into p_, so it shows a different picture once that property
// is set again.
const Picture& SSRibbon::shownPicture() const {
  if (!common().enabled && !p_.disabled.isNull()) return p_.disabled;
  if (p_.value && !p_.down.isNull()) return p_.down;
  return p_.up;
}

void SSRibbon::paintRibbon(QWidget* w) const {
  QPainter p(w);
  QRect r = w->rect();
  p.fillRect(r, toQColor(common().backColor));
  const Picture& pic = shownPicture();
  if (!pic.isNull()) {
    const QImage& img = pic.image();
    // Centres the picture. One larger than the widget gets a negative offset and is cropped on
    // both sides: 30 pixels in 24 start at -3.
    const QPoint at((r.width() - img.width()) / 2, (r.height() - img.height()) / 2);
    if (!common().enabled && p_.disabled.isNull()) {
      // Without a picture of its own for the disabled state, the ribbon
      // shows its picture greyed, as a disabled button's picture is.
      p.drawPixmap(at, QIcon(QPixmap::fromImage(img)).pixmap(img.size(), QIcon::Disabled));
    } else {
      p.drawImage(at, img);
    }
  }
  // Drawn last so that a large picture cannot cover the bevel; the bevel is sunken while the
  // ribbon is down.
  drawBevel(p, r, p_.bevelWidth, !p_.value);
}

// Turns a user's press into a value change. Outside a group each press toggles. In a group a press
// puts an up ribbon down, but releases a down one only if groupAllowAllUp is set; otherwise
// nothing changes and no Click is raised.
void SSRibbon::pressed() {
  if (p_.groupNumber == 0) {
    Value(!p_.value);
    return;
  }
  if (!p_.value)
    Value(true);
  else if (p_.groupAllowAllUp)
    Value(false);
}

void SSRibbon::applyEnabled() {
  Control::applyEnabled();
  // The picture and its greying depend on the enabled state, so a change needs a repaint.
  if (QWidget* w = widget()) w->update();
}

Picture SSRibbon::PictureUp() const {
  touch();
  return p_.up;
}
void SSRibbon::PictureUp(const Picture& p) {
  touch();
  p_.up = p;
  if (widget()) widget()->update();
}
Picture SSRibbon::PictureDn() const {
  touch();
  return p_.down;
}
void SSRibbon::PictureDn(const Picture& p) {
  touch();
  p_.down = p;
  if (widget()) widget()->update();
}
Picture SSRibbon::PictureDisabled() const {
  touch();
  return p_.disabled;
}
void SSRibbon::PictureDisabled(const Picture& p) {
  touch();
  p_.disabled = p;
  if (widget()) widget()->update();
}
bool SSRibbon::Value() const {
  touch();
  return p_.value;
}
void SSRibbon::Value(bool v) {
  touch();
  // Setting the present value again neither repaints nor raises Click.
  if (v == p_.value) return;
  p_.value = v;
  if (v && p_.groupNumber != 0) {
    // Ribbons of one group in one container act as option buttons.
    for (Control* c : parentForm().Controls()) {
      // The kind has to be tested before the cast below. Equal group numbers in different
      // containers are separate groups.
      if (c == this || c->kind() != ControlKind::SSRibbon || c->container() != container())
        continue;
      auto* r = static_cast<SSRibbon*>(c);
      if (r->p_.groupNumber == p_.groupNumber && r->p_.value) {
        // Written directly instead of through Value(false), so the ribbon that pops up raises no
        // Click. With A down, putting B down raises Click for B alone.
        r->p_.value = false;
        if (r->widget()) r->widget()->update();
      }
    }
  }
  if (widget()) widget()->update();
  // Comes last, so a handler already sees the whole group in its new state. Values set before the
  // form is loaded raise no Click.
  if (parentForm().IsLoaded() && onClick) onClick();
}
int SSRibbon::GroupNumber() const {
  touch();
  return p_.groupNumber;
}
void SSRibbon::GroupNumber(int v) {
  touch();
  // Negative numbers become 0, no group. Ribbons already down stay down when they join a group,
  // until one of its ribbons is next put down.
  p_.groupNumber = std::max(0, v);
}
bool SSRibbon::GroupAllowAllUp() const {
  touch();
  return p_.groupAllowAllUp;
}
void SSRibbon::GroupAllowAllUp(bool v) {
  touch();
  p_.groupAllowAllUp = v;
}
int SSRibbon::BevelWidth() const {
  touch();
  return p_.bevelWidth;
}
void SSRibbon::BevelWidth(int v) {
  touch();
  p_.bevelWidth = std::clamp(v, 0, 10);
  if (widget()) widget()->update();
}
bool SSRibbon::AutoSize() const {
  touch();
  return p_.autoSize;
}
void SSRibbon::AutoSize(bool v) {
  touch();
  p_.autoSize = v;
}

// SSFrame, SSOption, SSCheck.

SSFrame::SSFrame(Form& form, std::string name, int index)
    : Frame(form, ControlKind::SSFrame, std::move(name), index) {}

void SSFrame::resetProperties() {
  // The base class resets and copies its own part first; these methods add just the fields
  // declared here.
  Frame::resetProperties();
  shadowStyle_ = 0;
  alignment_ = 0;
  font3D_ = 0;
}

void SSFrame::copyOwnProperties(const Control& from) {
  Frame::copyOwnProperties(from);
  const auto& f = static_cast<const SSFrame&>(from);
  shadowStyle_ = f.shadowStyle_;
  alignment_ = f.alignment_;
  font3D_ = f.font3D_;
}

int SSFrame::ShadowStyle() const {
  touch();
  return shadowStyle_;
}
void SSFrame::ShadowStyle(int v) {
  touch();
  // Any value other than 0 counts as raised.
  shadowStyle_ = v ? 1 : 0;
}
int SSFrame::Alignment() const {
  touch();
  return alignment_;
}
void SSFrame::Alignment(int v) {
  touch();
  alignment_ = std::clamp(v, 0, 2);
}
int SSFrame::Font3D() const {
  touch();
  return font3D_;
}
void SSFrame::Font3D(int v) {
  touch();
  font3D_ = v;
}

SSOption::SSOption(Form& form, std::string name, int index)
    : OptionButton(form, ControlKind::SSOption, std::move(name), index) {}

SSCheck::SSCheck(Form& form, std::string name, int index)
    : CheckBox(form, ControlKind::SSCheck, std::move(name), index) {}

}  // namespace forms
