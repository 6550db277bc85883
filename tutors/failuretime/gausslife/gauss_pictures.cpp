// Draws the pictures of the normal tutor's three table buttons into the
// program folder: a bell curve with the area of one table shaded, plain
// ("pic4.bmp" to "pic6.bmp") and picked out ("pic1.bmp" to "pic3.bmp").
// pic1/pic4 shade minus infinity to z (z >= 0), pic2/pic5 0 to z, pic3/pic6
// minus infinity to -z. The Tutor pages' table-reading icons "look1.bmp"
// to "look3.bmp" shade the same areas.
//   gausspictures OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSize = 32;

// The curve's height over x (0 .. kSize) with its peak at the middle.
double bell(double x) {
  const double z = (x - kSize / 2.0) / (kSize / 7.0);
  return kSize - 6 - (kSize - 12) * std::exp(-0.5 * z * z);
}

// The bell curve over its base line, the area from `from` to `to` shaded.
void drawShadedBell(QPainter& p, double from, double to, double penWidth) {
  const double base = kSize - 6;
  QPainterPath shaded;
  shaded.moveTo(from, base);
  for (double x = from; x <= to; x += 0.5) shaded.lineTo(x, bell(x));
  shaded.lineTo(to, base);
  shaded.closeSubpath();
  p.fillPath(shaded, QColor(0, 128, 128));
  p.setPen(QPen(QColor(0, 0, 0), penWidth));
  QPainterPath curve;
  curve.moveTo(1, bell(1));
  for (double x = 1; x <= kSize - 1; x += 0.5) curve.lineTo(x, bell(x));
  p.drawPath(curve);
  p.drawLine(QPointF(1, base), QPointF(kSize - 1, base));
}

QImage draw(double from, double to, bool pickedOut) {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(pickedOut ? QColor(255, 255, 192) : QColor(255, 255, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawShadedBell(p, from, to, 1);
  if (pickedOut) {
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawRect(QRectF(1, 1, kSize - 2, kSize - 2));
  }
  return image;
}

// A table-reading icon, 33 pixels square: a small table grid over a bell
// curve with the same area shaded, and an arrow to the letter z.
QImage drawLookup(double from, double to) {
  constexpr int kIcon = 33;
  QImage image(kIcon, kIcon, QImage::Format_RGB32);
  image.fill(QColor(255, 255, 255));
  QPainter p(&image);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.drawRect(1, 1, 30, 10);
  for (int x = 7; x < 31; x += 6) p.drawLine(x, 1, x, 11);
  p.drawLine(1, 6, 31, 6);
  // The curve of the table buttons, at two thirds of its size, lower left.
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(0, 13);
  p.scale(22.0 / kSize, 20.0 / kSize);
  drawShadedBell(p, from, to, 1.5);
  p.resetTransform();
  p.setPen(QPen(QColor(0, 0, 255), 1));
  p.drawLine(QPointF(22, 24), QPointF(27, 24));
  p.drawLine(QPointF(25, 22), QPointF(27, 24));
  p.drawLine(QPointF(25, 26), QPointF(27, 24));
  // The letter z, drawn by three strokes.
  p.drawLine(QPointF(28, 21), QPointF(32, 21));
  p.drawLine(QPointF(32, 21), QPointF(28, 27));
  p.drawLine(QPointF(28, 27), QPointF(32, 27));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: gausspictures OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const double mid = kSize / 2.0, z = mid + kSize / 7.0;
  const struct { double from, to; } areas[] = {{1, z}, {mid, z}, {1, kSize - z}};
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    ok &= draw(areas[i].from, areas[i].to, true)
              .save(folder.filePath(QString("pic%1.bmp").arg(i + 1)), "BMP");
    ok &= draw(areas[i].from, areas[i].to, false)
              .save(folder.filePath(QString("pic%1.bmp").arg(i + 4)), "BMP");
    ok &= drawLookup(areas[i].from, areas[i].to)
              .save(folder.filePath(QString("look%1.bmp").arg(i + 1)), "BMP");
  }
  return ok ? 0 : 1;
}
