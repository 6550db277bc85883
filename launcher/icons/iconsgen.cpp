// Draws the icons of the index program's 23 module buttons into a folder, as
// "indexicon00.png" .. "indexicon22.png" (32 x 32 pixels each): a small tile
// with a drawing of the module's subject; and the index program's own picture
// "launcher.png" (256 x 256), with that picture at each size of the desktop's
// icon theme ("launcher-16x16.png" .. "launcher-256x256.png"), which the setup
// installs as its desktop entries' icons as they are, without scaling them.
//   launcher_icons OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "setup/actions/desktop_entry.h"
#include "setup/actions/icon_pictures.h"

namespace {

// Paints 23 tiles in a 32 by 32 coordinate space and writes them as numbered PNG files, then a
// larger picture and its scaled copies. Each module drawing begins with tile, directly or through
// curveOverAxes; tile leaves its own pen and brush set, so the shapes after it must choose theirs.
// y grows downward, so a higher point has a smaller y. main runs the drawings in table order,
// encodes them with writePlainPng and reads the small icons back to compare. A failed file is
// counted, the rest are still tried, and the exit code tells at the end.
const QColor kInk(30, 30, 60);
const QColor kNavy(0, 0, 128);
const QColor kRed(190, 20, 20);
const QColor kGreen(0, 120, 0);
const QColor kTeal(0, 128, 128);
const QColor kPurple(128, 0, 128);
const QColor kOrange(210, 110, 0);

QPen pen(const QColor& colour, double width = 1.4) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// PNG's checksum of a chunk's type and data.
std::uint32_t crc32(const QByteArray& bytes) {
  // Built once, on the first call. Each entry is the remainder of one byte after eight shifts: 128
  // is shifted down to 1 in seven steps, and the eighth turns it into 0xEDB88320.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char byte : bytes) c = table[(c ^ std::uint8_t(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum also covers the four-letter type. The 13
// bytes of IHDR therefore give length 13 and a checksum over 17 bytes; an empty IEND still gets a
// checksum, of its type.
void appendChunk(QByteArray& out, const char* type, const QByteArray& data) {
  appendBigEndian(out, std::uint32_t(data.size()));
  const QByteArray typed = QByteArray(type) + data;
  out.append(typed);
  appendBigEndian(out, crc32(typed));
}

// Writes the image as an 8-bit RGBA PNG whose rows are stored as they are:
// no row filter and no compression. The index program reads all 23 icons
// before its first window; rows stored plain are only copied out, where
// filtered and compressed rows must be worked back pixel by pixel, and 4 KB
// a file costs nothing to keep.
bool writePlainPng(const QImage& image, const QString& file) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QByteArray rows;
  for (int y = 0; y < argb.height(); ++y) {
    // Each row needs this byte in front, so a 32-pixel row takes 1 + 32 * 4 = 129 bytes and a
    // whole icon 4128.
    rows.append('\0');  // filter: none
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      rows.append(char(qRed(pixel))).append(char(qGreen(pixel)));
      rows.append(char(qBlue(pixel))).append(char(qAlpha(pixel)));
    }
  }
  // A zlib stream of stored blocks (at most 65535 bytes each) and its Adler-32 sum.
  QByteArray zlib("\x78\x01", 2);
  // An icon's 4128 bytes fit in one block; the 256 x 256 picture has 262400, which makes four full
  // blocks and a fifth of 260.
  for (qsizetype at = 0; at < rows.size(); at += 65535) {
    const qsizetype length = std::min<qsizetype>(65535, rows.size() - at);
    // Only the last block carries the end flag; a reader stops at the first block that has it.
    zlib.append(char(at + length >= rows.size() ? 1 : 0));
    // The length goes low byte first, followed by its complement, which readers check: 4128 is
    // 0x1020, written 20 10 and then DF EF.
    zlib.append(char(length & 0xFF)).append(char(length >> 8));
    zlib.append(char(~length & 0xFF)).append(char((~length >> 8) & 0xFF));
    zlib.append(rows.mid(at, length));
  }
  std::uint32_t a = 1, b = 0;
  // The sum runs over the row bytes, filter bytes included, but not over the block headers.
  // Reducing at each step keeps both halves below 65521, so they fit into 16 bits each.
  for (const char byte : rows) {
    a = (a + std::uint8_t(byte)) % 65521;
    b = (b + a) % 65521;
  }
  appendBigEndian(zlib, (b << 16) | a);
  QByteArray header;
  appendBigEndian(header, std::uint32_t(argb.width()));
  appendBigEndian(header, std::uint32_t(argb.height()));
  // Bit depth 8, colour type 6 (RGB with alpha), then the standard compression and filter methods
  // and no interlacing. The depth and type must agree with the four bytes a pixel written above.
  header.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0));
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", zlib);
  appendChunk(png, "IEND", {});
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  // A short write or a failed flush counts as failure; flushing here lets a full disk show before
  // the file is closed.
  const bool written = out.write(png) == png.size() && out.flush();
  out.close();
  return written;
}

