#include "lessons/lib/lesson_pictures.h"

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/library.h"
#include "platform/gui/picture_file.h"
#include "platform/win/gdi.h"

namespace lessons {
namespace {

using FindFn = int (*)(const char*, char*, int);

win32::HBITMAP loadFrom(const platform::Library* library, const char* function, const char* name,
                        int* width, int* height) {
  if (library == nullptr) return nullptr;
  auto find = library->function<FindFn>(function);
  if (find == nullptr) return nullptr;
  char path[1024] = {};
  if (find(name, path, sizeof path) <= 0) return nullptr;
  const QString file = QString::fromLocal8Bit(path);
  // A plain bitmap's pixels are read when it is first drawn: the welcome
  // box's pictures at once, the background only once the box has gone.
  if (std::optional<platform::gui::DeferredPicture> deferred =
          platform::gui::deferPlainBitmapFile(file)) {
    if (width != nullptr) *width = deferred->size.width();
    if (height != nullptr) *height = deferred->size.height();
    return win32::CreateBitmapDeferred(deferred->size.width(), deferred->size.height(),
                                       std::move(deferred->pixels));
  }
  const QImage image = platform::gui::readPictureFile(file);
  if (image.isNull()) return nullptr;
  if (width != nullptr) *width = image.width();
  if (height != nullptr) *height = image.height();
  return win32::CreateBitmapFromImage(image);
}

const platform::Library* tiles() {
  static std::unique_ptr<platform::Library> library = platform::Library::load("PICTILES.DLL");
  return library.get();
}

}  // namespace

win32::HBITMAP LoadVaultBitmap(const char* name, int* width, int* height) {
  // The library is loaded for the picture and freed again; the bitmap stays.
  std::unique_ptr<platform::Library> vault = platform::Library::load("PICVAULT32.DLL");
  return loadFrom(vault.get(), "PicVaultFind", name, width, height);
}

bool TilesAvailable() { return tiles() != nullptr; }

win32::HBITMAP LoadTileBitmap(const char* name, int* width, int* height) {
  return loadFrom(tiles(), "PicTilesFind", name, width, height);
}

}  // namespace lessons
