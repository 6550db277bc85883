#pragma once
// The shell folders of Windows that a setup writes into, mapped to where a
// Linux desktop looks for them (the freedesktop base folders, desktop
// entries, menus and icon themes):
//
//   shell folder            all users                          one user
//   programs menu,          <first of $XDG_DATA_DIRS>/         $XDG_DATA_HOME/applications/
//   start menu              applications/ (/usr/local/share)
//   start-up programs       <first of $XDG_CONFIG_DIRS>/       $XDG_CONFIG_HOME/autostart/
//                           autostart/ (/etc/xdg)
//   desktop                 the user's desktop: $XDG_DESKTOP_DIR, else what
//                           "xdg-user-dir DESKTOP" answers, else ~/Desktop
//   program files           /opt/                              $XDG_DATA_HOME/
//   common files            /usr/local/lib/                    $XDG_DATA_HOME/
//   icon theme              <data folder>/icons/hicolor/       $XDG_DATA_HOME/icons/hicolor/
//   menu layout             <config folder>/menus/             $XDG_CONFIG_HOME/menus/
//                           applications-merged/               applications-merged/
//   menu folder texts       <data folder>/desktop-directories/ $XDG_DATA_HOME/desktop-directories/
//
// $XDG_DATA_HOME defaults to ~/.local/share and $XDG_CONFIG_HOME to ~/.config.
// A folder for all users that the running user may not write (or create) is
// replaced by the one user's folder, so a setup run without rights still
// lands where the user's own desktop finds it. Native paths, each ending in "/".

#include <optional>
#include <string>

namespace platform::paths {

enum class ShellFolder {
  ProgramsMenu,
  StartMenu,
  Startup,
  Desktop,
  ProgramFiles,
  CommonFiles,
  IconTheme,
  MenuLayout,
  MenuFolderTexts,
};

// The folder for all users (when allUsers and the user may write there) or for this user.
std::string shellFolder(ShellFolder folder, bool allUsers);
// The same folder without the fall-back: where it lies for all users or for one user.
std::string shellFolderPlace(ShellFolder folder, bool allUsers);

// The base folders themselves, ending in "/".
std::string userDataHome();      // $XDG_DATA_HOME, else ~/.local/share
std::string userConfigHome();    // $XDG_CONFIG_HOME, else ~/.config
std::string systemDataHome();    // the first of $XDG_DATA_DIRS, else /usr/local/share
std::string systemConfigHome();  // the first of $XDG_CONFIG_DIRS, else /etc/xdg
std::string desktopFolder();

// Whether the running user may write into the native folder or, when it does
// not exist yet, create it (its nearest existing parent is writable).
bool mayWriteFolder(const std::string& nativeFolder);

// Where a native folder lies in a desktop's application menu: below the
// applications folder of a data folder, the menu folders beneath it (the
// relative path, "" for the menu itself).
struct MenuPlace {
  std::string dataFolder;    // ends in "/"
  std::string configFolder;  // the matching configuration folder, ends in "/"
  std::string submenu;       // "Maker/Tools" for .../applications/Maker/Tools
};
std::optional<MenuPlace> menuPlaceOf(const std::string& nativeFolder);

}  // namespace platform::paths
