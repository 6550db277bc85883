// Draws the pictures of the control-chart template's toolbar into a folder:
// the calculator "calc.bmp", the z table "ztable.bmp" and the data chart on
// and off "data.bmp" and "data1.bmp"; or, with --tool, the picture of a
// chart's tool while usable and after a session, under the names its profile
// gives them (an x with a bar for the average tool, a sigma for the sum tool);
// or, with --factor-headings, the four column headings of the table of
// control-chart factors, "factorhd1.bmp" to "factorhd4.bmp".
//   chartpictures OUTPUT_FOLDER
//   chartpictures OUTPUT_FOLDER --tool average|sum ON_NAME OFF_NAME
//   chartpictures OUTPUT_FOLDER --factor-headings
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 32;
// The same grey as the toolbar's background in main_window.cpp, so a picture's edges do not stand
// out on it.
const QColor kFace(192, 192, 192);

// Gives every toolbar picture the same size, background and smoothing, so a paint function only
// adds its own shapes. A new QImage holds undefined pixels, which is why it is filled before
// painting.
QImage draw(const std::function<void(QPainter&)>& paint) {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(kFace);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return image;
}

void calculator(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(235, 235, 225));
  // With antialiasing, a pen one pixel wide is sharp only when centred on a half coordinate; at
  // whole numbers it would blur over two pixels.
  p.drawRoundedRect(QRectF(6.5, 2.5, 19, 27), 2, 2);
  p.setBrush(QColor(150, 190, 150));
  p.drawRect(QRectF(9.5, 5.5, 13, 5));
  p.setBrush(QColor(90, 90, 90));
  // Twelve keys in 4 rows of 3. The last column runs from 18.5 to 21.5 and the last row from 24.9
  // to 27.3, both inside the body drawn above.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(9.5 + c * 4.5, 13.5 + r * 3.8, 3, 2.4));
}

void ztable(QPainter& p) {
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 5.5, 25, 22));
  p.setPen(QPen(QColor(0, 0, 128), 1));
  // Divides the height of 22 into four rows of 5.5, with lines at 11, 16.5 and 22.
  for (int i = 1; i < 4; ++i) p.drawLine(QPointF(3.5, 5.5 + i * 5.5), QPointF(28.5, 5.5 + i * 5.5));
  p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 27.5));
  QFont f("DejaVu Serif");
  // Sized in pixels, not points, so that the letter keeps its size whatever the screen's
  // resolution.
  f.setPixelSize(11);
  f.setItalic(true);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(128, 0, 0));
  p.drawText(QRectF(3.5, 5.5, 8, 6), Qt::AlignCenter, "z");
}

void meanTool(QPainter& p, bool on) {
  const QColor ink = on ? QColor(0, 0, 160) : QColor(128, 128, 128);
  QFont f("DejaVu Serif");
  f.setPixelSize(22);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(QRectF(0, 4, kSize, 28), Qt::AlignCenter, "x");
  p.setPen(QPen(ink, 2));
  p.drawLine(QPointF(10, 9), QPointF(22, 9));
  // When off, a white line one pixel right of and below the grey bar makes it look engraved, as
  // disabled buttons do.
  if (!on) {
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(QPointF(11, 10), QPointF(23, 10));
  }
}

void sumTool(QPainter& p, bool on) {
  const QColor ink = on ? QColor(0, 0, 160) : QColor(128, 128, 128);
  QFont f("DejaVu Serif");
  f.setPixelSize(24);
  f.setBold(true);
  p.setFont(f);
  p.setPen(ink);
  // Given by its code point, the Greek capital sigma does not depend on the encoding of the source
  // file.
  p.drawText(QRectF(0, 2, kSize, 28), Qt::AlignCenter, QString(QChar(0x03A3)));
  if (!on) {
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(QPointF(10, 27), QPointF(24, 27));
  }
}

void dataChart(QPainter& p, bool on) {
  const QColor axis = on ? QColor(0, 0, 0) : QColor(128, 128, 128);
  p.setPen(QPen(axis, 1.5));
  p.drawLine(QPointF(5, 4), QPointF(5, 27));
  p.drawLine(QPointF(5, 27), QPointF(28, 27));
  p.setPen(QPen(on ? QColor(255, 0, 0) : QColor(160, 160, 160), 1, Qt::DashLine));
  // The dashed limits lie at 9 and 22, and the points below stay between 12 and 18, so the little
  // chart shows no point outside its limits.
  p.drawLine(QPointF(6, 9), QPointF(28, 9));
  p.drawLine(QPointF(6, 22), QPointF(28, 22));
  p.setPen(QPen(on ? QColor(0, 0, 255) : QColor(150, 150, 150), 1.5));
  const QPointF points[] = {{7, 17}, {11, 13}, {15, 18}, {19, 14}, {23, 16}, {27, 12}};
  // The count has to match the array above.
  p.drawPolyline(points, 6);
}

