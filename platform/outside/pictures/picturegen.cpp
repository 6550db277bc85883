// Draws the suite's pictures into a folder: the main window's picture
// "Rovozav.bmp", the tutor picture "zephtutm.bmp" and the three faces of the
// answer boxes "face01.ico" (the face at rest), "face02.ico" (the face that
// frowns at a wrong answer) and "face03.ico" (the smiling face).
//   picturegen OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kRed(200, 30, 30);

enum class Mouth { Level, Frown, Smile };

QImage face(Mouth mouth, bool raisedBrows) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient fill(QPointF(12, 11), 18);
  fill.setColorAt(0, QColor(255, 250, 170));
  fill.setColorAt(1, QColor(240, 200, 40));
  p.setBrush(fill);
  p.setPen(QPen(QColor(120, 90, 0), 1.2));
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 0));
  p.drawEllipse(QRectF(9, 10, 4, 5));
  p.drawEllipse(QRectF(19, 10, 4, 5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 40, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
  if (raisedBrows) {
    p.drawLine(QPointF(8, 8), QPointF(13, 6.5));
    p.drawLine(QPointF(19, 6.5), QPointF(24, 8));
  }
  QPainterPath path;
  switch (mouth) {
    case Mouth::Level:
      path.moveTo(11, 22);
      path.lineTo(21, 22);
      break;
    case Mouth::Frown:
      path.moveTo(10, 24);
      path.quadTo(16, 17, 22, 24);
      break;
    case Mouth::Smile:
      path.moveTo(9, 19);
      path.quadTo(16, 27, 23, 19);
      break;
  }
  p.drawPath(path);
  return image;
}

// A control chart on a soft backdrop with the product's name. The picture is
// as large as the idle main window's picture box at design (640 x 360 pixels,
// 9600 x 5400 twips at 15 twips a pixel), so that it fills the box from edge
// to edge at every screen class; the drawing sits in its middle.
QImage mainPicture() {
  QImage image(640, 360, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 360);
  sky.setColorAt(0, QColor(235, 242, 250));
  sky.setColorAt(1, QColor(205, 220, 238));
  p.fillRect(image.rect(), sky);
  p.translate(40, 40);
  const QRectF chart(60, 70, 440, 170);
  p.setPen(QPen(QColor(90, 100, 120), 1));
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawRect(chart);
  auto yAt = [&chart](double v) { return chart.bottom() - v * chart.height(); };
  p.setPen(QPen(kRed, 1.5, Qt::DashLine));
  p.drawLine(QPointF(chart.left(), yAt(0.85)), QPointF(chart.right(), yAt(0.85)));
  p.drawLine(QPointF(chart.left(), yAt(0.15)), QPointF(chart.right(), yAt(0.15)));
  p.setPen(QPen(kTeal, 1.5));
  p.drawLine(QPointF(chart.left(), yAt(0.5)), QPointF(chart.right(), yAt(0.5)));
  const double values[] = {0.52, 0.61, 0.44, 0.57, 0.70, 0.48, 0.39,
                           0.55, 0.63, 0.50, 0.42, 0.58, 0.66, 0.47};
  const int n = sizeof values / sizeof values[0];
  QPainterPath path;
  for (int i = 0; i < n; ++i) {
    const QPointF point(chart.left() + 20 + i * (chart.width() - 40) / (n - 1), yAt(values[i]));
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  p.setPen(QPen(kNavy, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setBrush(kNavy);
  for (int i = 0; i < n; ++i)
    p.drawEllipse(QPointF(chart.left() + 20 + i * (chart.width() - 40) / (n - 1), yAt(values[i])),
                  3.5, 3.5);
  QFont title(QStringLiteral("Liberation Serif"));
  title.setPixelSize(34);
  title.setBold(true);
  p.setFont(title);
  p.setPen(kNavy);
  p.drawText(QRectF(0, 12, 560, 50), Qt::AlignCenter, QStringLiteral("Marlowick"));
  QFont small(QStringLiteral("Liberation Sans"));
  small.setPixelSize(13);
  p.setFont(small);
  p.setPen(QColor(60, 70, 90));
  p.drawText(QRectF(0, 246, 560, 26), Qt::AlignCenter,
             QStringLiteral("Production planning and management science"));
  return image;
}

// The tutor: a mortarboard over a small bar chart.
QImage tutorPicture() {
  QImage image(96, 96, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor bars[] = {kTeal, kNavy, kRed, kTeal};
  const double heights[] = {22, 38, 30, 46};
  for (int i = 0; i < 4; ++i) {
    p.setBrush(bars[i]);
    p.drawRect(QRectF(14 + i * 18, 88 - heights[i], 14, heights[i]));
  }
  p.setPen(QPen(QColor(70, 70, 70), 1.5));
  p.drawLine(QPointF(8, 88.5), QPointF(88, 88.5));
  QPolygonF board;
  board << QPointF(48, 6) << QPointF(86, 20) << QPointF(48, 34) << QPointF(10, 20);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 40));
  p.drawPolygon(board);
  p.drawRect(QRectF(30, 24, 36, 12));
  p.setPen(QPen(QColor(220, 170, 20), 2));
  p.drawLine(QPointF(48, 20), QPointF(80, 30));
  p.drawLine(QPointF(80, 30), QPointF(80, 44));
  return image;
}

bool save(const QImage& image, const QDir& folder, const char* name, const char* format) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (image.save(path, format)) return true;
  std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: picturegen OUTPUT_FOLDER\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  bool ok = save(mainPicture(), folder, "Rovozav.bmp", "BMP");
  ok = save(tutorPicture(), folder, "zephtutm.bmp", "BMP") && ok;
  ok = save(face(Mouth::Level, false), folder, "face01.ico", "ICO") && ok;
  ok = save(face(Mouth::Frown, true), folder, "face02.ico", "ICO") && ok;
  ok = save(face(Mouth::Smile, false), folder, "face03.ico", "ICO") && ok;
  return ok ? 0 : 1;
}
