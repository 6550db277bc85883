/*
 * Keeps the properties of two picture controls in p_ and common(), and carries them over to Qt
 * widgets once these exist. The picture box is a frame around an inner surface widget; resizes and
 * exposures of that surface come back through callbacks, which run from widgetCreated to
 * widgetDestroying. The image control has no such surface: its fit() hands the whole state to a
 * widget that paints itself. Setters work with or without a widget, and creation brings a new
 * widget up to date.
 */
#include "platform/forms/picturebox.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/detail/windows.h"
#include "platform/forms/form.h"

namespace forms {

namespace {

// The outside of a picture box: an optional sunken border around the surface.
class PictureBoxWidget : public QFrame {
 public:
  explicit PictureBoxWidget(QWidget* parent)
      : QFrame(parent), surface(new detail::SurfaceWidget(this)) {}
  detail::SurfaceWidget* surface;
  std::function<void()> onResized;

  // contentsRect() leaves the frame out, so the surface never covers the border.
  void layoutSurface() { surface->setGeometry(contentsRect()); }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QFrame::resizeEvent(e);
    layoutSurface();
  }
};

// The cast is unchecked and holds because createWidget makes no other type. A null widget stays
// null.
PictureBoxWidget* outer(QWidget* w) { return static_cast<PictureBoxWidget*>(w); }

}  // namespace

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index) {}

void PictureBox::resetProperties() {
  p_ = Props{};
  // Back to the start value, so that the next applyColors takes the back colour as a new one.
  appliedBack_ = 0xFFFFFFFFu;
  surfaceReset();
}

void PictureBox::copyOwnProperties(const Control& from) {
  p_ = static_cast<const PictureBox&>(from).p_;
}

// Must equal the frame width Qt gives WinPanel, 2 pixels, since sizes and mouse positions are
// worked out from it.
int PictureBox::borderPixels() const { return p_.borderStyle == 1 ? 2 : 0; }

QWidget* PictureBox::createWidget(QWidget* parent) {
  auto* w = new PictureBoxWidget(parent);
  w->setFrameStyle(p_.borderStyle == 1 ? (QFrame::WinPanel | QFrame::Sunken) : QFrame::NoFrame);
  w->setFocusPolicy(Qt::ClickFocus);
  return w;
}

void PictureBox::widgetCreated() {
  auto* w = outer(widget());
  w->setGeometry(pixelLeft(), pixelTop(), pixelWidth(), pixelHeight());
  // Laid out by hand, as Qt may hold back the resize event of a hidden widget until it is shown;
  // surfaceAttach should meet the surface at its real size.
  w->layoutSurface();
  surfaceAttach(w->surface);
  if (!p_.picture.isNull()) surfacePicture(p_.picture);
  // Connected last, so that the sizing above does not reach onResize.
  w->surface->onExposed = [this] { surfaceExposed(); };
  w->surface->onResized = [this] { widgetResized(); };
}

void PictureBox::widgetDestroying() {
  if (auto* w = outer(widget())) {
    // Both callbacks hold this, so they are cleared before the surface is detached.
    w->surface->onExposed = nullptr;
    w->surface->onResized = nullptr;
  }
  surfaceDetach();
}

void PictureBox::widgetResized() {
  // The surface is brought to its new size before the program's handler runs, which may draw on
  // it.
  surfaceResized();
  if (alive() && onResize) onResize();
}

int PictureBox::surfacePixelWidth() const {
  if (auto* w = widget()) return outer(w)->surface->width();
  // Without a widget the size comes from the stored one less both borders, and is at least 1: a
  // bordered box 100 pixels wide gives 96.
  return std::max(1, pixelWidth() - 2 * borderPixels());
}

int PictureBox::surfacePixelHeight() const {
  if (auto* w = widget()) return outer(w)->surface->height();
  return std::max(1, pixelHeight() - 2 * borderPixels());
}

void PictureBox::surfacePaintEvent() {
  if (onPaint) onPaint();
}

void PictureBox::applyGeometry() {
  QWidget* w = widget();
  // Only a box standing directly on the form is aligned. The stretched values overwrite common(),
  // even with no widget yet, so the earlier place and size are not kept.
  if (p_.align != 0 && container() == nullptr) {
    // Aligned boxes stretch along their edge of the form.
    QWidget* client = parentForm().clientWidget();
    const int cw = client ? client->width() : pixelWidth();
    const int ch = client ? client->height() : pixelHeight();
    const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
    switch (p_.align) {
      case 1:
        common().left = 0;
        common().top = 0;
        common().width = cw * tx;
        break;
      case 2:
        common().left = 0;
        common().width = cw * tx;
        // With a client area 300 pixels high and a box of 40, the top is 260 pixels, or 3900 twips
        // at 15 a pixel. A box taller than the form stays at 0.
        common().top = std::max(0, ch - pixelHeight()) * ty;
        break;
      case 3:
        common().left = 0;
        common().top = 0;
        common().height = ch * ty;
        break;
      case 4:
        common().top = 0;
        common().height = ch * ty;
        common().left = std::max(0, cw - pixelWidth()) * tx;
        break;
      default:
        break;
    }
  }
  if (!w) return;
  w->setGeometry(pixelLeft(), pixelTop(), pixelWidth(), pixelHeight());
  outer(w)->layoutSurface();
  surfaceResized();
}

void PictureBox::applyColors() {
  Control::applyColors();
  // appliedBack_ is left as it is here, so a colour set before the widget exists still counts as
  // new later.
  if (!widget()) return;
  surfaceSyncForeColor();
  // A new back colour erases the drawing; the same one leaves it alone.
  if (common().backColor != appliedBack_) {
    appliedBack_ = common().backColor;
    surfaceSyncBackColor();
  }
}