void tile(QPainter& p, const QColor& tint) {
  p.setPen(QPen(QColor(110, 110, 110), 1));
  p.setBrush(QColor(250, 250, 245));
  // The half-unit offsets put a one-unit outline exactly on whole pixels at the 32-pixel size.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(tint);
  p.drawRoundedRect(QRectF(2, 2, 28, 4), 2, 2);
}

// Leaves the brush empty and the ink pen set, so a caller that wants a fill or another colour must
// set it afterwards. The axes meet at (6, 26).
void axes(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(pen(kInk, 1.2));
  p.drawLine(QPointF(6, 8), QPointF(6, 26));
  p.drawLine(QPointF(6, 26), QPointF(27, 26));
}

void decisionTree(QPainter& p, bool solved) {
  tile(p, kGreen);
  const QPointF root(7, 17), a(17, 11), b(17, 23);
  const QPointF ends[] = {{27, 8}, {27, 14}, {27, 20}, {27, 26}};
  p.setPen(pen(kInk));
  p.drawLine(root, a);
  p.drawLine(root, b);
  p.drawLine(a, ends[0]);
  p.drawLine(a, ends[1]);
  p.drawLine(b, ends[2]);
  p.drawLine(b, ends[3]);
  // The solved path is drawn again, wider, over the plain branches; the nodes come last so that
  // they cover the line ends.
  if (solved) {
    p.setPen(pen(kRed, 2.2));
    p.drawLine(root, a);
    p.drawLine(a, ends[0]);
  }
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(120, 170, 255));
  p.drawRect(QRectF(root.x() - 3, root.y() - 3, 6, 6));
  p.setBrush(QColor(255, 220, 90));
  p.drawEllipse(a, 3, 3);
  p.drawEllipse(b, 3, 3);
}

void forecasting(QPainter& p) {
  tile(p, kNavy);
  axes(p);
  p.setPen(pen(kNavy));
  p.drawPolyline(QPolygonF({{7, 22}, {11, 19}, {14, 21}, {18, 15}, {21, 17}}));
  p.setPen(QPen(kRed, 1.4, Qt::DashLine));
  // The dashed part starts at (21, 17), where the solid line ends, so the two read as one series.
  p.drawLine(QPointF(21, 17), QPointF(27, 10));
}

void redundancy(QPainter& p) {
  tile(p, kTeal);
  p.setPen(pen(kInk));
  p.drawLine(QPointF(3, 16), QPointF(9, 16));
  p.drawLine(QPointF(23, 16), QPointF(29, 16));
  p.drawLine(QPointF(9, 10), QPointF(9, 22));
  p.drawLine(QPointF(23, 10), QPointF(23, 22));
  p.setBrush(QColor(150, 220, 220));
  for (double y : {10.0, 22.0}) {
    p.drawLine(QPointF(9, y), QPointF(12, y));
    p.drawLine(QPointF(20, y), QPointF(23, y));
    p.drawRect(QRectF(12, y - 3, 8, 6));
  }
}

