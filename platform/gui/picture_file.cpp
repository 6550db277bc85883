#include "platform/gui/picture_file.h"

#include <QFile>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

namespace platform::gui {
namespace {

std::uint32_t le32(const uchar* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const uchar* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr qint64 kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;  // BITMAPINFOHEADER
constexpr std::uint32_t kRgb = 0;          // BI_RGB: no compression
// Larger pictures than this are left to Qt, which has its own limits.
constexpr std::int64_t kMostPixels = 64LL * 1024 * 1024;

// The layout of an uncompressed 24- or 32-bit bitmap file, when the bytes are
// one whose pixels all lie in them.
struct PlainLayout {
  std::int32_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  std::int64_t bytesPerPixel = 0, stride = 0;
  std::uint32_t offset = 0;
};

std::optional<PlainLayout> plainLayout(const uchar* data, qint64 size) {
  if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') return {};
  const std::uint32_t offset = le32(data + 10);
  const uchar* info = data + kFileHeader;
  if (le32(info) != kInfoHeader) return {};
  const auto width = static_cast<std::int32_t>(le32(info + 4));
  const auto rawHeight = static_cast<std::int32_t>(le32(info + 8));
  const std::uint16_t planes = le16(info + 12);
  const std::uint16_t bits = le16(info + 14);
  const std::uint32_t compression = le32(info + 16);
  if (planes != 1 || (bits != 24 && bits != 32) || compression != kRgb) return {};
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return {};
  const bool topDown = rawHeight < 0;
  const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
  if (static_cast<std::int64_t>(width) * height > kMostPixels) return {};
  const std::int64_t bytesPerPixel = bits / 8;
  const std::int64_t stride = (width * bytesPerPixel + 3) / 4 * 4;
  if (offset < kFileHeader + kInfoHeader || offset + stride * height > size) return {};
  return PlainLayout{width, height, topDown, bytesPerPixel, stride, offset};
}

// An uncompressed 24- or 32-bit bitmap file read into an RGB32 image; a null
// image when the bytes are not such a file (the caller then asks Qt).
QImage readPlainBitmap(const uchar* data, qint64 size) {
  const std::optional<PlainLayout> layout = plainLayout(data, size);
  if (!layout) return {};
  const auto [width, height, topDown, bytesPerPixel, stride, offset] = *layout;
  const uchar* info = data + kFileHeader;
  QImage image(width, static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (std::int64_t y = 0; y < height; ++y) {
    const uchar* row = data + offset + stride * (topDown ? y : height - 1 - y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (std::int32_t x = 0; x < width; ++x, row += bytesPerPixel)
      out[x] = qRgb(row[2], row[1], row[0]);
  }
  // Qt reads the resolution of the file too; keep it for printing.
  const auto xDots = static_cast<std::int32_t>(le32(info + 24));
  const auto yDots = static_cast<std::int32_t>(le32(info + 28));
  if (xDots > 0) image.setDotsPerMeterX(xDots);
  if (yDots > 0) image.setDotsPerMeterY(yDots);
  return image;
}

}  // namespace

QImage readPlainBitmapFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const qint64 size = file.size();
  uchar* data = size > 0 ? file.map(0, size) : nullptr;
  if (data == nullptr) return {};
  QImage image = readPlainBitmap(data, size);
  file.unmap(data);
  return image;
}

std::optional<DeferredPicture> deferPlainBitmapFile(const QString& path) {
  auto file = std::make_shared<QFile>(path);
  if (!file->open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 size = file->size();
  uchar* data = size > 0 ? file->map(0, size) : nullptr;
  if (data == nullptr) return std::nullopt;
  const std::optional<PlainLayout> layout = plainLayout(data, size);
  file->unmap(data);
  if (!layout) return std::nullopt;
  // The file stays open with the reader, so the pixels read later are the
  // ones of the file opened now, even when another has taken its name; one
  // cut short since reads as no picture.
  return DeferredPicture{QSize(layout->width, static_cast<int>(layout->height)), [file] {
                           const qint64 now = file->size();
                           uchar* bytes = now > 0 ? file->map(0, now) : nullptr;
                           if (bytes == nullptr) return QImage();
                           QImage image = readPlainBitmap(bytes, now);
                           file->unmap(bytes);
                           return image;
                         }};
}

QImage readPictureFile(const QString& path) {
  QImage image = readPlainBitmapFile(path);
  return image.isNull() ? QImage(path) : image;
}

}  // namespace platform::gui
