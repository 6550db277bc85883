// Draws the pictures of bomplanner's tool bar into a folder: the three answer
// buttons' pictures while their step is unanswered ("bomplanner2.bmp" the
// product tree, "bomplanner3.bmp" the bill of materials, "bomplanner4.bmp"
// the requirements plan; drawn grey) and once it is answered
// ("bomplanner21.bmp", "bomplanner31.bmp", "bomplanner41.bmp"; in colour),
// the work area's level buttons ("levelup.bmp", "leveldown.bmp"),
// the demonstration's pictures of the windows during each step, and the
// illustration of the first tree hint ("st1_ht1.bmp"): the work area's
// product box over its row of branch buttons 1 to 4, which the hint circles.
//   bompictures OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "tutors/bomplanner/content/tree_hint_picture.h"
#include "tutors/bomplanner/pictures/work_area_pictures.h"

namespace {

constexpr int kSize = 32;
const QColor kFace(192, 192, 192);

struct Ink {
  QColor line, fill, accent;
};
Ink inkFor(bool answered) {
  if (answered) return {QColor(0, 0, 0), QColor(0, 128, 128), QColor(255, 0, 0)};
  return {QColor(128, 128, 128), QColor(160, 160, 160), QColor(128, 128, 128)};
}

// A root box over three boxes joined by a bar.
void tree(QPainter& p, bool answered) {
  const Ink ink = inkFor(answered);
  p.setPen(QPen(ink.line, 1));
  p.drawLine(QPointF(16, 10.5), QPointF(16, 15.5));
  p.drawLine(QPointF(6, 15.5), QPointF(26, 15.5));
  for (double x : {6.0, 16.0, 26.0}) p.drawLine(QPointF(x, 15.5), QPointF(x, 19.5));
  p.setBrush(ink.accent);
  p.drawRect(QRectF(10.5, 3.5, 11, 7));
  p.setBrush(ink.fill);
  for (double x : {2.5, 12.5, 22.5}) p.drawRect(QRectF(x, 19.5, 7, 6));
}

// A list of items with their quantities.
void bill(QPainter& p, bool answered) {
  const Ink ink = inkFor(answered);
  p.setPen(QPen(ink.line, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 3.5, 23, 25));
  p.setBrush(ink.fill);
  p.drawRect(QRectF(4.5, 3.5, 23, 5));
  p.setPen(QPen(ink.line, 1));
  p.drawLine(QPointF(12.5, 3.5), QPointF(12.5, 28.5));
  p.drawLine(QPointF(19.5, 3.5), QPointF(19.5, 28.5));
  p.setPen(QPen(ink.accent, 1));
  for (int r = 0; r < 4; ++r) {
    const double y = 11.5 + r * 4.5;
    p.drawLine(QPointF(6.5, y), QPointF(10.5, y));
    p.drawLine(QPointF(14.5, y), QPointF(17.5, y));
    p.drawLine(QPointF(21.5, y), QPointF(25.5, y));
  }
}

// A schedule of weeks with one order released ahead of its receipt.
void plan(QPainter& p, bool answered) {
  const Ink ink = inkFor(answered);
  p.setPen(QPen(ink.line, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 5.5, 27, 21));
  p.setBrush(ink.fill);
  p.drawRect(QRectF(2.5, 5.5, 8, 21));
  for (int c = 0; c < 4; ++c) p.drawLine(QPointF(10.5 + c * 5, 5.5), QPointF(10.5 + c * 5, 26.5));
  for (int r = 1; r < 4; ++r)
    p.drawLine(QPointF(2.5, 5.5 + r * 5.25), QPointF(29.5, 5.5 + r * 5.25));
  p.setPen(QPen(ink.accent, 2));
  p.drawLine(QPointF(26, 13), QPointF(14, 24));
  p.drawLine(QPointF(14, 24), QPointF(18, 23.5));
  p.drawLine(QPointF(14, 24), QPointF(14.5, 20));
}

// The work area's level buttons: a navy arrow up or down over a short bar
// that stands for the level the selected box leaves.
void levelArrow(QPainter& p, bool up) {
  const QColor navy(0, 0, 128);
  p.setPen(Qt::NoPen);
  p.setBrush(navy);
  const double tip = up ? 4 : 28, base = 16, foot = up ? 26 : 6;
  p.drawPolygon(QPolygonF({QPointF(16, tip), QPointF(5, base), QPointF(27, base)}));
  p.drawRect(QRectF(11, std::min(base, foot), 10, std::abs(foot - base)));
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.drawLine(QPointF(4, up ? 28.5 : 3.5), QPointF(28, up ? 28.5 : 3.5));
}
void levelUp(QPainter& p, bool) { levelArrow(p, true); }
void levelDown(QPainter& p, bool) { levelArrow(p, false); }

// The first tree hint's illustration, 5400 x 2600 twips at 15 twips a pixel:
// the product's box (its name is a label over it) and the branch buttons,
// whose centres stand where the hint's circle goes (button k at x 3947 + 324
// (k - 3) twips, y 1695).
bool treeHintPicture(const QDir& out) {
  using bomplanner::content::kTreeHintProductBox;
  QImage image(bomplanner::content::kTreeHintPictureWidth,
               bomplanner::content::kTreeHintPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 128, 128));
    p.drawRect(QRectF(kTreeHintProductBox.left + 0.5, kTreeHintProductBox.top + 0.5,
                      kTreeHintProductBox.width, kTreeHintProductBox.height));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(120.5, 96.5, 180, 34));
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QRectF(124, 100, 90, 26), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("No of branches?"));
    for (int k = 1; k <= 4; ++k) {
      const double cx = (3947.0 + 324.0 * (k - 3)) / 15.0;
      const QRectF box(cx - 9.5, 113 - 9.5, 19, 19);
      p.setBrush(QColor(224, 224, 224));
      p.drawRect(box);
      p.drawText(box, Qt::AlignCenter, QString::number(k));
    }
  }
  return image.save(out.filePath(QStringLiteral("st1_ht1.bmp")), "BMP");
}

struct Picture {
  const char* name;
  void (*paint)(QPainter&, bool);
  bool answered;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: bompictures OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.path());
  const Picture pictures[] = {{"bomplanner2.bmp", tree, false}, {"bomplanner21.bmp", tree, true},
                              {"bomplanner3.bmp", bill, false}, {"bomplanner31.bmp", bill, true},
                              {"bomplanner4.bmp", plan, false}, {"bomplanner41.bmp", plan, true},
                              {"levelup.bmp", levelUp, true},   {"leveldown.bmp", levelDown, true}};
  int failures = 0;
  for (const Picture& picture : pictures) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(kFace);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      picture.paint(p, picture.answered);
    }
    if (!image.save(out.filePath(QString::fromLatin1(picture.name)), "BMP")) {
      std::fprintf(stderr, "bompictures: cannot write %s\n", picture.name);
      ++failures;
    }
  }
  failures += DrawWorkAreaPictures(out);
  if (!treeHintPicture(out)) {
    std::fprintf(stderr, "bompictures: cannot write st1_ht1.bmp\n");
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