// Returns an open outline; a caller that fills it must close it along the base. The spread is a
// sixth of the width, so the ends lie three spreads from the middle, where the curve has about 1%
// of its height left: bell(4, 28, 26, 9) peaks at y 9 for x 16 and ends near 25.8.
QPainterPath bell(double left, double right, double base, double peak) {
  QPainterPath path;
  const double mid = (left + right) / 2, spread = (right - left) / 6;
  path.moveTo(left, base);
  for (double x = left; x <= right; x += 0.5) {
    const double z = (x - mid) / spread;
    path.lineTo(x, base - (base - peak) * std::exp(-z * z / 2));
  }
  return path;
}

void normalFailure(QPainter& p) {
  tile(p, kPurple);
  p.setBrush(Qt::NoBrush);
  QPainterPath curve = bell(4, 28, 26, 9);
  QPainterPath shaded = curve;
  shaded.lineTo(28, 26);
  shaded.closeSubpath();
  p.save();
  // The clip keeps only the part of the filled bell left of x 13. It must be undone by restore
  // before the outline is drawn, or the outline would be cut off there too.
  p.setClipRect(QRectF(4, 0, 9, 32));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 150, 230));
  p.drawPath(shaded);
  p.restore();
  p.setPen(pen(kPurple));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  p.setPen(pen(kInk, 1));
  p.drawLine(QPointF(3, 26), QPointF(29, 26));
}

// A curve y(x) over axes, for x from 7 to 27.
void curveOverAxes(QPainter& p, const QColor& colour, const std::function<double(double)>& y) {
  tile(p, colour);
  axes(p);
  QPainterPath path;
  path.moveTo(7, y(7));
  for (double x = 7.5; x <= 27; x += 0.5) path.lineTo(x, y(x));
  p.setPen(pen(colour, 1.8));
  p.drawPath(path);
}

void exponentialFailure(QPainter& p) {
  // Starts at y 9 for x 7 and sinks towards the axis at 26, reaching about 25.7 at x 27.
  curveOverAxes(p, kOrange, [](double x) { return 26 - 17 * std::exp(-(x - 7) / 5); });
}

void linearProgram(QPainter& p, bool objective) {
  tile(p, kNavy);
  axes(p);
  p.setPen(pen(kNavy, 1));
  p.setBrush(QColor(170, 200, 255));
  p.drawPolygon(QPolygonF({{6, 26}, {6, 12}, {14, 10}, {23, 17}, {25, 26}}));
  if (objective) {
    p.setPen(QPen(kRed, 1.4, Qt::DashLine));
    // The dashed line runs along the polygon's edge from (14, 10) to (23, 17), and the dot marks
    // the first of these corners. Moving the polygon means moving both.
    p.drawLine(QPointF(9, 6), QPointF(28, 21));
    p.setBrush(kRed);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(14, 10), 1.8, 1.8);
  } else {
    p.setPen(pen(kInk, 1));
    p.drawLine(QPointF(9, 7), QPointF(17, 15));
  }
}

void lineBalancing(QPainter& p) {
  tile(p, kGreen);
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(170, 230, 170));
  for (double x : {3.0, 13.0, 23.0}) p.drawRect(QRectF(x, 12, 6, 8));
  p.setPen(pen(kGreen, 1.4));
  // The boxes end at 9 and 19, so each arrow starts half a unit after one box and stops half a
  // unit before the next.
  for (double x : {9.5, 19.5}) {
    p.drawLine(QPointF(x, 16), QPointF(x + 3, 16));
    p.drawLine(QPointF(x + 3, 16), QPointF(x + 1.5, 14.5));
    p.drawLine(QPointF(x + 3, 16), QPointF(x + 1.5, 17.5));
  }
  p.setPen(pen(kInk, 1));
  p.drawLine(QPointF(3, 24), QPointF(29, 24));
}

void learningCurve(QPainter& p) {
  // Dividing by log(11) scales the curve to its range: the logarithm's argument is 1 at x 7 and 11
  // at x 27, so y goes from 9 to 23, fastest at the start.
  curveOverAxes(p, kTeal,
                [](double x) { return 9 + 14 * std::log(1 + (x - 7) / 2) / std::log(11); });
}