void PictureBox::applyFont() {
  Control::applyFont();
  surfaceSyncFont();
}

float PictureBox::mouseUnitsX(int pixels) const {
  // Moves the origin from the frame's corner to the surface's: with a border, pixel 2 becomes 0.
  return static_cast<float>(fromPixelsX(pixels - borderPixels()));
}
float PictureBox::mouseUnitsY(int pixels) const {
  return static_cast<float>(fromPixelsY(pixels - borderPixels()));
}

// These conversions go by way of pixels, which link the box's own scale with twips. X and Y use
// the position conversions, W and H those for sizes.
double PictureBox::unitsToTwipsX(double v) const { return toPixelsX(v) * twipsPerPixelX(); }
double PictureBox::unitsToTwipsY(double v) const { return toPixelsY(v) * twipsPerPixelY(); }
double PictureBox::unitsToTwipsW(double v) const { return toPixelsW(v) * twipsPerPixelX(); }
double PictureBox::unitsToTwipsH(double v) const { return toPixelsH(v) * twipsPerPixelY(); }
double PictureBox::twipsToUnitsX(double v) const { return fromPixelsX(v / twipsPerPixelX()); }
double PictureBox::twipsToUnitsY(double v) const { return fromPixelsY(v / twipsPerPixelY()); }
double PictureBox::twipsToUnitsW(double v) const { return fromPixelsW(v / twipsPerPixelX()); }
double PictureBox::twipsToUnitsH(double v) const { return fromPixelsH(v / twipsPerPixelY()); }

int PictureBox::Align() const {
  touch();
  return p_.align;
}
void PictureBox::Align(int v) {
  touch();
  // Values out of range go to the nearest end, so 9 becomes 4.
  p_.align = std::clamp(v, 0, 4);
  applyGeometry();
}
bool PictureBox::AutoSize() const {
  touch();
  return p_.autoSize;
}
void PictureBox::AutoSize(bool v) {
  touch();
  p_.autoSize = v;
  fitToPicture();
}
int PictureBox::BorderStyle() const {
  touch();
  return p_.borderStyle;
}
void PictureBox::BorderStyle(int v) {
  touch();
  p_.borderStyle = v ? 1 : 0;
  if (auto* w = widget()) {
    static_cast<QFrame*>(w)->setFrameStyle(p_.borderStyle == 1 ? (QFrame::WinPanel | QFrame::Sunken)
                                                               : QFrame::NoFrame);
    // A new frame style changes contentsRect() without resizing the outer widget, so no
    // resizeEvent would move the surface.
    outer(w)->layoutSurface();
  }
}
Picture PictureBox::picture() const {
  touch();
  return p_.picture;
}
void PictureBox::picture(const Picture& p) {
  touch();
  p_.picture = p;
  // Without a widget the picture only waits in p_, and widgetCreated draws it.
  if (widget()) surfacePicture(p);
  fitToPicture();
  // Raised last, so that the handler finds the new picture and size in place.
  if (parentForm().IsLoaded() && onChange) onChange();
}

void PictureBox::fitToPicture() {
  if (!p_.autoSize || p_.picture.isNull()) return;
  // A picture 32 pixels wide in a bordered box gives 36 pixels, or 540 twips at 15 a pixel. For an
  // aligned box, applyGeometry then replaces the stretched side again.
  common().width = (p_.picture.widthPixels() + 2 * borderPixels()) * twipsPerPixelX();
  common().height = (p_.picture.heightPixels() + 2 * borderPixels()) * twipsPerPixelY();
  applyGeometry();
}

// Image.

namespace {

class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent) : QWidget(parent) {}
  QImage image;
  bool stretch = false;
  bool border = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (!image.isNull()) {
      if (stretch)
        p.drawImage(rect(), image);
      else
        p.drawImage(0, 0, image);
    }
    if (border) {
      p.setPen(Qt::black);
      // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so
      // it is made smaller by 1 to keep them inside.
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
};

}  // namespace

Image::Image(Form& form, std::string name, int index)
    : Control(form, ControlKind::Image, std::move(name), index) {
  common().tabStop = false;
}

void Image::resetProperties() {
  p_ = Props{};
  // tabStop lives in common(), so resetting p_ does not cover it.
  common().tabStop = false;
}

void Image::copyOwnProperties(const Control& from) { p_ = static_cast<const Image&>(from).p_; }

QWidget* Image::createWidget(QWidget* parent) {
  auto* w = new ImageWidget(parent);
  // Lets what lies behind show wherever the picture does not paint.
  w->setAttribute(Qt::WA_TranslucentBackground);
  w->setFocusPolicy(Qt::NoFocus);
  return w;
}

void Image::fit() {
  if (auto* w = static_cast<ImageWidget*>(widget())) {
    w->image = p_.picture.image();
    w->stretch = p_.stretch;
    w->border = p_.borderStyle == 1;
    w->update();
  }
  // The picture's size replaces the control's own, so turning Stretch on later starts from that
  // size. An empty picture leaves the size alone.
  if (!p_.stretch && !p_.picture.isNull()) {
    common().width = p_.picture.widthPixels() * twipsPerPixelX();
    common().height = p_.picture.heightPixels() * twipsPerPixelY();
    applyGeometry();
  }
}

Picture Image::picture() const {
  touch();
  return p_.picture;
}
void Image::picture(const Picture& p) {
  touch();
  p_.picture = p;
  fit();
}
bool Image::Stretch() const {
  touch();
  return p_.stretch;
}
void Image::Stretch(bool v) {
  touch();
  p_.stretch = v;
  fit();
}
int Image::BorderStyle() const {
  touch();
  return p_.borderStyle;
}
void Image::BorderStyle(int v) {
  touch();
  p_.borderStyle = v ? 1 : 0;
  fit();
}

}  // namespace forms
