/*
 * Works out which files show a shortcut on a Linux desktop, and what they contain, without writing
 * any of them. PlanShortcut finds the icon pictures, or takes them from the caller's cache, and
 * hands them to PlanDesktopEntry, which derives an ID from the folder and name and lists the
 * entry, menu files and icons. That ID ties the parts together: the Icon key and the icon files
 * must carry the same one, and the category in the entry must equal the one in the menu layout.
 * The window module is loaded only when a picture has to be tested or scaled.
 */
#include "setup/actions/desktop_entry.h"

#include <QFile>
#include <QFileInfo>

#include "platform/base/shell_folders.h"
#include "setup/actions/gui_module.h"
#include "setup/actions/installation.h"

namespace setup {
namespace {

// A value on one line, as a desktop entry's string values must be.
QString oneLine(QString text) {
  // A line end inside a value would start a new line of the entry file, to be read as another key.
  // Each such character becomes one blank, so "a\r\nb" keeps two.
  return text.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ').trimmed();
}

// A string value as a desktop entry file reads it: on one line, its backslashes doubled.
QString escaped(const QString& text) {
  QString out;
  for (const QChar c : oneLine(text)) {
    // In a string value a backslash starts an escape, so a single one followed by "n" would be
    // read as a line end.
    if (c == u'\\')
      out += QLatin1String("\\\\");
    else
      out += c;
  }
  return out;
}

// An argument of the Exec key: quoted, with what a desktop entry reads specially escaped.
QString execArgument(const QString& text) {
  QString out;
  for (const QChar c : text) {
    // Inside the quotes these four characters would otherwise end the argument or be read
    // specially.
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
    out += c;
  }
  // "%" starts a field code in Exec, such as %f, and "%%" stands for a plain one. The text 50% $x
  // comes out as "50%% \$x", quotes included.
  return u'"' + out.replace(u'%', QLatin1String("%%")) + u'"';
}

// The closing slash lets callers append a file name directly.
QString folderOf(const QString& native) {
  QString folder = native;
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

// Whether the file reads as a picture; the window module reads it.
bool readsAsPicture(const QString& file) {
  const GuiModule* gui = LoadGuiModule();
  // Without the window module no file counts as a picture, and ShortcutPictureFile falls back to
  // the PNG beside the program.
  return gui && gui->readsAsPicture(file);
}

// The PNG file's bytes when it is a PNG of size by size pixels (as its header
// says), else empty.
QByteArray readyPng(const QString& file, int size) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  // peek leaves the read position at the start, so readAll below still returns the whole file, and
  // a file with the wrong header is never read in full.
  const QByteArray bytes = in.peek(24);
  // The length is given because the text holds zero bytes, at which a plain literal would end. It
  // covers the 8-byte signature, the length of the first chunk and its name, IHDR.
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  if (bytes.size() < 24 || !bytes.startsWith(kSignature)) return {};
  // PNG numbers have their highest byte first: 00 00 01 00 gives 256. The cast to uchar keeps
  // bytes above 0x7f from being extended as negative numbers.
  auto number = [&bytes](int at) {
    quint32 n = 0;
    for (int i = 0; i < 4; ++i) n = (n << 8) | static_cast<uchar>(bytes[at + i]);
    return n;
  };
  // Width is at byte 16 and height at byte 20, right after the chunk name.
  if (number(16) != static_cast<quint32>(size) || number(20) != static_cast<quint32>(size))
    return {};
  return in.readAll();
}

// The menu layout file that makes the menu folders a submenu (nested for a
// deeper folder) gathering the entries of the category.
QByteArray menuLayout(const QStringList& folders, const QStringList& ids, const QString& category) {
  // The outer menu is called Applications so that the desktop merges this tree into its own
  // applications menu. There must be an ID in ids for each of the folders.
  QString text = QStringLiteral(
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
      "<Menu>\n  <Name>Applications</Name>\n");
  auto xml = [](const QString& s) { return s.toHtmlEscaped(); };
  QString indent = QStringLiteral("  ");
  for (qsizetype i = 0; i < folders.size(); ++i) {
    text += indent + QStringLiteral("<Menu>\n");
    indent += QLatin1String("  ");
    text += indent + QStringLiteral("<Name>") + xml(folders[i]) + QStringLiteral("</Name>\n");
    text += indent + QStringLiteral("<Directory>") + xml(ids[i]) +
            QStringLiteral(".directory</Directory>\n");
  }
  // The Include stands in the innermost menu only; the outer ones just give the path down to it.
  text += indent + QStringLiteral("<Include>\n") + indent + QStringLiteral("  <Category>") +
          xml(category) + QStringLiteral("</Category>\n") + indent + QStringLiteral("</Include>\n");
  // Each closing tag takes back one step of indent. For two folders it grows from 2 to 6 blanks
  // and returns to 2.
  for (qsizetype i = folders.size(); i > 0; --i) {
    indent.chop(2);
    text += indent + QStringLiteral("</Menu>\n");
  }
  text += QStringLiteral("</Menu>\n");
  return text.toUtf8();
}

}  // namespace

// A run of other characters gives one dash, and dashes at the ends are dropped: "Maker Tools (2)"
// gives "maker-tools-2". Leading dots go too, as they would make a hidden file. Letters outside a
// to z are not kept, so a name made only of such letters gives an empty part, which callers must
// allow for.
QString DesktopIdPart(const QString& name) {
  QString out;
  for (const QChar c : name.toLower()) {
    const bool kept =
        (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' || c == u'-';
    if (kept)
      out += c;
    else if (!out.endsWith(u'-'))
      out += u'-';
  }
  while (out.startsWith(u'-') || out.startsWith(u'.')) out.remove(0, 1);
  while (out.endsWith(u'-')) out.chop(1);
  return out;
}

QByteArray DesktopEntryText(const PendingShortcut& shortcut, const QString& nativeTarget,
                            const QString& nativeWorkingFolder, const QString& categories,
                            const QString& iconName) {
  QString exec = execArgument(nativeTarget);
  // Each word between blanks is quoted as an argument of its own, and repeated blanks add no empty
  // ones.
  for (const QString& a : shortcut.arguments.split(u' ', Qt::SkipEmptyParts))
    exec += u' ' + execArgument(a);
  QString text =
      QStringLiteral("[Desktop Entry]\nType=Application\nName=") + escaped(shortcut.name) + u'\n';
  if (!shortcut.description.isEmpty())
    text += QStringLiteral("Comment=") + escaped(shortcut.description) + u'\n';
  // The icon name is written unescaped; PlanDesktopEntry passes an ID, whose characters need no
  // escaping.
  if (!iconName.isEmpty()) text += QStringLiteral("Icon=") + iconName + u'\n';
  text += QStringLiteral("Exec=") + oneLine(exec) + u'\n';
  if (!nativeWorkingFolder.isEmpty())
    text += QStringLiteral("Path=") + escaped(nativeWorkingFolder) + u'\n';
  text += QStringLiteral("Terminal=false\n");
  // The list is written as given, so the caller supplies the closing ";".
  if (!categories.isEmpty()) text += QStringLiteral("Categories=") + categories + u'\n';
  return text.toUtf8();
}

DesktopEntryPlan PlanDesktopEntry(const PendingShortcut& shortcut, const QString& nativeFolder,
                                  const QString& nativeTarget, const QString& nativeWorkingFolder,
                                  const std::vector<QByteArray>& icons) {
  DesktopEntryPlan plan;
  const QString folder = folderOf(nativeFolder);
  // This decides the layout: a place inside an applications menu gives submenus and an entry in
  // the applications folder, anything else a single entry in the folder itself.
  const auto menu = platform::paths::menuPlaceOf(folder.toStdString());
  QString id;
  QString categories;
  QString iconFolder;
  std::vector<DesktopFile> menuFiles;
  if (menu) {
    const QString data = QString::fromStdString(menu->dataFolder);
    const QString config = QString::fromStdString(menu->configFolder);
    const QStringList folders =
        QString::fromStdString(menu->submenu).split(u'/', Qt::SkipEmptyParts);
    // Each menu folder's ID names the folders down to it.
    QStringList ids;
    // For "Maker Tools/Extras" the IDs are "maker-tools" and "maker-tools-extras". Carrying the
    // parent's name keeps equally named subfolders of different menus apart.
    for (qsizetype i = 0; i < folders.size(); ++i)
      ids << DesktopIdPart(folders.mid(0, i + 1).join(u'-'));
    const QString menuId = ids.isEmpty() ? QString() : ids.last();
    const QString name = DesktopIdPart(shortcut.name);
    // Either part may be empty: a shortcut directly in the menu has no folder part, and a name may
    // leave nothing to keep.
    id = menuId.isEmpty() ? name : name.isEmpty() ? menuId : menuId + u'-' + name;
    plan.entry = data + QStringLiteral("applications/") + id + QStringLiteral(".desktop");
    if (!menuId.isEmpty()) {
      // The registered main category the suite belongs to, then the one its
      // submenu gathers.
      categories = QStringLiteral("Education;X-") + menuId + u';';
      // The file is named after the deepest folder but describes the whole chain, so each submenu
      // can be installed without the others.
      menuFiles.push_back(
          {config + QStringLiteral("menus/applications-merged/") + menuId + QStringLiteral(".menu"),
           menuLayout(folders, ids, QStringLiteral("X-") + menuId)});
      // Every folder on the way down needs its own text file, since the layout refers to one per
      // level. It shows the name as written, not the ID.
      for (qsizetype i = 0; i < ids.size(); ++i)
        menuFiles.push_back(
            {data + QStringLiteral("desktop-directories/") + ids[i] + QStringLiteral(".directory"),
             (QStringLiteral("[Desktop Entry]\nType=Directory\nName=") + escaped(folders[i]) +
              u'\n')
                 .toUtf8()});
    }
    iconFolder = data + QStringLiteral("icons/hicolor/");
  } else {
    id = DesktopIdPart(shortcut.name);
    // Outside a menu the file keeps the shortcut's name as written; the ID then serves only for
    // the icon.
    plan.entry = folder + shortcut.name + QStringLiteral(".desktop");
    iconFolder =
        QString::fromStdString(platform::paths::userDataHome()) + QStringLiteral("icons/hicolor/");
  }
  // Pictures are matched to sizes by position, so anything but one per size counts as no icon. An
  // empty ID would leave the icon files without a name.
  const bool withIcon = icons.size() == std::size(kIconSizes) && !id.isEmpty();
  // The entry must be first in the list, yet its categories are known only after the menu branch,
  // which is why the menu files were collected apart.
  plan.files.push_back({plan.entry, DesktopEntryText(shortcut, nativeTarget, nativeWorkingFolder,
                                                     categories, withIcon ? id : QString())});
  for (DesktopFile& f : menuFiles) plan.files.push_back(std::move(f));
  // Both places of %1 take the size, giving "48x48/apps/" for 48. arg works on this piece alone,
  // so a "%" in the folder's path is left as it is.
  if (withIcon)
    for (std::size_t i = 0; i < icons.size(); ++i)
      plan.files.push_back({iconFolder + QStringLiteral("%1x%1/apps/").arg(kIconSizes[i]) + id +
                                QStringLiteral(".png"),
                            icons[i]});
  return plan;
}

DesktopEntryPlan PlanShortcut(const PendingShortcut& shortcut, const QString& nativeFolder,
                              const QString& nativeTarget, const QString& nativeWorkingFolder,
                              const QString& nativeIconFile,
                              QHash<QString, std::vector<QByteArray>>* pictures) {
  // The line end keeps the two paths apart, so that "ab" with "c" and "a" with "bc" do not share a
  // key.
  const QString key = nativeIconFile + u'\n' + nativeTarget;
  std::vector<QByteArray> icons;
  // An empty result is kept as well, so shortcuts without a picture do not repeat the search;
  // contains tells it from a key not yet seen.
  if (pictures && pictures->contains(key)) {
    icons = pictures->value(key);
  } else {
    icons = ShortcutIconFiles(nativeIconFile, nativeTarget);
    if (pictures) pictures->insert(key, icons);
  }
  return PlanDesktopEntry(shortcut, nativeFolder, nativeTarget, nativeWorkingFolder, icons);
}

QString ShortcutPictureFile(const QString& nativeIconFile, const QString& nativeTarget) {
  // The file test comes first, so the window module is not loaded for an icon file that does not
  // exist.
  if (!nativeIconFile.isEmpty() && QFileInfo(nativeIconFile).isFile() &&
      readsAsPicture(nativeIconFile))
    return nativeIconFile;
  if (nativeTarget.isEmpty()) return {};
  const QFileInfo target(nativeTarget);
  // Only the last suffix is replaced: "calc.1.bin" looks for "calc.1.png".
  const QString beside =
      target.absolutePath() + u'/' + target.completeBaseName() + QStringLiteral(".png");
  return QFileInfo(beside).isFile() ? beside : QString();
}

std::vector<QByteArray> ShortcutIconFiles(const QString& nativeIconFile,
                                          const QString& nativeTarget) {
  const QString file = ShortcutPictureFile(nativeIconFile, nativeTarget);
  if (file.isEmpty()) return {};
  const QFileInfo info(file);
  const QString stem = info.absolutePath() + u'/' + info.completeBaseName();
  std::vector<QByteArray> files;
  std::vector<int> notDrawn;
  for (const int size : kIconSizes) {
    // Each size gets its slot at once, and an empty slot marks one still to be scaled, so the
    // order stays that of kIconSizes.
    files.push_back(readyPng(stem + QStringLiteral("-%1x%1.png").arg(size), size));
    if (files.back().isEmpty()) notDrawn.push_back(size);
  }
  // With all sizes drawn beforehand the window module is not needed here.
  if (notDrawn.empty()) return files;
  // The sizes not drawn beforehand are scaled from the picture.
  const GuiModule* gui = LoadGuiModule();
  const std::vector<QByteArray> scaled =
      gui ? gui->iconPngs(file, notDrawn) : std::vector<QByteArray>();
  // A missing module or a failed scaling gives no icon at all rather than a list with gaps.
  if (scaled.size() != notDrawn.size()) return {};
  auto next = scaled.begin();
  // There are as many empty slots as scaled pictures, so next cannot run past the end. If 22 and
  // 24 were missing, the first scaled picture goes to slot 1 and the second to slot 2.
  for (QByteArray& f : files)
    if (f.isEmpty()) f = *next++;
  return files;
}

}  // namespace setup