void controlChart(QPainter& p, const QColor& colour, bool bars) {
  tile(p, colour);
  p.setPen(QPen(kRed, 1, Qt::DashLine));
  p.drawLine(QPointF(4, 10), QPointF(28, 10));
  p.drawLine(QPointF(4, 24), QPointF(28, 24));
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(4, 17), QPointF(28, 17));
  // These are y positions between the limit lines at 10 and 24. As bars they stand on the lower
  // line, so 14 makes a bar 10 high.
  const double ys[] = {18, 14, 20, 13, 16, 21, 15};
  if (bars) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int k = 0; k < 7; ++k) p.drawRect(QRectF(5 + k * 3.3, ys[k], 2.2, 24 - ys[k]));
    return;
  }
  QPolygonF line;
  for (int k = 0; k < 7; ++k) line << QPointF(5 + k * 3.6, ys[k]);
  p.setPen(pen(colour, 1.4));
  p.drawPolyline(line);
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  for (const QPointF& point : line) p.drawEllipse(point, 1.3, 1.3);
}

void inventory(QPainter& p) {
  tile(p, kOrange);
  axes(p);
  p.setPen(pen(kOrange, 1.6));
  // Each cycle slopes down over six units and then jumps straight back up at the same x.
  p.drawPolyline(QPolygonF({{7, 10}, {13, 24}, {13, 10}, {19, 24}, {19, 10}, {25, 24}, {25, 10}}));
}

void billOfMaterials(QPainter& p) {
  tile(p, kNavy);
  p.setPen(pen(kInk, 1));
  // The links go first, with ends inside or on the edge of the boxes, so that the boxes drawn
  // later cover them.
  p.drawLine(QPointF(16, 12), QPointF(8, 18));
  p.drawLine(QPointF(16, 12), QPointF(24, 18));
  p.drawLine(QPointF(24, 22), QPointF(20, 25));
  p.drawLine(QPointF(24, 22), QPointF(28, 25));
  p.setBrush(QColor(255, 230, 150));
  p.drawRect(QRectF(12, 8, 8, 5));
  p.setBrush(QColor(190, 210, 255));
  p.drawRect(QRectF(4, 18, 8, 5));
  p.drawRect(QRectF(20, 18, 8, 5));
  p.setBrush(QColor(220, 220, 220));
  p.drawRect(QRectF(17, 25, 5, 4));
  p.drawRect(QRectF(25, 25, 5, 4));
}

void network(QPainter& p, bool critical, bool withCurve) {
  tile(p, critical ? kRed : kPurple);
  const QPointF nodes[] = {{6, 17}, {15, 10}, {15, 24}, {25, 17}};
  const int edges[][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {1, 2}};
  for (int e = 0; e < 5; ++e) {
    // Picks edges by their place in the table: 0 and 2 are the links 0-1 and 1-3, the upper route.
    // Reordering the table would move the red path.
    const bool onPath = critical && (e == 0 || e == 2);
    p.setPen(pen(onPath ? kRed : kInk, onPath ? 2 : 1.1));
    p.drawLine(nodes[edges[e][0]], nodes[edges[e][1]]);
  }
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(255, 255, 200));
  for (const QPointF& node : nodes) p.drawEllipse(node, 3.2, 3.2);
  if (withCurve) {
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kNavy, 1));
    p.drawPath(bell(18, 29, 29, 24));
  }
}

void queue(QPainter& p) {
  tile(p, kTeal);
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(200, 200, 255));
  p.drawRect(QRectF(22, 10, 7, 14));
  p.setBrush(kTeal);
  // The figures stand at x 4, 8.5, 13 and 17.5, which leaves a gap before the box at 22.
  for (int k = 0; k < 4; ++k) {
    const double x = 4 + k * 4.5;
    p.drawEllipse(QPointF(x, 14), 1.6, 1.6);
    p.drawLine(QPointF(x, 16), QPointF(x, 21));
  }
}

void uncertainty(QPainter& p) {
  tile(p, kPurple);
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(7, 9, 18, 18), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (QPointF pip :
       {QPointF(11, 13), QPointF(16, 18), QPointF(21, 23), QPointF(21, 13), QPointF(11, 23)})
    p.drawEllipse(pip, 1.5, 1.5);
}

