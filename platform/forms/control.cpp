/*
 * Holds the state shared by the controls of a form and carries it to and from their Qt windows.
 * Place and size are kept in twips in c_ and converted through the container on each read and
 * write. Setters follow one path: touch() loads the form if needed, c_ takes the value, and an
 * apply method pushes it to the window if there is one. A load runs reset() and then
 * materialize(), and dematerialize() lets go of the window while the object lives on. Events come
 * back through the bridge into the raise methods, which call the program's hooks.
 */
#include "platform/forms/control.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/detail/bridge.h"
#include "platform/forms/form.h"
#include "platform/gui/disabled_look.h"
#include "platform/gui/fonts.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/palette.h"

namespace forms {

Qt::CursorShape cursorShapeFor(int pointer);

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "Label";
    case ControlKind::CommandButton:
      return "CommandButton";
    case ControlKind::TextBox:
      return "TextBox";
    case ControlKind::CheckBox:
      return "CheckBox";
    case ControlKind::OptionButton:
      return "OptionButton";
    case ControlKind::Frame:
      return "Frame";
    case ControlKind::ListBox:
      return "ListBox";
    case ControlKind::ComboBox:
      return "ComboBox";
    case ControlKind::HScrollBar:
      return "HScrollBar";
    case ControlKind::VScrollBar:
      return "VScrollBar";
    case ControlKind::PictureBox:
      return "PictureBox";
    case ControlKind::Image:
      return "Image";
    case ControlKind::Line:
      return "Line";
    case ControlKind::Shape:
      return "Shape";
    case ControlKind::Timer:
      return "Timer";
    case ControlKind::Menu:
      return "Menu";
    case ControlKind::SSCommand:
      return "SSCommand";
    case ControlKind::SSPanel:
      return "SSPanel";
    case ControlKind::SSRibbon:
      return "SSRibbon";
    case ControlKind::SSFrame:
      return "SSFrame";
    case ControlKind::SSOption:
      return "SSOption";
    case ControlKind::SSCheck:
      return "SSCheck";
    // The one kind whose name differs from its enumerator.
    case ControlKind::Spread:
      return "vaSpread";
    case ControlKind::ProgressBar:
      return "ProgressBar";
    case ControlKind::TreeView:
      return "TreeView";
    case ControlKind::DirListBox:
      return "DirListBox";
    case ControlKind::FileListBox:
      return "FileListBox";
    case ControlKind::DriveListBox:
      return "DriveListBox";
    case ControlKind::FolderComboBox:
      return "FolderComboBox";
    case ControlKind::HtmlViewer:
      return "HtmlViewer";
  }
  // Reached only by a value outside the enumeration, as the switch has no default.
  return "Control";
}

namespace {
// A one-shot flag shared by all forms: nextControlIsArrayElement() sets it and the next Control
// constructor clears it.
bool& arrayElementNext() {
  static bool next = false;
  return next;
}
}  // namespace

void detail::nextControlIsArrayElement() { arrayElementNext() = true; }

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
  // An indexed control is left unlisted only when the flag was set just before: index 3 with the
  // flag gives false, index 3 without it or index -1 gives true. The flag is cleared in each case,
  // so it cannot leak to a later control.
  listed_ = index_ < 0 || !arrayElementNext();
  arrayElementNext() = false;
  // Only the Control part exists at this moment, so a virtual call on the pointer would not reach
  // the derived class.
  if (listed_) form_.registerControl(this);
}

Control::~Control() {
  if (alive_) dematerialize();
  if (QCoreApplication::instance()) delete widget_.data();
  // Mirrors the constructor: an array element was not registered, so there is nothing to take
  // back.
  if (listed_) form_.unregisterControl(this);
}

// Refuses to put a control inside itself. If the new container has no window yet, only the pointer
// is recorded. The stored twips are not converted, so the control keeps its offsets relative to
// the new parent.
void Control::setContainer(Container* container) {
  if (container && container->asControl() == this) return;
  container_ = container;
  if (widget_) {
    QWidget* parent = container_ ? container_->clientWidget() : form_.clientWidget();
    if (parent && widget_->parentWidget() != parent) {
      // Qt hides a widget and moves it to the corner when its parent changes, hence the geometry
      // and visibility calls that follow.
      widget_->setParent(parent);
      applyGeometry();
      updateVisibility();
    }
  }
}

