/*
 * Draws the line and shape controls, each through a small widget that calls back into its control
 * to paint. The controls hold the values, and the widget keeps none of its own, so a setter stores
 * the new value and then asks for a repaint or a new geometry. A line works out its widget's
 * rectangle from its two ends, while a shape draws its figure inside the rectangle the widget
 * already has.
 */
#include "platform/forms/drawn.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/form.h"

namespace forms {

namespace {

// Style 6 and anything unlisted draw solid.
Qt::PenStyle penStyle(int borderStyle) {
  switch (borderStyle) {
    case 0:
      return Qt::NoPen;
    case 2:
      return Qt::DashLine;
    case 3:
      return Qt::DotLine;
    case 4:
      return Qt::DashDotLine;
    case 5:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

// A window that only draws its figure; the mouse passes through it.
class FigureWidget : public QWidget {
 public:
  // The callback reads the control that made the widget, so that control has to be alive whenever
  // the widget paints.
  FigureWidget(QWidget* parent, std::function<void(QWidget*)> paint)
      : QWidget(parent), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (paint_) paint_(this);
  }

 private:
  std::function<void(QWidget*)> paint_;
};

}  // namespace

// Line.

Line::Line(Form& form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {
  common().tabStop = false;
}

void Line::resetProperties() {
  x1_ = y1_ = x2_ = y2_ = 0;
  borderColor_ = vbWindowText;
  borderWidth_ = 1;
  borderStyle_ = 1;
  common().tabStop = false;
}

void Line::copyOwnProperties(const Control& from) {
  // The cast is unchecked: the source must be a Line too.
  const auto& l = static_cast<const Line&>(from);
  x1_ = l.x1_;
  y1_ = l.y1_;
  x2_ = l.x2_;
  y2_ = l.y2_;
  borderColor_ = l.borderColor_;
  borderWidth_ = l.borderWidth_;
  borderStyle_ = l.borderStyle_;
}

QWidget* Line::createWidget(QWidget* parent) {
  return new FigureWidget(parent, [this](QWidget* w) { paintLine(w); });
}

void Line::applyGeometry() {
  QWidget* w = widget();
  if (!w) return;
  const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
  const int ax = static_cast<int>(std::lround(x1_ / tx)),
            ay = static_cast<int>(std::lround(y1_ / ty));
  const int bx = static_cast<int>(std::lround(x2_ / tx)),
            by = static_cast<int>(std::lround(y2_ / ty));
  // The padding leaves room for the pen around the ends, and keeps a level or upright line from
  // having an empty rectangle. With ends at pixels 10 and 50 and a width of 3, pad is 4, so the
  // widget starts at 6 and is 40 + 8 + 1 = 49 wide.
  const int pad = borderWidth_ + 1;
  w->setGeometry(std::min(ax, bx) - pad, std::min(ay, by) - pad, std::abs(bx - ax) + 2 * pad + 1,
                 std::abs(by - ay) + 2 * pad + 1);
  // A new geometry alone may not repaint. Moving Y1 from 0 to 20 with Y2 at 10 keeps the size but
  // flips the slope.
  w->update();
}

void Line::applyColors() {
  if (QWidget* w = widget()) w->update();
}

void Line::paintLine(QWidget* w) const {
  if (borderStyle_ == 0) return;
  QPainter p(w);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(toQColor(borderColor_));
  pen.setWidth(borderWidth_);
  // Dashes apply only to a one-pixel line; wider ones are drawn solid whatever the style.
  pen.setStyle(borderWidth_ > 1 ? Qt::SolidLine : penStyle(borderStyle_));
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
  // The ends are in the container's pixels and the painter works in the widget's, so the position
  // is taken off: an end at 10 in a widget at 6 is drawn at 4. The rounding must match
  // applyGeometry, or the line drifts within its rectangle.
  const QPoint origin = w->pos();
  const QPoint a(static_cast<int>(std::lround(x1_ / tx)) - origin.x(),
                 static_cast<int>(std::lround(y1_ / ty)) - origin.y());
  const QPoint b(static_cast<int>(std::lround(x2_ / tx)) - origin.x(),
                 static_cast<int>(std::lround(y2_ / ty)) - origin.y());
  p.drawLine(a, b);
}

double Line::X1() const {
  touch();
  return twipsToContainerX(x1_);
}
double Line::Y1() const {
  touch();
  return twipsToContainerY(y1_);
}
double Line::X2() const {
  touch();
  return twipsToContainerX(x2_);
}
double Line::Y2() const {
  touch();
  return twipsToContainerY(y2_);
}
// The end is stored in twips and converted through the container's scale on each write and read,
// so applyGeometry and paintLine need no knowledge of that scale.
void Line::X1(double v) {
  touch();
  x1_ = containerToTwipsX(v);
  applyGeometry();
}
void Line::Y1(double v) {
  touch();
  y1_ = containerToTwipsY(v);
  applyGeometry();
}
void Line::X2(double v) {
  touch();
  x2_ = containerToTwipsX(v);
  applyGeometry();
}
void Line::Y2(double v) {
  touch();
  y2_ = containerToTwipsY(v);
  applyGeometry();
}
Color Line::BorderColor() const {
  touch();
  return borderColor_;
}
void Line::BorderColor(Color c) {
  touch();
  borderColor_ = c;
  applyColors();
}
int Line::BorderWidth() const {
  touch();
  return borderWidth_;
}
void Line::BorderWidth(int v) {
  touch();
  // Zero and negative widths become 1. The padding depends on the width, so the geometry is worked
  // out again and not just repainted.
  borderWidth_ = std::max(1, v);
  applyGeometry();
}
int Line::BorderStyle() const {
  touch();
  return borderStyle_;
}
void Line::BorderStyle(int v) {
  touch();
  borderStyle_ = std::clamp(v, 0, 6);
  applyColors();
}

// Shape.

Shape::Shape(Form& form, std::string name, int index)
    : Control(form, ControlKind::Shape, std::move(name), index) {
  common().tabStop = false;
}

void Shape::resetProperties() {
  p_ = Props{};
  common().tabStop = false;
}

void Shape::copyOwnProperties(const Control& from) { p_ = static_cast<const Shape&>(from).p_; }

QWidget* Shape::createWidget(QWidget* parent) {
  return new FigureWidget(parent, [this](QWidget* w) { paintShape(w); });
}

void Shape::applyColors() {
  if (QWidget* w = widget()) w->update();
}

void Shape::paintShape(QWidget* w) const {
  QPainter p(w);
  p.setRenderHint(QPainter::Antialiasing, false);
  QRect r = w->rect();
  const bool square = p_.shape == 1 || p_.shape == 3 || p_.shape == 5;
  if (square) {
    const int side = std::min(r.width(), r.height());
    // Square, circle and rounded square use the shorter side, centred: in 100 by 60 the figure is
    // 60 by 60 and starts at x 20.
    r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
  }
  const int half = p_.borderWidth / 2;
  // The pen straddles the figure's edge, so the box is drawn in to keep the border inside the
  // widget. Qt's outline also reaches one pixel past the box, hence the extra 1. At 100 wide with
  // a border of 3, the box starts at 1 and is 97 wide, and the border covers pixels 0 to 99.
  const QRect inner = r.adjusted(half, half, -half - 1, -half - 1);
  auto drawFigure = [&](const QRect& box) {
    switch (p_.shape) {
      case 2:
      case 3:
        p.drawEllipse(box);
        break;
      case 4:
      case 5:
        // The corner radii follow each side: an 80 by 40 box gets 10 across and 5 down.
        p.drawRoundedRect(box, box.width() / 8.0, box.height() / 8.0);
        break;
      default:
        p.drawRect(box);
        break;
    }
  };
  // Background, fill and border are painted in that order, since each covers the one before. The
  // first two go without a pen, so only the last step draws an outline.
  p.setPen(Qt::NoPen);
  if (p_.backStyle == 1) {
    p.setBrush(toQColor(common().backColor));
    drawFigure(inner);
  }
  // A hatched brush paints just its lines, so the gaps show the background colour if BackStyle is
  // 1, and otherwise what lies behind the shape.
  if (p_.fillStyle != 1) {
    QBrush brush(toQColor(p_.fillColor));
    switch (p_.fillStyle) {
      case 2:
        brush.setStyle(Qt::HorPattern);
        break;
      case 3:
        brush.setStyle(Qt::VerPattern);
        break;
      case 4:
        brush.setStyle(Qt::BDiagPattern);
        break;
      case 5:
        brush.setStyle(Qt::FDiagPattern);
        break;
      case 6:
        brush.setStyle(Qt::CrossPattern);
        break;
      case 7:
        brush.setStyle(Qt::DiagCrossPattern);
        break;
      default:
        brush.setStyle(Qt::SolidPattern);
        break;
    }
    p.setBrush(brush);
    drawFigure(inner);
  }
  if (p_.borderStyle != 0) {
    QPen pen(toQColor(p_.borderColor));
    pen.setWidth(p_.borderWidth);
    // As with Line, a border wider than one pixel loses its dashes.
    pen.setStyle(p_.borderWidth > 1 ? Qt::SolidLine : penStyle(p_.borderStyle));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    drawFigure(inner);
  }
}

int Shape::shape() const {
  touch();
  return p_.shape;
}
void Shape::shape(int v) {
  touch();
  p_.shape = std::clamp(v, 0, 5);
  applyColors();
}
Color Shape::BorderColor() const {
  touch();
  return p_.borderColor;
}
void Shape::BorderColor(Color c) {
  touch();
  p_.borderColor = c;
  applyColors();
}
int Shape::BorderWidth() const {
  touch();
  return p_.borderWidth;
}
void Shape::BorderWidth(int v) {
  touch();
  // Unlike a line's, this width does not alter the widget's rectangle: the border grows inwards,
  // and a repaint is enough.
  p_.borderWidth = std::max(1, v);
  applyColors();
}
int Shape::BorderStyle() const {
  touch();
  return p_.borderStyle;
}
void Shape::BorderStyle(int v) {
  touch();
  p_.borderStyle = std::clamp(v, 0, 6);
  applyColors();
}
Color Shape::FillColor() const {
  touch();
  return p_.fillColor;
}
void Shape::FillColor(Color c) {
  touch();
  p_.fillColor = c;
  applyColors();
}
int Shape::FillStyle() const {
  touch();
  return p_.fillStyle;
}
void Shape::FillStyle(int v) {
  touch();
  // Out-of-range values go to the nearest end, so 9 becomes 7, the diagonal cross.
  p_.fillStyle = std::clamp(v, 0, 7);
  applyColors();
}
int Shape::BackStyle() const {
  touch();
  return p_.backStyle;
}
void Shape::BackStyle(int v) {
  touch();
  // Any nonzero value, negative ones included, means opaque.
  p_.backStyle = v ? 1 : 0;
  applyColors();
}

}  // namespace forms