void perfectInformation(QPainter& p) {
  tile(p, kOrange);
  p.setPen(pen(QColor(150, 110, 0), 1));
  p.setBrush(QColor(255, 235, 100));
  p.drawEllipse(QPointF(16, 15), 7, 7);
  p.setBrush(QColor(160, 160, 160));
  // Drawn after the circle, which reaches down to y 22, so that it covers the circle's lower edge.
  p.drawRect(QRectF(13, 21, 6, 5));
  p.setPen(pen(kOrange, 1.2));
  p.drawLine(QPointF(16, 5), QPointF(16, 7));
  p.drawLine(QPointF(6, 15), QPointF(8, 15));
  p.drawLine(QPointF(24, 15), QPointF(26, 15));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: launcher_icons OUTPUT_FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The result is not looked at here; if the folder cannot be made, the writes below fail and are
  // reported.
  QDir().mkpath(folder);
  // The position in this table is the number in the file name, so an entry put in the middle
  // renumbers the icons after it.
  const std::vector<std::function<void(QPainter&)>> drawings = {
      [](QPainter& p) { decisionTree(p, false); },
      [](QPainter& p) { decisionTree(p, true); },
      forecasting,
      redundancy,
      normalFailure,
      exponentialFailure,
      [](QPainter& p) { linearProgram(p, false); },
      [](QPainter& p) { linearProgram(p, true); },
      lineBalancing,
      learningCurve,
      [](QPainter& p) { controlChart(p, kNavy, false); },
      [](QPainter& p) { controlChart(p, kGreen, false); },
      [](QPainter& p) { controlChart(p, kRed, true); },
      [](QPainter& p) { controlChart(p, kPurple, false); },
      [](QPainter& p) { controlChart(p, kTeal, true); },
      inventory,
      billOfMaterials,
      [](QPainter& p) { network(p, false, false); },
      [](QPainter& p) { network(p, true, false); },
      [](QPainter& p) { network(p, false, true); },
      queue,
      uncertainty,
      perfectInformation,
  };
  int failures = 0;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the tile leaves the corners unpainted, so they must
    // be cleared first.
    image.fill(Qt::transparent);
    {
      // The inner scope ends the painter before the image is read and written.
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      drawings[i](painter);
    }
    // Two digits with a leading zero, the same form that moduleIconFile builds; the two must
    // change together.
    const QString file =
        folder + QStringLiteral("/indexicon%1.png").arg(i, 2, 10, QLatin1Char('0'));
    // Loading the file back through Qt checks the hand-made encoding pixel by pixel. Both sides
    // must be ARGB32, since images of different formats compare as unequal; a file that cannot be
    // read gives a null image and so also fails.
    if (!writePlainPng(image, file) ||
        QImage(file).convertToFormat(QImage::Format_ARGB32) != image) {
      std::fprintf(stderr, "launcher_icons: cannot write %s\n", qPrintable(file));
      ++failures;
    }
  }
  // The index program's own picture, which its desktop entry shows: the
  // control-chart tile drawn large, from which the setup makes the icon sizes.
  QImage picture(256, 256, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawings keep their 32-unit coordinates: 32 * 8 fills the 256 pixels, and the lines grow
    // with the shapes.
    painter.scale(8, 8);
    controlChart(painter, kNavy, true);
  }
  const QString file = folder + QStringLiteral("/launcher.png");
  if (!writePlainPng(picture, file)) {
    std::fprintf(stderr, "launcher_icons: cannot write %s\n", qPrintable(file));
    ++failures;
  }
  for (const int size : setup::kIconSizes) {
    // One arg call replaces both %1 marks, so 16 gives launcher-16x16.png.
    const QString sized = folder + QStringLiteral("/launcher-%1x%1.png").arg(size);
    if (!setup::IconAtSize(picture, size).save(sized, "PNG")) {
      std::fprintf(stderr, "launcher_icons: cannot write %s\n", qPrintable(sized));
      ++failures;
    }
  }
  // Exit code 1 means at least one file failed; 2 is kept for a wrong command line.
  return failures == 0 ? 0 : 1;
}