// A heading of the factor table: black words on light grey, wrapped over
// the picture, above the factor's letter with its subscript ("" for none).
constexpr int kHeadingWidth = 93, kHeadingHeight = 55;
QImage factorHeading(const QString& words, const QString& letter, const QString& subscript) {
  QImage image(kHeadingWidth, kHeadingHeight, QImage::Format_RGB32);
  image.fill(kFace);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  QFont f("DejaVu Sans");
  f.setPixelSize(9);
  p.setFont(f);
  // The letter's line takes 16 pixels off the bottom, which leaves the words 55 - 2 - 16 = 37
  // pixels of height, or 53 when there is no letter.
  const int letterRoom = letter.isEmpty() ? 0 : 16;
  p.drawText(QRectF(2, 1, kHeadingWidth - 4, kHeadingHeight - 2 - letterRoom),
             Qt::AlignCenter | Qt::TextWordWrap, words);
  if (!letter.isEmpty()) {
    QFont big("DejaVu Serif");
    big.setPixelSize(13);
    big.setBold(true);
    p.setFont(big);
    const QFontMetrics m(big);
    QFont small("DejaVu Serif");
    small.setPixelSize(9);
    const int width =
        m.horizontalAdvance(letter) + QFontMetrics(small).horizontalAdvance(subscript);
    // Letter and subscript are centred as one piece. If they are 10 and 6 wide, the letter starts
    // at (93 - 16) / 2 = 38 and the subscript at 48.
    const int x = (kHeadingWidth - width) / 2;
    // This form of drawText takes the baseline, here 50. The subscript sits 3 lower, at 53, still
    // inside the 55 pixels.
    const int base = kHeadingHeight - 5;
    p.drawText(x, base, letter);
    p.setFont(small);
    p.drawText(x + m.horizontalAdvance(letter), base + 3, subscript);
  }
  return image;
}

int saveFactorHeadings(const QDir& out) {
  // The order decides the file names: the first entry becomes factorhd1.bmp and the last
  // factorhd4.bmp.
  const QImage headings[] = {
      factorHeading("Number of Observations in the Sample (Subgroup)", "", ""),
      factorHeading("Factors for the Mean Chart", "A", ""),
      factorHeading("Range Chart Lower Control Limit", "D", "3"),
      factorHeading("Range Chart Upper Control Limit", "D", "4"),
  };
  int failures = 0;
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("factorhd%1.bmp").arg(i + 1);
    // A file that cannot be written is reported and counted, and the others are still tried; one
    // failure is enough for the result 1.
    if (!headings[i].save(out.filePath(name), "BMP")) {
      std::fprintf(stderr, "chartpictures: cannot write %s\n", qPrintable(name));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

// Pairs a file name with the function that paints it; save() runs the function only when that
// picture's turn comes.
struct Picture {
  QString name;
  std::function<void(QPainter&)> paint;
};

// The result serves as the program's exit status: 0 when all pictures were written, else 1.
int save(const QDir& out, const std::vector<Picture>& pictures) {
  int failures = 0;
  for (const Picture& picture : pictures) {
    // Naming the format keeps it BMP whatever extension the name has, which matters for the names
    // given on the command line.
    if (!draw(picture.paint).save(out.filePath(picture.name), "BMP")) {
      std::fprintf(stderr, "chartpictures: cannot write %s\n", qPrintable(picture.name));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to exist before anything is drawn, because Qt's fonts need the application object.
  QGuiApplication app(argc, argv);
  // The count is tested first, so argv[2] is read only when it is there. Six counts the program,
  // the folder, --tool, the kind and two names.
  const bool tool = argc == 6 && std::strcmp(argv[2], "--tool") == 0;
  const bool headings = argc == 3 && std::strcmp(argv[2], "--factor-headings") == 0;
  if (argc != 2 && !tool && !headings) {
    std::fprintf(stderr,
                 "usage: chartpictures OUTPUT_FOLDER [--tool average|sum ON_NAME OFF_NAME | "
                 "--factor-headings]\n");
    // Wrong usage ends with 2, which a calling script can tell from the 1 of a failed write.
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // Creates missing parent folders too and accepts a folder that already exists.
  QDir().mkpath(out.path());
  if (headings) return saveFactorHeadings(out);
  if (!tool)
    return save(out, {
                         {"calc.bmp", calculator},
                         {"ztable.bmp", ztable},
                         {"data.bmp", [](QPainter& p) { dataChart(p, true); }},
                         {"data1.bmp", [](QPainter& p) { dataChart(p, false); }},
                     });
  // Reached only with --tool, as the other two cases have returned, so argv[3] to argv[5] exist.
  const std::string kind = argv[3];
  void (*paint)(QPainter&, bool) = nullptr;
  if (kind == "average") paint = meanTool;
  if (kind == "sum") paint = sumTool;
  // A kind that matched neither name leaves the pointer null, and stopping here keeps the
  // functions below from calling it.
  if (paint == nullptr) {
    std::fprintf(stderr, "chartpictures: no picture for the tool kind %s\n", argv[3]);
    return 2;
  }
  // Both pictures come from the same paint function, with true for the usable look and false for
  // the greyed one.
  return save(out, {
                       {QString::fromLocal8Bit(argv[4]), [paint](QPainter& p) { paint(p, true); }},
                       {QString::fromLocal8Bit(argv[5]), [paint](QPainter& p) { paint(p, false); }},
                   });
}
