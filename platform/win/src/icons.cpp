// Icon resources and the icons of top-level windows.
#include "platform/win/icons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <utility>

#include "platform/base/paths.h"
#include "platform/gui/picture_file.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/src/resources_impl.h"

namespace win32 {

// Loads icons from registered picture files and draws them on device contexts. AddIconResource
// ties a name to a file, and LoadIcon reads that file on first request and then gives out the same
// handle from a shared table, which owns the icon. Both build their keys from module and name
// alike, while a null module marks the system's own icon.
struct HICON__ {
  QImage image;
};

}  // namespace win32

namespace win32::detail {
namespace {

using Key = std::pair<HINSTANCE, std::string>;

struct IconTables {
  std::map<Key, std::string> files;                // resources: the picture file
  std::map<Key, std::unique_ptr<HICON__>> loaded;  // shared icons, kept for the run
};

IconTables& tables() {
  static auto* t = new IconTables;  // kept for the whole run
  return *t;
}

// Registering and loading must both go through here, or their keys would not match.
Key keyOf(HINSTANCE instance, LPCSTR name) {
  return {moduleOrProgram(instance), resourceKey(name)};
}

QImage plainWindowPicture() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(2, 4, 27, 23);
  // The outline above covers 2 to 29 across, so a bar 26 wide from 3 ends at 28, just inside it.
  p.fillRect(3, 5, 26, 5, QColor(0, 0, 128));
  return image;
}

// A file named without a folder lies in the program folder.
QImage pictureOf(const std::string& file) {
  // A relative path with a folder, such as "icons\a.ico", is not rooted and is taken from the
  // program folder.
  const bool rooted = !file.empty() && (file[0] == '\\' || file.find(':') != std::string::npos);
  const std::string path =
      platform::paths::nativePath(rooted ? file : platform::paths::programFolderWindows() + file);
  return platform::gui::readPictureFile(QString::fromStdString(path));
}

}  // namespace

QIcon qiconOf(HICON icon) {
  if (icon == nullptr || icon->image.isNull()) return {};
  return QIcon(QPixmap::fromImage(icon->image));
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

void AddIconResource(HINSTANCE instance, LPCSTR name, std::string file) {
  if (name == nullptr) return;
  const Key key = keyOf(instance, name);
  // Drops the icon already loaded under this name so that the next LoadIcon reads the new file.
  // The handle given out for it ends here.
  tables().loaded.erase(key);
  tables().files[key] = std::move(file);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  if (name == nullptr) return nullptr;
  IconTables& t = tables();
  // A null instance with a number asks for a system icon; with a text name it goes through keyOf
  // like a program's own resource.
  const Key key = instance == nullptr && IS_INTRESOURCE(name) ? Key{nullptr, resourceKey(name)}
                                                              : keyOf(instance, name);
  if (auto it = t.loaded.find(key); it != t.loaded.end()) return it->second.get();
  QImage image;
  if (key.first == nullptr) {
    // The system's application icon: the one every program of the suite
    // shows, else a plain window.
    if (RESOURCE_ID(name) != RESOURCE_ID(IDI_APPLICATION)) return nullptr;
    // The application object is tested first, as the window icon's pixmap needs one.
    if (QCoreApplication::instance() != nullptr && !QApplication::windowIcon().isNull())
      image = QApplication::windowIcon().pixmap(32, 32).toImage();
    else
      image = plainWindowPicture();
  } else {
    auto file = t.files.find(key);
    if (file == t.files.end()) return nullptr;
    image = pictureOf(file->second);
  }
  // A failed read is not remembered, so a later call tries the file again.
  if (image.isNull()) return nullptr;
  auto icon = std::make_unique<HICON__>();
  // ARGB32 keeps the transparent parts, which the RGB32 of bitmaps would lose.
  icon->image = image.convertToFormat(QImage::Format_ARGB32);
  // Taken before the move, which leaves icon empty. The table stays the owner, so callers do not
  // free the handle.
  HICON made = icon.get();
  t.loaded[key] = std::move(icon);
  return made;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  if (icon == nullptr || icon->image.isNull()) return FALSE;
  QImage* target = targetImage(dc);
  if (target == nullptr) return FALSE;
  // Turns logical into device coordinates: x = 10 with a viewport origin of 5 and a window origin
  // of 3 lands on 12.
  const QPoint at = QPoint(x, y) + dc->state.viewportOrg - dc->state.windowOrg;
  QPainter p(target);
  p.drawImage(at, icon->image);
  // Painting is finished before the window is told which area changed.
  p.end();
  targetChanged(dc, QRect(at, icon->image.size()));
  return TRUE;
}

}  // namespace win32
