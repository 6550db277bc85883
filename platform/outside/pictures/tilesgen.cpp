// Draws the lesson programs' pictures into a folder: the welcome picture
// "WEL_BMP.bmp", each lesson's welcome button in its normal and selected
// look ("LP2BUT_BMP.bmp", "LP2SBUT_BMP.bmp", ...), each also at the size for
// 120 dots an inch ("..._LARGE.bmp"), and the lessons' background picture
// "rovozavc.bmp".
//   tilesgen OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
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

QImage welcome(double scale) {
  QImage image(static_cast<int>(383 * scale), static_cast<int>(271 * scale), QImage::Format_RGB32);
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
  QImage image(static_cast<int>(314 * scale), static_cast<int>(59 * scale), QImage::Format_RGB32);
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

bool save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (image.save(path, "BMP")) return true;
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
  return ok ? 0 : 1;
}
