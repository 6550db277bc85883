/*
 * Paints one tool button picture into a fresh 26 by 26 grey image and returns it. The image and
 * its painter live inside the one function, so a call leaves nothing behind for the next. A case
 * may replace the shared one-pixel pen or set a brush before it draws.
 */
#include "tutors/network/lib/tool_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace network {

QImage DrawToolPicture(ToolPicture which) {
  QImage image(26, 26, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter p(&image);
  const QColor ink = which == ToolPicture::UndoDisabled ? QColor(128, 128, 128) : QColor(0, 0, 0);
  p.setPen(QPen(ink, 1));
  switch (which) {
    case ToolPicture::Move:
      p.drawLine(13, 3, 13, 23);
      p.drawLine(3, 13, 23, 13);
      for (const QPoint& tip : {QPoint(13, 3), QPoint(13, 23), QPoint(3, 13), QPoint(23, 13)}) {
        // Barbs point back from the tip towards the centre: (13, 3) gets dy = 3 and ends at (10,
        // 6) and (16, 6), while (23, 13) gets dx = -3.
        const int dx = tip.x() == 13 ? 3 : (tip.x() < 13 ? 3 : -3);
        const int dy = tip.y() == 13 ? 3 : (tip.y() < 13 ? 3 : -3);
        if (tip.x() == 13) {
          p.drawLine(tip, tip + QPoint(-3, dy));
          p.drawLine(tip, tip + QPoint(3, dy));
        } else {
          p.drawLine(tip, tip + QPoint(dx, -3));
          p.drawLine(tip, tip + QPoint(dx, 3));
        }
      }
      break;
    case ToolPicture::Circle:
      p.setBrush(QColor(255, 0, 255));
      p.drawEllipse(QPoint(13, 13), 8, 8);
      break;
    case ToolPicture::Line:
      p.drawLine(4, 21, 21, 4);
      p.drawLine(21, 4, 15, 6);
      p.drawLine(21, 4, 19, 10);
      break;
    case ToolPicture::Erase:
      p.setPen(QPen(ink, 1, Qt::DotLine));
      p.drawRect(4, 6, 18, 14);
      break;
    case ToolPicture::Rect:
      p.setPen(QPen(ink, 2));
      p.drawRect(6, 6, 14, 14);
      break;
    case ToolPicture::Select: {
      QPainterPath arrow;
      arrow.moveTo(8, 4);
      arrow.lineTo(8, 20);
      arrow.lineTo(12, 16);
      arrow.lineTo(15, 22);
      arrow.lineTo(17, 21);
      arrow.lineTo(14, 15);
      arrow.lineTo(19, 15);
      arrow.closeSubpath();
      p.setBrush(QColor(255, 255, 255));
      p.drawPath(arrow);
      break;
    }
    case ToolPicture::Undo:
    case ToolPicture::UndoDisabled:
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
      // is the upper half, ending at the left where the arrowhead stands.
      p.drawArc(QRect(6, 7, 14, 13), 0, 180 * 16);
      p.drawLine(6, 13, 3, 10);
      p.drawLine(6, 13, 9, 10);
      break;
  }
  // Painting finishes before the image is handed back.
  p.end();
  return image;
}

}  // namespace network