QObject* Control::bridge() const { return bridge_.data(); }
bool Control::alive() const { return alive_; }

// Must come before any use of c_, since a load resets it. The test also passes while a load is
// under way, so setting properties during the load does not start another one.
void Control::touch() const {
  if (!form_.loadingOrLoaded()) form_.Load();
}

bool Control::loaded() const { return form_.loadingOrLoaded(); }

// With no container the form itself supplies the scale; the cast gives both branches the type
// Container&. Places (X, Y) and sizes (W, H) go through separate conversions because a container
// may treat them differently.
double Control::containerToTwipsX(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).unitsToTwipsX(v);
}
double Control::containerToTwipsY(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).unitsToTwipsY(v);
}
double Control::containerToTwipsW(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).unitsToTwipsW(v);
}
double Control::containerToTwipsH(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).unitsToTwipsH(v);
}
double Control::twipsToContainerX(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).twipsToUnitsX(v);
}
double Control::twipsToContainerY(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).twipsToUnitsY(v);
}
double Control::twipsToContainerW(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).twipsToUnitsW(v);
}
double Control::twipsToContainerH(double v) const {
  return (container_ ? *container_ : static_cast<Container&>(form_)).twipsToUnitsH(v);
}

// The stored value is twips, so the number returned changes if the container's scale does, though
// the control has not moved.
double Control::Left() const {
  touch();
  return twipsToContainerX(c_.left);
}
double Control::Top() const {
  touch();
  return twipsToContainerY(c_.top);
}
double Control::Width() const {
  touch();
  return twipsToContainerW(c_.width);
}
double Control::Height() const {
  touch();
  return twipsToContainerH(c_.height);
}

void Control::Left(double v) {
  touch();
  c_.left = containerToTwipsX(v);
  applyGeometry();
}
void Control::Top(double v) {
  touch();
  c_.top = containerToTwipsY(v);
  applyGeometry();
}
void Control::Width(double v) {
  touch();
  c_.width = containerToTwipsW(v);
  applyGeometry();
}
void Control::Height(double v) {
  touch();
  c_.height = containerToTwipsH(v);
  applyGeometry();
}

void Control::Move(double left) { Left(left); }
// Values not passed stay as they are, and the window is placed once at the end instead of stepping
// through a half-updated rectangle.
void Control::Move(double left, double top) {
  touch();
  c_.left = containerToTwipsX(left);
  c_.top = containerToTwipsY(top);
  applyGeometry();
}
void Control::Move(double left, double top, double width) {
  touch();
  c_.left = containerToTwipsX(left);
  c_.top = containerToTwipsY(top);
  c_.width = containerToTwipsW(width);
  applyGeometry();
}
void Control::Move(double left, double top, double width, double height) {
  touch();
  c_.left = containerToTwipsX(left);
  c_.top = containerToTwipsY(top);
  c_.width = containerToTwipsW(width);
  c_.height = containerToTwipsH(height);
  applyGeometry();
}

double Control::leftTwips() const {
  touch();
  return c_.left;
}
double Control::topTwips() const {
  touch();
  return c_.top;
}
double Control::widthTwips() const {
  touch();
  return c_.width;
}
double Control::heightTwips() const {
  touch();
  return c_.height;
}

void Control::setGeometryTwips(double left, double top, double width, double height) {
  touch();
  c_.left = left;
  c_.top = top;
  c_.width = width;
  c_.height = height;
  applyGeometry();
}

// Reports the control's own flag: a control in a hidden container still answers true.
bool Control::Visible() const {
  touch();
  return c_.visible;
}
void Control::Visible(bool v) {
  touch();
  c_.visible = v;
  updateVisibility();
}
bool Control::Enabled() const {
  touch();
  return c_.enabled;
}
void Control::Enabled(bool v) {
  touch();
  c_.enabled = v;
  applyEnabled();
}

std::string Control::Caption() const {
  touch();
  return c_.caption;
}
void Control::Caption(const std::string& v) {
  touch();
  c_.caption = v;
  applyCaption();
}

