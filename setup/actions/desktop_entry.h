#pragma once
// A shortcut of a setup script as a Linux desktop shows it: a desktop entry
// file, with the files that put it into the desktop's application menu and
// give it its icon.
//
//   - A shortcut into a folder below an applications folder (the programs
//     menu of the path service) becomes an entry in the applications folder
//     itself, named by its desktop-file ID: the menu folders and the name,
//     each in lower case with blanks as "-" ("Maker Tools\Calc" gives
//     "maker-tools-calc.desktop"). Its menu folder becomes a submenu of the
//     applications menu: a menu layout file in the matching configuration
//     folder ("menus/applications-merged/maker-tools.menu") that gathers the
//     entries of the category "X-maker-tools", and a folder text
//     ("desktop-directories/maker-tools.directory") that names the submenu.
//   - Any other shortcut (the desktop's, one into a plain folder) is a
//     desktop entry NAME.desktop in its folder.
//   - With a picture (the shortcut's icon file, or the program's own
//     PROGRAM.png beside it) the entry names an icon of the icon theme, and
//     the picture goes into the theme's folders at the usual sizes
//     (icons/hicolor/NxN/apps/ID.png of the entry's data folder; the user's
//     data folder for an entry outside a menu). A size drawn beforehand
//     beside the picture (PICTURE-NxN.png, a PNG of N by N pixels) is used as
//     it is; the other sizes are scaled from the picture (by the setup's
//     window module, setup/actions/gui_module.h, since only it reads pictures).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace setup {

struct PendingShortcut;

struct DesktopFile {
  QString path;  // native
  QByteArray content;
};

struct DesktopEntryPlan {
  QString entry;                   // the entry file's native path
  std::vector<DesktopFile> files;  // the entry first, then menu files and icons
};

// The usual icon sizes of a desktop's icon theme, in pixels.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// A name as a part of a desktop-file ID: lower case, blanks and anything but
// letters, digits, "-", "_" and "." as "-", repeated "-" as one.
QString DesktopIdPart(const QString& name);

// The text of a desktop entry that starts the native program in its folder.
// Empty categories and icon name leave their keys out.
QByteArray DesktopEntryText(const PendingShortcut& shortcut, const QString& nativeTarget,
                            const QString& nativeWorkingFolder, const QString& categories,
                            const QString& iconName);

// The files of one shortcut (nativeFolder: the shortcut's folder; icons: the
// picture at the icon sizes, empty when there is none).
DesktopEntryPlan PlanDesktopEntry(const PendingShortcut& shortcut, const QString& nativeFolder,
                                  const QString& nativeTarget, const QString& nativeWorkingFolder,
                                  const std::vector<QByteArray>& icons);

// The files of a shortcut with its own picture: that of its icon file, or of
// its program (ShortcutPictureFile), at the icon sizes (ShortcutIconFiles). Both the suite's
// installer and the native engine place a shortcut from this. Shortcuts that share a picture share
// its icon files; pictures keeps them from one to the next (it may be null).
DesktopEntryPlan PlanShortcut(const PendingShortcut& shortcut, const QString& nativeFolder,
                              const QString& nativeTarget, const QString& nativeWorkingFolder,
                              const QString& nativeIconFile,
                              QHash<QString, std::vector<QByteArray>>* pictures = nullptr);

// The picture file of a shortcut: its icon file when it names one that reads
// as a picture, else PROGRAM.png beside the program; empty when neither is there.
QString ShortcutPictureFile(const QString& nativeIconFile, const QString& nativeTarget);

// The shortcut's picture as PNG files at the icon sizes: each size drawn
// beforehand beside the picture file as it is, the others scaled from the
// picture; empty when the shortcut has no picture.
std::vector<QByteArray> ShortcutIconFiles(const QString& nativeIconFile,
                                          const QString& nativeTarget);

}  // namespace setup
