// Draws the lesson programs' pictures into a folder: the welcome picture
// "WEL_BMP.bmp", each lesson's welcome button in its normal and selected
// look ("LP2BUT_BMP.bmp", "LP2SBUT_BMP.bmp", ...), each also at the size for
// 120 dots an inch ("..._LARGE.bmp"), the lessons' background picture
// "rovozavc.bmp", and the lessons' window icons, named for their icon
// resources ("optimize1.ico", "linear.ico", "houseicon.ico", "build.ico",
// "solve.ico").
//   tilesgen OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <cstdio>

namespace {

struct Lesson {
  const char* prefix;  // LP1, LP2, INV, DB, DS
  const char* title;
};
constexpr Lesson kLessons[] = {{"LP1", "Linear Programming I"},
                               {"LP2", "Linear Programming II"},
                               {"INV", "Inventory Word Problems"},
                               {"DB", "Decision Tree Building"},
                               {"DS", "Decision Tree Solving"}};

// The welcome box is 255 by 167 dialog units and its button 209 by 36, in
// the dialog's 8 point type: 383 by 251 and 314 by 54 pixels at 96 dots an
// inch. Each picture is the size of its place (the larger ones a quarter
// larger, as the type is), so it is shown whole and stays within it.
QImage welcome(double scale) {
  QImage image(static_cast<int>(383 * scale), static_cast<int>(251 * scale), QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient sky(0, 0, 0, image.height());
  sky.setColorAt(0, QColor(0, 0, 128));
  sky.setColorAt(1, QColor(0, 128, 128));
  p.fillRect(image.rect(), sky);
  QFont font("Liberation Serif");
  font.setPixelSize(static_cast<int>(34 * scale));
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(255, 255, 160));
  p.drawText(QRect(0, static_cast<int>(18 * scale), image.width(), static_cast<int>(50 * scale)),
             Qt::AlignCenter, "Marlowick");
  font.setPixelSize(static_cast<int>(14 * scale));
  font.setBold(false);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, static_cast<int>(66 * scale), image.width(), static_cast<int>(24 * scale)),
             Qt::AlignCenter, "Production Planning and Management Science");
  return image;
}

QImage button(const char* title, bool selected, double scale) {
  QImage image(static_cast<int>(314 * scale), static_cast<int>(54 * scale), QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(image.rect(), selected ? QColor(128, 0, 0) : QColor(192, 192, 192));
  p.setPen(selected ? QColor(64, 64, 64) : Qt::white);
  p.drawLine(0, 0, image.width() - 1, 0);
  p.drawLine(0, 0, 0, image.height() - 1);
  p.setPen(selected ? Qt::white : QColor(64, 64, 64));
  p.drawLine(image.width() - 1, 0, image.width() - 1, image.height() - 1);
  p.drawLine(0, image.height() - 1, image.width() - 1, image.height() - 1);
  QFont font("Liberation Sans");
  font.setPixelSize(static_cast<int>(20 * scale));
  font.setBold(true);
  p.setFont(font);
  p.setPen(selected ? Qt::white : QColor(0, 0, 128));
  p.drawText(image.rect(), Qt::AlignCenter, title);
  return image;
}

QImage background() {
  QImage image(640, 480, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, 640, 480);
  g.setColorAt(0, QColor(0, 96, 96));
  g.setColorAt(1, QColor(0, 32, 96));
  p.fillRect(image.rect(), g);
  p.setPen(QColor(255, 255, 255, 60));
  for (int x = 0; x < 640; x += 40) p.drawLine(x, 0, x, 480);
  for (int y = 0; y < 480; y += 40) p.drawLine(0, y, 640, y);
  QFont font("Liberation Serif");
  font.setPixelSize(48);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(255, 255, 200));
  p.drawText(image.rect(), Qt::AlignCenter, "Marlowick");
  return image;
}

// A lesson's icon, 32 by 32: a little picture of what the lesson teaches.
enum class IconKind { Lines, House, Tree, SolvedTree };

QImage icon(IconKind kind, const char* mark) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 128, 128));
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
  p.setPen(QPen(QColor(255, 255, 160), 2));
  switch (kind) {
    case IconKind::Lines:  // two constraints and the corner of the feasible region
      p.drawLine(4, 27, 28, 27);
      p.drawLine(4, 27, 4, 4);
      p.drawLine(4, 8, 26, 24);
      p.drawLine(8, 4, 20, 27);
      break;
    case IconKind::House:  // the warehouse
      p.drawPolyline(QPolygon({QPoint(4, 15), QPoint(16, 5), QPoint(28, 15)}));
      p.drawRect(7, 15, 18, 12);
      p.drawRect(13, 20, 6, 7);
      break;
    case IconKind::Tree:
    case IconKind::SolvedTree:  // a decision node with its branches
      p.drawRect(3, 13, 6, 6);
      p.drawLine(9, 16, 26, 6);
      p.drawLine(9, 16, 26, 16);
      p.drawLine(9, 16, 26, 26);
      if (kind == IconKind::SolvedTree) {
        p.setPen(QPen(QColor(255, 80, 80), 3));
        p.drawLine(9, 16, 26, 6);
      }
      break;
  }
  if (mark != nullptr) {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(16, 2, 14, 14), Qt::AlignCenter, mark);
  }
  return image;
}

bool save(const QImage& image, const QDir& folder, const QString& name,
          const char* format = "BMP") {
  const QString path = folder.filePath(name);
  if (image.save(path, format)) return true;
  std::fprintf(stderr, "tilesgen: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tilesgen OUTPUT_FOLDER\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  bool ok = save(background(), folder, "rovozavc.bmp");
  for (const bool large : {false, true}) {
    const double scale = large ? 1.25 : 1.0;
    const QString suffix = large ? "_LARGE.bmp" : ".bmp";
    ok = save(welcome(scale), folder, "WEL_BMP" + suffix) && ok;
    for (const Lesson& lesson : kLessons) {
      const QString prefix = QString::fromLatin1(lesson.prefix);
      ok = save(button(lesson.title, false, scale), folder, prefix + "BUT_BMP" + suffix) && ok;
      ok = save(button(lesson.title, true, scale), folder, prefix + "SBUT_BMP" + suffix) && ok;
    }
  }
  ok = save(icon(IconKind::Lines, "I"), folder, "optimize1.ico", "ICO") && ok;
  ok = save(icon(IconKind::Lines, "II"), folder, "linear.ico", "ICO") && ok;
  ok = save(icon(IconKind::House, nullptr), folder, "houseicon.ico", "ICO") && ok;
  ok = save(icon(IconKind::Tree, nullptr), folder, "build.ico", "ICO") && ok;
  ok = save(icon(IconKind::SolvedTree, nullptr), folder, "solve.ico", "ICO") && ok;
  return ok ? 0 : 1;
}