Color Control::ForeColor() const {
  touch();
  return c_.foreColor;
}
void Control::ForeColor(Color v) {
  touch();
  c_.foreColor = v;
  applyColors();
}
Color Control::BackColor() const {
  touch();
  return c_.backColor;
}
void Control::BackColor(Color v) {
  touch();
  c_.backColor = v;
  applyColors();
}

const Font& Control::font() const {
  touch();
  return c_.font;
}
void Control::font(const Font& v) {
  touch();
  c_.font = v;
  applyFont();
}
std::string Control::FontName() const {
  touch();
  return c_.font.name;
}
void Control::FontName(const std::string& v) {
  touch();
  c_.font.name = v;
  applyFont();
}
float Control::FontSize() const {
  touch();
  return static_cast<float>(c_.font.size);
}
void Control::FontSize(float v) {
  touch();
  c_.font.size = v;
  applyFont();
}
bool Control::FontBold() const {
  touch();
  return c_.font.bold;
}
void Control::FontBold(bool v) {
  touch();
  c_.font.bold = v;
  applyFont();
}
bool Control::FontItalic() const {
  touch();
  return c_.font.italic;
}
void Control::FontItalic(bool v) {
  touch();
  c_.font.italic = v;
  applyFont();
}
bool Control::FontUnderline() const {
  touch();
  return c_.font.underline;
}
void Control::FontUnderline(bool v) {
  touch();
  c_.font.underline = v;
  applyFont();
}

std::string Control::Tag() const {
  touch();
  return c_.tag;
}
void Control::Tag(const std::string& v) {
  touch();
  c_.tag = v;
}
int Control::TabIndex() const {
  touch();
  return c_.tabIndex;
}
void Control::TabIndex(int v) {
  touch();
  c_.tabIndex = v;
  // Before the form counts as loaded only the number is stored. Other controls' indexes are not
  // renumbered here.
  if (form_.IsLoaded()) form_.applyTabOrder();
}
bool Control::TabStop() const {
  touch();
  return c_.tabStop;
}
void Control::TabStop(bool v) {
  touch();
  c_.tabStop = v;
  // Windows that take no focus at all are left alone, or this would make them focusable. With
  // TabStop off the control leaves the Tab order but still takes focus by a click or SetFocus.
  if (widget_ && widget_->focusPolicy() != Qt::NoFocus)
    widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}
