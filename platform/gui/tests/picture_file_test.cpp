#include "platform/gui/picture_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gui/tests/gui_test_support.h"

using namespace platform::gui;

namespace picture_file_test {

void put32(std::vector<uchar>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uchar>(v >> (8 * i)));
}
void put16(std::vector<uchar>& out, std::uint16_t v) {
  out.push_back(static_cast<uchar>(v));
  out.push_back(static_cast<uchar>(v >> 8));
}

// A bitmap file of WIDTH x HEIGHT pixels (HEIGHT < 0: rows stored top down) at
// BITS a pixel, each pixel a colour made of its place, rows padded to 4 bytes.
std::vector<uchar> bitmapFile(int width, int height, int bits) {
  const int rows = height < 0 ? -height : height;
  const int stride = (width * bits / 8 + 3) / 4 * 4;
  std::vector<uchar> out = {'B', 'M'};
  put32(out, static_cast<std::uint32_t>(54 + stride * rows));
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(width));
  put32(out, static_cast<std::uint32_t>(height));
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(bits));
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(stride * rows));
  put32(out, 3780);
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  for (int r = 0; r < rows; ++r) {
    for (int x = 0; x < width; ++x) {
      out.push_back(static_cast<uchar>(x * 40));       // blue
      out.push_back(static_cast<uchar>(r * 50));       // green
      out.push_back(static_cast<uchar>(200 - x - r));  // red
      if (bits == 32) out.push_back(0);
    }
    for (int pad = width * bits / 8; pad < stride; ++pad) out.push_back(0xAB);
  }
  return out;
}

QString writeFile(const QTemporaryDir& dir, const char* name, const std::vector<uchar>& bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

// The quick reader gives the pixels Qt's own reader gives, for every layout
// of bitmap the suite writes: rows padded or not, bottom up or top down, 24 or
// 32 bits a pixel.
TEST(PictureFile, ReadsTheSamePixelsAsQt) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    int width, height, bits;
  } cases[] = {{"padded.bmp", 3, 2, 24},
               {"even.bmp", 4, 3, 24},
               {"topdown.bmp", 5, -4, 24},
               {"wide.bmp", 1, 1, 24},
               {"deep.bmp", 3, 3, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = writeFile(dir, c.name, bitmapFile(c.width, c.height, c.bits));
    const QImage ours = readPlainBitmapFile(path);
    ASSERT_FALSE(ours.isNull());
    const QImage qt = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(qt.isNull());
    EXPECT_EQ(ours.size(), qt.size());
    for (int y = 0; y < qt.height(); ++y)
      for (int x = 0; x < qt.width(); ++x)
        EXPECT_EQ(ours.pixel(x, y), qt.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(ours.dotsPerMeterX(), 3780);
  }
}

// Anything else is left to Qt: a truncated bitmap, another depth, another
// format, a missing file.
TEST(PictureFile, LeavesOtherFilesToQt) {
  QTemporaryDir dir;
  std::vector<uchar> truncated = bitmapFile(4, 4, 24);
  truncated.resize(truncated.size() - 5);
  std::vector<uchar> paletted = bitmapFile(4, 4, 24);
  paletted[28] = 8;  // 8 bits a pixel, which needs a colour table
  QImage png(2, 2, QImage::Format_RGB32);
  png.fill(qRgb(1, 2, 3));
  const QString pngPath = dir.filePath(QStringLiteral("real.png"));
  ASSERT_TRUE(png.save(pngPath));
  const QString paths[] = {writeFile(dir, "short.bmp", truncated),
                           writeFile(dir, "paletted.bmp", paletted), pngPath,
                           dir.filePath(QStringLiteral("missing.bmp"))};
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_TRUE(readPlainBitmapFile(path).isNull());
    EXPECT_FALSE(deferPlainBitmapFile(path).has_value());
    EXPECT_EQ(readPictureFile(path).isNull(), QImage(path).isNull());
  }
  EXPECT_EQ(readPictureFile(pngPath).pixel(1, 1), qRgb(1, 2, 3));
}

// A deferred picture knows its size at once and reads, when asked, the
// pixels of the file it opened: another file moved over its name changes
// nothing, and the file cut short in place reads as no picture.
TEST(PictureFile, ADeferredPictureReadsTheFileItOpenedWhenAsked) {
  QTemporaryDir dir;
  const QString path = writeFile(dir, "later.bmp", bitmapFile(5, -4, 24));
  const QImage original = readPlainBitmapFile(path);
  std::optional<DeferredPicture> deferred = deferPlainBitmapFile(path);
  ASSERT_TRUE(deferred.has_value());
  EXPECT_EQ(deferred->size, QSize(5, 4));
  const QString other = writeFile(dir, "other.bmp", bitmapFile(2, 2, 32));
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(other, path));
  EXPECT_EQ(deferred->pixels(), original);

  std::optional<DeferredPicture> cut = deferPlainBitmapFile(path);
  ASSERT_TRUE(cut.has_value());
  ASSERT_TRUE(QFile::resize(path, 60));
  EXPECT_TRUE(cut->pixels().isNull());
}

}  // namespace picture_file_test
