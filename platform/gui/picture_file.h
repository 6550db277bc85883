#pragma once
// Reading the suite's picture files. The pictures the programs show are
// uncompressed 24-bit (and a few 32-bit) bitmap files drawn at build time;
// Qt's general bitmap reader converts them a pixel at a time through a
// generic path that costs a lesson a quarter of its start for one 640 x 480
// background. readPictureFile reads those layouts straight into an RGB32
// image a row at a time and leaves every other file (other depths,
// compressed bitmaps, PNG, ...) to Qt's readers, so the result is the same
// image Qt would give.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace platform::gui {

// The picture in the file at PATH (a native path), or a null image when the
// file is missing or not a picture.
QImage readPictureFile(const QString& path);

// The picture when the file is an uncompressed 24- or 32-bit bitmap, else a
// null image (for a caller with its own choice of reader for other files).
QImage readPlainBitmapFile(const QString& path);

// An uncompressed 24- or 32-bit bitmap file's size, and a reader of its
// pixels (the image readPlainBitmapFile gives), read only when it is called,
// from the file opened now (kept open with the reader; a null image when it
// has since been cut short); nothing for a missing file or any other kind.
struct DeferredPicture {
  QSize size;
  std::function<QImage()> pixels;
};
std::optional<DeferredPicture> deferPlainBitmapFile(const QString& path);

}  // namespace platform::gui
