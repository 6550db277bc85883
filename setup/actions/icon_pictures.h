#pragma once
// The pictures of the desktop's icons on Qt's picture classes, in the setup's
// window module (setup/actions/gui_module.h): the build draws the icon sizes
// beforehand with IconAtSize, and the setup scales from the picture a size
// that was not drawn.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace setup {

// The picture at one icon size.
inline QImage IconAtSize(const QImage& picture, int size) {
  return picture.width() == size && picture.height() == size
             ? picture
             : picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Whether the file reads as a picture.
bool ReadsAsPicture(const QString& file);

// The picture file at each size as PNG bytes, in the order given; empty when
// the file does not read as a picture.
std::vector<QByteArray> IconPngs(const QString& pictureFile, const std::vector<int>& sizes);

}  // namespace setup
