// Draws the pictures of the normal tutor's three table buttons into the
// program folder: a bell curve with the area of one table shaded, plain
// ("pic4.bmp" to "pic6.bmp") and picked out ("pic1.bmp" to "pic3.bmp").
// pic1/pic4 shade minus infinity to z (z >= 0), pic2/pic5 0 to z, pic3/pic6
// minus infinity to -z.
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

QImage draw(double from, double to, bool pickedOut) {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(pickedOut ? QColor(255, 255, 192) : QColor(255, 255, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double base = kSize - 6;
  QPainterPath shaded;
  shaded.moveTo(from, base);
  for (double x = from; x <= to; x += 0.5) shaded.lineTo(x, bell(x));
  shaded.lineTo(to, base);
  shaded.closeSubpath();
  p.fillPath(shaded, QColor(0, 128, 128));
  p.setPen(QPen(QColor(0, 0, 0), 1));
  QPainterPath curve;
  curve.moveTo(1, bell(1));
  for (double x = 1; x <= kSize - 1; x += 0.5) curve.lineTo(x, bell(x));
  p.drawPath(curve);
  p.drawLine(QPointF(1, base), QPointF(kSize - 1, base));
  if (pickedOut) {
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawRect(QRectF(1, 1, kSize - 2, kSize - 2));
  }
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
  }
  return ok ? 0 : 1;
}