int Control::MousePointer() const {
  touch();
  return c_.mousePointer;
}
void Control::MousePointer(int v) {
  touch();
  c_.mousePointer = v;
  if (!widget_) return;
  // Unsetting lets the widget show its parent's cursor again, which setting an arrow would not.
  if (v == vbDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(QCursor(cursorShapeFor(v)));
}

bool Control::SetFocus() {
  touch();
  if (!widget_ || !c_.visible || !c_.enabled || !form_.IsLoaded()) return false;
  // The control's own flags are not enough: a hidden or disabled container blocks it too.
  // isVisibleTo ignores whether the form's window itself is shown, so focus can be set on a loaded
  // form before it appears.
  if (!widget_->isVisibleTo(form_.window()) || !widget_->isEnabled()) return false;
  // A window without a focus policy still qualifies if it hands the focus to a proxy.
  if (widget_->focusPolicy() == Qt::NoFocus && !widget_->focusProxy()) return false;
  widget_->setFocus(Qt::OtherFocusReason);
  return true;
}

// Focus in an inner part of a composite window counts as the control's own.
bool Control::hasFocus() const {
  if (!widget_) return false;
  QWidget* focus = QApplication::focusWidget();
  return focus && (focus == widget_ || widget_->isAncestorOf(focus));
}

// Any position other than 0 sends the control to the back. The order is not kept in c_, so it is
// lost with the window.
void Control::ZOrder(int position) {
  touch();
  if (!widget_) return;
  if (position == 0)
    widget_->raise();
  else
    widget_->lower();
}

void Control::Refresh() {
  if (widget_) widget_->update();
}

// Only runs the hook: it tests neither Enabled nor Visible, and a check box or option button keeps
// its value.
void Control::click() {
  if (onClick) onClick();
}

// Reads c_ without touch(), and rounds to the nearest pixel: at 15 twips per pixel the default
// width 1215 gives 81, and 1210 (80.67) also gives 81. Left and top may be negative, while width
// and height stop at 0.
int Control::pixelLeft() const { return static_cast<int>(std::lround(c_.left / twipsPerPixelX())); }
int Control::pixelTop() const { return static_cast<int>(std::lround(c_.top / twipsPerPixelY())); }
int Control::pixelWidth() const {
  return std::max(0, static_cast<int>(std::lround(c_.width / twipsPerPixelX())));
}
int Control::pixelHeight() const {
  return std::max(0, static_cast<int>(std::lround(c_.height / twipsPerPixelY())));
}

// May be called again for further windows, all sharing one bridge. Only children that exist at the
// time of the call are covered; parts added later need their own call.
void Control::watch(QWidget* w) {
  if (!bridge_) bridge_ = new detail::ControlBridge(this, w);
  detail::markWidget(w, this);
  w->installEventFilter(bridge_);
  for (QWidget* child : w->findChildren<QWidget*>()) {
    detail::markWidget(child, this);
    child->installEventFilter(bridge_);
  }
}

void Control::updateVisibility() {
  if (widget_) widget_->setVisible(c_.visible);
}

// Touches only stored state, not a window, so it has to run before materialize() for the defaults
// to show. It also drops the container, so a control placed in a frame is back on the form until
// setContainer() is called again.
void Control::reset() {
  c_ = Common{};
  container_ = nullptr;
  resetProperties();
}

// The order matters: the bridge must exist and alive_ must be true before widgetCreated(), because
// onSignal connects through the bridge and its handlers test alive(). Stored properties are
// applied after that, and visibility last, so the window appears already placed and coloured.
void Control::materialize(QWidget* parent) {
  QWidget* w = hasWindow() ? createWidget(parent) : nullptr;
  widget_ = w;
  alive_ = true;
  if (w) {
    // Greyed only when its own Enabled is off (not with its form or container).
    platform::gui::markWindow(w, platform::gui::WindowKind::Control);
    // The layout check names the control, and passes over figures drawn on its container.
    w->setProperty(
        "marlowickControlName",
        QString::fromStdString(index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"));
    if (kind_ == ControlKind::Line || kind_ == ControlKind::Shape) platform::gui::markFigure(w);
    watch(w);
  } else {
    // Controls without a window still need a bridge as the context for their signal connections.
    bridge_ = new detail::ControlBridge(this, parent);
  }
  widgetCreated();
  if (w) {
    applyFont();
    applyGeometry();
    applyColors();
    applyCaption();
    applyEnabled();
    // Writing only a non-default pointer keeps whatever cursor createWidget() chose.
    if (c_.mousePointer != vbDefault) MousePointer(c_.mousePointer);
    if (!c_.tabStop && w->focusPolicy() != Qt::NoFocus) w->setFocusPolicy(Qt::ClickFocus);
    updateVisibility();
  } else {
    // The base version returns at once without a window; the call is there for overrides in
    // windowless kinds.
    applyEnabled();
  }
}

void Control::dematerialize() {
  // Runs first, while the widget, the bridge and alive_ are still intact for a derived class to
  // use.
  widgetDestroying();
  alive_ = false;
  if (auto* b = static_cast<detail::ControlBridge*>(bridge_.data())) {
    // Cuts the bridge's way back, so an event that arrives late finds no control.
    b->control = nullptr;
    // Deferred because the unload may have been started by a handler running through this very
    // bridge.
    if (!widget_) b->deleteLater();
  }
  bridge_ = nullptr;
  // Only forgets the window; it does not delete it.
  widget_ = nullptr;
}

void Control::applyCaption() {}

void Control::applyColors() {
  if (!widget_) return;
  QPalette pal = widget_->palette();
  const QColor back = toQColor(c_.backColor);
  const QColor fore = toQColor(c_.foreColor);
  // Widgets differ in the role they paint their background with, so all three get the same colour.
  pal.setColor(QPalette::Window, back);
  pal.setColor(QPalette::Base, back);
  pal.setColor(QPalette::Button, back);
  // A control whose own Enabled is off writes its text in the grey of
  // disabled text whatever its ForeColor (the style etches it); one that is
  // only disabled with its form or container keeps its colours.
  const QColor disabledFore =
      c_.enabled ? fore : platform::gui::systemColor(platform::gui::kGrayTextColor);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    pal.setColor(QPalette::Active, role, fore);
    pal.setColor(QPalette::Inactive, role, fore);
    pal.setColor(QPalette::Disabled, role, disabledFore);
  }
  widget_->setPalette(pal);
  // Qt leaves child widgets transparent by default, and BackColor would not show in those that
  // paint no background.
  widget_->setAutoFillBackground(true);
}

void Control::applyFont() {
  if (!widget_) return;
  widget_->setFont(platform::gui::makeFont(c_.font));
  platform::gui::noteFace(widget_, c_.font.name);
}

void Control::applyGeometry() {
  if (widget_) widget_->setGeometry(pixelLeft(), pixelTop(), pixelWidth(), pixelHeight());
}

void Control::applyEnabled() {
  if (!widget_) return;
  widget_->setEnabled(c_.enabled);
  // The disabled text colour depends on c_.enabled, so the palette has to be rebuilt on each
  // change.
  applyColors();
}

// Uses the size conversion because a mouse position is a distance from the control's own corner.
// At 15 twips per pixel, 10 pixels become 150 twips, then container units.
float Control::mouseUnitsX(int pixels) const {
  return static_cast<float>(twipsToContainerW(pixels * twipsPerPixelX()));
}

float Control::mouseUnitsY(int pixels) const {
  return static_cast<float>(twipsToContainerH(pixels * twipsPerPixelY()));
}

// The codes are 0 for down, 1 for up, 2 for move and 3 for double click; others are ignored. The
// coordinates are converted before any hook runs, as a hook may unload the form.
void Control::raiseMouse(int which, int button, int shift, int px, int py) {
  const float x = mouseUnitsX(px);
  const float y = mouseUnitsY(py);
  switch (which) {
    case 0:
      if (onMouseDown) onMouseDown(button, shift, x, y);
      break;
    case 1: {
      if (onMouseUp) onMouseUp(button, shift, x, y);
      // The MouseUp handler may have unloaded the form, in which case no Click follows.
      if (!alive_) return;
      // Dragging off the control before letting go cancels the click. In a window 81 pixels wide,
      // px 80 is inside and px 81 is not.
      const bool inside = widget_ && widget_->rect().contains(px, py);
      if (clicksOnRelease() && inside && button == vbLeftButton && onClick) onClick();
      break;
    }
    case 2:
      if (onMouseMove) onMouseMove(button, shift, x, y);
      break;
    case 3:
      if (button == vbLeftButton && onDblClick) onDblClick();
      break;
    default:
      break;
  }
}

// With KeyPreview the form sees the key first and may change it or set it to 0; the control's hook
// gets the changed value. False means the key was swallowed or the form's handler unloaded the
// control. After the last hook only the caller's keyCode is read, not a member.
bool Control::raiseKeyDown(int& keyCode, int shift) {
  if (form_.KeyPreview()) {
    form_.raiseFormKeyDown(keyCode, shift);
    if (keyCode == 0 || !alive_) return false;
  }
  if (onKeyDown) onKeyDown(keyCode, shift);
  return keyCode != 0;
}

bool Control::raiseKeyUp(int& keyCode, int shift) {
  if (form_.KeyPreview()) {
    form_.raiseFormKeyUp(keyCode, shift);
    if (keyCode == 0 || !alive_) return false;
  }
  if (onKeyUp) onKeyUp(keyCode, shift);
  return keyCode != 0;
}

// The code is passed by reference through both hooks: if the form turns 97 into 65, the control's
// handler and the caller both see 65.
bool Control::raiseKeyPress(int& keyAscii) {
  if (form_.KeyPreview()) {
    form_.raiseFormKeyPress(keyAscii);
    if (keyAscii == 0 || !alive_) return false;
  }
  if (onKeyPress) onKeyPress(keyAscii);
  return keyAscii != 0;
}

void Control::raiseFocus(bool in) {
  if (in) {
    if (onGotFocus) onGotFocus();
  } else {
    if (onLostFocus) onLostFocus();
  }
}

}  // namespace forms
