#include "tutors/bomplanner/ui/computer_pictures.h"

#include <QImage>
#include <QPainter>

namespace bomplanner::ui {
namespace {

const QColor kCase(192, 192, 192);
const QColor kDark(64, 64, 64);
const QColor kScreen(0, 0, 128);
const QColor kLight(0, 192, 192);

// A monitor: a framed blue screen on a small stand.
void monitor(QPainter& p, double u) {
  p.setBrush(kCase);
  p.drawRect(QRectF(4 * u, 3 * u, 24 * u, 19 * u));
  p.setBrush(kScreen);
  p.drawRect(QRectF(7 * u, 6 * u, 18 * u, 13 * u));
  p.setBrush(kCase);
  p.drawRect(QRectF(13 * u, 22 * u, 6 * u, 3 * u));
  p.drawRect(QRectF(9 * u, 25 * u, 14 * u, 3 * u));
}

// A keyboard: a flat case with three rows of keys.
void keyboard(QPainter& p, double u) {
  p.setBrush(kCase);
  p.drawRect(QRectF(2 * u, 11 * u, 28 * u, 12 * u));
  p.setBrush(Qt::white);
  for (int row = 0; row < 3; ++row)
    for (int key = 0; key < 8; ++key)
      p.drawRect(QRectF((4 + key * 3) * u, (13 + row * 3) * u, 2 * u, 2 * u));
}

// A CPU: an upright case with two drive slots and a lamp.
void cpu(QPainter& p, double u) {
  p.setBrush(kCase);
  p.drawRect(QRectF(9 * u, 2 * u, 14 * u, 28 * u));
  p.setBrush(kDark);
  p.drawRect(QRectF(11 * u, 6 * u, 10 * u, 2 * u));
  p.drawRect(QRectF(11 * u, 11 * u, 10 * u, 2 * u));
  p.setBrush(Qt::green);
  p.drawEllipse(QRectF(19 * u, 25 * u, 2 * u, 2 * u));
}

// A hard disk: a closed box with the platter drawn on its lid.
void hardDisk(QPainter& p, double u) {
  p.setBrush(kCase);
  p.drawRect(QRectF(3 * u, 6 * u, 26 * u, 20 * u));
  p.setBrush(kLight);
  p.drawEllipse(QRectF(8 * u, 8 * u, 16 * u, 16 * u));
  p.setBrush(kDark);
  p.drawEllipse(QRectF(14 * u, 14 * u, 4 * u, 4 * u));
}

// A drive: a flat front with a slot and an eject button.
void drive(QPainter& p, double u) {
  p.setBrush(kCase);
  p.drawRect(QRectF(2 * u, 10 * u, 28 * u, 12 * u));
  p.setBrush(kDark);
  p.drawRect(QRectF(5 * u, 15 * u, 16 * u, 2 * u));
  p.setBrush(kCase);
  p.drawRect(QRectF(23 * u, 14 * u, 4 * u, 4 * u));
}

// The computer: the monitor on the CPU's flat case with the keyboard before it.
void computer(QPainter& p, double u) {
  p.setBrush(kCase);
  p.drawRect(QRectF(6 * u, 2 * u, 20 * u, 15 * u));
  p.setBrush(kScreen);
  p.drawRect(QRectF(8 * u, 4 * u, 16 * u, 11 * u));
  p.setBrush(kCase);
  p.drawRect(QRectF(4 * u, 18 * u, 24 * u, 5 * u));
  p.setBrush(kDark);
  p.drawRect(QRectF(7 * u, 20 * u, 8 * u, 1 * u));
  p.setBrush(kCase);
  p.drawRect(QRectF(2 * u, 25 * u, 28 * u, 5 * u));
}

}  // namespace

forms::Picture ComputerExamplePicture(int index, int pixels) {
  QImage image(pixels, pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, pixels / 32.0 > 1 ? pixels / 32.0 : 1));
  const double unit = pixels / 32.0;  // the pictures are drawn on a 32 x 32 grid
  switch (index) {
    case 0:
      computer(p, unit);
      break;
    case 1:
      keyboard(p, unit);
      break;
    case 2:
      monitor(p, unit);
      break;
    case 3:
      cpu(p, unit);
      break;
    case 4:
      hardDisk(p, unit);
      break;
    default:
      drive(p, unit);
      break;
  }
  p.end();
  return forms::Picture(image);
}

}  // namespace bomplanner::ui
