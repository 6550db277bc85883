// The picture library's bitmaps and the factors pictures are drawn with,
// apart from any form.
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/base/library.h"
#include "platform/base/text.h"
#include "platform/gui/picture_file.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

// The picture library's export: the file of a named picture (without regard
// to case) into a buffer; the length, or 0 when it holds no such picture.
using PicVaultFindFunction = int (*)(const char* name, char* path, int size);

}  // namespace

VaultBitmap loadVaultBitmap(std::string_view name) {
  VaultBitmap result;
  std::unique_ptr<platform::Library> library =
      platform::Library::load(state().variant.pictureLibrary);
  auto find = library ? library->function<PicVaultFindFunction>("PicVaultFind") : nullptr;
  if (find == nullptr) return result;
  result.libraryLoaded = true;
  char path[4096] = {};
  const std::string key(name);
  if (find(key.c_str(), path, sizeof path) <= 0) return result;
  QImage image = platform::gui::readPictureFile(QString::fromUtf8(path));
  if (!image.isNull()) result.bitmap = image;
  return result;
}

BitmapFactors bitmapFactors(const ShellState& s, const platform::gui::ScreenMetrics& screen) {
  BitmapFactors f;
  if (s.FactorSnapped != -1) {
    const double widthTwips = screen.widthTwips();
    f.x = static_cast<float>(widthTwips / 9600.0);
    f.y = static_cast<float>(screen.heightTwips() / 7200.0);
    f.font = f.x > f.y ? f.x : f.y;
    f.px = static_cast<float>(widthTwips / (640.0 * screen.twipsPerPixelX));
    f.py = static_cast<float>(widthTwips / (480.0 * screen.twipsPerPixelY));
    if (static_cast<float>(f.px) == kFont125 && f.x == 1.0f) f.font = kFont105;
    return f;
  }
  f.font = s.FontFactor;
  const float factor = s.FontFactor;
  if (factor == kFont1) {
    f.x = f.y = 1.0f;
    f.px = 1;
    f.py = 1.333333;
  } else if (factor == kFont105 || factor == kFont125) {
    f.x = f.y = factor == kFont105 ? 1.0f : kFont125;
    f.px = 1.25;
    f.py = 1.666667;
  } else if (factor == kFont128 || factor == kFont16) {
    f.x = f.y = factor;
    f.px = 1.6;
    f.py = 2.133333;
  } else {
    f.x = s.XFactor;
    f.y = s.YFactor;
    f.px = f.py = 0;
  }
  return f;
}

QImage flattenedOver(const QImage& image, const QColor& background) {
  if (!image.hasAlphaChannel()) return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(background);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  painter.end();
  return flat;
}

DrawnSize drawnBitmapSize(int w, int h, double fx) {
  return {roundHalfEven(w * fx), roundHalfEven(h * fx)};
}

}  // namespace shell
