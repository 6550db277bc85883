#include "platform/forms/picture.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/forms/types.h"
#include "platform/gui/picture_file.h"

namespace forms {

namespace {
const QImage& emptyImage() {
  static const QImage empty;
  return empty;
}

// The format of a picture file told by its first bytes, for the formats the
// suite's pictures come in; empty when they tell none of them. Naming the
// format (with detection off) spares the reader asking every image plugin
// (and loading each) to look at the file.
QByteArray formatFromContent(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = in.read(8);
  if (head.startsWith("BM")) return "bmp";
  if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "gif";
  if (head.startsWith("\xff\xd8\xff")) return "jpeg";
  if (head.startsWith(QByteArray("\0\0\1\0", 4))) return "ico";
  if (head.startsWith(QByteArray("\0\0\2\0", 4))) return "cur";
  return {};
}
}  // namespace

Picture::Picture(const QImage& image) {
  if (!image.isNull()) image_ = std::make_shared<const QImage>(image);
}

int Picture::widthPixels() const { return image_ ? image_->width() : 0; }
int Picture::heightPixels() const { return image_ ? image_->height() : 0; }

// HiMetric: 0.01 mm; a pixel is 1/96 inch at 15 twips a pixel, so a pixel of
// the screen is twips / 1440 inches.
double Picture::Width() const { return widthPixels() * 2540.0 / 96.0; }
double Picture::Height() const { return heightPixels() * 2540.0 / 96.0; }

const QImage& Picture::image() const { return image_ ? *image_ : emptyImage(); }

Picture LoadPicture(const std::string& windowsPath) {
  if (windowsPath.empty()) return Picture();
  const std::string native = platform::paths::nativePath(windowsPath);
  const QString file = QString::fromStdString(native);
  if (!QFileInfo(file).isFile()) throw RuntimeError(53, "File not found");
  // The suite's own bitmaps take the quick way; every other file Qt's readers.
  if (QImage plain = platform::gui::readPlainBitmapFile(file); !plain.isNull())
    return Picture(plain.convertToFormat(QImage::Format_ARGB32));
  // The file's contents decide its format, whatever its name says.
  const QByteArray format = formatFromContent(file);
  QImageReader reader(file, format);
  // A named format goes straight to its reader: with detection left on, the
  // reader would still load every image plugin and ask it about the file.
  reader.setAutoDetectImageFormat(format.isEmpty());
  reader.setDecideFormatFromContent(format.isEmpty());
  QImage image = reader.read();
  if (image.isNull()) throw RuntimeError(481, "Invalid picture");
  return Picture(image.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace forms
