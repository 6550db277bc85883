/*
 * Decodes a picture file once, then encodes it in memory as PNG at each size asked for.
 */
#include "setup/actions/icon_pictures.h"

#include <QBuffer>

namespace setup {

bool ReadsAsPicture(const QString& file) { return !QImage(file).isNull(); }

std::vector<QByteArray> IconPngs(const QString& pictureFile, const std::vector<int>& sizes) {
  const QImage picture(pictureFile);
  if (picture.isNull()) return {};
  std::vector<QByteArray> files;
  for (const int size : sizes) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A picture that is not square keeps its proportions: 200 by 100 at size 48 gives 48 by 24.
    IconAtSize(picture, size).save(&buffer, "PNG", 80);  // light compression: small, written fast
    files.push_back(std::move(bytes));
  }
  return files;
}

}  // namespace setup
